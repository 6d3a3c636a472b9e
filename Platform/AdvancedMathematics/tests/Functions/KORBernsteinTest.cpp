#include "Functions/KORBernstein.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace
{
// The Bernstein coefficients of sum c_i t^i over [low, low + width], in extended precision from the
// power coefficients of p(low + width s) and the weights C(k, j) / C(d, j).
std::vector<long double> ExtendedBernstein(const std::vector<double>& iPower, long double iLow, long double iWidth)
{
  const int degree = static_cast<int>(iPower.size()) - 1;
  std::vector<long double> shifted(iPower.size(), 0.0L);
  // p(low + width s) by Horner's scheme on polynomials in s.
  for (int i = degree; i >= 0; --i)
  {
    for (int k = degree; k >= 1; --k)
      shifted[k] = shifted[k] * iLow + shifted[k - 1] * iWidth;
    shifted[0] = shifted[0] * iLow + iPower[i];
  }
  std::vector<long double> bernstein(iPower.size(), 0.0L);
  for (int k = 0; k <= degree; ++k)
  {
    long double weight = 1.0L;
    for (int j = 0; j <= k; ++j)
    {
      bernstein[k] += weight * shifted[j];
      weight *= static_cast<long double>(k - j) / static_cast<long double>(degree - j);
    }
  }
  return bernstein;
}
} // namespace

// The conversion, unrolled for the low degrees and general above, meets the extended-precision
// coefficients within its own error bound, and its end coefficients are the polynomial's end values.
TEST(KORBernstein, CoefficientsWithinTheirBoundAcrossDegrees)
{
  const std::vector<double> polynomials[] = {{2.5},
                                             {-1.0, 3.0},
                                             {0.5, -2.0, 1.25},
                                             {1.0, -3.0, 0.0, 2.0},
                                             {1e3, -2.5e2, 3.0, 0.125, -1e-2},
                                             {0.3, -1.0, 0.25, 2.0, -0.7, 1.5, -0.01}};
  const std::array<double, 2> domains[] = {{0.0, 1.0}, {-2.5, 0.75}, {1e4, 1e-3}, {-0.1, 7.0}};
  for (const std::vector<double>& power : polynomials)
    for (const auto& [low, width] : domains)
    {
      const int degree = static_cast<int>(power.size()) - 1;
      SCOPED_TRACE(testing::Message() << "degree " << degree << " over [" << low << ", +" << width << "]");
      std::vector<double> bernstein(power.size()), scratch(power.size());
      const double error = KORPowerToBernstein(power.data(), degree, low, width, bernstein.data(), scratch.data());
      const std::vector<long double> truth = ExtendedBernstein(power, low, width);
      ASSERT_TRUE(std::isfinite(error));
      for (int k = 0; k <= degree; ++k)
        EXPECT_LE(std::fabs(static_cast<long double>(bernstein[k]) - truth[k]), error + 1e-300L) << "coefficient " << k;
      const auto at = [&](long double iT) {
        long double value = 0.0L;
        for (int i = degree; i >= 0; --i)
          value = value * iT + power[i];
        return value;
      };
      EXPECT_LE(std::fabs(bernstein.front() - at(low)), error + 1e-300L);
      EXPECT_LE(std::fabs(bernstein.back() - at(static_cast<long double>(low) + width)), error + 1e-300L);
    }
}
