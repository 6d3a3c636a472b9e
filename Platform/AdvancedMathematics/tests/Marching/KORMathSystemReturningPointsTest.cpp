#include "KORMathConstants.h"
#include "KORMathIntervalND.h"
#include "KORMathLinearX.h"
#include "KORMathPolynomXY.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSumXYs.h"
#include "KORMathSystemReturningPoints.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{
// The paraboloid (u, v, u^2 + v^2) cut by the plane (u, v, c + s u): the loop u^2 + v^2 - s u = c,
// whose first parameter is extremal at u = s / 2 -+ sqrt(c + s^2 / 4), v = 0.
TEST(KORMathSystemReturningPointsTest, FindsBothExtremesOfTheLoopOfAParaboloidAndAPlane)
{
  const double identityX[] = {0.0, 1.0};
  const double square[] = {0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0};
  const KORMathPolynomXY u(1, 0, identityX);
  const KORMathPolynomXY v(0, 1, identityX);
  const KORMathPolynomXY paraboloid(2, 2, square);
  struct Case
  {
    double constant, slope;
  };
  for (const Case& c : {Case{0.5, 0.0}, Case{0.5, 0.2}})
  {
    SCOPED_TRACE(c.slope);
    const double planeCoefficients[] = {c.constant, c.slope};
    const KORMathPolynomXY plane(1, 0, planeCoefficients);
    KORMathSystemReturningPoints system(&u, &v, &paraboloid, &u, &v, &plane);
    const double mins[] = {-1.2, -1.1, -1.3, -1.05};
    const double maxs[] = {1.1, 1.2, 1.15, 1.25};
    KORMathSetOfPointsND roots(4);
    ASSERT_EQ(system.Solve(KORMathIntervalND(4, mins, maxs), roots), 0);
    ASSERT_EQ(roots.GetNumberOfPoints(), 2);
    const double half = 0.5 * c.slope;
    const double radius = std::sqrt(c.constant + half * half);
    for (long k = 0; k < 2; ++k)
    {
      const double* x = roots.GetPoint(k);
      EXPECT_NEAR(x[0], half + (k == 0 ? -radius : radius), 1e-9);
      EXPECT_NEAR(x[1], 0.0, 1e-9);
      EXPECT_NEAR(x[2], x[0], 1e-9);
      EXPECT_NEAR(x[3], 0.0, 1e-9);
    }
  }
}

// The cylinders (cos u1, sin u1, v1) and (v2, 0.6 cos u2, 0.6 sin u2) meet in two closed loops about
// the x axis; u1 is extremal where y = +-0.6 and z = 0, two points on each loop:
// (+-asin 0.6, 0, 0 or pi, 0.8) and (pi -+ asin 0.6, 0, 0 or pi, -0.8).
TEST(KORMathSystemReturningPointsTest, FindsTwoPointsOnEachLoopOfTwoCylinders)
{
  const KORMathTrigonometricX cosine(1.0, 0.0, 0.0), sine(0.0, 1.0, 0.0);
  const KORMathTrigonometricX smallCosine(0.6, 0.0, 0.0), smallSine(0.0, 0.6, 0.0);
  const KORMathLinearX zero, identity(0.0, 1.0);
  const KORMathSumXYs x1(&cosine, &zero), y1(&sine, &zero), z1(&zero, &identity);
  const KORMathSumXYs x2(&zero, &identity), y2(&smallCosine, &zero), z2(&smallSine, &zero);
  KORMathSystemReturningPoints system(&x1, &y1, &z1, &x2, &y2, &z2);
  const double mins[] = {-1.0, -1.0, -1.0, -1.5};
  const double maxs[] = {4.0, 1.0, 4.0, 1.5};
  KORMathSetOfPointsND roots(4);
  ASSERT_EQ(system.Solve(KORMathIntervalND(4, mins, maxs), roots), 0);
  ASSERT_EQ(roots.GetNumberOfPoints(), 4);
  const double a = std::asin(0.6);
  std::vector<std::array<double, 4>> expected = {
    {-a, 0.0, KORPI, 0.8}, {a, 0.0, 0.0, 0.8}, {KORPI - a, 0.0, 0.0, -0.8}, {KORPI + a, 0.0, KORPI, -0.8}};
  std::vector<std::array<double, 4>> found;
  for (long k = 0; k < 4; ++k)
    found.push_back({roots.GetPoint(k)[0], roots.GetPoint(k)[1], roots.GetPoint(k)[2], roots.GetPoint(k)[3]});
  std::sort(found.begin(), found.end());
  for (long k = 0; k < 4; ++k)
    for (long j = 0; j < 4; ++j)
      EXPECT_NEAR(found[k][j], expected[k][j], 1e-9) << k << ", " << j;
}
} // namespace
