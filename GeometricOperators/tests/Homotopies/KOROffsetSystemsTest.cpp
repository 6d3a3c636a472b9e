#include "Analysis/KOREquationUse.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Homotopies/KORHomotopyTestSupport.h"
#include "Homotopies/KOROffsetSystem.h"
#include "Homotopies/KORSystem3x3s.h"
#include "Homotopies/KORSystem6x6s.h"
#include "Homotopies/KORSystem7x6s.h"
#include "KORCone.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORMathIntervalND.h"
#include "KORMathFunctionXY.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathNxNFullMatrix.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "Support/KORJacobianCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORSurfacesOfEveryKind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// A parameter inside the limits of a surface, away from its borders.
void HomotopyInnerParameter(const KORSurface* iSurface, double iRatioU, double iRatioV, double* oUV)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  const KORSurParam param(iRatioU, iRatioV, limits);
  param.GetParams(oUV[0], oUV[1]);
}

KORMathPoint ExpectedOffsetPoint(const KORSurface* iSurface, const double* iUV, double iOffset)
{
  const KORSurParam param = KORTestSurParamAt(iSurface, iUV[0], iUV[1]);
  return KORSurfacePointAt(*iSurface, param) + iOffset * KORTestUnitNormalAt(*iSurface, param);
}
} // namespace

// On every kind of surface the offset point lies at the offset along the unit normal, and the Jacobians
// of the one-surface and three-surface systems are those of their values.
TEST(KOROffsetSystem, OffsetPointsAndJacobiansOnEveryKind)
{
  KOROperatorTestContainer container;
  const auto surfaces = KORSurfacesOfEveryKind(container);
  for (const auto& [name, surface] : surfaces)
  {
    SCOPED_TRACE(name);
    const KOREquationUse<KORSurface> use(surface);
    double uv[2];
    HomotopyInnerParameter(surface, 0.3, 0.6, uv);
    const KOROffsetSystem offset(surface, -0.7);
    double f[3];
    offset.Eval(uv, f);
    EXPECT_LT(KORMathPoint(f[0], f[1], f[2]).DistanceTo(ExpectedOffsetPoint(surface, uv, -0.7)), 1e-9);
    KORExpectJacobianMatchesDifferences<KORMathMxNFullMatrix>(offset, uv, 3, 2, 1e-5);
  }
  const KOREquationUse<KORSurface> uses[3] = {KOREquationUse<KORSurface>(surfaces[2].second),
                                              KOREquationUse<KORSurface>(surfaces[4].second),
                                              KOREquationUse<KORSurface>(surfaces[7].second)};
  const KORSystem6x6s system(surfaces[2].second, surfaces[4].second, surfaces[7].second, 0.5, -0.25, 1.5);
  double x[6];
  HomotopyInnerParameter(surfaces[2].second, 0.2, 0.7, x);
  HomotopyInnerParameter(surfaces[4].second, 0.6, 0.4, x + 2);
  HomotopyInnerParameter(surfaces[7].second, 0.5, 0.5, x + 4);
  KORExpectJacobianMatchesDifferences<KORMathNxNFullMatrix>(system, x, 6, 6, 1e-5);
}

// At the apex of a cone the offset point follows the cone's own normal, where Su x Sv vanishes; away from
// it that normal is the unit normal Su x Sv / |Su x Sv|.
TEST(KOROffsetSystem, ConeNormalHoldsAtTheApex)
{
  KOROperatorTestContainer container;
  const double alpha = std::numbers::pi / 3.;
  KORCone* cone = container.Factory()->CreateCone(KOROperatorTestContainer::TiltedAxis(KORMathPoint(1., 2., 3.), 0.3),
                                                  0., alpha, 0., 2. * std::numbers::pi, 0., 4.);
  const KOREquationUse<KORSurface> use(cone);
  const KOROffsetSystem offset(cone, 0.5);
  double away[2];
  HomotopyInnerParameter(cone, 0.3, 0.6, away);
  double f[3];
  offset.Eval(away, f);
  EXPECT_LT(KORMathPoint(f[0], f[1], f[2]).DistanceTo(ExpectedOffsetPoint(cone, away, 0.5)), 1e-12);

  double apex[2];
  HomotopyInnerParameter(cone, 0.3, 0., apex);
  offset.Eval(apex, f);
  const KORMathPoint tip = KORSurfacePointAt(*cone, KORTestSurParamAt(cone, apex[0], apex[1]));
  ASSERT_LT(tip.DistanceTo(KORMathPoint(1., 2., 3.)), 1e-12);
  // The normal there makes the angle pi/2 - alpha with the axis and points back across the axis.
  const KORMathVector axis = KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.3).GetThirdDirection();
  const KORMathVector moved = KORMathPoint(f[0], f[1], f[2]) - tip;
  EXPECT_NEAR(moved.Norm(), 0.5, 1e-12);
  EXPECT_NEAR(moved * axis, -0.5 * std::cos(alpha), 1e-12);
  KORExpectJacobianMatchesDifferences<KORMathMxNFullMatrix>(offset, apex, 3, 2, 1e-5);
}

// With no offsets the three-surface system is the intersection of the surfaces; its root test scales with
// the Jacobian's Frobenius norm only when one is given, and its null test is absolute.
TEST(KORSystem6x6s, RootOfThreeSurfacesAndItsTests)
{
  KOROperatorTestContainer container;
  KORSurface* ground = container.PlaneZ0();
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 2.);
  KORSurface* wall = container.Plane(KORMathPoint(1., 0., 0.), KORMathVector(1., 0., 0.));
  const KOREquationUse<KORSurface> uses[3] = {KOREquationUse<KORSurface>(ground), KOREquationUse<KORSurface>(sphere),
                                              KOREquationUse<KORSurface>(wall)};
  KORSystem6x6s system(ground, sphere, wall, 0., 0., 0.);
  const KORMathPoint expected(1., std::sqrt(3.), 0.);
  KORSurParam params[3];
  ground->GetParam(KORMathPoint(0.9, 1.6, 0.), params[0]);
  sphere->GetParam(KORMathPoint(0.9, 1.6, 0.2), params[1]);
  wall->GetParam(KORMathPoint(1., 1.6, 0.1), params[2]);
  double x[6];
  for (int i = 0; i < 3; ++i)
    params[i].GetParams(x[2 * i], x[2 * i + 1]);
  const double mins[6] = {-10., -10., -4., -2., -10., -10.};
  const double maxs[6] = {10., 10., 4., 2., 10., 10.};
  ASSERT_TRUE(system.SolveSafeNewton(KORMathIntervalND(6, mins, maxs), x));
  KORSurface* surfaces[3] = {ground, sphere, wall};
  for (int i = 0; i < 3; ++i)
    EXPECT_LT(KORSurfacePointAt(*surfaces[i], KORTestSurParamAt(surfaces[i], x[2 * i], x[2 * i + 1]))
                .DistanceTo(expected),
              1e-9);

  const double zero[6] = {0., 0., 0., 0., 0., 0.};
  const double residual[6] = {2e-10, 0., 0., 0., 0., 0.};
  KORMathNxNFullMatrix big(6);
  big.SetCoef(0, 0, 10.);
  double norm = 0.;
  EXPECT_FALSE(system.IsRoot(zero, residual, norm, nullptr));
  EXPECT_DOUBLE_EQ(norm, 4e-20);
  EXPECT_TRUE(system.IsRoot(zero, residual, norm, &big));
  EXPECT_FALSE(system.IsNull(zero, residual, norm));
  const double tiny[6] = {0., 0., 0., 0., 0., 5e-14};
  EXPECT_TRUE(system.IsNull(zero, tiny, norm));
}

// The seven-unknown system at lambda = 0 and 1 is the three-surface system at the start and at the end
// offsets.
TEST(KORSystem7x6s, EndsAreTheThreeSurfaceSystems)
{
  KOROperatorTestContainer container;
  const auto surfaces = KORSurfacesOfEveryKind(container);
  KORSurface* chosen[3] = {surfaces[1].second, surfaces[2].second, surfaces[7].second};
  const KOREquationUse<KORSurface> uses[3] = {KOREquationUse<KORSurface>(chosen[0]),
                                              KOREquationUse<KORSurface>(chosen[1]),
                                              KOREquationUse<KORSurface>(chosen[2])};
  const KORMathFunctionXY* f[3][3];
  for (int i = 0; i < 3; ++i)
    chosen[i]->GetGlobalEquation(f[i][0], f[i][1], f[i][2]);
  const KORSystem7x6s homotopy(f[0][0], f[0][1], f[0][2], f[1][0], f[1][1], f[1][2], f[2][0], f[2][1], f[2][2], 0.1,
                               -0.2, 0.3, 1.5, 0.5, -1.);
  double x[7];
  for (int i = 0; i < 3; ++i)
    HomotopyInnerParameter(chosen[i], 0.3 + 0.2 * i, 0.6, x + 2 * i);
  for (const double lambda : {0., 1.})
  {
    SCOPED_TRACE(lambda);
    x[6] = lambda;
    const KORSystem6x6s system(chosen[0], chosen[1], chosen[2], 0.1 + lambda * 1.5, -0.2 + lambda * 0.5,
                               0.3 - lambda);
    double expected[6];
    double values[6];
    system.Eval(x, expected);
    homotopy.Eval(x, values);
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(values[k], expected[k], 1e-12);
  }
}

// The curve/surface system: its values are the gap of the two offset points and its Jacobian is theirs,
// with a p-line on a cylinder so that the support's normal turns along the curve.
TEST(KORSystem3x3s, GapOfTheOffsetPointsAndItsJacobian)
{
  KOROperatorTestContainer container;
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.2), 2.);
  KORSurface* sphere = container.Sphere(KORMathPoint(1., 1., 1.), 3.);
  KORPCurve* pline = container.Factory()->CreatePLine(KORTestSurParamAt(cylinder, 0.2, -1.),
                                                      KORTestSurParamAt(cylinder, 2.5, 3.), cylinder);
  const KOREquationUse<KORSurface> uses[2] = {KOREquationUse<KORSurface>(cylinder), KOREquationUse<KORSurface>(sphere)};
  const KOREquationUse<KORCurve> curveUse(pline);
  const KORSystem3x3s system(sphere, pline, cylinder, 0.4, -0.3);
  KORCrvLimits limits;
  pline->GetLimits(limits);
  const KORCrvParam onCurve(0.35, limits);
  double x[3] = {onCurve.GetParam(), 0., 0.};
  HomotopyInnerParameter(sphere, 0.4, 0.6, x + 1);
  double f[3];
  system.Eval(x, f);
  KORSurParam onCylinder;
  cylinder->GetParam(KORPointAt(pline, onCurve), onCylinder);
  double cylinderUV[2];
  onCylinder.GetParams(cylinderUV[0], cylinderUV[1]);
  const KORMathVector gap = ExpectedOffsetPoint(sphere, x + 1, -0.3) - ExpectedOffsetPoint(cylinder, cylinderUV, 0.4);
  EXPECT_NEAR(f[0], gap.GetX(), 1e-9);
  EXPECT_NEAR(f[1], gap.GetY(), 1e-9);
  EXPECT_NEAR(f[2], gap.GetZ(), 1e-9);
  KORExpectJacobianMatchesDifferences<KORMathNxNFullMatrix>(system, x, 3, 3, 1e-5);
}
