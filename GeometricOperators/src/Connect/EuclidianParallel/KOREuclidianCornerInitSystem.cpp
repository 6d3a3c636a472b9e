#include "KOREuclidianCornerInitSystem.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionXY.h"

#include <cstring>

KOREuclidianCornerInitSystem::KOREuclidianCornerInitSystem(const KORMathPoint& iPoint,
                                                           const KORMathFunctionXY* const iSurface[3],
                                                           const KORMathFunctionX* iU, const KORMathFunctionX* iV,
                                                           double iRadius)
  : _point(iPoint), _s{iSurface[0], iSurface[1], iSurface[2]}, _u(iU), _v(iV), _radius(iRadius)
{
}

KORImplementIsA(KOREuclidianCornerInitSystem, KORMathFunctionX)

int KOREuclidianCornerInitSystem::IsOption(long iMask) const
{
  return (iMask & ~(OptionValue | OptionFirstDeriv)) == 0;
}

void KOREuclidianCornerInitSystem::SetCurve(const KORMathFunctionXY* const iSurface[3], const KORMathFunctionX* iU,
                                            const KORMathFunctionX* iV)
{
  for (int k = 0; k < 3; ++k)
    _s[k] = iSurface[k];
  _u = iU;
  _v = iV;
}

void KOREuclidianCornerInitSystem::Eval(const double& iT, long iMask, double* oF, double* oD1, double*) const
{
  double u = 0.0;
  double du = 0.0;
  double v = 0.0;
  double dv = 0.0;
  _u->Eval(iT, 3, &u, &du, nullptr);
  _v->Eval(iT, 3, &v, &dv, nullptr);
  const double p[3] = {_point.GetX(), _point.GetY(), _point.GetZ()};
  double value = 0.0;
  double slope = 0.0;
  for (int k = 0; k < 3; ++k)
  {
    double s = 0.0;
    double su = 0.0;
    double sv = 0.0;
    _s[k]->Eval(u, v, 3, &s, &su, &sv, nullptr, nullptr, nullptr);
    const double d = s - p[k];
    value += d * d;
    slope += 2.0 * d * (su * du + sv * dv);
  }
  if ((iMask & OptionValue) && oF)
    *oF = value - _radius * _radius;
  if ((iMask & OptionFirstDeriv) && oD1)
    *oD1 = slope;
}

double KOREuclidianCornerInitSystem::Eval(const double& iT) const
{
  double f = 0.0;
  Eval(iT, OptionValue, &f, nullptr, nullptr);
  return f;
}

double KOREuclidianCornerInitSystem::EvalFirstDeriv(const double& iT) const
{
  double d = 0.0;
  Eval(iT, OptionFirstDeriv, nullptr, &d, nullptr);
  return d;
}

KORMathFunctionX* KOREuclidianCornerInitSystem::Duplicate() const { return new KOREuclidianCornerInitSystem(*this); }
