#include "KORIntersectionEdgeCrvEdgeCrv.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KOREdgeCurve.h"
#include "KORLine.h"
#include "KORMergedCurve.h"
#include "KORSimCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{
KOREdgeCurve* EdgeOf(KORGeoFactory* iFactory, KORCurve* iCurve) { return iFactory->CreateSimCurve(iCurve); }

// The point at the start (iEnd false) or the end of a curve, on an edge curve holding it.
KORPointOnEdgeCurve* LimitPoint(KORGeoFactory* iFactory, KORCurve* iCurve, bool iEnd, KOREdgeCurve* iEdge)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  return iFactory->CreatePointOnEdgeCurve(iCurve, iEnd ? limits.GetEndParam() : limits.GetStartParam(), iEdge);
}

// The place of a point read on one edge curve, so that a point can be checked to lie on it.
KORMathPoint PlaceOn(const KORPointOnEdgeCurve* iPoint, const KOREdgeCurve* iEdge)
{
  KORCrvParam param;
  EXPECT_TRUE(iPoint->GetParamOn(iEdge, param));
  return KORPointAt(iEdge, param);
}
} // namespace

// Edge 1 runs from (0, 0) to (1, 0) and stops where edge 2, the segment x = 1, crosses it: the solution on
// edge 1 is its end limit point itself, the one on edge 2 a new point there. Without limits both are new.
TEST(KORIntersectionEdgeCrvEdgeCrv, CrossingAtALimitPointGivesThatPoint)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORCurve* along = KORTestSegmentXY(f, 0, 0, 1, 0);
  KORCurve* across = KORTestSegmentXY(f, 1, -1, 1, 1);
  KOREdgeCurve* edge1 = EdgeOf(f, along);
  KOREdgeCurve* edge2 = EdgeOf(f, across);
  KORPointOnEdgeCurve* start1 = LimitPoint(f, along, false, edge1);
  KORPointOnEdgeCurve* end1 = LimitPoint(f, along, true, edge1);
  KORPointOnEdgeCurve* start2 = LimitPoint(f, across, false, edge2);
  KORPointOnEdgeCurve* end2 = LimitPoint(f, across, true, edge2);
  for (bool limited : {true, false})
  {
    const auto owner = limited ? std::make_unique<KORIntersectionEdgeCrvEdgeCrv>(f, edge1, start1, end1, edge2, start2, end2)
                               : std::make_unique<KORIntersectionEdgeCrvEdgeCrv>(f, edge1, edge2);
    KORIntersectionEdgeCrvEdgeCrv& intersection = *owner;
    intersection.Run();
    ASSERT_EQ(intersection.GetNumberOfPoints(), 1) << limited;
    EXPECT_EQ(intersection.GetNumberOfCurves(), 0) << limited;
    intersection.BeginningPoint();
    ASSERT_TRUE(intersection.NextPoint());
    KORPointOnEdgeCurve* on1 = intersection.GetPointOnEdgeCurve(edge1, 1);
    KORPointOnEdgeCurve* on2 = intersection.GetPointOnEdgeCurve(edge2, 2);
    EXPECT_EQ(on1 == end1, limited);
    EXPECT_NE(on2, start2);
    EXPECT_NE(on2, end2);
    EXPECT_LE(PlaceOn(on1, edge1).DistanceTo(KORMathPoint(1, 0, 0)), container.Resolution()) << limited;
    EXPECT_LE(PlaceOn(on2, edge2).DistanceTo(KORMathPoint(1, 0, 0)), container.Resolution()) << limited;
    EXPECT_EQ(intersection.GetPointOnEdgeCurve(edge1, 0) == end1, limited);
    EXPECT_FALSE(intersection.NextPoint());
  }
}

// A limit point where the edge curve's two curves lie 0.004 apart matches a solution 0.003 away along
// the curve, beyond the resolution 0.001; the same limit on a curve without gap does not.
TEST(KORIntersectionEdgeCrvEdgeCrv, GapAtALimitPointWidensTheMatch)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORCurve* lower = KORTestSegmentXY(f, 0, 0, 2, 0);
  KORCurve* upper = KORTestSegmentXY(f, 0, 0.004, 2, 0.004);
  KORCurve* across = KORTestSegmentXY(f, 1.997, -1, 1.997, 1);
  KOREdgeCurve* merged = f->CreateMergedCurve(lower, upper);
  ASSERT_NE(merged, nullptr);
  KOREdgeCurve* single = EdgeOf(f, lower);
  KOREdgeCurve* edge2 = EdgeOf(f, across);
  struct Case
  {
    KOREdgeCurve* edge;
    KORCurve* limitCurve;
    bool matches;
  };
  for (const Case& c : {Case{merged, upper, true}, Case{single, lower, false}})
  {
    KORPointOnEdgeCurve* start = LimitPoint(f, c.limitCurve, false, c.edge);
    KORPointOnEdgeCurve* end = LimitPoint(f, c.limitCurve, true, c.edge);
    KORIntersectionEdgeCrvEdgeCrv intersection(f, c.edge, start, end, edge2, nullptr, nullptr);
    intersection.Run();
    ASSERT_EQ(intersection.GetNumberOfPoints(), 1) << c.matches;
    ASSERT_TRUE(intersection.NextPoint());
    KORPointOnEdgeCurve* point = intersection.GetPointOnEdgeCurve(c.edge);
    EXPECT_EQ(point == end, c.matches);
    if (!c.matches)
    {
      EXPECT_NEAR(KORTestPlaceOf(point).GetX(), 1.997, 1e-9);
    }
  }
}

// Overlapping segments: the confusion's ends and its best point lie on both edge curves; the end that
// is edge 2's start limit is that point.
TEST(KORIntersectionEdgeCrvEdgeCrv, ConfusionPointsLieOnBothAndTakeTheLimits)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORCurve* first = KORTestSegmentXY(f, 0, 0, 2, 0);
  KORCurve* second = KORTestSegmentXY(f, 1, 0, 3, 0);
  KOREdgeCurve* edge1 = EdgeOf(f, first);
  KOREdgeCurve* edge2 = EdgeOf(f, second);
  KORPointOnEdgeCurve* start2 = LimitPoint(f, second, false, edge2);
  KORPointOnEdgeCurve* end2 = LimitPoint(f, second, true, edge2);
  KORIntersectionEdgeCrvEdgeCrv intersection(f, edge1, nullptr, nullptr, edge2, start2, end2);
  intersection.Run();
  EXPECT_EQ(intersection.GetNumberOfPoints(), 0);
  ASSERT_EQ(intersection.GetNumberOfCurves(), 1);
  ASSERT_TRUE(intersection.NextCurve());
  KORPointOnEdgeCurve* ends[2][2] = {};
  intersection.GetFirstConfusionPoint(ends[0][0], ends[0][1]);
  intersection.GetSecondConfusionPoint(ends[1][0], ends[1][1]);
  KORPointOnEdgeCurve* best[2] = {};
  intersection.GetBestConfusionPoint(best[0], best[1]);
  int limitsTaken = 0;
  for (KORPointOnEdgeCurve** pair : {ends[0], ends[1], best})
  {
    EXPECT_LE(PlaceOn(pair[0], edge1).DistanceTo(PlaceOn(pair[1], edge2)), container.Resolution());
    limitsTaken += pair[1] == start2;
    EXPECT_NE(pair[1], end2);
  }
  EXPECT_EQ(limitsTaken, 1);
  const double xs[2] = {KORTestPlaceOf(ends[0][0]).GetX(), KORTestPlaceOf(ends[1][0]).GetX()};
  EXPECT_NEAR(std::min(xs[0], xs[1]), 1., 1e-6);
  EXPECT_NEAR(std::max(xs[0], xs[1]), 2., 1e-6);
  KORPointOnEdgeCurve* start = nullptr;
  KORPointOnEdgeCurve* end = nullptr;
  EXPECT_NE(intersection.GetEdgeCurve(start, end), nullptr);
}

TEST(KORIntersectionEdgeCrvEdgeCrv, CreationChecksItsInputsAndRemovalNullsThePointer)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KOREdgeCurve* edge = EdgeOf(f, KORTestSegmentXY(f, 0, 0, 1, 0));
  const KORRaised nullEdge{"KORGeoOpeInputError", 0x2000b, {"KORIntersection", "KOREdgeCurve"}};
  EXPECT_EQ(KORRaisedBy([&] { CreateIntersection(f, nullptr, edge, BASIC); }), nullEdge);
  EXPECT_EQ(KORRaisedBy([&] { CreateIntersection(f, edge, nullptr, BASIC); }), nullEdge);

  KORIntersectionEdgeCrvEdgeCrv* run = CreateIntersection(f, edge, EdgeOf(f, KORTestSegmentXY(f, 0.5, -1, 0.5, 1)), BASIC);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->GetNumberOfPoints(), 1);
  Remove(run);
  EXPECT_EQ(run, nullptr);
  Remove(run);
}

// Built from the factory alone there is nothing to read: the iterations end and the accessors raise.
TEST(KORIntersectionEdgeCrvEdgeCrv, EmptyOperatorHasNoSolution)
{
  KOROperatorTestContainer container;
  KORIntersectionEdgeCrvEdgeCrv empty(container.Factory());
  EXPECT_EQ(empty.Run(), 0);
  EXPECT_EQ(empty.GetNumberOfPoints(), 0);
  EXPECT_EQ(empty.GetNumberOfCurves(), 0);
  EXPECT_FALSE(empty.NextPoint());
  EXPECT_FALSE(empty.NextCurve());
  EXPECT_EQ(KORRaisedBy([&] { empty.GetPointOnEdgeCurve(nullptr, 1); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetPointOnEdgeCurve"}}));
  KORPointOnEdgeCurve* point1 = nullptr;
  KORPointOnEdgeCurve* point2 = nullptr;
  EXPECT_EQ(KORRaisedBy([&] { empty.GetBestConfusionPoint(point1, point2); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextCurve", "GetBestConfusionPoint"}}));
}
