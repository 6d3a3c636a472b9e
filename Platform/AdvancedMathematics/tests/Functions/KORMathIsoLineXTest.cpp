#include "KORMathIsoLineX.h"
#include "KORMathPolynomXY.h"
#include "KORMathSetOfPointsND.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// F = x^2 + 2 y^2 - 1 + x y: along each line a quadratic whose roots, slope and range are known.
TEST(KORMathIsoLineX, FollowsTheFunctionAlongEitherLine)
{
  // K[k][l] of x^k y^l, row by row in k.
  const double coefficients[] = {-1.0, 0.0, 2.0, 0.0, 1.0, 0.0, 1.0, 0.0, 0.0};
  const KORMathPolynomXY f(2, 2, coefficients);
  const auto exact = [](double iX, double iY) { return iX * iX + 2.0 * iY * iY - 1.0 + iX * iY; };
  struct Case
  {
    KORMathIsoLineX::Direction direction;
    double fixed;
    std::vector<double> roots; // in [-2, 2], increasing
  };
  const double s = std::sqrt(2.0);
  const Case cases[] = {
    // y = 0: x^2 - 1.
    {KORMathIsoLineX::AlongX, 0.0, {-1.0, 1.0}},
    // x = 1: 2 y^2 + y, roots -1/2 and 0.
    {KORMathIsoLineX::AlongY, 1.0, {-0.5, 0.0}},
    // y = 1/sqrt(2): x^2 + x / sqrt(2), roots -1/sqrt(2) and 0.
    {KORMathIsoLineX::AlongX, 1.0 / s, {-1.0 / s, 0.0}},
    // x = 2 sqrt(2): 2 y^2 + 2 sqrt(2) y + 7 keeps its sign.
    {KORMathIsoLineX::AlongY, 2.0 * s, {}},
  };
  for (const Case& c : cases)
  {
    const KORMathIsoLineX line(f, c.direction, c.fixed);
    const bool alongX = c.direction == KORMathIsoLineX::AlongX;
    const auto at = [&](double iT) { return alongX ? exact(iT, c.fixed) : exact(c.fixed, iT); };
    for (const double t : {-1.5, 0.3, 1.7})
    {
      double value = 0.0, slope = 0.0, curvature = 0.0;
      line.Eval(t, 7, &value, &slope, &curvature);
      const double h = 1e-5;
      EXPECT_NEAR(value, at(t), 1e-12);
      EXPECT_NEAR(slope, (at(t + h) - at(t - h)) / (2.0 * h), 1e-8);
      EXPECT_NEAR(curvature, alongX ? 2.0 : 4.0, 1e-10);
      EXPECT_NEAR(line.EvalFirstDeriv(t), slope, 1e-12);
    }
    // The enclosures hold the sampled range.
    const KORMathInterval domain(-0.4, 0.9);
    KORMathInterval range;
    KORMathInterval slopes;
    line.Eval(domain, 0x30, &range, &slopes, nullptr);
    for (int k = 0; k <= 50; ++k)
    {
      const double t = -0.4 + 1.3 * k / 50.0;
      EXPECT_TRUE(range.IsContaining(at(t), 1e-12));
      EXPECT_TRUE(slopes.IsContaining(alongX ? 2.0 * t + c.fixed : 4.0 * t + c.fixed, 1e-12));
    }
    KORMathSetOfPointsND roots(1);
    line.Solve(KORMathInterval(-2.0, 2.0), roots);
    ASSERT_EQ(roots.GetNumberOfPoints(), static_cast<long>(c.roots.size()));
    for (std::size_t r = 0; r < c.roots.size(); ++r)
      EXPECT_NEAR(roots.GetPoint(static_cast<long>(r))[0], c.roots[r], 1e-10);
  }
  EXPECT_TRUE(KORMathIsoLineX(f, KORMathIsoLineX::AlongX, 0.0).IsOption(0x37));
  EXPECT_FALSE(KORMathIsoLineX(f, KORMathIsoLineX::AlongX, 0.0).IsOption(0x8));
}
