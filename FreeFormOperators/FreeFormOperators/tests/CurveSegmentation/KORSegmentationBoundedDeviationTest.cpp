#include "CurveSegmentation/KORSegmentationLoopMk2.h"
#include "CurveSegmentation/KORSegmentationMk2.h"

#include "KORCreateDistance.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORDistanceMinPtCrv.h"
#include "KORKnotVector.h"
#include "KORListPtrKORCurve.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

// The bounded deviation (the short search's distances kept with their bounds, the default) against
// today's settled one (every undecided comparison measured again by the reference), side by side: the
// tolerance search never takes more arcs, a result within the tolerance stays within it, the reported
// deviation is never below the settled one nor the largest distance measured densely (50 input points per arc, each to its
// nearest point on the result), and the knots and poles are the settled path's within 1e-9 of the
// curve's size. Inputs: the benchmark's winding cubic, winding cubics, a quintic and a rational curve in
// a tilted frame off the origin, a helix, a noisy cubic, a list, an imposed point; by tolerance and by
// count.
namespace
{
KORMathPoint BoundedTilted(double iX, double iY, double iZ)
{
  const double a = 0.45, b = 0.8;
  const double x1 = iX * std::cos(a) - iY * std::sin(a), y1 = iX * std::sin(a) + iY * std::cos(a);
  const double y2 = y1 * std::cos(b) - iZ * std::sin(b), z2 = y1 * std::sin(b) + iZ * std::cos(b);
  return KORMathPoint(x1 + 31.0, y2 - 12.0, z2 + 57.0);
}

KORCurve* BoundedCurve(KORGeoFactory* iFactory, long iDegree, long iArcs, const std::function<KORMathPoint(long)>& iPole,
                       bool iRational = false)
{
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  for (long i = 0; i < iArcs + iDegree; ++i)
  {
    poles.push_back(iPole(i));
    weights.push_back(1.0 + 0.3 * std::sin(0.7 * i));
  }
  const KORKnotVector knots(iDegree, 0, iArcs, 0.0, 1.0);
  return iFactory->CreateNurbsCurve(knots, iRational ? 1 : 0,
                                    KORMathSetOfPoints(static_cast<long>(poles.size()), poles.data()),
                                    iRational ? weights.data() : nullptr, KORParameterizationAsGiven);
}

double BoundedNoise(std::uint64_t& ioState)
{
  ioState = ioState * 6364136223846793005ull + 1442695040888963407ull;
  return static_cast<double>(ioState >> 11) / static_cast<double>(1ull << 52) - 1.0;
}

struct BoundedInput
{
  std::string name;
  std::vector<KORCurve*> curves;
  // A parameter ratio imposed on the first curve (none when negative).
  double imposed = -1.0;
};

std::vector<BoundedInput> BoundedInputs(KORGeoFactory* iFactory)
{
  std::uint64_t state = 2024;
  std::vector<double> noise;
  for (int i = 0; i < 150; ++i)
    noise.push_back(BoundedNoise(state));
  KORCurve* bench = BoundedCurve(iFactory, 3, 100, [](long i) {
    return KORMathPoint(1.5 * i, 2.0 * std::sin(0.9 * i), std::cos(1.3 * i) + 0.1 * i);
  });
  const auto winding = [](double iPhase) {
    return [iPhase](long i) {
      return BoundedTilted(1.5 * i, 2.0 * std::sin(0.9 * i + iPhase), std::cos(1.3 * i) + 0.1 * i);
    };
  };
  KORCurve* cubic = BoundedCurve(iFactory, 3, 40, winding(0.0));
  KORCurve* other = BoundedCurve(iFactory, 3, 40, winding(0.2));
  KORCurve* quintic = BoundedCurve(iFactory, 5, 12, winding(0.4));
  KORCurve* rational = BoundedCurve(iFactory, 3, 15, winding(1.1), true);
  // Poles on a helix of radius 10 and pitch 5, three turns.
  KORCurve* helix = BoundedCurve(iFactory, 3, 24, [](long i) {
    const double angle = 0.7 * static_cast<double>(i);
    return BoundedTilted(10.0 * std::cos(angle), 10.0 * std::sin(angle), 5.0 * angle / 6.283185307179586);
  });
  KORCurve* noisy = BoundedCurve(iFactory, 3, 30, [&noise](long i) {
    return BoundedTilted(2.0 * i + 0.3 * noise[3 * i], 0.4 * i + 0.3 * noise[3 * i + 1], 0.3 * noise[3 * i + 2]);
  });
  return {{"bench", {bench}},       {"cubic", {cubic}},   {"quintic", {quintic}},
          {"rational", {rational}}, {"helix", {helix}},   {"noisy", {noisy}},
          {"list", {cubic, other}}, {"imposed", {cubic}, 0.37}};
}

// The largest distance from 50 points per arc of each curve of iFrom to the same of iTo, each by the
// nearest point on the whole curve.
double BoundedDenseDeviation(KORGeoFactory* iFactory, const std::vector<KORCurve*>& iFrom,
                             const std::vector<KORCurve*>& iTo)
{
  double largest = 0.0;
  for (size_t c = 0; c < iFrom.size(); ++c)
  {
    KORCrvLimits limits;
    iFrom[c]->GetLimits(limits);
    const long count = 50 * std::max(1L, static_cast<long>(iFrom[c]->GetKnotVector()->GetNumberOfArcs()));
    KORDistanceMinPtCrv* nearest = nullptr;
    for (long i = 0; i <= count; ++i)
    {
      const double t = limits.GetLowParam() + (limits.GetHighParam() - limits.GetLowParam()) * i / count;
      const KORMathPoint point = KORPointAt(*iFrom[c], t);
      if (!nearest)
        nearest = CreateDistanceMin(iFactory, point, iTo[c], BASIC);
      else
      {
        nearest->SetPoint(point);
        nearest->Run();
      }
      largest = std::max(largest, nearest->GetDistance());
    }
    Remove(nearest);
  }
  return largest;
}

// The largest magnitude of the poles of the results: the size the knots' and poles' moves are taken
// against.
double BoundedSize(KORNurbsCurve* const* iResults, size_t iCount)
{
  double size = 1.0;
  for (size_t r = 0; r < iCount; ++r)
    for (long i = 1; i <= iResults[r]->GetKnotVector()->GetNumberOfControlPoints(); ++i)
    {
      const KORMathPoint p = iResults[r]->GetOneControlPoint(static_cast<int>(i));
      size = std::max({size, std::fabs(p.GetX()), std::fabs(p.GetY()), std::fabs(p.GetZ())});
    }
  return size;
}

struct BoundedRun
{
  long arcs = 0;
  double deviation = 0.0;
  KORNurbsCurve** results = nullptr;
};

// Counts, deviations and results of the two paths compared; the largest moves of knots and poles and
// the deviations' largest relative difference are kept for the summary.
struct BoundedComparison
{
  double knotMove = 0.0;
  double poleMove = 0.0;
  double deviationChange = 0.0;
  int cases = 0;
  int sameCounts = 0;

  // iNotBelow: the second deviation is never below the first (the first encloses the reference's).
  void Check(KORGeoFactory* iFactory, const BoundedInput& iInput, const BoundedRun& iSettled,
             const BoundedRun& iBounded, double iTolerance, const std::string& iWhat, bool iNotBelow = true)
  {
    ++cases;
    if (iTolerance > 0.0)
    {
      EXPECT_LE(iBounded.arcs, iSettled.arcs) << iWhat;
      if (iSettled.deviation <= iTolerance)
      {
        EXPECT_LE(iBounded.deviation, iTolerance) << iWhat;
      }
    }
    else
      EXPECT_EQ(iBounded.arcs, iSettled.arcs) << iWhat;
    // To a tolerance every input is measured to its result; by count the first result to its input.
    std::vector<KORCurve*> results(iBounded.results, iBounded.results + iInput.curves.size());
    // Never below the settled deviation, which the bounds and the peaks' ceilings enclose.
    if (iNotBelow)
    {
      EXPECT_GE(iBounded.deviation, iSettled.deviation) << iWhat;
    }
    const double dense = iTolerance > 0.0 ? BoundedDenseDeviation(iFactory, iInput.curves, results)
                                          : BoundedDenseDeviation(iFactory, {results.front()}, {iInput.curves.front()});
    EXPECT_GE(iBounded.deviation, dense - 1e-12 * dense) << iWhat;
    deviationChange = std::max(deviationChange, std::fabs(iBounded.deviation - iSettled.deviation) / iSettled.deviation);
    if (iBounded.arcs != iSettled.arcs)
      return;
    ++sameCounts;
    const double size = BoundedSize(iSettled.results, iInput.curves.size());
    for (size_t r = 0; r < iInput.curves.size(); ++r)
    {
      const KORKnotVector* a = iBounded.results[r]->GetKnotVector();
      const KORKnotVector* b = iSettled.results[r]->GetKnotVector();
      ASSERT_EQ(a->GetNumberOfKnots(), b->GetNumberOfKnots()) << iWhat;
      ASSERT_EQ(a->GetNumberOfControlPoints(), b->GetNumberOfControlPoints()) << iWhat;
      const double *ka = nullptr, *kb = nullptr;
      a->GetKnots(ka);
      b->GetKnots(kb);
      const double span = std::fabs(kb[b->GetNumberOfKnots() - 1] - kb[0]);
      for (long i = 0; i < a->GetNumberOfKnots(); ++i)
        knotMove = std::max(knotMove, std::fabs(ka[i] - kb[i]) / span);
      for (long i = 1; i <= a->GetNumberOfControlPoints(); ++i)
        poleMove = std::max(poleMove, iBounded.results[r]->GetOneControlPoint(static_cast<int>(i))
                                            .DistanceTo(iSettled.results[r]->GetOneControlPoint(static_cast<int>(i))) /
                                        size);
    }
    EXPECT_LE(knotMove, 1e-9) << iWhat;
    EXPECT_LE(poleMove, 1e-9) << iWhat;
  }
};

std::unique_ptr<KORSegmentationLoopMk2> BoundedToTolerance(KORGeoFactory* iFactory, const BoundedInput& iInput,
                                                           double iTolerance, SegFootSearch iSearch)
{
  long imposedCount = iInput.imposed >= 0.0 ? 1 : 0;
  KORCrvParam imposed;
  if (imposedCount)
  {
    KORCrvLimits limits;
    iInput.curves.front()->GetLimits(limits);
    iInput.curves.front()->CreateParam(
      limits.GetLowParam() + iInput.imposed * (limits.GetHighParam() - limits.GetLowParam()), imposed);
  }
  std::unique_ptr<KORSegmentationLoopMk2> loop;
  if (iInput.curves.size() == 1)
    loop = std::make_unique<KORSegmentationLoopMk2>(iFactory, iInput.curves.front(), iTolerance, imposedCount,
                                                    imposedCount ? &imposed : nullptr);
  else
  {
    KORListPtrKORCurve list;
    for (KORCurve* curve : iInput.curves)
      list.Append(curve);
    loop = std::make_unique<KORSegmentationLoopMk2>(iFactory, list, iTolerance, imposedCount, nullptr);
  }
  loop->SetFootSearch(iSearch);
  loop->Run();
  return loop;
}

std::unique_ptr<KORSegmentationMk2> BoundedByCount(KORGeoFactory* iFactory, const BoundedInput& iInput, long iArcs,
                                                   SegFootSearch iSearch)
{
  std::unique_ptr<KORSegmentationMk2> segmentation;
  if (iInput.curves.size() == 1)
    segmentation = std::make_unique<KORSegmentationMk2>(iFactory, iInput.curves.front(), iArcs, 0, nullptr);
  else
  {
    KORListPtrKORCurve list;
    for (KORCurve* curve : iInput.curves)
      list.Append(curve);
    segmentation = std::make_unique<KORSegmentationMk2>(iFactory, list, iArcs);
  }
  segmentation->SetFootSearch(iSearch);
  segmentation->Run();
  return segmentation;
}

template <class Operator>
BoundedRun BoundedResultOf(Operator& ioOperator)
{
  BoundedRun run;
  run.arcs = ioOperator.GetNbSeg();
  run.results = ioOperator.GetResult();
  long index = 0;
  run.deviation = ioOperator.GetMaxDistance(index);
  return run;
}
} // namespace

namespace
{
// Every input by tolerance and by count, the earlier search's results against the later one's.
BoundedComparison CompareSearches(KORGeoFactory* iFactory, SegFootSearch iEarlier, SegFootSearch iLater,
                                  bool iNotBelowEarlier)
{
  BoundedComparison comparison;
  for (const BoundedInput& input : BoundedInputs(iFactory))
  {
    for (double tolerance : {3e-2, 1e-2, 3e-3, 1e-3, 3e-4, 1e-4})
    {
      const std::string what = input.name + " to " + std::to_string(tolerance);
      const auto earlier = BoundedToTolerance(iFactory, input, tolerance, iEarlier);
      const auto later = BoundedToTolerance(iFactory, input, tolerance, iLater);
      comparison.Check(iFactory, input, BoundedResultOf(*earlier), BoundedResultOf(*later), tolerance, what,
                       iNotBelowEarlier);
    }
    if (input.imposed >= 0.0)
      continue;
    for (long arcs : {1L, 4L, 13L, 30L})
    {
      const std::string what = input.name + " into " + std::to_string(arcs);
      const auto earlier = BoundedByCount(iFactory, input, arcs, iEarlier);
      const auto later = BoundedByCount(iFactory, input, arcs, iLater);
      comparison.Check(iFactory, input, BoundedResultOf(*earlier), BoundedResultOf(*later), 0.0, what,
                       iNotBelowEarlier);
    }
  }
  std::cout << comparison.cases << " cases, " << comparison.sameCounts << " with the same arc count; largest knot move "
            << comparison.knotMove << ", pole move " << comparison.poleMove << " (relative); deviations differ by "
            << comparison.deviationChange << " relative at most" << std::endl;
  return comparison;
}
} // namespace

TEST(KORSegmentationBoundedDeviation, NoMoreArcsNoLowerDeviationAndTheSettledResults)
{
  KORFrFTestContainer container;
  CompareSearches(container.Factory(), SegFootSearch::Short, SegFootSearch::Bounded, true);
}

// The bounded search's feet ended before their last step (the excess kept in the bound) and the cuts'
// searches without their confirming evaluation, against the converged feet and confirmed cuts: no more
// arcs, within the tolerance wherever the earlier path was, never below the dense measure, the knots and
// poles within 1e-9 of the curve's size.
TEST(KORSegmentationBoundedDeviation, EarlyFeetAndCutsKeepTheConvergedResults)
{
  KORFrFTestContainer container;
  const BoundedComparison comparison =
    CompareSearches(container.Factory(), SegFootSearch::BoundedConverged, SegFootSearch::Bounded, false);
  EXPECT_EQ(comparison.sameCounts, comparison.cases);
}
