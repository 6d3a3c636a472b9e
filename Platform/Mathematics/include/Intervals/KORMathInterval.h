#ifndef KORMathInterval_h
#define KORMathInterval_h

#include "KORDirectedRounding.h"
#include "KORMathConstants.h"

#include <algorithm>
#include <cmath>

// A closed interval [low, high] of the real line, possibly unbounded (infinite ends) or empty (low >
// high). The arithmetic gives an enclosure of the exact range of the operation over the operands:
// every bound is rounded outwards, so a value computed exactly in real numbers always lies inside.
class KORMathInterval
{
public:
  // [0, 0].
  KORMathInterval() = default;
  // The interval of two values, in either order.
  KORMathInterval(double iFirst, double iSecond) { Set(iFirst, iSecond); }
  // The single point [iValue, iValue].
  explicit KORMathInterval(double iValue) : _low(iValue), _high(iValue) {}

  static KORMathInterval Empty()
  {
    return KORMathInterval(KORDirectedRounding::Infinity, -KORDirectedRounding::Infinity, 0);
  }
  static KORMathInterval WholeLine()
  {
    return KORMathInterval(-KORDirectedRounding::Infinity, KORDirectedRounding::Infinity);
  }

  double GetLow() const { return _low; }
  double GetHigh() const { return _high; }
  // The ends as given: a low end above the high end makes the interval empty.
  void SetLow(double iLow) { _low = iLow; }
  void SetHigh(double iHigh) { _high = iHigh; }
  // The interval of two values, in either order.
  void Set(double iFirst, double iSecond)
  {
    _low = std::min(iFirst, iSecond);
    _high = std::max(iFirst, iSecond);
  }

  bool operator==(const KORMathInterval& iOther) const = default;

  bool IsEmpty() const { return !(_low <= _high); }
  // high - low; 0 for an empty interval.
  double Width() const { return IsEmpty() ? 0.0 : _high - _low; }
  double Middle() const
  {
    if (std::isinf(_low) && std::isinf(_high))
      return 0.0;
    // Halves first: no overflow for ends near the largest double.
    return 0.5 * _low + 0.5 * _high;
  }
  // The largest absolute value of the interval.
  double Norm() const { return IsEmpty() ? 0.0 : std::max(std::fabs(_low), std::fabs(_high)); }
  // 0 for a value inside, else the distance to the nearer end.
  double DistanceTo(double iValue) const
  {
    if (IsEmpty())
      return KORDirectedRounding::Infinity;
    if (iValue < _low)
      return _low - iValue;
    if (iValue > _high)
      return iValue - _high;
    return 0.0;
  }
  bool IsContaining(double iValue, double iTolerance = 0.0) const
  {
    return _low - iTolerance <= iValue && iValue <= _high + iTolerance;
  }
  bool IsIncludedIn(const KORMathInterval& iOther) const
  {
    return IsEmpty() || (iOther._low <= _low && _high <= iOther._high);
  }

  // Smallest interval holding both; intersection (empty when they do not meet).
  KORMathInterval Hull(const KORMathInterval& iOther) const
  {
    if (IsEmpty())
      return iOther;
    if (iOther.IsEmpty())
      return *this;
    return KORMathInterval(std::min(_low, iOther._low), std::max(_high, iOther._high));
  }
  KORMathInterval Intersection(const KORMathInterval& iOther) const
  {
    const double low = std::max(_low, iOther._low);
    const double high = std::min(_high, iOther._high);
    return low <= high ? KORMathInterval(low, high) : Empty();
  }
  // Grows the interval to hold the value (an empty interval becomes that point).
  void ExtendToPoint(double iValue);

  KORMathInterval operator-() const { return IsEmpty() ? *this : KORMathInterval(-_high, -_low); }
  KORMathInterval& operator+=(const KORMathInterval& iOther);
  KORMathInterval& operator-=(const KORMathInterval& iOther);
  KORMathInterval& operator*=(const KORMathInterval& iOther);
  // A divisor holding 0 gives the whole line.
  KORMathInterval& operator/=(const KORMathInterval& iOther);

  // x^2 over the interval: never negative, [-1, 2] gives [0, 4].
  KORMathInterval Square() const
  {
    using namespace KORDirectedRounding;
    if (IsEmpty())
      return *this;
    // The squares of Power(2): each partial product rounded in one direction.
    const double smallest = IsContaining(0.0) ? 0.0 : std::min(std::fabs(_low), std::fabs(_high));
    const double largest = Norm();
    return KORMathInterval(MulDown(1.0, MulDown(smallest, smallest)), MulUp(1.0, MulUp(largest, largest)));
  }
  // x^n for any integer n; a negative power of an interval holding 0 is the whole line.
  KORMathInterval Power(long iExponent) const;
  // Square root over the non-negative part; empty when the interval is wholly negative.
  KORMathInterval Sqrt() const;
  KORMathInterval Sin() const;
  KORMathInterval Cos() const;

  // Periodic services for angle ranges (default period 2 pi).
  // iValue shifted by whole periods into [low, low + period).
  double PeriodicResidue(double iValue, double iPeriod = KOR2PI) const;
  // Whether iValue lies in [low - tol, high + tol] modulo the period.
  bool InPeriodicTrim(double iValue, double iPeriod, double iTolerance) const;
  // The end nearer to iValue modulo the period, shifted by whole periods to lie closest to iValue:
  // the distance between them is the angle from the value to the range.
  double ClosestPeriodicEndpoint(double iValue, double iPeriod) const;

private:
  // The ends as given, in order.
  KORMathInterval(double iLow, double iHigh, int) : _low(iLow), _high(iHigh) {}

  double _low = 0.0;
  double _high = 0.0;
};

// The arithmetic is inline: the solvers' interval forms make millions of these calls, too small to go
// through the library's symbol table.
namespace KORMathIntervalDetail
{
// The product of split-safe ends by the signs of the two intervals: the two end products that bound it.
// Rounding down and up is monotone, so that these are the least and the largest of the four rounded
// end products, bit for bit.
inline KORMathInterval SplitSafeProduct(double iALow, double iAHigh, double iBLow, double iBHigh)
{
  using namespace KORDirectedRounding;
  if (iALow >= 0.0)
  {
    if (iBLow >= 0.0)
      return KORMathInterval(SplitSafeMulDown(iALow, iBLow), SplitSafeMulUp(iAHigh, iBHigh));
    if (iBHigh <= 0.0)
      return KORMathInterval(SplitSafeMulDown(iAHigh, iBLow), SplitSafeMulUp(iALow, iBHigh));
    return KORMathInterval(SplitSafeMulDown(iAHigh, iBLow), SplitSafeMulUp(iAHigh, iBHigh));
  }
  if (iAHigh <= 0.0)
  {
    if (iBLow >= 0.0)
      return KORMathInterval(SplitSafeMulDown(iALow, iBHigh), SplitSafeMulUp(iAHigh, iBLow));
    if (iBHigh <= 0.0)
      return KORMathInterval(SplitSafeMulDown(iAHigh, iBHigh), SplitSafeMulUp(iALow, iBLow));
    return KORMathInterval(SplitSafeMulDown(iALow, iBHigh), SplitSafeMulUp(iALow, iBLow));
  }
  if (iBLow >= 0.0)
    return KORMathInterval(SplitSafeMulDown(iALow, iBHigh), SplitSafeMulUp(iAHigh, iBHigh));
  if (iBHigh <= 0.0)
    return KORMathInterval(SplitSafeMulDown(iAHigh, iBLow), SplitSafeMulUp(iALow, iBLow));
  return KORMathInterval(std::min(SplitSafeMulDown(iALow, iBHigh), SplitSafeMulDown(iAHigh, iBLow)),
                         std::max(SplitSafeMulUp(iALow, iBLow), SplitSafeMulUp(iAHigh, iBHigh)));
}

// The product of ends of any magnitude, infinite ones included.
KORMathInterval AnyProduct(const KORMathInterval& iA, const KORMathInterval& iB);
} // namespace KORMathIntervalDetail

inline KORMathInterval operator+(const KORMathInterval& iA, const KORMathInterval& iB)
{
  using namespace KORDirectedRounding;
  if (iA.IsEmpty() || iB.IsEmpty())
    return KORMathInterval::Empty();
  return KORMathInterval(AddDown(iA.GetLow(), iB.GetLow()), AddUp(iA.GetHigh(), iB.GetHigh()));
}

inline KORMathInterval operator-(const KORMathInterval& iA, const KORMathInterval& iB)
{
  return iA + (-iB);
}

inline KORMathInterval operator*(const KORMathInterval& iA, const KORMathInterval& iB)
{
  using namespace KORDirectedRounding;
  if (iA.IsEmpty() || iB.IsEmpty())
    return KORMathInterval::Empty();
  // Ends of ordinary magnitudes, the usual case, take the checkless bounds.
  if (IsSplitSafe(iA.GetLow()) && IsSplitSafe(iA.GetHigh()) && IsSplitSafe(iB.GetLow()) && IsSplitSafe(iB.GetHigh()))
    return KORMathIntervalDetail::SplitSafeProduct(iA.GetLow(), iA.GetHigh(), iB.GetLow(), iB.GetHigh());
  return KORMathIntervalDetail::AnyProduct(iA, iB);
}

inline KORMathInterval& KORMathInterval::operator+=(const KORMathInterval& iOther)
{
  return *this = *this + iOther;
}

inline KORMathInterval& KORMathInterval::operator-=(const KORMathInterval& iOther)
{
  return *this = *this - iOther;
}

inline KORMathInterval& KORMathInterval::operator*=(const KORMathInterval& iOther)
{
  return *this = *this * iOther;
}

KORMathInterval operator/(const KORMathInterval& iA, const KORMathInterval& iB);

inline KORMathInterval operator+(const KORMathInterval& iA, double iB)
{
  return iA + KORMathInterval(iB);
}
inline KORMathInterval operator+(double iA, const KORMathInterval& iB)
{
  return KORMathInterval(iA) + iB;
}
inline KORMathInterval operator-(const KORMathInterval& iA, double iB)
{
  return iA - KORMathInterval(iB);
}
inline KORMathInterval operator-(double iA, const KORMathInterval& iB)
{
  return KORMathInterval(iA) - iB;
}
inline KORMathInterval operator*(const KORMathInterval& iA, double iB)
{
  return iA * KORMathInterval(iB);
}
inline KORMathInterval operator*(double iA, const KORMathInterval& iB)
{
  return KORMathInterval(iA) * iB;
}
inline KORMathInterval operator/(const KORMathInterval& iA, double iB)
{
  return iA / KORMathInterval(iB);
}
inline KORMathInterval operator/(double iA, const KORMathInterval& iB)
{
  return KORMathInterval(iA) / iB;
}

#endif
