#ifndef KOROffsetSurfaceTOV_h
#define KOROffsetSurfaceTOV_h

#include "KORConstructionDataSurfaceTOV.h"
#include "KORSurParamRefKnotVector.h"

class KORPCurve;
class KORSetOfCrvParams;

inline constexpr KORTOVClassConstants KOROffsetSurfaceTOVConstants{"KOROffsetSurfaceTOV", 214, 0x06080004u, 30};

// The construction surface of a surface moved by a signed distance along the unit normal of a
// reference surface (persistent type 214). It keeps the reference (subscribed), the offset and its
// own limits; its shape is the surface that the reference builds as its offset (CreateOffset): a
// plane, cylinder, sphere, cone or torus of the same kind, a generic fillet, or a procedural offset.
// The kind of that represented surface is recorded: a canonical one (cylinder, sphere, torus, cone)
// keeps its own u range when the limits change, and the offset surface then bounds and trims over its
// own limits; the others receive the offset surface's limits as they are.
class KOROffsetSurfaceTOV : public KORSpecSurfaceTOV
{
  KORDeclareTOVClass

public:
  // Representation kinds.
  enum Kind : int
  {
    KindProcOffset = 0,
    KindCylinder = 1,
    KindSphere = 2,
    KindTorus = 3,
    KindCone = 4,
    KindPlane = 5,
    KindGenericFillet = 6
  };

  KOROffsetSurfaceTOV();
  ~KOROffsetSurfaceTOV() override;
  KOROffsetSurfaceTOV(const KOROffsetSurfaceTOV&) = delete;
  KOROffsetSurfaceTOV& operator=(const KOROffsetSurfaceTOV&) = delete;

  // Offsets iReference by iOffset over iLimits. The reference builds the represented surface first:
  // when it refuses, the error goes on and this surface is left as it was. iModification 0 is the
  // factory's creation; otherwise the change ends with IsModified. Input error 0x20001 "Surface
  // pointer" without reference.
  void Set(double iOffset, KORSurface* iReference, const KORSurLimits& iLimits, short iModification = 1);
  double GetOffset() const { return _offset; }
  KORSurface* GetReference() const { return _reference; }
  int GetKind() const { return _kind; }
  // The global values of iReferenceParam on this surface's parameter reference.
  void GetEquivalentParam(const KORSurParam& iReferenceParam, KORSurParam& oParam) const;
  // A copy, in this surface's factory, of a p-curve of the reference, lying on this surface.
  KORPCurve* CreatePCurve(const KORPCurve* iReferencePCurve, KORSetOfCrvParams* oParams) const;

  // --- Limits -----------------------------------------------------------------------------------
  void GetLimits(KORSurLimits& oLimits) const override;
  // Deprecated: warns once, then the form above (the same for the start and end forms).
  KORSurLimits GetLimits() const override;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORSpecSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORSpecSurfaceTOV::GetEndLimit;
  // The represented surface's patch limits cut by this surface's limits.
  void GetInternalLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  KORSurLimits GetInternalLimits(long iPatchU, long iPatchV) const override;
  void SetLimits(const KORSurLimits& iLimits) override;
  // The reference's knot vectors for a procedural offset, else the represented surface's.
  const KORKnotVector* GetKnotVectorU() const override;
  const KORKnotVector* GetKnotVectorV() const override;
  const KORSurParamReference* GetParamReference() const override;

  // --- Boxes and iso-parametric curves -----------------------------------------------------------
  void GetBoundingBox(KORMathBox& oBox) const override;
  KORMathBox GetBoundingBox() const override;
  void GetInternalBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const override;
  KORMathBox GetInternalBoundingBox(long iPatchU, long iPatchV) const override;
  // An iso-v curve of a canonical representation is trimmed to this surface's u range.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                      KORGeoFactory* iFactory) const override;

  // --- Object operations ------------------------------------------------------------------------
  // Unlinks the represented surface and the reference.
  void Clear() override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  // Similitudes only (internal error 0x20008 otherwise).
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  // [reference, represented surface], kinds [0, 1], "Reference", "OffsetSurface".
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses ("GeoObIntInvalidParameterValue") a record with fewer than two links or a value that is
  // not finite; a record without limits takes the reference's.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;

private:
  // The kind of a represented surface (a linear-transformation surface counts as its reference).
  static int KindOf(const KORSurface* iRepresented);
  bool IsCanonicalKind() const { return _kind >= KindCylinder && _kind <= KindCone; }
  void LinkReference(KORSurface* iReference);
  void UnlinkReference();
  void StoreLimits(const KORSurLimits& iLimits);
  // The represented surface's box over this surface's limits.
  void RepresentedBoxOverLimits(KORMathBox& oBox) const;
  // A new offset surface in iTarget with this one's kind, limits and offset.
  KOROffsetSurfaceTOV* NewCopy(KORGeoFactory* iTarget, KORSurface* iRepresented, KORSurface* iReference) const;

  int _kind;
  KORSurface* _reference;
  // A subscription to the reference is held (given back by Clear).
  bool _referenceHeld;
  double _uLow;
  double _vLow;
  double _uHigh;
  double _vHigh;
  double _offset;
  KORSurParamRefKnotVector _paramReference;
};

#endif
