#include "KORBernstein.h"

#include "KORIntervalFunctions.h"

#include <algorithm>
#include <array>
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

KORMathInterval HullOf(const double* iBernstein, int iDegree, double iError)
{
  const auto [lowest, highest] = std::minmax_element(iBernstein, iBernstein + iDegree + 1);
  return KORIntervalOutwards(*lowest, *highest, iError);
}
} // namespace

namespace
{
// The conversion's steps, for a degree fixed at compile time (Degree >= 0) or given at run time: the
// same operations in the same order, unrolled by the compiler for the low degrees that curves and their
// squared distances use.
template <int Degree>
double PowerToBernsteinSteps(const double* iCoefficients, int iRuntimeDegree, double iLow, double iWidth,
                             double* oBernstein, double* oScratch)
{
  const int degree = Degree >= 0 ? Degree : iRuntimeDegree;
  const auto size = static_cast<std::size_t>(degree) + 1;
  double* shifted = oBernstein;
  double* magnitude = oScratch;
  std::copy(iCoefficients, iCoefficients + size, shifted);
  std::transform(shifted, shifted + size, magnitude, [](double c) { return std::fabs(c); });
  // Taylor shift to the low end, then scaling to [0, 1]. The same steps on absolute values bound the errors.
  for (int k = 0; k < degree; ++k)
    for (int j = degree - 1; j >= k; --j)
    {
      shifted[j] += iLow * shifted[j + 1];
      magnitude[j] += std::fabs(iLow) * magnitude[j + 1];
    }
  double power = 1.0;
  for (std::size_t j = 1; j < size; ++j)
  {
    power *= iWidth;
    shifted[j] *= power;
    magnitude[j] *= power;
  }
  // Coefficient k reads the scaled ones up to k only: converted in place from the top.
  double largest = 0.0;
  for (int k = degree; k >= 0; --k)
  {
    double value = 0.0;
    double bound = 0.0;
    double weight = 1.0;
    for (int j = 0; j <= k; ++j)
    {
      value += weight * shifted[j];
      bound += weight * magnitude[j];
      // C(k, j) / C(d, j), the weight of power coefficient j in Bernstein coefficient k.
      if (j < k)
        weight *= static_cast<double>(k - j) / static_cast<double>(degree - j);
    }
    shifted[k] = value;
    largest = std::max(largest, bound);
  }
  // Every step above adds at most a few roundings per degree; the constant is generous.
  return (8.0 * degree + 24.0) * KORUnitRoundoff * largest;
}
} // namespace

double KORPowerToBernstein(const double* iCoefficients, int iDegree, double iLow, double iWidth, double* oBernstein,
                           double* oScratch)
{
  switch (iDegree)
  {
  case 1:
    return PowerToBernsteinSteps<1>(iCoefficients, iDegree, iLow, iWidth, oBernstein, oScratch);
  case 2:
    return PowerToBernsteinSteps<2>(iCoefficients, iDegree, iLow, iWidth, oBernstein, oScratch);
  case 3:
    return PowerToBernsteinSteps<3>(iCoefficients, iDegree, iLow, iWidth, oBernstein, oScratch);
  // A squared distance to a cubic and its slope.
  case 5:
    return PowerToBernsteinSteps<5>(iCoefficients, iDegree, iLow, iWidth, oBernstein, oScratch);
  case 6:
    return PowerToBernsteinSteps<6>(iCoefficients, iDegree, iLow, iWidth, oBernstein, oScratch);
  default:
    return PowerToBernsteinSteps<-1>(iCoefficients, iDegree, iLow, iWidth, oBernstein, oScratch);
  }
}

KORMathInterval KORBernsteinHull(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain)
{
  if (iDomain.IsEmpty())
    return iDomain;
  if (iDegree <= 0)
    return KORMathInterval(iCoefficients[0]);
  const double low = iDomain.GetLow();
  if (!std::isfinite(low) || !std::isfinite(iDomain.GetHigh()))
    return HornerEnclosure(iCoefficients, iDegree, iDomain);
  // The width is rounded up so that the converted polynomial covers the whole domain.
  const double width = KORNextUp(iDomain.GetHigh() - low);
  if (iDegree <= KORBernsteinStackDegree)
  {
    std::array<double, 2 * (KORBernsteinStackDegree + 1)> work;
    const double error =
      KORPowerToBernstein(iCoefficients, iDegree, low, width, work.data(), work.data() + KORBernsteinStackDegree + 1);
    return HullOf(work.data(), iDegree, error);
  }
  std::vector<double> work(2 * (static_cast<std::size_t>(iDegree) + 1));
  const double error = KORPowerToBernstein(iCoefficients, iDegree, low, width, work.data(), work.data() + iDegree + 1);
  return HullOf(work.data(), iDegree, error);
}
