#include "KORIntervalFunctions.h"

#include <cmath>
#include <limits>

namespace
{
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// std::atan is faithful within an ulp or so: two steps outwards cover it.
double Down(double iValue)
{
  return std::nextafter(std::nextafter(iValue, -kInfinity), -kInfinity);
}
double Up(double iValue)
{
  return std::nextafter(std::nextafter(iValue, kInfinity), kInfinity);
}
} // namespace

KORMathInterval KORIntervalAtan(const KORMathInterval& iX)
{
  if (iX.IsEmpty())
    return iX;
  const double halfPi = Up(KORPIBY2);
  return KORMathInterval(std::fmax(Down(std::atan(iX.GetLow())), -halfPi),
                         std::fmin(Up(std::atan(iX.GetHigh())), halfPi));
}

KORMathInterval KORIntervalWiden(const KORMathInterval& iX, double iMargin)
{
  return iX + KORMathInterval(-iMargin, iMargin);
}

KORMathInterval KORIntervalAround(double iValue, double iError)
{
  return KORIntervalWiden(KORMathInterval(iValue), iError);
}
