#include "KOREuclidianCornerInterpol.h"

#include "KORMathFunctionXY.h"
#include "KORMathImplicitSystem.h"

#include <cmath>

namespace
{
// The step ahead of the tangent's finite difference, and its inverse.
constexpr double kCornerTangentStep = 0.0001;
constexpr double kCornerTangentFactor = 10000.0;
} // namespace

KOREuclidianCornerInterpol::KOREuclidianCornerInterpol(const KORMathPoint& iPoint,
                                                       const KORMathFunctionXY* const iSurface[3], double iRadius,
                                                       KORMathImplicitSystem* iSystem,
                                                       const KORMathIntervalND* iDomain, double iTolerance)
  : KORConnectLengthInterpol(5, iSystem, iDomain, iTolerance, 2), _point(iPoint),
    _s{iSurface[0], iSurface[1], iSurface[2]}, _radius(iRadius)
{
}

void KOREuclidianCornerInterpol::ComputeDataAtPoint(double* ioX, double* ioD, double* oS)
{
  const double ahead[2] = {ioX[0] + kCornerTangentStep * ioD[0], ioX[1] + kCornerTangentStep * ioD[1]};
  double tangent[2] = {};
  oS[0] = 0.0;
  oS[1] = 0.0;
  // Without a tangent ahead the unknowns run straight; the point's other data stand as usual.
  if (_system->EvalTangent(ahead, tangent) == 0)
  {
    const double sign = tangent[0] * ioD[0] + tangent[1] * ioD[1] < 0.0 ? -1.0 : 1.0;
    for (int k = 0; k < 2; ++k)
      oS[k] = (sign * tangent[k] - ioD[k]) * kCornerTangentFactor;
  }
  const double du = ioD[0];
  const double dv = ioD[1];
  for (int k = 0; k < 3; ++k)
  {
    double f = 0.0;
    double fu = 0.0;
    double fv = 0.0;
    double fuu = 0.0;
    double fuv = 0.0;
    double fvv = 0.0;
    _s[k]->Eval(ioX[0], ioX[1], 7, &f, &fu, &fv, &fuu, &fuv, &fvv);
    ioX[2 + k] = f;
    ioD[2 + k] = fu * du + fv * dv;
    oS[2 + k] = fu * oS[0] + fv * oS[1] + fuu * du * du + 2.0 * fuv * du * dv + fvv * dv * dv;
  }
}

double KOREuclidianCornerInterpol::Quality(const double* iX)
{
  const double p[3] = {_point.GetX(), _point.GetY(), _point.GetZ()};
  double sum = 0.0;
  for (int k = 0; k < 3; ++k)
  {
    const double d = _s[k]->Eval(iX[0], iX[1]) - p[k];
    sum += d * d;
  }
  return std::fabs(_radius - std::sqrt(sum));
}
