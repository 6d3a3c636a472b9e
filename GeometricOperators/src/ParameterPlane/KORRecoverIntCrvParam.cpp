#include "KORRecoverIntCrvParam.h"

#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kRecoverMaxIterations = 50;

double RecoverProblem(const char* iWhy, double iValue)
{
  KORTOVOutput::_std_out << "Problem in KORRecoverIntCrvParamFunction::RecoverParameter" << KORTOVOutput::endl
                         << iWhy << KORTOVOutput::endl;
  return iValue;
}
} // namespace

double KORRecoverIntCrvParam(double iX0, double iX1, double iX2, double iX3, const KORMathFunctionX* iF0,
                             const KORMathFunctionX* iF1, const KORMathFunctionX* iF2, const KORMathFunctionX* iF3,
                             const KORMathInterval& iDomain, double iStart)
{
  if (iDomain.DistanceTo(iStart) > 0.0)
    return RecoverProblem("iw0 is not in iD.", iStart);
  const double targets[4] = {iX0, iX1, iX2, iX3};
  const KORMathFunctionX* functions[4] = {iF0, iF1, iF2, iF3};
  double w = iStart;
  double previousGradient = 1.0;
  for (long k = 0;; ++k)
  {
    double gradient = 0.0, hessian = 0.0, speed = 0.0;
    for (int i = 0; i < 4; ++i)
    {
      double f = 0.0, d1 = 0.0, d2 = 0.0;
      functions[i]->Eval(w, 0x7, &f, &d1, &d2);
      const double residual = f - targets[i];
      gradient += residual * d1;
      hessian += d1 * d1 + residual * d2;
      speed += d1 * d1;
    }
    const double size = std::fabs(gradient);
    if (size == 0.0 || (k > 0 && size >= previousGradient && size < speed * KOREpsg))
      return w;
    if (hessian == 0.0)
      return RecoverProblem("Newton did not converge.", w);
    w = std::clamp(w - gradient / hessian, iDomain.GetLow(), iDomain.GetHigh());
    previousGradient = size;
    if (k + 1 == kRecoverMaxIterations)
      return RecoverProblem("max iteration reached in Newton.", w);
  }
}
