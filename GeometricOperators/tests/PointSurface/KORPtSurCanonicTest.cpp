#include "KORPtSurCanonic.h"

#include "PointSurface/KORPtSurTestSupport.h"
#include "Support/KOROperatorTestSupport.h"

#include "KORCone.h"
#include "KORMathDirection.h"
#include "KORMathPoint2D.h"
#include "KORTorus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

// Every canonical shape, the point off it, on its axis, at its apex, pole, centre circle or seam: all
// normal feet in projection mode against the closed forms (plane |h|; cylinder |w - R| and w + R;
// sphere |d - R| and d + R; cone |P - Q| sin(a) on both generatrices; torus |rho -/+ R| and z against the
// minor radius), the degenerate positions as whole curves or the whole surface; without projection
// mode, the nearest foot alone.
TEST(KORPtSurCanonic, NormalFeetOfEveryShape)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* plane = container.PlaneZ0();
  KORSurface* cylinder = container.Cylinder(KORPtSurAxisZ(), 2.);
  KORSurface* sphere = container.Sphere(KORMathPoint(), 2.);
  KORSurface* cone = factory->CreateCone(KORPtSurAxisZ(), 0., std::numbers::pi / 4., 0., (2. * std::numbers::pi), 0., 10.);
  KORSurface* torus = factory->CreateTorus(KORPtSurAxisZ(), 5., 0., (2. * std::numbers::pi), 1., 0., (2. * std::numbers::pi));
  const double s2 = std::sqrt(2.);
  struct Case
  {
    const char* what;
    KORSurface* surface;
    KORMathPoint point;
    std::vector<double> feet;
    long curves;
    long surfaces;
    double nearest = -1.; // the nearest distance when it is none of the point feet
    bool apex = false; // a foot at the apex of the cone, where the normal is not defined
  };
  const Case cases[] = {
    {"plane, off", plane, {1., 2., 3.}, {3.}, 0, 0},
    {"plane, on", plane, {1., 2., 0.}, {0.}, 0, 0},
    {"cylinder, outside", cylinder, {3., 4., 1.}, {3., 7.}, 0, 0},
    {"cylinder, inside", cylinder, {0.6, 0.8, -1.}, {1., 3.}, 0, 0},
    {"cylinder, on", cylinder, {1.2, 1.6, 2.}, {0., 4.}, 0, 0},
    {"cylinder, seam", cylinder, {5., 0., 1.}, {3., 3., 7.}, 0, 0},
    {"cylinder, axis", cylinder, {0., 0., 1.}, {}, 1, 0, 2.},
    {"sphere, outside", sphere, {0., 3., 4.}, {3., 7.}, 0, 0},
    {"sphere, inside", sphere, {0., 0.6, -0.8}, {1., 3.}, 0, 0},
    {"sphere, pole", sphere, {0., 0., 5.}, {3., 7.}, 0, 0},
    {"sphere, centre", sphere, {0., 0., 0.}, {}, 0, 1, 2.},
    {"cone, inside", cone, {0.8, 0.6, 3.}, {s2, 2. * s2}, 0, 0},
    {"cone, outside", cone, {4., 3., 4.}, {s2 / 2., std::sqrt(41.)}, 0, 0, -1., true},
    {"cone, inside, both generatrices", cone, {1.6, 1.2, 4.}, {s2, 3. * s2}, 0, 0},
    {"cone, axis", cone, {0., 0., 3.}, {}, 1, 0, 1.5 * s2},
    {"cone, apex", cone, {0., 0., 0.}, {0.}, 0, 0, -1., true},
    {"cone, behind the apex", cone, {0., 0., -2.}, {2.}, 0, 0, -1., true},
    {"torus, in its plane, seam of v", torus, {4.8, 6.4, 0.}, {2., 2., 4., 12., 14., 14.}, 0, 0},
    {"torus, above", torus, {3., 4., 3.}, {2., 4., std::hypot(10., 3.) - 1., std::hypot(10., 3.) + 1.}, 0, 0},
    {"torus, centre circle", torus, {3., 4., 0.}, {9., 11., 11.}, 1, 0, 1.},
    {"torus, axis", torus, {0., 0., 2.}, {}, 2, 0, std::sqrt(29.) - 1.},
  };
  for (const Case& k : cases)
  {
    KORPtSurCanonic engine(factory, k.point, k.surface);
    engine.SetProjMode(true);
    engine.Run();
    ExpectFeet(engine, k.surface, k.point, k.feet, k.apex, k.what);
    EXPECT_EQ(engine.GetNumberOfCurves(), k.curves) << k.what;
    EXPECT_EQ(engine.GetNumberOfSurfaces(), k.surfaces) << k.what;

    KORPtSurCanonic nearest(factory, k.point, k.surface);
    nearest.Run();
    ASSERT_GE(nearest.GetNumberOfPoints(), 1) << k.what;
    const double expected = k.nearest >= 0. ? k.nearest : *std::min_element(k.feet.begin(), k.feet.end());
    nearest.BeginningPoint();
    while (nearest.NextPoint())
      EXPECT_NEAR(nearest.GetDistance(), expected, 1e-10) << k.what;
  }
}

// Limits: a foot beyond them gives the nearest boundary point (Pythagorean on a plane, a corner of a
// cylinder) as a boundary solution, nothing in projection or interior mode; a foot within a relative
// KOREpsg outside stays interior; the maximum value removes far points and gives sides.
TEST(KORPtSurCanonic, LimitsAndMaximumValue)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* plane = factory->CreatePlane(KORMathPlane(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  KORSurLimits limits(KORMathPoint2D(0., 0.), KORMathPoint2D(1., 1.), plane->GetParamReference(),
                      KORNoVerification);
  const KORMathPoint beyond(4., 0.5, 3.);
  struct Case
  {
    const char* what;
    std::function<void(KORPtSur&)> set;
    long points;
    double distance;
    bool interior;
  };
  const Case cases[] = {
    {"clamped", [](KORPtSur&) {}, 1, std::hypot(3., 3.), false},
    {"projection mode", [](KORPtSur& e) { e.SetProjMode(true); }, 0, 0., false},
    {"interior mode", [](KORPtSur& e) { e.SetInteriorSolutions(true); }, 0, 0., false},
    {"maximum value too small", [](KORPtSur& e) { e.SetMaximumValue(4.); }, 0, 0., false},
    {"maximum value", [](KORPtSur& e) { e.SetMaximumValue(5.); }, 1, std::hypot(3., 3.), false},
  };
  for (const Case& k : cases)
  {
    KORPtSurCanonic engine(factory, beyond, plane);
    engine.SetLimits(limits);
    k.set(engine);
    engine.Run();
    ASSERT_EQ(engine.GetNumberOfPoints(), k.points) << k.what;
    EXPECT_EQ(engine.IsAnInteriorSolution(), k.interior) << k.what;
    if (k.points)
    {
      EXPECT_NEAR(engine.GetDistance(), k.distance, 1e-12) << k.what;
    }
  }

  KORPtSurCanonic edge(factory, KORMathPoint(1. + 1e-14, 0.5, -2.), plane);
  edge.SetLimits(limits);
  edge.SetMaximumValue(3.);
  edge.Run();
  ASSERT_EQ(edge.GetNumberOfPoints(), 1);
  EXPECT_TRUE(edge.IsAnInteriorSolution());
  EXPECT_EQ(edge.GetSignature(), -1);
  EXPECT_NEAR(edge.GetDistance(), 2., 1e-12);

  // Below a cylinder of length [-5, 5] and beside it: the nearest corner is the point of the bottom
  // circle towards the point.
  KORSurface* cylinder = factory->CreateCylinder(KORPtSurAxisZ(), 2., -5., 5., 0., std::numbers::pi / 2.);
  KORPtSurCanonic corner(factory, KORMathPoint(-3., -4., -8.), cylinder);
  corner.Run();
  ASSERT_EQ(corner.GetNumberOfPoints(), 1);
  EXPECT_FALSE(corner.IsAnInteriorSolution());
  KORSurParam param;
  corner.GetSurParam(param);
  KORMathPoint foot;
  cylinder->EvalPoint(param, foot);
  EXPECT_NEAR(foot.GetZ(), -5., 1e-12);
  EXPECT_NEAR(corner.GetDistance(), foot.DistanceTo(KORMathPoint(-3., -4., -8.)), 1e-12);
}

// Signatures in maximum-value mode: outside a closed shape +1, inside -1.
TEST(KORPtSurCanonic, SignatureAgainstTheOutwardNormal)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* torus = factory->CreateTorus(KORPtSurAxisZ(), 5., 0., (2. * std::numbers::pi), 1., 0., (2. * std::numbers::pi));
  KORSurface* cylinder = container.Cylinder(KORPtSurAxisZ(), 2.);
  KORSurface* sphere = container.Sphere(KORMathPoint(), 2.);
  struct Case
  {
    KORSurface* surface;
    KORMathPoint point;
    long signature;
  };
  const Case cases[] = {
    {cylinder, {0., 2.5, 0.3}, 1}, {cylinder, {0., 1.5, 0.3}, -1}, {sphere, {0., 1.5, 1.5}, 1},
    {sphere, {0., 0.5, 1.}, -1},   {torus, {0., 6.5, 0.3}, 1},     {torus, {0., 5.5, 0.3}, -1},
  };
  for (const Case& k : cases)
  {
    KORPtSurCanonic engine(factory, k.point, k.surface);
    engine.SetMaximumValue(1.);
    engine.Run();
    ASSERT_GE(engine.GetNumberOfPoints(), 1) << k.point.GetY();
    EXPECT_EQ(engine.GetSignature(), k.signature) << k.point.GetY();
  }
}
