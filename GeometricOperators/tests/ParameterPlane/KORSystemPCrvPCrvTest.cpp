#include "ParameterPlane/KORSystemPCrvPCrv.h"

#include "KORMathConstants.h"
#include "KORMathLinearX.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <cmath>

// The unit circle (cos x, sin x) crosses the line v = 1/2 once on [0, pi/2]: one root, nothing touches.
TEST(KORSystemPCrvPCrv, TransversalCrossingIsOneRootAndNoSpecialPoint)
{
  const KORMathTrigonometricX cosine(1.0, 0.0, 0.0, 1.0);
  const KORMathTrigonometricX sine(0.0, 1.0, 0.0, 1.0);
  const KORMathLinearX abscissa(0.0, 1.0);
  const KORMathLinearX height(0.5, 0.0);
  KORSystemPCrvPCrv system(&cosine, &sine, &abscissa, &height, 1e-9);
  KORMathSetOfPointsND roots(2);
  system.Solve(KORMathInterval2D(0.0, KORPIBY2, -2.0, 2.0), roots);
  ASSERT_EQ(roots.GetNumberOfPoints(), 1);
  EXPECT_NEAR(roots.GetPoint(0)[0], KORPI / 6.0, 1e-12);
  EXPECT_NEAR(roots.GetPoint(0)[1], std::sqrt(3.0) / 2.0, 1e-12);
  EXPECT_EQ(system.GetSpecialPoints()->GetNumberOfPoints(), 0);
}

// The parabola (x, x^2) and the line v = d cross at x = -sqrt(d) and x = sqrt(d), 2e-6 apart: the point
// where they almost touch, (0, 0), is a special point, and both crossings are found.
TEST(KORSystemPCrvPCrv, TouchingPointBetweenTwoCloseCrossingsIsSpecial)
{
  const double d = 1e-12;
  const double square[] = {0.0, 0.0, 1.0};
  const KORMathLinearX abscissa(0.0, 1.0);
  const KORMathPolynomX parabola(2, square);
  const KORMathLinearX line(d, 0.0);
  KORSystemPCrvPCrv system(&abscissa, &parabola, &abscissa, &line, 1e-10);
  KORMathSetOfPointsND roots(2);
  system.Solve(KORMathInterval2D(-1.0, 1.0, -1.0, 1.0), roots);
  ASSERT_EQ(roots.GetNumberOfPoints(), 2);
  for (long i = 0; i < 2; ++i)
  {
    const double* root = roots.GetPoint(i);
    EXPECT_NEAR(std::fabs(root[0]), 1e-6, 1e-12);
    EXPECT_NEAR(root[1], root[0], 1e-15);
  }
  EXPECT_LT(roots.GetPoint(0)[0] * roots.GetPoint(1)[0], 0.0);
  const KORMathSetOfPointsND& special = *system.GetSpecialPoints();
  ASSERT_GE(special.GetNumberOfPoints(), 1);
  for (long i = 0; i < special.GetNumberOfPoints(); ++i)
  {
    EXPECT_NEAR(special.GetPoint(i)[0], 0.0, 1e-9);
    EXPECT_NEAR(special.GetPoint(i)[1], 0.0, 1e-9);
  }
}

TEST(KORSystemPCrvPCrv, KindsAnswered)
{
  const KORMathLinearX abscissa(0.0, 1.0);
  const KORSystemPCrvPCrv system(&abscissa, &abscissa, &abscissa, &abscissa, 1e-9);
  EXPECT_STREQ(system.IsA(), "KORSystemPCrvPCrv");
  EXPECT_TRUE(system.IsAKindOf("KORSystemPCrvPCrv"));
  EXPECT_TRUE(system.IsAKindOf("KORMathSystemXY"));
  EXPECT_FALSE(system.IsAKindOf("KORMathSystemXYs"));
}
