#ifndef KORTabulatedCylinderTOV_h
#define KORTabulatedCylinderTOV_h

#include "KORExtrudedSurfaceTOV.h"
#include "KORTabulatedCylinderTOVData.h"

class KORCrvEvalCommand;
class KORCrvLimits;
class KORCrvParam;
class KORError;
class KORMathGridOfPoints;
class KORMathGridOfVectors;

inline constexpr KORTOVClassConstants KORTabulatedCylinderTOVConstants{"KORTabulatedCylinderTOV", 210, 0x060D0004u, 30};

// The surface swept by a profile curve translated along a vector W (persistent type 210):
// S(u, v) = P(t) + v W with t = alpha u + beta the profile's global parameter. U has the profile's
// arcs as patches (its knot vector, its closure), V is one patch. W has length 1 after Set; a move
// by a similitude scales it, so that a moved point keeps its parameters.
//
// The surface subscribes to its profile: a change of the profile reaches it as IsModified.
class KORTabulatedCylinderTOV : public KORExtrudedSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORTabulatedCylinderTOV();
  ~KORTabulatedCylinderTOV() override;
  KORTabulatedCylinderTOV(const KORTabulatedCylinderTOV&) = delete;
  KORTabulatedCylinderTOV& operator=(const KORTabulatedCylinderTOV&) = delete;

  // --- Setting ----------------------------------------------------------------------------------
  // The profile over iLimits swept along the unit iDirection from v = iStart to v = iEnd. iMode 0 is
  // the factory's creation (the factory discards the object when this raises); otherwise the change
  // ends with IsModified. Input error 0x20001 "Curve pointer" without profile; the length errors of
  // CheckCurveLength for iEnd - iStart. A refused change leaves the surface as it was.
  void Set(KORCurve* iProfile, const KORCrvLimits& iLimits, const KORMathDirection& iDirection, double iStart,
           double iEnd, short iMode = 1);
  // A new profile over its current limits (nothing when it is the current one).
  void SetProfile(KORCurve* iProfile);
  // Keeps |W|; input error 0x20014 "InvalidSurface" when the direction is tangent to the profile
  // somewhere in the U range, the previous vector then restored.
  void SetDirection(const KORMathDirection& iDirection);
  // Lengths along W; the length errors of CheckCurveLength.
  void SetStart(double iLength);
  void SetEnd(double iLength);
  // U ends stored as given; V ends after CheckCurveLength of their difference. Ends with IsTrimmed.
  void SetLimits(const KORSurLimits& iLimits);
  // Re-lays the equation table and the boxes after the profile was extrapolated.
  void Extrapolation(const long& iStart, const long& iEnd);

  // --- Reading ----------------------------------------------------------------------------------
  const KORTabulatedCylinderTOVData& GetData() const { return _data; }
  KORCurve* GetProfile() const override { return _data.profile; }
  // The stored U range on the profile's parameter reference.
  void GetProfileLimits(KORCrvLimits& oLimits) const;
  // Deprecated: warns once, then the form below.
  KORMathDirection GetDirection() const;
  void GetDirection(KORMathDirection& oDirection) const;
  // |W| start and |W| end.
  double GetStart() const;
  double GetEnd() const;

  // --- Profile-based parameterisation -----------------------------------------------------------
  unsigned char IsClosedV() const override;

  // --- Limits -----------------------------------------------------------------------------------
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORExtrudedSurfaceTOV::GetMaxLimits;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORExtrudedSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORExtrudedSurfaceTOV::GetEndLimit;
  // Patch iPatchV must be 1 (input error 0x20006 "Arc Number").
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  using KORExtrudedSurfaceTOV::GetInternalMaxLimits;
  using KORSurfaceTOV::GetNumberOfComponent;
  // The profile's arcs, one V patch.
  void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const override;
  // Deprecated: prints its notice at every call; a new set owned by the caller.
  KORMathSetOfLongs* GetNumberOfComponent() const;

  // --- Equations --------------------------------------------------------------------------------
  // One patch per arc of the profile's maximum limits; 3 nbU + 7 auxiliary functions: W_k v, the U
  // map, the profile's global functions composed with it, then the composed functions of each arc.
  void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const override;
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;
  // Only on the first request (ioX null): the sums on the profile's global functions.
  void CreateGlobalEquation(const KORMathFunctionXY*& ioX, const KORMathFunctionXY*& ioY,
                            const KORMathFunctionXY*& ioZ) const override;
  // Keeps the seven global functions and moves each arc's functions to its new place.
  void UpdateFunctionsForExtrapol(long iOldOffsetU, long iOldOffsetV, long iOldNbU, long iOldNbV,
                                  long iOldNbAux) override;
  void GetIndexOffsets(long& oOffsetU, long& oOffsetV) const override;

  // --- Evaluation -------------------------------------------------------------------------------
  using KORSurfaceTOV::EvalPoint;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  // Deprecated: warns once, then the form above.
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  // One evaluation of the profile over the U range, shifted row after row: bit 1 the points at
  // (i, j), bit 2 Su and Sv at 2 (i + j nu) and 2 (i + j nu) + 1, bit 4 Suu, Suv, Svv after them.
  void Eval(const KORSurLimits& iLimits, long iCommand, KORMathGridOfPoints* oPoints, KORMathGridOfVectors* oFirst,
            KORMathGridOfVectors* oSecond) const override;

  // --- Boxes ------------------------------------------------------------------------------------
  KORMathBox GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const override;
  // The profile's arc box swept along +-infinite W.
  void GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const override;
  KORMathBox GetBoundingBox() const override;
  // The profile's box over the U range swept from start W to end W.
  void GetBoundingBox(KORMathBox& oBox) const override;

  // --- Shape queries ----------------------------------------------------------------------------
  // 1: the curves of fixed u are lines.
  KORIsoParameter IsLinear() const override;
  // (alpha, beta) and (|W|, 0).
  void GetMappingU(KORMathTransformation1D& oMapping) const override;
  void GetMappingV(KORMathTransformation1D& oMapping) const override;
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  unsigned char HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  // Iso 1: the line segment of the V range; iso 2: the profile translated to v over the U range
  // (a p-line when alpha < 0; null when the copy fails); null for any other kind.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;
  // Another tabulated cylinder is confused with this one when the directions are parallel and the
  // profiles are confused, possibly once slid along W; oMapping then maps this (u, v) to the other's.
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                           KORMathTransformation2D* oMapping) const override;

  // --- Transformation and copies ----------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  // Similitudes only (internal error 0x20008 "KORTabulatedCylinderTOV::Move3D").
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  // The profile, kind 0, "Curve".
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  // The surface base's caches, then the subscription to the profile.
  void Clear() override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses ("GeoObIntInvalidParameterValue") a record without profile or with a value that is not
  // finite; reads and ignores one trailing long of older records.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;

private:
  // The profile (after kormkitf) subscribed in place of the current one.
  void AttachProfile(KORCurve* iProfile);
  const KORCurve& Profile(const char* iOperation) const;
  double DirectionLength() const;
  bool HasUnitMapping() const { return _data.uScale == 1.0 && _data.uShift == 0.0; }
  // The profile parameter of a surface parameter: t = alpha g + beta.
  void ProfileParam(const KORSurParam& iParam, KORCrvParam& oParam) const;
  // The profile evaluated at the u of iParam.
  void EvalProfile(const KORSurParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                   KORMathVector* oFirst, KORMathVector* oSecond, KORMathVector* oThird) const;
  // The profile's limits mapped back to surface U values, as surface limits with V over +-I/|W|.
  void SurfaceLimitsOf(const KORCrvLimits& iProfileLimits, KORSurLimits& oLimits) const;
  // The stored U range mapped by (alpha, beta), as global values of the profile.
  void MappedProfileLimits(KORCrvLimits& oLimits) const;
  // The auxiliary entries 0 to 3 (W_k v and the U map), built when missing.
  void EnsureLinearEntries() const;
  // The surface of the manager's factory that takes a copy of this one's data and iProfile.
  KORTabulatedCylinderTOV* NewCopy(KORGeoFactory* iTarget, KORCurve* iProfile) const;
  // alpha, beta after the profile's parameter map (c1, c0).
  void MapProfileParameter(const KORMathTransformation1D* iMap);
  // The iso-v copy of the profile translated by v W, over the U range; null when it cannot be made.
  KORCurve* ExtractTranslatedProfile(double iV, KORGeoFactory* iFactory) const;

  KORTabulatedCylinderTOVData _data;
  // The subscription to the profile is held (given back by Clear).
  bool _profileHeld;
};

#endif
