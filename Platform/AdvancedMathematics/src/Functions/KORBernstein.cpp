#include "KORBernstein.h"

#include "KORIntervalFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
KORMathInterval HornerEnclosure(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain)
{
  KORMathInterval value(iCoefficients[iDegree]);
  for (int i = iDegree - 1; i >= 0; --i)
    value = value * iDomain + KORMathInterval(iCoefficients[i]);
  return value;
}
} // namespace

KORMathInterval KORBernsteinHull(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain)
{
  if (iDomain.IsEmpty())
    return iDomain;
  if (iDegree <= 0)
    return KORMathInterval(iCoefficients[0]);
  const double low = iDomain.GetLow();
  if (!std::isfinite(low) || !std::isfinite(iDomain.GetHigh()))
    return HornerEnclosure(iCoefficients, iDegree, iDomain);
  const auto size = static_cast<std::size_t>(iDegree) + 1;
  // Taylor shift to the low end, then scaling to [0, 1]; the width is rounded up so that the
  // converted polynomial covers the whole domain. The same steps on absolute values bound the errors.
  std::vector<double> shifted(iCoefficients, iCoefficients + size);
  std::vector<double> magnitude(size);
  std::transform(shifted.begin(), shifted.end(), magnitude.begin(), [](double c) { return std::fabs(c); });
  for (int k = 0; k < iDegree; ++k)
    for (int j = iDegree - 1; j >= k; --j)
    {
      shifted[static_cast<std::size_t>(j)] += low * shifted[static_cast<std::size_t>(j) + 1];
      magnitude[static_cast<std::size_t>(j)] += std::fabs(low) * magnitude[static_cast<std::size_t>(j) + 1];
    }
  const double width = KORNextUp(iDomain.GetHigh() - low);
  double power = 1.0;
  for (std::size_t j = 1; j < size; ++j)
  {
    power *= width;
    shifted[j] *= power;
    magnitude[j] *= power;
  }
  double lowest = std::numeric_limits<double>::infinity();
  double highest = -std::numeric_limits<double>::infinity();
  double largest = 0.0;
  for (int k = 0; k <= iDegree; ++k)
  {
    double value = 0.0;
    double bound = 0.0;
    for (int j = 0; j <= k; ++j)
    {
      const double weight = KORBernsteinWeight(k, j, iDegree);
      value += weight * shifted[static_cast<std::size_t>(j)];
      bound += weight * magnitude[static_cast<std::size_t>(j)];
    }
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
    largest = std::max(largest, bound);
  }
  // Every step above adds at most a few roundings per degree; the constant is generous.
  const double error = (8.0 * iDegree + 24.0) * KORUnitRoundoff * largest;
  return KORIntervalOutwards(lowest, highest, error);
}
