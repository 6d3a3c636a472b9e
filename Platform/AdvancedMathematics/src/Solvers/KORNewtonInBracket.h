#ifndef KORNewtonInBracket_h
#define KORNewtonInBracket_h

#include "Functions/KORSampling.h"
#include "KORMathInterval.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

inline constexpr long KORDefaultNewtonIterations = 100;

inline bool KORNewtonConverged(double iTolerance, double iStep, double iX)
{
  return std::fabs(iStep) <= iTolerance + 4.0 * DBL_EPSILON * std::fabs(iX);
}

// Newton inside the bracket [iLow, iHigh] whose end values iLowValue and iHighValue differ in sign,
// bisecting when a step leaves it. iValueAndSlope(x, f, slope) evaluates the function: a template so
// that a polynomial's search runs without a virtual call per step. ioRoot holds the start.
template <class Evaluator>
void KORNewtonInBracket(const Evaluator& iValueAndSlope, double iLow, double iHigh, double iLowValue,
                        long iIterations, double iTolerance, double& ioRoot)
{
  double a = iLow, b = iHigh;
  double x = ioRoot;
  const bool increasing = iLowValue < 0.0;
  for (long i = 0; i < 4 * iIterations; ++i)
  {
    double f = 0.0, slope = 0.0;
    iValueAndSlope(x, f, slope);
    if (f == 0.0)
      break;
    ((f < 0.0) == increasing ? a : b) = x;
    double next = slope != 0.0 ? x - f / slope : a;
    if (!(next > std::min(a, b) && next < std::max(a, b)))
      next = 0.5 * (a + b);
    const double step = next - x;
    x = next;
    if (KORNewtonConverged(iTolerance, step, x) || KORNewtonConverged(iTolerance, b - a, x))
      break;
  }
  ioRoot = x;
}

// The bracketed part of SolveNewtonInBracket: true with ioRoot set when the finite domain's end values
// (f(low), f(high)) hold a root or change sign; false, ioRoot untouched, when Newton must run unbracketed.
template <class Evaluator>
bool KORSolveNewtonInBracket(const Evaluator& iValueAndSlope, const KORMathInterval& iDomain, double iLowValue,
                             double iHighValue, long iMaxIterations, double& ioRoot)
{
  const double low = iDomain.GetLow();
  const double high = iDomain.GetHigh();
  if (!std::isfinite(low) || !std::isfinite(high))
    return false;
  if (iLowValue == 0.0 || iHighValue == 0.0)
  {
    ioRoot = iLowValue == 0.0 ? low : high;
    return true;
  }
  if ((iLowValue < 0.0) == (iHighValue < 0.0))
    return false;
  const long iterations = iMaxIterations > 0 ? iMaxIterations : KORDefaultNewtonIterations;
  ioRoot = std::isfinite(ioRoot) ? std::clamp(ioRoot, low, high) : iDomain.Middle();
  KORNewtonInBracket(iValueAndSlope, low, high, iLowValue, iterations, KORAbscissaTolerance(iDomain), ioRoot);
  return true;
}

#endif
