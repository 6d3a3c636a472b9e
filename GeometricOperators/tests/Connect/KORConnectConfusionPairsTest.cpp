#include "Connect/KORConnectConfusionPairs.h"
#include "KORChildProcess.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMathPoint.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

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
    KORConnectConfusionPairs(factory, first, ends[0], ends[1], second, ends[2], ends[3]).GetNumberOfPoints();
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
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(20, [] {
    EXPECT_EQ(KORConfusionPairCount(true, KORMathPoint(0., 3., 0.), KORMathPoint(1., 3., 0.)), 0);
  });
}
