#include "KORMathIntervalND.h"
#include "KORMathPolynomXY.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystemReturningPoints.h"

#include <gtest/gtest.h>

#include <cmath>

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
} // namespace
