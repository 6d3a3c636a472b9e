#include "KORPeriodicWindow.h"

#include "KORGeoThrow.h"
#include "KORMathConstants.h"

#include <cmath>

namespace
{
void KORPeriodicWindowCheckFinite(double iValue, const char* iName)
{
  if (!std::isfinite(iValue))
    KORGeoThrowInputError(0x20009, iName, -KORdoubleMax, KORdoubleMax);
}
} // namespace

double KORPeriodicWindow::Shift(double iValue, double iStart, double iPeriod)
{
  KORPeriodicWindowCheckFinite(iValue, "angle");
  KORPeriodicWindowCheckFinite(iStart, "reference angle");
  if (!std::isfinite(iPeriod) || iPeriod <= 0.0)
    KORGeoThrowInputError(0x20008, "period", 0.0);

  const double tolerance = (std::fabs(iStart - iValue) + 1.0) * KOREpsg;
  const double high = iStart + iPeriod + tolerance;
  const double low = iStart - tolerance;
  double value = iValue;
  // Whole periods at once; the last step corrects the rounding of the quotient.
  if (value > high)
  {
    value -= std::ceil((value - high) / iPeriod) * iPeriod;
    if (value > high)
      value -= iPeriod;
  }
  if (value < low)
  {
    value += std::ceil((low - value) / iPeriod) * iPeriod;
    if (value < low)
      value += iPeriod;
  }
  KORPeriodicWindowCheckFinite(value, "angle");
  return value;
}
