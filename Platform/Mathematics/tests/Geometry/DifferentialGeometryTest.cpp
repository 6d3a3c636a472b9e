#include "KORExpectNear.h"
#include "KORMathDifferentialGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The helix (a cos(s t), a sin(s t), c s t): curvature a / (a^2 + c^2) and torsion c / (a^2 + c^2)
// whatever the parameter scale s.
struct HelixCase
{
  double a, c, t, scale;
};

class DifferentialGeometryHelix : public testing::TestWithParam<HelixCase>
{
};

TEST_P(DifferentialGeometryHelix, CurvatureTorsionAndFrameAreTheClosedForms)
{
  const auto [a, c, t, s] = GetParam();
  const double angle = s * t;
  const double co = std::cos(angle);
  const double si = std::sin(angle);
  const KORMathVector d1 = s * KORMathVector(-a * si, a * co, c);
  const KORMathVector d2 = s * s * KORMathVector(-a * co, -a * si, 0.0);
  const KORMathVector d3 = s * s * s * KORMathVector(a * si, -a * co, 0.0);
  const double square = a * a + c * c;

  EXPECT_NEAR(Curvature(d1, d2), a / square, 1e-12 * a / square);
  EXPECT_NEAR(Torsion(d1, d2, d3), c / square, 1e-12 * (std::fabs(c) + a) / square);
  KORExpectNearVector(MainNormal(d1, d2), KORMathVector(-co, -si, 0.0), 1e-12);
  KORExpectNearVector(Binormal(d1, d2), KORMathVector(c * si, -c * co, a) / std::sqrt(square), 1e-12);
  EXPECT_NE(IsARegularParam(d1, d2), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DifferentialGeometryHelix,
                         testing::Values(HelixCase{2.0, 0.5, 0.3, 1.0}, HelixCase{2.0, -0.5, 1.7, 3.0},
                                         HelixCase{1e3, 20.0, -2.0, 1e-3}, HelixCase{5.0, 0.0, 4.0, 1.0}));

TEST(DifferentialGeometryCurve, StraightAndStationaryPointsGiveDefinedValues)
{
  const KORMathVector speed(1.0, 2.0, -1.0);
  // A straight line: no curvature, no osculating plane.
  EXPECT_EQ(Curvature(speed, KORMathVector()), 0.0);
  EXPECT_EQ(Torsion(speed, KORMathVector(), KORMathVector(1.0, 0.0, 0.0)), 0.0);
  EXPECT_TRUE(MainNormal(speed, 3.0 * speed).IsNull());
  EXPECT_TRUE(Binormal(speed, KORMathVector()).IsNull());
  EXPECT_NE(IsARegularParam(speed, KORMathVector()), 0);
  // A cusp: null speed.
  const KORMathVector acceleration(0.0, 1.0, 0.0);
  EXPECT_EQ(IsARegularParam(KORMathVector(), acceleration), 0);
  EXPECT_EQ(Curvature(KORMathVector(), acceleration), 0.0);
  EXPECT_TRUE(MainNormal(KORMathVector(), acceleration).IsNull());
}

// Partial derivatives of a surface at one point.
struct Partials
{
  KORMathVector su, sv, suu, suv, svv;
};

// The sphere R (cos v cos u, cos v sin u, sin v): Su x Sv points outwards.
Partials SpherePartials(double iRadius, double iU, double iV)
{
  const double cu = std::cos(iU), su = std::sin(iU), cv = std::cos(iV), sv = std::sin(iV);
  return {iRadius * KORMathVector(-cv * su, cv * cu, 0.0), iRadius * KORMathVector(-sv * cu, -sv * su, cv),
          iRadius * KORMathVector(-cv * cu, -cv * su, 0.0), iRadius * KORMathVector(sv * su, -sv * cu, 0.0),
          iRadius * KORMathVector(-cv * cu, -cv * su, -sv)};
}

TEST(DifferentialGeometrySurface, SphereIsUmbilicWithTheSignOfItsNormal)
{
  const double radius = 4.0;
  const Partials p = SpherePartials(radius, 0.7, -0.4);
  EXPECT_NEAR(GaussianCurvature(p.su, p.sv, p.suu, p.suv, p.svv), 1.0 / (radius * radius), 1e-14);
  EXPECT_NEAR(MeanCurvature(p.su, p.sv, p.suu, p.suv, p.svv), -1.0 / radius, 1e-14);
  double kMin = 0.0, kMax = 0.0;
  PrincipalCurvatures(p.su, p.sv, p.suu, p.suv, p.svv, kMin, kMax);
  EXPECT_NEAR(kMin, -1.0 / radius, 1e-7);
  EXPECT_NEAR(kMax, -1.0 / radius, 1e-7);
  for (const auto& [du, dv] : {std::pair{1.0, 0.0}, {0.0, 1.0}, {0.3, -2.0}})
  {
    double curvature = 0.0;
    EXPECT_EQ(NormalCurvature(p.su, p.sv, p.suu, p.suv, p.svv, du, dv, curvature), 1);
    EXPECT_NEAR(curvature, -1.0 / radius, 1e-14);
  }
}

TEST(DifferentialGeometrySurface, TorusOuterEquatorHasTheTubeAndOuterCurvatures)
{
  const double major = 5.0, minor = 1.5;
  // ((R + r cos v) cos u, (R + r cos v) sin u, r sin v) at u = 0, v = 0.
  const Partials p{KORMathVector(0.0, major + minor, 0.0), KORMathVector(0.0, 0.0, minor),
                   KORMathVector(-(major + minor), 0.0, 0.0), KORMathVector(), KORMathVector(-minor, 0.0, 0.0)};
  double kMin = 0.0, kMax = 0.0;
  PrincipalCurvatures(p.su, p.sv, p.suu, p.suv, p.svv, kMin, kMax);
  EXPECT_NEAR(kMin, -1.0 / minor, 1e-14);
  EXPECT_NEAR(kMax, -1.0 / (major + minor), 1e-14);
  EXPECT_NEAR(GaussianCurvature(p.su, p.sv, p.suu, p.suv, p.svv), 1.0 / (minor * (major + minor)), 1e-14);
}

// The graph (u, v, f(u, v)) of f = 0.3 u^2 + 0.5 u v - 0.2 v^2 + 0.1 u^3 against the Monge-patch formulas.
TEST(DifferentialGeometrySurface, GraphMatchesTheMongePatchFormulas)
{
  const double u = 0.4, v = -0.7;
  const double fu = 0.6 * u + 0.5 * v + 0.3 * u * u, fv = 0.5 * u - 0.4 * v;
  const double fuu = 0.6 + 0.6 * u, fuv = 0.5, fvv = -0.4;
  const Partials p{KORMathVector(1.0, 0.0, fu), KORMathVector(0.0, 1.0, fv), KORMathVector(0.0, 0.0, fuu),
                   KORMathVector(0.0, 0.0, fuv), KORMathVector(0.0, 0.0, fvv)};
  const double w = 1.0 + fu * fu + fv * fv;
  const double gaussian = (fuu * fvv - fuv * fuv) / (w * w);
  const double mean = ((1.0 + fv * fv) * fuu - 2.0 * fu * fv * fuv + (1.0 + fu * fu) * fvv) / (2.0 * std::pow(w, 1.5));

  double e = 0.0, f = 0.0, g = 0.0, l = 0.0, m = 0.0, n = 0.0;
  FirstFundamentalForm(p.su, p.sv, e, f, g);
  SecondFundamentalForm(p.su, p.sv, p.suu, p.suv, p.svv, l, m, n);
  EXPECT_DOUBLE_EQ(e, 1.0 + fu * fu);
  EXPECT_DOUBLE_EQ(f, fu * fv);
  EXPECT_DOUBLE_EQ(g, 1.0 + fv * fv);
  EXPECT_NEAR(l, fuu / std::sqrt(w), 1e-15);
  EXPECT_NEAR(m, fuv / std::sqrt(w), 1e-15);
  EXPECT_NEAR(n, fvv / std::sqrt(w), 1e-15);
  EXPECT_NEAR(GaussianCurvature(p.su, p.sv, p.suu, p.suv, p.svv), gaussian, 1e-14);
  EXPECT_NEAR(MeanCurvature(p.su, p.sv, p.suu, p.suv, p.svv), mean, 1e-14);
  double kMin = 0.0, kMax = 0.0;
  PrincipalCurvatures(p.su, p.sv, p.suu, p.suv, p.svv, kMin, kMax);
  EXPECT_NEAR(kMin + kMax, 2.0 * mean, 1e-14);
  EXPECT_NEAR(kMin * kMax, gaussian, 1e-14);
  EXPECT_LE(kMin, kMax);
  // Normal curvatures lie between the principal ones.
  double along = 0.0;
  EXPECT_EQ(NormalCurvature(p.su, p.sv, p.suu, p.suv, p.svv, 0.8, 0.3, along), 1);
  EXPECT_GE(along, kMin - 1e-14);
  EXPECT_LE(along, kMax + 1e-14);
}

TEST(DifferentialGeometrySurface, DegeneratePointsAreNotRegularAndGiveZero)
{
  // The pole of a sphere: Su vanishes up to rounding.
  const Partials pole = SpherePartials(4.0, 0.3, std::acos(-1.0) / 2.0);
  EXPECT_EQ(IsARegularSurfaceParam(pole.su, pole.sv), 0);
  EXPECT_EQ(GaussianCurvature(pole.su, pole.sv, pole.suu, pole.suv, pole.svv), 0.0);
  double curvature = 1.0;
  EXPECT_EQ(NormalCurvature(pole.su, pole.sv, pole.suu, pole.suv, pole.svv, 1.0, 1.0, curvature), 0);
  EXPECT_EQ(curvature, 0.0);
  // Parallel partials, and a null direction on a regular point.
  const KORMathVector su(1.0, 2.0, 3.0);
  EXPECT_EQ(IsARegularSurfaceParam(su, -2.0 * su), 0);
  const Partials regular = SpherePartials(4.0, 0.3, 0.2);
  EXPECT_NE(IsARegularSurfaceParam(regular.su, regular.sv), 0);
  EXPECT_EQ(NormalCurvature(regular.su, regular.sv, regular.suu, regular.suv, regular.svv, 0.0, 0.0, curvature), 0);
}
} // namespace
