#include "KORIntervalFunctions.h"

#include <cmath>

namespace
{
// std::atan is faithful within an ulp or so: two steps outwards cover it.
double TwoStepsDown(double iValue)
{
  return KORNextDown(KORNextDown(iValue));
}
double TwoStepsUp(double iValue)
{
  return KORNextUp(KORNextUp(iValue));
}
} // namespace

KORMathInterval KORIntervalAtan(const KORMathInterval& iX)
{
  if (iX.IsEmpty())
    return iX;
  const double halfPi = TwoStepsUp(KORPIBY2);
  return KORMathInterval(std::fmax(TwoStepsDown(std::atan(iX.GetLow())), -halfPi),
                         std::fmin(TwoStepsUp(std::atan(iX.GetHigh())), halfPi));
}

KORMathInterval KORIntervalWiden(const KORMathInterval& iX, double iMargin)
{
  return iX + KORMathInterval(-iMargin, iMargin);
}

KORMathInterval KORIntervalAround(double iValue, double iError)
{
  return KORIntervalWiden(KORMathInterval(iValue), iError);
}

KORMathInterval KORIntervalOutwards(double iLow, double iHigh, double iError)
{
  return KORMathInterval(KORNextDown(iLow - iError), KORNextUp(iHigh + iError));
}
