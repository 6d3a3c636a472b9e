#include "Connect/Starts/KORConnectConfusionPairs.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "KORChildProcess.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORTOVEntryPoints.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct KORPairsCase
{
  const char* name;
  double gap;
  bool endsWhenNone;
  long expected;
};

void KORCurveEnds(const KORCurve* iCurve, KORCrvParam& oStart, KORCrvParam& oEnd)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  limits.GetExtremities(oStart, oEnd);
}
} // namespace

// Confused curves give pairs of parameters at one point of both; curves that never are give their two
// end pairs when asked, else none.
TEST(KORConnectConfusionPairsTest, ConfusedCurvesAreMatchedAndOthersFallBackOnTheirEnds)
{
  {
    KORGeoFactory* factory = KORCreateTOVContainer(0.001);
    ASSERT_NE(factory, nullptr);
    KORCurve* first = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(4., 0., 0.));
    const KORPairsCase cases[] = {{"one line", 0.0, true, -1}, {"apart, ends", 5.0, true, 2}, {"apart", 5.0, false, 0}};
    for (const KORPairsCase& c : cases)
    {
      SCOPED_TRACE(c.name);
      KORCurve* second = factory->CreateLine(KORMathPoint(4., c.gap, 0.), KORMathPoint(0., c.gap, 0.));
      KORCrvParam s1;
      KORCrvParam e1;
      KORCrvParam s2;
      KORCrvParam e2;
      KORCurveEnds(first, s1, e1);
      KORCurveEnds(second, s2, e2);
      // The second runs the other way: its end meets the first's start.
      const KORMathSetOfPointsND pairs = KORConfusedParameterPairs(factory, first, s1, e1, second, e2, s2, c.endsWhenNone);
      if (c.expected >= 0)
      {
        ASSERT_EQ(pairs.GetNumberOfPoints(), c.expected);
        if (c.expected == 2)
        {
          EXPECT_EQ(pairs.GetPoint(0)[0], s1.GetParam());
          EXPECT_EQ(pairs.GetPoint(0)[1], e2.GetParam());
          EXPECT_EQ(pairs.GetPoint(1)[0], e1.GetParam());
          EXPECT_EQ(pairs.GetPoint(1)[1], s2.GetParam());
        }
        continue;
      }
      ASSERT_GE(pairs.GetNumberOfPoints(), 2);
      for (long k = 0; k < pairs.GetNumberOfPoints(); ++k)
      {
        KORCrvParam a = s1;
        KORCrvParam b = s2;
        a.SetParam(pairs.GetPoint(k)[0]);
        b.SetParam(pairs.GetPoint(k)[1]);
        EXPECT_LT(KORPointAt(*first, a).DistanceTo(KORPointAt(*second, b)), 1e-6) << k;
      }
    }
    KORCloseTOVContainer(factory);
  }
}

namespace
{
// The pairs of two segments of a fresh container, whose model size is set to 0 when iEmpty.
long KORConfusionPairCount(bool iEmpty, const KORMathPoint& iA, const KORMathPoint& iB)
{
  KORGeoFactory* factory = KORCreateTOVContainer(0.001);
  KORCurve* first = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(1., 0., 0.));
  KORCurve* second = factory->CreateLine(iA, iB);
  if (iEmpty)
  {
    factory->SetModelSize(0.);
    EXPECT_EQ(factory->GetResolution(), 0.);
  }
  KORCrvLimits limits[2];
  first->GetLimits(limits[0]);
  second->GetLimits(limits[1]);
  KORCrvParam ends[4];
  limits[0].GetExtremities(ends[0], ends[1]);
  limits[1].GetExtremities(ends[2], ends[3]);
  const long count =
    KORConfusedParameterPairs(factory, first, ends[0], ends[1], second, ends[2], ends[3], false).GetNumberOfPoints();
  KORCloseTOVContainer(factory);
  return count;
}
} // namespace

TEST(KORConnectConfusionPairsTest, TheToleranceGrowsToOneAndNoFurtherEvenFromANullResolution)
{
  // Confused within 0.1: found once the tolerance has doubled enough.
  EXPECT_GE(KORConfusionPairCount(false, KORMathPoint(0., 0.1, 0.), KORMathPoint(1., 0.1, 0.)), 2);
  // Apart by more than 1: never.
  EXPECT_EQ(KORConfusionPairCount(false, KORMathPoint(0., 3., 0.), KORMathPoint(1., 3., 0.)), 0);
  // From a zero resolution the doubling would never end.
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    EXPECT_EQ(KORConfusionPairCount(true, KORMathPoint(0., 3., 0.), KORMathPoint(1., 3., 0.)), 0);
  });
}
