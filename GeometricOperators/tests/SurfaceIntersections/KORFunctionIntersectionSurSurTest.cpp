#include "KORExpectNear.h"
#include "KORMathConstants.h"
#include "KORMathIntervalND.h"
#include "KORMathLinearXY.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathTrigonometricX.h"
#include "Support/KORProjectionTestEquations.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// The cylinder x^2 + y^2 = 1 as (cos u1, sin u1, v1) and y^2 + z^2 = R^2 as (v2, R cos u2, R sin u2).
struct CrossingCylinderEquations
{
  explicit CrossingCylinderEquations(double iSecond = 0.6)
    : y2{KORMathTrigonometricX(iSecond, 0, 0)}, z2{KORMathTrigonometricX(0, iSecond, 0)}
  {
  }
  KORTestFunctionOfU x1{KORMathTrigonometricX(1, 0, 0)}, y1{KORMathTrigonometricX(0, 1, 0)};
  KORMathLinearXY z1{0, 1, 0};
  KORMathLinearXY x2{0, 1, 0};
  KORTestFunctionOfU y2, z2;
  const KORMathFunctionXY* first[3] = {&x1, &y1, &z1};
  const KORMathFunctionXY* second[3] = {&x2, &y2, &z2};
};
} // namespace

TEST(KORFunctionIntersectionSurSurTest, MarchesTheCrossingCylindersOntoBothSurfaces)
{
  CrossingCylinderEquations cylinders;
  KORFunctionIntersectionSurSur system(cylinders.first, cylinders.second, 1e-6, 1e-10);
  const double mins[] = {-1.5, -1.0, -KORPI, -1.5};
  const double maxs[] = {1.5, 1.0, KORPI, 1.5};
  const KORMathIntervalND box(4, mins, maxs);
  KORMathSetOfPointsNDWithVectors starts(4);
  const double start[] = {std::atan2(0.6, 0.8), 0.0, 0.0, 0.8};
  starts.AddPointWithVector(start, start);
  KORMathSetOfPointsNDWithVectors* tracks[1] = {};
  long count = 0;
  ASSERT_EQ(system.SolveMultipleSolutions(box, count, 1, starts, tracks, nullptr), 0);
  ASSERT_EQ(count, 1);
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> track(tracks[0]);
  const long points = track->GetNumberOfPoints();
  ASSERT_GT(points, 10);
  // From face u2 = -pi to face u2 = pi: the whole loop of the thin cylinder.
  EXPECT_NEAR(std::fabs(track->GetPoint(0)[2]), KORPI, 1e-9);
  EXPECT_NEAR(std::fabs(track->GetPoint(points - 1)[2]), KORPI, 1e-9);
  for (long k = 0; k < points; ++k)
  {
    const double* x = track->GetPoint(k);
    const double p[] = {std::cos(x[0]), std::sin(x[0]), x[1]};
    const double q[] = {x[3], 0.6 * std::cos(x[2]), 0.6 * std::sin(x[2])};
    EXPECT_NEAR(p[1] * p[1] + p[2] * p[2], 0.36, 1e-9);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(p[c], q[c], 1e-9);
  }
}

TEST(KORFunctionIntersectionSurSurTest, JacobianAndHessiansAreTheSurfacesDerivatives)
{
  CrossingCylinderEquations cylinders;
  const KORFunctionIntersectionSurSur system(cylinders.first, cylinders.second, 1e-6, 1e-10);
  const double x[] = {0.3, -0.2, 1.1, 0.4};
  double f[3] = {};
  KORMathMxNFullMatrix jacobian(1, 1);
  system.Eval(x, f, &jacobian);
  const double c1 = std::cos(x[0]), s1 = std::sin(x[0]), c2 = std::cos(x[2]), s2 = std::sin(x[2]);
  const double values[3] = {c1 - x[3], s1 - 0.6 * c2, x[1] - 0.6 * s2};
  const double rows[3][4] = {{-s1, 0, 0, -1}, {c1, 0, 0.6 * s2, 0}, {0, 1, -0.6 * c2, 0}};
  ASSERT_EQ(jacobian.GetNumberOfRows(), 3);
  ASSERT_EQ(jacobian.GetNumberOfColumns(), 4);
  for (int c = 0; c < 3; ++c)
  {
    EXPECT_NEAR(f[c], values[c], 1e-14);
    for (int j = 0; j < 4; ++j)
      EXPECT_NEAR(jacobian.GetCoef(c, j), rows[c][j], 1e-14);
  }
  double hessians[48] = {};
  system.EvalHessian(x, hessians);
  // The only second derivatives: S1x_uu = -cos u1, S1y_uu = -sin u1, S2y_uu = -0.6 cos u2, S2z_uu = -0.6 sin u2.
  double expected[48] = {};
  expected[0] = -c1;
  expected[16] = -s1;
  expected[16 + 10] = 0.6 * c2;
  expected[32 + 10] = 0.6 * s2;
  for (int k = 0; k < 48; ++k)
    EXPECT_NEAR(hessians[k], expected[k], 1e-14) << k;
}

TEST(KORFunctionIntersectionSurSurTest, NullEqualAndSingularAnswers)
{
  CrossingCylinderEquations cylinders;
  const KORFunctionIntersectionSurSur strict(cylinders.first, cylinders.second, 1e-6, 0.0);
  EXPECT_DOUBLE_EQ(strict.GetSquareNullTolerance(), KOREpsg);
  const double x[] = {0.0, 0.0, 0.0, 0.0};
  double norm = -1.0;
  const double tiny[] = {1e-14, 0.0, 0.0};
  EXPECT_TRUE(strict.IsNull(x, tiny, norm));
  EXPECT_EQ(norm, 0.0);
  const double belowEpsg[] = {2e-7, 0.0, 0.0};
  EXPECT_TRUE(strict.IsNull(x, belowEpsg, norm));
  EXPECT_NEAR(norm, 4e-14, 1e-20);
  const double above[] = {1e-6, 0.0, 0.0};
  EXPECT_FALSE(strict.IsNull(x, above, norm));

  // The same 3D point again one turn of u1 further is another point of the parameters.
  const double start[] = {std::atan2(0.6, 0.8), 0.0, 0.0, 0.8};
  const double turned[] = {start[0] + 2.0 * KORPI, 0.0, 0.0, 0.8};
  const double moved[] = {start[0] + 0.5, 0.0, 0.0, 0.8};
  EXPECT_TRUE(strict.EqualPoints(start, start));
  EXPECT_FALSE(strict.EqualPoints(start, turned));
  EXPECT_FALSE(strict.EqualPoints(start, moved));

  // Normals (0, 1, 0) on both at u1 = pi/2, u2 = 0; across each other at the crossing point.
  const double parallel[] = {0.5 * KORPI, 0.3, 0.0, -0.2};
  EXPECT_TRUE(strict.IsSingularPoint(parallel));
  EXPECT_FALSE(strict.IsSingularPoint(start));
}

TEST(KORFunctionIntersectionSurSurTest, SingularSystemGivesTheBranchesOfEqualCylinders)
{
  CrossingCylinderEquations cylinders(1.0);
  KORFunctionIntersectionSurSur system(cylinders.first, cylinders.second, 1e-6, 1e-10);
  system.InitSingularSystem();
  const double singular[] = {0.5 * KORPI, 0.0, 0.0, 0.0};
  ASSERT_TRUE(system.IsSingularPoint(singular));
  long count = 0;
  double branches[8] = {};
  ASSERT_EQ(system.EvalSingularTangents(singular, count, branches), 0);
  ASSERT_EQ(count, 2);
  // The two ellipses x = +-z cross there: along each, du1 = -dx, dv1 = dz, du2 = dz, dv2 = dx.
  const double expected[2][4] = {{0.5, -0.5, -0.5, -0.5}, {0.5, 0.5, 0.5, -0.5}};
  KORExpectBranchesAlong(expected, branches, 1e-6);
}
