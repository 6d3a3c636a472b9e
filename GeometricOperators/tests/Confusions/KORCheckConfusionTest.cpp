#include "KORTryConfusionCrvCrv.h"
#include "KORCrvLimits.h"
#include "KORPLine.h"
#include "KORPointOnCurve.h"
#include "KORSurParam.h"
#include "KORTOVTypeCodes.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// A p-line on iPlane from iFrom to iTo; its parameter runs along the segment.
KORPCurve* CheckedPLine(KORGeoFactory* iFactory, KORPlane* iPlane, const KORMathPoint& iFrom, const KORMathPoint& iTo)
{
  KORSurParam start, end;
  iPlane->GetParam(iFrom, start);
  iPlane->GetParam(iTo, end);
  return iFactory->CreatePLine(start, end, iPlane);
}

KORCrvParam CheckedAtRatio(const KORCurve* iCurve, double iRatio)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  return KORCrvParam(iRatio, limits);
}
} // namespace

TEST(KORCheckConfusion, GradesArcsByTheirLargestGapAndLeavesNoPointBehind)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORPlane* plane = container.PlaneZ0();
  const double tolerance = 1e-2;
  // The segment from x = 0 to x = 10 on the x axis.
  KORPCurve* base = CheckedPLine(factory, plane, KORMathPoint(0., 0., 0.), KORMathPoint(10., 0., 0.));
  const auto along = [&](double iY, double iFrom, double iTo)
  { return CheckedPLine(factory, plane, KORMathPoint(iFrom, iY, 0.), KORMathPoint(iTo, iY, 0.)); };
  struct Case
  {
    const char* name;
    KORPCurve* other;
    // The arc of the other curve, as ratios of its limits; the arc of the base is whole.
    double from;
    double to;
    int expected;
  } cases[] = {
    {"reversed copy", along(0., 10., 0.), 0., 1., 2},
    {"middle of a longer line, other speed", along(0., -5., 15.), 0.25, 0.75, 2},
    {"reversed arc of a longer line", along(0., 15., -5.), 0.75, 0.25, 2},
    {"moved by 0.7 tolerance", along(0.7 * tolerance, 10., 0.), 0., 1., 1},
    {"moved by half the tolerance and a little", along(0.55 * tolerance, 0., 10.), 0., 1., 1},
    {"moved by 2 tolerances", along(2. * tolerance, 0., 10.), 0., 1., 0},
    {"other arc longer", along(0., -5., 15.), 0., 1., 0},
    {"other arc shorter", along(0., -5., 15.), 0.3, 0.7, 0},
  };
  const KORCrvParam baseStart = CheckedAtRatio(base, 0.);
  const KORCrvParam baseEnd = CheckedAtRatio(base, 1.);
  const long pointsBefore = KORTestCountOf(factory, KORPointOnCurveType);
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    const KORCrvParam otherStart = CheckedAtRatio(item.other, item.from);
    const KORCrvParam otherEnd = CheckedAtRatio(item.other, item.to);
    EXPECT_EQ(KORCheckConfusion(factory, tolerance, base, baseStart, baseEnd, item.other, otherStart, otherEnd),
              item.expected);
    // The test is symmetric in its two arcs.
    EXPECT_EQ(KORCheckConfusion(factory, tolerance, item.other, otherStart, otherEnd, base, baseStart, baseEnd),
              item.expected);
    EXPECT_EQ(KORTestCountOf(factory, KORPointOnCurveType), pointsBefore);
  }
}
