// A plane against a sphere at its hard places: the poles, where the borders v = min and v = max
// collapse; the seam, where the borders u = min and u = max are one half meridian; tangent contacts.
// The sphere has radius 2 about the origin, its axis along z and its seam at longitude 0 (+x).

#include "KORCartesianPoint.h"
#include "KORCreateIntersection.h"
#include "KORMathConstants.h"
#include "Support/KOROperatorTestSupport.h"
#include "PlaneIntersections/KORPlnSurTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr double kPlnSurSphereRadius = 2.;

KORMathVector PlnSurSphereDirection(double iLongitude, double iLatitude)
{
  return KORMathVector(std::cos(iLongitude) * std::cos(iLatitude), std::sin(iLongitude) * std::cos(iLatitude),
                       std::sin(iLatitude));
}

KORMathPoint PlnSurAlong(const KORMathVector& iDirection, double iDistance)
{
  return KORMathPoint(iDistance * iDirection.GetX(), iDistance * iDirection.GetY(), iDistance * iDirection.GetZ());
}

// The widest gap between the angles (in [-pi, pi]) of a set of samples, the turn included when iClosed.
double PlnSurWidestGap(std::vector<double> ioAngles, bool iClosed)
{
  std::sort(ioAngles.begin(), ioAngles.end());
  double widest = iClosed ? ioAngles.front() + 2. * KORPI - ioAngles.back() : 0.;
  for (std::size_t k = 1; k < ioAngles.size(); ++k)
    widest = std::max(widest, ioAngles[k] - ioAngles[k - 1]);
  return widest;
}
} // namespace

TEST(KORIntersectionPlnSurSphereTest, PlaneThroughTheAxisGivesTheGreatCircleEachHalfOnce)
{
  // At longitude 0 (and pi) the plane holds the seam, both of its borders; at the others the curves run
  // from the equator to the poles, where the surface is singular.
  for (const double longitude : {0., KORPI, 0.3, 1., KORPI / 2., 4.})
  {
    SCOPED_TRACE(longitude);
    KOROperatorTestContainer container;
    KORSurface* sphere = container.Sphere(KORMathPoint(), kPlnSurSphereRadius);
    const KORMathVector along = PlnSurSphereDirection(longitude, 0.);
    KORPlane* plane = container.Plane(KORMathPoint(), KORMathVector(-along.GetY(), along.GetX(), 0.));
    KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, sphere)};
    const double r = container.Resolution();
    EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
    EXPECT_EQ(run.op->GetNumberOfSurfaces(), 0);
    ASSERT_EQ(run.op->GetNumberOfCurves(), 2);
    const KORPlnSurCurveSamples samples =
      KORPlnSurCheckCurvesOnBoth(*run.op, plane, sphere, KORPlnSurDistanceTo(sphere), r);
    // One half meridian on each side of the axis, from one pole to the other without a gap.
    int sides = 0;
    for (const std::vector<KORMathPoint>& curve : samples.curves)
    {
      const double side = curve[curve.size() / 2].GetX() * along.GetX() + curve[curve.size() / 2].GetY() * along.GetY();
      sides += side > 0. ? 1 : -1;
      std::vector<double> latitudes;
      for (const KORMathPoint& point : curve)
      {
        const double across = point.GetX() * along.GetX() + point.GetY() * along.GetY();
        EXPECT_GT(side > 0. ? across : -across, -r);
        latitudes.push_back(std::asin(std::clamp(point.GetZ() / kPlnSurSphereRadius, -1., 1.)));
      }
      EXPECT_NEAR(std::fabs(curve.front().GetZ()), kPlnSurSphereRadius, r);
      EXPECT_NEAR(curve.front().GetZ() + curve.back().GetZ(), 0., r);
      EXPECT_LT(PlnSurWidestGap(latitudes, false), 0.3);
    }
    EXPECT_EQ(sides, 0);
  }
}

TEST(KORIntersectionPlnSurSphereTest, PlaneThroughAPoleGivesItsCircleAndNoPoint)
{
  // The circle leaves the parameter plane at the pole, a singular point the border search meets.
  for (const double tilt : {0.3, 1., 1.4})
  {
    SCOPED_TRACE(tilt);
    KOROperatorTestContainer container;
    KORSurface* sphere = container.Sphere(KORMathPoint(), kPlnSurSphereRadius);
    const KORMathVector normal = PlnSurSphereDirection(0.2, KORPIBY2 - tilt);
    const KORMathPoint pole(0., 0., kPlnSurSphereRadius);
    KORPlane* plane = container.Plane(pole, normal);
    KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, sphere)};
    EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
    EXPECT_EQ(run.op->GetNumberOfSurfaces(), 0);
    const KORPlnSurCurveSamples samples =
      KORPlnSurCheckCurvesOnBoth(*run.op, plane, sphere, KORPlnSurDistanceTo(sphere), container.Resolution());
    ASSERT_GE(samples.curves.size(), 1u);
    // The whole circle, about its centre c n, c the plane's distance to the sphere's centre.
    const double c = kPlnSurSphereRadius * normal.GetZ();
    const KORMathPoint centre = PlnSurAlong(normal, c);
    const KORMathVector first = (pole - centre) / (pole - centre).Norm();
    const KORMathVector second = normal ^ first;
    std::vector<double> angles;
    for (const std::vector<KORMathPoint>& curve : samples.curves)
      for (const KORMathPoint& point : curve)
        angles.push_back(std::atan2((point - centre) * second, (point - centre) * first));
    EXPECT_LT(PlnSurWidestGap(angles, true), 0.3);
  }
}

TEST(KORIntersectionPlnSurSphereTest, TangentPlaneGivesOnePointAtTheContact)
{
  // A contact is one point wherever it lies, and a plane a gap far under the resolution away touches.
  struct Case
  {
    const char* name;
    double longitude;
    double latitude;
    double gap;
  };
  const Case cases[] = {
    {"at a seam point", 0., 0.3, 0.},
    {"at a pole", 0., KORPIBY2, 0.},
    {"inside the domain", 1., 0.5, 0.},
    {"1e-9 off inside the domain", 1., 0.5, 1e-9},
    {"1e-9 off at a pole", 0., -KORPIBY2, 1e-9},
    {"1e-9 off at a seam point", 0., -0.4, 1e-9},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KOROperatorTestContainer container;
    KORSurface* sphere = container.Sphere(KORMathPoint(), kPlnSurSphereRadius);
    const KORMathVector direction = PlnSurSphereDirection(c.longitude, c.latitude);
    KORPlane* plane = container.Plane(PlnSurAlong(direction, kPlnSurSphereRadius + c.gap), direction);
    KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, sphere)};
    const double r = container.Resolution();
    EXPECT_EQ(run.op->GetNumberOfCurves(), 0);
    EXPECT_EQ(run.op->GetNumberOfSurfaces(), 0);
    ASSERT_EQ(run.op->GetNumberOfPoints(), 1);
    ASSERT_TRUE(run.op->NextPoint());
    const KORMathPoint contact = PlnSurAlong(direction, kPlnSurSphereRadius);
    KORMathPoint place;
    run.op->GetCartesianPoint()->GetMathPoint(place);
    EXPECT_LT(place.DistanceTo(contact), r);
    KORSurParam onPlane;
    KORSurParam onSphere;
    run.op->GetSurParam(onSphere, onPlane);
    EXPECT_LT(KORSurfacePointAt(*plane, onPlane).DistanceTo(contact), r);
    EXPECT_LT(KORSurfacePointAt(*sphere, onSphere).DistanceTo(contact), r);
    EXPECT_FALSE(run.op->NextPoint());
  }
}
