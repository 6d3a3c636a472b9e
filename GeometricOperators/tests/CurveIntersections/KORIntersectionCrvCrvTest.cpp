#include "Distances/KORDistanceMinPtCrvMk2.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KOROperatorMaker.h"
#include "KORCircle.h"
#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KORCurveTOV.h"
#include "KORCylinder.h"
#include "KORHelix.h"
#include "KORMathLine.h"
#include "KORMathAxis.h"
#include "KORDynCreateOperators.h"
#include "KOREdgeCurve.h"
#include "KOREllipse.h"
#include "KORIntersectionCrvCrvMk2.h"
#include "KORIntersectionPCrvPCrv.h"
#include "KORLine.h"
#include "KORPCircle.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "KORMathPlane.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORTARVEEntries.h"
#include "KORTOVObject.h"
#include "KORTOVOutput.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"
#include "KORChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct CrvCrvCrossing
{
  double t1;
  double t2;
};

struct CrvCrvResults
{
  std::vector<CrvCrvCrossing> points;
  // Limits of each curve result on curve 1 and on curve 2.
  std::vector<std::pair<KORCrvLimits, KORCrvLimits>> curves;
};

// Every result of an intersection, read through the iterations; each point is checked to lie on
// both curves within the tolerance.
CrvCrvResults ReadResults(KORIntersectionCrvCrv& ioIntersection, const KORCurve* iCurve1, const KORCurve* iCurve2, double iTolerance)
{
  CrvCrvResults found;
  ioIntersection.BeginningPoint();
  while (ioIntersection.NextPoint())
  {
    const KORCrvParam p1 = ioIntersection.GetCurveParam(iCurve1, 1);
    const KORCrvParam p2 = ioIntersection.GetCurveParam(iCurve2, 2);
    EXPECT_LE(KORPointAt(iCurve1, p1).DistanceTo(KORPointAt(iCurve2, p2)), iTolerance)
      << p1.GetParam() << " " << p2.GetParam();
    found.points.push_back({p1.GetParam(), p2.GetParam()});
  }
  ioIntersection.BeginningCurve();
  while (ioIntersection.NextCurve())
    found.curves.emplace_back(ioIntersection.GetCurveLimits(iCurve1), ioIntersection.GetCurveLimits(iCurve2));
  return found;
}

CrvCrvResults IntersectAll(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2)
{
  KORIntersectionCrvCrv* intersection = CreateIntersection(iFactory, iCurve1, iCurve2, BASIC);
  CrvCrvResults found = ReadResults(*intersection, iCurve1, iCurve2, iFactory->GetResolution());
  EXPECT_EQ(intersection->GetNumberOfPointSolutions(), intersection->GetNumberOfPoints());
  Remove(intersection);
  return found;
}

std::vector<CrvCrvCrossing> Sorted(std::vector<CrvCrvCrossing> iPoints)
{
  std::sort(iPoints.begin(), iPoints.end(), [](const CrvCrvCrossing& iA, const CrvCrvCrossing& iB) { return iA.t1 < iB.t1; });
  return iPoints;
}

// The two runs agree with the operands swapped: the same points, their parameters exchanged.
void ExpectSwappedAlike(const CrvCrvResults& iDirect, const CrvCrvResults& iSwapped, const std::string& iWhat)
{
  ASSERT_EQ(iDirect.points.size(), iSwapped.points.size()) << iWhat;
  ASSERT_EQ(iDirect.curves.size(), iSwapped.curves.size()) << iWhat;
  std::vector<CrvCrvCrossing> exchanged;
  for (const CrvCrvCrossing& c : iSwapped.points)
    exchanged.push_back({c.t2, c.t1});
  const std::vector<CrvCrvCrossing> direct = Sorted(iDirect.points);
  exchanged = Sorted(exchanged);
  for (std::size_t k = 0; k < direct.size(); ++k)
  {
    EXPECT_NEAR(direct[k].t1, exchanged[k].t1, 1e-6) << iWhat;
    EXPECT_NEAR(direct[k].t2, exchanged[k].t2, 1e-6) << iWhat;
  }
}

// The points are at the parameters iExpected, the same on both curves.
void ExpectOnBothAt(const std::vector<CrvCrvCrossing>& iPoints, const std::vector<double>& iExpected,
                    const std::string& iWhat)
{
  const std::vector<CrvCrvCrossing> points = Sorted(iPoints);
  ASSERT_EQ(points.size(), iExpected.size()) << iWhat;
  for (std::size_t k = 0; k < points.size(); ++k)
  {
    EXPECT_NEAR(points[k].t1, iExpected[k], 1e-6) << iWhat;
    EXPECT_NEAR(points[k].t2, iExpected[k], 1e-6) << iWhat;
  }
}

KORCurve* Circle(KORGeoFactory* iFactory, double iX, double iY, double iRadius)
{
  const KORMathPlane plane(KORMathPoint(iX, iY, 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.));
  return iFactory->CreateCircle(iRadius, plane, 0., 2. * M_PI);
}

KORCurve* Segment(KORGeoFactory* iFactory, double iX0, double iY0, double iX1, double iY1)
{
  return KORTestSegmentXY(iFactory, iX0, iY0, iX1, iY1);
}

// A cubic NURBS copy of a segment or of an arc: the same place without a closed form.
KORCurve* Bent(KORGeoFactory* iFactory, std::vector<KORMathPoint> iPoles)
{
  return KORTestNurbsThrough(iFactory, 3, iPoles);
}
} // namespace

// Pairs whose crossings are known in space: every point found lies on both curves and among the
// expected places, each place found once, and swapping the operands gives the same set.
TEST(KORIntersectionCrvCrv, CanonicalAndFreeFormPairsMeetAtTheirKnownPlaces)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  const double h = std::sqrt(0.75);
  struct Case
  {
    const char* what;
    KORCurve* curve1;
    KORCurve* curve2;
    std::vector<KORMathPoint> places;
  };
  const std::vector<Case> cases = {
    {"crossing lines", Segment(f, 0, 0, 2, 2), Segment(f, 0, 2, 2, 0), {{1, 1, 0}}},
    {"parallel lines", Segment(f, 0, 0, 2, 0), Segment(f, 0, 1, 2, 1), {}},
    {"lines crossing beyond their limits", Segment(f, 0, 0, 1, 1), Segment(f, 3, 0, 4, -1), {}},
    {"line through a circle", Segment(f, -2, 0.5, 2, 0.5), Circle(f, 0, 0, 1), {{-h, 0.5, 0}, {h, 0.5, 0}}},
    {"line tangent to a circle", Segment(f, -2, 1, 2, 1), Circle(f, 0, 0, 1), {{0, 1, 0}}},
    {"crossing circles", Circle(f, 0, 0, 1), Circle(f, 1, 0, 1), {{0.5, h, 0}, {0.5, -h, 0}}},
    {"circles touching", Circle(f, 0, 0, 1), Circle(f, 2, 0, 1), {{1, 0, 0}}},
    {"straight cubic across a line", Bent(f, {{0, -1, 0}, {1, -1. / 3., 0}, {2, 1. / 3., 0}, {3, 1, 0}}),
     Segment(f, -1, 0.2, 4, 0.2), {{1.8, 0.2, 0}}},
    {"curve across a circle", Bent(f, {{-2, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {2, 0, 0}}), Circle(f, 0, 0, 1),
     {{-1, 0, 0}, {1, 0, 0}}},
    {"curves crossing", Bent(f, {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 0}}),
     Bent(f, {{0, 1, 0}, {1, 1, 0}, {2, 0, 0}, {3, 0, 0}}), {{1.5, 0.5, 0}}},
    // The helix lies on the circle's cylinder: only its crossing of the circle's plane is a point.
    {"helix on the cylinder of a circle",
     f->CreateHelix(KORMathLine(KORMathPoint(0, 0, -1.5), KORMathVector(0, 0, 1)), KORMathPoint(2, 0, -1.5), 0.,
                    4. * M_PI, 3., 1, 0.),
     Circle(f, 0, 0, 2), {{-2, 0, 0}}},
  };
  for (const Case& c : cases)
  {
    const CrvCrvResults direct = IntersectAll(f, c.curve1, c.curve2);
    if (!c.places.empty())
    {
      ASSERT_EQ(direct.points.size(), c.places.size()) << c.what;
      for (const KORMathPoint& place : c.places)
      {
        const auto near = [&](const CrvCrvCrossing& p) {
          KORCrvParam t1;
          c.curve1->CreateParam(p.t1, t1);
          return KORPointAt(c.curve1, t1).DistanceTo(place) < 1e-6;
        };
        EXPECT_EQ(std::count_if(direct.points.begin(), direct.points.end(), near), 1) << c.what;
      }
    }
    else
      EXPECT_TRUE(direct.points.empty()) << c.what;
    EXPECT_TRUE(direct.curves.empty()) << c.what;
    ExpectSwappedAlike(direct, IntersectAll(f, c.curve2, c.curve1), c.what);
  }
}

// Two cubic splines of 50 arcs, (t, f(t), 0) and (t, -f(t), 0), meet exactly where f vanishes.
TEST(KORIntersectionCrvCrv, MirroredSplinesMeetAtTheRootsOfTheirGraph)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  std::vector<double> roots;
  KORCurve* upper = KORTestSplineGraph(f, 50, 20, 1.0, &roots);
  KORCurve* lower = KORTestSplineGraph(f, 50, 20, -1.0);
  ASSERT_EQ(roots.size(), 20u);
  const CrvCrvResults direct = IntersectAll(f, upper, lower);
  ExpectOnBothAt(direct.points, roots, "mirrored splines");
  EXPECT_TRUE(direct.curves.empty());
  ExpectSwappedAlike(direct, IntersectAll(f, lower, upper), "mirrored splines");
}

// Where the curves meet at their ends: touching end to end gives one point; arcs lying on each other
// from an end of one to an end of the other give one curve result and no point; a closed curve
// crossed at its closing point gives that point once.
TEST(KORIntersectionCrvCrv, EndsGiveTheirPointOrTheConfusionBetweenThem)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  const double tolerance = f->GetResolution();
  // A periodic cubic on the corners of an octagon: a convex loop, crossed at its closing point S along
  // the radius there.
  std::vector<KORMathPoint> corners;
  for (int k = 0; k < 8; ++k)
    corners.emplace_back(1.3 * std::cos(k * M_PI / 4.), 1.3 * std::sin(k * M_PI / 4.), 0.);
  KORCurve* closedLoop = f->CreateNurbsCurve(KORKnotVector(3, 1, 8, 0.0, 1.0), 0, KORMathSetOfPoints(8, corners.data()),
                                             nullptr, KORParameterizationAsGiven);
  ASSERT_TRUE(closedLoop->IsClosed());
  KORCrvParam seam;
  closedLoop->GetStartLimit(seam);
  const KORMathPoint s = KORPointAt(closedLoop, seam);
  const KORMathVector radial = s - KORMathPoint(0, 0, 0);
  const KORMathPoint inside = s - 0.3 * radial;
  const KORMathPoint outside = s + 1.0 * radial;
  struct Case
  {
    const char* what;
    KORCurve* curve1;
    KORCurve* curve2;
    std::size_t points;
    std::size_t curves;
  };
  const std::vector<Case> cases = {
    {"segments end to end", Segment(f, 0, 0, 1, 0), Segment(f, 1, 0, 2, 1), 1, 0},
    {"cubics end to end", Bent(f, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}}),
     Bent(f, {{3, 0, 0}, {4, -1, 0}, {5, -1, 0}, {6, 0, 0}}), 1, 0},
    {"two arcs forming a loop", Bent(f, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}}),
     Bent(f, {{0, 0, 0}, {1, -1, 0}, {2, -1, 0}, {3, 0, 0}}), 2, 0},
    {"overlapping segments", Segment(f, 0, 0, 2, 0), Segment(f, 1, 0, 3, 0), 0, 1},
    {"overlapping cubics", Bent(f, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}),
     Bent(f, {{1.5, 0, 0}, {2.5, 0, 0}, {3.5, 0, 0}, {4.5, 0, 0}}), 0, 1},
    {"closed curve crossed at its closing point", closedLoop, f->CreateLine(inside, outside), 1, 0},
    // Its end parameter is not its start's: the end stands for the start.
    {"ellipse crossed at its closing point", f->CreateEllipse(2., 1., kKORTestPlaneXY), Segment(f, 1.5, 0, 3, 0), 1, 0},
    {"closed curve against a straight cubic through its closing point", closedLoop,
     Bent(f, {inside, inside + (outside - inside) / 3., inside + 2. * (outside - inside) / 3., outside}), 1, 0},
  };
  for (const Case& c : cases)
  {
    const CrvCrvResults direct = IntersectAll(f, c.curve1, c.curve2);
    EXPECT_EQ(direct.points.size(), c.points) << c.what;
    ASSERT_EQ(direct.curves.size(), c.curves) << c.what;
    ExpectSwappedAlike(direct, IntersectAll(f, c.curve2, c.curve1), c.what);
    // Samples of each curve result lie on both curves.
    for (const auto& [limits1, limits2] : direct.curves)
      for (double ratio : {0., 0.25, 0.5, 0.75, 1.})
      {
        KORDistanceMinPtCrvMk2 nearest(f, KORPointAt(c.curve1, KORCrvParam(ratio, limits1)), c.curve2, limits2);
        nearest.Run();
        EXPECT_LE(nearest.GetSqrDistance(), tolerance * tolerance) << c.what;
      }
  }
}

// The edge curve of an overlap runs between its ends; its best pair is the middle without a
// reconvergence, the closest pair with one: a parabola y = 0.0016 (x - 1.25)^2 over [1, 2] lies within
// the tolerance of a segment and touches it at x = 1.25, closer than at either end.
TEST(KORIntersectionCrvCrv, CurveResultsGiveTheirEdgeCurveAndBestPair)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORCurve* segment = Segment(f, 0, 0, 2, 0);
  KORCurve* parabola = KORTestNurbsThrough(f, 2, {{1, 0.0001, 0}, {1.5, -0.0003, 0}, {2, 0.0009, 0}});
  for (int reconvergence : {0, 1})
  {
    KORIntersectionCrvCrvMk2 intersection(f, segment, parabola);
    intersection.SetReconvergence(reconvergence);
    intersection.Run();
    EXPECT_EQ(intersection.GetNumberOfPoints(), 0);
    ASSERT_EQ(intersection.GetNumberOfCurves(), 1);
    ASSERT_TRUE(intersection.NextCurve());
    KORPointOnEdgeCurve* start = nullptr;
    KORPointOnEdgeCurve* end = nullptr;
    KOREdgeCurve* edge = intersection.GetEdgeCurve(start, end);
    ASSERT_NE(edge, nullptr);
    ASSERT_NE(start, nullptr);
    KORMathPoint ends[2];
    start->GetMathPoint(ends[0]);
    end->GetMathPoint(ends[1]);
    const KORMathPoint expectedEnds[2] = {KORMathPoint(1, 0, 0), KORMathPoint(2, 0, 0)};
    const int nearest = ends[0].DistanceTo(expectedEnds[0]) < ends[0].DistanceTo(expectedEnds[1]) ? 0 : 1;
    EXPECT_LE(ends[0].DistanceTo(expectedEnds[nearest]), 1e-3);
    EXPECT_LE(ends[1].DistanceTo(expectedEnds[1 - nearest]), 1e-3);
    KORCrvParam best1;
    KORCrvParam best2;
    intersection.GetBestConfusionParam(best1, best2);
    const double expected = reconvergence ? 1.25 : 1.5;
    EXPECT_NEAR(KORPointAt(segment, best1).GetX(), expected, 1e-4) << reconvergence;
    EXPECT_NEAR(KORPointAt(parabola, best2).GetX(), expected, 1e-4) << reconvergence;
    EXPECT_FALSE(intersection.NextCurve());
  }
}

// Accessors check the operand first, then the iteration state.
TEST(KORIntersectionCrvCrv, AccessorsWithoutACurrentResultOrWithAStrangerRaise)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORCurve* line = Segment(f, 0, 0, 2, 2);
  KORCurve* other = Segment(f, 0, 2, 2, 0);
  KORCurve* stranger = Segment(f, 5, 5, 6, 6);
  KORIntersectionCrvCrvMk2 intersection(f, line, other);
  intersection.Run();
  ASSERT_EQ(intersection.GetNumberOfPoints(), 1);
  const KORRaised noPoint{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetCartesianPoint"}};
  EXPECT_EQ(KORRaisedBy([&] { intersection.GetCartesianPoint(); }), noPoint);
  EXPECT_EQ(KORRaisedBy([&] { intersection.GetCurveParam(line); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetCurveParam"}}));
  EXPECT_EQ(KORRaisedBy([&] { intersection.GetPointOnCurve(stranger); }),
            (KORRaised{"KORGeoOpeInputError", 0x20003, {"KORCurve", "GetPointOnCurve", "KORIntersectionCrvCrv"}}));
  EXPECT_EQ(KORRaisedBy([&] { intersection.GetCurveLimits(line); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextCurve", "GetCurveLimits"}}));
  KORPointOnEdgeCurve* start = nullptr;
  KORPointOnEdgeCurve* end = nullptr;
  EXPECT_EQ(KORRaisedBy([&] { intersection.GetEdgeCurve(start, end); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextCurve", "GetEdgeCurve"}}));
  KORCrvParam p1;
  KORCrvParam p2;
  EXPECT_EQ(KORRaisedBy([&] { intersection.GetBestConfusionParam(p1, p2); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextCurve", "GetBestConfusionParam"}}));
  ASSERT_TRUE(intersection.NextPoint());
  KORPointOnCurve* onOther = intersection.GetPointOnCurve(other);
  KORMathPoint place;
  onOther->GetMathPoint(place);
  EXPECT_NEAR(place.DistanceTo(KORMathPoint(1, 1, 0)), 0., 1e-9);
  EXPECT_FALSE(intersection.NextPoint());
  EXPECT_EQ(KORRaisedBy([&] { intersection.GetCartesianPoint(); }), noPoint);
}

// A loop given twice, once before its middle and once after: the side picks the parameter of its
// crossing with itself, at t and 1 - t by symmetry.
TEST(KORIntersectionCrvCrv, SideArgumentPicksTheParameterOfACurveGivenTwice)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORCurve* loop = Bent(f, {{-1, 0, 0}, {2, 2, 0}, {-2, 2, 0}, {1, 0, 0}});
  KORCrvLimits before;
  loop->GetLimits(before);
  const double middle = KORCrvParam(0.5, before).GetParam();
  KORCrvLimits after = before;
  before.SetHigh(KORCrvParam(0.5, before));
  after.SetLow(KORCrvParam(0.5, after));
  KORIntersectionCrvCrvMk2 intersection(f, loop, loop);
  intersection.UseLimits(&before, &after);
  intersection.Run();
  bool crossingSeen = false;
  while (intersection.NextPoint())
  {
    const double t1 = intersection.GetCurveParam(loop, 1).GetParam();
    const double t2 = intersection.GetCurveParam(loop, 2).GetParam();
    EXPECT_EQ(intersection.GetCurveParam(loop).GetParam(), t1);
    KORMathPoint places[2];
    intersection.GetPointOnCurve(loop, 1)->GetMathPoint(places[0]);
    intersection.GetPointOnCurve(loop, 2)->GetMathPoint(places[1]);
    EXPECT_LE(places[0].DistanceTo(places[1]), f->GetResolution());
    EXPECT_NEAR(places[0].GetX(), 0., 1e-3);
    EXPECT_NEAR(t1 + t2, 2. * middle, 1e-6);
    crossingSeen = crossingSeen || std::fabs(t1 - t2) > 0.1;
  }
  EXPECT_TRUE(crossingSeen);
  EXPECT_EQ(intersection.GetNumberOfPoints(), 2);
}

// SetCurve keeps the limits of curve 1 and its locks follow the operator: a directly built operator
// releases none, one made by the creation function releases the two it was given.
TEST(KORIntersectionCrvCrv, NewSecondCurveAndTheLocksItHolds)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  const double h = std::sqrt(0.75);
  KORCurve* line = Segment(f, -2, 0.5, 2, 0.5);
  KORCurve* circle = Circle(f, 0, 0, 1);
  KORCurve* far = Circle(f, 3, 0.5, 2);
  const auto locks = [](const KORCurve* iCurve) {
    return static_cast<const KORCurveTOV*>(KORTOVObject::GetImpl(iCurve))->GetLockCount();
  };
  line->Lock();
  {
    KORIntersectionCrvCrvMk2 intersection(f, line, far);
    KORCrvLimits right;
    line->GetLimits(right);
    right.SetLow(KORCrvParam(0.5, right));
    intersection.UseLimits(&right, nullptr);
    intersection.Run();
    ASSERT_EQ(intersection.GetNumberOfPoints(), 1);
    intersection.SetCurve(circle);
    EXPECT_EQ(intersection.GetNumberOfPoints(), 0);
    intersection.Run();
    ASSERT_EQ(intersection.GetNumberOfPoints(), 1);
    intersection.NextPoint();
    KORMathPoint place;
    intersection.GetPointOnCurve(circle)->GetMathPoint(place);
    EXPECT_NEAR(place.DistanceTo(KORMathPoint(h, 0.5, 0)), 0., 1e-9);
    EXPECT_EQ(locks(circle), 1);
  }
  EXPECT_EQ(locks(line), 1);
  EXPECT_EQ(locks(circle), 0);
  {
    KORIntersectionCrvCrv* made = CreateIntersection(f, line, circle, BASIC);
    EXPECT_EQ(locks(line), 2);
    EXPECT_EQ(locks(circle), 1);
    Remove(made);
  }
  EXPECT_EQ(locks(line), 1);
  EXPECT_EQ(locks(circle), 0);
  line->Unlock();
}

// The creation function, the dynamically bound one and the TARVE entry build the same operator;
// the deprecated count says so at every call.
TEST(KORIntersectionCrvCrv, EveryRoadBuildsTheOperator)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORCurve* line = Segment(f, -2, 0.5, 2, 0.5);
  KORCurve* circle = Circle(f, 0, 0, 1);
  EXPECT_EQ(KORRaisedBy([&] { CreateIntersection(f, line, static_cast<KORCurve*>(nullptr), BASIC); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORIntersection", "KORCurve"}}));
  const std::vector<std::function<KORIntersectionCrvCrv*()>> roads = {
    [&] { return CreateIntersection(f, line, circle, BASIC); },
    [&] { return KORDynCreateIntersection(f, line, circle, BASIC); },
    [&] { return CreateIntersectionCrvCrvTARVE(f, line, circle, BASIC); },
  };
  for (const auto& road : roads)
  {
    KORIntersectionCrvCrv* intersection = road();
    ASSERT_NE(intersection, nullptr);
    EXPECT_EQ(intersection->GetNumberOfPoints(), 2);
    std::ostringstream text;
    std::ostream* saved = KORTOVOutput::_std_out.SetStream(&text);
    EXPECT_EQ(intersection->GetNumberOfCurveSolutions(), 0);
    EXPECT_EQ(intersection->GetNumberOfCurveSolutions(), 0);
    KORTOVOutput::_std_out.SetStream(saved);
    const std::string line1 =
      " You should replaced the method GetNumberOfCurveSolutions of KORIntersectionCrvCrv by GetNumberOfCurves \n";
    EXPECT_EQ(text.str(), line1 + line1);
    Remove(intersection);
    EXPECT_EQ(intersection, nullptr);
  }
  // The standard maker hands the operator out unrun.
  const KOROwnedOperator<KORIntersectionCrvCrv> unrun(KOROperatorMaker::Standard().CreateIntersection(f, line, circle));
  EXPECT_EQ(unrun->GetNumberOfPoints(), 0);
  unrun->Run();
  EXPECT_EQ(unrun->GetNumberOfPoints(), 2);
}

// The creation function locks its curves with Lock, and the plane fallback of a circle reads the curve
// parameter through the output-parameter forms: no deprecation warning is written (once per process,
// hence the child).
TEST(KORIntersectionCrvCrv, CreationWritesNoDeprecationWarning)
{
  const KORChildRun run = KORRunInChildProcess([] {
    KOROperatorTestContainer container;
    KORGeoFactory* f = container.Factory();
    KORCurve* helix = f->CreateHelix(KORMathLine(KORMathPoint(0, 0, -1.5), KORMathVector(0, 0, 1)),
                                     KORMathPoint(2, 0, -1.5), 0., 4. * M_PI, 3., 1, 0.);
    KORIntersectionCrvCrv* intersection = CreateIntersection(f, helix, Circle(f, 0, 0, 2), BASIC);
    EXPECT_EQ(intersection->GetNumberOfPoints(), 1);
    Remove(intersection);
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
  EXPECT_EQ(run.out.find("Ne plus"), std::string::npos) << run.out;
  EXPECT_EQ(run.err.find("Ne plus"), std::string::npos) << run.err;
}

namespace
{
// A parameter-plane intersection that stores the points it is given (a closed p-curve's closing point
// seen from both ends among them).
class KORTestPCurveIntersection : public KORIntersectionPCrvPCrv
{
public:
  KORTestPCurveIntersection(KORGeoFactory* iFactory, const KORPCurve* iPCurve1, const KORCrvLimits& iLimits1,
                            const KORPCurve* iPCurve2, const KORCrvLimits& iLimits2,
                            std::vector<CrvCrvCrossing> iCrossings)
    : KORIntersectionPCrvPCrv(iFactory, iPCurve1, iLimits1, iPCurve2, iLimits2), _crossings(std::move(iCrossings))
  {
  }
  void Run() override
  {
    DestroyResults();
    const KORIntersectionPCrvPCrvSign transversal = 1;
    for (const CrvCrvCrossing& crossing : _crossings)
    {
      KORCrvParam w1, w2;
      _pcurve[0]->CreateParam(crossing.t1, w1);
      _pcurve[1]->CreateParam(crossing.t2, w2);
      StorePoint(w1, w2, &transversal, 0);
    }
    BeginningPoint();
  }

private:
  std::vector<CrvCrvCrossing> _crossings;
};

class KORIntersectionWithPCurveDouble : public KORIntersectionCrvCrvMk2
{
public:
  using KORIntersectionCrvCrvMk2::KORIntersectionCrvCrvMk2;
  std::vector<CrvCrvCrossing> points;

protected:
  KORIntersectionPCrvPCrv* CreatePCurveIntersection(const KOREdgeCurve*, const KORPCurve* iPCurve1,
                                                    const KORCrvLimits& iLimits1, const KOREdgeCurve*,
                                                    const KORPCurve* iPCurve2, const KORCrvLimits& iLimits2) override
  {
    return new KORTestPCurveIntersection(GetFactory(), iPCurve1, iLimits1, iPCurve2, iLimits2, points);
  }
};
} // namespace

// Two p-curves of one plane go to the parameter-plane intersection, whose points are read back; a
// closed p-curve's closing point found twice is kept once. P-curves that reach the seam of their
// surface take the general road.
TEST(KORIntersectionCrvCrv, PCurvesOfOneSurfaceGoToTheParameterPlane)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  const auto at = [&](double iU, double iV) {
    KORSurParam param;
    plane->CreateParam(iU, iV, param);
    return param;
  };
  KORPCurve* first = f->CreatePLine(at(0, 0), at(2, 2), plane);
  KORPCurve* second = f->CreatePLine(at(0, 2), at(2, 0), plane);
  const CrvCrvResults crossing = IntersectAll(f, first, second);
  ASSERT_EQ(crossing.points.size(), 1u);
  ASSERT_TRUE(crossing.curves.empty());
  const KORMathPoint middle = KORSurfacePointAt(*plane, at(1, 1));
  EXPECT_NEAR(KORPointAt(*first, crossing.points[0].t1).DistanceTo(middle), 0., 1e-12);
  EXPECT_NEAR(KORPointAt(*second, crossing.points[0].t2).DistanceTo(middle), 0., 1e-12);

  // On a cylinder, p-curves reaching the seam take the general road instead: a ruling on the seam
  // and a half circle starting there meet at that point.
  KORCylinder* cylinder = container.Cylinder(KORMathAxis(), 1.);
  const auto onCylinder = [&](double iU, double iV) {
    KORSurParam param;
    cylinder->CreateParam(iU, iV, param);
    return param;
  };
  KORPCurve* ruling = f->CreatePLine(onCylinder(0, -1), onCylinder(0, 2), cylinder);
  KORPCurve* halfCircle = f->CreatePLine(onCylinder(0, 1), onCylinder(M_PI, 1), cylinder);
  const CrvCrvResults acrossSeam = IntersectAll(f, ruling, halfCircle);
  ASSERT_EQ(acrossSeam.points.size(), 1u);
  KORCrvParam onRuling;
  ruling->CreateParam(acrossSeam.points[0].t1, onRuling);
  EXPECT_NEAR(KORPointAt(ruling, onRuling).DistanceTo(KORPointAt(halfCircle, halfCircle->GetStartLimit())), 0., 1e-9);

  KORPCurve* loop = f->CreatePCircle(at(2, 1), at(1, 2), at(0, 1), plane);
  KORCrvLimits loopLimits;
  loop->GetMaxLimits(loopLimits);
  loop->SetLimits(loopLimits);
  ASSERT_LE(KORPointAt(loop, loopLimits.GetStartParam()).DistanceTo(KORPointAt(loop, loopLimits.GetEndParam())),
            f->GetResolution());
  KORIntersectionWithPCurveDouble intersection(f, loop, second);
  intersection.points = {{loopLimits.GetLowParam(), 0.3}, {1.0, 0.5}, {loopLimits.GetHighParam(), 0.3}};
  intersection.Run();
  std::vector<double> onLoop;
  while (intersection.NextPoint())
    onLoop.push_back(intersection.GetCurveParam(loop).GetParam());
  EXPECT_EQ(onLoop, (std::vector<double>{loopLimits.GetLowParam(), 1.0}));
}

// A cubic that comes down onto a line, runs along it for an arc, leaves it and crosses it further on:
// the two points where the stretch begins and ends become one curve result, the crossing stays.
TEST(KORIntersectionCrvCrv, ConfusedPointsBecomeOneCurveResultAndTheOthersStay)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORCurve* line = Segment(f, 0, 0, 6, 0);
  KORCurve* cubic = Bent(f, {{0, 1, 0}, {0.5, 0.6, 0}, {1, 0, 0}, {1.5, 0, 0}, {2, 0, 0}, {2.5, 0, 0}, {3, 0.6, 0},
                             {3.5, 1, 0}, {4, -1, 0}, {4.5, -1, 0}});
  for (const bool swapped : {false, true})
  {
    KORCurve* curve1 = swapped ? cubic : line;
    KORCurve* curve2 = swapped ? line : cubic;
    const CrvCrvResults found = IntersectAll(f, curve1, curve2);
    ASSERT_EQ(found.points.size(), 1u) << swapped;
    ASSERT_EQ(found.curves.size(), 1u) << swapped;
    const double onCubic = swapped ? found.points[0].t1 : found.points[0].t2;
    KORCrvParam crossing;
    cubic->CreateParam(onCubic, crossing);
    EXPECT_GT(KORPointAt(cubic, crossing).GetX(), 3.5) << swapped;
    const KORCrvLimits& onLine = swapped ? found.curves[0].second : found.curves[0].first;
    for (double ratio : {0., 0.5, 1.})
    {
      const KORMathPoint p = KORPointAt(line, KORCrvParam(ratio, onLine));
      KORDistanceMinPtCrvMk2 nearest(f, p, cubic);
      nearest.Run();
      EXPECT_LE(nearest.GetSqrDistance(), 1e-12) << swapped;
      EXPECT_GT(p.GetX(), 0.9) << swapped;
      EXPECT_LT(p.GetX(), 2.6) << swapped;
    }
  }
}

// Crossings at a knot of both curves lie on the border of four pairs of arcs: each is found once. In
// fast mode a minimum on an arc's border is dropped, so only the crossings inside arcs are left.
TEST(KORIntersectionCrvCrv, CrossingsAtKnotsAreFoundOnceAndFastModeDropsThem)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  std::vector<double> roots;
  KORCurve* upperSpline = KORTestSplineGraph(f, 10, 3, 1.0, &roots);
  KORCurve* lowerSpline = KORTestSplineGraph(f, 10, 3, -1.0);
  ASSERT_EQ(roots.size(), 3u);
  // A knot at the first two roots of both curves.
  const auto withKnots = [&](KORCurve* iCurve) {
    return KORTestCopyOf(f, iCurve, [&](KORMathNurbsMultiForm& ioForm) {
      ioForm.KnotInsertion(roots[0], 1);
      ioForm.KnotInsertion(roots[1], 1);
    });
  };
  KORCurve* upper = withKnots(upperSpline);
  KORCurve* lower = withKnots(lowerSpline);
  for (int fast : {0, 1})
  {
    KORIntersectionCrvCrvMk2 intersection(f, upper, lower);
    intersection.SetFastIntersection(fast);
    intersection.Run();
    const CrvCrvResults found = ReadResults(intersection, upper, lower, f->GetResolution());
    ExpectOnBothAt(found.points, fast ? std::vector<double>{roots[2]} : roots, fast ? "fast" : "normal");
  }
}

// Arc pairs whose Bezier hulls lie apart are skipped before the minimiser; given limits keep every
// pair whose boxes meet or not. Both runs must give the same points, each on both curves.
TEST(KORIntersectionCrvCrv, ArcPairsClearedByTheirHullsLoseNoPoint)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  std::vector<KORMathPoint> wave, shifted;
  for (int i = 0; i < 24; ++i)
  {
    wave.emplace_back(1.2 * i, 2.0 * std::sin(0.8 * i), 0.0);
    shifted.emplace_back(1.2 * i + 0.4, 2.0 * std::sin(0.8 * i + 1.1), 0.0);
  }
  const std::pair<KORCurve*, KORCurve*> pairs[] = {
    {KORTestSplineGraph(f, 50, 20, 1.0), KORTestSplineGraph(f, 50, 20, -1.0)},
    {KORTestSplineGraph(f, 12, 5, 1.0), KORTestSplineGraph(f, 9, 3, -1.0)},
    {KORTestNurbsThrough(f, 3, wave), KORTestNurbsThrough(f, 3, shifted)},
    {KORTestNurbsThrough(f, 3, wave), KORTestNurbsThrough(f, 2, shifted)},
  };
  for (const auto& [curve1, curve2] : pairs)
  {
    SCOPED_TRACE(&curve1 - &pairs[0].first);
    KORIntersectionCrvCrvMk2 pruned(f, curve1, curve2);
    pruned.Run();
    KORCrvLimits limits1, limits2;
    curve1->GetLimits(limits1);
    curve2->GetLimits(limits2);
    KORIntersectionCrvCrvMk2 every(f, curve1, curve2);
    every.UseLimits(&limits1, &limits2);
    every.Run();
    const CrvCrvResults fast = ReadResults(pruned, curve1, curve2, f->GetResolution());
    const CrvCrvResults all = ReadResults(every, curve1, curve2, f->GetResolution());
    ASSERT_EQ(fast.points.size(), all.points.size());
    EXPECT_FALSE(all.points.empty());
    const std::vector<CrvCrvCrossing> a = Sorted(fast.points), b = Sorted(all.points);
    for (std::size_t k = 0; k < a.size(); ++k)
    {
      EXPECT_NEAR(a[k].t1, b[k].t1, 1e-10);
      EXPECT_NEAR(a[k].t2, b[k].t2, 1e-10);
    }
  }
}

// Point-like and short arcs across the diagonal at fractions of the tolerance: their squared distance
// is constant to the minimiser, which answers the pair's corner whatever it is worth. Only the pairs
// within the tolerance meet, with or without given limits (which keep every arc pair for it).
TEST(KORIntersectionCrvCrv, ShortArcsMeetOnlyWithinTheTolerance)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  const double tolerance = f->GetResolution();
  for (double length : {0.0, 1e-6, 1e-5})
    for (double gap : {0.5, 1.2, 1.6, 2.0})
    {
      const double o = gap * tolerance / std::sqrt(3.0);
      KORCurve* along = KORTestNurbsThrough(f, 3, {{0, 0, 0}, {length / 3, 0, 0}, {2 * length / 3, 0, 0}, {length, 0, 0}});
      KORCurve* across =
        KORTestNurbsThrough(f, 3, {{o, o, o}, {o, o, o + length / 3}, {o, o, o + 2 * length / 3}, {o, o, o + length}});
      for (bool limitsGiven : {false, true})
      {
        SCOPED_TRACE("length " + std::to_string(length) + ", " + std::to_string(gap) + " tolerances" +
                     (limitsGiven ? ", limits given" : ""));
        KORIntersectionCrvCrvMk2 intersection(f, along, across);
        KORCrvLimits limits1, limits2;
        along->GetLimits(limits1);
        across->GetLimits(limits2);
        if (limitsGiven)
          intersection.UseLimits(&limits1, &limits2);
        intersection.Run();
        const CrvCrvResults found = ReadResults(intersection, along, across, tolerance);
        EXPECT_EQ(found.points.size() + found.curves.size(), gap < 1.0 ? 1u : 0u);
      }
    }
}
