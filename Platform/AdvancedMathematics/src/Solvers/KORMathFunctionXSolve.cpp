#include "KORMathFunctionX.h"

#include "KORRootSearch.h"
#include "Functions/KORSampling.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
constexpr long kDefaultNewtonIterations = 100;
} // namespace

KORMathDiagnostic KORMathFunctionX::Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                                          const KORMathAttrList* iOptions) const
{
  KORRootSearch search(*this, iDomain, iOptions);
  return search.Run(ioRoots);
}

KORMathDiagnostic KORMathFunctionX::SolveNewton(const KORMathInterval& iDomain, const KORMathInterval& iEndValues,
                                                long iMaxIterations, double& ioRoot) const
{
  const double low = iDomain.GetLow();
  const double high = iDomain.GetHigh();
  const long iterations = iMaxIterations > 0 ? iMaxIterations : kDefaultNewtonIterations;
  const double tolerance = KORAbscissaTolerance(iDomain);
  const auto converged = [tolerance](double iStep, double iX)
  { return std::fabs(iStep) <= tolerance + 4.0 * DBL_EPSILON * std::fabs(iX); };
  double x = std::isfinite(ioRoot) ? std::clamp(ioRoot, low, high) : iDomain.Middle();

  // A sign change between the ends: Newton inside a shrinking bracket, bisecting when a step leaves it.
  if (iEndValues.IsContaining(0.0) && std::isfinite(low) && std::isfinite(high))
  {
    double a = low, b = high;
    const double fa = Eval(a);
    const double fb = Eval(b);
    if (fa == 0.0 || fb == 0.0)
    {
      ioRoot = fa == 0.0 ? a : b;
      return 0;
    }
    if ((fa < 0.0) != (fb < 0.0))
    {
      const bool increasing = fa < 0.0;
      for (long i = 0; i < 4 * iterations; ++i)
      {
        double f = 0.0, slope = 0.0;
        Eval(x, OptionValue | OptionFirstDeriv, &f, &slope, nullptr);
        if (f == 0.0)
          break;
        ((f < 0.0) == increasing ? a : b) = x;
        double next = slope != 0.0 ? x - f / slope : a;
        if (!(next > std::min(a, b) && next < std::max(a, b)))
          next = 0.5 * (a + b);
        const double step = next - x;
        x = next;
        if (converged(step, x) || converged(b - a, x))
          break;
      }
      ioRoot = x;
      return 0;
    }
  }

  // No bracket: plain Newton.
  for (long i = 0; i < iterations; ++i)
  {
    double f = 0.0, slope = 0.0;
    Eval(x, OptionValue | OptionFirstDeriv, &f, &slope, nullptr);
    if (f == 0.0)
      break;
    if (slope == 0.0 || !std::isfinite(slope) || !std::isfinite(f))
    {
      ioRoot = x;
      return 7;
    }
    const double step = f / slope;
    x -= step;
    if (converged(step, x))
      break;
    if (i + 1 == iterations)
    {
      ioRoot = x;
      return 7;
    }
  }
  ioRoot = x;
  if (x < low - tolerance || x > high + tolerance)
    return 8;
  ioRoot = std::clamp(x, low, high);
  return 0;
}
