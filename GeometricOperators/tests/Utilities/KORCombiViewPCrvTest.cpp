#include "KORCombiViewPCrv.h"

#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestOperatorMaker.h"

#include "Frame/KORCurveEvaluation.h"
#include "KORCartesianPoint.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORPointOnSurface.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Front view y = 0, top view z = 0, third (side) view x = 0.
class KORCombiViewPCrvTest : public testing::Test
{
protected:
  KORCombiViewPCrvTest()
    : front(container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.))),
      top(container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(0., 0., 1.))),
      side(container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.)))
  {
  }

  // The p-line of a view plane between the orthogonal projections of two points.
  KORPLine* ViewLine(KORPlane* iPlane, const KORMathPoint& iStart, const KORMathPoint& iEnd) const
  {
    KORSurParam start;
    KORSurParam end;
    iPlane->GetParam(iStart, start);
    iPlane->GetParam(iEnd, end);
    return container.Factory()->CreatePLine(start, end, iPlane);
  }
  KORGeometry* ViewPoint(const KORMathPoint& iPoint) const { return container.Factory()->CreateCartesianPoint(iPoint); }

  long CountExtrusions() const
  {
    long count = 0;
    for (KORGeometry* g = container.Factory()->Next(nullptr, 0x060D0004u); g;
         g = container.Factory()->Next(g, 0x060D0004u))
      ++count;
    return count;
  }

  // The 3-D ends of a result p-curve.
  static std::pair<KORMathPoint, KORMathPoint> Ends(const KORPCurve* iPCurve)
  {
    KORCrvLimits limits;
    iPCurve->GetLimits(limits);
    KORCrvParam low;
    KORCrvParam high;
    limits.GetLow(low);
    limits.GetHigh(high);
    return {KORPointAt(iPCurve, low), KORPointAt(iPCurve, high)};
  }

  // The combination gives one p-line of the side view, from iStart to iEnd, and no point.
  void ExpectOneSideLine(KORCombiViewPCrv& ioCombination, const KORMathPoint& iStart, const KORMathPoint& iEnd) const
  {
    KORCrvLimits unused;
    ASSERT_TRUE(ioCombination.NextCurve());
    auto* result = dynamic_cast<KORPLine*>(ioCombination.GetPCurve(unused));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetSurface(), side);
    const auto [start, end] = Ends(result);
    EXPECT_LT(start.DistanceTo(iStart), 1e-9);
    EXPECT_LT(end.DistanceTo(iEnd), 1e-9);
    EXPECT_FALSE(ioCombination.NextCurve());
    EXPECT_EQ(ioCombination.GetPoint(), nullptr);
  }

  KOROperatorTestContainer container;
  KORTestOperatorMaker maker;
  KORPlane* front;
  KORPlane* top;
  KORPlane* side;
};
} // namespace

// A segment drawn in the front and top views gives, in the side view, the p-line of its projection: the
// p-curve the projection made is removed in favour of the canonical line; the extrusions go with the
// operator.
TEST_F(KORCombiViewPCrvTest, SegmentFromFrontAndTopViews)
{
  const KORMathPoint q0(1., 2., 3.);
  const KORMathPoint q1(4., -1., 5.);
  KORPLine* inFront = ViewLine(front, q0, q1);
  KORPLine* inTop = ViewLine(top, q0, q1);
  const long extrusions = CountExtrusions();
  {
    KORCombiViewPCrv combination(container.Factory(), inFront, inTop, front, top, side, &maker);
    KORCrvLimits unused;
    EXPECT_EQ(combination.GetPCurve(unused), nullptr) << "before NextCurve";
    EXPECT_EQ(combination.Run(), 1);
    EXPECT_EQ(maker.asked, (std::vector<std::string>{"IntersectionSurSur", "Projection"}));
    ExpectOneSideLine(combination, KORMathPoint(0., 2., 3.), KORMathPoint(0., -1., 5.));
    EXPECT_EQ(CountExtrusions(), extrusions + 2);
  }
  EXPECT_EQ(CountExtrusions(), extrusions);
}

// A point in one view with, in the other, a p-line along the point's projecting line gives the
// projection of that stretch; a p-line that only crosses the projecting line gives nothing; a segment
// perpendicular to the side view gives a point there.
TEST_F(KORCombiViewPCrvTest, PointAndCurveViews)
{
  KORGeometry* point = ViewPoint(KORMathPoint(1., 0., 3.));
  KORPLine* along = ViewLine(top, KORMathPoint(1., -1., 0.), KORMathPoint(1., 2., 0.));
  KORCombiViewPCrv combination(container.Factory(), point, along, front, top, side, &maker);
  combination.Run();
  KORCrvLimits unused;
  ASSERT_TRUE(combination.NextCurve());
  const auto [start, end] = Ends(combination.GetPCurve(unused));
  const KORMathPoint a(0., -1., 3.);
  const KORMathPoint b(0., 2., 3.);
  EXPECT_LT(std::min(start.DistanceTo(a) + end.DistanceTo(b), start.DistanceTo(b) + end.DistanceTo(a)), 1e-9)
    << "the stretch from y = -1 to y = 2 at z = 3";

  KORPLine* across = ViewLine(top, KORMathPoint(0., 1., 0.), KORMathPoint(2., 1., 0.));
  KORCombiViewPCrv crossing(container.Factory(), across, point, top, front, side, &maker);
  crossing.Run();
  EXPECT_FALSE(crossing.NextCurve());
  EXPECT_EQ(crossing.GetPoint(), nullptr);

  const KORMathPoint q0(1., 2., 3.);
  const KORMathPoint q1(4., 2., 3.);
  KORCombiViewPCrv perpendicular(container.Factory(), ViewLine(front, q0, q1), ViewLine(top, q0, q1), front, top,
                                 side, &maker);
  perpendicular.Run();
  EXPECT_FALSE(perpendicular.NextCurve());
  ASSERT_NE(perpendicular.GetPoint(), nullptr);
  KORMathPoint onSide;
  perpendicular.GetPoint()->GetMathPoint(onSide);
  EXPECT_LT(onSide.DistanceTo(KORMathPoint(0., 2., 3.)), 1e-9);
}

// Two points whose projecting lines meet give the point on the side view, with no other operator;
// through the creation functions, the two views' extrusions go to the general surface intersection.
TEST_F(KORCombiViewPCrvTest, TwoPointsAndTheCreationFunctions)
{
  KORCombiViewPCrv points(container.Factory(), ViewPoint(KORMathPoint(1., 0., 3.)), ViewPoint(KORMathPoint(1., 2., 0.)),
                          front, top, side);
  points.Run();
  ASSERT_NE(points.GetPoint(), nullptr);
  KORMathPoint onSide;
  points.GetPoint()->GetMathPoint(onSide);
  EXPECT_LT(onSide.DistanceTo(KORMathPoint(0., 2., 3.)), 1e-12);
  EXPECT_EQ(points.GetPoint()->GetSurface(), side);

  KORCombiViewPCrv curves(container.Factory(), ViewLine(front, KORMathO, KORMathPoint(1., 1., 1.)),
                          ViewLine(top, KORMathO, KORMathPoint(1., 1., 1.)), front, top, side);
  EXPECT_EQ(KORRaisedBy([&] { curves.Run(); }), KORRaised{});
  // The diagonal from the origin to (1, 1, 1) seen from the side: the p-line from (0, 0, 0) to (0, 1, 1).
  ExpectOneSideLine(curves, KORMathPoint(0., 0., 0.), KORMathPoint(0., 1., 1.));
}
