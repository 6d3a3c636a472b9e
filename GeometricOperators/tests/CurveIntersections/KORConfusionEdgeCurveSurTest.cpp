#include "KORConfusionEdgeCurveSur.h"

#include "Support/KOREdgeCurveOfCopies.h"

#include "KORCurvePointAt.h"
#include "KORPlane.h"
#include "KORSurLimits.h"

#include <gtest/gtest.h>

namespace
{
// A planar cubic in z = 0 with its knot-inserted copy, and the plane z = 0.
struct FlatEdgeCurve : KOREdgeCurveOfCopies
{
  FlatEdgeCurve()
    : KOREdgeCurveOfCopies({{0., 0., 0.}, {1., 1., 0.}, {2., -0.5, 0.}, {3., 0.8, 0.}, {4., 0.2, 0.}}),
      plane(container.PlaneZ0())
  {
    plane->GetLimits(limits);
  }
  KORSurParam OnPlane(double iT) const
  {
    KORSurParam param;
    plane->GetParam(KORPointAt(*curve, iT), param);
    return param;
  }
  KORPlane* plane;
  KORSurLimits limits;
};
} // namespace

// The arc from 0.4 to 1.6, given either way round, is one confusion whose end points sit at the given
// points and carry their parameters on the curves; its edge curve lies in the plane and on the curve.
TEST(KORConfusionEdgeCurveSur, ArcInThePlaneGivesItsEdgeCurveEitherWayRound)
{
  FlatEdgeCurve g;
  ASSERT_NE(g.edge, nullptr);
  for (const auto& [from, to] : {std::pair{0.4, 1.6}, std::pair{1.6, 0.4}})
  {
    KORPointOnEdgeCurve* start = g.PointAt(from);
    KORPointOnEdgeCurve* end = g.PointAt(to);
    KORSurParam startOnPlane = g.OnPlane(from);
    KORSurParam endOnPlane = g.OnPlane(to);
    KORSurParam* const starts[2] = {nullptr, &startOnPlane};
    KORSurParam* const ends[2] = {&endOnPlane, nullptr};
    KORConfusionEdgeCurveSur confusion(g.container.Factory(), g.edge, start, end, g.curve, g.copy, g.plane,
                                       g.limits, starts, ends);
    confusion.Run();
    KORPointOnEdgeCurve* resultStart = nullptr;
    KORPointOnEdgeCurve* resultEnd = nullptr;
    KOREdgeCurve* result = confusion.GetEdgeCurve(resultStart, resultEnd);
    g.ExpectInPlaneBetween(result, resultStart, resultEnd, from, to);
    if (!resultStart || !resultEnd)
      continue;
    EXPECT_NEAR(g.ParamOn(resultStart, g.curve), from, 1e-12);
    EXPECT_NEAR(g.ParamOn(resultEnd, g.copy), to, 1e-9);
  }
}

// Without a surface parameter at an end there is no start for the search: no result, no fault.
TEST(KORConfusionEdgeCurveSur, MissingEndParameterGivesNoResult)
{
  FlatEdgeCurve g;
  KORSurParam startOnPlane = g.OnPlane(0.4);
  KORSurParam* const starts[2] = {&startOnPlane, nullptr};
  KORSurParam* const ends[2] = {nullptr, nullptr};
  KORConfusionEdgeCurveSur confusion(g.container.Factory(), g.edge, g.PointAt(0.4), g.PointAt(1.6), g.curve, g.copy,
                                     g.plane, g.limits, starts, ends);
  confusion.Run();
  KORPointOnEdgeCurve* a = nullptr;
  KORPointOnEdgeCurve* b = nullptr;
  EXPECT_EQ(confusion.GetEdgeCurve(a, b), nullptr);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(b, nullptr);
}

// A curve that lies in the plane over [0, 2] and rises after it: the arc from 0.5 to 3.5 is not in the
// plane, so the partial confusion gives no result.
TEST(KORConfusionEdgeCurveSur, ArcLeavingThePlaneGivesNoResult)
{
  KOREdgeCurveOfCopies g(
    {{0., 0., 0.}, {1., 1., 0.}, {2., -0.5, 0.}, {3., 0.8, 0.}, {4., 0.2, 0.}, {5., 0., 1.}, {6., 1., 2.}});
  ASSERT_NE(g.edge, nullptr);
  KORPlane* plane = g.container.PlaneZ0();
  KORSurLimits limits;
  plane->GetLimits(limits);
  KORSurParam startOnPlane, endOnPlane;
  plane->GetParam(KORPointAt(*g.curve, 0.5), startOnPlane);
  plane->GetParam(KORPointAt(*g.curve, 3.5), endOnPlane);
  KORSurParam* const starts[2] = {&startOnPlane, nullptr};
  KORSurParam* const ends[2] = {&endOnPlane, nullptr};
  KORConfusionEdgeCurveSur confusion(g.container.Factory(), g.edge, g.PointAt(0.5), g.PointAt(3.5), g.curve, g.copy,
                                     plane, limits, starts, ends);
  confusion.Run();
  KORPointOnEdgeCurve* a = nullptr;
  KORPointOnEdgeCurve* b = nullptr;
  EXPECT_EQ(confusion.GetEdgeCurve(a, b), nullptr);
  EXPECT_EQ(a, nullptr);
}
