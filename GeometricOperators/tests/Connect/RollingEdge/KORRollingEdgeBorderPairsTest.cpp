#include "Connect/RollingEdge/KORRollingEdgeBorderPairs.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORMathSetOfPointsND.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
KORCrvParam RollingEdgePairsParam(const KORCurve* iCurve, double iValue)
{
  KORCrvParam param;
  iCurve->CreateParam(iValue, param);
  return param;
}

KORCrvLimits RollingEdgePairsWhole(const KORCurve* iCurve)
{
  KORCrvParam start;
  KORCrvParam end;
  iCurve->GetStartLimit(start);
  iCurve->GetEndLimit(end);
  return KORCrvLimits(start, end, KORVerifyOrder);
}
} // namespace

// Borders on the x axis from 0 to 3 over [0, 1]; a repeated end pole makes the derivative vanish there.
// The support is a line along them (or beside them, where the border point cannot be included).
TEST(KORRollingEdgeBorderPairs, APairAtAStillBorderEndMovesInwardsOntoTheSupport)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double tolerance = 2. * container.Resolution();
  const KORMathPoint a(0., 0., 0.), b(2., 0., 0.), c(3., 0., 0.), d(1., 0., 0.);
  KORCurve* onAxis = factory->CreateLine(KORMathPoint(-1., 0., 0.), KORMathPoint(4., 0., 0.));
  KORCurve* beside = factory->CreateLine(KORMathPoint(-1., 1., 0.), KORMathPoint(4., 1., 0.));
  struct Case
  {
    const char* name;
    KORCurve* support;
    KORCurve* border;
    double ends[2];
    long moved;        // index of the pair replaced, -1 none
    double movedTo;    // its new border parameter
  };
  const std::vector<Case> cases = {
    {"still at its start", onAxis, KORTestNurbsThrough(factory, 3, {a, a, b, c}), {0., 1.}, 0, 0.01},
    {"still at its end, ends swapped", onAxis, KORTestNurbsThrough(factory, 3, {c, b, a, a}), {1., 0.}, 0, 0.99},
    {"still at its end, ends in order", onAxis, KORTestNurbsThrough(factory, 3, {c, b, a, a}), {0., 1.}, 1, 0.99},
    {"moving at both ends", onAxis, KORTestNurbsThrough(factory, 3, {a, d, b, c}), {0., 1.}, -1, 0.},
    {"still, but away from the support", beside, KORTestNurbsThrough(factory, 3, {a, a, b, c}), {0., 1.}, -1, 0.},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    const KORCrvParam ends[2] = {RollingEdgePairsParam(item.border, item.ends[0]),
                                 RollingEdgePairsParam(item.border, item.ends[1])};
    // Support values that no inclusion gives, so a pair left alone shows.
    const double given[2][2] = {{-7., item.ends[0]}, {42., item.ends[1]}};
    KORMathSetOfPointsND pairs(2);
    pairs.AddPoint(given[0]);
    pairs.AddPoint(given[1]);
    KORMoveVanishingEndPairs(factory, *item.support, RollingEdgePairsWhole(item.support), *item.border, ends,
                             tolerance, pairs);
    ASSERT_EQ(pairs.GetNumberOfPoints(), 2);
    for (long i = 0; i < 2; ++i)
    {
      const double* pair = pairs.GetPoint(i);
      if (i != item.moved)
      {
        EXPECT_EQ(pair[0], given[i][0]);
        EXPECT_EQ(pair[1], given[i][1]);
        continue;
      }
      EXPECT_NEAR(pair[1], item.movedTo, 1e-12);
      const KORMathPoint onBorder = KORPointAt(item.border, RollingEdgePairsParam(item.border, pair[1]));
      const KORMathPoint onSupport = KORPointAt(item.support, RollingEdgePairsParam(item.support, pair[0]));
      EXPECT_LT(onBorder.DistanceTo(onSupport), tolerance);
    }
  }
}
