#include "KOREuclidianParallelInitSystem.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"

#include <cstring>

namespace
{
double KORParallelInitDot(const double* iA, const double* iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }

} // namespace

KOREuclidianParallelInitSystem::KOREuclidianParallelInitSystem(const KORMathFunctionX* const iGuide[3],
                                                               const KORMathFunctionXY* const iSurface[3],
                                                               const KORMathFunctionX* iU, const KORMathFunctionX* iV,
                                                               const KORMathFunctionX* iRadius)
  : _c{iGuide[0], iGuide[1], iGuide[2]}, _s{iSurface[0], iSurface[1], iSurface[2]}, _u(iU), _v(iV), _radius(iRadius)
{
}

KORImplementIsA(KOREuclidianParallelInitSystem, KORMathSystemXY)

void KOREuclidianParallelInitSystem::SetCurve(const KORMathFunctionXY* const iSurface[3], const KORMathFunctionX* iU,
                                              const KORMathFunctionX* iV)
{
  for (int k = 0; k < 3; ++k)
    _s[k] = iSurface[k];
  _u = iU;
  _v = iV;
}

void KOREuclidianParallelInitSystem::Evaluate(double iX, double iY, double* oValues) const
{
  double c[3];
  double c1[3];
  double c2[3];
  for (int k = 0; k < 3; ++k)
    _c[k]->Eval(iX, 7, c + k, c1 + k, c2 + k);
  double u = 0.0;
  double du = 0.0;
  double v = 0.0;
  double dv = 0.0;
  _u->Eval(iY, 3, &u, &du, nullptr);
  _v->Eval(iY, 3, &v, &dv, nullptr);
  double d[3];
  double sw[3];
  for (int k = 0; k < 3; ++k)
  {
    double s = 0.0;
    double su = 0.0;
    double sv = 0.0;
    _s[k]->Eval(u, v, 3, &s, &su, &sv, nullptr, nullptr, nullptr);
    d[k] = s - c[k];
    sw[k] = su * du + sv * dv;
  }
  double r = 0.0;
  double dr = 0.0;
  _radius->Eval(iX, 3, &r, &dr, nullptr);
  oValues[0] = KORParallelInitDot(c1, d);
  oValues[1] = KORParallelInitDot(c2, d) - KORParallelInitDot(c1, c1);
  oValues[2] = KORParallelInitDot(c1, sw);
  oValues[3] = KORParallelInitDot(d, d) - r * r;
  oValues[4] = -2.0 * (KORParallelInitDot(d, c1) + r * dr);
  oValues[5] = 2.0 * KORParallelInitDot(d, sw);
}
