#include "PCurves/KORFreePCurves.h"

#include "KORCurveTOV.h"

void KORFreePCurves::CheckChangeable(const KORCurveTOV& iCurve)
{
  if (KORIsEquationModeStrict() && iCurve.GetLockCount() != 0)
    KORRaiseOpenEquation();
}

void KORFreePCurves::FunctionValues(const KORMathFunctionX& iU, const KORMathFunctionX& iV, long iMask, double iT,
                                    double oValues[2][4])
{
  const KORMathFunctionX* functions[2] = {&iU, &iV};
  for (int c = 0; c < 2; ++c)
  {
    if (iMask & 7)
      functions[c]->Eval(iT, iMask & 7, &oValues[c][0], &oValues[c][1], &oValues[c][2]);
    if (iMask & KORCrvEvalCommand::ThirdDerivFlag)
      oValues[c][3] = functions[c]->EvalThirdDeriv(iT);
  }
}

void KORFreePCurves::Store(long iMask, const double iValues[2][4], const KORSurface* iSupport, KORSurParam* oPoint,
                           KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv, KORMathVector2D* oThirdDeriv)
{
  if (oPoint && (iMask & KORCrvEvalCommand::PointFlag))
    *oPoint = UVParam(iSupport, iValues[0][0], iValues[1][0]);
  KORMathVector2D* derivs[3] = {oFirstDeriv, oSecondDeriv, oThirdDeriv};
  for (int order = 1; order <= 3; ++order)
    if (derivs[order - 1] && (iMask & (1L << order)))
      derivs[order - 1]->SetCoord(iValues[0][order], iValues[1][order]);
}

KORSurParam KORFreePCurves::UVParam(const KORSurface* iSupport, double iU, double iV)
{
  KORSurParam param;
  param.SetParam(iU, iV, iSupport ? iSupport->GetParamReference() : nullptr);
  return param;
}
