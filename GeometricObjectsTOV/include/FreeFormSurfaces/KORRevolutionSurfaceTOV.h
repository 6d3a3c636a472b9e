#ifndef KORRevolutionSurfaceTOV_h
#define KORRevolutionSurfaceTOV_h

#include "KORRevolutionSurfaceTOVData.h"
#include "KORExtrudedSurfaceTOV.h"

class KORCrvLimits;
class KORCrvParam;
class KORMathGridOfPoints;
class KORMathGridOfVectors;

inline constexpr KORTOVClassConstants KORRevolutionSurfaceTOVConstants{"KORRevolutionSurfaceTOV", 211, 0x060A0004u, 30};

// The surface swept by a profile curve turning about an axis (persistent type 211):
// S(u, v) = O + (N + cos(a v) M + sin(a v) A) (P(alpha u + beta) - O), where M projects onto the plane
// normal to the axis, A turns D1 towards D2 and N projects onto the axis. U is the profile's parameter
// (its arcs are the U patches, its knot vector the surface's), V an arc length on the mean radius R at
// creation (a = s / R radians per V unit), so that moves and profile changes keep the angle of every v.
//
// The surface subscribes to its profile. The matrices are derived from the axis, the unit and the
// radius and are recomputed after every change of them; they are never streamed.
class KORRevolutionSurfaceTOV : public KORExtrudedSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORRevolutionSurfaceTOV();
  ~KORRevolutionSurfaceTOV() override;
  KORRevolutionSurfaceTOV(const KORRevolutionSurfaceTOV&) = delete;
  KORRevolutionSurfaceTOV& operator=(const KORRevolutionSurfaceTOV&) = delete;

  // --- Definition -------------------------------------------------------------------------------
  // Nothing is checked. The angles are radians; R is the mean distance of the profile to the axis
  // and the stored V range is R times the angles (s = 1). iMode 0 is the factory's creation;
  // otherwise the change ends with IsModified.
  void Set(KORCurve* iProfile, const KORCrvLimits& iProfileLimits, const KORMathAxis& iAxis, const double& iStart,
           const double& iEnd, short iMode = 1);
  // A new profile over its current limits; the angle of every v is kept.
  void SetProfile(KORCurve* iProfile);
  // Input error 0x20014 "InvalidSurface" when the new axis makes the normal degenerate inside the
  // U range; the previous axis is then in force again.
  void SetAxis(KORMathAxis iAxis);
  void SetStart(double iAngle);
  void SetEnd(double iAngle);
  // The corners' local values; input errors of CheckCurveLength for the profile length estimate
  // (the limits are then unchanged).
  void SetLimits(const KORSurLimits& iLimits);
  // Called after the profile was extended.
  void Extrapolation(const long& iFirstCount, const long& iSecondCount);

  // --- Reading ----------------------------------------------------------------------------------
  const KORRevolutionSurfaceTOVData& GetData() const { return _data; }
  KORCurve* GetProfile() const override { return _data.profile; }
  void GetProfileLimits(KORCrvLimits& oLimits) const;
  // Deprecated: warns at every call.
  KORMathAxis GetAxis() const;
  void GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond, KORMathVector& oThird) const;
  void GetAxis(KORMathAxis& oAxis) const;
  // Angles in radians.
  double GetStart() const;
  double GetEnd() const;

  // --- Limits -----------------------------------------------------------------------------------
  // The profile's maximal limits in U, one turn about the V range.
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORExtrudedSurfaceTOV::GetMaxLimits;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORExtrudedSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORExtrudedSurfaceTOV::GetEndLimit;
  // iPatchV must be 1 (input error 0x20006 "Arc Number").
  void GetInternalMaxLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const override;
  using KORExtrudedSurfaceTOV::GetInternalMaxLimits;
  void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const override;
  // Deprecated: warns at every call; a new set {nU, 1} owned by the caller.
  KORMathSetOfLongs* GetNumberOfComponent() const;
  // V always counts as closed.
  unsigned char IsClosedV() const override;

  // --- Equations --------------------------------------------------------------------------------
  // 6 auxiliary functions per U patch and 7 global ones.
  void GetEquationsSize(long& oOffsetU, long& oNbU, long& oOffsetV, long& oNbV, long& oNbAux) const override;
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;
  // On the profile's global equations; only when ioX is null.
  void CreateGlobalEquation(const KORMathFunctionXY*& ioX, const KORMathFunctionXY*& ioY,
                            const KORMathFunctionXY*& ioZ) const override;
  // Moves the cached per-patch functions to the cells of the extended profile's arcs.
  void UpdateFunctionsForExtrapol(long iOldOffsetU, long iOldOffsetV, long iOldNbU, long iOldNbV,
                                  long iOldNbAux) override;
  void GetIndexOffsets(long& oOffsetU, long& oOffsetV) const override;

  // --- Evaluation -------------------------------------------------------------------------------
  // Deprecated: warns once, then the form below.
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  // One profile evaluation for everything the command asks.
  void EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand, KORSurEvalLocal& oResult) const override;
  // Grid evaluation: bit 1 points, bit 2 first derivatives (Su, Sv per node), bit 4 second
  // derivatives (Suu, Suv, Svv per node); the vector grids are filled V nodes outside, U inside.
  void Eval(const KORSurLimits& iLimits, long iCommand, KORMathGridOfPoints* oPoints, KORMathGridOfVectors* oFirst,
            KORMathGridOfVectors* oSecond) const override;

  // --- Shape queries ----------------------------------------------------------------------------
  // 1 (iso-u circles), 3 when the profile is itself a circle.
  KORIsoParameter IsCircular() const override;
  // (alpha, beta) and (a, 0).
  void GetMappingU(KORMathTransformation1D& oMapping) const override;
  void GetMappingV(KORMathTransformation1D& oMapping) const override;
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  unsigned char HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  // Iso-u: a circle of the factory; iso-v: the rotated profile over the U range (null when the copy
  // fails). Null for another kind.
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;
  // The parameter of a point: the profile point at the same distance from the axis and the same
  // height, then the angle between them, brought into the V range by whole turns.
  using KORSurfaceTOV::GetParam;
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                             const KORSurLimits& iLimits) const override;

  // --- Object operations ------------------------------------------------------------------------
  void Clear() override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  // Similitudes only (internal error 0x20008 "KORRevolutionSurfaceTOV::Move3D").
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  // The profile, kind 0, "Support".
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Accepts the shorter records of earlier versions (ending after the arcs or after beta); refuses
  // ("GeoObIntInvalidParameterValue") a record without profile, with a value that is not finite or
  // with a null direction.
  void UnStream(KORTOVStream& ioStream) override;

  // The derived values that the evaluation reads.
  struct Matrices
  {
    double M[3][3];
    double A[3][3];
    double N[3][3];
    double a = 0.0;
  };
  const Matrices& GetMatrices() const { return _matrices; }

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;

private:
  // The profile's evaluation at the global U of iParam, with the derivatives of iCommand (bits 1, 2, 4,
  // 8); oTheta receives a v.
  void EvalProfile(const KORSurParam& iParam, long iCommand, KORMathVector oProfile[4], double& oTheta) const;
  double CalculateRadius() const;
  void ComputeMatrices();
  void ComputeRMatrices();
  void TakeProfile(KORCurve* iProfile);
  long ProfileIndexOffset() const;
  KORCrvParam ProfileParam(double iGlobalU) const;
  // The V range (internal units) of one turn about the current one.
  void MaxAngles(double& oLow, double& oHigh) const;
  // The maximal U limits of the profile mapped by u = (t - beta) / alpha.
  void MapProfileLimits(const KORCrvLimits& iProfileLimits, KORParamData& oLow, KORParamData& oHigh) const;
  // The data moved by a similitude of ratio iRatio.
  void MoveData(KORRevolutionSurfaceTOVData& ioData, const KORMathTransformation& iTransformation,
                double iRatio) const;
  // The per-patch and global functions of the auxiliary table.
  void BuildMappingEntry() const;
  void BuildPatchEntries(long iPatchU) const;
  KORCurve* ExtractIsoU(const KORSurParam& iParam, KORGeoFactory* iFactory) const;
  KORCurve* ExtractIsoV(const KORSurParam& iParam, KORGeoFactory* iFactory) const;

  KORRevolutionSurfaceTOVData _data;
  Matrices _matrices;
};

#endif
