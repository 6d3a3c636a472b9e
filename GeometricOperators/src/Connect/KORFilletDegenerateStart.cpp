#include "KORFilletDegenerateStart.h"

#include "KORGeoFactory.h"
#include "KORLocalAnalysis2D.h"
#include "KORMathConstants.h"

#include <algorithm>
#include <cmath>

KORFilletDegenerateStart::KORFilletDegenerateStart(KORGeoFactory* iFactory, KORMathImplicitSystem* iSystem,
                                                   long iDimension)
  : _factory(iFactory), _resolution(iFactory->GetResolution()), _system(iSystem), _dimension(iDimension),
    _start(static_cast<std::size_t>(iDimension), 0.0), _box(iDimension)
{
}

KORFilletDegenerateStart::~KORFilletDegenerateStart() = default;

void KORFilletDegenerateStart::SetStartPoint(const double* iPoint) { _start.assign(iPoint, iPoint + _dimension); }

long KORFilletDegenerateStart::IsoCurvatureMatch(const KORSurface* iSurface, long iOrientation,
                                                 const KORSurParam& iParam, double iRadius)
{
  const double a = 1.0 / iRadius;
  KORLocalAnalysis2D analysis(iSurface, iParam);
  double e = 0.0;
  double f = 0.0;
  double g = 0.0;
  double l = 0.0;
  double m = 0.0;
  double n = 0.0;
  analysis.GetFirstFundamentalForm(e, f, g);
  analysis.GetSecondFundamentalForm(l, m, n);
  // Not finite (a null radius, a NaN) is not a match.
  if (!(a * a * std::abs(e) >= KOREpsg) || !(a * a * std::abs(g) >= KOREpsg))
    return 0;
  const double alongU = iOrientation * l / e;
  if (std::abs(alongU - a) < 0.01 * std::abs(alongU))
    return 1;
  const double alongV = iOrientation * n / g;
  return std::abs(alongV - a) < 0.01 * std::abs(alongV) ? 2 : 0;
}

long KORFilletDegenerateStart::RollingSampleCount(double iResolution, double iRadius, long iMinimum)
{
  const double x = 1.0 - 30.0 * iResolution / iRadius;
  long count = 11;
  if (x > 0.0 && x < 1.0)
    count = static_cast<long>(std::floor(KORPI / (2.0 * std::acos(x)))) + 1;
  return std::max(count, iMinimum);
}
