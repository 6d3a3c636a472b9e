#ifndef KORKnotVectorLimits_h
#define KORKnotVectorLimits_h

#include <climits>

// Bounds of a knot vector and the integer arithmetic of its indices.
namespace KORKnotVectorLimits
{
// Knot counts accepted before allocation, and by the validation.
inline constexpr long kMaxAllocatedKnots = 30000;
inline constexpr long kMaxKnots = 10000;
// Degree, pole count and index offset are held in 16 bits; degree + 1 is a multiplicity.
inline constexpr long kMaxDegree = 32766;
inline constexpr long kMaxPoles = 32767;
inline constexpr long kMinIndexOffset = -32768;
inline constexpr long kMaxIndexOffset = 32767;
// Periods a search on a periodic vector may reach on either side of the stored one.
inline constexpr long kMaxPeriods = 1L << 30;

// Sum that stops at the ends of the range of long instead of overflowing.
inline long SaturatedSum(long iA, long iB)
{
  long sum = 0;
  if (!__builtin_add_overflow(iA, iB, &sum))
    return sum;
  return iB > 0 ? LONG_MAX : LONG_MIN;
}

// Quotient rounded towards minus infinity (iDivisor > 0).
inline long FloorDivide(long iValue, long iDivisor)
{
  const long quotient = iValue / iDivisor;
  return quotient * iDivisor > iValue ? quotient - 1 : quotient;
}

// Mathematical modulo, in [0, iDivisor - 1] (iDivisor > 0).
inline long Modulo(long iValue, long iDivisor)
{
  const long remainder = iValue % iDivisor;
  return remainder < 0 ? remainder + iDivisor : remainder;
}
} // namespace KORKnotVectorLimits

#endif
