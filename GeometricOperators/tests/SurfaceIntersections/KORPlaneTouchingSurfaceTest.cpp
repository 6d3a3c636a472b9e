// A plane touching a surface: a sphere in a tilted frame off the origin, touched at its seam or
// inside its domain, exactly or 1e-9 off (far under the resolution: a contact); and a plane cutting
// the two bumps of a bicubic graph in two closed loops. Each through every operator a caller reaches.

#include "CurveIntersections/KORGraphSurface.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCartesianPoint.h"
#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KORCurvePointAt.h"
#include "KORIntersectionSurSur.h"
#include "KORPCurve.h"
#include "KORPointOnSurface.h"
#include "Support/KORGridComponents.h"
#include "Support/KOROperatorTestSupport.h"
#include "SurfaceIntersections/KORSurSurTestAxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
enum class TouchRoute
{
  Chosen,           // CreateIntersection: the generic operator unless the plane holds a pole
  GenericPlaneFirst, // CreateIntersectionWithInits (plane, surface)
  GenericPlaneLast,  // CreateIntersectionWithInits (surface, plane)
  PlaneSurface       // CreateIntersectionPlnSur
};

const char* TouchRouteName(TouchRoute iRoute)
{
  switch (iRoute)
  {
  case TouchRoute::Chosen:
    return "CreateIntersection";
  case TouchRoute::GenericPlaneFirst:
    return "generic, plane first";
  case TouchRoute::GenericPlaneLast:
    return "generic, plane last";
  case TouchRoute::PlaneSurface:
    return "plane/surface";
  }
  return "";
}

KORIntersectionSurSur* TouchRun(KORGeoFactory* iFactory, TouchRoute iRoute, KORPlane* iPlane, KORSurface* iSurface)
{
  switch (iRoute)
  {
  case TouchRoute::Chosen:
    return CreateIntersection(iFactory, iPlane, iSurface);
  case TouchRoute::GenericPlaneFirst:
    return CreateIntersectionWithInits(iFactory, iPlane, iSurface);
  case TouchRoute::GenericPlaneLast:
    return CreateIntersectionWithInits(iFactory, iSurface, iPlane);
  case TouchRoute::PlaneSurface:
    break;
  }
  return CreateIntersectionPlnSur(iFactory, iPlane, iSurface);
}

constexpr TouchRoute kTouchRoutes[] = {TouchRoute::Chosen, TouchRoute::GenericPlaneFirst, TouchRoute::GenericPlaneLast,
                                       TouchRoute::PlaneSurface};

// The sphere's frame: tilted every way, off the origin; its seam is the half meridian through the first
// direction.
struct TouchFrame
{
  KORMathPoint centre{1.3, -0.7, 2.1};
  KORMathVector first;
  KORMathVector axis;

  TouchFrame()
  {
    first = KORMathVector(1., 0.3, -0.2) / KORMathVector(1., 0.3, -0.2).Norm();
    axis = KORMathVector(0.2, -0.4, 1.);
    axis = axis - (axis * first) * first;
    axis = axis / axis.Norm();
  }

  KORMathVector Direction(double iLongitude, double iLatitude) const
  {
    const KORMathVector second = axis ^ first;
    return std::cos(iLatitude) * (std::cos(iLongitude) * first + std::sin(iLongitude) * second) +
           std::sin(iLatitude) * axis;
  }
};
} // namespace

TEST(KORPlaneTouchingSurface, TangentPlaneMeetsATiltedSphereAtOneContactPoint)
{
  constexpr double kRadius = 2.;
  struct Case
  {
    const char* name;
    double longitude;
    double latitude;
    double gap;
  };
  const Case cases[] = {
    {"at the seam", 0., 0.3, 0.},
    {"at the seam below the equator", 0., -0.4, 0.},
    {"1e-9 off at the seam", 0., 0.3, 1e-9},
    {"inside the domain", 1., 0.5, 0.},
    {"1e-9 off inside the domain", 1., 0.5, 1e-9},
    {"1e-9 off inside the domain, southern side", 2.5, -0.7, 1e-9},
  };
  const TouchFrame frame;
  for (const Case& c : cases)
    for (const TouchRoute route : kTouchRoutes)
    {
      SCOPED_TRACE(std::string(c.name) + ", " + TouchRouteName(route));
      KOROperatorTestContainer container;
      const double r = container.Resolution();
      KORSurface* sphere =
        container.Factory()->CreateSphere(KORSurSurTestAxis(frame.centre, frame.first, frame.axis), kRadius);
      const KORMathVector direction = frame.Direction(c.longitude, c.latitude);
      KORPlane* plane = container.Plane(frame.centre + (kRadius + c.gap) * direction, direction);
      KORIntersectionSurSur* run = TouchRun(container.Factory(), route, plane, sphere);
      ASSERT_NE(run, nullptr);
      EXPECT_EQ(run->GetNumberOfCurves(), 0);
      EXPECT_EQ(run->GetNumberOfSurfaces(), 0);
      EXPECT_EQ(run->GetNumberOfPoints(), 1);
      const KORMathPoint contact = frame.centre + kRadius * direction;
      run->BeginningPoint();
      while (run->NextPoint())
      {
        KORMathPoint place;
        run->GetCartesianPoint()->GetMathPoint(place);
        EXPECT_LT(place.DistanceTo(contact), r);
        for (KORSurface* surface : {static_cast<KORSurface*>(plane), sphere})
        {
          KORSurParam param;
          run->GetPointOnSurface(surface)->GetParam(param);
          EXPECT_LT(KORSurfacePointAt(*surface, param).DistanceTo(contact), r);
        }
      }
      Remove(run);
    }
}

namespace
{
// A bicubic graph over [0, 12]^2 of two bumps, of heights 1 and 0.8, about (4, 6) and (8, 6): cut at
// z = 0.2 apart, each in a loop across four patches.
double TwoBumps(double iX, double iY)
{
  const auto bump = [&](double iCentreX) {
    return std::exp(-((iX - iCentreX) * (iX - iCentreX) + (iY - 6.) * (iY - 6.)));
  };
  return bump(4.) + 0.8 * bump(8.);
}

// Points of a curve at iCount + 1 even steps of its limits.
std::vector<KORMathPoint> TouchSamples(const KORCurve& iCurve,
                                       const std::function<KORMathPoint(const KORCrvParam&)>& iPointAt, int iCount)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  std::vector<KORMathPoint> samples;
  for (int k = 0; k <= iCount; ++k)
    samples.push_back(iPointAt(KORCrvParam(double(k) / iCount, limits)));
  return samples;
}
} // namespace

TEST(KORPlaneTouchingSurface, PlaneAcrossTwoBumpsGivesTwoClosedLoops)
{
  constexpr long kArcs = 12;
  struct Case
  {
    const char* name;
    KORMathPoint origin;
    KORMathVector normal;
  };
  const Case cases[] = {
    {"the plane z = 0.2", KORMathPoint(0., 0., 0.2), KORMathVector(0., 0., 1.)},
    {"a tilted plane through (6, 6, 0.25)", KORMathPoint(6., 6., 0.25),
     KORMathVector(0.01, -0.005, 1.) / KORMathVector(0.01, -0.005, 1.).Norm()},
  };
  const TouchRoute routes[] = {TouchRoute::Chosen, TouchRoute::GenericPlaneLast, TouchRoute::PlaneSurface};
  for (const Case& c : cases)
    for (const TouchRoute route : routes)
    {
      SCOPED_TRACE(std::string(c.name) + ", " + TouchRouteName(route));
      KOROperatorTestContainer container;
      const double r = container.Resolution();
      KORSurface* graph = KORGraphSurface(container.Factory(), kArcs, TwoBumps);
      KORPlane* plane = container.Plane(c.origin, c.normal);
      const auto heightOver = [&](double iX, double iY) {
        return KORSurfacePointAt(*graph, KORSurParamAt(*graph, iX, iY)).GetZ();
      };
      const auto planeHeight = [&](double iX, double iY) {
        return c.origin.GetZ() -
               (c.normal.GetX() * (iX - c.origin.GetX()) + c.normal.GetY() * (iY - c.origin.GetY())) / c.normal.GetZ();
      };
      // Two loops and nothing else, as the grid of the graph's heights over the plane shows.
      ASSERT_EQ(KORComponentsOnGrid([&](double x, double y) { return heightOver(x, y) - planeHeight(x, y); }, double(kArcs)),
                2);
      KORIntersectionSurSur* run = TouchRun(container.Factory(), route, plane, graph);
      ASSERT_NE(run, nullptr);
      EXPECT_EQ(run->GetNumberOfPoints(), 0);
      EXPECT_EQ(run->GetNumberOfSurfaces(), 0);
      EXPECT_EQ(run->GetNumberOfCurves(), 2);
      // Each loop about one bump: its centre of samples there, every end meeting another.
      std::vector<double> centres;
      run->BeginningCurve();
      while (run->NextCurve())
      {
        const KORCurve* curve = run->GetCurve();
        ASSERT_NE(curve, nullptr);
        const std::vector<KORMathPoint> samples =
          TouchSamples(*curve, [curve](const KORCrvParam& t) { return KORPointAt(curve, t); }, 400);
        EXPECT_LT(samples.front().DistanceTo(samples.back()), r);
        double x = 0.;
        for (const KORMathPoint& p : samples)
        {
          x += p.GetX() / double(samples.size());
          EXPECT_LT(std::fabs(p.GetZ() - heightOver(p.GetX(), p.GetY())), r);
          EXPECT_LT(std::fabs((p - c.origin) * c.normal), r);
        }
        centres.push_back(x);
        for (KORSurface* surface : {static_cast<KORSurface*>(plane), graph})
        {
          const KORPCurve* pcurve = run->GetPCurve(surface);
          ASSERT_NE(pcurve, nullptr);
          for (const KORMathPoint& p : TouchSamples(
                 *pcurve, [&](const KORCrvParam& t) { return KORSurfacePointAt(*surface, KORUVAt(pcurve, t)); }, 100))
          {
            EXPECT_LT(std::fabs(p.GetZ() - heightOver(p.GetX(), p.GetY())), r);
            EXPECT_LT(std::fabs((p - c.origin) * c.normal), r);
          }
        }
      }
      if (centres.size() == 2)
      {
        EXPECT_NEAR(std::min(centres[0], centres[1]), 4., 0.1);
        EXPECT_NEAR(std::max(centres[0], centres[1]), 8., 0.1);
      }
      Remove(run);
    }
}

// A graph whose border y = 0 rises above the plane z = 0.35 by at most 0.006 over [4.5, 5.4]: there the
// intersection leaves the domain and comes back, in a dip of 0.03 that a march steps over. Each
// component ends where it leaves the domain, and none runs outside it.
TEST(KORPlaneTouchingSurface, CurvesGrazingABorderEndWhereTheyLeaveTheDomain)
{
  constexpr long kArcs = 10;
  constexpr double kLevel = 0.35;
  const auto wideBumps = [](double iX, double iY) {
    const auto bump = [&](double iCentreX, double iCentreY) {
      return std::exp(-((iX - iCentreX) * (iX - iCentreX) + (iY - iCentreY) * (iY - iCentreY)) / 20.);
    };
    return bump(3.37, 5.37) + 0.8 * bump(7.185, 5.37);
  };
  for (const TouchRoute route : {TouchRoute::Chosen, TouchRoute::GenericPlaneLast, TouchRoute::PlaneSurface})
  {
    SCOPED_TRACE(TouchRouteName(route));
    KOROperatorTestContainer container;
    const double r = container.Resolution();
    KORSurface* graph = KORGraphSurface(container.Factory(), kArcs, wideBumps);
    KORPlane* plane = container.Plane(KORMathPoint(0., 0., kLevel), KORMathVector(0., 0., 1.));
    const auto heightOver = [&](double iX, double iY) {
      return KORSurfacePointAt(*graph, KORSurParamAt(*graph, iX, iY)).GetZ();
    };
    const long components = KORComponentsOnGrid([&](double x, double y) { return heightOver(x, y) - kLevel; },
                                                 double(kArcs));
    ASSERT_EQ(components, 4);
    KORIntersectionSurSur* run = TouchRun(container.Factory(), route, plane, graph);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetNumberOfPoints(), 0);
    EXPECT_EQ(run->GetNumberOfCurves(), components);
    const auto onBorder = [&](const KORMathPoint& p) {
      return std::min({std::fabs(p.GetX()), std::fabs(p.GetY()), std::fabs(p.GetX() - kArcs),
                       std::fabs(p.GetY() - kArcs)}) < r;
    };
    run->BeginningCurve();
    for (long index = 0; run->NextCurve(); ++index)
    {
      const KORCurve* curve = run->GetCurve();
      ASSERT_NE(curve, nullptr);
      const std::vector<KORMathPoint> samples =
        TouchSamples(*curve, [curve](const KORCrvParam& t) { return KORPointAt(curve, t); }, 400);
      EXPECT_TRUE(onBorder(samples.front())) << "curve " << index;
      EXPECT_TRUE(onBorder(samples.back())) << "curve " << index;
      for (const KORMathPoint& p : samples)
      {
        EXPECT_GT(std::min(p.GetX(), p.GetY()), -r) << "curve " << index;
        EXPECT_LT(std::max(p.GetX(), p.GetY()), kArcs + r) << "curve " << index;
        EXPECT_LT(std::fabs(p.GetZ() - kLevel), r);
        EXPECT_LT(std::fabs(p.GetZ() - heightOver(std::clamp(p.GetX(), 0., double(kArcs)),
                                                  std::clamp(p.GetY(), 0., double(kArcs)))),
                  r);
      }
    }
    Remove(run);
  }
}
