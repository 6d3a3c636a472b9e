#include "KOREquationReflectCurveInitX.h"

#include "KORClassNameMacros.h"


#include <cmath>

KOREquationReflectCurveInitX::KOREquationReflectCurveInitX(const KORMathFunctionXY* const iSurface[3],
                                                           const KORMathFunctionX* iU, const KORMathFunctionX* iV,
                                                           const double iDirection[3], double iAngle)
  : _surface{iSurface[0], iSurface[1], iSurface[2]}, _u(iU), _v(iV), _condition(iSurface, iDirection, std::cos(iAngle))
{
}

KORImplementIsA(KOREquationReflectCurveInitX, KORMathFunctionX)

int KOREquationReflectCurveInitX::IsOption(long iMask) const
{
  if (iMask & ~(OptionValue | OptionFirstDeriv | OptionSecondDeriv))
    return 0;
  for (const KORMathFunctionXY* coordinate : _surface)
    if (!coordinate->IsOption(iMask))
      return 0;
  return _u->IsOption(iMask) && _v->IsOption(iMask);
}

double KOREquationReflectCurveInitX::Eval(const double& iT) const
{
  return _condition.Value(_u->Eval(iT), _v->Eval(iT));
}

double KOREquationReflectCurveInitX::EvalFirstDeriv(const double& iT) const
{
  double d1 = 0.0;
  Eval(iT, OptionFirstDeriv, nullptr, &d1, nullptr);
  return d1;
}

void KOREquationReflectCurveInitX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  if ((iMask & OptionSecondDeriv) && oD2)
    *oD2 = EvalSecondDeriv(iT);
  if ((iMask & OptionFirstDeriv) == 0)
  {
    if ((iMask & OptionValue) && oF)
      *oF = Eval(iT);
    return;
  }
  double u = 0.0, du = 0.0, v = 0.0, dv = 0.0;
  _u->Eval(iT, 0x3, &u, &du, nullptr);
  _v->Eval(iT, 0x3, &v, &dv, nullptr);
  double nu = 0.0, nv = 0.0;
  const double value = _condition.Value(u, v, nu, nv);
  if ((iMask & OptionValue) && oF)
    *oF = value;
  if (oD1)
    *oD1 = nu * du + nv * dv;
}
