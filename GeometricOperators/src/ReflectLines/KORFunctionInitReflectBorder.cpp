#include "KORFunctionInitReflectBorder.h"

#include "KORClassNameMacros.h"


KORImplementIsA(KORFunctionInitReflectBorder, KORMathFunctionX)

double KORFunctionInitReflectBorder::Eval(const double& iT) const
{
  return _uVaries ? _condition.Value(iT, _fixed) : _condition.Value(_fixed, iT);
}

double KORFunctionInitReflectBorder::EvalFirstDeriv(const double& iT) const
{
  double d1 = 0.0;
  Eval(iT, OptionFirstDeriv, nullptr, &d1, nullptr);
  return d1;
}

void KORFunctionInitReflectBorder::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  if ((iMask & OptionSecondDeriv) && oD2)
    *oD2 = EvalSecondDeriv(iT);
  if (!(iMask & (OptionValue | OptionFirstDeriv)))
    return;
  double du = 0.0, dv = 0.0;
  const double value = _uVaries ? _condition.Value(iT, _fixed, du, dv) : _condition.Value(_fixed, iT, du, dv);
  if ((iMask & OptionValue) && oF)
    *oF = value;
  if ((iMask & OptionFirstDeriv) && oD1)
    *oD1 = _uVaries ? du : dv;
}
