#include "CurveIntersections/KORGraphSurface.h"
#include "Distances/KORDistanceSurSurMk2.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCartesianPoint.h"
#include "KORCreateDistance.h"
#include "KORMathPlane.h"
#include "KORPointOnSurface.h"
#include "KORSurface.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{
struct DistanceSurSurDeleter
{
  void operator()(KORDistanceSurSur* iOperator) const { Remove(iOperator); }
};
using SurSurOperator = std::unique_ptr<KORDistanceSurSur, DistanceSurSurDeleter>;

KORMathPoint SurSurPointOf(KORCartesianPoint* iPoint)
{
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  return point;
}

KORMathPoint SurSurPointOf(KORPointOnSurface* iPoint)
{
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  return point;
}
} // namespace

TEST(KORDistanceSurSur, SpheresAreTheirCentresApartLessTheRadii)
{
  const KOROperatorTestContainer container;
  struct Case
  {
    KORMathPoint centre;
    double radius;
  };
  const KORMathPoint origin(0.0, 0.0, 0.0);
  KORSphere* unit = container.Sphere(origin, 1.0);
  for (const Case& c : {Case{{5.0, 1.0, 0.5}, 2.0}, Case{{-1.0, 4.0, -3.0}, 0.5}, Case{{0.3, 6.0, -0.2}, 3.0}, Case{{0.3, -0.2, 6.0}, 3.0}})
  {
    KORSphere* other = container.Sphere(c.centre, c.radius);
    const double expected = c.centre.DistanceTo(origin) - 1.0 - c.radius;
    for (const KORDistanceType type : {KORAbsoluteMinDist, KORLocalMinDist})
    {
      const SurSurOperator op(CreateDistance(container.Factory(), unit, other, type));
      double smallest = 1e300;
      long count = 0;
      op->BeginningPoint();
      while (op->NextPoint())
      {
        ++count;
        const KORMathPoint a = SurSurPointOf(op->GetCartesianPoint(unit));
        const KORMathPoint b = SurSurPointOf(op->GetCartesianPoint(other));
        EXPECT_NEAR(a.DistanceTo(b), op->GetDistance(), 1e-9);
        EXPECT_NEAR(a.DistanceTo(origin), 1.0, 1e-12) << "the foot lies on the sphere";
        EXPECT_NEAR(b.DistanceTo(c.centre), c.radius, 1e-12);
        smallest = std::fmin(smallest, op->GetDistance());
      }
      EXPECT_GE(count, 1);
      if (type == KORAbsoluteMinDist)
      {
        EXPECT_EQ(count, 1);
      }
      EXPECT_NEAR(smallest, expected, 1e-8) << type;
      EXPECT_NEAR(op->GetAbsoluteMinDistance(), expected, 1e-8);
    }
  }
}

TEST(KORDistanceSurSur, FarthestPointsOfTwoSpheres)
{
  const KOROperatorTestContainer container;
  const KORMathPoint centre(4.0, 1.0, 0.5);
  KORSphere* a = container.Sphere(KORMathPoint(0.0, 0.0, 0.0), 1.0);
  KORSphere* b = container.Sphere(centre, 2.0);
  const SurSurOperator op(CreateDistance(container.Factory(), a, b, KORAbsoluteMaxDist));
  op->BeginningPoint();
  ASSERT_TRUE(op->NextPoint());
  EXPECT_NEAR(op->GetDistance(), centre.DistanceTo(KORMathPoint(0.0, 0.0, 0.0)) + 3.0, 1e-8);
  EXPECT_NEAR(SurSurPointOf(op->GetCartesianPoint(a)).DistanceTo(SurSurPointOf(op->GetCartesianPoint(b))),
              op->GetDistance(), 1e-9);
  EXPECT_FALSE(op->NextPoint());
}

TEST(KORDistanceSurSur, PlanesComeSecond)
{
  const KOROperatorTestContainer container;
  KORPlane* low = container.PlaneZ0();
  KORPlane* high = container.Plane(KORMathPoint(1.0, 2.0, 3.5), KORMathVector(0.0, 0.0, 1.0));
  const SurSurOperator parallel(CreateDistance(container.Factory(), low, high, KORAbsoluteMinDist));
  parallel->BeginningPoint();
  ASSERT_TRUE(parallel->NextPoint());
  EXPECT_NEAR(parallel->GetDistance(), 3.5, 1e-12);
  EXPECT_FALSE(parallel->NextPoint());

  // A plane given first: the sphere is searched patch by patch, the plane still answers for itself.
  KORSphere* sphere = container.Sphere(KORMathPoint(1.0, 1.0, 5.0), 2.0);
  const SurSurOperator exchanged(CreateDistance(container.Factory(), low, sphere, KORAbsoluteMinDist));
  exchanged->BeginningPoint();
  ASSERT_TRUE(exchanged->NextPoint());
  EXPECT_NEAR(exchanged->GetDistance(), 3.0, 1e-9);
  const KORMathPoint onPlane = SurSurPointOf(exchanged->GetPointOnSurface(low));
  const KORMathPoint onSphere = SurSurPointOf(exchanged->GetPointOnSurface(sphere));
  EXPECT_NEAR(onPlane.GetZ(), 0.0, 1e-12);
  EXPECT_LT(onPlane.DistanceTo(KORMathPoint(1.0, 1.0, 0.0)), 1e-6);
  EXPECT_LT(onSphere.DistanceTo(KORMathPoint(1.0, 1.0, 3.0)), 1e-6);
  EXPECT_EQ(exchanged->GetPointOnSurface(high), nullptr);
}

TEST(KORDistanceSurSur, AgainstAMathPlaneAndItsOwnPlaneGoes)
{
  const KOROperatorTestContainer container;
  KORSphere* sphere = container.Sphere(KORMathPoint(0.0, 0.0, 0.0), 1.5);
  // A tilted plane at 4 from the centre.
  const KORMathVector normal(0.0, 0.6, 0.8);
  KORMathPlane plane(KORMathPoint(0.0, 2.4, 3.2), normal);
  const SurSurOperator op(CreateDistance(container.Factory(), sphere, plane, KORAbsoluteMinDist));
  op->BeginningPoint();
  ASSERT_TRUE(op->NextPoint());
  EXPECT_NEAR(op->GetDistance(), 2.5, 1e-9);
  EXPECT_LT(SurSurPointOf(op->GetCartesianPoint(sphere)).DistanceTo(KORMathPoint(0.0, 0.9, 1.2)), 1e-6);

  const SurSurOperator local(CreateDistance(container.Factory(), sphere, plane, KORLocalMinDist));
  double smallest = 1e300;
  local->BeginningPoint();
  while (local->NextPoint())
    smallest = std::fmin(smallest, local->GetDistance());
  EXPECT_NEAR(smallest, 2.5, 1e-8);
}

TEST(KORDistanceSurSur, GettersOutsideTheSolutions)
{
  const KOROperatorTestContainer container;
  KORSphere* a = container.Sphere(KORMathPoint(0.0, 0.0, 0.0), 1.0);
  KORSphere* b = container.Sphere(KORMathPoint(4.0, 0.0, 0.0), 1.0);
  const SurSurOperator op(CreateDistance(container.Factory(), a, b, KORAbsoluteMinDist, ADVANCED));
  EXPECT_NEAR(op->GetAbsoluteMinDistance(), std::sqrt(KORMathInfinite), 1.0);
  EXPECT_EQ(KORRaisedBy([&] { op->GetDistance(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetDistance"}}));
  op->Run();
  op->BeginningCurve();
  EXPECT_FALSE(op->NextCurve());
  EXPECT_EQ(KORRaisedBy([&] { op->GetPCurve(a); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextCurve", "GetPCurve"}}));
  EXPECT_EQ(KORRaisedBy([&] { op->GetCurveDistance(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextCurve", "GetCurveDistance"}}));
  op->BeginningPoint();
  ASSERT_TRUE(op->NextPoint());
  EXPECT_NEAR(op->GetDistance(), 2.0, 1e-9);
  EXPECT_FALSE(op->NextPoint());
  EXPECT_EQ(KORRaisedBy([&] { op->GetCartesianPoint(a); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetCartesianPoint"}}));
}

// Touching or crossing spheres are at distance zero: the gap's direction is then rounding noise and
// no test of the normals can reject it. Spheres one above the other are nearest at their poles.
TEST(KORDistanceSurSur, SpheresMeetingOrNearestAtTheirPoles)
{
  const KOROperatorTestContainer container;
  KORSphere* unit = container.Sphere(KORMathPoint(0.0, 0.0, 0.0), 1.0);
  const struct
  {
    const char* name;
    KORMathPoint centre;
    double distance;
  } cases[] = {{"touching", {1.2, 1.6, 0.0}, 0.0},
               {"crossing", {0.5, 0.7, 1.1}, 0.0},
               {"touching at their poles", {0.0, 0.0, 2.0}, 0.0},
               {"above, nearest at the poles", {0.0, 0.0, 5.0}, 3.0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORSphere* other = container.Sphere(c.centre, 1.0);
    for (const KORDistanceType type : {KORAbsoluteMinDist, KORLocalMinDist})
    {
      const SurSurOperator op(CreateDistance(container.Factory(), unit, other, type));
      EXPECT_NEAR(op->GetAbsoluteMinDistance(), c.distance, 1e-7) << type;
      op->BeginningPoint();
      if (!op->NextPoint())
      {
        ADD_FAILURE() << "no solution, type " << type;
        continue;
      }
      const KORMathPoint a = SurSurPointOf(op->GetCartesianPoint(unit));
      const KORMathPoint b = SurSurPointOf(op->GetCartesianPoint(other));
      EXPECT_NEAR(a.DistanceTo(b), op->GetDistance(), 1e-9);
      EXPECT_NEAR(a.DistanceTo(KORMathPoint(0.0, 0.0, 0.0)), 1.0, 1e-12) << "the foot lies on the sphere";
      EXPECT_NEAR(b.DistanceTo(c.centre), 1.0, 1e-12);
    }
  }
}

// The absolute minimum between two bicubic graphs over [0, 32]^2, sampled every 8 in x and y. A bump
// at (18, 18) under the saddle z = 1.2 + (x - 18)(y - 18) / 533: by symmetry both are level at (18, 18),
// where the least distance is their heights' difference; the best pair of samples lies at a corner
// where the saddle dips, and descends to a local minimum about 0.7 away. A spike at (28, 20) through a
// sheet sloping down towards x = 0 and bending down away from y = 20: zero, though every sampled basin
// leads away from the spike to the sheet's low edge; only where the surfaces meet starts it.
TEST(KORDistanceSurSur, AbsoluteMinimumBetweenGraphsIsTheLeastOverBoth)
{
  const KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const auto peak = [](double iX0, double iY0, double iHeight, double iWidth) {
    return [=](double x, double y) {
      return iHeight * std::exp(-((x - iX0) * (x - iX0) + (y - iY0) * (y - iY0)) / iWidth);
    };
  };
  const auto heightAt = [](const KORSurface* iGraph, double iX, double iY) {
    return KORSurfacePointAt(*iGraph, KORSurParamAt(*iGraph, iX, iY)).GetZ();
  };
  const struct
  {
    const char* name;
    std::function<double(double, double)> below;
    std::function<double(double, double)> above;
    double x;
    double y;
    bool crossing;
  } cases[] = {
    {"bump under a saddle", peak(18., 18., 1., 1.6),
     [](double x, double y) { return 1.2 + 0.001875 * (x - 18.) * (y - 18.); }, 18., 18., false},
    {"spike through a bent sheet", peak(28., 20., 1.5, 0.8),
     [](double x, double y) { return 0.5 + 0.01 * (x - 28.) - 0.0002 * (y - 20.) * (y - 20.); }, 28., 20., true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORSurface* below = KORGraphSurface(factory, 32, c.below);
    KORSurface* above = KORGraphSurface(factory, 32, c.above);
    const double gap = heightAt(above, c.x, c.y) - heightAt(below, c.x, c.y);
    ASSERT_EQ(gap < 0., c.crossing);
    const SurSurOperator op(CreateDistance(factory, below, above, KORAbsoluteMinDist));
    EXPECT_NEAR(op->GetAbsoluteMinDistance(), c.crossing ? 0. : gap, 1e-7);
    op->BeginningPoint();
    ASSERT_TRUE(op->NextPoint());
    const KORMathPoint a = SurSurPointOf(op->GetCartesianPoint(below));
    const KORMathPoint b = SurSurPointOf(op->GetCartesianPoint(above));
    EXPECT_NEAR(a.DistanceTo(b), op->GetDistance(), 1e-9);
    if (!c.crossing)
    {
      EXPECT_NEAR(a.GetX(), c.x, 1e-3);
      EXPECT_NEAR(a.GetY(), c.y, 1e-3);
    }
  }
}
