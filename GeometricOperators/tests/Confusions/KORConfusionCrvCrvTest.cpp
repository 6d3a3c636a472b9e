#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "KORConfusionPropagationCrvCrv.h"
#include "KORCircle.h"
#include "KORCreateConfusion.h"
#include "KORCrvLimits.h"
#include "KOREdgeCurve.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KORParameterizationOption.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORTOVOutput.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

namespace
{
// The arc of angles [0, 3] of the circle of radius iRadius about z, as two exact rational quadratic
// arcs: its parameter runs over [0, 2] at a speed that varies along each arc.
KORCurve* RationalArc(KORGeoFactory* iFactory, double iRadius)
{
  const double half = 0.75;
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  for (int i = 0; i <= 4; ++i)
  {
    const double angle = i * half;
    const double scale = i % 2 ? iRadius / std::cos(half) : iRadius;
    poles.emplace_back(scale * std::cos(angle), scale * std::sin(angle), 0.);
    weights.push_back(i % 2 ? std::cos(half) : 1.0);
  }
  const double knots[] = {0., 1., 2.};
  const long multiplicities[] = {3, 2, 3};
  const KORKnotVector vector(2, 0, 3, knots, multiplicities);
  return iFactory->CreateNurbsCurve(vector, 1, KORMathSetOfPoints(5, poles.data()), weights.data(),
                                    KORParameterizationAsGiven);
}

double Start(const KORCurve* iCurve) { return iCurve->GetStartLimit().GetParam(); }
double End(const KORCurve* iCurve) { return iCurve->GetEndLimit().GetParam(); }

std::vector<std::pair<double, double>> Pairs(const KORMathSetOfPointsND& iMapping)
{
  std::vector<std::pair<double, double>> pairs;
  for (long i = 0; i < iMapping.GetNumberOfPoints(); ++i)
    pairs.emplace_back(iMapping.GetPoint(i)[0], iMapping.GetPoint(i)[1]);
  return pairs;
}

struct Outcome
{
  unsigned char confused;
  double maxDistance;
  std::vector<std::pair<double, double>> mapping;
};

// The whole of curve 1 against curve 2 from iStart2 to iEnd2.
Outcome Confuse(KORGeoFactory* iFactory, const KORCurve* iCurve1, const KORCurve* iCurve2, double iStart2,
                double iEnd2, double iTolerance)
{
  KORConfusionCrvCrvMk2 confusion(iFactory, iCurve1, iCurve2, iTolerance, iCurve1->GetStartLimit(),
                                  iCurve1->GetEndLimit(), iCurve2->CreateParam(iStart2), iCurve2->CreateParam(iEnd2));
  KORMathSetOfPointsND mapping(2);
  confusion.FillParamMapping(&mapping);
  EXPECT_EQ(confusion.Run(), 0);
  return {confusion.GetConfusion(), confusion.GetMaxDistance(), Pairs(mapping)};
}
} // namespace

// A curve and copies of it parameterised otherwise are confused over the whole range, every pair of the
// mapping following the known change of parameter; a copy moved 2 tolerances away is not.
TEST(KORConfusionCrvCrv, ReparametrisedCopiesAreConfusedWithTheKnownMapping)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double tolerance = 1e-3;
  KORCurve* curve = KORTestWindingCurve(factory);
  const double s1 = Start(curve), e1 = End(curve);
  struct Case
  {
    const char* name;
    std::function<void(KORMathNurbsMultiForm&)> change;
    bool reversed;
  } cases[] = {
    {"knots inserted", [](KORMathNurbsMultiForm& f) { f.KnotInsertion(1.5, 1), f.KnotInsertion(3.25, 3); }, false},
    {"degree raised", [](KORMathNurbsMultiForm& f) { f.IncreaseDegree(2); }, false},
    {"reversed", [](KORMathNurbsMultiForm& f) { f.Invert(); }, true},
    {"moved onto [10, 22] and reversed", [](KORMathNurbsMultiForm& f) { f.ChangeParametricSpace(10., 22.), f.Invert(); },
     true},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    KORCurve* copy = KORTestCopyOf(factory, curve, item.change);
    const double s2 = item.reversed ? End(copy) : Start(copy);
    const double e2 = item.reversed ? Start(copy) : End(copy);
    const auto known = [&](double iT1) { return s2 + (iT1 - s1) * (e2 - s2) / (e1 - s1); };
    const Outcome outcome = Confuse(factory, curve, copy, s2, e2, tolerance);
    EXPECT_EQ(outcome.confused, 1);
    EXPECT_LT(outcome.maxDistance, 1e-9);
    ASSERT_GE(outcome.mapping.size(), 2u);
    EXPECT_EQ(outcome.mapping.front(), std::make_pair(s1, s2));
    EXPECT_NEAR(outcome.mapping.back().first, e1, 1e-12);
    EXPECT_NEAR(outcome.mapping.back().second, e2, 1e-12);
    for (const auto& [t1, t2] : outcome.mapping)
      EXPECT_NEAR(t2, known(t1), 1e-9);
  }
  for (const double shift : {0.5, 2.0})
  {
    SCOPED_TRACE(shift);
    KORCurve* moved = KORTestWindingCurve(factory, KORMathVector(0., shift * tolerance * 0.6, shift * tolerance * 0.8));
    const Outcome outcome = Confuse(factory, curve, moved, Start(moved), End(moved), tolerance);
    EXPECT_EQ(outcome.confused, shift < 1.0 ? 1 : 0);
    if (outcome.confused)
    {
      EXPECT_NEAR(outcome.maxDistance, shift * tolerance, 1e-12);
    }
  }
}

// A circle and its rational NURBS form run together at different speeds: only the march can pair them. Every
// pair then names one place on both: the NURBS point at t2 lies at the circle's angle t1.
TEST(KORConfusionCrvCrv, MarchPairsCurvesOfDifferentSpeeds)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double radius = 3.0;
  const double tolerance = 1e-4;
  KORCurve* circle = factory->CreateCircle(radius, KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)),
                                           0.0, 3.0);
  // The circle's parameter is the arc length: the angle times the radius.
  ASSERT_NEAR(Start(circle), 0.0, 1e-15);
  ASSERT_NEAR(End(circle), 3.0 * radius, 1e-12);
  for (const bool reversed : {false, true})
  {
    SCOPED_TRACE(reversed);
    KORCurve* nurbs = RationalArc(factory, radius);
    if (reversed)
      nurbs = KORTestReversedCopy(factory, nurbs);
    const double s2 = reversed ? End(nurbs) : Start(nurbs);
    const double e2 = reversed ? Start(nurbs) : End(nurbs);
    const KORMathPoint eighth = nurbs->EvalPoint(nurbs->CreateParam(0.875 * s2 + 0.125 * e2));
    for (int k = 0; k <= 8; ++k)
    {
      const KORMathPoint p = nurbs->EvalPoint(KORCrvParam(k / 8.0, nurbs->GetLimits()));
      ASSERT_NEAR(std::hypot(p.GetX(), p.GetY()), radius, 1e-12);
    }
    ASSERT_GT(std::fabs(std::atan2(eighth.GetY(), eighth.GetX()) - 0.375), 1e-2) << "the speeds must differ";
    const Outcome outcome = Confuse(factory, circle, nurbs, s2, e2, tolerance);
    EXPECT_EQ(outcome.confused, 1);
    EXPECT_LE(outcome.maxDistance, tolerance);
    ASSERT_GE(outcome.mapping.size(), 3u);
    EXPECT_EQ(outcome.mapping.front(), std::make_pair(0.0, s2));
    EXPECT_EQ(outcome.mapping.back(), std::make_pair(End(circle), e2));
    double previous1 = -1.0;
    for (const auto& [t1, t2] : outcome.mapping)
    {
      const KORMathPoint onNurbs = nurbs->EvalPoint(nurbs->CreateParam(t2));
      EXPECT_LE(circle->EvalPoint(circle->CreateParam(t1)).DistanceTo(onNurbs), tolerance);
      EXPECT_NEAR(radius * std::atan2(onNurbs.GetY(), onNurbs.GetX()), t1, 1e-6);
      EXPECT_GT(t1, previous1);
      previous1 = t1;
    }
  }
}

// A mapping that is linear over the first half of the arcs keeps no pair inside that half: the march's
// pairs there lie on the chord of their neighbours. Where the speeds differ the pairs stay.
TEST(KORConfusionCrvCrv, PairsOfALinearStretchAreThinned)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* axis = KORTestNurbsThrough(factory, 1, {{0., 0., 0.}, {10., 0., 0.}});
  // On the axis too, at x = 2.5 t over its first two arcs (poles at the Greville abscissae), faster after.
  KORCurve* uneven = KORTestNurbsThrough(factory, 2, {{0., 0., 0.}, {1.25, 0., 0.}, {3.75, 0., 0.}, {6.25, 0., 0.},
                                                      {9.5, 0., 0.}, {10., 0., 0.}});
  const Outcome outcome = Confuse(factory, axis, uneven, Start(uneven), End(uneven), 1e-3);
  EXPECT_EQ(outcome.confused, 1);
  long inFirstHalf = 0;
  long inSecondHalf = 0;
  for (const auto& [t1, t2] : outcome.mapping)
  {
    EXPECT_LT(std::fabs(uneven->EvalPoint(uneven->CreateParam(t2)).GetX() - 10. * t1), 1e-3);
    if (t1 > 0. && t1 < 0.5 - 1e-9)
      ++inFirstHalf;
    else if (t1 > 0.5 + 1e-9 && t1 < 1.)
      ++inSecondHalf;
  }
  EXPECT_LE(inFirstHalf, 1);
  EXPECT_GE(inSecondHalf, 3);
}

// With the mid-point check, arcs whose middles part are refused before any march; without it they are
// marched, and the march's pairs replace what the mapping held.
TEST(KORConfusionCrvCrv, MidPointCheckSparesTheMarch)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* axis = KORTestNurbsThrough(factory, 1, {{0., 0., 0.}, {10., 0., 0.}});
  // Along the axis up to x = 3, then turning away.
  KORCurve* turning = KORTestNurbsThrough(factory, 2, {{0., 0., 0.}, {2., 0., 0.}, {4., 0., 0.}, {4., 3., 0.}, {4., 6., 0.}});
  for (const bool check : {true, false})
  {
    SCOPED_TRACE(check);
    KORConfusionCrvCrvMk2 confusion(factory, axis, turning, 1e-3, axis->GetStartLimit(), axis->GetEndLimit(),
                                    turning->GetStartLimit(), turning->GetEndLimit());
    if (!check)
      confusion.SetNoMidPointCheck();
    KORMathSetOfPointsND mapping(2);
    const double sentinel[2] = {-7., -7.};
    mapping.AddPoint(sentinel);
    confusion.FillParamMapping(&mapping);
    confusion.Run();
    EXPECT_EQ(confusion.GetConfusion(), 0);
    ASSERT_GE(mapping.GetNumberOfPoints(), 1);
    EXPECT_EQ(mapping.GetPoint(0)[0], check ? -7. : 0.);
  }
}

// A middle of arc 1 far from arc 2's middle sample and off all of arc 2's arc boxes settles the test
// before any sample: not confused, nothing marched, the mapping untouched; a middle within the
// tolerance, or within a box, goes through the samples and the middle check as before.
TEST(KORConfusionCrvCrv, MiddleOffTheOtherArcsBoxesIsNotConfused)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* axis = KORTestNurbsThrough(factory, 1, {{0., 0., 0.}, {10., 0., 0.}});
  // Polylines of five arcs from (0, iY0) to (10, iY1).
  const auto polyline = [&](double iY0, double iY1) {
    std::vector<KORMathPoint> poles;
    for (int k = 0; k <= 5; ++k)
      poles.emplace_back(2.0 * k, iY0 + (iY1 - iY0) * k / 5.0, 0.);
    return KORTestNurbsThrough(factory, 1, poles);
  };
  struct Case
  {
    const char* name;
    KORCurve* other;
    unsigned char confused;
    double maxDistance;
  };
  const Case cases[] = {{"crossing at the start, every box away", polyline(0., 10.), 0, 0.},
                        {"parallel two tolerances away", polyline(2e-3, 2e-3), 0, 0.},
                        {"parallel within the tolerance", polyline(5e-4, 5e-4), 1, 5e-4},
                        {"one arc whose box holds the middle",
                         KORTestNurbsThrough(factory, 1, {{0., 0., 0.}, {10., 10., 0.}}), 0, 0.}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORConfusionCrvCrvMk2 confusion(factory, axis, c.other, 1e-3, axis->GetStartLimit(), axis->GetEndLimit(),
                                    c.other->GetStartLimit(), c.other->GetEndLimit());
    KORMathSetOfPointsND mapping(2);
    const double sentinel[2] = {-7., -7.};
    mapping.AddPoint(sentinel);
    confusion.FillParamMapping(&mapping);
    confusion.Run();
    EXPECT_EQ(confusion.GetConfusion(), c.confused);
    EXPECT_EQ(confusion.GetRawConfusion(), c.confused);
    EXPECT_NEAR(confusion.GetMaxDistance(), c.maxDistance, 1e-12);
    ASSERT_GE(mapping.GetNumberOfPoints(), 1);
    if (c.confused)
      EXPECT_EQ(Pairs(mapping).front(), std::make_pair(0., 0.));
    else
      EXPECT_EQ(mapping.GetNumberOfPoints(), 1) << "nothing marched";
  }
}

// Straight arcs are settled by their ends: the mapping pairs the starts and the end of the shorter arc
// with the point as far along the longer one; arcs shorter than the resolution are not matched.
TEST(KORConfusionCrvCrv, StraightArcsByTheirEnds)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORLine* line1 = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(10., 0., 0.));
  KORLine* line2 = factory->CreateLine(KORMathPoint(8., 0., 0.), KORMathPoint(-2., 0., 1e-4));
  const auto at = [](const KORCurve* iCurve, double iX) {
    return KORCrvParam(iX, iCurve->GetStartLimit(), iCurve->GetEndLimit());
  };
  // Curve 1 from x = 1 to 5 (length 4), curve 2 backwards from x = 1 (ratio 0.7) to x = 6 (ratio 0.2).
  KORConfusionCrvCrvMk2 confusion(factory, line1, line2, 1e-3, at(line1, 0.1), at(line1, 0.5), at(line2, 0.7),
                                  at(line2, 0.2));
  KORMathSetOfPointsND mapping(2);
  confusion.FillParamMapping(&mapping);
  confusion.Run();
  EXPECT_EQ(confusion.GetConfusion(), 0) << "ends 1 apart";
  KORConfusionCrvCrvMk2 same(factory, line1, line2, 1e-3, at(line1, 0.1), at(line1, 0.5), at(line2, 0.7),
                             at(line2, 0.3));
  same.FillParamMapping(&mapping);
  same.Run();
  EXPECT_EQ(same.GetConfusion(), 1);
  ASSERT_EQ(mapping.GetNumberOfPoints(), 2);
  EXPECT_EQ(Pairs(mapping)[0], std::make_pair(at(line1, 0.1).GetParam(), at(line2, 0.7).GetParam()));
  EXPECT_NEAR(mapping.GetPoint(1)[0], at(line1, 0.5).GetParam(), 1e-12);
  EXPECT_NEAR(mapping.GetPoint(1)[1], at(line2, 0.3).GetParam(), 1e-9);
  KORConfusionCrvCrvMk2 tiny(factory, line1, line2, 1e-3, at(line1, 0.1), at(line1, 0.1 + 1e-6), at(line2, 0.7),
                             at(line2, 0.7 - 1e-6));
  tiny.Run();
  EXPECT_EQ(tiny.GetConfusion(), 0);
}

// An arc shorter than the resolution is matched but rejected as degenerate, and the code tells which;
// a closed curve's whole arc is not degenerate: its two ends are told apart by the arc between them.
TEST(KORConfusionCrvCrv, ArcsShorterThanTheResolutionAreRejected)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double res = container.Resolution();
  // Speed 10 over [0, 1]: a parameter step of 0.05 res is half a resolution long.
  KORCurve* axis1 = KORTestNurbsThrough(factory, 1, {{0., 0., 0.}, {10., 0., 0.}});
  KORCurve* axis2 = KORTestNurbsThrough(factory, 1, {{0., 0., 0.}, {10., 0., 0.}});
  const double shortStep = 0.05 * res;
  const double longStep = 0.5 * res;
  struct Case
  {
    const char* name;
    double step1, step2;
    long degenerateArc;
  } cases[] = {
    {"first arc short", shortStep, longStep, 1},
    {"second arc short", longStep, shortStep, 2},
    {"both short", shortStep, shortStep, 0},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.name);
    KORConfusionCrvCrvMk2 confusion(factory, axis1, axis2, 10. * res, axis1->CreateParam(0.3),
                                    axis1->CreateParam(0.3 + item.step1), axis2->CreateParam(0.3),
                                    axis2->CreateParam(0.3 + item.step2));
    confusion.Run();
    EXPECT_EQ(confusion.GetRawConfusion(), 1);
    EXPECT_EQ(confusion.GetConfusion(), 0);
    EXPECT_EQ(confusion.GetDegenerateArc(), item.degenerateArc);
  }
  KORCurve* circle = factory->CreateCircle(2.0);
  KORCurve* twin = factory->CreateCircle(2.0);
  KORConfusionCrvCrvMk2 whole(factory, circle, twin, res, circle->GetStartLimit(), circle->GetEndLimit(),
                              twin->GetStartLimit(), twin->GetEndLimit());
  whole.Run();
  EXPECT_EQ(whole.GetConfusion(), 1);
  EXPECT_EQ(whole.GetDegenerateArc(), 0);
}

// A set that cannot hold pairs is refused with the message, and stays untouched.
TEST(KORConfusionCrvCrv, MappingOfAnotherDimensionIsRefused)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* curve = KORTestWindingCurve(factory);
  KORCurve* copy = KORTestCopyOf(factory, curve, [](KORMathNurbsMultiForm& f) { f.IncreaseDegree(1); });
  KORConfusionCrvCrvMk2 confusion(factory, curve, copy, 1e-3, curve->GetStartLimit(), curve->GetEndLimit(),
                                  copy->GetStartLimit(), copy->GetEndLimit());
  KORMathSetOfPointsND triples(3);
  std::ostringstream text;
  std::ostream* saved = KORTOVOutput::_std_out.SetStream(&text);
  confusion.FillParamMapping(&triples);
  KORTOVOutput::_std_out.SetStream(saved);
  EXPECT_EQ(text.str(), "Error in KORConfusionCrvCrvMk2::FillParamMapping, oParamMapping should\nhave dimension 2\n");
  confusion.Run();
  EXPECT_EQ(confusion.GetConfusion(), 1);
  EXPECT_EQ(triples.GetNumberOfPoints(), 0);
}

TEST(KORConfusionCrvCrv, CreationFromPointsChecksTheirCurves)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* curve = KORTestWindingCurve(factory);
  KORCurve* copy = KORTestReversedCopy(factory, curve);
  KORPointOnCurve* start1 = factory->CreatePointOnCurve(curve->GetStartLimit(), curve);
  KORPointOnCurve* end1 = factory->CreatePointOnCurve(curve->GetEndLimit(), curve);
  KORPointOnCurve* start2 = factory->CreatePointOnCurve(copy->GetEndLimit(), copy);
  KORPointOnCurve* end2 = factory->CreatePointOnCurve(copy->GetStartLimit(), copy);
  double tolerance = 1e-3;
  KORConfusionCrvCrv* confusion = CreateConfusion(factory, start1, end1, start2, end2, tolerance);
  EXPECT_EQ(confusion->GetConfusion(), 1);
  Remove(confusion);
  EXPECT_EQ(KORRaisedBy([&] { CreateConfusion(factory, start1, end2, start2, end2, tolerance); }),
            (KORRaised{"KORGeoOpeInputError", 0x20002, {"KORPointOnCurve", "KORCurve"}}));
}

namespace
{
// Along the x axis from x = 0 to 5, then turning away towards (10, 6, 0).
KORCurve* RunsOffAtFive(KORGeoFactory* iFactory)
{
  return KORTestNurbsThrough(iFactory, 2, {{0., 0., 0.}, {2., 0., 0.}, {4., 0., 0.}, {6., 0., 0.}, {8., 3., 0.}, {10., 6., 0.}});
}
} // namespace

// Curve 2 goes on where curve 1 stops: the confusion of the whole arcs fails, the propagation from the
// common start finds where the common part ends.
TEST(KORConfusionPropagationCrvCrv, FindsTheEndOfACommonFirstPart)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double tolerance = 1e-3;
  KORCurve* axis = KORTestNurbsThrough(factory, 1, {{0., 0., 0.}, {2.5, 0., 0.}, {5., 0., 0.}});
  KORCurve* away = RunsOffAtFive(factory);
  EXPECT_EQ(Confuse(factory, axis, away, Start(away), End(away), tolerance).confused, 0);

  KORConfusionPropagationCrvCrv propagation(factory, axis->GetStartLimit(), axis->GetEndLimit(), axis,
                                            away->GetStartLimit(), away->GetEndLimit(), away, tolerance);
  KORMathSetOfPointsND mapping(2);
  propagation.FillParamMapping(&mapping);
  propagation.Run();
  EXPECT_EQ(propagation.GetConfusion(), 1);
  EXPECT_EQ(propagation.GetTotalConfusion(), 0);
  KORCrvParam end1, end2;
  propagation.GetConfusionEndOnCurve(axis, end1);
  propagation.GetConfusionEndOnCurve(away, end2);
  EXPECT_TRUE(end1 == axis->GetEndLimit());
  EXPECT_LT(away->EvalPoint(end2).DistanceTo(KORMathPoint(5., 0., 0.)), tolerance);
  ASSERT_GE(mapping.GetNumberOfPoints(), 2);
  for (const auto& [t1, t2] : Pairs(mapping))
    EXPECT_LE(axis->EvalPoint(axis->CreateParam(t1)).DistanceTo(away->EvalPoint(away->CreateParam(t2))), tolerance);
}

TEST(KORConfusionPropagationCrvCrv, TwoLinesEndWhereTheShorterEnds)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORLine* line1 = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(10., 0., 0.));
  KORLine* line2 = factory->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(6., 0., 0.));
  for (const bool swapped : {false, true})
  {
    SCOPED_TRACE(swapped);
    const KORCurve* first = swapped ? line2 : line1;
    const KORCurve* second = swapped ? line1 : line2;
    KORConfusionPropagationCrvCrv propagation(factory, first->GetStartLimit(), first->GetEndLimit(), first,
                                              second->GetStartLimit(), second->GetEndLimit(), second, 1e-3);
    propagation.Run();
    EXPECT_EQ(propagation.GetConfusion(), 1);
    EXPECT_EQ(propagation.GetTotalConfusion(), 0);
    KORCrvParam onLong, onShort, projectedOnLong;
    propagation.GetConfusionEndOnCurve(line1, onLong);
    propagation.GetConfusionEndOnCurve(line2, onShort);
    propagation.GetConfusionProjectionOnCurve(line1, projectedOnLong);
    EXPECT_LT(line1->EvalPoint(onLong).DistanceTo(KORMathPoint(6., 0., 0.)), 1e-12);
    EXPECT_TRUE(onShort == line2->GetEndLimit());
    EXPECT_LT(line1->EvalPoint(projectedOnLong).DistanceTo(KORMathPoint(6., 0., 0.)), 1e-12);
  }
}

TEST(KORConfusionPropagationCrvCrv, DistanceMinToSegmentGivesTheClampedRatio)
{
  const KORMathPoint a(1., 1., 0.), b(5., 1., 0.);
  struct Case
  {
    KORMathPoint p, b;
    double ratio;
    KORMathPoint closest;
  } cases[] = {
    {{2., 7., 3.}, b, 0.25, {2., 1., 0.}},
    {{-3., 0., 0.}, b, 0.0, a},
    {{9., 2., 2.}, b, 1.0, b},
    {{9., 2., 2.}, a, 0.0, a},
  };
  for (const Case& item : cases)
  {
    KORMathPoint closest;
    EXPECT_DOUBLE_EQ(KORConfusionPropagationCrvCrv::DistanceMinToSegment(item.p, a, item.b, closest), item.ratio);
    EXPECT_LT(closest.DistanceTo(item.closest), 1e-15);
  }
}

// A curve and its reversed copy merged into one edge curve, seen through points of that edge curve: the
// propagation runs to the given end point and hands it back; its mapping, carried onto the edge curve,
// pairs each place with itself although the raw parameters run opposite ways.
TEST(KORConfusionPropagationCrvCrv, PointsOnAnEdgeCurveComeBackAndTheMappingIsCarriedOntoIt)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* curve = KORTestWindingCurve(factory);
  KORCurve* reversed = KORTestReversedCopy(factory, curve);
  KOREdgeCurve* edge = KORTestMergedEdgeCurve(factory, curve, reversed);
  ASSERT_NE(edge, nullptr);
  KORPointOnEdgeCurve* start = factory->CreatePointOnEdgeCurve(curve, curve->CreateParam(0.5), edge);
  KORPointOnEdgeCurve* end = factory->CreatePointOnEdgeCurve(curve, curve->CreateParam(5.0), edge);
  KORConfusionPropagationCrvCrv* propagation =
    CreateConfusionPropagation(factory, start, end, curve, start, end, reversed, container.Resolution());
  EXPECT_EQ(propagation->GetTotalConfusion(), 1);
  EXPECT_EQ(propagation->GetConfusionEndOnCurve(edge), end);
  RemoveConfusionPropagation(propagation);

  KORConfusionPropagationCrvCrv mapped(factory, start, end, curve, start, end, reversed, container.Resolution());
  KORMathSetOfPointsND mapping(2);
  mapped.FillParamMapping(&mapping);
  mapped.Run();
  ASSERT_GE(mapping.GetNumberOfPoints(), 2);
  for (const auto& [onEdge1, onEdge2] : Pairs(mapping))
    EXPECT_LT(edge->EvalPoint(edge->CreateParam(onEdge1)).DistanceTo(edge->EvalPoint(edge->CreateParam(onEdge2))),
              container.Resolution());
  EXPECT_LT(edge->EvalPoint(edge->CreateParam(mapping.GetPoint(0)[0])).DistanceTo(curve->EvalPoint(curve->CreateParam(0.5))),
            container.Resolution());
}
