#include "KORFEAxisRange.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// n x mantissa x 10^k, written so that decimal limits come out as the nearest double.
double AxisRangeMultiple(double iCount, double iMantissa, int iExponent)
{
  if (iExponent >= 0)
    return iCount * iMantissa * std::pow(10.0, iExponent);
  return iCount * iMantissa / std::pow(10.0, -iExponent);
}

struct AxisStepParts
{
  double mantissa = 1.0;
  int exponent = 0;
};

AxisStepParts AxisFindStep(double iSpan)
{
  const double target = iSpan / 10.0;
  if (!(target > 0.0) || !std::isfinite(target))
    return {};
  int k = static_cast<int>(std::floor(std::log10(target))) - 1;
  // log10 may be off by one near powers of ten: walk up from below.
  for (int guard = 0; guard < 8; ++guard, ++k)
  {
    for (double mantissa : {1.0, 2.0, 5.0})
    {
      const double step = AxisRangeMultiple(1.0, mantissa, k);
      if (step >= target * (1.0 - 1e-12))
        return {mantissa, k};
    }
  }
  return {1.0, k};
}
}

double KORFEAxisRange::Step(double iMin, double iMax)
{
  const AxisStepParts parts = AxisFindStep(std::fabs(iMax - iMin));
  return AxisRangeMultiple(1.0, parts.mantissa, parts.exponent);
}

void KORFEAxisRange::RoundOutward(double& ioMin, double& ioMax)
{
  if (!std::isfinite(ioMin) || !std::isfinite(ioMax))
  {
    ioMin = 0.0;
    ioMax = 1.0;
    return;
  }
  if (ioMin > ioMax)
    std::swap(ioMin, ioMax);
  if (ioMax - ioMin < 1e-12 * std::max(1.0, std::fabs(ioMin)))
  {
    const double m = ioMin;
    ioMin = m - 1.0;
    ioMax = m + 1.0;
    return;
  }
  const AxisStepParts parts = AxisFindStep(ioMax - ioMin);
  const double step = AxisRangeMultiple(1.0, parts.mantissa, parts.exponent);
  // A limit already on a multiple stays there despite the division's rounding.
  double low = std::floor(ioMin / step);
  if (AxisRangeMultiple(low + 1.0, parts.mantissa, parts.exponent) <= ioMin)
    low += 1.0;
  double high = std::ceil(ioMax / step);
  if (AxisRangeMultiple(high - 1.0, parts.mantissa, parts.exponent) >= ioMax)
    high -= 1.0;
  ioMin = AxisRangeMultiple(low, parts.mantissa, parts.exponent);
  ioMax = AxisRangeMultiple(high, parts.mantissa, parts.exponent);
}
