#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCrvLimits.h"
#include "KOREdgeCurve.h"
#include "KORIntersectionSurSurGen.h"

#include "KORMathBox.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurLimits.h"
#include "KORTorus.h"
#include "KORSurSurResultCurve.h"
#include "KORSurSurResultCurveOnBorder.h"
#include "Support/KOROperatorTestSupport.h"
#include "SurfaceIntersections/KORSurSurDomainValues.h"
#include "SurfaceIntersections/KORSurSurTestAxes.h"
#include "SurfaceIntersections/KORSurSurTestTwinCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
KORSurface* CylinderZ(const KOROperatorTestContainer& iContainer, double iRadius)
{
  return iContainer.Cylinder(
      KORSurSurTestAxis(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.)), iRadius);
}

KORSurface* CylinderX(const KOROperatorTestContainer& iContainer, double iRadius)
{
  return iContainer.Cylinder(
      KORSurSurTestAxis(KORMathPoint(), KORMathVector(0., 1., 0.), KORMathVector(1., 0., 0.)), iRadius);
}

KORSurface* TorusZ(const KOROperatorTestContainer& iContainer, double iMajor, double iMinor)
{
  return iContainer.Factory()->CreateTorus(
      KORSurSurTestAxis(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.)), iMajor, 0., 2. * M_PI,
      iMinor, 0., 2. * M_PI);
}

// The plane through the origin with normal iNormal, limited to [-3, 3] in both parameters.
KORSurface* LimitedPlane(const KOROperatorTestContainer& iContainer, const KORMathVector& iNormal)
{
  KORPlane* plane = iContainer.Plane(KORMathPoint(), iNormal);
  KORSurLimits limits;
  limits.SetExtremities(-3., -3., 3., 3., plane->GetParamReference());
  plane->SetLimits(limits);
  return plane;
}

KORMathPoint PointOn(const KORSurface* iSurface, double iU, double iV)
{
  return KORSurfacePointAt(*iSurface, KORSurParamAt(*iSurface, iU, iV));
}

using Polylines = std::vector<std::vector<KORMathPoint>>;

// The 3D marching points of every result curve, each the middle of the two surfaces' points, after
// checking that the two lie within the resolution.
Polylines CurvePoints(KORIntersectionSurSurGen& iOperator, double iResolution)
{
  Polylines polylines;
  for (long c = 0; c < iOperator.GetNumberOfCurves(); ++c)
  {
    std::vector<KORMathPoint>& points = polylines.emplace_back();
    const KORMathSetOfPointsND* set = iOperator.GetCurveSolution(c)->GetDefinitionPoints();
    EXPECT_GE(set->GetNumberOfPoints(), 2);
    for (long k = 0; k < set->GetNumberOfPoints(); ++k)
    {
      const double* x = set->GetPoint(k);
      const KORMathPoint p = PointOn(iOperator.GetSurface(0), x[0], x[1]);
      const KORMathPoint q = PointOn(iOperator.GetSurface(1), x[2], x[3]);
      EXPECT_LE((p - q).Norm(), iResolution * (1. + 1e-9));
      points.push_back(KORMathPoint(0.5 * (p.GetX() + q.GetX()), 0.5 * (p.GetY() + q.GetY()),
                                    0.5 * (p.GetZ() + q.GetZ())));
    }
  }
  return polylines;
}

// The largest distance from a point of iFrom to the nearest polyline of iTo.
double LargestGap(const std::vector<KORMathPoint>& iFrom, const Polylines& iTo)
{
  double largest = 0.;
  for (const KORMathPoint& p : iFrom)
  {
    double nearest = 1e20;
    for (const std::vector<KORMathPoint>& polyline : iTo)
      for (size_t k = 0; k + 1 < polyline.size(); ++k)
        nearest = std::min(nearest, KORTestDistanceToSegment(p, polyline[k], polyline[k + 1]));
    largest = std::max(largest, nearest);
  }
  return largest;
}

struct KnownCase
{
  std::string name;
  std::function<KORSurface*(const KOROperatorTestContainer&)> first;
  std::function<KORSurface*(const KOROperatorTestContainer&)> second;
  // The distance of a 3D point to the expected intersection.
  std::function<double(const KORMathPoint&)> offCurve;
  // Samples of the expected intersection that the curves must pass near.
  std::vector<KORMathPoint> samples;
};

std::vector<KORMathPoint> CircleSamples(double iRadius, double iHeight)
{
  std::vector<KORMathPoint> samples;
  for (int k = 0; k < 12; ++k)
    samples.emplace_back(iRadius * std::cos(k * M_PI / 6.), iRadius * std::sin(k * M_PI / 6.), iHeight);
  return samples;
}

// Points of the curve where x^2 + y^2 = 1 meets y^2 + z^2 = R^2, R < 1, on the side of the sign of x.
std::vector<KORMathPoint> CylinderLoopSamples(double iRadius, double iSign)
{
  std::vector<KORMathPoint> samples;
  for (int k = 0; k < 12; ++k)
  {
    const double y = iRadius * std::cos(k * M_PI / 6.);
    const double z = iRadius * std::sin(k * M_PI / 6.);
    samples.emplace_back(iSign * std::sqrt(1. - y * y), y, z);
  }
  return samples;
}

// iCount samples of each of the two ellipses where x^2 + y^2 = 1 meets y^2 + z^2 = 1: x = z and x = -z.
std::vector<KORMathPoint> EllipseSamples(int iCount)
{
  std::vector<KORMathPoint> samples;
  for (int k = 0; k < iCount; ++k)
  {
    const double c = std::cos(2. * M_PI * k / iCount);
    const double s = std::sin(2. * M_PI * k / iCount);
    samples.emplace_back(c, s, c);
    samples.emplace_back(c, s, -c);
  }
  return samples;
}

std::vector<KnownCase> KnownCases()
{
  const double zCircle = std::sqrt(1. - 0.3125 * 0.3125);
  std::vector<KORMathPoint> circles = CircleSamples(2.3125, zCircle);
  for (const KORMathPoint& p : CircleSamples(2.3125, -zCircle))
    circles.push_back(p);
  std::vector<KORMathPoint> loops = CylinderLoopSamples(0.6, 1.);
  for (const KORMathPoint& p : CylinderLoopSamples(0.6, -1.))
    loops.push_back(p);
  const std::vector<KORMathPoint> ellipses = EllipseSamples(12);
  std::vector<KORMathPoint> greatCircle;
  for (int k = 0; k < 12; ++k)
    greatCircle.emplace_back(0., std::cos(k * M_PI / 6.), std::sin(k * M_PI / 6.));
  return {
      // Through both poles of the sphere: the marching starts beside them.
      {"sphere and a plane through its poles", [](const auto& c) { return c.Sphere(KORMathPoint(), 1.); },
       [](const auto& c) { return LimitedPlane(c, KORMathVector(1., 0., 0.)); },
       [](const KORMathPoint& p) { return std::fabs(p.GetX()) + std::fabs(std::hypot(p.GetY(), p.GetZ()) - 1.); },
       greatCircle},
      {"perpendicular cylinders of equal radii", [](const auto& c) { return CylinderZ(c, 1.); },
       [](const auto& c) { return CylinderX(c, 1.); },
       [](const KORMathPoint& p) { return std::min(std::fabs(p.GetX() - p.GetZ()), std::fabs(p.GetX() + p.GetZ())); },
       ellipses},
      {"perpendicular cylinders of radii 1 and 0.6", [](const auto& c) { return CylinderZ(c, 1.); },
       [](const auto& c) { return CylinderX(c, 0.6); },
       [](const KORMathPoint& p)
       {
         return std::fabs(std::hypot(p.GetX(), p.GetY()) - 1.) + std::fabs(std::hypot(p.GetY(), p.GetZ()) - 0.6);
       },
       loops},
      {"sphere of radius 2.5 and coaxial torus (2, 1)", [](const auto& c) { return c.Sphere(KORMathPoint(), 2.5); },
       [](const auto& c) { return TorusZ(c, 2., 1.); },
       [zCircle](const KORMathPoint& p)
       { return std::fabs(std::hypot(p.GetX(), p.GetY()) - 2.3125) + std::fabs(std::fabs(p.GetZ()) - zCircle); },
       circles},
  };
}
} // namespace

// Each known intersection: every marching point lies on both surfaces and on the expected curves,
// the curves pass by every part of them, and the operands swapped give the same curves: as many, each
// within the resolution of its twin.
TEST(KORIntersectionSurSurGenRun, KnownIntersectionsOfTwoSurfaces)
{
  for (const KnownCase& known : KnownCases())
  {
    SCOPED_TRACE(known.name);
    KOROperatorTestContainer container;
    const double r = container.Resolution();
    KORSurface* first = known.first(container);
    KORSurface* second = known.second(container);
    Polylines points[2];
    KORSurSurTestPolylines runs[2];
    for (int swapped = 0; swapped < 2; ++swapped)
    {
      KORIntersectionSurSurGen intersection(container.Factory(), swapped ? second : first, swapped ? first : second);
      EXPECT_EQ(intersection.Run(), 0);
      // A second run starts from nothing and finds the same.
      const long curves = intersection.GetNumberOfCurves();
      const long pointCount = intersection.GetNumberOfPoints();
      intersection.Run();
      EXPECT_EQ(intersection.GetNumberOfCurves(), curves);
      EXPECT_EQ(intersection.GetNumberOfPoints(), pointCount);
      ASSERT_GT(curves, 0);
      points[swapped] = CurvePoints(intersection, r);
      for (const std::vector<KORMathPoint>& polyline : points[swapped])
        for (const KORMathPoint& p : polyline)
          EXPECT_LT(known.offCurve(p), 10. * r);
      // The p-curves and the edge curve made from the curves run along the intersection too.
      for (long c = 0; c < intersection.GetNumberOfCurves(); ++c)
      {
        const KORCurve* edge = intersection.GetCurveSolution(c)->GetEdgeCurve(0);
        ASSERT_NE(edge, nullptr);
        KORCrvLimits edgeLimits;
        edge->GetLimits(edgeLimits);
        for (int k = 0; k <= 10; ++k)
          EXPECT_LT(known.offCurve(KORPointAt(edge, KORCrvParam(k / 10., edgeLimits))), 10. * r);
        for (long s = 0; s < 2; ++s)
        {
          KORSurface* surface = intersection.GetSurface(s);
          const KORPCurve* pcurve = intersection.GetCurveSolution(c)->GetPCurve(surface, 0);
          ASSERT_NE(pcurve, nullptr);
          KORCrvLimits limits;
          pcurve->GetLimits(limits);
          for (int k = 0; k <= 10; ++k)
            EXPECT_LT(known.offCurve(KORSurfacePointAt(*surface, KORUVAt(pcurve, KORCrvParam(k / 10., limits)))),
                      10. * r);
        }
      }
      // Chords of the marching deflection: within a tenth of the curves' size.
      EXPECT_LT(LargestGap(known.samples, points[swapped]), 0.1);
      runs[swapped] = KORSurSurTestEdgeCurveSamples(intersection, 500);
    }
    KORSurSurTestExpectTwinRuns(runs, r);
  }
}

// A plane touching a sphere: a point at the contact and no curve; surfaces far apart: nothing.
TEST(KORIntersectionSurSurGenRun, ContactPointAndSurfacesApart)
{
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  KORSurface* plane = LimitedPlane(container, KORMathVector(0., 0., 1.));
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 0., -1.), 1.);
  KORIntersectionSurSurGen touching(container.Factory(), sphere, plane);
  touching.Run();
  EXPECT_EQ(touching.GetNumberOfCurves(), 0);
  ASSERT_GE(touching.GetNumberOfPoints(), 1);
  for (long k = 0; k < touching.GetNumberOfPoints(); ++k)
  {
    double x[4];
    touching.GetPointSolution(k)->GetPoint(x);
    EXPECT_LT((PointOn(sphere, x[0], x[1]) - KORMathPoint()).Norm(), 10. * r);
    EXPECT_LT((PointOn(plane, x[2], x[3]) - KORMathPoint()).Norm(), 10. * r);
  }

  KORIntersectionSurSurGen apart(container.Factory(), container.Sphere(KORMathPoint(0., 0., -5.), 1.), plane);
  apart.Run();
  EXPECT_EQ(apart.IsIntersecting(), 0);
  EXPECT_EQ(apart.GetNumberOfCurves(), 0);
  EXPECT_EQ(apart.GetNumberOfPoints(), 0);
  EXPECT_FALSE(apart.NextPoint());
}

namespace
{
// A cylinder with a border lying on the plane z = 0, and its expected confusion there.
struct BorderOnPlaneCase
{
  std::string name;
  std::function<KORSurface*(const KOROperatorTestContainer&)> cylinder;
  // The distance of a 3D point to the cylinder.
  std::function<double(const KORMathPoint&)> offCylinder;
  bool linear;
  KORMathPoint ends[2];
};

// Dense samples of what a caller receives of a curve: its edge curve and its p-curves on both surfaces.
std::vector<KORMathPoint> ReceivedCurvePoints(KORIntersectionSurSurGen& iOperator, KORSurSurResultCurve& iCurve)
{
  std::vector<KORMathPoint> samples;
  KORCrvLimits limits;
  const KORCurve* edge = iCurve.GetEdgeCurve(0);
  EXPECT_NE(edge, nullptr);
  if (edge)
  {
    edge->GetLimits(limits);
    for (int k = 0; k <= 400; ++k)
      samples.push_back(KORPointAt(edge, KORCrvParam(k / 400., limits)));
  }
  for (long s = 0; s < 2; ++s)
  {
    KORSurface* surface = iOperator.GetSurface(s);
    const KORPCurve* pcurve = iCurve.GetPCurve(surface, 0);
    pcurve->GetLimits(limits);
    for (int k = 0; k <= 400; ++k)
      samples.push_back(KORSurfacePointAt(*surface, KORUVAt(pcurve, KORCrvParam(k / 400., limits))));
  }
  return samples;
}
} // namespace

// A cylinder whose border lies on a plane: a ruling (a segment in both parameter planes) or its end
// circle (a curve on the plane). The border confusion is a border result curve made from what the
// curve/surface intersection knows of the border: its segment, or its quintic data carried over to
// the cylinder's border, which keeps the cylinder's p-curve on the border iso exactly. Everything the
// caller receives lies on both surfaces, cut to the plane's domain, and the ends of the border
// confusion are result points of the border step.
TEST(KORIntersectionSurSurGenRun, BorderLyingOnTheOtherSurface)
{
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  KORSurface* plane = LimitedPlane(container, KORMathVector(0., 0., 1.));
  const std::vector<BorderOnPlaneCase> cases = {
    // Radius 1 about the line y = 0, z = -1: its border at u = pi/2 is the ruling y = 0, z = 0.
    {"ruling", [](const auto& c) { return c.Factory()->CreateCylinder(
        KORSurSurTestAxis(KORMathPoint(0., 0., -1.), KORMathVector(0., 1., 0.), KORMathVector(1., 0., 0.)), 1., -5.,
        5., M_PI / 2., M_PI); },
     [](const KORMathPoint& p) { return std::fabs(std::hypot(p.GetY(), p.GetZ() + 1.) - 1.); }, true,
     {KORMathPoint(-3., 0., 0.), KORMathPoint(3., 0., 0.)}},
    // Half of the unit cylinder about z, above z = 0: its border at v = 0 is a half circle.
    {"end circle", [](const auto& c) { return c.Factory()->CreateCylinder(
        KORSurSurTestAxis(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.)), 1., 0., 2., 0.,
        M_PI); },
     [](const KORMathPoint& p) { return std::fabs(std::hypot(p.GetX(), p.GetY()) - 1.); }, false,
     {KORMathPoint(-1., 0., 0.), KORMathPoint(1., 0., 0.)}},
  };
  for (const BorderOnPlaneCase& known : cases)
  {
    KORSurSurTestPolylines runs[2];
    for (int swapped = 0; swapped < 2; ++swapped)
    {
      SCOPED_TRACE(known.name + (swapped ? ", swapped" : ""));
      KORSurface* cylinder = known.cylinder(container);
      KORIntersectionSurSurGen intersection(container.Factory(), swapped ? plane : cylinder,
                                            swapped ? cylinder : plane);
      intersection.Run();
      ASSERT_EQ(intersection.GetNumberOfCurves(), 1);
      auto* curve = dynamic_cast<KORSurSurResultCurveOnBorder*>(intersection.GetCurveSolution(0));
      ASSERT_NE(curve, nullptr);
      const long onCylinder = swapped ? 1 : 0;
      EXPECT_EQ(curve->IsLine(0), known.linear);
      EXPECT_EQ(curve->IsLine(1), known.linear);
      if (!known.linear)
      {
        ASSERT_TRUE(curve->HasConstructionData());
        // On the cylinder the data run along its border v = 0: v and its derivatives are exactly 0.
        for (long k = 0; k < curve->GetConstructionData(1)->GetNumberOfPoints(); ++k)
          for (long d = 1; d < 4; ++d)
            EXPECT_EQ(curve->GetConstructionData(d)->GetPoint(k)[2 * onCylinder + 1], 0.) << d << " " << k;
        EXPECT_GE(curve->GetConstructionData(1)->GetNumberOfPoints(), 3);
      }
      const std::vector<KORMathPoint> samples = ReceivedCurvePoints(intersection, *curve);
      double reach[2] = {1e20, 1e20};
      for (const KORMathPoint& p : samples)
      {
        EXPECT_LE(std::fabs(p.GetZ()), r);
        EXPECT_LE(known.offCylinder(p), r);
        EXPECT_LE(std::max(std::fabs(p.GetX()), std::fabs(p.GetY())), 3. + r);
        for (int e = 0; e < 2; ++e)
          reach[e] = std::min(reach[e], (p - known.ends[e]).Norm());
      }
      EXPECT_LE(reach[0], r);
      EXPECT_LE(reach[1], r);
      runs[swapped] = KORSurSurTestEdgeCurveSamples(intersection, 400);
      // Both ends of the border confusion are result points of the border step (the cleaning drops
      // them at the end of the run, as they lie on the curve).
      intersection.Reset();
      intersection.ComputeBorderPoints();
      for (const KORMathPoint& end : known.ends)
      {
        bool found = false;
        for (long k = 0; k < intersection.GetNumberOfPoints(); ++k)
        {
          double x[4];
          intersection.GetPointSolution(k)->GetPoint(x);
          found = found || (PointOn(intersection.GetSurface(0), x[0], x[1]) - end).Norm() < 10. * r;
        }
        EXPECT_TRUE(found) << end.GetX();
      }
    }
    SCOPED_TRACE(known.name);
    KORSurSurTestExpectTwinRuns(runs, r);
  }
}

// The second cylinder's working domain stops at x = 0.9, across the loop (x from 0.8 to 1): the curves
// end there, unless the marching is to reach the first surface's boundary only, when they run on
// within the second's maximal limits round the whole loop.
TEST(KORIntersectionSurSurGenRun, ReachingTheBoundaryOfTheFirstSurface)
{
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  KORSurface* big = CylinderZ(container, 1.);
  KORSurface* small = CylinderX(container, 0.6);
  KORSurLimits cut;
  small->GetLimits(cut);
  const auto [uMin, vMin, uMax, vMax] = KORSurSurDomainValues(cut);
  cut.SetExtremities(uMin, 0.9, uMax, vMax, cut.GetReference());
  double lowest[2] = {0., 0.};
  for (int reach = 0; reach < 2; ++reach)
  {
    KORIntersectionSurSurGen intersection(container.Factory(), big, small);
    intersection.HoldDomain(nullptr, &cut);
    if (reach)
      intersection.ReachBoundaryOf(0L);
    intersection.Run();
    ASSERT_GT(intersection.GetNumberOfCurves(), 0);
    lowest[reach] = 1.;
    for (const std::vector<KORMathPoint>& polyline : CurvePoints(intersection, r))
      for (const KORMathPoint& p : polyline)
        lowest[reach] = std::min(lowest[reach], p.GetX());
  }
  EXPECT_GT(lowest[0], 0.9 - 10. * r);
  EXPECT_LT(lowest[1], 0.8 + 10. * r);
}

// A plane whose domain holds the whole search box is taken as unbounded: no border of its own, and the
// equator of a sphere is still found, from the sphere's borders alone.
TEST(KORIntersectionSurSurGenRun, PlaneHoldingTheSearchBoxHasNoBorder)
{
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  KORSurface* plane = LimitedPlane(container, KORMathVector(0., 0., 1.));
  KORSurface* sphere = container.Sphere(KORMathPoint(), 1.);
  for (const bool withBox : {false, true})
  {
    KORIntersectionSurSurGen intersection(container.Factory(), sphere, plane);
    if (withBox)
      intersection.SearchInBox(KORMathBox(-2., -2., -2., 2., 2., 2.));
    intersection.Run();
    EXPECT_EQ(intersection.GetInfiniteBorder(1), withBox ? 1 : 0);
    EXPECT_EQ(intersection.GetInfiniteBorder(0), 0);
    ASSERT_GT(intersection.GetNumberOfCurves(), 0);
    const Polylines curves = CurvePoints(intersection, r);
    for (const std::vector<KORMathPoint>& polyline : curves)
      for (const KORMathPoint& p : polyline)
        EXPECT_LT(std::fabs(p.GetZ()) + std::fabs(std::hypot(p.GetX(), p.GetY()) - 1.), 10. * r);
    EXPECT_LT(LargestGap(CircleSamples(1., 0.), curves), 0.1);
  }
}

namespace
{
// The generic operator with its tangent step open to the tests.
class KORSurSurTangentProbe : public KORIntersectionSurSurGen
{
public:
  using KORIntersectionSurSurGen::IsPointValid;
  using KORIntersectionSurSurGen::KORIntersectionSurSurGen;

  // Stores the starting point at iPoint (on both surfaces), oX, and gives the points their tangents.
  void StartAt(const KORMathPoint& iPoint, double oX[4])
  {
    for (long s = 0; s < 2; ++s)
    {
      KORSurParam param;
      GetSurface(s)->GetParam(iPoint, param);
      param.GetParams(oX[2 * s], oX[2 * s + 1]);
    }
    StorePointSolution(oX, 1);
    ComputeTangents();
  }
};

double Dot(const double* iA, const double* iB)
{
  return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2] + iA[3] * iB[3];
}
} // namespace

// Tangents of starting points: inside the domains a point gets a twin with the opposite tangent; at a
// sphere's pole the point is rejected and points beside it on the intersection, one each way along each
// branch, carry the marching.
TEST(KORIntersectionSurSurGenRun, StartingTangentsInsideAndAtAPole)
{
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  {
    KORSurface* big = CylinderZ(container, 1.);
    KORSurface* small = CylinderX(container, 0.6);
    KORSurSurTangentProbe probe(container.Factory(), big, small);
    double x[4];
    probe.StartAt(KORMathPoint(std::sqrt(1. - 0.09), 0.3, 0.6 * std::sqrt(0.75)), x);
    ASSERT_EQ(probe.GetNumberOfPoints(), 2);
    double t[2][4];
    probe.GetPointSolution(0)->GetTangent(t[0]);
    probe.GetPointSolution(1)->GetTangent(t[1]);
    EXPECT_NEAR(Dot(t[0], t[0]), 1., 1e-9);
    EXPECT_NEAR(Dot(t[0], t[1]), -1., 1e-9);
    // Along the curve: a small step stays on both surfaces to second order.
    double y[4];
    for (int i = 0; i < 4; ++i)
      y[i] = x[i] + 1e-3 * t[0][i];
    EXPECT_LT((PointOn(big, y[0], y[1]) - PointOn(small, y[2], y[3])).Norm(), 1e-5);
  }
  {
    KORSurface* sphere = container.Sphere(KORMathPoint(), 1.);
    KORSurface* plane = LimitedPlane(container, KORMathVector(1., 0., 0.));
    KORSurSurTangentProbe probe(container.Factory(), sphere, plane);
    const KORMathPoint pole(0., 0., 1.);
    double x[4];
    probe.StartAt(pole, x);
    EXPECT_EQ(probe.GetPointSolution(0)->GetTreatedType(), 2);
    ASSERT_GE(probe.GetNumberOfPoints(), 3);
    for (long k = 1; k < probe.GetNumberOfPoints(); ++k)
    {
      double y[4];
      probe.GetPointSolution(k)->GetPoint(y);
      EXPECT_EQ(probe.IsPointValid(y), 1);
      // Off the pole (where the sphere's parameters degenerate) by about r once back on the intersection.
      const double off = (PointOn(sphere, y[0], y[1]) - pole).Norm();
      EXPECT_GT(off, 0.5 * r);
      EXPECT_LT(off, 2.5 * r);
    }
  }
}

namespace
{
// The 3D direction on the first surface of a 4D tangent at x.
KORMathVector DirectionOn(const KORSurface* iSurface, const double* iX, const double* iTangent)
{
  const double h = 1e-6;
  return (1. / h) * (PointOn(iSurface, iX[0] + h * iTangent[0], iX[1] + h * iTangent[1]) -
                     PointOn(iSurface, iX[0], iX[1]));
}
} // namespace

// Cylinders of equal radii meet in two ellipses crossing at (0, +-1, 0), where the surfaces are tangent:
// the marching goes on along the branches there, so the curves cover both ellipses whole, every curve
// ending at a singular point leaves it along a branch (1, 0, +-1), and the operands swapped give as many
// curves, each within the resolution of its twin.
TEST(KORIntersectionSurSurGenRun, EqualCylindersMarchedThroughTheirSingularPoints)
{
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  KORSurface* surfaces[2] = {CylinderZ(container, 1.), CylinderX(container, 1.)};
  const std::vector<KORMathPoint> ellipses = EllipseSamples(720);
  Polylines points[2];
  for (int swapped = 0; swapped < 2; ++swapped)
  {
    SCOPED_TRACE(swapped);
    KORIntersectionSurSurGen intersection(container.Factory(), surfaces[swapped], surfaces[1 - swapped]);
    intersection.Run();
    ASSERT_GT(intersection.GetNumberOfCurves(), 0);
    for (const std::vector<KORMathPoint>& polyline : CurvePoints(intersection, r))
      for (const KORMathPoint& p : polyline)
      {
        EXPECT_LT(std::fabs(std::hypot(p.GetX(), p.GetY()) - 1.), r);
        EXPECT_LT(std::fabs(std::hypot(p.GetY(), p.GetZ()) - 1.), r);
      }
    points[swapped] = KORSurSurTestEdgeCurveSamples(intersection, 400);
    EXPECT_LT(LargestGap(ellipses, points[swapped]), 10. * r);
    long singularEnds = 0;
    for (long c = 0; c < intersection.GetNumberOfCurves(); ++c)
    {
      const KORSurSurResultCurve* curve = intersection.GetCurveSolution(c);
      double ends[2][4];
      curve->GetExtremities(ends[0], ends[1]);
      const double* tangents[2] = {nullptr, nullptr};
      curve->GetTangentsAtExtremities(tangents[0], tangents[1]);
      for (int e = 0; e < 2; ++e)
      {
        const KORMathPoint p = PointOn(intersection.GetSurface(0), ends[e][0], ends[e][1]);
        if (std::fabs(p.GetX()) + std::fabs(p.GetZ()) + std::fabs(std::fabs(p.GetY()) - 1.) > 10. * r)
          continue;
        ++singularEnds;
        KORMathVector d = DirectionOn(intersection.GetSurface(0), ends[e], tangents[e]);
        d = (1. / d.Norm()) * d;
        EXPECT_LT(std::fabs(d.GetY()), 1e-3);
        EXPECT_NEAR(std::fabs(d.GetX()), std::sqrt(0.5), 1e-3);
        EXPECT_NEAR(std::fabs(d.GetZ()), std::sqrt(0.5), 1e-3);
      }
    }
    // The marching stops at the singular points and starts again from them along the branches.
    EXPECT_GT(singularEnds, 0);
  }
  KORSurSurTestExpectTwinRuns(points, r);
}


namespace
{
// Distances of a 3D point to the sphere of radius 2.5 and to the torus (2, 1) about the z axis.
double OffSphere(const KORMathPoint& iPoint) { return std::fabs((iPoint - KORMathPoint()).Norm() - 2.5); }

double OffTorus(const KORMathPoint& iPoint)
{
  return std::fabs(std::hypot(std::hypot(iPoint.GetX(), iPoint.GetY()) - 2., iPoint.GetZ()) - 1.);
}
} // namespace

// The sphere meets the coaxial torus in two circles crossing the seams of both surfaces: the border
// points found on the seams lie on the circles (some only through the seam, at the other end of the
// period), so none stays as an isolated point; what the caller receives lies on both surfaces.
TEST(KORIntersectionSurSurGenRun, SphereAndCoaxialTorusGiveTwoCirclesAndNoPoint)
{
  KOROperatorTestContainer container;
  const double r = container.Resolution();
  KORSurface* sphere = container.Sphere(KORMathPoint(), 2.5);
  KORSurface* torus = TorusZ(container, 2., 1.);
  for (int swapped = 0; swapped < 2; ++swapped)
  {
    SCOPED_TRACE(swapped);
    KORIntersectionSurSurGen intersection(container.Factory(), swapped ? torus : sphere, swapped ? sphere : torus);
    intersection.Run();
    EXPECT_EQ(intersection.GetNumberOfCurves(), 2);
    EXPECT_EQ(intersection.GetNumberOfPoints(), 0);
    for (long c = 0; c < intersection.GetNumberOfCurves(); ++c)
    {
      KORSurSurResultCurve* curve = intersection.GetCurveSolution(c);
      std::vector<KORMathPoint> samples;
      const KORCurve* edge = curve->GetEdgeCurve(0);
      ASSERT_NE(edge, nullptr);
      KORCrvLimits limits;
      edge->GetLimits(limits);
      for (int k = 0; k <= 400; ++k)
        samples.push_back(KORPointAt(edge, KORCrvParam(k / 400., limits)));
      for (long s = 0; s < 2; ++s)
      {
        KORSurface* surface = intersection.GetSurface(s);
        const KORPCurve* pcurve = curve->GetPCurve(surface, 0);
        ASSERT_NE(pcurve, nullptr);
        pcurve->GetLimits(limits);
        for (int k = 0; k <= 400; ++k)
          samples.push_back(KORSurfacePointAt(*surface, KORUVAt(pcurve, KORCrvParam(k / 400., limits))));
      }
      for (const KORMathPoint& p : samples)
      {
        EXPECT_LE(OffSphere(p), r);
        EXPECT_LE(OffTorus(p), r);
      }
    }
  }
}
