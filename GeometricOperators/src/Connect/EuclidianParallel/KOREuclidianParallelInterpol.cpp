#include "KOREuclidianParallelInterpol.h"

#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathImplicitSystem.h"

#include <cmath>

namespace
{
constexpr double kParallelTangentStep = 0.0001;
constexpr double kParallelTangentFactor = 10000.0;
} // namespace

KOREuclidianParallelInterpol::KOREuclidianParallelInterpol(const KORMathFunctionX* const iGuide[3],
                                                           const KORMathFunctionXY* const iSurface[3],
                                                           const KORMathFunctionX* iRadius,
                                                           KORMathImplicitSystem* iSystem,
                                                           const KORMathIntervalND* iDomain, double iTolerance)
  : KORConnectLengthInterpol(9, iSystem, iDomain, iTolerance, 3), _c{iGuide[0], iGuide[1], iGuide[2]},
    _s{iSurface[0], iSurface[1], iSurface[2]}, _radius(iRadius)
{
}

void KOREuclidianParallelInterpol::ComputeDataAtPoint(double* ioX, double* ioD, double* oS)
{
  double step = kParallelTangentStep;
  double factor = kParallelTangentFactor;
  double near[3];
  for (int k = 0; k < 3; ++k)
    near[k] = ioX[k] + step * ioD[k];
  // At the domain's end the tangent is read behind the point.
  if (!_box.ContainsPoint(near))
  {
    step = -step;
    factor = -factor;
    for (int k = 0; k < 3; ++k)
      near[k] = ioX[k] + step * ioD[k];
  }
  double tangent[3] = {};
  oS[0] = oS[1] = oS[2] = 0.0;
  // Without a tangent there the unknowns run straight; the point's other data stand as usual.
  if (_system->EvalTangent(near, tangent) == 0)
  {
    const double dot = tangent[0] * ioD[0] + tangent[1] * ioD[1] + tangent[2] * ioD[2];
    const double sign = dot < 0.0 ? -1.0 : 1.0;
    for (int k = 0; k < 3; ++k)
      oS[k] = (sign * tangent[k] - ioD[k]) * factor;
  }
  const double du = ioD[1];
  const double dv = ioD[2];
  for (int k = 0; k < 3; ++k)
  {
    _c[k]->Eval(ioX[0], 7, ioX + 3 + k, ioD + 3 + k, oS + 3 + k);
    double f = 0.0;
    double fu = 0.0;
    double fv = 0.0;
    double fuu = 0.0;
    double fuv = 0.0;
    double fvv = 0.0;
    _s[k]->Eval(ioX[1], ioX[2], 7, &f, &fu, &fv, &fuu, &fuv, &fvv);
    ioX[6 + k] = f;
    ioD[6 + k] = fu * du + fv * dv;
    oS[6 + k] = fu * oS[1] + fv * oS[2] + fuu * du * du + 2.0 * fuv * du * dv + fvv * dv * dv;
  }
}

double KOREuclidianParallelInterpol::Quality(const double* iX)
{
  double sum = 0.0;
  for (int k = 0; k < 3; ++k)
  {
    const double d = _s[k]->Eval(iX[1], iX[2]) - _c[k]->Eval(iX[0]);
    sum += d * d;
  }
  return std::fabs(_radius->Eval(iX[0]) - std::sqrt(sum));
}
