#ifndef KORMathInterval_h
#define KORMathInterval_h

#include "KORMathConstants.h"

// A closed interval [low, high] of the real line, possibly unbounded (infinite ends) or empty (low >
// high). The arithmetic gives an enclosure of the exact range of the operation over the operands:
// every bound is rounded outwards, so a value computed exactly in real numbers always lies inside.
class KORMathInterval
{
public:
  // [0, 0].
  KORMathInterval() = default;
  // The interval of two values, in either order.
  KORMathInterval(double iFirst, double iSecond);
  // The single point [iValue, iValue].
  explicit KORMathInterval(double iValue) : _low(iValue), _high(iValue) {}

  static KORMathInterval Empty();
  static KORMathInterval WholeLine();

  double GetLow() const { return _low; }
  double GetHigh() const { return _high; }
  // The ends as given: a low end above the high end makes the interval empty.
  void SetLow(double iLow) { _low = iLow; }
  void SetHigh(double iHigh) { _high = iHigh; }
  // The interval of two values, in either order.
  void Set(double iFirst, double iSecond);

  bool operator==(const KORMathInterval& iOther) const = default;

  bool IsEmpty() const { return !(_low <= _high); }
  // high - low; 0 for an empty interval.
  double Width() const;
  double Middle() const;
  // The largest absolute value of the interval.
  double Norm() const;
  // 0 for a value inside, else the distance to the nearer end.
  double DistanceTo(double iValue) const;
  bool IsContaining(double iValue, double iTolerance = 0.0) const;
  bool IsIncludedIn(const KORMathInterval& iOther) const;

  // Smallest interval holding both; intersection (empty when they do not meet).
  KORMathInterval Hull(const KORMathInterval& iOther) const;
  KORMathInterval Intersection(const KORMathInterval& iOther) const;
  // Grows the interval to hold the value (an empty interval becomes that point).
  void ExtendToPoint(double iValue);

  KORMathInterval operator-() const;
  KORMathInterval& operator+=(const KORMathInterval& iOther);
  KORMathInterval& operator-=(const KORMathInterval& iOther);
  KORMathInterval& operator*=(const KORMathInterval& iOther);
  // A divisor holding 0 gives the whole line.
  KORMathInterval& operator/=(const KORMathInterval& iOther);

  // x^2 over the interval: never negative, [-1, 2] gives [0, 4].
  KORMathInterval Square() const;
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
  double _low = 0.0;
  double _high = 0.0;
};

KORMathInterval operator+(const KORMathInterval& iA, const KORMathInterval& iB);
KORMathInterval operator-(const KORMathInterval& iA, const KORMathInterval& iB);
KORMathInterval operator*(const KORMathInterval& iA, const KORMathInterval& iB);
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
