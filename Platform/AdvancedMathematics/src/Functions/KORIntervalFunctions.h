#ifndef KORIntervalFunctions_h
#define KORIntervalFunctions_h

#include "KORMathInterval.h"

#include <cfloat>
#include <cmath>
#include <limits>

// Interval helpers the function kinds share.

// The relative error of one rounding to nearest.
inline constexpr double KORUnitRoundoff = DBL_EPSILON / 2.0;

// The neighbouring doubles of iValue, above and below.
inline double KORNextUp(double iValue)
{
  return std::nextafter(iValue, std::numeric_limits<double>::infinity());
}
inline double KORNextDown(double iValue)
{
  return std::nextafter(iValue, -std::numeric_limits<double>::infinity());
}

// Both ends of iX finite.
inline bool KORIsBounded(const KORMathInterval& iX)
{
  return std::isfinite(iX.GetLow()) && std::isfinite(iX.GetHigh());
}

// The arc tangent over an interval, bounds rounded outwards.
KORMathInterval KORIntervalAtan(const KORMathInterval& iX);
// iX widened by iMargin >= 0 on both sides.
KORMathInterval KORIntervalWiden(const KORMathInterval& iX, double iMargin);
// The interval of a computed value whose rounding error is at most iError.
KORMathInterval KORIntervalAround(double iValue, double iError);
// [iLow - iError, iHigh + iError] with both bounds moved one double outwards, so that it holds the
// exact range whatever the rounding of the two subtractions.
KORMathInterval KORIntervalOutwards(double iLow, double iHigh, double iError);

#endif
