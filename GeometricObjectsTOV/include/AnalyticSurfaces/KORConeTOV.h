#ifndef KORConeTOV_h
#define KORConeTOV_h

#include "KORCanonicalSurfaceTOV.h"
#include "KORConeTOVData.h"
#include "KORMathInterval.h"

#include <memory>

class KORMathConeForm;
class KORMathGridOfPoints;
class KORMathGridOfVectors;

inline constexpr KORTOVClassConstants KORConeTOVConstants{"KORConeTOV", 202, 0x06053005u, 30};

// A right circular cone (persistent type 202) given by its frame, the radius of its circle through
// the frame's origin and its exterior angle alpha (between a rule and the plane of the first two
// directions). Trimmed by an angular range and a range of lengths along the rule. Its parameters are
// u = scaleU angle and v = scaleV rule length + shiftV; scaleU starts at 100000 times the model's
// resolution. The start of its rules never lies beyond the apex ("GeoObInConeSelfIntersecting_ERR_1100").
class KORConeTOV : public KORCanonicalSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORConeTOV();
  ~KORConeTOV() override;
  KORConeTOV(const KORConeTOV&) = delete;
  KORConeTOV& operator=(const KORConeTOV&) = delete;

  // --- Setting ----------------------------------------------------------------------------------
  // The angular range is brought into [0, 4 pi] (errors 0x2001e, 0x2001f); input errors "Start
  // Radius", "Ruled Length" and "Cone Angle"; "GeoObInConeSelfIntersecting_ERR_1100" when the start
  // lies beyond the apex (a start short of it by less than the resolution is put on it). Everything
  // is checked before the cone changes. iMode 0 is the factory's creation; otherwise the change ends
  // with IsModified.
  void Set(const KORMathAxis& iAxis, const double& iStartRadius, const double& iConeAngle, const double& iStartAngle,
           const double& iEndAngle, const double& iStartRuleLength, const double& iEndRuleLength, short iMode = 1);
  // The angles and rule lengths of the corners; refused beyond the apex (the cone is then unchanged).
  void SetLimits(const KORSurLimits& iLimits);
  void SetOrigin(const KORMathPoint& iOrigin);
  // Scales above KOREpsg are taken; the stored angles and lengths stay, so parameters change.
  void SetUScale(double iScale);
  void SetVScale(double iScale);
  void SetVShift(double iShift);
  // Brings [ioStart, ioEnd] (of length at most one period) into [iLow, iHigh] by whole periods.
  void StandardizePeriodicTrim(double& ioStart, double& ioEnd, double iPeriod, double iLow, double iHigh,
                               short iMode) const;
  // Puts a start short of the apex by less than the resolution on it; a start farther beyond raises
  // "GeoObInConeSelfIntersecting_ERR_1100".
  void CheckConeTip(short iMode);
  void SetTrigValues(double iAngle) const;

  // --- Reading ----------------------------------------------------------------------------------
  const KORConeTOVData& GetData() const { return _data; }
  double GetConeAngle() const;
  // pi / 2 - alpha.
  double GetSemiAngle() const;
  double GetStartRadius() const;
  double GetStartAngle() const;
  double GetEndAngle() const;
  double GetStartRuleLength() const;
  double GetEndRuleLength() const;
  double GetUScale() const;
  double GetVScale() const;
  double GetVShift() const;
  double GetRadiusAtV(double iV) const;
  void GetApex(KORMathPoint& oApex) const;
  // Deprecated: warns once, then the form above.
  KORMathPoint GetApex() const;
  void GetAxis(KORMathAxis& oAxis) const;
  void GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond, KORMathVector& oThird) const;
  // Deprecated: warns once, then the form above.
  KORMathAxis GetAxis() const;
  // [angle start, angle end] and the full turn of the maximum limits.
  void GetAngleIntervals(KORMathInterval& oLimits, KORMathInterval& oMax) const;

  // --- Limits -----------------------------------------------------------------------------------
  // A full turn, from the apex to the model's infinite.
  void GetMaxLimits(KORSurLimits& oLimits) const override;
  using KORCanonicalSurfaceTOV::GetMaxLimits;
  void GetStartLimit(KORSurParam& oParam) const override;
  using KORCanonicalSurfaceTOV::GetStartLimit;
  void GetEndLimit(KORSurParam& oParam) const override;
  using KORCanonicalSurfaceTOV::GetEndLimit;
  using KORCanonicalSurfaceTOV::GetInternalMaxLimits;
  unsigned char IsClosedU() const override;
  unsigned char IsClosedV() const override;

  // --- Equations --------------------------------------------------------------------------------
  void CreateLocalEquation(long iPatchU, long iPatchV, const KORMathFunctionXY*& oX, const KORMathFunctionXY*& oY,
                           const KORMathFunctionXY*& oZ) const override;
  KORMathFunctionRN* CreateImplicitEquation() const override;

  // --- Evaluation -------------------------------------------------------------------------------
  KORMathPoint EvalPoint(const KORSurParam& iParam) const;
  void EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const override;
  void EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const override;
  void EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                       KORMathVector& oDvv) const override;
  void EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                      KORMathVector& oDvvv) const override;
  KORMathDirection EvalNormal(const KORSurParam& iParam) const override;
  // The direction of Su ^ Sv.
  void EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const override;

  // --- Boxes ------------------------------------------------------------------------------------
  void GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const override;
  KORMathBox GetBoundingBox() const override;
  // The box of the current limits, kept until the cone or its limits change.
  void GetBoundingBox(KORMathBox& oBox) const override;
  KORMathBox GetInternalBoundingBox(long iPatchU, long iPatchV) const override;
  void GetInternalBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const override;
  KORMathBox GetInternalMaxBoundingBox(long iPatchU, long iPatchV) const override;
  void GetInternalMaxBoundingBox(long iPatchU, long iPatchV, KORMathBox& oBox) const override;
  // Builds the kept box.
  void ComputeBoxes() const override;
  // The box over limits, in closed form.
  void ComputeBoxes(const KORSurLimits& iLimits, KORMathBox& oBox) const;
  void GetDirBox(KORMathDirBox& oBox) const override;
  void GetInternalDirBox(long iPatchU, long iPatchV, KORMathDirBox& oBox) const override;

  // --- Shape queries ----------------------------------------------------------------------------
  // 1: rules. IsCircular: 2, circles.
  KORIsoParameter IsLinear() const override;
  KORIsoParameter IsCircular() const override;
  // (1 / scaleU, 0) and (1 / scaleV, -shiftV / scaleV): u to the angle, v to the rule length.
  void GetMappingU(KORMathTransformation1D& oMapping) const override;
  void GetMappingV(KORMathTransformation1D& oMapping) const override;
  KORMathCurve* GetMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  unsigned char HasMathCurve(KORIsoParameter iIso, const KORSurParam& iParam) const override;
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam, KORGeoFactory* iFactory) const;
  // 0 beyond the apex, 3 at the apex or on the axis, 2 on the seam of the full turn, else 1.
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const override;
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORSurParam& oParam,
                                             const KORSurLimits& iLimits) const override;
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation2D* oMapping) const override;
  unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                           KORMathTransformation2D* oMapping) const override;
  // A cone of the same angle whose points keep their parameters (oMapping null).
  KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                           KORMathTransformation2D*& oMapping) const override;

  // --- Transformation and copies ----------------------------------------------------------------
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  // Similitudes only (internal error 0x20008 "KORConeTOV::Move3D"); points keep their parameters.
  void Move3D(KORTransfoManager& iManager) override;
  // Nothing to check.
  void CheckUp(KORMK_CHECKUP* iRun) override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record with a value that is not
  // finite, a null direction or a zero scale; "GeoObInConeSelfIntersecting_ERR_1100" for a start
  // beyond the apex. The cone is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  KORSurfaceLimitWarnings* GetLimitWarnings() const override;

private:
  // The closed form of the current data: point, derivatives, normal and inverse map.
  KORMathConeForm Form() const;
  // Cosine, sine and inverses of alpha.
  void ComputeTrigonometry(KORConeTOVData& ioData) const;
  // CheckConeTip on a record (the resolution is the cone's).
  void CheckConeTipOf(KORConeTOVData& ioData) const;
  void DiscardBox();
  // +1 for a right-handed frame, else -1.
  double Handedness() const;

  KORConeTOVData _data;
  // The box of the current limits, built on demand (under the equation mutex).
  mutable std::unique_ptr<KORMathBox> _box;
  // The last angle set by SetTrigValues, with its cosine and sine.
  mutable double _trig[3] = {0.0, 1.0, 0.0};
};

#endif
