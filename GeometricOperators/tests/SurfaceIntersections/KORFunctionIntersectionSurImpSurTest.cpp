#include "KORGeoOpeInternError.h"
#include "KORMathConstants.h"
#include "KORMathFunctionRN.h"
#include "KORMathIntervalND.h"
#include "KORMathLinearXY.h"
#include "KORMathInterval.h"
#include "KORMathPolynomXY.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurImpSur.h"
#include "SurfaceIntersections/KORSystemInitLoopSurImpSur.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

namespace
{
// The paraboloid (u, v, u^2 + v^2) cut by the plane z = c: the circle u^2 + v^2 = c in its parameters.
struct ParaboloidCut
{
  explicit ParaboloidCut(double iHeight) : height(iHeight)
  {
    plane = container.Plane(KORMathPoint(0., 0., iHeight), KORMathVector(0., 0., 1.));
    const double square[] = {0., 0., 1., 0., 0., 0., 1., 0., 0.};
    z = KORMathPolynomXY(2, 2, square);
    f.reset(plane->GetImplicitEquation()->CreateCompositionXY(surface));
  }
  KOROperatorTestContainer container;
  double height;
  KORPlane* plane = nullptr;
  KORMathLinearXY x{1., 0., 0.};
  KORMathLinearXY y{0., 1., 0.};
  KORMathPolynomXY z;
  const KORMathFunctionXY* surface[3] = {&x, &y, &z};
  std::unique_ptr<KORMathFunctionXY> f;
  const double normal[3] = {0., 0., 1.};
};
} // namespace

TEST(KORFunctionIntersectionSurImpSurTest, MarchesTheCircleOfTheParaboloidAndClosesIt)
{
  ParaboloidCut cut(0.25);
  KORFunctionIntersectionSurImpSur system(cut.f.get(), cut.surface, 0.03, cut.normal, 0, nullptr, cut.plane);
  const double mins[] = {-1., -1.};
  const double maxs[] = {1., 1.};
  const KORMathIntervalND box(2, mins, maxs);
  const double start[] = {0.5, 0.};
  double tangent[2];
  ASSERT_EQ(system.EvalTangent(start, tangent), 0);
  EXPECT_NEAR(std::fabs(tangent[1]), 1., 1e-12);
  KORMathSetOfPointsNDWithVectors track(2);
  EXPECT_EQ(system.Solve(box, start, tangent, track), 2);
  ASSERT_GT(track.GetNumberOfPoints(), 8);
  const double resolution = cut.container.Resolution();
  for (long k = 0; k < track.GetNumberOfPoints(); ++k)
  {
    const double* p = track.GetPoint(k);
    EXPECT_NEAR(p[0] * p[0] + p[1] * p[1], 0.25, resolution);
  }
}

TEST(KORFunctionIntersectionSurImpSurTest, NullWithinTheResolutionAndSingularWhereTheNormalsMeet)
{
  ParaboloidCut cut(0.);
  const KORFunctionIntersectionSurImpSur system(cut.f.get(), cut.surface, 0.03, cut.normal, 0, nullptr, cut.plane);
  const double resolution = cut.container.Resolution();
  double norm = 0.;
  const double near[] = {0.9 * resolution};
  const double far[] = {1.1 * resolution};
  const double x[] = {0.3, 0.2};
  EXPECT_TRUE(system.IsNull(x, near, norm));
  EXPECT_FALSE(system.IsNull(x, far, norm));
  const double tiny[] = {1e-14};
  EXPECT_TRUE(system.IsNull(x, tiny, norm));
  EXPECT_EQ(norm, 0.);
  // At the bottom the paraboloid's normal is the plane's.
  const double bottom[] = {0., 0.};
  const double side[] = {0.5, 0.};
  EXPECT_TRUE(system.IsSingularPoint(bottom));
  EXPECT_FALSE(system.IsSingularPoint(side));
  const KORFunctionIntersectionSurImpSur orphan(cut.f.get(), cut.surface, 0.03, cut.normal, 0, nullptr, nullptr);
  const KORRaised expected{"KORGeoOpeInternError", 0x20005, {"KORFunctionIntersectionSurImpSur::IsNull"}};
  EXPECT_EQ(KORRaisedBy([&] { orphan.IsNull(x, far, norm); }), expected);
}

TEST(KORFunctionIntersectionSurImpSurTest, StepIsTheChordOfTheSagOnTheCircle)
{
  // The circle of radius R = sqrt(c): a chord c has the sag R - sqrt(R^2 - c^2 / 4), tau to first order.
  const double c = 0.25;
  const double radius = std::sqrt(c);
  ParaboloidCut cut(c);
  for (const double tau : {1e-3, 1e-2})
  {
    KORFunctionIntersectionSurImpSur system(cut.f.get(), cut.surface, tau, cut.normal, 0, nullptr, cut.plane);
    const double x[] = {radius, 0.};
    const double along[] = {0., 1.};
    const double chord = system.EvalStep(x, along);
    const double sag = radius - std::sqrt(radius * radius - 0.25 * chord * chord);
    EXPECT_NEAR(sag, tau, 2. * tau * tau / radius) << tau;
  }
}

TEST(KORFunctionIntersectionSurImpSurTest, ConstraintIsTheDistanceToTheSideFacingThePoint)
{
  ParaboloidCut cut(0.);
  KORPlane* plane = cut.plane;
  const double box[] = {0., 1., 0., 2.};
  struct Case
  {
    double u, v, expected;
  };
  // Near the top, the low u side, the high u side and the bottom of the box.
  for (const Case& test : {Case{0.5, 1.8, 0.2}, Case{0.1, 1.0, 0.1}, Case{0.95, 1.0, 0.05}, Case{0.5, 0.3, 0.3}})
  {
    KORMathPoint p;
    plane->EvalPoint(KORTestSurParamAt(plane, test.u, test.v), p);
    KORMathLinearXY x(0., 0., p.GetX());
    KORMathLinearXY y(0., 0., p.GetY());
    KORMathLinearXY z(0., 0., p.GetZ());
    const KORMathFunctionXY* fixed[3] = {&x, &y, &z};
    KORFunctionIntersectionSurImpSur system(cut.f.get(), fixed, 0.03, cut.normal, 1, box, plane);
    const double anywhere[] = {0.3, 0.7};
    double value = 0.;
    system.EvalConstraint(anywhere, value);
    EXPECT_NEAR(value, test.expected, 1e-12) << test.u << " " << test.v;
    system.SetConstraint(0);
    system.EvalConstraint(anywhere, value);
    EXPECT_EQ(value, 1.);
  }
}

TEST(KORSystemInitLoopSurImpSurTest, RootsAreWhereTheLoopRunsAlongTheSlantedDirection)
{
  // F = u^2 + v^2 - c: G = 2u + 2K v vanishes on the circle at v = +-sqrt(c / (1 + K^2)), u = -K v.
  const double c = 0.3;
  const double coefficients[] = {-c, 0., 1., 0., 0., 0., 1., 0., 0.};
  const KORMathPolynomXY f(2, 2, coefficients);
  KORSystemInitLoopSurImpSur system(&f);
  EXPECT_TRUE(system.IsAKindOf("KORSystemInitLoopSurImpSur"));
  EXPECT_TRUE(system.IsAKindOf("KORMathSystemXY"));
  EXPECT_STREQ(system.IsA(), "KORSystemInitLoopSurImpSur");
  const double mins[] = {-1., -1.};
  const double maxs[] = {1., 1.};
  KORMathSetOfPointsND roots(2);
  ASSERT_EQ(system.Solve(KORMathIntervalND(2, mins, maxs), roots), 0);
  ASSERT_EQ(roots.GetNumberOfPoints(), 2);
  const double k = KORSystemInitLoopSurImpSur::K;
  EXPECT_NEAR(k, 5. / (KORPI * KORPI), 1e-15);
  const double v = std::sqrt(c / (1. + k * k));
  for (long i = 0; i < 2; ++i)
  {
    const double* root = roots.GetPoint(i);
    EXPECT_NEAR(std::fabs(root[1]), v, 1e-9);
    EXPECT_NEAR(root[0], -k * root[1], 1e-9);
  }
}

TEST(KORSystemInitLoopSurImpSurTest, DerivativesOfGMatchItsDifferences)
{
  // F = u^3 v + 2 u v^2 - v^3: G's partials to the second order from F's up to the third.
  double coefficients[16] = {};
  coefficients[0 * 4 + 3] = -1.;
  coefficients[1 * 4 + 2] = 2.;
  coefficients[3 * 4 + 1] = 1.;
  const KORMathPolynomXY f(3, 3, coefficients);
  const KORSystemInitLoopSurImpSur system(&f);
  const double u = 0.4;
  const double v = -0.7;
  const double h = 1e-5;
  const auto g = [&](double iU, double iV) {
    double value = 0.;
    system.EvalG(iU, iV, 0x1, &value, nullptr, nullptr, nullptr, nullptr, nullptr);
    return value;
  };
  double value = 0., gu = 0., gv = 0., guu = 0., guv = 0., gvv = 0.;
  system.EvalG(u, v, 0x7, &value, &gu, &gv, &guu, &guv, &gvv);
  EXPECT_NEAR(value, system.EvalG(u, v), 1e-14);
  EXPECT_NEAR(gu, (g(u + h, v) - g(u - h, v)) / (2. * h), 1e-8);
  EXPECT_NEAR(gv, (g(u, v + h) - g(u, v - h)) / (2. * h), 1e-8);
  EXPECT_NEAR(gu, system.EvalFirstDerivGX(u, v), 1e-14);
  EXPECT_NEAR(gv, system.EvalFirstDerivGY(u, v), 1e-14);
  EXPECT_NEAR(guu, (g(u + h, v) - 2. * value + g(u - h, v)) / (h * h), 1e-4);
  EXPECT_NEAR(gvv, (g(u, v + h) - 2. * value + g(u, v - h)) / (h * h), 1e-4);
  EXPECT_NEAR(guv, (g(u + h, v + h) - g(u + h, v - h) - g(u - h, v + h) + g(u - h, v - h)) / (4. * h * h), 1e-4);
}

TEST(KORSystemInitLoopSurImpSurTest, GEnclosuresKeptFromFsAskServeThatRectangleOnly)
{
  // F = u^3 v + 2 u v^2 - v^3: G = Fu + K Fv and its partials enclose G sampled on each rectangle, whether
  // F was asked on it just before, on another rectangle, or not at all.
  double coefficients[16] = {};
  coefficients[0 * 4 + 3] = -1.;
  coefficients[1 * 4 + 2] = 2.;
  coefficients[3 * 4 + 1] = 1.;
  const KORMathPolynomXY f(3, 3, coefficients);
  const KORSystemInitLoopSurImpSur system(&f);
  const KORMathInterval first[2] = {KORMathInterval(0.2, 0.5), KORMathInterval(-0.8, -0.6)};
  const KORMathInterval second[2] = {KORMathInterval(-1., -0.7), KORMathInterval(0.3, 0.9)};
  const auto gOf = [&](const KORMathInterval* iBox) {
    KORMathInterval g[3];
    system.EvalG(iBox[0], iBox[1], 0x30, &g[0], &g[1], &g[2]);
    return std::array<KORMathInterval, 3>{g[0], g[1], g[2]};
  };
  const std::array<KORMathInterval, 3> freshSecond = gOf(second);
  KORMathInterval ignored[3];
  system.EvalF(first[0], first[1], 0x30, &ignored[0], &ignored[1], &ignored[2]);
  const std::array<KORMathInterval, 3> afterFirst = gOf(second);
  system.EvalF(first[0], first[1], 0x30, &ignored[0], &ignored[1], &ignored[2]);
  const std::array<KORMathInterval, 3> onFirst = gOf(first);
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_EQ(afterFirst[k].GetLow(), freshSecond[k].GetLow()) << k;
    EXPECT_EQ(afterFirst[k].GetHigh(), freshSecond[k].GetHigh()) << k;
  }
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j)
    {
      const double u = first[0].GetLow() + first[0].Width() * i / 10.;
      const double v = first[1].GetLow() + first[1].Width() * j / 10.;
      double g[3] = {};
      system.EvalG(u, v, 0x3, &g[0], &g[1], &g[2], nullptr, nullptr, nullptr);
      for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(onFirst[k].IsContaining(g[k], 1e-12)) << k << " at " << u << ", " << v;
    }
}
