#include "KORCanonicalProjectionCrvSur.h"

#include "Support/KOROperatorTestSupport.h"

#include "KORCircle.h"
#include "KORCurvePointAt.h"
#include "KORCylinder.h"
#include "KOREllipse.h"
#include "KORLine.h"
#include "KORPCircle.h"
#include "KORSimCurve.h"
#include "KORSphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
constexpr double kPi = std::numbers::pi;

// A plane through iOrigin with unit directions iFirst and iSecond.
KORMathPlane MathPlane(const KORMathPoint& iOrigin, const KORMathVector& iFirst, const KORMathVector& iSecond)
{
  return KORMathPlane(iOrigin, iFirst, iSecond);
}

// The target plane z = 0 with its directions and normal.
struct TargetPlaneZ0
{
  explicit TargetPlaneZ0(const KOROperatorTestContainer& iContainer) : plane(iContainer.PlaneZ0())
  {
    plane->GetAxis(axes);
  }
  KORPlane* plane;
  KORMathPlane axes;
  KORMathVector u() const { return axes.GetFirstDirection(); }
  KORMathVector v() const { return axes.GetSecondDirection(); }
  KORMathVector n() const { return axes.GetNormal(); }
};
} // namespace

// Circles projected onto the plane z = 0: seen face on, a circle of the same radius turning the same way
// as about the plane's normal; seen edge-on, the segments the projection runs along (a quarter or half
// turn from an end of the diameter is one, a whole or three-quarter turn two); nearly edge-on beyond
// the ratio 1000 of its axes, nothing.
TEST(KORCanonicalProjectionCrvSur, CirclesOntoAPlane)
{
  KOROperatorTestContainer container;
  const TargetPlaneZ0 z0(container);
  KORPlane* target = z0.plane;
  const KORMathVector u = z0.u(), v = z0.v(), n = z0.n();
  const double c = 5e-4;
  const double s = std::sqrt(1. - c * c);
  struct Case
  {
    const char* what;
    KORMathPlane circlePlane;
    double end;
    int results;
    short orientation;
  };
  const Case cases[] = {
    {"face on", MathPlane({1., 2., 7.}, u, v), 2., 1, 1},
    {"face on, turning the other way", MathPlane({1., 2., 7.}, v, u), 2., 1, -1},
    {"face on, whole turn", MathPlane({1., 2., 7.}, u, v), 2. * kPi, 1, 1},
    {"edge-on, quarter", MathPlane({0., 0., 3.}, u, n), kPi / 2., 1, 1},
    {"edge-on, half", MathPlane({0., 0., 3.}, u, n), kPi, 1, 1},
    {"edge-on, three quarters", MathPlane({0., 0., 3.}, u, n), 1.5 * kPi, 2, 1},
    {"edge-on, whole", MathPlane({0., 0., 3.}, u, n), 2. * kPi, 2, 1},
    {"nearly edge-on", MathPlane({0., 0., 3.}, u, c * v + s * n), 1., 0, 0},
  };
  for (const Case& k : cases)
  {
    KORCircle* circle = container.Factory()->CreateCircle(10., k.circlePlane, 0., k.end);
    KORCanonicalProjectionCrvSur projection(container.Factory(), circle, target);
    EXPECT_EQ(projection.Run(), 1) << k.what;
    int results = 0;
    while (projection.NextCurve())
    {
      ++results;
      EXPECT_EQ(projection.GetOrientation(), k.orientation) << k.what;
      KORCurve* curve = projection.GetCurve();
      ASSERT_NE(curve, nullptr);
      if (auto* projected = dynamic_cast<KORCircle*>(curve))
      {
        EXPECT_NEAR(projected->GetRadius(), 10., 1e-12) << k.what;
        auto* pcircle = dynamic_cast<KORPCircle*>(projection.GetPCurve());
        ASSERT_NE(pcircle, nullptr) << k.what;
        EXPECT_NEAR(pcircle->GetRadius(), 10., 1e-12) << k.what;
        EXPECT_NEAR(std::fabs(pcircle->GetEndAngle() - pcircle->GetStartAngle()), k.end, 1e-12) << k.what;
      }
      else
        EXPECT_TRUE(dynamic_cast<KORLine*>(curve)) << k.what;
    }
    EXPECT_EQ(results, k.results) << k.what;
    EXPECT_EQ(projection.GetCurve(), nullptr) << "no current result after the last";
  }
}

// Plane sections of a cylinder (radius 2 along z) and of a sphere (radius 5), read from the two supports
// of an intersection curve: across the axis a circle of the radius, at 60 degrees an ellipse of major
// axis twice the radius, along the axis nothing; a sphere cut at 3 from its centre gives a circle of
// radius 4, a tangent plane nothing.
TEST(KORCanonicalProjectionCrvSur, PlaneSectionsOfSupports)
{
  KOROperatorTestContainer container;
  KORCylinder* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathO, 0.), 2.);
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 5.);
  const double c60 = std::cos(kPi / 3.);
  const double s60 = std::sin(kPi / 3.);
  struct Case
  {
    const char* what;
    KORSurface* other;
    KORMathPoint origin;
    KORMathVector normal;
    int run;
    double r1;
    double r2;
  };
  const Case cases[] = {
    {"across the cylinder", cylinder, {0., 0., 1.}, {0., 0., 1.}, 1, 2., 2.},
    {"cylinder at 60 degrees", cylinder, {0., 0., 1.}, {s60, 0., c60}, 1, 4., 2.},
    {"along the cylinder", cylinder, {0., 0., 1.}, {1., 0., 0.}, 0, 0., 0.},
    {"sphere at 3", sphere, {0., 0., 3.}, {0., 0., 1.}, 1, 4., 4.},
    {"tangent to the sphere", sphere, {0., 0., 5.}, {0., 0., 1.}, 0, 0., 0.},
  };
  for (const Case& k : cases)
  {
    KORPlane* plane = container.Plane(k.origin, k.normal);
    KORMathPlane axes;
    plane->GetAxis(axes);
    // Some curve of the section plane stands for the intersection curve.
    KORCircle* piece = container.Factory()->CreateCircle(1., axes, 0., 1.);
    KORSimCurve* intersection = container.Factory()->CreateSimCurve(piece);
    KORCanonicalProjectionCrvSur projection(container.Factory(), intersection, plane);
    projection.SetSupports(plane, k.other);
    ASSERT_EQ(projection.Run(), k.run) << k.what;
    if (!k.run)
      continue;
    ASSERT_TRUE(projection.NextCurve()) << k.what;
    KORCurve* curve = projection.GetCurve();
    if (auto* ellipse = dynamic_cast<KOREllipse*>(curve))
    {
      EXPECT_NEAR(ellipse->GetMajorAxis(), k.r1, 1e-9) << k.what;
      EXPECT_NEAR(ellipse->GetMinorAxis(), k.r2, 1e-9) << k.what;
    }
    else
    {
      auto* circle = dynamic_cast<KORCircle*>(curve);
      ASSERT_NE(circle, nullptr) << k.what;
      EXPECT_NEAR(circle->GetRadius(), k.r1, 1e-9) << k.what;
      EXPECT_EQ(k.r1, k.r2) << k.what;
    }
  }
}

// A circle of radius 10 in a plane at 60 degrees to z = 0 projects onto the ellipse of semi-axes 10 and
// 5 about the projected centre, its major axis along the projected first direction of the circle: the
// ellipse and the p-ellipse run from the projected start of the arc to its projected end, every point
// of them on that ellipse, whichever way the arc turns and however its axes lie in the plane.
TEST(KORCanonicalProjectionCrvSur, ObliqueCircleGivesItsClosedFormEllipse)
{
  KOROperatorTestContainer container;
  const TargetPlaneZ0 z0(container);
  KORPlane* target = z0.plane;
  const KORMathPlane& axes = z0.axes;
  const KORMathVector u = z0.u(), v = z0.v(), n = z0.n();
  const KORMathPoint centre(1., 2., 7.);
  const KORMathPoint projectedCentre(1., 2., 0.);
  const double tilt = kPi / 3.;
  for (const double turn : {0., 0.7})
    for (const double sense : {1., -1.})
    {
      const KORMathVector major = std::cos(turn) * u + std::sin(turn) * v;
      const KORMathVector across = -std::sin(turn) * u + std::cos(turn) * v;
      const KORMathVector second = sense * (std::cos(tilt) * across + std::sin(tilt) * n);
      KORCircle* circle = container.Factory()->CreateCircle(10., MathPlane(centre, major, second), 0.3, 2.5);
      KORCanonicalProjectionCrvSur projection(container.Factory(), circle, target);
      ASSERT_EQ(projection.Run(), 1);
      ASSERT_TRUE(projection.NextCurve());
      EXPECT_EQ(projection.GetOrientation(), sense > 0. ? 1 : -1);
      auto* ellipse = dynamic_cast<KOREllipse*>(projection.GetCurve());
      ASSERT_NE(ellipse, nullptr);
      EXPECT_NEAR(ellipse->GetMajorAxis(), 10., 1e-12);
      EXPECT_NEAR(ellipse->GetMinorAxis(), 5., 1e-12);
      KORCurve* pellipse = projection.GetPCurve();
      ASSERT_NE(pellipse, nullptr);
      KORCrvParam start, end;
      circle->GetStartLimit(start);
      circle->GetEndLimit(end);
      const KORMathPoint ends[2] = {axes.Project(KORPointAt(circle, start)), axes.Project(KORPointAt(circle, end))};
      for (KORCurve* result : {static_cast<KORCurve*>(ellipse), pellipse})
      {
        KORCrvParam low, high;
        result->GetStartLimit(low);
        result->GetEndLimit(high);
        // Turning against the plane's normal, the result runs from the projected end to the start.
        const int first = sense > 0. ? 0 : 1;
        EXPECT_LT(KORPointAt(result, low).DistanceTo(ends[first]), 1e-9);
        EXPECT_LT(KORPointAt(result, high).DistanceTo(ends[1 - first]), 1e-9);
        for (int k = 0; k <= 8; ++k)
        {
          const KORMathVector w = KORPointAt(*result, low.GetParam() + k * (high.GetParam() - low.GetParam()) / 8.) -
                                  projectedCentre;
          const double a = (w * major) / 10.;
          const double b = (w * across) / 5.;
          EXPECT_NEAR(a * a + b * b, 1., 1e-12);
          EXPECT_NEAR(w * n, 0., 1e-12);
        }
      }
      EXPECT_FALSE(projection.NextCurve());
    }
}
