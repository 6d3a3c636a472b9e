#include "KORMathFunctionX.h"

#include "KORRootSearch.h"
#include "KORSampling.h"
#include "KORNewtonInBracket.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

KORMathDiagnostic KORMathFunctionX::Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                                          const KORMathAttrList* iOptions) const
{
  KORRootSearch search(*this, iDomain, iOptions);
  return search.Run(ioRoots);
}

namespace
{
// Plain Newton from x, with no bracket to keep.
KORMathDiagnostic KORNewtonUnbracketed(const KORMathFunctionX& iFunction, double iLow, double iHigh,
                                       double iTolerance, long iIterations, double iX, double& oRoot)
{
  double x = iX;
  for (long i = 0; i < iIterations; ++i)
  {
    double f = 0.0, slope = 0.0;
    iFunction.Eval(x, KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv, &f, &slope, nullptr);
    if (f == 0.0)
      break;
    if (slope == 0.0 || !std::isfinite(slope) || !std::isfinite(f))
    {
      oRoot = x;
      return 7;
    }
    const double step = f / slope;
    x -= step;
    if (KORNewtonConverged(iTolerance, step, x))
      break;
    if (i + 1 == iIterations)
    {
      oRoot = x;
      return 7;
    }
  }
  oRoot = x;
  if (x < iLow - iTolerance || x > iHigh + iTolerance)
    return 8;
  oRoot = std::clamp(x, iLow, iHigh);
  return 0;
}
} // namespace

KORMathDiagnostic KORMathFunctionX::SolveNewton(const KORMathInterval& iDomain, const KORMathInterval& iEndValues,
                                                long iMaxIterations, double& ioRoot) const
{
  const double low = iDomain.GetLow();
  const double high = iDomain.GetHigh();
  if (iEndValues.IsContaining(0.0) && std::isfinite(low) && std::isfinite(high))
    return SolveNewtonInBracket(iDomain, Eval(low), Eval(high), iMaxIterations, ioRoot);
  const long iterations = iMaxIterations > 0 ? iMaxIterations : KORDefaultNewtonIterations;
  const double x = std::isfinite(ioRoot) ? std::clamp(ioRoot, low, high) : iDomain.Middle();
  return KORNewtonUnbracketed(*this, low, high, KORAbscissaTolerance(iDomain), iterations, x, ioRoot);
}

KORMathDiagnostic KORMathFunctionX::SolveNewtonInBracket(const KORMathInterval& iDomain, double iLowValue,
                                                         double iHighValue, long iMaxIterations,
                                                         double& ioRoot) const
{
  // A sign change between the ends: Newton inside a shrinking bracket, bisecting when a step leaves it.
  auto evaluate = [this](double iX, double& oF, double& oSlope)
  { Eval(iX, OptionValue | OptionFirstDeriv, &oF, &oSlope, nullptr); };
  if (KORSolveNewtonInBracket(evaluate, iDomain, iLowValue, iHighValue, iMaxIterations, ioRoot))
    return 0;
  const double low = iDomain.GetLow();
  const double high = iDomain.GetHigh();
  const long iterations = iMaxIterations > 0 ? iMaxIterations : KORDefaultNewtonIterations;
  const double x = std::isfinite(ioRoot) ? std::clamp(ioRoot, low, high) : iDomain.Middle();
  return KORNewtonUnbracketed(*this, low, high, KORAbscissaTolerance(iDomain), iterations, x, ioRoot);
}
