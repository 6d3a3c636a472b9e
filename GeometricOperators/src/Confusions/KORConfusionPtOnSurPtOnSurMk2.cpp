#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"

#include "Analysis/KOREquationUse.h"
#include "KORMathFunctionXY.h"
#include "KORMathPoint.h"
#include "KORSurface.h"

#include <algorithm>

namespace
{
using SurfaceCoordinates = const KORMathFunctionXY* [3];

// The squared norm of the first-order displacement (du, dv) at (u, v).
double SquaredFirstOrderStep(const SurfaceCoordinates& iXYZ, double iU, double iV, double iDu, double iDv)
{
  double squared = 0.0;
  for (const KORMathFunctionXY* coordinate : iXYZ)
  {
    double fu = 0.0;
    double fv = 0.0;
    coordinate->Eval(iU, iV, KORMathFunctionXY::OptionFirstDeriv, nullptr, &fu, &fv, nullptr, nullptr, nullptr);
    const double step = fu * iDu + fv * iDv;
    squared += step * step;
  }
  return squared;
}

// Sum of the squared bounds of the six first partials over the box; negative when a coordinate has
// no interval derivative.
double SquaredDerivativeBound(const SurfaceCoordinates& iXYZ, const KORMathInterval& iU, const KORMathInterval& iV)
{
  double squared = 0.0;
  for (const KORMathFunctionXY* coordinate : iXYZ)
  {
    if (!coordinate->IsOption(KORMathFunctionXY::OptionIntervalFirstDeriv))
      return -1.0;
    const double normU = coordinate->EvalFirstDerivX(iU, iV).Norm();
    const double normV = coordinate->EvalFirstDerivY(iU, iV).Norm();
    squared += normU * normU + normV * normV;
  }
  return squared;
}
} // namespace

KORConfusionPtOnSurPtOnSurMk2::KORConfusionPtOnSurPtOnSurMk2(const KORSurParam& iParam1, const KORSurParam& iParam2,
                                                             const KORSurface* iSurface, double iTolerance)
  : _param1(iParam1), _param2(iParam2), _surface(iSurface), _tolerance(iTolerance)
{
}

int KORConfusionPtOnSurPtOnSurMk2::Run()
{
  _confusion = IsConfused() ? 1 : 0;
  return 0;
}

bool KORConfusionPtOnSurPtOnSurMk2::IsConfused() const
{
  if (_param1 == _param2)
    return true;
  KORMathPoint point1;
  KORMathPoint point2;
  _surface->EvalPoint(_param1, point1);
  _surface->EvalPoint(_param2, point2);
  const double squaredTolerance = _tolerance * _tolerance;
  if (point1.SquareDistanceTo(point2) > squaredTolerance)
    return false;
  const KOREquationUse<KORSurface> use(_surface);
  SurfaceCoordinates xyz = {};
  _surface->GetGlobalEquation(xyz[0], xyz[1], xyz[2]);
  double ua = 0.0, va = 0.0, ub = 0.0, vb = 0.0;
  _param1.GetParams(ua, va);
  _param2.GetParams(ub, vb);
  const double du = ub - ua;
  const double dv = vb - va;
  const double squaredStep = du * du + dv * dv;
  const double bound = SquaredDerivativeBound(xyz, KORMathInterval(std::min(ua, ub), std::max(ua, ub)),
                                              KORMathInterval(std::min(va, vb), std::max(va, vb)));
  if (bound >= 0.0 && bound * squaredStep < squaredTolerance)
    return true;
  const double atStart = SquaredFirstOrderStep(xyz, ua, va, du, dv);
  const double atEnd = SquaredFirstOrderStep(xyz, ub, vb, du, dv);
  return 0.5 * (atStart + atEnd) < squaredTolerance;
}
