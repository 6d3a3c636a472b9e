#include "KORFEAxisRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace
{
struct AxisRangeCase
{
  double min, max, step, roundedMin, roundedMax;
};
}

TEST(KORFEAxisRange, TableOfRangesGivesReadableLimits)
{
  const AxisRangeCase cases[] = {
    {0.0, 10.0, 1.0, 0.0, 10.0},
    {0.0, 1.0, 0.1, 0.0, 1.0},
    {0.3, 0.7, 0.05, 0.3, 0.7},
    {-5.0, 5.0, 1.0, -5.0, 5.0},
    {0.13, 9.87, 1.0, 0.0, 10.0},
    {-2.0, 1.0, 0.5, -2.0, 1.0},
    {-3.7, 8.2, 2.0, -4.0, 10.0},
    {1.0, 1.5, 0.05, 1.0, 1.5},
    {0.0, 11.0, 2.0, 0.0, 12.0},
    {0.0, 21.0, 5.0, 0.0, 25.0},
    {0.0, 51.0, 10.0, 0.0, 60.0},
    {-0.0123, 0.0456, 0.01, -0.02, 0.05},
    {1234.0, 5678.0, 500.0, 1000.0, 6000.0},
    {1e6 + 1.0, 1e6 + 2.0, 0.1, 1e6 + 1.0, 1e6 + 2.0},
    {-1e-3, -2e-4, 1e-4, -1e-3, -2e-4},
  };
  for (const AxisRangeCase& c : cases)
  {
    EXPECT_DOUBLE_EQ(KORFEAxisRange::Step(c.min, c.max), c.step) << c.min << " " << c.max;
    double m = c.min, M = c.max;
    KORFEAxisRange::RoundOutward(m, M);
    EXPECT_DOUBLE_EQ(m, c.roundedMin) << c.min << " " << c.max;
    EXPECT_DOUBLE_EQ(M, c.roundedMax) << c.min << " " << c.max;
  }
}

TEST(KORFEAxisRange, DegenerateAndBadRangesAreWidened)
{
  const AxisRangeCase cases[] = {
    {0.0, 0.0, 0, -1.0, 1.0},
    {3.0, 3.0, 0, 2.0, 4.0},
    {-7.5, -7.5 + 1e-13, 0, -8.5, -6.5},
    {1e15, 1e15 + 0.5, 0, 1e15 - 1.0, 1e15 + 1.0},
    {std::nan(""), 1.0, 0, 0.0, 1.0},
    {0.0, std::numeric_limits<double>::infinity(), 0, 0.0, 1.0},
    {10.0, 0.0, 0, 0.0, 10.0},
  };
  for (const AxisRangeCase& c : cases)
  {
    double m = c.min, M = c.max;
    KORFEAxisRange::RoundOutward(m, M);
    EXPECT_DOUBLE_EQ(m, c.roundedMin) << c.min << " " << c.max;
    EXPECT_DOUBLE_EQ(M, c.roundedMax) << c.min << " " << c.max;
  }
}

TEST(KORFEAxisRange, RandomRangesAreContainedOnMultiplesOfTheLeastStep)
{
  std::mt19937 rng(70);
  std::uniform_real_distribution<double> centre(-1e4, 1e4);
  std::uniform_real_distribution<double> logSpan(-6.0, 6.0);
  for (int i = 0; i < 2000; ++i)
  {
    const double a = centre(rng);
    const double b = a + std::pow(10.0, logSpan(rng));
    const double step = KORFEAxisRange::Step(a, b);
    // Least of 10^k x {1, 2, 5}: the next smaller candidate is below a tenth of the span.
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double smaller = std::fabs(mantissa - 5.0) < 1e-6 ? step * 0.4 : step / 2.0;
    ASSERT_GE(step, (b - a) / 10.0 * (1 - 1e-12));
    ASSERT_LT(smaller, (b - a) / 10.0);
    double m = a, M = b;
    KORFEAxisRange::RoundOutward(m, M);
    ASSERT_LE(m, a);
    ASSERT_GE(M, b);
    const double tolerance = 1e-9 * step + 1e-15 * std::fabs(a);
    ASSERT_NEAR(std::remainder(m, step), 0.0, tolerance);
    ASSERT_NEAR(std::remainder(M, step), 0.0, tolerance);
    ASSERT_LT(a - m, step * (1 + 1e-9));
    ASSERT_LT(M - b, step * (1 + 1e-9));
  }
}
