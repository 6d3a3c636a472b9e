#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORHelix.h"
#include "KORLine.h"
#include "KORMathPoint2D.h"
#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORDynCreateOperators.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORIntersectionCrvSur.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathGridOfPoints.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsSurface.h"
#include "KORPCurve.h"
#include "KORParameterizationOption.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTARVEEntries.h"
#include "CurveIntersections/KORGraphSurface.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
// What a run found: the global curve parameters of the points, in order, and the curve results' ends.
struct CrvSurFindings
{
  std::vector<double> points;
  std::vector<std::pair<double, double>> curves;
};

// Runs the operator and checks that every point, and both ends of every curve result, lie on the curve
// and on the surface within the tolerance.
CrvSurFindings RunAndCheck(KORIntersectionCrvSur& ioOperator, const KORCurve* iCurve, const KORSurface* iSurface,
                           double iTolerance)
{
  ioOperator.Run();
  CrvSurFindings findings;
  ioOperator.BeginningPoint();
  while (ioOperator.NextPoint())
  {
    KORCrvParam curveParam;
    ioOperator.GetCurveParam(curveParam);
    KORSurParam surParam;
    ioOperator.GetSurfaceParam(surParam);
    EXPECT_LE(KORPointAt(iCurve, curveParam).DistanceTo(KORSurfacePointAt(*iSurface, surParam)), iTolerance);
    findings.points.push_back(curveParam.GetParam());
  }
  ioOperator.BeginningCurve();
  while (ioOperator.NextCurve())
  {
    const KORMathSetOfPointsND* set = ioOperator.GetSetOfPoints();
    for (const long k : {0L, set->GetNumberOfPoints() - 1})
    {
      const double* wuv = set->GetPoint(k);
      const KORMathPoint onSurface = KORSurfacePointAt(*iSurface, KORSurParamAt(*iSurface, wuv[1], wuv[2]));
      EXPECT_LE(KORPointAt(*iCurve, wuv[0]).DistanceTo(onSurface), iTolerance);
    }
    KORCrvLimits limits;
    ioOperator.GetCurveBoundaries(limits);
    findings.curves.emplace_back(limits.GetLowParam(), limits.GetHighParam());
  }
  return findings;
}

CrvSurFindings IntersectCrvSur(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                         const KORSurLimits* iLimits = nullptr)
{
  KORIntersectionCrvSur* intersection = CreateIntersection(iFactory, iCurve, iSurface, ADVANCED);
  if (iLimits)
    intersection->SetLimits(*iLimits);
  const CrvSurFindings findings = RunAndCheck(*intersection, iCurve, iSurface, iFactory->GetResolution());
  Remove(intersection);
  return findings;
}

void ExpectParams(const std::vector<double>& iFound, const std::vector<double>& iExpected, double iTolerance)
{
  ASSERT_EQ(iFound.size(), iExpected.size());
  for (std::size_t k = 0; k < iFound.size(); ++k)
    EXPECT_NEAR(iFound[k], iExpected[k], iTolerance) << "point " << k;
}
} // namespace

// A helix of n turns about z, radius 2, pitch 3: the plane x = 0 through its axis meets it where
// cos(t) = 0, t = pi/2 + k pi; a plane normal to the axis meets it once.
TEST(KORIntersectionCrvSur, HelixAgainstPlanesThroughAndAcrossItsAxis)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  for (const int turns : {1, 3})
  {
    SCOPED_TRACE(turns);
    KORCurve* helix = factory->CreateHelix(KORMathLine(KORMathPoint(0., 0., 0.), KORMathVector(0., 0., 1.)),
                                           KORMathPoint(2., 0., 0.), 0., 2. * M_PI * turns, 3., 1, 0.);
    KORCrvParam start;
    KORCrvParam end;
    helix->GetStartLimit(start);
    helix->GetEndLimit(end);
    // The helix's parameter runs in proportion to its angle.
    const double perRadian = (end.GetParam() - start.GetParam()) / (2. * M_PI * turns);
    std::vector<double> expected;
    for (int k = 0; k < 2 * turns; ++k)
      expected.push_back(start.GetParam() + perRadian * (M_PI / 2. + k * M_PI));
    const CrvSurFindings through =
      IntersectCrvSur(factory, helix, container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.)));
    ExpectParams(through.points, expected, 1e-6);
    EXPECT_TRUE(through.curves.empty());

    const double height = 1.3 * turns;
    const CrvSurFindings across =
      IntersectCrvSur(factory, helix, container.Plane(KORMathPoint(0., 0., height), KORMathVector(0., 0., 1.)));
    ExpectParams(across.points, {start.GetParam() + perRadian * 2. * M_PI * height / 3.}, 1e-6);
  }
}

// Segments against the face [-1, 1] x [-1, 1] of the plane z = 0.
TEST(KORIntersectionCrvSur, SegmentsThroughInAndBesideABoundedPlane)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* plane =
    factory->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  const KORSurLimits face(KORMathPoint2D(-1., -1.), KORMathPoint2D(1., 1.), plane->GetParamReference(),
                          KORVerificationMode(1));
  struct Case
  {
    const char* name;
    KORMathPoint start;
    KORMathPoint end;
    std::vector<double> points; // as fractions of the segment
    std::vector<std::pair<double, double>> curves;
  };
  const Case cases[] = {
    {"through the face", {0.2, 0.3, -1.}, {0.2, 0.3, 3.}, {0.25}, {}},
    {"lying across two borders", {-3., 0.5, 0.}, {1., 0.5, 0.}, {}, {{0.5, 1.}}},
    {"lying within the face", {-0.5, 0., 0.}, {0.5, 0.5, 0.}, {}, {{0., 1.}}},
    {"crossing the plane beside the face", {3., 3., -1.}, {3., 3., 1.}, {}, {}},
    {"above the face", {-0.5, 0., 0.5}, {0.5, 0., 0.5}, {}, {}},
    {"ending on the face", {0.5, 0.5, 2.}, {0.5, 0.5, 0.}, {1.}, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORCurve* line = factory->CreateLine(c.start, c.end);
    KORCrvParam start;
    KORCrvParam end;
    line->GetStartLimit(start);
    line->GetEndLimit(end);
    const auto at = [&](double iFraction)
    { return start.GetParam() + iFraction * (end.GetParam() - start.GetParam()); };
    const CrvSurFindings found = IntersectCrvSur(factory, line, plane, &face);
    std::vector<double> expected;
    for (const double fraction : c.points)
      expected.push_back(at(fraction));
    ExpectParams(found.points, expected, 1e-9);
    ASSERT_EQ(found.curves.size(), c.curves.size());
    for (std::size_t k = 0; k < c.curves.size(); ++k)
    {
      EXPECT_NEAR(found.curves[k].first, at(c.curves[k].first), 1e-9);
      EXPECT_NEAR(found.curves[k].second, at(c.curves[k].second), 1e-9);
    }
  }
}

// Lines against the cylinder of radius 2 about z, heights -5 to 5.
TEST(KORIntersectionCrvSur, LinesThroughTangentToAndAlongACylinder)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 2.);
  const double x = std::sqrt(4. - 0.25);
  struct Case
  {
    const char* name;
    KORMathPoint start;
    KORMathPoint end;
    std::vector<KORMathPoint> points;
    std::vector<std::pair<KORMathPoint, KORMathPoint>> curves;
  };
  const Case cases[] = {
    {"through", {-5., 0.5, 1.}, {5., 0.5, 1.}, {{-x, 0.5, 1.}, {x, 0.5, 1.}}, {}},
    {"tangent", {-5., 2., 1.}, {5., 2., 1.}, {{0., 2., 1.}}, {}},
    {"beside", {-5., 2.5, 1.}, {5., 2.5, 1.}, {}, {}},
    {"along a ruling", {0., 2., -8.}, {0., 2., 8.}, {}, {{{0., 2., -5.}, {0., 2., 5.}}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORCurve* line = factory->CreateLine(c.start, c.end);
    const CrvSurFindings found = IntersectCrvSur(factory, line, cylinder);
    ASSERT_EQ(found.points.size(), c.points.size());
    for (std::size_t k = 0; k < c.points.size(); ++k)
      EXPECT_LT(KORPointAt(*line, found.points[k]).DistanceTo(c.points[k]), 1e-6);
    ASSERT_EQ(found.curves.size(), c.curves.size());
    for (std::size_t k = 0; k < c.curves.size(); ++k)
    {
      EXPECT_LT(KORPointAt(*line, found.curves[k].first).DistanceTo(c.curves[k].first), 1e-6);
      EXPECT_LT(KORPointAt(*line, found.curves[k].second).DistanceTo(c.curves[k].second), 1e-6);
    }
  }
}

// The line y = 2, z = 0 touches the sphere of radius 2 about the origin at the foot of its centre.
TEST(KORIntersectionCrvSur, LineTangentToASphereTouchesAtTheFootOfItsCentre)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* line = factory->CreateLine(KORMathPoint(-5., 2., 0.), KORMathPoint(4., 2., 0.));
  const CrvSurFindings found = IntersectCrvSur(factory, line, container.Sphere(KORMathPoint(0., 0., 0.), 2.));
  ASSERT_EQ(found.points.size(), 1u);
  EXPECT_LT(KORPointAt(*line, found.points[0]).DistanceTo(KORMathPoint(0., 2., 0.)), 1e-3);
  EXPECT_TRUE(found.curves.empty());
}

// A circle of radius 2 about the origin in the plane y = 0, against the cylinder of radius 1 about z:
// four points (+-1, 0, +-sqrt(3)), the two at x = 1 on the seam of the full cylinder and so found on
// each side of it.
TEST(KORIntersectionCrvSur, CircleInAPlaneThroughTheAxisCutsACylinderFourTimes)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPlane section(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.));
  KORCurve* circle = factory->CreateCircle(2., section);
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 1.);
  const CrvSurFindings found = IntersectCrvSur(factory, circle, cylinder);
  ASSERT_EQ(found.points.size(), 6u);
  const double h = std::sqrt(3.);
  std::vector<KORMathPoint> expected = {{1., 0., h}, {1., 0., h}, {-1., 0., h}, {-1., 0., -h}, {1., 0., -h}, {1., 0., -h}};
  for (const double t : found.points)
  {
    const KORMathPoint point = KORPointAt(*circle, t);
    const auto near = std::find_if(expected.begin(), expected.end(),
                                   [&](const KORMathPoint& iExpected) { return point.DistanceTo(iExpected) < 1e-6; });
    ASSERT_NE(near, expected.end()) << point.GetX() << " " << point.GetY() << " " << point.GetZ();
    expected.erase(near);
  }
}


TEST(KORIntersectionCrvSur, LineAgainstABicubicGraphFindsEveryCrossing)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* graph =
    KORGraphSurface(factory, 8, [](double iX, double iY) { return std::sin(1.3 * iX) * std::cos(0.9 * iY); });
  KORCurve* line = factory->CreateLine(KORMathPoint(0.1, 0.4, 0.3), KORMathPoint(7.9, 7.3, -0.2));
  KORCrvParam start;
  KORCrvParam end;
  line->GetStartLimit(start);
  line->GetEndLimit(end);
  const std::vector<double> expected = KORGraphCrossings(graph, line, start.GetParam(), end.GetParam());
  ASSERT_GE(expected.size(), 4u);
  const CrvSurFindings found = IntersectCrvSur(factory, line, graph);
  ExpectParams(found.points, expected, 1e-6);
}

// The sign of a crossing tells the side of the normal only beyond about half a degree of tangency.
TEST(KORIntersectionCrvSur, SignatureOfACrossingByItsAngleWithTheNormal)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* plane = container.PlaneZ0();
  struct Case
  {
    double degrees;
    double along;
    KORIntersectionSign sign;
  };
  for (const Case& c : {Case{89.5, 1., 5}, Case{89.5, -1., 5}, Case{89., 1., 1}, Case{89., -1., -1}, Case{0., 1., 1}})
  {
    SCOPED_TRACE(c.degrees * c.along);
    const double angle = c.degrees * M_PI / 180.;
    const KORMathVector direction(std::sin(angle), 0., c.along * std::cos(angle));
    KORCurve* line = factory->CreateLine(KORMathPoint(0., 0., 0.) - direction, KORMathPoint(0., 0., 0.) + direction);
    KORIntersectionCrvSur* intersection = CreateIntersection(factory, line, plane, BASIC);
    ASSERT_EQ(intersection->GetNumberOfPoints(), 1);
    intersection->NextPoint();
    EXPECT_EQ(intersection->GetSignatureOn(), c.sign);
    Remove(intersection);
  }
}

TEST(KORIntersectionCrvSur, AccessorsOutsideTheIterationRaiseInvalidGetUse)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* line = factory->CreateLine(KORMathPoint(0., 0., -1.), KORMathPoint(0., 0., 1.));
  KORIntersectionCrvSur* intersection = CreateIntersection(factory, line, container.PlaneZ0(), ADVANCED);
  const auto raised = [&](const char* iFirst, const char* iAccessor, const std::function<void()>& iCall)
  {
    EXPECT_EQ(KORRaisedBy(iCall), (KORRaised{"KORGeoOpeInputError", 0x20005, {iFirst, iAccessor}})) << iAccessor;
  };
  const auto pointAccessorsRaise = [&]()
  {
    KORCrvParam curveParam;
    KORSurParam surParam;
    raised("NextPoint", "GetCartesianPoint", [&] { intersection->GetCartesianPoint(); });
    raised("NextPoint", "GetPointOnCurve", [&] { intersection->GetPointOnCurve(); });
    raised("NextPoint", "GetCurveParam", [&] { intersection->GetCurveParam(curveParam); });
    raised("NextPoint", "GetPointOnSurface", [&] { intersection->GetPointOnSurface(); });
    raised("NextPoint", "GetSurfaceParam", [&] { intersection->GetSurfaceParam(surParam); });
  };
  pointAccessorsRaise();
  intersection->Run();
  pointAccessorsRaise();
  ASSERT_TRUE(intersection->NextPoint());
  KORMathPoint point;
  intersection->GetCartesianPoint()->GetMathPoint(point);
  EXPECT_LT(point.DistanceTo(KORMathPoint(0., 0., 0.)), 1e-12);
  EXPECT_FALSE(intersection->NextPoint());
  pointAccessorsRaise();
  KORCrvLimits limits;
  raised("NextCurve", "GetPCurve", [&] { intersection->GetPCurve(); });
  raised("NextCurve", "GetSetOfPoints", [&] { intersection->GetSetOfPoints(); });
  raised("NextCurve", "GetEdgeCurve", [&] { intersection->GetEdgeCurve(); });
  raised("NextCurve", "GetCurveBoundaries", [&] { intersection->GetCurveBoundaries(limits); });
  Remove(intersection);
}

// Every way of making the operator reaches the same implementation.
TEST(KORIntersectionCrvSur, CreationFunctionsBuildTheOperator)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* line = factory->CreateLine(KORMathPoint(0.5, 0.5, -1.), KORMathPoint(0.5, 0.5, 1.));
  KORSurface* plane = container.PlaneZ0();
  const std::function<KORIntersectionCrvSur*()> makers[] = {
    [&] { return CreateIntersection(factory, line, plane, BASIC); },
    [&] { return CreateIntersectionCrvSurTARVE(factory, line, plane, BASIC); },
    [&] { return KORDynCreateIntersection(factory, line, plane, BASIC); },
  };
  for (const auto& make : makers)
  {
    KORIntersectionCrvSur* intersection = make();
    ASSERT_NE(intersection, nullptr);
    ASSERT_EQ(intersection->GetNumberOfPoints(), 1);
    ASSERT_TRUE(intersection->NextPoint());
    KORMathPoint point;
    intersection->GetPointOnSurface()->GetMathPoint(point);
    EXPECT_LT(point.DistanceTo(KORMathPoint(0.5, 0.5, 0.)), 1e-12);
    Remove(intersection);
  }
}

// A circle about the axis of a cylinder of its radius lies on it: one stretch, no point.
TEST(KORIntersectionCrvSur, CoaxialCircleLiesOnACylinder)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), 2.);
  const KORMathPlane section(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.));
  for (const double end : {2. * M_PI, 0.5 * M_PI})
  {
    SCOPED_TRACE(end);
    KORCurve* circle = factory->CreateCircle(2., section, 0., end);
    KORCrvParam start;
    KORCrvParam stop;
    circle->GetStartLimit(start);
    circle->GetEndLimit(stop);
    const CrvSurFindings found = IntersectCrvSur(factory, circle, cylinder);
    EXPECT_TRUE(found.points.empty());
    ASSERT_EQ(found.curves.size(), 1u);
    EXPECT_NEAR(found.curves[0].first, start.GetParam(), 1e-9);
    EXPECT_NEAR(found.curves[0].second, stop.GetParam(), 1e-9);
  }
}

// Circles of radius 1 in the plane z = 0 about (0, c, 0) against the sphere of radius 2 about the
// origin: their distances to the centre span [c - 1, c + 1]. Crossing, touching within the tolerance,
// and missing by a little, by much, from outside and from inside.
TEST(KORIntersectionCrvSur, CirclesCrossingTouchingAndMissingASphere)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 2.);
  const double tolerance = container.Resolution();
  struct Case
  {
    double centre;
    double radius;
    std::size_t points;
  };
  const Case cases[] = {{2.5, 1., 2},  {3. + 0.4 * tolerance, 1., 1}, {3. + 10. * tolerance, 1., 0},
                        {5., 1., 0},   {0., 3., 0},                   {0., 1., 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.centre);
    const KORMathPlane plane(KORMathPoint(0., c.centre, 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.));
    KORCurve* circle = factory->CreateCircle(c.radius, plane);
    const CrvSurFindings found = IntersectCrvSur(factory, circle, sphere);
    EXPECT_TRUE(found.curves.empty());
    ASSERT_EQ(found.points.size(), c.points);
    // Crossings where |p|^2 = 4: y = (3 - c^2) / 2c; the touching point is (0, 2, 0).
    const double y = c.points == 1 ? 2. : (3. - c.centre * c.centre) / (2. * c.centre) + c.centre;
    for (const double t : found.points)
      EXPECT_NEAR(KORPointAt(*circle, t).GetY(), y, c.points == 1 ? 0.05 : 1e-6);
  }
}

// A segment lying across the face gives a stretch whose p-curve and edge curve lie on both inputs, a
// crossing segment a point; what the operator made comes back from a saved container.
TEST(KORIntersectionCrvSur, ResultGeometryLiesOnBothInputsAndSurvivesSaveAndLoad)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* plane =
    factory->CreatePlane(KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  plane->SetLimits(KORSurLimits(KORMathPoint2D(-1., -1.), KORMathPoint2D(1., 1.), plane->GetParamReference(),
                                KORVerificationMode(1)));
  KORCurve* lying = factory->CreateLine(KORMathPoint(-3., 0.5, 0.), KORMathPoint(1., 0.5, 0.));
  KORIntersectionCrvSur* along = CreateIntersection(factory, lying, plane, BASIC);
  ASSERT_TRUE(along->NextCurve());
  KORPCurve* pcurve = along->GetPCurve();
  KOREdgeCurve* edge = along->GetEdgeCurve();
  ASSERT_NE(pcurve, nullptr);
  ASSERT_NE(edge, nullptr);
  KORCrvLimits pcurveLimits;
  pcurve->GetLimits(pcurveLimits);
  KORCrvLimits edgeLimits;
  edge->GetLimits(edgeLimits);
  const double tolerance = factory->GetResolution();
  for (int k = 0; k <= 8; ++k)
  {
    const KORMathPoint onPCurve = KORPointAt(pcurve, KORCrvParam(k / 8., pcurveLimits));
    const KORMathPoint onEdge = KORPointAt(edge, KORCrvParam(k / 8., edgeLimits));
    for (const KORMathPoint& point : {onPCurve, onEdge})
    {
      EXPECT_NEAR(point.GetY(), 0.5, tolerance);
      EXPECT_NEAR(point.GetZ(), 0., tolerance);
      EXPECT_LE(std::fabs(point.GetX()), 1. + tolerance);
    }
  }
  Remove(along);

  KORCurve* crossing = factory->CreateLine(KORMathPoint(0.25, -0.5, -1.), KORMathPoint(0.25, -0.5, 1.));
  KORIntersectionCrvSur* through = CreateIntersection(factory, crossing, plane, BASIC);
  ASSERT_TRUE(through->NextPoint());
  KORPoint* onCurve = through->GetPointOnCurve();
  KORPoint* onSurface = through->GetPointOnSurface();
  Remove(through);

  KORReloadedContainer reloaded(factory);
  const KORMathPoint crossingPoint(0.25, -0.5, 0.);
  for (const KORPoint* point : {onCurve, onSurface})
  {
    const KORPoint* loaded = reloaded.Find<KORPoint>(point);
    ASSERT_NE(loaded, nullptr);
    KORMathPoint coordinates;
    loaded->GetMathPoint(coordinates);
    EXPECT_LT(coordinates.DistanceTo(crossingPoint), 1e-12);
  }
  for (const KORCurve* curve : {static_cast<KORCurve*>(pcurve), static_cast<KORCurve*>(edge)})
  {
    const KORCurve* loaded = reloaded.Find<KORCurve>(curve);
    ASSERT_NE(loaded, nullptr);
    KORCrvLimits limits;
    curve->GetLimits(limits);
    KORCrvLimits loadedLimits;
    loaded->GetLimits(loadedLimits);
    for (int k = 0; k <= 4; ++k)
    {
      const KORMathPoint original = KORPointAt(curve, KORCrvParam(k / 4., limits));
      EXPECT_LT(KORPointAt(loaded, KORCrvParam(k / 4., loadedLimits)).DistanceTo(original), 1e-12);
    }
  }
}

// An arc of a cubic limited at its crossing with z = 0 gives that crossing as a point at its limit, not
// the short stretch beyond it along which the arc stays within the tolerance of the plane.
TEST(KORIntersectionCrvSur, ArcLimitedAtACrossingGivesThePointAtItsLimit)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* curve = KORTestNurbsThrough(factory, 3, KORTestRisingPoles);
  KORSurface* plane = container.PlaneZ0();
  const double t = KORTestZeroOfZ(*curve, 0., 2.);
  for (const auto& [from, to] : {std::pair{t, 2.}, std::pair{0., t}})
  {
    KORCrvParam start;
    KORCrvParam end;
    curve->CreateParam(from, start);
    curve->CreateParam(to, end);
    KORIntersectionCrvSur* intersection = CreateIntersection(factory, curve, plane, ADVANCED);
    intersection->SetLimits(KORCrvLimits(start, end, KORVerifyOrder));
    const CrvSurFindings found = RunAndCheck(*intersection, curve, plane, factory->GetResolution());
    Remove(intersection);
    ExpectParams(found.points, {t}, 1e-9);
    EXPECT_TRUE(found.curves.empty()) << from;
  }
}
