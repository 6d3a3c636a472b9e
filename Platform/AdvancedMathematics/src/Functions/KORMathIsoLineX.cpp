#include "KORMathIsoLineX.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionXY.h"

KORMathIsoLineX::KORMathIsoLineX(const KORMathFunctionXY& iF, Direction iDirection, double iFixed)
  : _f(iF)
  , _direction(iDirection)
  , _fixed(iFixed)
{
}

KORImplementIsA(KORMathIsoLineX, KORMathFunctionX)

int KORMathIsoLineX::IsOption(long iMask) const
{
  // The third derivative along the line would need F's third partials, which not every F gives.
  return (iMask & OptionThirdDeriv) == 0 && _f.IsOption(iMask);
}

void KORMathIsoLineX::Eval(const KORMathInterval& iDomain, long iMask, KORMathInterval* oF, KORMathInterval* oD1,
                           KORMathInterval* oD2) const
{
  const KORMathInterval fixed(_fixed);
  const bool alongX = _direction == AlongX;
  KORMathInterval fx, fy, fxx, fxy, fyy;
  _f.Eval(alongX ? iDomain : fixed, alongX ? fixed : iDomain, iMask, oF, &fx, &fy, &fxx, &fxy, &fyy);
  if ((iMask & (OptionFirstDeriv | OptionIntervalFirstDeriv)) && oD1)
    *oD1 = alongX ? fx : fy;
  if ((iMask & (OptionSecondDeriv | OptionIntervalSecondDeriv)) && oD2)
    *oD2 = alongX ? fxx : fyy;
}

KORMathInterval KORMathIsoLineX::Eval(const KORMathInterval& iDomain) const
{
  KORMathInterval value;
  Eval(iDomain, OptionIntervalValue, &value, nullptr, nullptr);
  return value;
}

KORMathInterval KORMathIsoLineX::EvalFirstDeriv(const KORMathInterval& iDomain) const
{
  KORMathInterval slope;
  Eval(iDomain, OptionIntervalFirstDeriv, nullptr, &slope, nullptr);
  return slope;
}

KORMathInterval KORMathIsoLineX::EvalSecondDeriv(const KORMathInterval& iDomain) const
{
  KORMathInterval curvature;
  Eval(iDomain, OptionIntervalSecondDeriv, nullptr, nullptr, &curvature);
  return curvature;
}

void KORMathIsoLineX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  const bool alongX = _direction == AlongX;
  double fx = 0.0, fy = 0.0, fxx = 0.0, fxy = 0.0, fyy = 0.0;
  _f.Eval(alongX ? iT : _fixed, alongX ? _fixed : iT, iMask, oF, &fx, &fy, &fxx, &fxy, &fyy);
  if ((iMask & OptionFirstDeriv) && oD1)
    *oD1 = alongX ? fx : fy;
  if ((iMask & OptionSecondDeriv) && oD2)
    *oD2 = alongX ? fxx : fyy;
}

double KORMathIsoLineX::Eval(const double& iT) const
{
  return _direction == AlongX ? _f.Eval(iT, _fixed) : _f.Eval(_fixed, iT);
}

double KORMathIsoLineX::EvalFirstDeriv(const double& iT) const
{
  return _direction == AlongX ? _f.EvalFirstDerivX(iT, _fixed) : _f.EvalFirstDerivY(_fixed, iT);
}

double KORMathIsoLineX::EvalSecondDeriv(const double& iT) const
{
  return _direction == AlongX ? _f.EvalSecondDerivX2(iT, _fixed) : _f.EvalSecondDerivY2(_fixed, iT);
}

KORMathFunctionX* KORMathIsoLineX::Duplicate() const
{
  return new KORMathIsoLineX(*this);
}
