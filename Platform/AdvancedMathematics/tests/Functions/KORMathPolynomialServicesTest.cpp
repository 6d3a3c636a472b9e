#include "KORMathPolynomX.h"
#include "KORMathPolynomialServices.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
double PolynomialValue(const double* iCoefficients, int iDegree, double iT)
{
  double value = 0.0;
  for (int i = iDegree; i >= 0; --i)
    value = value * iT + iCoefficients[i];
  return value;
}
} // namespace

TEST(KORMathPolynomialServices, LowestValueOfClosedForms)
{
  // (t^2 - 1)^2 = 1 - 2 t^2 + t^4: minima 0 at -1 and 1, the first one wins a tie.
  const double well[] = {1.0, 0.0, -2.0, 0.0, 1.0};
  // (t - 0.3)^2 ((t - 0.31)^2 + 1e-8) expanded: a double dip narrower than any sampling step.
  const double a = 0.3, b = 0.31, e = 1e-8;
  const double narrow[] = {a * a * (b * b + e), -2.0 * a * (b * b + e) - 2.0 * b * a * a, (b * b + e) + 4.0 * a * b + a * a,
                           -2.0 * b - 2.0 * a, 1.0};
  const double line[] = {2.0, -1.0};
  struct Case
  {
    const char* name;
    const double* coefficients;
    int degree;
    double low, high, t, value;
  } cases[] = {
    {"two wells, tie", well, 4, -2.0, 2.0, -1.0, 0.0},
    {"one well", well, 4, 0.0, 3.0, 1.0, 0.0},
    {"rising from the low end", well, 4, 1.5, 3.0, 1.5, 1.5625},
    {"falling to the high end", well, 4, -3.0, -1.5, -1.5, 1.5625},
    {"narrow dip", narrow, 4, 0.0, 1.0, 0.3, 0.0},
    {"a line", line, 1, 0.0, 4.0, 4.0, -2.0},
    {"a point", well, 4, 0.5, 0.5, 0.5, 0.5625},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    double t = -99.0, value = -99.0;
    ASSERT_TRUE(KORMathPolynomialLowest(c.coefficients, c.degree, KORMathInterval(c.low, c.high), t, value));
    EXPECT_NEAR(t, c.t, 1e-7);
    EXPECT_NEAR(value, c.value, 1e-12);
  }
  double t = 0.0, value = 0.0;
  EXPECT_FALSE(KORMathPolynomialLowest(well, 4, KORMathInterval(0.0, INFINITY), t, value));
}

TEST(KORMathPolynomialServices, LowestValueIsNeverAboveADenseSampling)
{
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coefficient(-1.0, 1.0);
  for (int trial = 0; trial < 50; ++trial)
  {
    SCOPED_TRACE(trial);
    const int degree = 2 + trial % 7;
    double c[9];
    for (int i = 0; i <= degree; ++i)
      c[i] = coefficient(random);
    const KORMathInterval domain(-1.3, 1.1);
    double t = 0.0, value = 0.0;
    ASSERT_TRUE(KORMathPolynomialLowest(c, degree, domain, t, value));
    EXPECT_EQ(value, PolynomialValue(c, degree, t));
    double sampled = INFINITY;
    for (int k = 0; k <= 100000; ++k)
      sampled = std::fmin(sampled, PolynomialValue(c, degree, -1.3 + 2.4 * k / 100000.0));
    EXPECT_LE(value, sampled + 1e-14);
    EXPECT_GE(value, sampled - 1e-8);
    // The range encloses every sample.
    const KORMathInterval range = KORMathPolynomialRange(c, degree, domain);
    EXPECT_LE(range.GetLow(), value);
    EXPECT_GE(range.GetHigh(), PolynomialValue(c, degree, domain.GetHigh()));
  }
}

TEST(KORMathPolynomialServices, PolynomialsAreToldFromOtherFunctions)
{
  const double c[] = {1.0, 2.0};
  const KORMathPolynomX polynomial(1, c);
  const KORMathTrigonometricX sine(0.0, 1.0, 0.0, 1.0);
  EXPECT_EQ(KORMathAsPolynomial(&polynomial), &polynomial);
  EXPECT_EQ(KORMathAsPolynomial(&sine), nullptr);
  EXPECT_EQ(KORMathAsPolynomial(nullptr), nullptr);
}
