#include "KORChamferInterpol.h"

#include "KORMathFunctionXY.h"
#include "KORMathImplicitSystem.h"

namespace
{
// The step ahead along the tangent of the finite difference of the tangent.
constexpr double kChamferTangentStep = 1e-4;
} // namespace

KORChamferInterpol::KORChamferInterpol(const KORMathFunctionXY* const iFirst[3],
                                       const KORMathFunctionXY* const iSecond[3], KORMathImplicitSystem* iSystem,
                                       const KORMathIntervalND* iDomain, double iTolerance)
  : KORMathCleverInterpol(10, iSystem, iDomain, 0.0, 0.0)
{
  for (int c = 0; c < 3; ++c)
  {
    _functions[0][c] = iFirst[c];
    _functions[1][c] = iSecond[c];
  }
  SetTolerance(iTolerance * iTolerance);
}

void KORChamferInterpol::ComputeDataAtPoint(double* ioX, double* ioD, double* oS)
{
  double ahead[4];
  for (int i = 0; i < 4; ++i)
    ahead[i] = ioX[i] + kChamferTangentStep * ioD[i];
  double tangent[4];
  if (_system->EvalTangent(ahead, tangent) == 0)
  {
    const double dot = tangent[0] * ioD[0] + tangent[1] * ioD[1] + tangent[2] * ioD[2] + tangent[3] * ioD[3];
    const double sign = dot < 0.0 ? -1.0 : 1.0;
    for (int i = 0; i < 4; ++i)
      oS[i] = (sign * tangent[i] - ioD[i]) / kChamferTangentStep;
  }
  else
  {
    // No tangent ahead (a singular point): the unknowns run straight there.
    for (int i = 0; i < 4; ++i)
      oS[i] = 0.0;
  }
  for (int s = 0; s < 2; ++s)
  {
    const double u = ioX[2 * s];
    const double v = ioX[2 * s + 1];
    const double du = ioD[2 * s];
    const double dv = ioD[2 * s + 1];
    const double ddu = oS[2 * s];
    const double ddv = oS[2 * s + 1];
    for (int c = 0; c < 3; ++c)
    {
      double f = 0.0;
      double fu = 0.0;
      double fv = 0.0;
      double fuu = 0.0;
      double fuv = 0.0;
      double fvv = 0.0;
      _functions[s][c]->Eval(u, v, 7, &f, &fu, &fv, &fuu, &fuv, &fvv);
      const long k = 4 + 3 * s + c;
      ioX[k] = f;
      ioD[k] = fu * du + fv * dv;
      oS[k] = fuu * du * du + 2.0 * fuv * du * dv + fvv * dv * dv + fu * ddu + fv * ddv;
    }
  }
}

double KORChamferInterpol::Quality(const double* iX)
{
  double sum = 0.0;
  for (int s = 0; s < 2; ++s)
    for (int c = 0; c < 3; ++c)
    {
      const double gap = _functions[s][c]->Eval(iX[2 * s], iX[2 * s + 1]) - iX[4 + 3 * s + c];
      sum += gap * gap;
    }
  return sum;
}
