#include "KOREuclidianParallelInitSystem2.h"

#include "KORClassNameMacros.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"

#include <cstring>

namespace
{
double KORParallelSectionDot(const double* iA, const double* iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }
} // namespace

KOREuclidianParallelInitSystem2::KOREuclidianParallelInitSystem2(const KORMathFunctionX* const iGuide[3],
                                                                 const KORMathFunctionXY* const iSurface[3],
                                                                 const KORMathFunctionX* iRadius, double iT0)
  : _s{iSurface[0], iSurface[1], iSurface[2]}, _t0(iT0), _r(iRadius->Eval(iT0))
{
  for (int k = 0; k < 3; ++k)
    iGuide[k]->Eval(iT0, 3, _c + k, _d1 + k, nullptr);
}

KORImplementIsA(KOREuclidianParallelInitSystem2, KORMathSystemXY)

void KOREuclidianParallelInitSystem2::Evaluate(double iX, double iY, double* oValues) const
{
  double d[3];
  double su[3];
  double sv[3];
  for (int k = 0; k < 3; ++k)
  {
    double s = 0.0;
    _s[k]->Eval(iX, iY, 3, &s, su + k, sv + k, nullptr, nullptr, nullptr);
    d[k] = s - _c[k];
  }
  oValues[0] = KORParallelSectionDot(d, _d1);
  oValues[1] = KORParallelSectionDot(su, _d1);
  oValues[2] = KORParallelSectionDot(sv, _d1);
  oValues[3] = KORParallelSectionDot(d, d) - _r * _r;
  oValues[4] = 2.0 * KORParallelSectionDot(d, su);
  oValues[5] = 2.0 * KORParallelSectionDot(d, sv);
}
