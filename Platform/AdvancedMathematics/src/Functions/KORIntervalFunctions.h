#ifndef KORIntervalFunctions_h
#define KORIntervalFunctions_h

#include "KORMathInterval.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

// Interval helpers the function kinds share.

// The relative error of one rounding to nearest.
inline constexpr double KORUnitRoundoff = DBL_EPSILON / 2.0;

// The neighbouring doubles of iValue, above and below, as std::nextafter towards the infinities gives
// them. Stepping the bit pattern spares the library call in the enclosures' inner loops.
inline double KORNextUp(double iValue)
{
  if (std::isnan(iValue) || iValue == std::numeric_limits<double>::infinity())
    return iValue;
  if (iValue == 0.0)
    return std::numeric_limits<double>::denorm_min();
  const auto bits = std::bit_cast<std::uint64_t>(iValue);
  return std::bit_cast<double>(iValue > 0.0 ? bits + 1 : bits - 1);
}
inline double KORNextDown(double iValue)
{
  return -KORNextUp(-iValue);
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
