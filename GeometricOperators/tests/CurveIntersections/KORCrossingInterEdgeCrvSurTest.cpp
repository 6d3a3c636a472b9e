#include "KORCrossingInterEdgeCrvSur.h"

#include "Support/KOREdgeCurveOfCopies.h"
#include "Support/KOROperatorErrorCheck.h"

#include "KORCurvePointAt.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurLimits.h"

#include <gtest/gtest.h>

namespace
{
const std::vector<KORMathPoint> kRisingPoles{
  {0., 0., -1.}, {1., 1., -0.5}, {2., -0.5, 0.3}, {3., 0.8, 1.}, {4., 0.2, 1.5}};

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
  KOREdgeCurveOfCopies g(kRisingPoles);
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

// Queries off the iteration name the method to call first and the accessor.
TEST(KORCrossingInterEdgeCrvSur, QueriesOffTheIterationRaise)
{
  KOREdgeCurveOfCopies g(kRisingPoles);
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
