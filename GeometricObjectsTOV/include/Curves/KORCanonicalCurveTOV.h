#ifndef KORCanonicalCurveTOV_h
#define KORCanonicalCurveTOV_h

#include "KORCrvParamRefMonoArc.h"
#include "KORCurveTOV.h"

class KORCrvEvalLocal;
class KORMathSetOfPoints;
class KORMathSetOfVectors;

// Base of the one-arc analytic curves (line, circle, ellipse, helix): one arc, numbered 1, whose
// global parameter is the local one (a mono-arc reference held by value), and one equation, which is
// also the global equation. The per-arc operations accept arc 1 only (input error 0x20006).
class KORCanonicalCurveTOV : public KORCurveTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORCanonicalCurveTOV() override;

  // 1.
  long GetNumberOfComponent() const override;
  using KORCurveTOV::GetInternalLimits;
  using KORCurveTOV::GetInternalMaxLimits;
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const override;
  void GetInternalLimits(long iArc, KORCrvLimits& oLimits) const override;
  // The equation of arc 1.
  void GetGlobalEquation(const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                         const KORMathFunctionX*& oZ) const override;
  // Offset 0, one arc slot, no extra function.
  void GetEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const override;
  KORMathBox GetInternalBoundingBox(long iArc) const override;
  void GetInternalBoundingBox(long iArc, KORMathBox& oBox) const override;
  const KORCrvParamReference* GetParamReference() const override;

  // Evaluations built on the single evaluation of the concrete class.
  using KORCurveTOV::Eval;
  // Samples at the ratios i / (count - 1) of the limits.
  void Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
            KORCrvEvalResult& oResult) const override;
  // Sets the record's command, then stores the ordered results.
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORCrvEvalLocal& oResult) const;
  // Deprecated form: iCommand orders points, first and second derivatives (no third, input error
  // 0x20006); the count is the size of the first ordered set (1 is refused, 0 does nothing).
  void Eval(const KORCrvLimits& iLimits, long iCommand, KORMathSetOfPoints*& oPoints,
            KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const;
  // For each parameter, three doubles per ordered result in the order point, first, second, third
  // derivative; nothing when the command orders none.
  void EvalXYZ(const long& iCommand, const int& iCount, const KORCrvParam* iParams, double* oValues) const;

protected:
  // Every value form of the limits answers without a warning.
  void WarnValueForm(KORValueForm) const override {}
  KORCanonicalCurveTOV();
  KORCanonicalCurveTOV(const KORCanonicalCurveTOV& iOther);
  KORCanonicalCurveTOV& operator=(const KORCanonicalCurveTOV& iOther);

  // A parameter or limits on the curve's reference, arc 1.
  KORCrvParam MakeParam(double iValue) const { return KORCrvParam(KORParamData{iValue, 1}, &_reference); }
  KORCrvLimits MakeLimits(double iLow, double iHigh) const
  {
    return KORCrvLimits(KORParamData{iLow, 1}, KORParamData{iHigh, 1}, &_reference, KORNoVerification);
  }
  // The global value of a parameter: its local value on the curve's own reference.
  double GlobalOf(const KORCrvParam& iParam) const
  {
    return iParam.GetReference() == &_reference ? iParam.GetLocalParam() : iParam.GetParam();
  }
  // The global values of the two ends of limits whose ends must both lie on arc 1.
  static void GetArcOneExtremities(const KORCrvLimits& iLimits, double& oLow, double& oHigh);

  // Inversion on the closed conics, iK being the angle per parameter unit.
  // - The parameter of an angle brought into the maximum limits (one turn): 2 when it lies within
  //   KOREpsg / iK of either end (the seam), else 1.
  KORCurve::KORSolutionDiagnostic ParamOfAngle(double iAngle, double iK, KORCrvParam& oParam) const;
  // - GetParam restricted to limits, with the tolerance KOREpsg / iK: 0 outside (oParam unchanged),
  //   2 on the seam of limits of one whole turn, else 1; 3 (on the axis) as GetParam gives it.
  KORCurve::KORSolutionDiagnostic ParamInLimits(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                const KORCrvLimits& iLimits, double iK) const;

private:
  KORCrvParamRefMonoArc _reference;
};

#endif
