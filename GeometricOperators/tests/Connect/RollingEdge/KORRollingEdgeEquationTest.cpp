#include "Connect/Geometry/KORCrossProduct3D.h"
#include "Connect/RollingEdge/KORRollingEdgeEquation.h"
#include "Connect/RollingEdge/KORRollingEdgeEquationCrvPln.h"
#include "Connect/RollingEdge/KORRollingEdgeInit.h"
#include "KORCrvLimits.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "KORCurve.h"
#include "KORLine.h"
#include "KORMathMxNFullMatrix.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

namespace
{
class KORRollingEdgeEquationTest : public ::testing::Test
{
protected:
  KOROperatorTestContainer container;
  // A slanted segment over the floor z = 0.
  KORCurve* slanted = container.Factory()->CreateLine(KORMathPoint(-1., -2., 0.4), KORMathPoint(2., 3., 1.6));
};

// The values and the Jacobian at a point.
struct KORRollingEvaluation
{
  double f[2] = {};
  KORMathMxNFullMatrix jacobian{2, 3};
};

KORRollingEvaluation RollingEvaluationAt(const KORMathImplicitSystem& iSystem, const double* iX)
{
  KORRollingEvaluation e;
  iSystem.Eval(iX, e.f, &e.jacobian);
  return e;
}
} // namespace

TEST_F(KORRollingEdgeEquationTest, ThePlaneFormEqualsTheGeneralSystemToRounding)
{
  const KORMathPoint origin(0.3, -0.2, 0.1);
  KORPlane* tilted = container.Plane(origin, KORMathVector(0.2, -0.3, 0.9327379053088815));
  for (long orientation : {1L, -1L})
  {
    const KORRollingEdgeEquation general(slanted, tilted, orientation, 0.7);
    const KORRollingEdgeEquationCrvPln plane(slanted, tilted, orientation, 0.7);
    const double points[][3] = {{0.1, 0.2, -0.3}, {0.5, 1.5, 2.0}, {0.9, -2.0, 0.7}, {0.0, 0.0, 0.0}};
    for (const auto& x : points)
    {
      const KORRollingEvaluation a = RollingEvaluationAt(general, x);
      const KORRollingEvaluation b = RollingEvaluationAt(plane, x);
      for (int i = 0; i < 2; ++i)
      {
        EXPECT_NEAR(a.f[i], b.f[i], 1e-12 * (1. + std::abs(a.f[i])));
        for (int j = 0; j < 3; ++j)
          EXPECT_NEAR(a.jacobian.GetCoef(i, j), b.jacobian.GetCoef(i, j), 1e-12 * (1. + std::abs(a.jacobian.GetCoef(i, j))));
      }
    }
  }
}

TEST_F(KORRollingEdgeEquationTest, TheJacobianOnACurvedSurfaceIsTheDerivativeOfTheValues)
{
  KORSphere* sphere = container.Sphere(KORMathPoint(0.5, 0., -2.), 2.5);
  KORSurLimits limits;
  sphere->GetLimits(limits);
  const KORSurParam middle(0.5, 0.5, limits);
  const KORRollingEdgeEquation system(slanted, sphere, 1, 0.8);
  const double x[3] = {0.4, middle.GetParamU() + 0.2, middle.GetParamV() - 0.1};
  const KORRollingEvaluation at = RollingEvaluationAt(system, x);
  const double h = 1e-6;
  for (int j = 0; j < 3; ++j)
  {
    double plus[3] = {x[0], x[1], x[2]};
    double minus[3] = {x[0], x[1], x[2]};
    plus[j] += h;
    minus[j] -= h;
    double fPlus[2];
    double fMinus[2];
    system.Eval(plus, fPlus);
    system.Eval(minus, fMinus);
    for (int i = 0; i < 2; ++i)
      EXPECT_NEAR(at.jacobian.GetCoef(i, j), (fPlus[i] - fMinus[i]) / (2. * h), 1e-6) << i << " " << j;
  }
}

TEST_F(KORRollingEdgeEquationTest, ATouchingBallIsARootAndWithoutAnEdgeNothingStopsTheMarch)
{
  // The line (0, t, h) over the floor: the ball of radius R at (sqrt(2Rh - h^2), t, R) touches both.
  KORPlane* floor = container.PlaneZ0();
  const double r = 1.0;
  const double h = 0.6;
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(0., 0., h), KORMathPoint(0., 1., h));
  const KORRollingEdgeEquationCrvPln system(line, floor, 1, r);
  KORSurParam foot;
  floor->GetParam(KORMathPoint(std::sqrt(2. * r * h - h * h), 0.5, 0.), foot);
  KORCrvParam at;
  line->GetParam(KORMathPoint(0., 0.5, h), at);
  const double x[3] = {at.GetParam(), foot.GetParamU(), foot.GetParamV()};
  double f[2];
  system.Eval(x, f);
  EXPECT_NEAR(f[0], 0., 1e-12);
  EXPECT_NEAR(f[1], 0., 1e-12);
  double c = 0.;
  system.EvalConstraint(x, c);
  EXPECT_EQ(c, 1.);
  const double tangent[3] = {1., 0., 0.};
  EXPECT_EQ(system.GetTangentOrientation(x, tangent), 0);
  long accept = 0;
  system.CheckStartSide(x, accept);
  EXPECT_EQ(accept, 1);

  const double a[3] = {1., 0., 0.};
  const double b[3] = {0., 1., 0.};
  double cross[3];
  KORCrossProduct3D(a, b, cross);
  EXPECT_EQ(cross[2], 1.);
  EXPECT_EQ(cross[0] * cross[0] + cross[1] * cross[1], 0.);
}

TEST_F(KORRollingEdgeEquationTest, TheStartFinderFindsTheBallsTouchingTheLineOnBothSidesOnEitherForm)
{
  KORPlane* floor = container.PlaneZ0();
  KORSurLimits limits;
  limits.SetExtremities(-5., -5., 5., 5., nullptr);
  floor->SetLimits(limits);
  const double r = 1.0;
  const double h = 0.6;
  KORCurve* line = container.Factory()->CreateLine(KORMathPoint(0., -2., h), KORMathPoint(0., 2., h));
  KORCrvLimits curveLimits;
  line->GetLimits(curveLimits);
  const KORRollingEdgeEquation general(line, floor, 1, r);
  const KORRollingEdgeEquationCrvPln plane(line, floor, 1, r);
  double t0 = 0.;
  double t1 = 0.;
  curveLimits.GetExtremities(t0, t1);
  const double expected = std::sqrt(2. * r * h - h * h);
  for (const KORRollingEdgeEquation* system : {static_cast<const KORRollingEdgeEquation*>(&general),
                                               static_cast<const KORRollingEdgeEquation*>(&plane)})
  {
    SCOPED_TRACE(system->IsA());
    KORRollingEdgeInit init(*system, limits, curveLimits);
    init.SetParamOnCurve(0.5 * (t0 + t1));
    init.Run();
    ASSERT_EQ(init.GetNumberOfInits(), 2);
    double xs[2] = {};
    init.Beginning();
    for (int k = 0; init.Next(); ++k)
    {
      double pair[2];
      init.GetInitPoint(pair);
      double x[3];
      init.Unknowns(pair, x);
      const KORMathPoint foot = KORPointAt(*floor, KORTestSurParamAt(floor, x[1], x[2]));
      xs[k] = foot.GetX();
      EXPECT_NEAR(std::abs(foot.GetX()), expected, 1e-9);
      EXPECT_NEAR(foot.GetY(), 0., 1e-9);
    }
    EXPECT_LT(xs[0] * xs[1], 0.);
  }
  // The finder holds a p-curve and owns its system: it is not copied.
  EXPECT_FALSE(std::is_copy_constructible_v<KORRollingEdgeInit>);
  EXPECT_FALSE(std::is_copy_assignable_v<KORRollingEdgeInit>);
}

TEST_F(KORRollingEdgeEquationTest, TheSystemGivesBackTheSupportsItHeld)
{
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., -3.), 2.);
  KORPlane* floor = container.PlaneZ0();
  const int32_t sphereBefore = KORTestEquationLocks(sphere);
  const int32_t floorBefore = KORTestEquationLocks(floor);
  {
    const KORRollingEdgeEquation general(slanted, sphere, 1, 0.5);
    const KORRollingEdgeEquationCrvPln plane(slanted, floor, -1, 0.5);
    EXPECT_GT(KORTestEquationLocks(sphere), sphereBefore);
  }
  EXPECT_EQ(KORTestEquationLocks(sphere), sphereBefore);
  EXPECT_EQ(KORTestEquationLocks(floor), floorBefore);
}
