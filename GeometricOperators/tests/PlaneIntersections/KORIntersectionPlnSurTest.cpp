#include "CurveIntersections/KORGraphSurface.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCartesianPoint.h"
#include "KORCone.h"
#include "KORCreateIntersection.h"
#include "KORCurvePointAt.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORIntersectionPlnSurMk2.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORPCurve.h"
#include "KORTOVOutput.h"
#include "KORTorus.h"
#include "Support/KORGridComponents.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "PlaneIntersections/KORPlnSurTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

TEST(KORIntersectionPlnSurTest, PlaneAcrossACylinderAxisGivesItsCircle)
{
  KOROperatorTestContainer container;
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 2.);
  KORPlane* plane = container.Plane(KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.));
  KORPlnSurOwned run{CreateIntersection(container.Factory(), plane, cylinder)};
  ASSERT_NE(run.op, nullptr);
  EXPECT_EQ(run.op->GetNumberOfCurves(), 1);
  EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
  const KORPlnSurCurveSamples samples =
    KORPlnSurCheckCurvesOnBoth(*run.op, plane, cylinder, KORPlnSurDistanceTo(cylinder), container.Resolution());
  ASSERT_EQ(samples.curves.size(), 1u);
  // The whole circle: no angular gap between consecutive samples wider than a step of the sampling.
  std::vector<double> angles;
  for (const KORMathPoint& point : samples.curves[0])
    angles.push_back(std::atan2(point.GetY(), point.GetX()));
  std::sort(angles.begin(), angles.end());
  double widest = angles.front() + 2. * KORPI - angles.back();
  for (std::size_t k = 1; k < angles.size(); ++k)
    widest = std::max(widest, angles[k] - angles[k - 1]);
  EXPECT_LT(widest, 0.3);
}

TEST(KORIntersectionPlnSurTest, PlaneAlongACylinderAxisGivesTwoRulings)
{
  KOROperatorTestContainer container;
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 2.);
  KORPlane* plane = container.Plane(KORMathPoint(1., 0., 0.), KORMathVector(1., 0., 0.));
  KORPlnSurOwned run{CreateIntersection(container.Factory(), cylinder, plane)};
  ASSERT_NE(run.op, nullptr);
  EXPECT_EQ(run.op->GetNumberOfCurves(), 2);
  const KORPlnSurCurveSamples samples =
    KORPlnSurCheckCurvesOnBoth(*run.op, plane, cylinder, KORPlnSurDistanceTo(cylinder), container.Resolution());
  double signs = 0.;
  for (const std::vector<KORMathPoint>& curve : samples.curves)
  {
    EXPECT_NEAR(curve.front().DistanceTo(curve.back()), 10., 1e-6);
    signs += curve.front().GetY() > 0. ? 1. : -1.;
  }
  EXPECT_EQ(signs, 0.);
}

TEST(KORIntersectionPlnSurTest, PlaneThroughAConeGivesTheConic)
{
  KOROperatorTestContainer container;
  // A plane 10 degrees off the cone's cross-section: an ellipse, all of it on the cone's sheet.
  KORCone* cone = container.Factory()->CreateCone(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 1.,
                                                  KORPI / 3., 0., 2. * KORPI, 0., 6.);
  const double tilt = KORPI / 18.;
  KORPlane* plane =
    container.Plane(KORMathPoint(0., 0., 2.), KORMathVector(std::sin(tilt), 0., std::cos(tilt)));
  KORPlnSurOwned run{CreateIntersection(container.Factory(), plane, cone)};
  ASSERT_NE(run.op, nullptr);
  ASSERT_EQ(run.op->GetNumberOfCurves(), 1);
  const KORPlnSurCurveSamples samples =
    KORPlnSurCheckCurvesOnBoth(*run.op, plane, cone, KORPlnSurDistanceTo(cone), container.Resolution());
  // The ellipse crosses the cone's seam: one curve from the seam round to the seam, closed in space.
  ASSERT_EQ(samples.curves.size(), 1u);
  EXPECT_LT(samples.curves[0].front().DistanceTo(samples.curves[0].back()), container.Resolution());
}

TEST(KORIntersectionPlnSurTest, PlaneTangentToASphereGivesOnePointAndNoCurve)
{
  KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(), 2.);
  const KORMathVector direction(std::cos(1.) * std::cos(0.5), std::sin(1.) * std::cos(0.5), std::sin(0.5));
  const KORMathPoint contact(2. * direction.GetX(), 2. * direction.GetY(), 2. * direction.GetZ());
  KORPlane* plane = container.Plane(contact, direction);
  KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, sphere)};
  ASSERT_NE(run.op, nullptr);
  EXPECT_EQ(run.op->GetNumberOfCurves(), 0);
  ASSERT_EQ(run.op->GetNumberOfPoints(), 1);
  ASSERT_TRUE(run.op->NextPoint());
  KORCartesianPoint* point = run.op->GetCartesianPoint();
  KORMathPoint place;
  point->GetMathPoint(place);
  EXPECT_LT(place.DistanceTo(contact), 0.05);
  EXPECT_FALSE(run.op->NextPoint());
}

TEST(KORIntersectionPlnSurTest, PlaneAcrossABicubicGivesAsManyCurvesAsTheGridShows)
{
  struct Case
  {
    const char* name;
    std::function<double(double, double)> height;
    double level;
    // Every curve a loop touching no border, every curve across the domain, or some of each.
    enum Ends
    {
      Open,
      Loops,
      Mixed
    } ends;
    int arcs = 6;
  };
  const std::vector<Case> cases = {
    {"waves", [](double x, double y) { return std::sin(1.3 * x) + 0.2 * y; }, 0.5, Case::Open},
    {"bump", [](double x, double y) { return std::exp(-0.5 * ((x - 3.) * (x - 3.) + (y - 2.5) * (y - 2.5))); }, 0.5,
     Case::Loops},
    {"two bumps",
     [](double x, double y) {
       return std::exp(-2. * ((x - 1.5) * (x - 1.5) + (y - 3.) * (y - 3.))) +
              std::exp(-2. * ((x - 4.5) * (x - 4.5) + (y - 3.) * (y - 3.)));
     },
     0.4, Case::Loops},
    {"bumps and dips above", [](double x, double y) { return std::sin(1.2 * x) * std::sin(1.2 * y); }, 0.5,
     Case::Mixed},
    {"bumps and dips below", [](double x, double y) { return std::sin(1.2 * x) * std::sin(1.2 * y); }, -0.5,
     Case::Mixed},
    {"loop in a corner patch", [](double x, double y) { return std::exp(-3. * ((x - .5) * (x - .5) + (y - .5) * (y - .5))); },
     0.8, Case::Loops},
    {"loop across many patches",
     [](double x, double y) { return std::exp(-0.08 * ((x - 3.) * (x - 3.) + (y - 3.) * (y - 3.))); }, 0.5, Case::Loops},
    // The inner loop encloses the critical point at the centre through patches where F keeps its sign.
    {"ridge ring: two nested loops",
     [](double x, double y) {
       const double r = std::sqrt((x - 3.) * (x - 3.) + (y - 3.) * (y - 3.)) - 2.;
       return std::exp(-2. * r * r);
     },
     0.5, Case::Loops},
    // Small loops each over a few of many patches, most of them where F keeps a slope.
    {"loops among many patches", [](double x, double y) { return std::sin(0.9 * x) * std::sin(0.9 * y); }, 0.6,
     Case::Mixed, 20},
    // The plane/surface benchmark's graph.
    {"waves of 20 arcs at 0.10", [](double x, double y) { return std::sin(0.7 * x) * std::cos(0.4 * y); }, 0.10,
     Case::Mixed, 20},
    {"waves of 20 arcs at 0.12", [](double x, double y) { return std::sin(0.7 * x) * std::cos(0.4 * y); }, 0.12,
     Case::Mixed, 20},
    {"waves of 20 arcs at 0.15", [](double x, double y) { return std::sin(0.7 * x) * std::cos(0.4 * y); }, 0.15,
     Case::Mixed, 20},
  };
  for (const Case& test : cases)
  {
    KOROperatorTestContainer container;
    KORSurface* graph = KORGraphSurface(container.Factory(), test.arcs, test.height);
    KORPlane* plane = container.Plane(KORMathPoint(0., 0., test.level), KORMathVector(0., 0., 1.));
    // The truth is the surface's own heights, the spline being close to but not the function.
    const auto splineHeight = [&](double x, double y) {
      return KORSurfacePointAt(*graph, KORSurParamAt(*graph, x, y)).GetZ() - test.level;
    };
    KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, graph)};
    ASSERT_NE(run.op, nullptr) << test.name;
    EXPECT_EQ(run.op->GetNumberOfCurves(), KORComponentsOnGrid(splineHeight, test.arcs)) << test.name;
    EXPECT_EQ(run.op->GetNumberOfPoints(), 0) << test.name;
    KORPlnSurCheckCurvesOnBoth(*run.op, plane, graph, KORPlnSurHeightAbove(graph), container.Resolution());
    // A loop touching no border starts and ends at one index; a curve across the domain has two.
    run.op->BeginningCurve();
    while (run.op->NextCurve())
    {
      long begin = 0;
      long end = 0;
      run.op->GetStartingPointsIndex(begin, end);
      if (test.ends != Case::Mixed)
      {
        EXPECT_EQ(begin == end, test.ends == Case::Loops) << test.name;
      }
    }
  }
}

TEST(KORIntersectionPlnSurTest, SwappedOperandsGiveTheSameCurvesInTheCallersOrder)
{
  KOROperatorTestContainer container;
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 2.);
  KORPlane* plane = container.Plane(KORMathPoint(0.5, 0., 0.), KORMathVector(1., 0., 0.));
  KORPlnSurOwned planeFirst{CreateIntersection(container.Factory(), plane, cylinder)};
  KORPlnSurOwned planeSecond{CreateIntersection(container.Factory(), cylinder, plane)};
  ASSERT_EQ(planeFirst.op->GetNumberOfCurves(), 2);
  ASSERT_EQ(planeSecond.op->GetNumberOfCurves(), 2);
  for (KORIntersectionSurSur* op : {planeFirst.op, planeSecond.op})
  {
    const bool first = op == planeFirst.op;
    ASSERT_TRUE(op->NextCurve());
    EXPECT_EQ(op->GetPCurve(0L)->GetSurface(), first ? plane : cylinder);
    EXPECT_EQ(op->GetPCurve(1L)->GetSurface(), first ? cylinder : plane);
    KORMathSetOfPointsNDTwoTangents points(4);
    op->GetDefinitionPoints(points);
    ASSERT_GT(points.GetNumberOfPoints(), 1);
    const double* p = points.GetPoint(0);
    // The caller's first surface's (u, v) first.
    const KORSurface* firstSurface = first ? plane : cylinder;
    const KORSurface* secondSurface = first ? cylinder : plane;
    EXPECT_LT(KORSurfacePointAt(*firstSurface, KORSurParamAt(*firstSurface, p[0], p[1]))
                .DistanceTo(KORSurfacePointAt(*secondSurface, KORSurParamAt(*secondSurface, p[2], p[3]))),
              container.Resolution());
  }
}

TEST(KORIntersectionPlnSurTest, CrossingCurveHasOppositeSidesOnTheTwoOperands)
{
  KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(), 2.);
  KORPlane* plane = container.Plane(KORMathPoint(0., 0., 0.7), KORMathVector(0.2, 0., 1.));
  KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, sphere)};
  ASSERT_GE(run.op->GetNumberOfCurves(), 1);
  while (run.op->NextCurve())
  {
    const KORIntersectionSign onPlane = run.op->GetSignatureOn(plane);
    EXPECT_TRUE(onPlane == 1 || onPlane == -1);
    EXPECT_EQ(run.op->GetSignatureOn(sphere), -onPlane);
    EXPECT_EQ(run.op->GetCrossingOn(plane), 1);
    // The edge curve of the two p-curves lies on both surfaces.
    KOREdgeCurve* edge = run.op->GetEdgeCurve();
    ASSERT_NE(edge, nullptr);
    KORCrvLimits limits;
    edge->GetLimits(limits);
    for (int k = 0; k <= 8; ++k)
    {
      const double t = limits.GetStartParam().GetParam() +
                       (limits.GetEndParam().GetParam() - limits.GetStartParam().GetParam()) * k / 8.;
      const KORMathPoint point = KORPointAt(*edge, t);
      EXPECT_LT(KORPlnSurDistanceTo(sphere)(point), container.Resolution());
      EXPECT_LT(KORPlnSurDistanceTo(plane)(point), container.Resolution());
    }
  }
  KORPlnSurCheckCurvesOnBoth(*run.op, plane, sphere, KORPlnSurDistanceTo(sphere), container.Resolution());
}

TEST(KORIntersectionPlnSurTest, DeprecatedCurveCountWarnsAtEveryCall)
{
  KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(), 2.);
  KORPlane* plane = container.PlaneZ0();
  KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, sphere)};
  std::ostringstream written;
  std::ostream* saved = KORTOVOutput::_std_out.SetStream(&written);
  const long first = run.op->GetNumberOfCurveSolutions();
  const long second = run.op->GetNumberOfCurveSolutions();
  KORTOVOutput::_std_out.SetStream(saved);
  EXPECT_EQ(first, run.op->GetNumberOfCurves());
  EXPECT_EQ(second, first);
  const std::string warning = " WARNING : use GetNumberOfCurves method instead of GetNumberOfCurvesSolutions \n";
  EXPECT_EQ(written.str(), warning + warning);
}

TEST(KORIntersectionPlnSurTest, SecondRunStartsEmptyAndEarlyExitsLeaveNothingBehind)
{
  KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(), 2.);
  KORPlane* plane = container.Plane(KORMathPoint(0., 0., 0.5), KORMathVector(0., 0., 1.));
  KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, sphere, ADVANCED)};
  run.op->Run();
  const long curves = run.op->GetNumberOfCurves();
  ASSERT_EQ(curves, 1);
  run.op->Run();
  EXPECT_EQ(run.op->GetNumberOfCurves(), curves);
  EXPECT_TRUE(run.op->NextCurve());
  // A search box far from both: the run stops early, and nothing of the former run is left.
  run.op->SearchInBox(KORMathBox(10., 10., 10., 11., 11., 11.));
  run.op->Run();
  EXPECT_EQ(run.op->GetNumberOfCurves(), 0);
  EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
  EXPECT_FALSE(run.op->NextCurve());
}

TEST(KORIntersectionPlnSurTest, MisuseRaisesTheOperatorsErrors)
{
  KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(), 2.);
  KORPlane* plane = container.PlaneZ0();
  KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, sphere)};
  KORSurface* other = container.Sphere(KORMathPoint(5., 0., 0.), 1.);
  const KORRaised notPlane{"KORGeoOpeInputError", 0x20008, {"KORPlane", "SetSurface", "KORIntersectionSurSur"}};
  EXPECT_EQ(KORRaisedBy([&] { run.op->SetSurface(other); }), notPlane);
  const KORRaised badIndex{"KORGeoOpeInputError", 0x20003, {"KORSurface", "ReachBoundaryOf"}};
  EXPECT_EQ(KORRaisedBy([&] { run.op->ReachBoundaryOf(2L); }), badIndex);
  const KORRaised noCurve{"KORGeoOpeInputError", 0x20005, {"NextCurve", "GetPCurve"}};
  EXPECT_EQ(KORRaisedBy([&] { run.op->GetCurve(); }), noCurve);
  const KORRaised noPoint{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetSurParam"}};
  KORSurParam first;
  KORSurParam second;
  EXPECT_EQ(KORRaisedBy([&] { run.op->GetSurParam(first, second); }), noPoint);
  ASSERT_TRUE(run.op->NextCurve());
  const KORRaised notOperand{"KORGeoOpeInputError", 0x20003, {"KORSurface", "GetSignatureOn", "KORIntersection"}};
  EXPECT_EQ(KORRaisedBy([&] { run.op->GetSignatureOn(other); }), notOperand);
  // Another plane is taken, and the results go with the former one.
  KORSurface* higher = container.Plane(KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.));
  run.op->SetSurface(higher);
  EXPECT_EQ(run.op->GetNumberOfCurves(), 0);
  run.op->Run();
  ASSERT_EQ(run.op->GetNumberOfCurves(), 1);
  KORPlnSurCheckCurvesOnBoth(*run.op, higher, sphere, KORPlnSurDistanceTo(sphere), container.Resolution());
}

TEST(KORIntersectionPlnSurTest, BorderLyingInThePlaneIsOneClosedFormCircleWithItsEdgeCurve)
{
  KOROperatorTestContainer container;
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 2.);
  KORPlane* plane = container.Plane(KORMathPoint(0., 0., -5.), KORMathVector(0., 0., 1.));
  KORPlnSurOwned run{CreateIntersection(container.Factory(), plane, cylinder)};
  ASSERT_NE(run.op, nullptr);
  // The bottom circle only: the points where the seam lines meet the plane lie on it.
  ASSERT_EQ(run.op->GetNumberOfCurves(), 1);
  EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
  EXPECT_EQ(run.op->GetNumberOfSurfaces(), 0);
  KORPlnSurCheckCurvesOnBoth(*run.op, plane, cylinder, KORPlnSurDistanceTo(cylinder), container.Resolution());
  run.op->BeginningCurve();
  ASSERT_TRUE(run.op->NextCurve());
  KORPCurve* onPlane = run.op->GetPCurve(plane);
  EXPECT_EQ(run.op->GetPCurve(plane), onPlane);
  KOREdgeCurve* edge = run.op->GetEdgeCurve();
  ASSERT_NE(edge, nullptr);
  KORCrvLimits limits;
  edge->GetLimits(limits);
  for (int k = 0; k <= 10; ++k)
  {
    const double t = limits.GetStartParam().GetParam() +
                     (limits.GetEndParam().GetParam() - limits.GetStartParam().GetParam()) * k / 10.;
    const KORMathPoint point = KORPointAt(*edge, t);
    EXPECT_NEAR(point.GetZ(), -5., container.Resolution());
    EXPECT_NEAR(std::hypot(point.GetX(), point.GetY()), 2., container.Resolution());
  }
  long begin = 0;
  long end = 0;
  run.op->GetStartingPointsIndex(begin, end);
  // A closed-form record keeps its indices from call to call.
  long again = 0;
  run.op->GetStartingPointsIndex(again, end);
  EXPECT_EQ(again, begin);
}

TEST(KORIntersectionPlnSurTest, SurfaceLyingInThePlaneIsAConfusedFaceBoundedByItsBorders)
{
  KOROperatorTestContainer container;
  KORSurface* flat = KORGraphSurface(container.Factory(), 3, [](double, double) { return 0.; });
  KORPlane* plane = container.PlaneZ0();
  KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, flat)};
  ASSERT_NE(run.op, nullptr);
  EXPECT_EQ(run.op->GetNumberOfCurves(), 0);
  ASSERT_EQ(run.op->GetNumberOfSurfaces(), 1);
  ASSERT_TRUE(run.op->NextSurface());
  short* orientations = nullptr;
  short sense = 0;
  KORListPtrKORPCurve boundary = run.op->GetSurfaceBoundaries(plane, &orientations, &sense);
  ASSERT_EQ(boundary.Size(), 4);
  EXPECT_NE(sense, 0);
  // Asked again, the p-curves already made answer.
  KORListPtrKORPCurve again = run.op->GetSurfaceBoundaries(plane, nullptr, nullptr);
  ASSERT_EQ(again.Size(), 4);
  for (int k = 1; k <= 4; ++k)
  {
    EXPECT_EQ(again[k], boundary[k]);
    KORCrvLimits limits;
    boundary[k]->GetLimits(limits);
    const KORMathPoint start = KORPointAt(*boundary[k], limits.GetStartParam().GetParam());
    EXPECT_NEAR(start.GetZ(), 0., container.Resolution());
    // The borders of [0, 3]^2.
    EXPECT_TRUE(std::fabs(start.GetX()) < 1e-6 || std::fabs(start.GetX() - 3.) < 1e-6 ||
                std::fabs(start.GetY()) < 1e-6 || std::fabs(start.GetY() - 3.) < 1e-6);
  }
  const KORRaised noFace{"KORGeoOpeInputError", 0x20005, {"NextSurface", "GetSurfaceBoundaries"}};
  EXPECT_FALSE(run.op->NextSurface());
  EXPECT_EQ(KORRaisedBy([&] { run.op->GetSurfaceBoundaries(plane, nullptr, nullptr); }), noFace);
}

TEST(KORIntersectionPlnSurTest, HeldPlaneDomainCutsTheCurvesOnItsBorders)
{
  KOROperatorTestContainer container;
  // The seam meridian along y, away from the strip, so that no arc is split there.
  KORSurface* sphere = container.Factory()->CreateSphere(
    KORMathAxis(KORMathPoint(), KORMathVector(0., 1., 0.), KORMathVector(-1., 0., 0.), KORMathVector(0., 0., 1.)), 2.);
  KORPlane* plane = container.PlaneZ0();
  KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, sphere, ADVANCED)};
  // The plane given second in the caller's order of this creation function: a strip |u| <= 1.
  KORSurLimits strip(KORTestSurParamAt(plane, -1., -3.), KORTestSurParamAt(plane, 1., 3.), KORVerifyOrder);
  run.op->HoldDomain(nullptr, &strip);
  run.op->Run();
  // The circle of radius 2 across the strip: two arcs, each from one side of the strip to the other.
  ASSERT_EQ(run.op->GetNumberOfCurves(), 2);
  KORPlnSurCheckCurvesOnBoth(*run.op, plane, sphere, KORPlnSurDistanceTo(sphere), container.Resolution());
  run.op->BeginningCurve();
  while (run.op->NextCurve())
  {
    KORMathSetOfPointsNDTwoTangents points(4);
    run.op->GetDefinitionPoints(points);
    const long last = points.GetNumberOfPoints() - 1;
    ASSERT_GT(last, 0);
    // (surface u, v, plane u, v): both ends on the strip's sides u = -1 and u = 1.
    EXPECT_NEAR(std::fabs(points.GetPoint(0)[2]), 1., container.Resolution());
    EXPECT_NEAR(std::fabs(points.GetPoint(last)[2]), 1., container.Resolution());
    EXPECT_LT(points.GetPoint(0)[2] * points.GetPoint(last)[2], 0.);
    for (long k = 0; k <= last; ++k)
      EXPECT_LE(std::fabs(points.GetPoint(k)[2]), 1. + container.Resolution());
  }
}


TEST(KORIntersectionPlnSurTest, PlaneAcrossACylinderAxisGivesAClosedFormCircleAndHeldStripsCutIt)
{
  KOROperatorTestContainer container;
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 2.);
  // The plane's u along x: the strip below leaves the seam (+x) out.
  KORPlane* plane = container.Factory()->CreatePlane(
    KORMathPlane(KORMathPoint(0., 0., 1.5), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)));
  {
    KORPlnSurOwned run{CreateIntersection(container.Factory(), plane, cylinder)};
    ASSERT_EQ(run.op->GetNumberOfCurves(), 1);
    EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
    KORPlnSurExpectClosedForms(*run.op);
    const KORPlnSurCurveSamples samples =
      KORPlnSurCheckCurvesOnBoth(*run.op, plane, cylinder, KORPlnSurDistanceTo(cylinder), container.Resolution());
    for (const KORMathPoint& point : samples.curves[0])
      EXPECT_NEAR(point.GetZ(), 1.5, container.Resolution());
    EXPECT_LT(samples.curves[0].front().DistanceTo(samples.curves[0].back()), container.Resolution());
  }
  // A strip |u| <= 1 of the plane: two arcs of the circle, each from one side of the strip to the other.
  KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, cylinder, ADVANCED)};
  KORSurLimits strip(KORTestSurParamAt(plane, -1., -3.), KORTestSurParamAt(plane, 1., 3.), KORVerifyOrder);
  run.op->HoldDomain(nullptr, &strip);
  run.op->Run();
  ASSERT_EQ(run.op->GetNumberOfCurves(), 2);
  KORPlnSurExpectClosedForms(*run.op);
  const KORPlnSurCurveSamples samples =
    KORPlnSurCheckCurvesOnBoth(*run.op, plane, cylinder, KORPlnSurDistanceTo(cylinder), container.Resolution());
  const auto planeU = [plane](const KORMathPoint& iPoint) {
    KORSurParam param;
    plane->GetParam(iPoint, param);
    double u = 0.;
    double v = 0.;
    param.GetParams(u, v);
    return u;
  };
  for (const std::vector<KORMathPoint>& arc : samples.curves)
  {
    EXPECT_NEAR(std::fabs(planeU(arc.front())), 1., container.Resolution());
    EXPECT_NEAR(std::fabs(planeU(arc.back())), 1., container.Resolution());
    EXPECT_LT(planeU(arc.front()) * planeU(arc.back()), 0.);
    for (const KORMathPoint& point : arc)
      EXPECT_LE(std::fabs(planeU(point)), 1. + container.Resolution());
  }
}

TEST(KORIntersectionPlnSurTest, ObliquePlanesCutTheCylinderInClosedFormEllipses)
{
  // Planes through (0, 0, 0.5) turned about x: the ellipse's height 2 rho tan(tilt) either fits in the
  // cylinder's height 10 (one closed curve) or is cut by its ends (two arcs ending at z = +-5).
  struct Case
  {
    double tilt;
    long curves;
  };
  const Case cases[] = {{0.2, 1}, {0.7, 1}, {1.1, 1}, {1.4, 2}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.tilt);
    KOROperatorTestContainer container;
    // The seam along +y, where the steepest plane leaves the cylinder through its top.
    KORSurface* cylinder = container.Cylinder(
      KORMathAxis(KORMathPoint(), KORMathVector(0., 1., 0.), KORMathVector(-1., 0., 0.), KORMathVector(0., 0., 1.)),
      2.);
    KORPlane* plane =
      container.Plane(KORMathPoint(0., 0., 0.5), KORMathVector(0., -std::sin(c.tilt), std::cos(c.tilt)));
    KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, cylinder, ADVANCED)};
    run.op->Run();
    ASSERT_EQ(run.op->GetNumberOfCurves(), c.curves);
    EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
    KORPlnSurExpectClosedForms(*run.op);
    const KORPlnSurCurveSamples samples =
      KORPlnSurCheckCurvesOnBoth(*run.op, plane, cylinder, KORPlnSurDistanceTo(cylinder), container.Resolution());
    for (const std::vector<KORMathPoint>& curve : samples.curves)
    {
      if (c.curves == 1)
        EXPECT_LT(curve.front().DistanceTo(curve.back()), container.Resolution());
      else
      {
        EXPECT_NEAR(std::fabs(curve.front().GetZ()), 5., container.Resolution());
        EXPECT_NEAR(std::fabs(curve.back().GetZ()), 5., container.Resolution());
      }
    }
  }
}

TEST(KORIntersectionPlnSurTest, PlaneTangentToACylinderGivesOneRulingEvenOnTheSeam)
{
  // The ruling x = 2 lies on the seam (u = 0 and u = 2 pi); a plane within the resolution touches exactly.
  KOROperatorTestContainer container;
  const double offsets[] = {0., 0.4 * container.Resolution()};
  for (const double offset : offsets)
  {
    SCOPED_TRACE(offset);
    KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 2.);
    KORPlane* plane = container.Plane(KORMathPoint(2. + offset, 0., 0.), KORMathVector(1., 0., 0.));
    KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, cylinder, ADVANCED)};
    run.op->Run();
    EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
    ASSERT_EQ(run.op->GetNumberOfCurves(), 1);
    const KORPlnSurCurveSamples samples =
      KORPlnSurCheckCurvesOnBoth(*run.op, plane, cylinder, KORPlnSurDistanceTo(cylinder), 2. * container.Resolution());
    EXPECT_NEAR(samples.curves[0].front().DistanceTo(samples.curves[0].back()), 10., 1e-6);
  }
}

TEST(KORIntersectionPlnSurTest, PlaneCuttingACylinderAlongTwoConfusedRulingsGivesAConfusedFace)
{
  // y = 2 - d meets the cylinder along rulings at angles pi/2 +- t, cos t = 1 - d/2: the sagitta of the
  // thin strip between them is d, far below the resolution.
  KOROperatorTestContainer container;
  const double d = 1e-3 * container.Resolution();
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 2.);
  KORPlane* plane = container.Plane(KORMathPoint(0., 2. - d, 0.), KORMathVector(0., 1., 0.));
  KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, cylinder, ADVANCED)};
  run.op->Run();
  EXPECT_EQ(run.op->GetNumberOfCurves(), 0);
  EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
  EXPECT_EQ(run.op->GetNumberOfSurfaces(), 1);
}

TEST(KORIntersectionPlnSurTest, HeldPlaneRectangleCutsTheRulingsOfACylinder)
{
  // x = 1 meets the cylinder (radius 2, z in [-5, 5]) along the rulings y = +-sqrt(3); the plane's u runs
  // along z and its v along y, so a held rectangle cuts each ruling at its u sides.
  struct Case
  {
    double uLow, uHigh, vLow, vHigh;
    long curves;
  };
  const Case cases[] = {{-2., 3., -3., 3., 2}, {-7., 1., -3., 3., 2}, {-2., 3., 0., 3., 1}, {6., 8., -3., 3., 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.uLow);
    SCOPED_TRACE(c.vLow);
    KOROperatorTestContainer container;
    KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 2.);
    KORPlane* plane = container.Factory()->CreatePlane(
      KORMathPlane(KORMathPoint(1., 0., 0.), KORMathVector(0., 0., 1.), KORMathVector(0., 1., 0.)));
    KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, cylinder, ADVANCED)};
    KORSurLimits held(KORTestSurParamAt(plane, c.uLow, c.vLow), KORTestSurParamAt(plane, c.uHigh, c.vHigh),
                      KORVerifyOrder);
    run.op->HoldDomain(nullptr, &held);
    run.op->Run();
    EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
    ASSERT_EQ(run.op->GetNumberOfCurves(), c.curves);
    const KORPlnSurCurveSamples samples =
      KORPlnSurCheckCurvesOnBoth(*run.op, plane, cylinder, KORPlnSurDistanceTo(cylinder), container.Resolution());
    const double low = std::max(c.uLow, -5.);
    const double high = std::min(c.uHigh, 5.);
    for (const std::vector<KORMathPoint>& ruling : samples.curves)
    {
      EXPECT_NEAR(std::fabs(ruling.front().GetY()), std::sqrt(3.), container.Resolution());
      EXPECT_GT(ruling.front().GetY(), c.vLow);
      EXPECT_NEAR(std::min(ruling.front().GetZ(), ruling.back().GetZ()), low, container.Resolution());
      EXPECT_NEAR(std::max(ruling.front().GetZ(), ruling.back().GetZ()), high, container.Resolution());
    }
  }
}

TEST(KORIntersectionPlnSurTest, PlanesCutAConeInClosedFormConicsOrApexRulings)
{
  // Axis z, radius 1 + l/2 at height z = l sqrt(3)/2, l in [0, 6]: the apex at z = -sqrt(3), the top rim at
  // z = 3 sqrt(3) of radius 4, the seam along +x. Slopes against the axis: tan(pi/6) is the rulings'.
  const double top = 3. * std::sqrt(3.);
  enum Shape
  {
    Closed,
    EndsOnTop,
    Rulings
  };
  struct Case
  {
    const char* name;
    KORMathPoint through;
    KORMathVector normal;
    long curves;
    Shape shape;
  };
  const double s = std::sin(KORPI / 3.);
  const double c = std::cos(KORPI / 3.);
  const Case cases[] = {
    {"circle", KORMathPoint(0., 0., 2.), KORMathVector(0., 0., 1.), 1, Closed},
    {"ellipse", KORMathPoint(0., 0., 2.), KORMathVector(-std::sin(0.3), 0., std::cos(0.3)), 1, Closed},
    {"parabola", KORMathPoint(0., 0., 2.), KORMathVector(-s, 0., c), 1, EndsOnTop},
    {"hyperbola", KORMathPoint(-1.5, 0., 0.), KORMathVector(1., 0., 0.), 1, EndsOnTop},
    {"axial rulings", KORMathPoint(), KORMathVector(1., 0., 0.), 2, Rulings},
    {"apex rulings", KORMathPoint(0., 0., -std::sqrt(3.)), KORMathVector(std::cos(0.2), 0., std::sin(0.2)), 2,
     Rulings},
  };
  for (const Case& t : cases)
  {
    SCOPED_TRACE(t.name);
    KOROperatorTestContainer container;
    KORCone* cone = container.Factory()->CreateCone(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 1.,
                                                    KORPI / 3., 0., 2. * KORPI, 0., 6.);
    KORPlane* plane = container.Plane(t.through, t.normal);
    KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, cone, ADVANCED)};
    run.op->Run();
    EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
    ASSERT_EQ(run.op->GetNumberOfCurves(), t.curves);
    // Rulings are two-point records; conics keep their closed forms.
    if (t.shape != Rulings)
      KORPlnSurExpectClosedForms(*run.op);
    const KORPlnSurCurveSamples samples =
    KORPlnSurCheckCurvesOnBoth(*run.op, plane, cone, KORPlnSurDistanceTo(cone), container.Resolution());
    for (const std::vector<KORMathPoint>& curve : samples.curves)
    {
      const KORMathPoint& front = curve.front();
      const KORMathPoint& back = curve.back();
      if (t.shape == Closed)
      {
        EXPECT_LT(front.DistanceTo(back), container.Resolution());
      }
      if (t.shape == EndsOnTop)
      {
        EXPECT_NEAR(front.GetZ(), top, container.Resolution());
        EXPECT_NEAR(back.GetZ(), top, container.Resolution());
        EXPECT_GT(front.DistanceTo(back), 1.);
      }
      if (t.shape == Rulings)
      {
        EXPECT_NEAR(front.DistanceTo(back), 6., container.Resolution());
      }
    }
    if (t.shape == Closed && t.normal.GetX() == 0.)
    {
      for (const KORMathPoint& point : samples.curves[0])
        EXPECT_NEAR(std::hypot(point.GetX(), point.GetY()), 1. + 2. / std::sqrt(3.), container.Resolution());
    }
  }
}

TEST(KORIntersectionPlnSurTest, PlaneHoldingBorderCirclesOfATorusGivesThoseCircles)
{
  // The upper half of the torus (2, 1) about z has its border circles of radius 1 and 3 in z = 0, where the
  // general search finds them as contour curves. With its u running a hundred times faster than its angle,
  // the border's own parameter does not: the curves' ends are tangent at the speed of their points.
  const KORPlnSurOnSurface onTorus = [](const KORMathPoint& iPoint) {
    return std::fabs(std::hypot(std::hypot(iPoint.GetX(), iPoint.GetY()) - 2., iPoint.GetZ()) - 1.);
  };
  for (const double scale : {1., 100.})
  {
    SCOPED_TRACE(scale);
    KOROperatorTestContainer container;
    KORTorus* torus = container.Factory()->CreateTorus(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 2.,
                                                       0., 2. * KORPI, 1., 0., KORPI);
    torus->SetUScale(scale);
    KORPlane* plane = container.PlaneZ0();
    KORPlnSurOwned run{CreateIntersectionPlnSur(container.Factory(), plane, torus, ADVANCED)};
    run.op->Run();
    EXPECT_EQ(run.op->GetNumberOfPoints(), 0);
    EXPECT_EQ(run.op->GetNumberOfSurfaces(), 0);
    ASSERT_GE(run.op->GetNumberOfCurves(), 2);
    const KORPlnSurCurveSamples samples =
      KORPlnSurCheckCurvesOnBoth(*run.op, plane, torus, onTorus, container.Resolution());
    for (const std::vector<KORMathPoint>& curve : samples.curves)
    {
      const double radius = std::hypot(curve.front().GetX(), curve.front().GetY());
      for (const KORMathPoint& point : curve)
        EXPECT_NEAR(std::hypot(point.GetX(), point.GetY()), radius < 2. ? 1. : 3., container.Resolution());
    }
  }
}
