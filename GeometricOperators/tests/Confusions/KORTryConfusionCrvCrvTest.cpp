#include "KORTryConfusionCrvCrv.h"
#include "Frame/KORCurveEvaluation.h"
#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KOREdgeCurve.h"
#include "KORLine.h"
#include "KORMathPlane.h"
#include "KORPointOnEdgeCurve.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
KORCrvParam StartOf(const KORCurve* iCurve)
{
  KORCrvParam start;
  iCurve->GetStartLimit(start);
  return start;
}

KORCrvParam EndOf(const KORCurve* iCurve)
{
  KORCrvParam end;
  iCurve->GetEndLimit(end);
  return end;
}

KORCrvLimits WholeOf(const KORCurve* iCurve)
{
  return KORCrvLimits(StartOf(iCurve), EndOf(iCurve), KORVerifyOrder);
}

KORCrvParam AtRatio(const KORCurve* iCurve, double iRatio)
{
  return KORCrvParam(iRatio, StartOf(iCurve), EndOf(iCurve));
}

KORCrvParam EdgeParamOf(const KORPointOnEdgeCurve* iPoint)
{
  KORCrvParam param;
  iPoint->GetParam(param);
  return param;
}

struct FoundArc
{
  double start1, end1, start2, end2, maxDistance;
};

// Every confusion found, read through the accessors after a loop from the beginning.
std::vector<FoundArc> Arcs(KORTryConfusionCrvCrv& ioTry, const KORCurve* iCurve1, const KORCurve* iCurve2)
{
  std::vector<FoundArc> arcs;
  ioTry.BeginningConfusion();
  while (ioTry.NextConfusion())
  {
    KORCrvParam s1, e1, s2, e2, first1, first2, second1, second2;
    ioTry.GetConfusionLimits(iCurve1, s1, e1);
    ioTry.GetConfusionLimits(iCurve2, s2, e2);
    ioTry.GetFirstConfusionParam(first1, first2);
    ioTry.GetSecondConfusionParam(second1, second2);
    EXPECT_EQ(first1.GetParam(), s1.GetParam());
    EXPECT_EQ(second2.GetParam(), e2.GetParam());
    arcs.push_back({s1.GetParam(), e1.GetParam(), s2.GetParam(), e2.GetParam(), ioTry.GetMaxDistance()});
  }
  return arcs;
}

const KORMathPlane kXY(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.));
} // namespace

TEST(KORTryConfusionCrvCrv, ReparametrisedCopiesAreConfusedEndToEndAndMovedOnesAreNot)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double tolerance = 1e-3;
  KORCurve* curve = KORTestWindingCurve(factory);
  struct Case
  {
    const char* name;
    KORCurve* other;
    bool reversed;
  } cases[] = {
    {"knots inserted",
     KORTestCopyOf(factory, curve, [](KORMathNurbsMultiForm& f) { f.KnotInsertion(1.5, 1), f.KnotInsertion(3.25, 2); }),
     false},
    {"reversed", KORTestReversedCopy(factory, curve), true},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    KORTryConfusionCrvCrv attempt(factory, curve, WholeOf(curve), item.other, WholeOf(item.other), tolerance);
    attempt.Run();
    ASSERT_TRUE(attempt.GetConfusion());
    const std::vector<FoundArc> arcs = Arcs(attempt, curve, item.other);
    ASSERT_EQ(arcs.size(), 1u);
    const FoundArc& arc = arcs[0];
    EXPECT_EQ(arc.start1, StartOf(curve).GetParam());
    EXPECT_EQ(arc.end1, EndOf(curve).GetParam());
    const KORCrvParam otherStart = item.reversed ? EndOf(item.other) : StartOf(item.other);
    const KORCrvParam otherEnd = item.reversed ? StartOf(item.other) : EndOf(item.other);
    EXPECT_NEAR(arc.start2, otherStart.GetParam(), 1e-9);
    EXPECT_NEAR(arc.end2, otherEnd.GetParam(), 1e-9);
    EXPECT_LT(arc.maxDistance, 1e-6);
  }
  // Two tolerances away, even the ends are not inclusion points.
  KORCurve* moved = KORTestWindingCurve(factory, KORMathVector(0., 2. * tolerance * 0.6, 2. * tolerance * 0.8));
  KORTryConfusionCrvCrv apart(factory, curve, WholeOf(curve), moved, WholeOf(moved), tolerance);
  apart.Run();
  EXPECT_FALSE(apart.GetConfusion());
  EXPECT_FALSE(apart.NextConfusion());
  EXPECT_EQ(apart.GetEdgeCurve(), nullptr);
}

TEST(KORTryConfusionCrvCrv, PartialOverlapsOfLinesAndCirclesInClosedForm)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double tolerance = 1e-3;
  const double radius = 2.0;
  KORCurve* axis = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(10., 0., 0.));
  struct Case
  {
    const char* name;
    KORCurve* curve1;
    KORCurve* curve2;
    // Expected overlap as ratios of each curve's limits; none when the count is 0.
    int count;
    double ratio1[2];
    double ratio2[2];
  } cases[] = {
    {"short line on the middle of a long one", axis,
     factory->CreateLine(KORMathPoint(3., 0., 0.), KORMathPoint(6., 0., 0.)), 1, {0.3, 0.6}, {0., 1.}},
    {"long line over the middle of a short one, backwards", factory->CreateLine(KORMathPoint(6., 0., 0.), KORMathPoint(3., 0., 0.)),
     axis, 1, {0., 1.}, {0.6, 0.3}},
    {"lines overlapping at one end", axis, factory->CreateLine(KORMathPoint(14., 0., 5e-4), KORMathPoint(6., 0., 0.)), 1,
     {0.6, 1.}, {1., 0.5}},
    {"lines meeting at one end only", axis, factory->CreateLine(KORMathPoint(10., 0., 0.), KORMathPoint(10., 5., 0.)), 0,
     {}, {}},
    {"circle arcs overlapping by an angle of 1", factory->CreateCircle(radius, kXY, 0., 2.),
     factory->CreateCircle(radius, kXY, 1., 3.), 1, {0.5, 1.}, {0., 0.5}},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    KORTryConfusionCrvCrv attempt(factory, item.curve1, WholeOf(item.curve1), item.curve2, WholeOf(item.curve2),
                                  tolerance);
    attempt.Run();
    const std::vector<FoundArc> arcs = Arcs(attempt, item.curve1, item.curve2);
    ASSERT_EQ(static_cast<int>(arcs.size()), item.count);
    if (!item.count)
      continue;
    EXPECT_NEAR(arcs[0].start1, AtRatio(item.curve1, item.ratio1[0]).GetParam(), 1e-9);
    EXPECT_NEAR(arcs[0].end1, AtRatio(item.curve1, item.ratio1[1]).GetParam(), 1e-9);
    EXPECT_NEAR(arcs[0].start2, AtRatio(item.curve2, item.ratio2[0]).GetParam(), 1e-6);
    EXPECT_NEAR(arcs[0].end2, AtRatio(item.curve2, item.ratio2[1]).GetParam(), 1e-6);
    EXPECT_LE(arcs[0].maxDistance, tolerance);
  }
}

TEST(KORTryConfusionCrvCrv, OneCurveGivenTwiceIsConfusedOnItsCommonRange)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double tolerance = 1e-3;
  KORCurve* axis = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(10., 0., 0.));
  struct Case
  {
    double limits1[2];
    double limits2[2];
    bool confused;
  } cases[] = {
    {{0.1, 0.6}, {0.4, 0.9}, true},
    {{0.1, 0.4}, {0.4, 0.9}, false},      // touching
    {{0.1, 0.40005}, {0.4, 0.9}, false},  // overlap 5e-4 long, under the tolerance
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.limits1[1]);
    const KORCrvLimits limits1(AtRatio(axis, item.limits1[0]), AtRatio(axis, item.limits1[1]), KORVerifyOrder);
    const KORCrvLimits limits2(AtRatio(axis, item.limits2[0]), AtRatio(axis, item.limits2[1]), KORVerifyOrder);
    KORTryConfusionCrvCrv attempt(factory, axis, limits1, axis, limits2, tolerance);
    attempt.Run();
    ASSERT_EQ(attempt.GetConfusion() != 0, item.confused);
    if (!item.confused)
      continue;
    // Current right after Run.
    KORCrvParam start, end;
    attempt.GetConfusionLimits(axis, start, end);
    EXPECT_DOUBLE_EQ(start.GetParam(), AtRatio(axis, 0.4).GetParam());
    EXPECT_DOUBLE_EQ(end.GetParam(), AtRatio(axis, 0.6).GetParam());
    KOREdgeCurve* edge = attempt.GetEdgeCurve();
    ASSERT_NE(edge, nullptr);
    EXPECT_NE(static_cast<KORCurve*>(edge), axis);
    EXPECT_EQ(attempt.GetEdgeCurve(), edge);
    // An edge curve given twice stands for itself.
    KORTryConfusionCrvCrv onEdge(factory, edge, limits1, edge, limits2, tolerance);
    onEdge.Run();
    EXPECT_EQ(onEdge.GetEdgeCurve(), edge);
  }
}

TEST(KORTryConfusionCrvCrv, EdgeCurvePointsFollowItsDirectionAndRunsAndCopiesStandAlone)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double tolerance = 1e-3;
  KORCurve* curve = KORTestWindingCurve(factory);
  KORCurve* reversed = KORTestReversedCopy(factory, curve);
  auto attempt = std::make_unique<KORTryConfusionCrvCrv>(factory, reversed, WholeOf(reversed), curve, WholeOf(curve),
                                                         tolerance);
  attempt->Run();
  attempt->Run();
  ASSERT_EQ(Arcs(*attempt, reversed, curve).size(), 1u);
  attempt->BeginningConfusion();
  ASSERT_TRUE(attempt->NextConfusion());
  // The copy must outlive the original with its own mapping.
  KORTryConfusionCrvCrv copy(*attempt);
  KORCrvParam before1, before2;
  copy.GetSecondConfusionParam(before1, before2);
  attempt.reset();

  KORPointOnEdgeCurve* start = nullptr;
  KORPointOnEdgeCurve* end = nullptr;
  KOREdgeCurve* edge = copy.GetEdgeCurve(start, end);
  ASSERT_NE(edge, nullptr);
  ASSERT_TRUE(start && end);
  EXPECT_LT(EdgeParamOf(start), EdgeParamOf(end));
  const KORMathPoint startPoint = KORPointAt(edge, EdgeParamOf(start));
  KORCrvParam first1, first2;
  copy.GetFirstConfusionParam(first1, first2);
  EXPECT_LT(startPoint.DistanceTo(KORPointAt(curve, first2)), tolerance);
  EXPECT_LT(startPoint.DistanceTo(KORPointAt(reversed, first1)), tolerance);
  // Whichever way the edge curve runs, the stored ends follow it.
  if (before1.GetParam() == first1.GetParam())
  {
    EXPECT_EQ(before2.GetParam(), first2.GetParam());
  }
}

TEST(KORTryConfusionCrvCrv, SuppliedInclusionPointsReplaceTheSearch)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* axis = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(10., 0., 0.));
  KORCurve* piece = factory->CreateLine(KORMathPoint(3., 0., 0.), KORMathPoint(6., 0., 0.));
  // Given out of order and with only the first half of the piece: sorted, then confused on x in [3, 4.5].
  const KORCrvParam params1[2] = {AtRatio(axis, 0.45), AtRatio(axis, 0.3)};
  const KORCrvParam partners2[2][2] = {{AtRatio(piece, 0.5), AtRatio(piece, 0.5)}, {AtRatio(piece, 0.), AtRatio(piece, 0.)}};
  const long counts[2] = {1, 1};
  for (int count : {2, 1})
  {
    SCOPED_TRACE(count);
    KORTryConfusionCrvCrv attempt(factory, axis, WholeOf(axis), piece, WholeOf(piece), 1e-3);
    attempt.SetParamIncl(params1, partners2, counts, count);
    attempt.Run();
    const std::vector<FoundArc> arcs = Arcs(attempt, axis, piece);
    ASSERT_EQ(static_cast<int>(arcs.size()), count - 1);
    if (count == 1)
      continue;
    EXPECT_NEAR(arcs[0].start1, AtRatio(axis, 0.3).GetParam(), 1e-12);
    EXPECT_NEAR(arcs[0].end1, AtRatio(axis, 0.45).GetParam(), 1e-12);
    EXPECT_NEAR(arcs[0].start2, AtRatio(piece, 0.).GetParam(), 1e-12);
    EXPECT_NEAR(arcs[0].end2, AtRatio(piece, 0.5).GetParam(), 1e-12);
  }
}

// More points or partners than the slots hold, or none, are refused and leave what was given before:
// the search of a fresh test still runs, the points given earlier still hold.
TEST(KORTryConfusionCrvCrv, SuppliedInclusionPointsBeyondTheSlotsAreRefused)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* axis = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(10., 0., 0.));
  KORCurve* piece = factory->CreateLine(KORMathPoint(3., 0., 0.), KORMathPoint(6., 0., 0.));
  // Points of the axis within the piece, each with its partner at the same place on the piece.
  const double ratios[5] = {0.3, 0.45, 0.5, 0.55, 0.6};
  KORCrvParam params1[5];
  KORCrvParam partners2[5][2];
  for (int i = 0; i < 5; ++i)
  {
    params1[i] = AtRatio(axis, ratios[i]);
    partners2[i][0] = partners2[i][1] = AtRatio(piece, (10. * ratios[i] - 3.) / 3.);
  }
  const long ones[5] = {1, 1, 1, 1, 1};
  const long three[5] = {1, 3, 1, 1, 1};
  const long none[5] = {1, 0, 1, 1, 1};
  struct Case
  {
    int count;
    const long* partnerCounts;
    const char* argument;
  } cases[] = {{5, ones, "count"}, {-1, ones, "count"}, {2, three, "partner count"}, {2, none, "partner count"}};
  // The refused call, then the one confusion the run finds, from x = 3 to x = 10 iEndRatio.
  const auto expectRefusedThenOneArc = [&](KORTryConfusionCrvCrv& ioTry, const Case& iCase, double iEndRatio) {
    EXPECT_EQ(KORRaisedBy([&] { ioTry.SetParamIncl(params1, partners2, iCase.partnerCounts, iCase.count); }),
              (KORRaised{"KORGeoOpeInputError", 0x20003, {iCase.argument, "SetParamIncl", "KORTryConfusionCrvCrv"}}));
    ioTry.Run();
    const std::vector<FoundArc> arcs = Arcs(ioTry, axis, piece);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].start1, AtRatio(axis, 0.3).GetParam(), 1e-9);
    EXPECT_NEAR(arcs[0].end1, AtRatio(axis, iEndRatio).GetParam(), 1e-9);
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.count << " " << c.partnerCounts[1]);
    KORTryConfusionCrvCrv searched(factory, axis, WholeOf(axis), piece, WholeOf(piece), 1e-3);
    expectRefusedThenOneArc(searched, c, 0.6);
    KORTryConfusionCrvCrv given(factory, axis, WholeOf(axis), piece, WholeOf(piece), 1e-3);
    given.SetParamIncl(params1, partners2, ones, 2);
    expectRefusedThenOneArc(given, c, 0.45);
  }
}
