#ifndef KORNewtonInBracket_h
#define KORNewtonInBracket_h

#include "KORSampling.h"
#include "KORMathInterval.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

inline constexpr long KORDefaultNewtonIterations = 100;

inline bool KORNewtonConverged(double iTolerance, double iStep, double iX)
{
  return std::fabs(iStep) <= iTolerance + 4.0 * DBL_EPSILON * std::fabs(iX);
}

// One step of the bracketed search at ioX, where the function is iF with slope iSlope: the bracket
// [ioA, ioB] shrinks to keep the sign change (iIncreasing: negative at ioA), ioX moves by Newton's step,
// or bisects when that step leaves the bracket. True when the search ends, with ioX its root.
inline bool KORNewtonBracketStep(double iF, double iSlope, bool iIncreasing, double iTolerance, double& ioA,
                                 double& ioB, double& ioX)
{
  if (iF == 0.0)
    return true;
  ((iF < 0.0) == iIncreasing ? ioA : ioB) = ioX;
  double next = iSlope != 0.0 ? ioX - iF / iSlope : ioA;
  if (!(next > std::min(ioA, ioB) && next < std::max(ioA, ioB)))
    next = 0.5 * (ioA + ioB);
  const double step = next - ioX;
  ioX = next;
  return KORNewtonConverged(iTolerance, step, ioX) || KORNewtonConverged(iTolerance, ioB - ioA, ioX);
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
    if (KORNewtonBracketStep(f, slope, increasing, iTolerance, a, b, x))
      break;
  }
  ioRoot = x;
}

// How a bracketed search on iDomain with the end values (f(low), f(high)) begins.
enum class KORBracketStart
{
  Solved,      // a root at an end, in ioRoot
  Unbracketed, // an infinite domain or no change of sign: ioRoot untouched, Newton runs unbracketed
  Search       // ioRoot is the start of the search, inside the domain
};

inline KORBracketStart KORStartNewtonInBracket(const KORMathInterval& iDomain, double iLowValue, double iHighValue,
                                               double& ioRoot)
{
  const double low = iDomain.GetLow();
  const double high = iDomain.GetHigh();
  if (!std::isfinite(low) || !std::isfinite(high))
    return KORBracketStart::Unbracketed;
  if (iLowValue == 0.0 || iHighValue == 0.0)
  {
    ioRoot = iLowValue == 0.0 ? low : high;
    return KORBracketStart::Solved;
  }
  if ((iLowValue < 0.0) == (iHighValue < 0.0))
    return KORBracketStart::Unbracketed;
  ioRoot = std::isfinite(ioRoot) ? std::clamp(ioRoot, low, high) : iDomain.Middle();
  return KORBracketStart::Search;
}

inline long KORNewtonIterations(long iMaxIterations)
{
  return iMaxIterations > 0 ? iMaxIterations : KORDefaultNewtonIterations;
}

// The bracketed part of SolveNewtonInBracket: true with ioRoot set when the finite domain's end values
// (f(low), f(high)) hold a root or change sign; false, ioRoot untouched, when Newton must run unbracketed.
template <class Evaluator>
bool KORSolveNewtonInBracket(const Evaluator& iValueAndSlope, const KORMathInterval& iDomain, double iLowValue,
                             double iHighValue, long iMaxIterations, double& ioRoot)
{
  const KORBracketStart start = KORStartNewtonInBracket(iDomain, iLowValue, iHighValue, ioRoot);
  if (start != KORBracketStart::Search)
    return start == KORBracketStart::Solved;
  KORNewtonInBracket(iValueAndSlope, iDomain.GetLow(), iDomain.GetHigh(), iLowValue,
                     KORNewtonIterations(iMaxIterations), KORAbscissaTolerance(iDomain), ioRoot);
  return true;
}

#endif
