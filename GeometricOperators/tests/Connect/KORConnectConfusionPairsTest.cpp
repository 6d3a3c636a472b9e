#include "Connect/KORConnectConfusionPairs.h"
#include "Connect/KORConnectEvaluation.h"
#include "KORCurve.h"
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
