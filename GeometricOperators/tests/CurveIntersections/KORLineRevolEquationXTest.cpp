#include "CurveIntersections/KORLineRevolEquationX.h"

#include "KORMathConstants.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// The meridian (2 cos s, 0, 2 sin s) of the sphere of radius 2 about the frame's origin.
struct SphereMeridian
{
  KORMathTrigonometricX x{2, 0, 0}, y{0, 0, 0}, z{0, 2, 0};
  const KORMathFunctionX* const profile[3] = {&x, &y, &z};
};
} // namespace

TEST(KORLineRevolEquationXTest, RootsAreTheParallelsWhereTheLineMeetsTheSurface)
{
  const SphereMeridian meridian;
  const double origin[3] = {0.5, -3.0, 0.2};
  const double direction[3] = {0.1, 1.0, 0.3};
  const KORLineRevolEquationX f(meridian.profile, origin, direction);
  EXPECT_STREQ(f.IsA(), "KORLineRevolEquationX");
  EXPECT_TRUE(f.IsAKindOf("KORMathFunctionX"));
  EXPECT_FALSE(f.IsATypeOf("KORLineRevolEquationX"));
  EXPECT_TRUE(f.IsOption(0x7));
  EXPECT_FALSE(f.IsOption(0x10));

  // |P + t D| = 2 at two heights z = Pz + t Dz, on the parallels s = asin(z / 2).
  const double a = direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2];
  const double b = 2.0 * (origin[0] * direction[0] + origin[1] * direction[1] + origin[2] * direction[2]);
  const double c = origin[0] * origin[0] + origin[1] * origin[1] + origin[2] * origin[2] - 4.0;
  std::vector<double> expected;
  for (double sign : {-1.0, 1.0})
  {
    const double t = (-b + sign * std::sqrt(b * b - 4.0 * a * c)) / (2.0 * a);
    expected.push_back(std::asin((origin[2] + t * direction[2]) / 2.0));
  }
  std::sort(expected.begin(), expected.end());
  KORMathSetOfPointsND roots(1);
  EXPECT_EQ(f.Solve(KORMathInterval(-KORPI / 2, KORPI / 2), roots), 0);
  ASSERT_EQ(roots.GetNumberOfPoints(), 2);
  for (long k = 0; k < 2; ++k)
    EXPECT_NEAR(roots.GetPoint(k)[0], expected[static_cast<std::size_t>(k)], 1e-9);

  // Derivatives against central differences, and a duplicate that evaluates the same.
  const std::unique_ptr<KORMathFunctionX> copy(f.Duplicate());
  const double h = 1e-5;
  for (double s : {-1.2, 0.1, 0.9})
  {
    EXPECT_NEAR(f.EvalFirstDeriv(s), (f.Eval(s + h) - f.Eval(s - h)) / (2 * h), 1e-8);
    EXPECT_NEAR(f.EvalSecondDeriv(s), (f.EvalFirstDeriv(s + h) - f.EvalFirstDeriv(s - h)) / (2 * h), 1e-8);
    EXPECT_EQ(copy->Eval(s), f.Eval(s));
  }
}

TEST(KORLineRevolEquationXTest, ZeroCoefficientsStayZero)
{
  const SphereMeridian meridian;
  const KORLineRevolEquationX f(meridian.profile, 0.0, 0.0, 0.0, 0.0);
  for (double s : {-1.0, 0.0, 0.7})
    EXPECT_EQ(f.Eval(s), 0.0);
  KORMathSetOfPointsND roots(1);
  EXPECT_EQ(f.Solve(KORMathInterval(-1.0, 1.0), roots), 1);
  // Scaling the coefficients changes nothing but the scale of f.
  const KORLineRevolEquationX unit(meridian.profile, 1.0, 0.0, 0.0, 3.0);
  const KORLineRevolEquationX scaled(meridian.profile, 2.0, 0.0, 0.0, 6.0);
  EXPECT_DOUBLE_EQ(unit.Eval(0.4), scaled.Eval(0.4));
  EXPECT_NEAR(unit.Eval(0.4), (4.0 * std::cos(0.4) * std::cos(0.4) - 3.0) / std::sqrt(10.0), 1e-15);
}
