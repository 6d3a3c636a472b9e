#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KOREdgeCurveQuality.h"
#include "KORIntCurve.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMergedCurve.h"
#include "KORNurbsCurve.h"
#include "Support/KOROperatorTestSupport.h"
#include "KORPLine.h"
#include "KORParameterizationOption.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Two p-lines along the x axis, one on the plane z = 0 and one on the plane y = 0: their surfaces
// meet at a right angle along the edge.
struct RightAngleEdge
{
  explicit RightAngleEdge(KOROperatorTestContainer& iContainer)
  {
    KORGeoFactory* factory = iContainer.Factory();
    KORPlane* floor = iContainer.PlaneZ0();
    KORPlane* wall = iContainer.Plane(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0));
    KORSurParam floorStart, floorEnd, wallStart, wallEnd;
    floor->GetParam(KORMathPoint(0.0, 0.0, 0.0), floorStart);
    floor->GetParam(KORMathPoint(10.0, 0.0, 0.0), floorEnd);
    wall->GetParam(KORMathPoint(0.0, 0.0, 0.0), wallStart);
    wall->GetParam(KORMathPoint(10.0, 0.0, 0.0), wallEnd);
    onFloor = factory->CreatePLine(floorStart, floorEnd, floor);
    onWall = factory->CreatePLine(wallStart, wallEnd, wall);
    edge = factory->CreateIntCurve(onFloor, onWall);
    KORCrvLimits limits;
    onFloor->GetLimits(limits);
    start = factory->CreatePointOnEdgeCurve(onFloor, limits.GetStartParam(), edge);
    end = factory->CreatePointOnEdgeCurve(onFloor, limits.GetEndParam(), edge);
  }

  KORPCurve* onFloor;
  KORPCurve* onWall;
  KOREdgeCurve* edge;
  KORPointOnEdgeCurve* start;
  KORPointOnEdgeCurve* end;
};
} // namespace

TEST(KOREdgeCurveQuality, SurfacesAtARightAngleGiveAQuarterTurnSignedByTheirOrder)
{
  KOROperatorTestContainer container;
  RightAngleEdge right(container);
  KOREdgeCurveQuality quality(container.Factory(), right.edge, right.start, right.end, right.onFloor, right.onWall);
  EXPECT_NEAR(quality.ComputeMaxGap(nullptr, nullptr), 0.0, 1e-12);
  const KORMathInterval angles = quality.ComputeMinMaxAngle();
  EXPECT_NEAR(std::fabs(angles.GetLow()), M_PI / 2.0, 1e-6);
  EXPECT_NEAR(angles.GetHigh(), angles.GetLow(), 1e-6);

  KOREdgeCurveQuality swapped(container.Factory(), right.edge, right.start, right.end, right.onWall, right.onFloor);
  const KORMathInterval reversed = swapped.ComputeMinMaxAngle();
  EXPECT_NEAR(reversed.GetLow(), -angles.GetHigh(), 1e-6);
  EXPECT_NEAR(reversed.GetHigh(), -angles.GetLow(), 1e-6);
  EXPECT_EQ(swapped.ComputeMaxCurvature(), 0.0);
}

// A segment and the quadratic arc (0, 0, 0), (5, 0.2, 0), (10, 0, 0) that bulges 0.1 at its middle,
// merged with the linear mapping t1 = 10 t2: the gap is 0.1, found at the middle.
TEST(KOREdgeCurveQuality, GapIsTheLargestSampledDistanceAndThreeDCurvesHaveNoAngle)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* segment = factory->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(10.0, 0.0, 0.0));
  const double knots[2] = {0.0, 1.0};
  const long multiplicities[2] = {3, 3};
  const KORMathPoint poles[3] = {{0.0, 0.0, 0.0}, {5.0, 0.2, 0.0}, {10.0, 0.0, 0.0}};
  KORCurve* arc = factory->CreateNurbsCurve(KORKnotVector(2, 0, 2, knots, multiplicities), 0,
                                            KORMathSetOfPoints(3, poles), nullptr, KORParameterizationAsGiven);
  KORCrvLimits segmentLimits, arcLimits;
  segment->GetLimits(segmentLimits);
  arc->GetLimits(arcLimits);
  KORMathSetOfPointsND mapping(2);
  for (int i = 0; i <= 10; ++i)
  {
    const double pair[2] = {segmentLimits.GetLowParam() + (segmentLimits.GetHighParam() - segmentLimits.GetLowParam()) * i / 10.0,
                            i / 10.0};
    mapping.AddPoint(pair);
  }
  KOREdgeCurve* merged = factory->CreateMergedCurve(segment, segmentLimits, arc, arcLimits, mapping, 0.2);
  ASSERT_NE(merged, nullptr);
  KORPointOnEdgeCurve* start = factory->CreatePointOnEdgeCurve(arc, arcLimits.GetStartParam(), merged);
  KORPointOnEdgeCurve* end = factory->CreatePointOnEdgeCurve(arc, arcLimits.GetEndParam(), merged);

  KOREdgeCurveQuality quality(factory, merged, start, end, segment, arc);
  KORCrvParam onSegment, onArc;
  EXPECT_NEAR(quality.ComputeMaxGap(&onSegment, &onArc), 0.1, 1e-9);
  EXPECT_NEAR(onArc.GetParam(), 0.5, 1e-9);
  const KORMathInterval angles = quality.ComputeMinMaxAngle();
  EXPECT_EQ(angles.GetLow(), 0.0);
  EXPECT_EQ(angles.GetHigh(), 0.0);
}
