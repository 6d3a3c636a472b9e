#include "KORSegmentation.h"
#include "CurveSegmentation/KORSegmentationDeviation.h"
#include "CurveSegmentation/KORSegmentationKnots.h"
#include "CurveSegmentation/KORSegmentationLoopMk2.h"
#include "CurveSegmentation/KORSegmentationMk2.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORMathPlane.h"
#include "KORNurbsCurve.h"
#include "KORRaisedId.h"
#include "KORTOVEntryPoints.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <sstream>
#include <vector>

namespace
{
struct SegmentationDeleter
{
  void operator()(KORSegmentation* iOperator) const { Remove(iOperator); }
};
using SegmentationPtr = std::unique_ptr<KORSegmentation, SegmentationDeleter>;

// A frame tilted about two axes and moved off the origin.
KORMathPoint SegTilted(double iX, double iY, double iZ)
{
  const double a = 0.6, b = -0.35;
  const double x1 = iX * std::cos(a) - iY * std::sin(a), y1 = iX * std::sin(a) + iY * std::cos(a);
  const double y2 = y1 * std::cos(b) - iZ * std::sin(b), z2 = y1 * std::sin(b) + iZ * std::cos(b);
  return KORMathPoint(x1 - 40.0, y2 + 25.0, z2 + 70.0);
}

// A wavy B-spline of the degree with iArcs arcs, uniform over [0, iArcs].
KORCurve* SegWavy(const KORFrFTestContainer& iContainer, long iDegree, long iArcs)
{
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < iArcs + iDegree; ++i)
    poles.push_back(SegTilted(2.0 * i, 3.0 * std::sin(0.7 * i), 1.5 * std::cos(0.45 * i)));
  return iContainer.Nurbs(iDegree, poles);
}

// A cubic that runs nearly straight, turns sharply around its middle, then runs nearly straight.
KORCurve* SegBend(const KORFrFTestContainer& iContainer)
{
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < 6; ++i)
    poles.push_back(SegTilted(2.0 * i, 0.02 * i * i, 0.0));
  for (long i = 1; i < 6; ++i)
    poles.push_back(SegTilted(10.6 + 0.03 * i * i, 0.7 + 2.0 * i, 0.0));
  return iContainer.Nurbs(3, poles);
}

double SegParamAt(const KORCurve* iCurve, double iRatio)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  return limits.GetLowParam() + iRatio * (limits.GetHighParam() - limits.GetLowParam());
}

std::vector<double> SegDistinctKnots(const KORCurve* iCurve)
{
  const KORKnotVector* knots = iCurve->GetKnotVector();
  const double* k = nullptr;
  knots->GetKnots(k);
  return std::vector<double>(k, k + knots->GetNumberOfKnots());
}

// The largest distance from iCount points of iFrom to a polyline of 20000 points of iTo: measured
// apart from the distance operators.
double SegLargestGap(const KORCurve* iFrom, const KORCurve* iTo, long iCount)
{
  std::vector<KORMathPoint> polyline;
  const long dense = 20000;
  for (long i = 0; i <= dense; ++i)
    polyline.push_back(KORPointAt(*iTo, SegParamAt(iTo, static_cast<double>(i) / dense)));
  double largest = 0.0;
  for (long i = 0; i < iCount; ++i)
  {
    const KORMathPoint p = KORPointAt(*iFrom, SegParamAt(iFrom, static_cast<double>(i) / (iCount - 1)));
    double nearest = std::numeric_limits<double>::max();
    for (size_t s = 0; s + 1 < polyline.size(); ++s)
    {
      const KORMathVector edge = polyline[s + 1] - polyline[s], to = p - polyline[s];
      const double length2 = edge * edge;
      const double t = length2 > 0.0 ? std::clamp((to * edge) / length2, 0.0, 1.0) : 0.0;
      nearest = std::min(nearest, p.DistanceTo(polyline[s] + t * edge));
    }
    largest = std::max(largest, nearest);
  }
  return largest;
}

// The distance from a point to a dense polyline, searched over the segments within iWindow of iNear.
double SegPolylineGap(const std::vector<KORMathPoint>& iPolyline, const KORMathPoint& iPoint, size_t iNear,
                      size_t iWindow)
{
  const size_t first = iNear > iWindow ? iNear - iWindow : 0;
  const size_t last = std::min(iPolyline.size() - 1, iNear + iWindow);
  double nearest = std::numeric_limits<double>::max();
  for (size_t s = first; s < last; ++s)
  {
    const KORMathVector edge = iPolyline[s + 1] - iPolyline[s], to = iPoint - iPolyline[s];
    const double length2 = edge * edge;
    const double t = length2 > 0.0 ? std::clamp((to * edge) / length2, 0.0, 1.0) : 0.0;
    nearest = std::min(nearest, iPoint.DistanceTo(iPolyline[s] + t * edge));
  }
  return nearest;
}

// iCount + 1 points of a curve, evenly in its parameter.
std::vector<KORMathPoint> SegPolyline(const KORCurve* iCurve, long iCount)
{
  std::vector<KORMathPoint> points;
  for (long i = 0; i <= iCount; ++i)
    points.push_back(KORPointAt(*iCurve, SegParamAt(iCurve, static_cast<double>(i) / iCount)));
  return points;
}

SegmentationPtr SegByCount(KORGeoFactory* iFactory, KORCurve* iCurve, long iNbArcs)
{
  return SegmentationPtr(CreateSegmentation(iFactory, iCurve, iNbArcs, BASIC));
}
} // namespace

// A line has no turning: the knots are uniform in parameter, and one arc is within any tolerance.
TEST(KORSegmentation, LineGetsUniformKnotsAndOneArcToATolerance)
{
  KORFrFTestContainer container;
  KORCurve* line = container.Segment(SegTilted(0, 0, 0), SegTilted(30, 0, 0));
  SegmentationPtr byCount = SegByCount(container.Factory(), line, 6);
  KORNurbsCurve* result = byCount->GetResult()[0];
  ASSERT_NE(result, nullptr);
  const std::vector<double> knots = SegDistinctKnots(result);
  ASSERT_EQ(knots.size(), 7u);
  for (size_t k = 0; k < knots.size(); ++k)
    EXPECT_NEAR(knots[k], knots.front() + (knots.back() - knots.front()) * k / 6.0, 1e-9 * (knots.back() - knots.front()));
  EXPECT_LT(SegLargestGap(result, line, 200), 1e-6);

  double tolerance = 1e-3;
  SegmentationPtr byTolerance(CreateSegmentation(container.Factory(), line, tolerance, BASIC));
  EXPECT_EQ(byTolerance->GetNbSeg(), 1);
  ASSERT_NE(byTolerance->GetResult(), nullptr);
  EXPECT_EQ(SegDistinctKnots(byTolerance->GetResult()[0]).size(), 2u);
  long index = 0;
  EXPECT_LE(byTolerance->GetMaxDistance(index), tolerance);
}

// Ends of multiplicity d + 1 and inner knots of multiplicity d - 2, the degree raised to 3 when lower;
// the result stays on the curve.
TEST(KORSegmentation, KnotMultiplicitiesFollowTheDegreeAndLowDegreesAreRaised)
{
  KORFrFTestContainer container;
  const struct
  {
    long inputDegree, resultDegree;
  } cases[] = {{2, 3}, {3, 3}, {5, 5}};
  for (const auto& c : cases)
  {
    KORCurve* curve = SegWavy(container, c.inputDegree, 12);
    SegmentationPtr segmentation = SegByCount(container.Factory(), curve, 8);
    KORNurbsCurve* result = segmentation->GetResult()[0];
    ASSERT_NE(result, nullptr) << c.inputDegree;
    const KORKnotVector* knots = result->GetKnotVector();
    EXPECT_EQ(knots->GetDegree(), c.resultDegree) << c.inputDegree;
    ASSERT_EQ(knots->GetNumberOfKnots(), 9) << c.inputDegree;
    EXPECT_EQ(knots->GetKnotMultiplicity(1), c.resultDegree + 1);
    EXPECT_EQ(knots->GetKnotMultiplicity(9), c.resultDegree + 1);
    for (long k = 2; k <= 8; ++k)
      EXPECT_EQ(knots->GetKnotMultiplicity(k), c.resultDegree - 2) << c.inputDegree << " knot " << k;
    // Same range as the input, and close to it.
    EXPECT_NEAR(SegParamAt(result, 0.0), SegParamAt(curve, 0.0), 1e-12);
    EXPECT_NEAR(SegParamAt(result, 1.0), SegParamAt(curve, 1.0), 1e-12);
    EXPECT_LT(SegLargestGap(result, curve, 300), 0.2) << c.inputDegree;
  }
}

// Short arcs where the curve turns: the arc over the sharpest point is shorter than the end arcs, and
// neighbouring arcs differ by at most the factor 1.5 (in length).
TEST(KORSegmentation, KnotsCrowdAtABend)
{
  KORFrFTestContainer container;
  KORCurve* bend = SegBend(container);
  // The sharpest point, sampled.
  double sharpest = 0.0, largest = -1.0;
  for (long i = 0; i <= 2000; ++i)
  {
    KORCrvParam param;
    bend->CreateParam(SegParamAt(bend, i / 2000.0), param);
    KORMathVector d1, d2;
    bend->Eval(param, KORCrvEvalCommand(KORCrvEvalCommand::FirstDerivFlag | KORCrvEvalCommand::SecondDerivFlag),
               nullptr, &d1, &d2, nullptr);
    const double curvature = (d1 ^ d2).Norm() / std::pow(d1.Norm(), 3.0);
    if (curvature > largest)
    {
      largest = curvature;
      sharpest = param.GetParam();
    }
  }
  SegmentationPtr segmentation = SegByCount(container.Factory(), bend, 12);
  const std::vector<double> knots = SegDistinctKnots(segmentation->GetResult()[0]);
  ASSERT_EQ(knots.size(), 13u);
  const auto at = std::upper_bound(knots.begin(), knots.end(), sharpest) - knots.begin() - 1;
  const double middle = knots[static_cast<size_t>(at) + 1] - knots[static_cast<size_t>(at)];
  EXPECT_LT(middle, 0.5 * (knots[1] - knots[0]));
  EXPECT_LT(middle, 0.5 * (knots[12] - knots[11]));
}

// A search that ends with too few cuts spreads the missing knots uniformly between the
// last cut and the end (here the search is cut short after one scan, which always leaves too few on a
// curve whose arc length and turning are not proportional).
TEST(KORSegmentation, MissingCutsAreSpreadUniformlyUpToTheEnd)
{
  KORFrFTestContainer container;
  KORCurve* bend = SegBend(container);
  KORFrFNurbsMultiForm form(bend, nullptr);
  std::vector<KORFrFNurbsMultiForm*> forms{&form};
  const long n = 10;
  const std::vector<double> oneScan = SegmentationIsoChordKnots(forms, n, 25.0, 1);
  const std::vector<double> full = SegmentationIsoChordKnots(forms, n, 25.0);
  for (const std::vector<double>* knots : {&oneScan, &full})
  {
    ASSERT_EQ(knots->size(), static_cast<size_t>(n + 1));
    EXPECT_DOUBLE_EQ(knots->front(), SegParamAt(bend, 0.0));
    EXPECT_DOUBLE_EQ(knots->back(), SegParamAt(bend, 1.0));
    for (size_t k = 1; k < knots->size(); ++k)
      EXPECT_GT((*knots)[k], (*knots)[k - 1]);
  }
  // The tail of the short scan is uniform: its last gaps are equal.
  const size_t last = oneScan.size() - 1;
  EXPECT_NEAR(oneScan[last] - oneScan[last - 1], oneScan[last - 1] - oneScan[last - 2], 1e-12);
}

// The tolerance search meets its tolerance, also at 1000 points measured apart; far out of tolerance,
// 3 arcs at 16 times the tolerance make the next trial 13 arcs.
TEST(KORSegmentation, ToleranceSearchMeetsItsToleranceAndJumpsFromTheDeviationRatio)
{
  KORFrFTestContainer container;
  KORCurve* wavy = SegWavy(container, 3, 40);
  for (double tolerance : {2e-2, 3e-3})
  {
    SegmentationPtr segmentation(CreateSegmentation(container.Factory(), wavy, tolerance, BASIC));
    long index = 0;
    EXPECT_LE(segmentation->GetMaxDistance(index), tolerance);
    EXPECT_GT(segmentation->GetNbSeg(), 3);
    KORNurbsCurve* result = segmentation->GetResult()[0];
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(SegDistinctKnots(result).size(), static_cast<size_t>(segmentation->GetNbSeg() + 1));
    EXPECT_LE(SegLargestGap(wavy, result, 1000), tolerance + 1e-7) << tolerance;
    // One arc fewer than the count found is out of tolerance, as the search saw it.
    const auto& trials = dynamic_cast<KORSegmentationLoopMk2&>(*segmentation).GetTrials();
    for (const auto& trial : trials)
    {
      if (trial.arcs < segmentation->GetNbSeg())
      {
        EXPECT_GT(trial.deviation, tolerance) << trial.arcs;
      }
    }
  }

  double loose = 1.0;
  SegmentationPtr first(CreateSegmentation(container.Factory(), wavy, loose, BASIC));
  const auto& trials = dynamic_cast<KORSegmentationLoopMk2&>(*first).GetTrials();
  ASSERT_FALSE(trials.empty());
  ASSERT_EQ(trials.front().arcs, 3);
  double sixteenth = trials.front().deviation / 16.0 * (1.0 - 1e-12);
  SegmentationPtr second(CreateSegmentation(container.Factory(), wavy, sixteenth, BASIC));
  const auto& next = dynamic_cast<KORSegmentationLoopMk2&>(*second).GetTrials();
  ASSERT_GE(next.size(), 2u);
  EXPECT_EQ(next[0].arcs, 3);
  EXPECT_DOUBLE_EQ(next[0].deviation, trials.front().deviation);
  EXPECT_EQ(next[1].arcs, 13);
}

// A tolerance that cannot be met stops the search (at most 1000 arcs and 50 trials) and
// keeps the best trial, whose deviation is reported.
TEST(KORSegmentation, UnreachableToleranceKeepsTheBestTrial)
{
  KORFrFTestContainer container;
  // A circle is fitted within the factory's resolution: the deviation levels off near 6e-4, so the
  // search climbs to 1000 arcs, and its best trial comes early.
  KORCurve* arc = container.Arc(SegTilted(0, 0, 0), 10.0, 0.0, 5.0);
  double tolerance = 3e-5;
  SegmentationPtr segmentation(CreateSegmentation(container.Factory(), arc, tolerance, BASIC));
  const auto& trials = dynamic_cast<KORSegmentationLoopMk2&>(*segmentation).GetTrials();
  ASSERT_FALSE(trials.empty());
  EXPECT_LE(trials.size(), static_cast<size_t>(KORSegmentationLoopMk2::MaxTrials));
  const auto best = std::min_element(trials.begin(), trials.end(),
                                     [](const auto& a, const auto& b) { return a.deviation < b.deviation; });
  for (const auto& trial : trials)
    EXPECT_LE(trial.arcs, KORSegmentationLoopMk2::MaxArcs);
  long index = 3;
  EXPECT_DOUBLE_EQ(segmentation->GetMaxDistance(index), best->deviation);
  EXPECT_EQ(segmentation->GetNbSeg(), best->arcs);
  EXPECT_LT(best->arcs, trials.back().arcs);
  ASSERT_NE(segmentation->GetResult(), nullptr);
  EXPECT_EQ(SegDistinctKnots(segmentation->GetResult()[0]).size(), static_cast<size_t>(best->arcs + 1));
  EXPECT_LE(SegLargestGap(arc, segmentation->GetResult()[0], 300), best->deviation + 1e-7);
}

// The by-count operator: one arc is a Bezier arc and never interpolates; GetMaxDistance is 0 before a
// result and then the distance to the input; the interpolating result passes through the curve at its
// knots.
TEST(KORSegmentation, ByCountResultsAndInterpolation)
{
  KORFrFTestContainer container;
  KORCurve* wavy = SegWavy(container, 3, 10);
  SegmentationPtr one(CreateSegmentation(container.Factory(), wavy, 1, ADVANCED));
  one->ComputeInterpolation();
  one->Run();
  long index = 0;
  EXPECT_EQ(one->GetMaxDistance(index), 0.0);
  KORNurbsCurve* bezier = one->GetResult()[0];
  EXPECT_EQ(SegDistinctKnots(bezier).size(), 2u);
  EXPECT_EQ(bezier->GetKnotVector()->GetDegree(), 3);
  // Measured at a few points of the result, so never beyond the gap measured densely.
  const double measured = one->GetMaxDistance(index);
  EXPECT_GT(measured, 0.0);
  EXPECT_LE(measured, SegLargestGap(bezier, wavy, 200) + 1e-6);

  SegmentationPtr many(CreateSegmentation(container.Factory(), wavy, 9, ADVANCED));
  many->ComputeInterpolation();
  many->Run();
  KORNurbsCurve* through = many->GetResult()[0];
  SegmentationPtr plain = SegByCount(container.Factory(), wavy, 9);
  KORNurbsCurve* approximated = plain->GetResult()[0];
  const std::vector<double> knots = SegDistinctKnots(through);
  ASSERT_EQ(knots, SegDistinctKnots(approximated));
  for (double knot : knots)
    EXPECT_LT(KORPointAt(*through, knot).DistanceTo(KORPointAt(*approximated, knot)), 1e-9) << knot;
  EXPECT_LT(SegLargestGap(through, wavy, 300), 0.05);
  EXPECT_EQ(many->GetNbSeg(), 9);
}

// Two curves are segmented on one set of knots placed for both; each result stays on its curve.
TEST(KORSegmentation, ListOfCurvesSharesTheKnotCount)
{
  KORFrFTestContainer container;
  KORListPtrKORCurve curves;
  curves.Append(SegWavy(container, 3, 10));
  curves.Append(SegBend(container));
  SegmentationPtr segmentation(CreateSegmentation(container.Factory(), curves, 8, BASIC));
  KORNurbsCurve** results = segmentation->GetResult();
  for (int i = 0; i < 2; ++i)
  {
    ASSERT_NE(results[i], nullptr);
    EXPECT_EQ(SegDistinctKnots(results[i]).size(), 9u);
    EXPECT_LT(SegLargestGap(results[i], curves[i + 1], 300), 0.3) << i;
  }
}

// The kept result of the search survives save and load.
TEST(KORSegmentation, ResultSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  KORCurve* wavy = SegWavy(container, 3, 20);
  double tolerance = 1e-2;
  SegmentationPtr segmentation(CreateSegmentation(container.Factory(), wavy, tolerance, BASIC));
  KORNurbsCurve* result = segmentation->GetResult()[0];
  result->SetMode(KORTOVMode(1));
  std::stringstream stream;
  KORSaveTOVContainer(container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* back = dynamic_cast<KORCurve*>(reloaded->FindObjectFromTag(result->GetPersistentTag()));
  ASSERT_NE(back, nullptr);
  for (long i = 0; i <= 200; ++i)
  {
    const double t = SegParamAt(result, i / 200.0);
    EXPECT_LT(KORPointAt(*back, t).DistanceTo(KORPointAt(*result, t)), 1e-12);
  }
  KORCloseTOVContainer(reloaded);
}

// Bad input raises the input error before anything is made: null curve, factory or list entry (0x20003),
// counts, tolerances and imposed parameters that are not valid, a curve of no length (0x20008).
TEST(KORSegmentation, BadInputIsRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* wavy = SegWavy(container, 3, 6);
  KORListPtrKORCurve empty, withNull;
  withNull.Append(wavy);
  withNull.Append(nullptr);
  double tolerance = 1e-2, zero = 0.0, nan = std::numeric_limits<double>::quiet_NaN(), negative = -1.0;
  long one = 1, minus = -1;
  KORCrvParam param;
  wavy->CreateParam(SegParamAt(wavy, 0.5), param);
  const struct
  {
    const char* what;
    std::function<KORSegmentation*()> make;
    unsigned id;
  } cases[] = {
    {"null curve", [&] { return CreateSegmentation(factory, nullptr, 4L, BASIC); }, 0x20003u},
    {"null curve, imposed", [&] { return CreateSegmentation(factory, nullptr, 4L, one, &param, BASIC); }, 0x20003u},
    {"null curve, tolerance", [&] { return CreateSegmentation(factory, nullptr, tolerance, BASIC); }, 0x20003u},
    {"null curve, tolerance, imposed",
     [&] { return CreateSegmentation(factory, nullptr, tolerance, one, &param, BASIC); }, 0x20003u},
    {"empty list", [&] { return CreateSegmentation(factory, empty, 4L, BASIC); }, 0x20003u},
    {"empty list, tolerance", [&] { return CreateSegmentation(factory, empty, tolerance, BASIC); }, 0x20003u},
    {"null in list", [&] { return CreateSegmentation(factory, withNull, 4L, BASIC); }, 0x20003u},
    {"null factory", [&] { return CreateSegmentation(nullptr, wavy, 4L, BASIC); }, 0x20003u},
    {"no arcs", [&] { return CreateSegmentation(factory, wavy, 0L, BASIC); }, 0x20008u},
    {"too many arcs", [&] { return CreateSegmentation(factory, wavy, 100000L, BASIC); }, 0x20008u},
    {"zero tolerance", [&] { return CreateSegmentation(factory, wavy, zero, BASIC); }, 0x20008u},
    {"NaN tolerance", [&] { return CreateSegmentation(factory, wavy, nan, BASIC); }, 0x20008u},
    {"negative tolerance", [&] { return CreateSegmentation(factory, wavy, negative, BASIC); }, 0x20008u},
    {"negative imposed count", [&] { return CreateSegmentation(factory, wavy, 4L, minus, &param, BASIC); }, 0x20008u},
    {"null imposed", [&] { return CreateSegmentation(factory, wavy, 4L, one, nullptr, BASIC); }, 0x20008u},
  };
  for (const auto& c : cases)
  {
    KORSegmentation* made = nullptr;
    EXPECT_EQ(KORRaisedId([&] { made = c.make(); }), c.id) << c.what;
    EXPECT_EQ(made, nullptr) << c.what;
  }

  // A curve of no length: all its poles at one point.
  const KORMathPoint p = SegTilted(1, 2, 3);
  KORCurve* point = container.Nurbs(3, {p, p, p, p, p});
  if (point)
  {
    KORSegmentation* made = nullptr;
    EXPECT_EQ(KORRaisedId([&] { made = CreateSegmentation(factory, point, 4L, BASIC); }), 0x20008u);
    EXPECT_EQ(KORRaisedId([&] { made = CreateSegmentation(factory, point, tolerance, BASIC); }), 0x20008u);
    EXPECT_EQ(made, nullptr);
  }
  KORSegmentation* removed = nullptr;
  Remove(removed);
  EXPECT_EQ(removed, nullptr);
}

// An imposed point ends an arc: a knot of the result falls at its parameter, with or without a
// tolerance search.
TEST(KORSegmentation, ImposedPointEndsAnArc)
{
  KORFrFTestContainer container;
  KORCurve* wavy = SegWavy(container, 3, 16);
  KORCrvParam imposed;
  wavy->CreateParam(SegParamAt(wavy, 0.37), imposed);
  long count = 1;
  SegmentationPtr byCount(CreateSegmentation(container.Factory(), wavy, 10L, count, &imposed, BASIC));
  double tolerance = 1e-2;
  SegmentationPtr byTolerance(CreateSegmentation(container.Factory(), wavy, tolerance, count, &imposed, BASIC));
  for (KORSegmentation* segmentation : {byCount.get(), byTolerance.get()})
  {
    KORNurbsCurve* result = segmentation->GetResult()[0];
    const std::vector<double> knots = SegDistinctKnots(result);
    double nearest = HUGE_VAL;
    for (double knot : knots)
      nearest = std::min(nearest, std::fabs(knot - imposed.GetParam()));
    EXPECT_LT(nearest, 1e-3 * (knots.back() - knots.front())) << segmentation->GetNbSeg();
    EXPECT_LT(SegLargestGap(result, wavy, 300), 0.2);
  }
}

// The deviation is the largest distance over the whole input, between its knots as well as at them:
// it matches the distance to a dense polyline of the target at 600 points spread over the input
// (none of them a knot nor a third of an arc), never below it and at most a hair above (the dense
// points miss the very top of each peak), for targets of few and many arcs, a whole-arc single
// Bezier, and targets whose distance varies along the curve, cubic and quintic.
TEST(KORSegmentation, DeviationMatchesADensePolylineBetweenTheKnots)
{
  KORFrFTestContainer container;
  KORCurve* input = SegWavy(container, 3, 12);
  // A wavy curve over the same range, bent away from the input by an amount that varies.
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < 15; ++i)
    poles.push_back(SegTilted(2.0 * i, 3.0 * std::sin(0.7 * i) + 0.05 * std::sin(1.3 * i),
                              1.5 * std::cos(0.45 * i) + 0.04 * i));
  KORCurve* bent = container.Nurbs(3, poles);
  KORCurve* quintic = container.Nurbs(5, poles);
  const long dense = 20000, count = 600;
  for (long arcs : {1L, 4L, 11L, 40L})
  {
    SCOPED_TRACE(arcs);
    SegmentationPtr segmentation = SegByCount(container.Factory(), input, arcs);
    KORCurve* targets[3] = {segmentation->GetResult()[0], bent, quintic};
    for (KORCurve* target : targets)
    {
      // Both run over the input's range alike: each foot lies near the point's own ratio.
      const std::vector<KORMathPoint> polyline = SegPolyline(target, dense);
      double truth = 0.0;
      for (long i = 0; i <= count; ++i)
      {
        const double ratio = (i + 0.37) / (count + 1.0);
        const KORMathPoint p = KORPointAt(*input, SegParamAt(input, ratio));
        truth = std::max(truth, SegPolylineGap(polyline, p, static_cast<size_t>(ratio * dense), dense / 20));
      }
      const KORFrFNurbsMultiForm from(static_cast<KORNurbsCurve*>(input), nullptr);
      KORFrFNurbsMultiForm to(static_cast<KORNurbsCurve*>(target), nullptr);
      const double deviation = SegmentationDeviation(container.Factory(), from, to);
      EXPECT_GT(deviation, 0.0);
      EXPECT_GE(deviation, truth - 1e-7);
      EXPECT_LE(deviation, 1.02 * truth + 1e-7);
    }
  }
}

// A whole circle in a tilted plane off the origin against its segmentations, by count and to a
// tolerance, measured apart and densely: the results' points by their closed-form distance to the
// circle, the circle's points by their distance to a dense polyline of the result. No reported deviation
// is below the measured one, and the search's result meets its tolerance.
TEST(KORSegmentation, CircleDeviationIsMeasuredBetweenTheSamples)
{
  KORFrFTestContainer container;
  const KORMathVector x(0.8, 0.36, 0.48), y(-0.6, 0.48, 0.64);
  const KORMathVector normal = x ^ y;
  const KORMathPoint centre(-40.0, 25.0, 70.0);
  const double radius = 10.0;
  KORCurve* circle = container.Factory()->CreateCircle(radius, KORMathPlane(centre, x, y), 0.0, 2.0 * std::numbers::pi);
  // The largest of the distances both ways between the result and the circle.
  const auto measured = [&](const KORCurve* iResult)
  {
    const long dense = 20000, count = 2000;
    const std::vector<KORMathPoint> polyline = SegPolyline(iResult, dense);
    double largest = 0.0;
    for (const KORMathPoint& point : SegPolyline(iResult, 4 * count))
    {
      const KORMathVector from = point - centre;
      const double height = from * normal;
      const double across = (from - height * normal).Norm() - radius;
      largest = std::max(largest, std::sqrt(height * height + across * across));
    }
    for (long i = 0; i < count; ++i)
    {
      const double angle = 2.0 * std::numbers::pi * (i + 0.5) / count;
      const KORMathPoint point = centre + radius * (std::cos(angle) * x + std::sin(angle) * y);
      // The polyline's nearest vertex among every 50th, then the segments about it.
      size_t near = 0;
      for (size_t v = 0; v < polyline.size(); v += 50)
        if (point.DistanceTo(polyline[v]) < point.DistanceTo(polyline[near]))
          near = v;
      double gap = SegPolylineGap(polyline, point, near, 100);
      // The polyline closes: its two ends are one point.
      if (near == 0 || near + 1 == polyline.size())
        gap = std::min(gap, SegPolylineGap(polyline, point, polyline.size() - 1 - near, 100));
      largest = std::max(largest, gap);
    }
    return largest;
  };
  for (long arcs : {3L, 7L})
  {
    SCOPED_TRACE(arcs);
    SegmentationPtr segmentation = SegByCount(container.Factory(), circle, arcs);
    long index = 0;
    ASSERT_NE(segmentation->GetResult(), nullptr);
    const double reported = segmentation->GetMaxDistance(index);
    const double truth = measured(segmentation->GetResult()[0]);
    EXPECT_GE(reported, truth - 1e-7);
    EXPECT_LE(reported, 1.02 * truth + 1e-7);
  }
  for (double tolerance : {3e-3, 1e-3})
  {
    SCOPED_TRACE(tolerance);
    SegmentationPtr segmentation(CreateSegmentation(container.Factory(), circle, tolerance, BASIC));
    long index = 0;
    const double reported = segmentation->GetMaxDistance(index);
    const double truth = measured(segmentation->GetResult()[0]);
    EXPECT_LE(reported, tolerance);
    EXPECT_GE(reported, truth - 1e-7);
    EXPECT_LE(truth, tolerance + 1e-7);
  }
}
