#include "FunctionsXY/KORBernsteinXY.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// A bicubic with coefficients of mixed sign and size: c[k * 4 + l] x^k y^l.
constexpr int kDegree = 3;
constexpr int kSize = (kDegree + 1) * (kDegree + 1);
const std::array<double, kSize> kPolynomial = {1.5, -2.0, 0.25, 3.0, -4.0, 0.5, 7.0, -1.0,
                                               2.0, -6.0, 0.75, 1.0, -0.5, 4.0, -3.0, 2.5};

double PolynomialAt(double iX, double iY)
{
  double value = 0.0;
  for (int k = kDegree; k >= 0; --k)
  {
    double row = 0.0;
    for (int l = kDegree; l >= 0; --l)
      row = row * iY + kPolynomial[k * (kDegree + 1) + l];
    value = value * iX + row;
  }
  return value;
}
} // namespace

// Restricting the once-converted patch must give what converting on the sub-box gives, and its
// corner coefficients must be the polynomial's values at the sub-box corners.
TEST(KORBernsteinXY, RestrictionMatchesDirectConversion)
{
  const KORMathInterval x(-1.0, 2.0);
  const KORMathInterval y(0.5, 3.5);
  std::array<double, kSize> whole{};
  std::array<double, kSize> scratch{};
  double wholeError = 0.0;
  ASSERT_TRUE(
      KORBernsteinCoefficientsXY(kPolynomial.data(), kDegree, kDegree, x, y, whole.data(), scratch.data(), wholeError));
  double largest = 0.0;
  for (const double b : whole)
    largest = std::max(largest, std::fabs(b));
  struct Case
  {
    double u0, u1, v0, v1;
  } cases[] = {{0.0, 1.0, 0.0, 1.0},     {0.0, 0.5, 0.5, 1.0},   {0.3, 0.7, 0.1, 0.35},
               {0.25, 0.25, 0.6, 0.9},   {0.9, 1.0, 0.0, 1e-3},  {1.0 / 3.0, 2.0 / 3.0, 0.0, 0.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.u0 << " " << c.u1 << " " << c.v0 << " " << c.v1);
    const double xLow = x.GetLow() + c.u0 * 3.0;
    const double xHigh = x.GetLow() + c.u1 * 3.0;
    const double yLow = y.GetLow() + c.v0 * 3.0;
    const double yHigh = y.GetLow() + c.v1 * 3.0;
    std::array<double, kSize> direct{};
    double directError = 0.0;
    ASSERT_TRUE(KORBernsteinCoefficientsXY(kPolynomial.data(), kDegree, kDegree, KORMathInterval(xLow, xHigh),
                                           KORMathInterval(yLow, yHigh), direct.data(), scratch.data(), directError));
    std::array<double, kSize> restricted{};
    const double error = KORBernsteinRestrictXY(whole.data(), kDegree, kDegree, wholeError, c.u0, c.u1, c.v0, c.v1,
                                                restricted.data());
    EXPECT_GE(error, wholeError);
    EXPECT_LT(error - wholeError, 1e-13 * largest);
    for (int i = 0; i < kSize; ++i)
      EXPECT_NEAR(restricted[i], direct[i], error + directError) << i;
    const int last = kDegree * (kDegree + 1);
    EXPECT_NEAR(restricted[0], PolynomialAt(xLow, yLow), error);
    EXPECT_NEAR(restricted[kDegree], PolynomialAt(xLow, yHigh), error);
    EXPECT_NEAR(restricted[last], PolynomialAt(xHigh, yLow), error);
    EXPECT_NEAR(restricted[kSize - 1], PolynomialAt(xHigh, yHigh), error);
  }
}

// In place and repeated: a sub-box of a sub-box is the sub-box of the whole, and the hull of the
// result encloses the polynomial on a grid of that box.
TEST(KORBernsteinXY, NestedRestrictionInPlaceEnclosesValues)
{
  std::array<double, kSize> patch{};
  std::array<double, kSize> scratch{};
  double error = 0.0;
  ASSERT_TRUE(KORBernsteinCoefficientsXY(kPolynomial.data(), kDegree, kDegree, KORMathInterval(0.0, 1.0),
                                         KORMathInterval(0.0, 1.0), patch.data(), scratch.data(), error));
  // [0.2, 0.6] then its [0.5, 1] is [0.4, 0.6]; [0.1, 0.9] then its [0, 0.25] is [0.1, 0.3].
  error = KORBernsteinRestrictXY(patch.data(), kDegree, kDegree, error, 0.2, 0.6, 0.1, 0.9, patch.data());
  error = KORBernsteinRestrictXY(patch.data(), kDegree, kDegree, error, 0.5, 1.0, 0.0, 0.25, patch.data());
  std::array<double, kSize> direct{};
  double directError = 0.0;
  ASSERT_TRUE(KORBernsteinCoefficientsXY(kPolynomial.data(), kDegree, kDegree, KORMathInterval(0.4, 0.6),
                                         KORMathInterval(0.1, 0.3), direct.data(), scratch.data(), directError));
  for (int i = 0; i < kSize; ++i)
    EXPECT_NEAR(patch[i], direct[i], error + directError) << i;
  const auto [lowest, highest] = std::minmax_element(patch.begin(), patch.end());
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j)
    {
      const double value = PolynomialAt(0.4 + 0.02 * i, 0.1 + 0.02 * j);
      EXPECT_GE(value, *lowest - error);
      EXPECT_LE(value, *highest + error);
    }
}

// A side reduced to a point (the iso-lines of root searches): every coefficient across it is the
// polynomial's value there, so the result matches a conversion over the segment at that point and
// its corners are the polynomial's values at the segment's ends.
TEST(KORBernsteinXY, PointSidesGiveTheSegmentsCoefficients)
{
  struct Case
  {
    double xLow, xHigh, yLow, yHigh;
  } cases[] = {{0.7, 0.7, -0.5, 1.25}, {-1.5, 2.0, 0.3, 0.3}, {-0.4, -0.4, 2.0, 2.0}, {0.0, 0.0, -1.0, 1.0}};
  std::array<double, kSize> scratch{};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.xLow << " " << c.xHigh << " " << c.yLow << " " << c.yHigh);
    std::array<double, kSize> coefficients{};
    double error = 0.0;
    ASSERT_TRUE(KORBernsteinCoefficientsXY(kPolynomial.data(), kDegree, kDegree, KORMathInterval(c.xLow, c.xHigh),
                                           KORMathInterval(c.yLow, c.yHigh), coefficients.data(), scratch.data(),
                                           error));
    EXPECT_GT(error, 0.0);
    EXPECT_LT(error, 1e-10);
    const int last = kDegree * (kDegree + 1);
    EXPECT_NEAR(coefficients[0], PolynomialAt(c.xLow, c.yLow), error);
    EXPECT_NEAR(coefficients[kDegree], PolynomialAt(c.xLow, c.yHigh), error);
    EXPECT_NEAR(coefficients[last], PolynomialAt(c.xHigh, c.yLow), error);
    EXPECT_NEAR(coefficients[kSize - 1], PolynomialAt(c.xHigh, c.yHigh), error);
    const KORMathInterval hull = KORBernsteinHullXY(kPolynomial.data(), kDegree, kDegree,
                                                    KORMathInterval(c.xLow, c.xHigh), KORMathInterval(c.yLow, c.yHigh));
    for (int i = 0; i <= 20; ++i)
    {
      const double value = PolynomialAt(c.xLow + (c.xHigh - c.xLow) * i / 20.0, c.yLow + (c.yHigh - c.yLow) * i / 20.0);
      EXPECT_GE(value, hull.GetLow());
      EXPECT_LE(value, hull.GetHigh());
    }
    // Across the point side every coefficient repeats the one at its low end.
    for (int k = 0; k <= kDegree; ++k)
      for (int l = 0; l <= kDegree; ++l)
      {
        const int along = c.xLow == c.xHigh ? l : k * (kDegree + 1);
        EXPECT_EQ(coefficients[k * (kDegree + 1) + l], coefficients[along]) << k << " " << l;
      }
  }
}

// Mixed degrees take two weight tables: the conversion of x^2 y^3 - 3 x y + 1 on a box must keep
// the corner values and enclose the polynomial.
TEST(KORBernsteinXY, MixedDegreesKeepCornersAndEnclose)
{
  // c[k * 4 + l] x^k y^l, degree 2 in x and 3 in y.
  const std::array<double, 12> polynomial = {1.0, 0.0, 0.0, 0.0, 0.0, -3.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0};
  const auto at = [](double iX, double iY) { return iX * iX * iY * iY * iY - 3.0 * iX * iY + 1.0; };
  const KORMathInterval x(-0.5, 1.5);
  const KORMathInterval y(0.25, 2.0);
  std::array<double, 12> coefficients{};
  std::array<double, 12> scratch{};
  double error = 0.0;
  ASSERT_TRUE(KORBernsteinCoefficientsXY(polynomial.data(), 2, 3, x, y, coefficients.data(), scratch.data(), error));
  EXPECT_NEAR(coefficients[0], at(-0.5, 0.25), error);
  EXPECT_NEAR(coefficients[3], at(-0.5, 2.0), error);
  EXPECT_NEAR(coefficients[8], at(1.5, 0.25), error);
  EXPECT_NEAR(coefficients[11], at(1.5, 2.0), error);
  const KORMathInterval hull = KORBernsteinHullXY(polynomial.data(), 2, 3, x, y);
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j)
    {
      const double value = at(-0.5 + 0.2 * i, 0.25 + 0.175 * j);
      EXPECT_GE(value, hull.GetLow());
      EXPECT_LE(value, hull.GetHigh());
    }
}
