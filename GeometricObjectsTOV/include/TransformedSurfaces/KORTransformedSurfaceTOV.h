#ifndef KORTransformedSurfaceTOV_h
#define KORTransformedSurfaceTOV_h

#include "KORSurParamRefKnotVector.h"
#include "KORSurfaceTOV.h"

#include <cstdint>

class KORCloneManager;
class KORMathGridOfPoints;
class KORMathGridOfVectors;
class KORMathTransformation;
class KORTransfoManager;

// Base of the surfaces that are the image of another surface, their reference, by a transformation
// of space. Such a surface has no geometry of its own: it has the reference's parameterisation,
// patches, knot vectors and closure (its parameter reference follows the reference's knot vectors),
// with limits of its own kept as local values and patch numbers on the reference's patches.
//
// The reference is held by a counted use only (no subscription): it cannot be removed while this
// surface exists, but its changes are not passed on, so the surface reads the reference anew at every
// evaluation. Lock also locks the reference, whose patch equations the transformed equations are
// built on. Clear gives the use back; the pointer stays.
class KORTransformedSurfaceTOV : public KORSurfaceTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORTransformedSurfaceTOV() override;

  KORSurface* GetReference() const { return _reference; }

  // --- Limits -----------------------------------------------------------------------------------
  // Stores the local extremities as they are (no test against the maximum limits, no notification);
  // internal error 0x2000a "SetLimits" "KORSurLimits" for empty limits.
  void SetLimits(const KORSurLimits& iLimits);
  // The reference's maximum limits, on this surface's parameter reference.
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetMaxLimits;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORSurfaceTOV::GetEndLimit;
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  using KORSurfaceTOV::GetInternalMaxLimits;
  // The reference's.
  const KORKnotVector* GetKnotVectorU() const override;
  const KORKnotVector* GetKnotVectorV() const override;
  void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const override;
  // Deprecated: prints its notice at every call, then the reference's answer.
  KORMathSetOfLongs* GetNumberOfComponent() const;
  unsigned char IsClosedU() const override;
  unsigned char IsClosedV() const override;
  // Offsets 1 - low patch and counts high patch + offset of the reference's maximum limits.
  void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const override;
  // The embedded reference, which follows the reference surface's knot vectors.
  const KORSurParamReference* GetParamReference() const override;

  // --- Parameters (no closure step: the values are taken as they are) ---------------------------
  KORSurParam CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                          const long& iPatchV) const override;
  KORSurParam CreateParam(const double& iGlobalU, const double& iGlobalV) const override;
  void CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV, const long& iPatchV,
                   KORSurParam& oParam) const override;
  void CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const override;

  // --- Equations --------------------------------------------------------------------------------
  // This surface, then the reference (and the reverse order to unlock).
  void Lock() override;
  void Unlock() override;

  // --- Shared by the concrete classes -----------------------------------------------------------
  // The p-line of the factory on this surface across its current limits, with u (iso 1) or v (iso 2)
  // taken from iParam; any other iso joins the two corners.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;

  // --- Object operations ------------------------------------------------------------------------
  // The surface base's caches, then the use held on the reference.
  void Clear() override;
  void NextSubscriber(KORGeometryTOV* iNext) override;
  KORGeometryTOV* NextSubscriber() const override;
  void PreviousSubscriber(KORGeometryTOV* iPrevious) override;
  KORGeometryTOV* PreviousSubscriber() const override;

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;
  KORTransformedSurfaceTOV();

  // Takes a use of iReference (after kormkitf) and gives back the one held on the previous reference;
  // the limits are left alone.
  void SetReference(KORSurface* iReference);
  // Set's frame: input error 0x20001 "Surface pointer" for a null iReference; otherwise iReference
  // as the reference, with its current limits.
  void ReferTo(KORSurface* iReference);
  // The current limits := iReference's current limits.
  void TakeLimitsOf(const KORSurface& iReference);
  // The current limits := the image of the current limits by a map of the parameter plane.
  void MapLimits(const KORMathTransformation2D& iMap);
  void CopyLimitsFrom(const KORTransformedSurfaceTOV& iOther);
  // The reference, or internal error 0x20008 naming iOperation when there is none.
  const KORSurface& Reference(const char* iOperation) const;
  // The patch functions of the reference's patch (iu, iv); false when it gives none.
  bool ReferenceEquations(long iPatchU, long iPatchV, const char* iOperation,
                          const KORMathFunctionXY* oPatch[3]) const;

  // --- Copies and moves ---------------------------------------------------------------------------
  // The reference's image under the clone manager (null when there is no reference).
  KORSurface* ClonedReference(KORCloneManager& iManager) const;
  // The manager's transformation, or internal error 0x20008 naming iMethod when it holds none.
  static KORMathTransformation& MoveOf(KORTransfoManager& iManager, const char* iMethod);
  // What a move by the manager does to the reference: its image (the reference itself when the
  // manager gives none) and the map of its parameters; when the manager moves the reference too,
  // the inverse of the move (null when the reference stays; internal error 0x20008 naming iMethod
  // when the manager has no inverse).
  struct ReferenceMove
  {
    KORSurface* image;
    KORMathTransformation2D* map;
    KORMathTransformation* inverse;
  };
  ReferenceMove MoveReference(KORTransfoManager& iManager, const char* iMethod) const;
  // When the reference moved under a map of its parameters: the limits of ioTarget (this surface or
  // its copy) mapped by it, and the map recorded in the manager for this surface.
  void FollowReferenceMap(KORTransformedSurfaceTOV& ioTarget, KORTransfoManager& iManager,
                          const ReferenceMove& iMove) const;

  // The limits as the record holds them: u low, v low, u high, v high, then the four patches.
  void StreamLimits(KORTOVStream& ioStream) const;
  void UnStreamLimits(KORTOVStream& ioStream);
  // The reference link of a record: refuses ("GeoObIntInvalidParameterValue") a record without one.
  void UnStreamReference(KORTOVStream& ioStream);
  // The four dump lines of the limits.
  void DumpLimits(KORTOVOutput& oOutput) const;
  // " Refers to Surface " with the reference's class name and tag.
  void DumpReference(KORTOVOutput& oOutput) const;
  // Kind 0, named iName.
  void ReferenceLink(KORListPtrKORITOVObject& oLinks, KORRawCollint* oTypes, KORListValKORString* oNames,
                     const char* iName) const;

private:
  KORSurParamRefKnotVector _paramReference;
  KORSurface* _reference;
  // A use of the reference is counted (given back by Clear).
  bool _referenceHeld;
  double _uLow;
  double _vLow;
  double _uHigh;
  double _vHigh;
  int32_t _patchULow;
  int32_t _patchVLow;
  int32_t _patchUHigh;
  int32_t _patchVHigh;
  KORGeometryTOV* _next;
  KORGeometryTOV* _previous;
};

#endif
