#ifndef KORPLineTOV_h
#define KORPLineTOV_h

#include "KORClosedFormPCurveTOV.h"
#include "KORIsoParameter.h"
#include "KORPLineTOVData.h"

#include <memory>

class KORUnspecPLineTOVData;

inline constexpr KORTOVClassConstants KORPLineTOVConstants{"KORPLineTOV", 150, 0x03740004u, 150};

// A segment of a support's parameter plane (persistent type 150): (u, v)(t) = O + t D. It keeps one
// of three forms: iso-U (u0, t), iso-V (t, v0), or a general line whose direction is unit and whose
// origin is the middle of the segment when set from two points (limits -L/2 and L/2). Only the general
// form carries a record of its own. A segment running towards decreasing u or v is a general line.
class KORPLineTOV : public KORClosedFormPCurveTOV<KORPLineTOVData>
{
  KORDeclareTOVClass

public:
  KORPLineTOV();
  ~KORPLineTOV() override;
  KORPLineTOV(const KORPLineTOV&) = delete;
  KORPLineTOV& operator=(const KORPLineTOV&) = delete;

  // --- Setting ---------------------------------------------------------------------------------
  // From two points of the support's plane. iMode 0 is the factory's creation; otherwise the change
  // ends with IsModified. A null support is input error 0x20001 "Surface pointer".
  void Set(const KORSurParam& iStart, const KORSurParam& iEnd, KORSurface* iSupport, short iMode = 1);
  // Rebuilt from the new end and the other one (a general line is centred again).
  void SetStart(const KORSurParam& iStart);
  void SetEnd(const KORSurParam& iEnd);
  // Ends on arc 1 only (input error 0x20006).
  void SetLimits(const KORCrvLimits& iLimits);
  // The (u, v) data stays as it is.
  void SetSurface(KORSurface* iSupport) override;

  // --- Reading ---------------------------------------------------------------------------------
  // Of the geometry: a general line along an axis is iso-parametric too.
  KORIsoParameter IsIsoParametric() const;
  // Of the stored form.
  KORIsoParameter IsExplIsoParametric() const { return _data.form; }
  void GetStart(KORSurParam& oStart) const;
  KORSurParam GetStart() const;
  void GetEnd(KORSurParam& oEnd) const;
  KORSurParam GetEnd() const;
  // The origin O and the direction D of the parameterisation.
  void GetOrigin(double& oU, double& oV) const;
  void GetDirection(double& oDu, double& oDv) const;

  // The current limits united with the part of the line inside the support's maximum limits.
  using KORClosedFormPCurveTOV::GetMaxLimits;
  void GetMaxLimits(KORCrvLimits& oLimits) const override;
  unsigned char IsClosed() const override { return 0; }
  // A plane's line, or the support's closed form of an iso-parametric curve (a line, or a circle
  // with the line's parameter).
  KORMathCurve* GetMathCurve() const override;
  unsigned char HasMathCurve() const override;

  // --- Evaluation ------------------------------------------------------------------------------
  using KORPCurveTOV::EvalUV;
  void EvalUV(const KORCrvEvalCommand& iCommand, const int& iCount, const KORCrvParam* iParams, KORSurParam* oPoints,
              KORMathVector2D* oVectors) const override;
  void EvalUV(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
              KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv,
              KORMathVector2D* oThirdDeriv) const override;
  KORSurParam EvalPointUV(const KORCrvParam& iParam) const override;
  KORMathVector2D EvalFirstDerivUV(const KORCrvParam& iParam) const override;
  KORMathVector2D EvalSecondDerivUV(const KORCrvParam& iParam) const override;
  KORMathVector2D EvalThirdDerivUV(const KORCrvParam& iParam) const override;
  void CreateLocalPEquation(long iArc, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const override;
  double GetPrecisionUV(const KORCrvLimits& iLimits) const override;
  // The box of the two ends, computed at every call.
  void GetBoundingBoxUV(KORSurLimits& oBox) const override;
  void GetBoundingBoxUV(const KORCrvLimits& iLimits, KORSurLimits& oBox) const override;
  KORSurLimits GetBoundingBoxUV() const override;
  KORSurLimits GetBoundingBoxUV(const KORCrvLimits& iLimits) const override;
  using KORPCurveTOV::GetInternalBoundingBoxUV;

  // --- Inversion -------------------------------------------------------------------------------
  // The projection of the point on the line: always one solution.
  KORCurve::KORSolutionDiagnostic GetParamFromUV(const KORSurParam& iUV, KORCrvParam& oParam) const override;
  // An iso-parametric line asks its support (apart from planes and cylinders), falling back on the
  // p-curve inversion when the support raises an error.
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                           const KORCrvLimits& iLimits) const override;
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const override;

  // --- Transformations and copies --------------------------------------------------------------
  unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                            KORMathTransformation1D* oParamMapping) const override;
  // 1 when the map keeps the line (as a set); oParamMapping then maps the parameters.
  unsigned char IsInvariantUV(const KORMathTransformation2D& iTransformation,
                              KORMathTransformation1D* oParamMapping) const override;
  // Any affine map; every point keeps its parameter (oParamMapping the identity).
  void ApplyTransformation2D(const KORMathTransformation2D& iTransformation,
                             KORMathTransformation1D* oParamMapping) override;
  // A 3D line on a plane, the support's iso-parametric curve for an iso-parametric line, else null.
  KORCurve* Create3DCurve(KORGeoFactory* iFactory, KORSetOfCrvParams* iParams,
                          KORSetOfCrvParams* oImageParams) const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;

  // --- Persistence -----------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record without support, with a value
  // that is not finite or a null direction; the line is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // A form with its origin and direction.
  struct Line
  {
    KORIsoParameter form = KORIsoParameterU;
    double u = 0.0;
    double v = 0.0;
    double du = 0.0;
    double dv = 1.0;
  };
  // The forms of two points (with the limits) and of an origin and a direction (with the change of
  // parameter, when asked).
  static Line FromPoints(double iU1, double iV1, double iU2, double iV2, double& oLow, double& oHigh);
  static Line FromDirection(double iU, double iV, double iDu, double iDv, KORMathTransformation1D* oParamMapping);
  Line Current() const;
  // Makes the general record a form needs before anything changes, then stores the form.
  void Reserve(const Line& iLine);
  void Store(const Line& iLine);
  // The ends as parameters of the plane.
  KORSurParam UVAt(double iT) const;
  // Rebuilt from two points, then IsModified.
  void Rebuild(const KORSurParam& iStart, const KORSurParam& iEnd);
  // The range of the line inside the support's maximum limits; false when there is none.
  bool RangeInSupport(double& oLow, double& oHigh) const;

  std::unique_ptr<KORUnspecPLineTOVData> _general;
};

#endif
