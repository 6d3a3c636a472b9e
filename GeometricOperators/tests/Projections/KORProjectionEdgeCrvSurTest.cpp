#include "KORProjectionEdgeCrvSur.h"

#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include "KORCreateDistance.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORDistanceMinPtCrv.h"
#include "KOREdgeCurve.h"
#include "KORGeoOpeInputError.h"
#include "KORPlane.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A planar cubic in z = 0 and its reversed copy merged into an edge curve, with points at two of the
// cubic's parameters; the plane z = 0 to project onto.
struct EdgeCurveOnAPlane
{
  EdgeCurveOnAPlane()
    : plane(container.PlaneZ0()),
      curve(KORTestNurbsThrough(container.Factory(), 3,
                                {{0., 0., 0.}, {1., 1., 0.}, {2., -0.5, 0.}, {3., 0.8, 0.}, {4., 0.2, 0.}})),
      edge(KORTestMergedEdgeCurve(container.Factory(), curve, KORTestReversedCopy(container.Factory(), curve)))
  {
  }
  KORPointOnEdgeCurve* PointAt(double iT) const
  {
    KORCrvParam param;
    curve->CreateParam(iT, param);
    return container.Factory()->CreatePointOnEdgeCurve(curve, param, edge);
  }
  double DistanceToCurve(const KORMathPoint& iPoint) const
  {
    KORDistanceMinPtCrv* nearest = CreateDistanceMin(container.Factory(), iPoint, curve);
    const double distance = nearest->GetDistance();
    Remove(nearest);
    return distance;
  }

  KOROperatorTestContainer container;
  KORPlane* plane;
  KORCurve* curve;
  KOREdgeCurve* edge;
};
} // namespace

// The arc between two points of an edge curve lying on a plane projects onto itself: the merged edge
// curve lies on the plane and on the curve, starts at the start point and ends at the end point, found
// with or without a known start parameter.
TEST(KORProjectionEdgeCrvSur, MergesTheProjectionOfAnArcIntoANewEdgeCurve)
{
  EdgeCurveOnAPlane g;
  ASSERT_NE(g.edge, nullptr);
  const KORPointOnEdgeCurve* start = g.PointAt(0.4);
  const KORPointOnEdgeCurve* end = g.PointAt(1.6);
  KORSurParam startOnPlane;
  g.plane->GetParam(KORPointAt(*g.curve, 0.4), startOnPlane);
  for (const bool known : {false, true})
  {
    KORProjectionEdgeCrvSur projection(g.container.Factory(), g.edge, start, end, g.plane);
    if (known)
      projection.SetInitSurParam(startOnPlane);
    projection.Run();
    KORPointOnEdgeCurve* mergedStart = nullptr;
    KORPointOnEdgeCurve* mergedEnd = nullptr;
    KOREdgeCurve* merged = projection.GetEdgeCurve(mergedStart, mergedEnd);
    ASSERT_NE(merged, nullptr) << known;
    ASSERT_NE(mergedStart, nullptr);
    ASSERT_NE(mergedEnd, nullptr);
    EXPECT_LT(mergedStart->GetMathPoint().DistanceTo(KORPointAt(*g.curve, 0.4)), 1e-6) << known;
    EXPECT_LT(mergedEnd->GetMathPoint().DistanceTo(KORPointAt(*g.curve, 1.6)), 1e-6) << known;
    EXPECT_NE(projection.GetRelativeOrientation(), 0);
    for (const KORMathPoint& point : KORTestPointsAlong(*merged, 10))
    {
      EXPECT_NEAR(point.GetZ(), 0., 1e-9);
      // The projection's p-curve interpolates the projection within 1e-4.
      EXPECT_LT(g.DistanceToCurve(point), 1.5e-4);
    }
  }
}

TEST(KORProjectionEdgeCrvSur, CreationRefusesNullInputs)
{
  EdgeCurveOnAPlane g;
  const KORPointOnEdgeCurve* start = g.PointAt(0.4);
  const KORPointOnEdgeCurve* end = g.PointAt(1.6);
  KORGeoFactory* factory = g.container.Factory();
  const auto raised = [](auto&& iCall) { return KORRaisedBy(iCall).id; };
  EXPECT_EQ(raised([&] { CreateProjection(nullptr, g.edge, start, end, g.plane); }), 0x2000bu);
  EXPECT_EQ(raised([&] { CreateProjection(factory, nullptr, start, end, g.plane); }), 0x2000bu);
  EXPECT_EQ(raised([&] { CreateProjection(factory, g.edge, nullptr, end, g.plane); }), 0x2000bu);
  EXPECT_EQ(raised([&] { CreateProjection(factory, g.edge, start, nullptr, g.plane); }), 0x2000bu);
  EXPECT_EQ(raised([&] { CreateProjection(factory, g.edge, start, end, nullptr); }), 0x2000bu);
  KORProjectionEdgeCrvSur* made = CreateProjection(factory, g.edge, start, end, g.plane, ADVANCED);
  KORPointOnEdgeCurve* mergedStart = nullptr;
  KORPointOnEdgeCurve* mergedEnd = nullptr;
  EXPECT_EQ(made->GetEdgeCurve(mergedStart, mergedEnd), nullptr) << "not run";
  Remove(made);
}
