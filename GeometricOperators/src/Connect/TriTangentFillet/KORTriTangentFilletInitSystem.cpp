#include "KORTriTangentFilletInitSystem.h"

#include "KORCrvParam.h"
#include "KORPCurve.h"

#include <algorithm>

namespace
{
constexpr double kTriTangentLargestRadius = 10000.0;
constexpr double kTriTangentStartRadius = 1.0;
} // namespace

KORTriTangentFilletInitSystem::KORTriTangentFilletInitSystem(
  KORSurface* iSurface1, const KORSurLimits& iLimits1, const long* iOrientation1, KORSurface* iSurface2,
  const KORSurLimits& iLimits2, const long* iOrientation2, KORSurface* iSurface3, const KORSurLimits& iLimits3,
  const long* iOrientation3, KORPCurve* iPCurve, const KORCrvLimits& iPCurveLimits, long iSupport)
  : KORConnectInit(6), _limits{iLimits1, iLimits2, iLimits3}, _pcurveLimits(iPCurveLimits),
    _support(std::clamp(iSupport, 0L, 2L)),
    _system(iSurface1, iOrientation1, iSurface2, iOrientation2, iSurface3, iOrientation3, iPCurve, _support)
{
}

KORTriTangentFilletInitSystem::~KORTriTangentFilletInitSystem() = default;

void KORTriTangentFilletInitSystem::SetPCurve(KORPCurve* iPCurve, const KORCrvLimits& iPCurveLimits, long iSupport)
{
  _pcurveLimits = iPCurveLimits;
  _support = std::clamp(iSupport, 0L, 2L);
  _system.SetPCurve(iPCurve, _support);
}

KORMathIntervalND KORTriTangentFilletInitSystem::Box() const
{
  KORMathIntervalND box(6);
  long axis = 0;
  for (long s = 0; s < 3; ++s)
  {
    if (s == _support)
    {
      KORCrvParam low;
      KORCrvParam high;
      _pcurveLimits.GetExtremities(low, high);
      box.SetMin(axis, std::min(low.GetParam(), high.GetParam()));
      box.SetMax(axis++, std::max(low.GetParam(), high.GetParam()));
      continue;
    }
    double u0 = 0.0;
    double v0 = 0.0;
    double u1 = 0.0;
    double v1 = 0.0;
    _limits[s].GetExtremities(u0, v0, u1, v1);
    box.SetMin(axis, std::min(u0, u1));
    box.SetMax(axis++, std::max(u0, u1));
    box.SetMin(axis, std::min(v0, v1));
    box.SetMax(axis++, std::max(v0, v1));
  }
  box.SetMin(5, 0.0);
  box.SetMax(5, kTriTangentLargestRadius);
  return box;
}

long KORTriTangentFilletInitSystem::Run()
{
  _inits = KORMathSetOfPointsND(6);
  const KORMathIntervalND box = Box();
  double x[6];
  for (long j = 0; j < 5; ++j)
    x[j] = 0.5 * (box.GetMin(j) + box.GetMax(j));
  x[5] = kTriTangentStartRadius;
  long trouble = 0;
  if (_system.SolveSafeNewton(box, x, nullptr, 0, 0, &trouble))
    _inits.AddPoint(x);
  return 0;
}

KORBoolean KORTriTangentFilletInitSystem::Reconverge(double* ioPoint)
{
  if (!ioPoint)
    return 0;
  long trouble = 0;
  return _system.SolveSafeNewton(Box(), ioPoint, nullptr, 0, 0, &trouble) ? 1 : 0;
}
