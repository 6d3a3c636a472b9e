#include "KORProjectionCrvSurMk2.h"

#include "KORCreateProjection.h"
#include "KORProjectionCrvSurResult.h"
#include "Distances/KORDistanceTestGeometry.h"
#include "KORStrictEquationsScope.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include "KORCartesianPoint.h"
#include "KORCylinder.h"
#include "KORGeometryTOV.h"
#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORLine.h"
#include "KORPCurve.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORRevolutionSurface.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace
{

// The surface point that a curve point projects to; several where the projection has several feet.
using KORFeet = std::function<std::vector<KORMathPoint>(const KORMathPoint&)>;

// The two normal feet of a point on the cylinder of radius iRadius about z.
KORFeet CylinderFeet(double iRadius)
{
  return [iRadius](const KORMathPoint& iPoint)
  {
    const double rho = std::hypot(iPoint.GetX(), iPoint.GetY());
    const double x = iRadius * iPoint.GetX() / rho;
    const double y = iRadius * iPoint.GetY() / rho;
    return std::vector<KORMathPoint>{{x, y, iPoint.GetZ()}, {-x, -y, iPoint.GetZ()}};
  };
}

// The two normal feet of a point on the sphere of radius iRadius about the origin.
KORFeet SphereFeet(double iRadius)
{
  return [iRadius](const KORMathPoint& iPoint)
  {
    const KORMathVector radial = (iPoint - KORMathPoint()) * (iRadius / (iPoint - KORMathPoint()).Norm());
    return std::vector<KORMathPoint>{KORMathPoint() + radial, KORMathPoint() - radial};
  };
}

// What the solutions of a run are: per solution its curve range, and whether it is a point.
struct KORTrackSummary
{
  double low;
  double high;
  bool point;
};

// Walks every solution of the operator, checks that each triple (u, v, t) of its track puts S(u, v)
// on a foot of C(t), and returns the solutions' curve ranges in increasing order.
std::vector<KORTrackSummary> CheckTracks(KORProjectionCrvSurMk2& ioProjection, KORSurface* iSurface, KORCurve* iCurve,
                                         const KORFeet& iFeet, const char* iWhat)
{
  std::vector<KORTrackSummary> summaries;
  auto check = [&](bool iPoint)
  {
    const KORMathSetOfPointsNDWithVectors& track = ioProjection.GetCurrentResult()->GetPoints();
    if (track.GetNumberOfPoints() == 0)
    {
      ADD_FAILURE() << iWhat << ": a solution without a track";
      return;
    }
    for (long i = 0; i < track.GetNumberOfPoints(); ++i)
    {
      const double* uvt = track.GetPoint(i);
      KORSurParam param;
      iSurface->CreateParam(uvt[0], uvt[1], param);
      KORMathPoint onSurface;
      iSurface->EvalPoint(param, onSurface);
      double nearest = 1e300;
      for (const KORMathPoint& foot : iFeet(KORPointAt(*iCurve, uvt[2])))
        nearest = std::min(nearest, foot.DistanceTo(onSurface));
      EXPECT_LT(nearest, 1e-6) << iWhat << " at t = " << uvt[2];
    }
    const double first = track.GetPoint(0)[2];
    const double last = track.GetPoint(track.GetNumberOfPoints() - 1)[2];
    EXPECT_LE(first, last) << iWhat;
    summaries.push_back({first, last, iPoint});
  };
  ioProjection.BeginningCurve();
  while (ioProjection.NextCurve())
    check(false);
  ioProjection.BeginningPoint();
  while (ioProjection.NextPoint())
    check(true);
  std::sort(summaries.begin(), summaries.end(),
            [](const KORTrackSummary& a, const KORTrackSummary& b) { return a.low < b.low; });
  return summaries;
}

// The points that the curve solutions covering iT map iT to on their p-curves; with iInside, only those
// of the solutions that cover iT away from their ends.
std::vector<KORMathPoint> MappedPoints(KORProjectionCrvSur& ioProjection, KORCurve* iCurve, double iT,
                                       bool iInside = false)
{
  const double margin = iInside ? 1e-6 : 0.;
  std::vector<KORMathPoint> points;
  ioProjection.BeginningCurve();
  while (ioProjection.NextCurve())
  {
    KORCrvLimits range;
    ioProjection.GetLimitsOnCurve(range);
    if (iT < range.GetLowParam() + margin || iT > range.GetHighParam() - margin)
      continue;
    KORCrvParam at, mapped;
    iCurve->CreateParam(iT, at);
    ioProjection.GetMappingParam(at, mapped);
    points.push_back(KORPointAt(*ioProjection.GetPCurve(), mapped.GetParam()));
  }
  return points;
}

// The distance from iFoot to the nearest point that a curve solution covering iT maps iT to on its
// p-curve; infinite when none covers it.
double NearestMappedPoint(KORProjectionCrvSur& ioProjection, KORCurve* iCurve, double iT, const KORMathPoint& iFoot)
{
  double nearest = HUGE_VAL;
  for (const KORMathPoint& point : MappedPoints(ioProjection, iCurve, iT))
    nearest = std::min(nearest, point.DistanceTo(iFoot));
  return nearest;
}

// A line ends at its limits; the line itself is unbounded.
struct KORSegment
{
  KORLine* line;
  KORCrvLimits limits;
};

KORSegment Segment(KOROperatorTestContainer& ioContainer, const KORMathPoint& iFrom, const KORMathPoint& iTo)
{
  KORSegment segment;
  segment.line = ioContainer.Factory()->CreateLine(iFrom, iTo, segment.limits);
  // The line's parameter is the length from iFrom.
  segment.limits.SetExtremities(0., iFrom.DistanceTo(iTo), segment.limits.GetReference());
  return segment;
}

std::unique_ptr<KORProjectionCrvSurMk2> Projection(KOROperatorTestContainer& ioContainer, KORCurve* iCurve,
                                                   KORSurface* iSurface, bool iClosest,
                                                   const KORCrvLimits* iLimits = nullptr,
                                                   KORMathDirection* iDirection = nullptr)
{
  KORCrvLimits curveLimits;
  iCurve->GetLimits(curveLimits);
  if (iLimits)
    curveLimits = *iLimits;
  KORSurLimits surfaceLimits;
  iSurface->GetLimits(surfaceLimits);
  auto projection = std::make_unique<KORProjectionCrvSurMk2>(ioContainer.Factory(), iSurface, &surfaceLimits, iCurve,
                                                             &curveLimits, iDirection, ADVANCED);
  if (iClosest)
    projection->SetClosestProjection();
  projection->Run();
  return projection;
}
} // namespace

// Lines above a cylinder project onto its closed-form curves: every triple lies on a normal foot and
// the solutions cover the line. Each line point has a near and a far foot, so the normal projection
// follows two curves and the closest projection one; a near curve crossing the seam comes in two
// pieces, whichever side of the seam its start lies on: the far curve covering the whole line leaves no
// uncovered range for a new domain to search there. Every point of the line keeps a solution whose
// mapped p-curve point is its near foot (x, y, 0) / |(x, y)| + (0, 0, z).
TEST(KORProjectionCrvSurMk2, LinesAboveACylinderFollowTheirClosedFormFeet)
{
  KOROperatorTestContainer container;
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 1.);
  struct Case
  {
    const char* what;
    KORMathPoint from;
    KORMathPoint to;
    bool closest;
    size_t curves;
  };
  const Case cases[] = {
      {"parallel to the axis", {3., .5, -2.}, {3., .5, 2.}, false, 2},
      {"parallel to the axis, closest", {3., .5, -2.}, {3., .5, 2.}, true, 1},
      {"skew above", {-3., 2., 1.}, {3., 2., 1.}, false, 2},
      {"skew below, closest", {-3., -2., 1.}, {3., -2., 1.}, true, 1},
      {"across the seam, closest", {2., -3., 1.}, {2., 2., 1.}, true, 2},
      {"across the seam, started after it", {2., -2., -1.}, {2., 3., 1.}, false, 3},
      {"across the seam, started before it", {2., 3., 1.}, {2., -0.5, 1.}, false, 3},
  };
  for (const Case& k : cases)
  {
    const KORSegment segment = Segment(container, k.from, k.to);
    auto projection = Projection(container, segment.line, cylinder, k.closest, &segment.limits);
    EXPECT_EQ(projection->GetNumberOfPoints(), 0) << k.what;
    const std::vector<KORTrackSummary> tracks =
        CheckTracks(*projection, cylinder, segment.line, CylinderFeet(1.), k.what);
    ASSERT_EQ(tracks.size(), k.curves) << k.what;
    const KORCrvLimits& limits = segment.limits;
    EXPECT_NEAR(tracks.front().low, limits.GetLowParam(), 1e-9) << k.what;
    EXPECT_NEAR(tracks.back().high, limits.GetHighParam(), 1e-9) << k.what;
    for (size_t i = 0; k.closest && i + 1 < tracks.size(); ++i)
      EXPECT_NEAR(tracks[i].high, tracks[i + 1].low, 1e-6) << k.what;
    for (int i = 0; i <= 40; ++i)
    {
      const double t = i == 40 ? limits.GetHighParam()
                               : limits.GetLowParam() + i * (limits.GetHighParam() - limits.GetLowParam()) / 40.;
      const KORMathPoint point = KORPointAt(*segment.line, t);
      const double rho = std::hypot(point.GetX(), point.GetY());
      const KORMathPoint foot(point.GetX() / rho, point.GetY() / rho, point.GetZ());
      EXPECT_LT(NearestMappedPoint(*projection, segment.line, t, foot), 1e-4) << k.what << " t = " << t;
    }
  }
}

// A circle of radius 4 in the plane x = 3 about a cylinder of radius 1 and height 4 (|z| <= 2): it
// rises above and dips below it, and projects inside it at the angles [0, pi/6], [5 pi/6, 7 pi/6] and
// [11 pi/6, 2 pi], where |4 sin| <= 2 (a circle's parameter is the length along it).
struct KORCircleAboutAShortCylinder
{
  explicit KORCircleAboutAShortCylinder(KOROperatorTestContainer& ioContainer)
  {
    KORGeoFactory* factory = ioContainer.Factory();
    cylinder = factory->CreateCylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 1., -2., 2., 0.,
                                       2. * std::numbers::pi);
    circle = factory->CreateCircle(
      4., KORMathPlane(KORMathPoint(3., 0., 0.), KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.)), 0.,
      2. * std::numbers::pi);
  }
  KORSurface* cylinder;
  KORCircle* circle;
};

// The first domain finds the middle pass, the extra domains the two others.
TEST(KORProjectionCrvSurMk2, ACircleLeavingAShortCylinderGivesOneSolutionPerPass)
{
  KOROperatorTestContainer container;
  const KORCircleAboutAShortCylinder shapes(container);
  KORSurface* cylinder = shapes.cylinder;
  KORCircle* circle = shapes.circle;
  auto projection = Projection(container, circle, cylinder, true);
  const std::vector<KORTrackSummary> tracks = CheckTracks(*projection, cylinder, circle, CylinderFeet(1.), "circle");
  const std::pair<double, double> expected[] = {{0., std::numbers::pi / 6.},
                                                {5. * std::numbers::pi / 6., 7. * std::numbers::pi / 6.},
                                                {11. * std::numbers::pi / 6., 2. * std::numbers::pi}};
  ASSERT_EQ(tracks.size(), 3u);
  for (size_t i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(tracks[i].low, 4. * expected[i].first, 1e-6) << i;
    EXPECT_NEAR(tracks[i].high, 4. * expected[i].second, 1e-6) << i;
  }
}

// A start given by the caller limits the run to the solution through it, on every run.
TEST(KORProjectionCrvSurMk2, AGivenStartFollowsOnlyItsSolution)
{
  KOROperatorTestContainer container;
  const KORCircleAboutAShortCylinder shapes(container);
  KORSurface* cylinder = shapes.cylinder;
  KORCircle* circle = shapes.circle;
  KORCrvLimits curveLimits;
  circle->GetLimits(curveLimits);
  KORSurLimits surfaceLimits;
  cylinder->GetLimits(surfaceLimits);
  KORProjectionCrvSurMk2 projection(container.Factory(), cylinder, &surfaceLimits, circle, &curveLimits, nullptr,
                                    ADVANCED);
  // The near foot of C(pi) = (3, -4, 0).
  KORSurParam start;
  cylinder->CreateParam(2. * std::numbers::pi - std::atan(4. / 3.), 0., start);
  KORCrvParam t;
  circle->CreateParam(4. * std::numbers::pi, t);
  projection.SetInitialPoint(start, t);
  for (int run = 0; run < 2; ++run)
  {
    projection.Run();
    const std::vector<KORTrackSummary> tracks = CheckTracks(projection, cylinder, circle, CylinderFeet(1.), "given");
    ASSERT_EQ(tracks.size(), 1u) << run;
    EXPECT_NEAR(tracks[0].low, 4. * 5. * std::numbers::pi / 6., 1e-6);
    EXPECT_NEAR(tracks[0].high, 4. * 7. * std::numbers::pi / 6., 1e-6);
  }
}

// Onto a sphere of revolution swept over three quarters of a turn, whose profile ends are poles, the
// circle over the north pole projects onto two meridians that meet there. A horizontal circle runs
// beyond the border of the swept part: there its nearest foot within the limits is the far one, so
// its projection goes on on the other side of the sphere.
TEST(KORProjectionCrvSurMk2, TracksStayOnASurfaceAcrossPolesAndBorders)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis axis = KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.);
  KORCircle* half =
      factory->CreateCircle(2., KORMathPlane(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 0., 1.)),
                            -std::numbers::pi / 2., std::numbers::pi / 2.);
  KORSurface* ball = factory->CreateRevolutionSurface(half, axis, 0., 1.5 * std::numbers::pi);
  const double c = std::cos(std::numbers::pi / 5.);
  const double s = std::sin(std::numbers::pi / 5.);
  KORCircle* overPoles = factory->CreateCircle(
      3., KORMathPlane(KORMathPoint(), KORMathVector(c, s, 0.), KORMathVector(0., 0., 1.)), 0.2, 3.);
  KORCircle* around = factory->CreateCircle(
      3., KORMathPlane(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)), 0.2, 6.);
  struct Case
  {
    const char* what;
    KORCurve* curve;
    double low;
    double change;
    double high;
  };
  const Case cases[] = {
      {"over the north pole", overPoles, 0.6, 1.5 * std::numbers::pi, 9.},
      {"around, beyond the border", around, 0.6, 4.5 * std::numbers::pi, 18.},
  };
  for (const Case& k : cases)
  {
    auto projection = Projection(container, k.curve, ball, true);
    const std::vector<KORTrackSummary> tracks = CheckTracks(*projection, ball, k.curve, SphereFeet(2.), k.what);
    ASSERT_EQ(tracks.size(), 2u) << k.what;
    EXPECT_NEAR(tracks[0].low, k.low, 1e-6) << k.what;
    EXPECT_NEAR(tracks[0].high, k.change, 1e-6) << k.what;
    EXPECT_NEAR(tracks[1].low, k.change, 1e-6) << k.what;
    EXPECT_NEAR(tracks[1].high, k.high, 1e-6) << k.what;
  }
}

// A line along the normal of a plane projects onto one point: a point solution, not a curve. The
// plane is marched like any surface while its closed form is not in the library.
TEST(KORProjectionCrvSurMk2, ATrackOnOneSurfacePointIsAPointSolution)
{
  KOROperatorTestContainer container;
  KORPlane* plane = container.PlaneZ0();
  const KORSegment segment = Segment(container, {1., 2., 1.}, {1., 2., 4.});
  auto projection = Projection(container, segment.line, plane, false, &segment.limits);
  EXPECT_EQ(projection->GetNumberOfCurves(), 0);
  ASSERT_EQ(projection->GetNumberOfPoints(), 1);
  ASSERT_TRUE(projection->NextPoint());
  KORCartesianPoint* point = projection->GetCartesianPoint();
  KORMathPoint coordinates;
  point->GetMathPoint(coordinates);
  EXPECT_LT(coordinates.DistanceTo(KORMathPoint(1., 2., 0.)), 1e-9);
}

// Queries without a current solution are refused with the accessor's name; the creation function
// checks its inputs and runs the operator. A solution over a segment of an unbounded line is partial:
// completeness is measured against the curve's own limits.
TEST(KORProjectionCrvSurMk2, QueriesNeedACurrentSolutionAndCreationChecksItsInputs)
{
  KOROperatorTestContainer container;
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 1.);
  KORSegment segment = Segment(container, {3., .5, -2.}, {3., .5, 2.});
  KORLine* line = segment.line;
  KORProjectionCrvSur* projection =
      CreateProjection(container.Factory(), line, &segment.limits, cylinder, nullptr, nullptr, BASIC);
  auto refused = [](const char* iFirst, const char* iAccessor) {
    return KORRaised{"KORGeoOpeInputError", 0x20005, {iFirst, iAccessor}};
  };
  KORSurParam first;
  KORSurParam last;
  KORCrvLimits limits;
  EXPECT_EQ(KORRaisedBy([&] { projection->GetPointOnSurface(); }), refused("PointOnSurface", "GetPointOnSurface"));
  EXPECT_EQ(KORRaisedBy([&] { projection->GetCartesianPoint(); }), refused("CartesianPoint", "GetCartesianPoint"));
  EXPECT_EQ(KORRaisedBy([&] { projection->GetLimitsOnSurface(first, last); }), refused("Curve", "GetLimitsOnSurface"));
  EXPECT_EQ(KORRaisedBy([&] { projection->GetLimitsOnCurve(limits); }), refused("Curve", "GetLimitsOnCurve"));
  EXPECT_EQ(KORRaisedBy([&] { projection->IsComplete(); }), refused("Curve", "IsComplete"));
  EXPECT_EQ(projection->GetNumberOfCurves(), 2);
  ASSERT_TRUE(projection->NextCurve());
  EXPECT_FALSE(projection->IsComplete());
  EXPECT_TRUE(projection->IsPartial());
  projection->GetLimitsOnCurve(limits);
  EXPECT_NEAR(limits.GetLowParam(), segment.limits.GetLowParam(), 1e-12);
  EXPECT_NEAR(limits.GetHighParam(), segment.limits.GetHighParam(), 1e-12);
  Remove(projection);
  EXPECT_EQ(projection, nullptr);

  EXPECT_EQ(
      KORRaisedBy([&] { CreateProjection(container.Factory(), nullptr, nullptr, cylinder, nullptr, nullptr, BASIC); }),
      (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORProjectionCrvSur", "KORCurve"}}));
  EXPECT_EQ(
      KORRaisedBy([&] { CreateProjection(container.Factory(), line, nullptr, nullptr, nullptr, nullptr, BASIC); }),
      (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORProjectionCrvSur", "KORSurface"}}));
}

// Along an oblique direction a line over a plane lands on its shadow, C + 3 (1, 0, -1); boxes that
// cannot meet along the direction end the run before any search.
TEST(KORProjectionCrvSurMk2, AlongADirectionTheTrackIsTheShadow)
{
  KOROperatorTestContainer container;
  KORSurface* plane = container.PlaneZ0();
  const KORSegment segment = Segment(container, {-2., .5, 3.}, {2., .5, 3.});
  KORMathDirection oblique(1., 0., -1.);
  oblique.Normalize();
  const KORFeet shadow = [](const KORMathPoint& iPoint) {
    return std::vector<KORMathPoint>{{iPoint.GetX() + iPoint.GetZ(), iPoint.GetY(), 0.}};
  };
  struct Case
  {
    const char* what;
    double curveBoxShift;
    size_t curves;
  };
  const Case cases[] = {{"no boxes", 0., 1}, {"boxes meeting", 0.5, 1}, {"boxes apart", 10., 0}};
  for (const Case& k : cases)
  {
    KORCrvLimits curveLimits = segment.limits;
    KORSurLimits surfaceLimits;
    plane->GetLimits(surfaceLimits);
    KORProjectionCrvSurMk2 projection(container.Factory(), plane, &surfaceLimits, segment.line, &curveLimits,
                                      &oblique, ADVANCED);
    if (k.curveBoxShift != 0.)
      projection.SetBoxes(KORMathBox(-5., -1., 0., 5., 1., 0.),
                          KORMathBox(-2., .5 + k.curveBoxShift, 3., 2., .5 + k.curveBoxShift, 3.));
    projection.Run();
    EXPECT_EQ(projection.GetNumberOfPoints(), 0) << k.what;
    const std::vector<KORTrackSummary> tracks = CheckTracks(projection, plane, segment.line, shadow, k.what);
    ASSERT_EQ(tracks.size(), k.curves) << k.what;
    for (const KORTrackSummary& track : tracks)
    {
      EXPECT_NEAR(track.low, 0., 1e-9) << k.what;
      EXPECT_NEAR(track.high, 4., 1e-9) << k.what;
    }
  }
}

// A line whose middle and ends all project beyond a square of a plane starts where its shadow crosses
// the square's border, and projects onto the square only.
TEST(KORProjectionCrvSurMk2, AlongADirectionAStartIsFoundOnABorderCrossing)
{
  KOROperatorTestContainer container;
  KORSurface* plane = container.PlaneZ0();
  const KORSegment segment = Segment(container, {-2.5, .5, 2.}, {6.5, .5, 2.});
  KORMathDirection down(0., 0., -1.);
  KORCrvLimits curveLimits = segment.limits;
  KORSurLimits square;
  plane->GetLimits(square);
  square.SetExtremities(-1., -1., 1., 1., square.GetReference());
  KORProjectionCrvSurMk2 projection(container.Factory(), plane, &square, segment.line, &curveLimits, &down, ADVANCED);
  projection.Run();
  const KORFeet shadow = [](const KORMathPoint& iPoint) {
    return std::vector<KORMathPoint>{{iPoint.GetX(), iPoint.GetY(), 0.}};
  };
  const std::vector<KORTrackSummary> tracks = CheckTracks(projection, plane, segment.line, shadow, "square");
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_NEAR(tracks[0].low, 1.5, 1e-6);
  EXPECT_NEAR(tracks[0].high, 3.5, 1e-6);
}

// A new curve or surface drops the solutions and the next run projects the new inputs over their own
// limits; new limits keep the solutions until the next run.
TEST(KORProjectionCrvSurMk2, NewInputsDropTheSolutionsAndNewLimitsKeepThem)
{
  KOROperatorTestContainer container;
  KORSurface* cylinder = container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 1.);
  const KORSegment first = Segment(container, {3., .5, -2.}, {3., .5, 2.});
  auto projection = Projection(container, first.line, cylinder, true, &first.limits);
  ASSERT_EQ(projection->GetNumberOfCurves(), 1);

  KORCircle* circle = container.Factory()->CreateCircle(
    3., KORMathPlane(KORMathPoint(0., 0., 1.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)), 0.5, 2.);
  projection->SetCurve(circle);
  EXPECT_EQ(projection->GetNumberOfCurves(), 0);
  projection->Run();
  std::vector<KORTrackSummary> tracks = CheckTracks(*projection, cylinder, circle, CylinderFeet(1.), "new curve");
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_NEAR(tracks[0].low, 1.5, 1e-9);
  EXPECT_NEAR(tracks[0].high, 6., 1e-9);

  KORCrvLimits shorter;
  circle->GetLimits(shorter);
  shorter.SetExtremities(3., 4., shorter.GetReference());
  projection->SetLimits(&shorter);
  EXPECT_EQ(projection->GetNumberOfCurves(), 1);
  projection->Run();
  tracks = CheckTracks(*projection, cylinder, circle, CylinderFeet(1.), "shorter");
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_NEAR(tracks[0].low, 3., 1e-9);
  EXPECT_NEAR(tracks[0].high, 4., 1e-9);

  KORSurface* sphere = container.Sphere(KORMathPoint(), 2.);
  projection->SetSurface(sphere);
  EXPECT_EQ(projection->GetNumberOfCurves(), 0);
  projection->Run();
  tracks = CheckTracks(*projection, sphere, circle, SphereFeet(2.), "new surface");
  ASSERT_FALSE(tracks.empty());
  EXPECT_NEAR(tracks.front().low, 3., 1e-9);
  EXPECT_NEAR(tracks.back().high, 4., 1e-9);
}

// A bicubic NURBS sheet whose last row of control points is one point (a pole at v = 1), and a line
// above it that crosses the border v = 0 and runs over the pole. Every point of every solution lies
// where the line's point is nearest to the sheet: no Newton-refined point of a dense grid is nearer.
TEST(KORProjectionCrvSurMk2, ALineOverANurbsSheetStaysOnItAcrossABorderAndAPole)
{
  KOROperatorTestContainer container;
  const long arcs = 4;
  const long count = arcs + 3;
  const KORKnotVector knots(3, 0, arcs, 0.0, 1.0);
  KORMathGridOfPoints grid(count, count);
  for (long i = 0; i < count; ++i)
    for (long j = 0; j < count; ++j)
    {
      const double shrink = 1. - double(j) / (count - 1);
      grid.SetPoint(KORMathPoint((-3. + 6. * i / (count - 1)) * shrink, -3. + 6. * j / (count - 1),
                                 1. + 0.3 * std::sin(double(i)) * shrink),
                    i, j);
    }
  KORSurface* sheet =
    container.Factory()->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
  const KORSegment segment = Segment(container, {0.1, -5., 3.}, {0.1, 5., 3.});
  auto projection = Projection(container, segment.line, sheet, true, &segment.limits);
  ASSERT_GT(projection->GetNumberOfCurves() + projection->GetNumberOfPoints(), 0);
  auto check = [&]() {
    const KORMathSetOfPointsNDWithVectors& track = projection->GetCurrentResult()->GetPoints();
    for (long i = 0; i < track.GetNumberOfPoints(); i += 3)
    {
      const double* uvt = track.GetPoint(i);
      const KORMathPoint onCurve = KORPointAt(*segment.line, uvt[2]);
      const KORSurParam param = sheet->CreateParam(uvt[0], uvt[1]);
      const KORMathPoint onSheet = sheet->EvalPoint(param);
      EXPECT_LE(onSheet.DistanceTo(onCurve), KORGridNewtonMinimumDistance(sheet, onCurve, 12) + 1e-6)
        << "t = " << uvt[2];
      // The foot is normal, or lies on a border of the sheet (its pole among them).
      KORMathVector su;
      KORMathVector sv;
      sheet->EvalFirstDeriv(param, su, sv);
      const KORMathVector gap = onCurve - onSheet;
      const bool onBorder = std::fabs(uvt[0]) < 1e-9 || std::fabs(uvt[0] - 1.) < 1e-9 || std::fabs(uvt[1]) < 1e-9 ||
                            std::fabs(uvt[1] - 1.) < 1e-9;
      const bool normal = std::fabs(gap * su) <= 1e-7 * su.Norm() * (1. + gap.Norm()) &&
                          std::fabs(gap * sv) <= 1e-7 * sv.Norm() * (1. + gap.Norm());
      EXPECT_TRUE(onBorder || normal) << "t = " << uvt[2] << " u " << uvt[0] << " v " << uvt[1];
    }
  };
  while (projection->NextCurve())
    check();
  while (projection->NextPoint())
    check();
}

// A line whose middle and ends all project beyond a square of a plane: the normal projection finds its
// start where the projected line crosses the square's border, or in interface mode by the genetic
// search, and follows the line over the square only.
TEST(KORProjectionCrvSurMk2, NormallyAStartIsFoundOnABorderCrossingOrByTheGeneticSearch)
{
  KOROperatorTestContainer container;
  KORSurface* plane = container.PlaneZ0();
  const KORSegment segment = Segment(container, {-2.5, .5, 2.}, {6.5, .5, 2.});
  KORSurLimits square;
  plane->GetLimits(square);
  square.SetExtremities(-1., -1., 1., 1., square.GetReference());
  const KORFeet foot = [](const KORMathPoint& iPoint) {
    return std::vector<KORMathPoint>{{iPoint.GetX(), iPoint.GetY(), 0.}};
  };
  for (const bool interfaceMode : {false, true})
  {
    KORCrvLimits curveLimits = segment.limits;
    KORProjectionCrvSurMk2 projection(container.Factory(), plane, &square, segment.line, &curveLimits, nullptr,
                                      ADVANCED);
    if (interfaceMode)
      projection.SetInterfaceMod();
    // The marching, not the closed form onto the plane.
    projection.RunOnGeneric();
    const char* what = interfaceMode ? "genetic search" : "border crossing";
    const std::vector<KORTrackSummary> tracks = CheckTracks(projection, plane, segment.line, foot, what);
    ASSERT_EQ(tracks.size(), 1u) << what;
    EXPECT_NEAR(tracks[0].low, 1.5, 1e-6) << what;
    EXPECT_NEAR(tracks[0].high, 3.5, 1e-6) << what;
  }
}

// The operator holds the equations of the geometry it marches and gives them back with it: once the
// surface is replaced, even by a plane, the old one may change again, which a surface whose equations
// are held refuses in strict mode.
TEST(KORProjectionCrvSurMk2, ANewSurfaceGivesBackTheEquationsOfTheOldOne)
{
  KORStrictEquationsScope strict;
  KOROperatorTestContainer container;
  auto* cylinder = static_cast<KORCylinder*>(
    container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 1.));
  const KORSegment segment = Segment(container, {3., .5, -2.}, {3., .5, 2.});
  auto projection = Projection(container, segment.line, cylinder, true, &segment.limits);
  ASSERT_EQ(projection->GetNumberOfCurves(), 1);
  EXPECT_EQ(KORRaisedBy([&] { cylinder->SetRadius(2.); }).id, 16u);
  projection->SetSurface(container.PlaneZ0());
  EXPECT_EQ(KORRaisedBy([&] { cylinder->SetRadius(2.); }), KORRaised{});
}

// Lines under the south pole of a sphere of radius 2 (and one over the north pole). Where the pole is no
// foot, the normal projection's system still holds along it (the equation across the collapsed border
// vanishes there): a march passing near the pole must not go on along it. Every curve point keeps a
// solution whose mapped p-curve point is its near foot 2 P / |P|, and every triple lies on a foot. A
// line crossing the axis at its middle starts at the pole, where the system has no tangent; one along
// the axis has the pole as its foot throughout: a point solution over the whole line. Each solution is
// given once, also by a line in the plane of the seam, whose feet lie on it.
TEST(KORProjectionCrvSurMk2, LinesPassingAPoleKeepTheirClosedFormFeet)
{
  KOROperatorTestContainer container;
  KORSurface* sphere = container.Sphere(KORMathPoint(), 2.);
  const double c = std::cos(0.5);
  const double s = std::sin(0.5);
  struct Case
  {
    const char* what;
    KORMathPoint from;
    KORMathPoint to;
    bool alongTheAxis;
  };
  const Case cases[] = {
      {"0.04 from the south pole's axis", {-1.48, -0.15, -1.57}, {3.89, 0.55, -3.70}, false},
      {"0.04 from the north pole's axis", {-1.48, -0.15, 1.57}, {3.89, 0.55, 3.70}, false},
      {"crossing the axis at its middle", {-1.5 * c, -1.5 * s, -2.5}, {1.5 * c, 1.5 * s, -2.5}, false},
      {"crossing the axis obliquely", {-1.5 * c, -1.5 * s, -2.}, {2.5 * c, 2.5 * s, -3.}, false},
      {"crossing the axis in the plane of the seam", {-1.48, 0., -1.57}, {3.89, 0., -3.70}, false},
      {"along the axis", {0., 0., -2.5}, {0., 0., -3.5}, true},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.what);
    const KORSegment segment = Segment(container, k.from, k.to);
    KORCrvLimits limits = segment.limits;
    KORProjectionCrvSur* projection =
        CreateProjection(container.Factory(), segment.line, &limits, sphere, nullptr, nullptr, BASIC);
    auto& mk2 = static_cast<KORProjectionCrvSurMk2&>(*projection);
    const std::vector<KORTrackSummary> tracks = CheckTracks(mk2, sphere, segment.line, SphereFeet(2.), k.what);
    if (k.alongTheAxis)
    {
      EXPECT_EQ(mk2.GetNumberOfCurves(), 0);
      ASSERT_FALSE(tracks.empty());
      for (const KORTrackSummary& track : tracks)
      {
        EXPECT_TRUE(track.point);
        EXPECT_NEAR(track.low, limits.GetLowParam(), 1e-9);
        EXPECT_NEAR(track.high, limits.GetHighParam(), 1e-9);
      }
    }
    for (int i = 0; !k.alongTheAxis && i <= 60; ++i)
    {
      const double t = i == 60 ? limits.GetHighParam()
                               : limits.GetLowParam() + i * (limits.GetHighParam() - limits.GetLowParam()) / 60.;
      const KORMathVector radial = KORPointAt(*segment.line, t) - KORMathPoint();
      const KORMathPoint foot = KORMathPoint() + radial * (2. / radial.Norm());
      EXPECT_LT(NearestMappedPoint(*projection, segment.line, t, foot), 1e-4) << "t = " << t;
      const std::vector<KORMathPoint> mapped = MappedPoints(*projection, segment.line, t, true);
      for (std::size_t a = 0; a < mapped.size(); ++a)
        for (std::size_t b = a + 1; b < mapped.size(); ++b)
          EXPECT_GT(mapped[a].DistanceTo(mapped[b]), 1e-4) << "two solutions at t = " << t;
    }
    Remove(projection);
  }
}
