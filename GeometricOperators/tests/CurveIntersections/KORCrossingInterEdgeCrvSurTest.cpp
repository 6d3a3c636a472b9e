#include "KORCrossingInterEdgeCrvSur.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "Support/KOREdgeCurveOfCopies.h"
#include "Support/KOROperatorErrorCheck.h"

#include "KORCurvePointAt.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurLimits.h"

#include <gtest/gtest.h>

namespace
{
const std::vector<KORMathPoint> kFlatPoles{{0., 0., 0.}, {1., 1., 0.}, {2., -0.5, 0.}, {3., 0.8, 0.}, {4., 0.2, 0.}};

KORSurLimits LimitsOf(const KORSurface* iSurface)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  return limits;
}
} // namespace

// A curve rising through z = 0 and its knot-inserted copy cross the plane at one point, defined on both
// curves with equal parameters; seen from each curve the surface parameter is that point.
TEST(KORCrossingInterEdgeCrvSur, OnePointOnBothCurvesWithEqualParameters)
{
  KOREdgeCurveOfCopies g(KORTestRisingPoles);
  ASSERT_NE(g.edge, nullptr);
  KORPlane* plane = g.container.PlaneZ0();
  KORCrossingInterEdgeCrvSur crossing(g.container.Factory(), g.edge, g.StartPoint(), g.EndPoint(), plane,
                                      LimitsOf(plane));
  EXPECT_EQ(crossing.Run(), 1);
  ASSERT_TRUE(crossing.NextPoint());
  const KORPointOnEdgeCurve* point = crossing.GetPointOnEdgeCurve();
  ASSERT_NE(point, nullptr);
  const double t = g.ParamOn(point, g.curve);
  EXPECT_NEAR(g.ParamOn(point, g.copy), t, 1e-9);
  EXPECT_NEAR(KORPointAt(*g.curve, t).GetZ(), 0., 1e-9);
  for (const KORCurve* c : {g.curve, g.copy})
  {
    KORSurParam onPlane;
    crossing.GetSurParam(c, onPlane);
    KORMathPoint onSurface;
    plane->EvalPoint(onPlane, onSurface);
    EXPECT_LT(onSurface.DistanceTo(KORPointAt(*g.curve, t)), 1e-9);
  }
  EXPECT_FALSE(crossing.NextPoint());
  EXPECT_FALSE(crossing.NextCurve());
}

// With the adjustment on, a crossing at the start limit point gives back that point itself.
TEST(KORCrossingInterEdgeCrvSur, CrossingAtTheStartLimitIsTheStartPoint)
{
  KOREdgeCurveOfCopies g(KORTestRisingPoles);
  KORPlane* plane = g.container.PlaneZ0();
  double t = 0.;
  {
    KORCrossingInterEdgeCrvSur first(g.container.Factory(), g.edge, g.StartPoint(), g.EndPoint(), plane,
                                     LimitsOf(plane));
    first.Run();
    ASSERT_TRUE(first.NextPoint());
    t = g.ParamOn(first.GetPointOnEdgeCurve(), g.curve);
  }
  KORPointOnEdgeCurve* start = g.PointAt(t);
  KORCrossingInterEdgeCrvSur crossing(g.container.Factory(), g.edge, start, g.EndPoint(), plane,
                                      LimitsOf(plane));
  crossing.SetExtremityAdjust(1);
  crossing.SetTolerance(1e-6);
  crossing.Run();
  ASSERT_TRUE(crossing.NextPoint());
  EXPECT_EQ(crossing.GetPointOnEdgeCurve(), start);
}

// An edge curve lying in the plane gives one confusion from the start to the end point: its related
// inits are those points, its p-curve and edge curve lie on the plane and along the curve.
TEST(KORCrossingInterEdgeCrvSur, EdgeCurveInThePlaneIsOneConfusion)
{
  KOREdgeCurveOfCopies g(kFlatPoles);
  KORPlane* plane = g.container.PlaneZ0();
  KORPointOnEdgeCurve* start = g.PointAt(0.4);
  KORPointOnEdgeCurve* end = g.PointAt(1.6);
  KORCrossingInterEdgeCrvSur crossing(g.container.Factory(), g.edge, start, end, plane, LimitsOf(plane));
  crossing.Run();
  EXPECT_FALSE(crossing.NextPoint());
  ASSERT_TRUE(crossing.NextCurve());
  const KORPointOnEdgeCurve* relatedStart = nullptr;
  const KORPointOnEdgeCurve* relatedEnd = nullptr;
  crossing.GetRelatedInit(relatedStart, relatedEnd);
  EXPECT_EQ(relatedStart, start);
  EXPECT_EQ(relatedEnd, end);
  KORPointOnEdgeCurve* confusionStart = nullptr;
  KORPointOnEdgeCurve* confusionEnd = nullptr;
  const KOREdgeCurve* confusion = crossing.GetEdgeCurve(confusionStart, confusionEnd);
  g.ExpectInPlaneBetween(confusion, confusionStart, confusionEnd, 0.4, 1.6);
  ASSERT_NE(crossing.GetPCurve(), nullptr);
  KORSurParam onStart, onEnd;
  crossing.GetExtremitiesOnSurface(onStart, onEnd);
  EXPECT_LT(KORSurfacePointAt(*plane, onStart).DistanceTo(KORPointAt(*g.curve, 0.4)), 1e-6);
  EXPECT_LT(KORSurfacePointAt(*plane, onEnd).DistanceTo(KORPointAt(*g.curve, 1.6)), 1e-6);
  EXPECT_FALSE(crossing.NextCurve());
}

// Queries off the iteration name the method to call first and the accessor.
TEST(KORCrossingInterEdgeCrvSur, QueriesOffTheIterationRaise)
{
  KOREdgeCurveOfCopies g(KORTestRisingPoles);
  KORPlane* plane = g.container.PlaneZ0();
  KORCrossingInterEdgeCrvSur crossing(g.container.Factory(), g.edge, g.StartPoint(), g.EndPoint(), plane,
                                      LimitsOf(plane));
  crossing.Run();
  KORSurParam param;
  KORPointOnEdgeCurve* a = nullptr;
  KORPointOnEdgeCurve* b = nullptr;
  EXPECT_EQ(KORRaisedBy([&] { crossing.GetPointOnEdgeCurve(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetPointOnEdgeCurve"}}));
  EXPECT_EQ(KORRaisedBy([&] { crossing.GetSurParam(g.curve, param); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextPoint", "GetSurParam"}}));
  EXPECT_EQ(KORRaisedBy([&] { crossing.GetEdgeCurve(a, b); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextCurve", "GetEdgeCurve"}}));
  EXPECT_EQ(KORRaisedBy([&] { crossing.GetPCurve(); }),
            (KORRaised{"KORGeoOpeInputError", 0x20005, {"NextCurve", "GetPCurve"}}));
}
