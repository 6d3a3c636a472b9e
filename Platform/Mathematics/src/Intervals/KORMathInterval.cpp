#include "KORMathInterval.h"

#include "KORDirectedRounding.h"

#include <algorithm>
#include <cmath>

using namespace KORDirectedRounding;

namespace
{
// Beyond this magnitude one period spans too few doubles to locate extrema: sin and cos give [-1, 1].
constexpr double LargestTrigonometricArgument = 1e8;

// libm's sin and cos are within one ulp: two ulps outwards make a safe bound.
double TrigonometricDown(double iValue)
{
  return std::max(-1.0, NextDown(NextDown(iValue)));
}

double TrigonometricUp(double iValue)
{
  return std::min(1.0, NextUp(NextUp(iValue)));
}

// Whether [iLow, iHigh] holds a point iPhase + 2 k pi. The interval is widened by the error of the
// period arithmetic, so a point on an end is never missed (a false hit only widens the result).
bool HoldsPhase(double iLow, double iHigh, double iPhase)
{
  const double slack = 8.0 * DBL_EPSILON * (1.0 + std::max(std::fabs(iLow), std::fabs(iHigh)));
  const double low = iLow - slack;
  const double high = iHigh + slack;
  const double first = std::floor((low - iPhase) / KOR2PI);
  for (int shift = 0; shift < 3; ++shift)
  {
    const double point = iPhase + (first + shift) * KOR2PI;
    if (low <= point && point <= high)
      return true;
  }
  return false;
}

// Range of a 2 pi periodic function with its maximum at iMaximumPhase and minimum at iMinimumPhase.
KORMathInterval PeriodicRange(const KORMathInterval& iInterval, double (*iFunction)(double), double iMaximumPhase,
                              double iMinimumPhase)
{
  if (iInterval.IsEmpty())
    return iInterval;
  const double low = iInterval.GetLow();
  const double high = iInterval.GetHigh();
  if (!std::isfinite(low) || !std::isfinite(high) || high - low >= KOR2PI ||
      std::max(std::fabs(low), std::fabs(high)) > LargestTrigonometricArgument)
    return KORMathInterval(-1.0, 1.0);
  const double atLow = iFunction(low);
  const double atHigh = iFunction(high);
  const double bottom = HoldsPhase(low, high, iMinimumPhase) ? -1.0 : TrigonometricDown(std::min(atLow, atHigh));
  const double top = HoldsPhase(low, high, iMaximumPhase) ? 1.0 : TrigonometricUp(std::max(atLow, atHigh));
  return KORMathInterval(bottom, top);
}

// x^n for x >= 0 and n >= 0, each partial product rounded in one direction (the map is monotone).
double PowerDown(double iBase, long iExponent)
{
  double result = 1.0;
  double factor = iBase;
  for (long exponent = iExponent; exponent > 0; exponent /= 2)
  {
    if (exponent % 2 == 1)
      result = MulDown(result, factor);
    if (exponent > 1)
      factor = MulDown(factor, factor);
  }
  return result;
}

double PowerUp(double iBase, long iExponent)
{
  double result = 1.0;
  double factor = iBase;
  for (long exponent = iExponent; exponent > 0; exponent /= 2)
  {
    if (exponent % 2 == 1)
      result = MulUp(result, factor);
    if (exponent > 1)
      factor = MulUp(factor, factor);
  }
  return result;
}

// Smallest and largest absolute values over a non-empty interval.
double SmallestMagnitude(const KORMathInterval& iInterval)
{
  if (iInterval.IsContaining(0.0))
    return 0.0;
  return std::min(std::fabs(iInterval.GetLow()), std::fabs(iInterval.GetHigh()));
}
} // namespace

void KORMathInterval::ExtendToPoint(double iValue)
{
  if (IsEmpty())
  {
    _low = _high = iValue;
    return;
  }
  _low = std::min(_low, iValue);
  _high = std::max(_high, iValue);
}

KORMathInterval& KORMathInterval::operator/=(const KORMathInterval& iOther)
{
  return *this = *this / iOther;
}

KORMathInterval KORMathIntervalDetail::AnyProduct(const KORMathInterval& iA, const KORMathInterval& iB)
{
  const double ends[2][2] = {{iA.GetLow(), iA.GetHigh()}, {iB.GetLow(), iB.GetHigh()}};
  double low = Infinity;
  double high = -Infinity;
  for (const double a : ends[0])
    for (const double b : ends[1])
    {
      double down = 0.0;
      double up = 0.0;
      MulBounds(a, b, down, up);
      low = std::min(low, down);
      high = std::max(high, up);
    }
  return KORMathInterval(low, high);
}

KORMathInterval operator/(const KORMathInterval& iA, const KORMathInterval& iB)
{
  if (iA.IsEmpty() || iB.IsEmpty())
    return KORMathInterval::Empty();
  if (iB.IsContaining(0.0))
    return KORMathInterval::WholeLine();
  const double ends[2][2] = {{iA.GetLow(), iA.GetHigh()}, {iB.GetLow(), iB.GetHigh()}};
  double low = Infinity;
  double high = -Infinity;
  // A single divisor, the usual case, gives each corner twice: once is enough.
  const int divisors = iB.GetLow() == iB.GetHigh() ? 1 : 2;
  // fmin and fmax skip the NaN of an infinite end over an infinite end: the other corners bound it.
  for (const double a : ends[0])
    for (int k = 0; k < divisors; ++k)
    {
      const double b = ends[1][k];
      low = std::fmin(low, DivDown(a, b));
      high = std::fmax(high, DivUp(a, b));
    }
  return KORMathInterval(low, high);
}

KORMathInterval KORMathInterval::Power(long iExponent) const
{
  if (IsEmpty())
    return *this;
  if (iExponent < 0)
    return KORMathInterval(1.0) / Power(-iExponent);
  if (iExponent % 2 == 0)
    return KORMathInterval(PowerDown(SmallestMagnitude(*this), iExponent), PowerUp(Norm(), iExponent));
  // Odd powers are increasing: (-x)^n = -(x^n).
  const double low = _low < 0.0 ? -PowerUp(-_low, iExponent) : PowerDown(_low, iExponent);
  const double high = _high < 0.0 ? -PowerDown(-_high, iExponent) : PowerUp(_high, iExponent);
  return KORMathInterval(low, high);
}

KORMathInterval KORMathInterval::Sqrt() const
{
  if (IsEmpty() || _high < 0.0)
    return Empty();
  return KORMathInterval(SqrtDown(std::max(_low, 0.0)), SqrtUp(_high));
}

KORMathInterval KORMathInterval::Sin() const
{
  return PeriodicRange(*this, [](double iX) { return std::sin(iX); }, 0.5 * KORPI, -0.5 * KORPI);
}

KORMathInterval KORMathInterval::Cos() const
{
  return PeriodicRange(*this, [](double iX) { return std::cos(iX); }, 0.0, KORPI);
}

double KORMathInterval::PeriodicResidue(double iValue, double iPeriod) const
{
  double residue = iValue - std::floor((iValue - _low) / iPeriod) * iPeriod;
  // The floor of a rounded quotient may be one off.
  if (residue < _low)
    residue += iPeriod;
  else if (residue >= _low + iPeriod)
    residue -= iPeriod;
  return residue;
}

bool KORMathInterval::InPeriodicTrim(double iValue, double iPeriod, double iTolerance) const
{
  if (IsEmpty())
    return false;
  if (_high - _low + 2.0 * iTolerance >= iPeriod)
    return true;
  const double residue = PeriodicResidue(iValue, iPeriod);
  // The residue lies in [low, low + period): inside up to high, or just below low once wrapped back.
  return residue <= _high + iTolerance || residue - iPeriod >= _low - iTolerance;
}

double KORMathInterval::ClosestPeriodicEndpoint(double iValue, double iPeriod) const
{
  const auto nearestCopy = [&](double iEnd) { return iEnd + std::round((iValue - iEnd) / iPeriod) * iPeriod; };
  const double low = nearestCopy(_low);
  const double high = nearestCopy(_high);
  return std::fabs(iValue - low) <= std::fabs(iValue - high) ? low : high;
}
