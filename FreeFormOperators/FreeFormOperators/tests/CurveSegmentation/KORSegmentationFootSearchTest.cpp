#include "CurveSegmentation/KORSegmentationDeviation.h"
#include "CurveSegmentation/KORSegmentationLoopMk2.h"
#include "CurveSegmentation/KORSegmentationMk2.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORKnotVector.h"
#include "KORListPtrKORCurve.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

// The deviation's short foot search against the reference search, side by side: every deviation is
// the reference's to the bit, so every trial of the tolerance search picks the same arc count and the
// results keep their knots and poles. Curves in a tilted frame off the origin: winding, noisy, closed,
// quintic, rational, a circle and a list; tolerances 1e-2 to 1e-4 and counts 1 to 60.
namespace
{
KORMathPoint FootTilted(double iX, double iY, double iZ)
{
  const double a = -0.7, b = 0.55;
  const double x1 = iX * std::cos(a) - iY * std::sin(a), y1 = iX * std::sin(a) + iY * std::cos(a);
  const double y2 = y1 * std::cos(b) - iZ * std::sin(b), z2 = y1 * std::sin(b) + iZ * std::cos(b);
  return KORMathPoint(x1 + 85.0, y2 - 47.0, z2 + 23.0);
}

// A B-spline of iArcs arcs, uniform over [0, iArcs], whose poles are iShape(i) tilted off the origin;
// rational when weights are given.
KORCurve* FootCurve(KORGeoFactory* iFactory, long iDegree, long iArcs, const std::function<KORMathPoint(long)>& iShape,
                    const std::vector<double>& iWeights = {})
{
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < iArcs + iDegree; ++i)
  {
    const KORMathPoint p = iShape(i);
    poles.push_back(FootTilted(p.GetX(), p.GetY(), p.GetZ()));
  }
  const KORKnotVector knots(iDegree, 0, iArcs, 0.0, 1.0);
  const bool rational = !iWeights.empty();
  return iFactory->CreateNurbsCurve(knots, rational ? 1 : 0,
                                    KORMathSetOfPoints(static_cast<long>(poles.size()), poles.data()),
                                    rational ? iWeights.data() : nullptr, KORParameterizationAsGiven);
}

// Noise in [-1, 1] from a fixed sequence.
double FootNoise(std::uint64_t& ioState)
{
  ioState = ioState * 6364136223846793005ull + 1442695040888963407ull;
  return static_cast<double>(ioState >> 11) / static_cast<double>(1ull << 52) - 1.0;
}

void FootExpectSame(double iShort, double iReference, const std::string& iWhat)
{
  EXPECT_EQ(iShort, iReference) << iWhat;
}

void FootExpectSameCurves(KORNurbsCurve* const* iShort, KORNurbsCurve* const* iReference, long iCount,
                          const std::string& iWhat)
{
  for (long r = 0; r < iCount; ++r)
  {
    const KORKnotVector* a = iShort[r]->GetKnotVector();
    const KORKnotVector* b = iReference[r]->GetKnotVector();
    ASSERT_EQ(a->GetNumberOfKnots(), b->GetNumberOfKnots()) << iWhat;
    const double *ka = nullptr, *kb = nullptr;
    a->GetKnots(ka);
    b->GetKnots(kb);
    for (long i = 0; i < a->GetNumberOfKnots(); ++i)
      ASSERT_EQ(ka[i], kb[i]) << iWhat << " knot " << i;
    ASSERT_EQ(a->GetNumberOfControlPoints(), b->GetNumberOfControlPoints()) << iWhat;
    for (long i = 1; i <= a->GetNumberOfControlPoints(); ++i)
    {
      const KORMathPoint pa = iShort[r]->GetOneControlPoint(i), pb = iReference[r]->GetOneControlPoint(i);
      ASSERT_TRUE(pa.GetX() == pb.GetX() && pa.GetY() == pb.GetY() && pa.GetZ() == pb.GetZ()) << iWhat << " pole " << i;
    }
  }
}

struct FootCase
{
  std::string name;
  std::vector<KORCurve*> curves;
};

std::vector<FootCase> FootCases(KORGeoFactory* iFactory)
{
  std::uint64_t state = 12345;
  std::vector<double> noise;
  for (int i = 0; i < 200; ++i)
    noise.push_back(FootNoise(state));
  KORCurve* winding = FootCurve(iFactory, 3, 40, [](long i) {
    return KORMathPoint(1.5 * i, 2.0 * std::sin(0.9 * i), std::cos(1.3 * i) + 0.1 * i);
  });
  KORCurve* noisy = FootCurve(iFactory, 3, 30, [&noise](long i) {
    return KORMathPoint(2.0 * i + 0.3 * noise[3 * i], 0.4 * i + 0.3 * noise[3 * i + 1], 0.3 * noise[3 * i + 2]);
  });
  // A loop whose first and last poles meet, wobbling out of its plane.
  const long loopPoles = 24;
  KORCurve* closed = FootCurve(iFactory, 3, loopPoles - 3, [](long i) {
    const double angle = 2.0 * std::numbers::pi * static_cast<double>(i % (loopPoles - 1)) / (loopPoles - 1);
    return KORMathPoint(12.0 * std::cos(angle), 7.0 * std::sin(angle), 1.5 * std::sin(3.0 * angle));
  });
  KORCurve* quintic = FootCurve(iFactory, 5, 12, [](long i) {
    return KORMathPoint(1.8 * i, 2.5 * std::sin(0.8 * i + 0.4), 1.2 * std::cos(1.1 * i));
  });
  std::vector<double> weights;
  for (long i = 0; i < 18; ++i)
    weights.push_back(1.0 + 0.35 * std::sin(0.7 * i));
  KORCurve* rational = FootCurve(
    iFactory, 3, 15, [](long i) { return KORMathPoint(1.5 * i, 2.0 * std::sin(0.9 * i + 1.1), 0.8 * std::cos(1.3 * i)); },
    weights);
  const KORMathVector x(0.8, 0.36, 0.48), y(-0.6, 0.48, 0.64);
  KORCurve* circle =
    iFactory->CreateCircle(10.0, KORMathPlane(KORMathPoint(-40.0, 25.0, 70.0), x, y), 0.0, 2.0 * std::numbers::pi);
  KORCurve* other = FootCurve(iFactory, 3, 40, [](long i) {
    return KORMathPoint(1.5 * i, 2.0 * std::sin(0.9 * i + 0.2) + 0.5, std::cos(1.3 * i) + 0.1 * i);
  });
  return {{"winding", {winding}}, {"noisy", {noisy}},         {"closed", {closed}},
          {"quintic", {quintic}}, {"rational", {rational}},   {"circle", {circle}},
          {"list", {winding, other}}};
}

std::unique_ptr<KORSegmentationLoopMk2> FootSearch(KORGeoFactory* iFactory, const FootCase& iCase, double iTolerance,
                                                   SegFootSearch iSearch)
{
  long none = 0;
  std::unique_ptr<KORSegmentationLoopMk2> loop;
  if (iCase.curves.size() == 1)
    loop = std::make_unique<KORSegmentationLoopMk2>(iFactory, iCase.curves.front(), iTolerance, none, nullptr);
  else
  {
    KORListPtrKORCurve list;
    for (KORCurve* curve : iCase.curves)
      list.Append(curve);
    loop = std::make_unique<KORSegmentationLoopMk2>(iFactory, list, iTolerance, none, nullptr);
  }
  loop->SetFootSearch(iSearch);
  loop->Run();
  return loop;
}
} // namespace

TEST(KORSegmentationFootSearch, ToleranceSearchPicksTheReferenceCountsAndCurves)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  for (const FootCase& footCase : FootCases(factory))
    for (double tolerance : {1e-2, 1e-3, 1e-4})
    {
      const std::string what = footCase.name + " to " + std::to_string(tolerance);
      const auto reference = FootSearch(factory, footCase, tolerance, SegFootSearch::Reference);
      const auto quick = FootSearch(factory, footCase, tolerance, SegFootSearch::Short);
      const auto& trials = quick->GetTrials();
      const auto& referenceTrials = reference->GetTrials();
      ASSERT_EQ(trials.size(), referenceTrials.size()) << what;
      for (size_t t = 0; t < trials.size(); ++t)
      {
        EXPECT_EQ(trials[t].arcs, referenceTrials[t].arcs) << what << " trial " << t;
        FootExpectSame(trials[t].deviation, referenceTrials[t].deviation, what + " trial " + std::to_string(t));
      }
      ASSERT_EQ(quick->GetNbSeg(), reference->GetNbSeg()) << what;
      long index = 0;
      FootExpectSame(quick->GetMaxDistance(index), reference->GetMaxDistance(index), what);
      FootExpectSameCurves(quick->GetResult(), reference->GetResult(), static_cast<long>(footCase.curves.size()), what);
    }
}

// By count, the result measured against its input both ways round (the operator's own measure and the
// search's), and a form against an unrelated one far from it.
TEST(KORSegmentationFootSearch, ByCountDeviationsAgreeWithTheReference)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const std::vector<FootCase> cases = FootCases(factory);
  for (const FootCase& footCase : cases)
  {
    if (footCase.curves.size() != 1)
      continue;
    for (long arcs : {1L, 3L, 8L, 21L, 60L})
    {
      const std::string what = footCase.name + " into " + std::to_string(arcs);
      KORSegmentationMk2 segmentation(factory, footCase.curves.front(), arcs, 0, nullptr);
      segmentation.Run();
      KORNurbsCurve* result = segmentation.GetResult()[0];
      long index = 0;
      segmentation.SetFootSearch(SegFootSearch::Reference);
      const double reference = segmentation.GetMaxDistance(index);
      segmentation.SetFootSearch(SegFootSearch::Short);
      FootExpectSame(segmentation.GetMaxDistance(index), reference, what);
      auto* input = dynamic_cast<KORNurbsCurve*>(footCase.curves.front());
      if (input)
      {
        const KORFrFNurbsMultiForm from(input, nullptr);
        KORFrFNurbsMultiForm to(result, nullptr);
        FootExpectSame(SegmentationDeviation(factory, from, to, SegFootSearch::Short),
                       SegmentationDeviation(factory, from, to, SegFootSearch::Reference), what + " from the input");
      }
    }
  }
  // Forms far apart, where the feet are not near the points' own parameters.
  const KORFrFNurbsMultiForm winding(static_cast<KORNurbsCurve*>(cases[0].curves.front()), nullptr);
  KORFrFNurbsMultiForm noisy(static_cast<KORNurbsCurve*>(cases[1].curves.front()), nullptr);
  FootExpectSame(SegmentationDeviation(factory, winding, noisy, SegFootSearch::Short),
                 SegmentationDeviation(factory, winding, noisy, SegFootSearch::Reference), "winding to noisy");
}

// Curves far off the origin (up to some 3000), noisy every other one, a quintic every third and a
// rational every fifth, against their segmentations into five arcs: the nearest points lie far and the
// searches' brackets hold several roots, where only a proven single root ends the short search early.
TEST(KORSegmentationFootSearch, FarAndFewArcsAgreeWithTheReference)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  std::uint64_t state = 99;
  const auto next = [&state] { return 0.5 * (FootNoise(state) + 1.0); };
  for (int c = 0; c < 22; ++c)
  {
    const long degree = c % 3 == 0 ? 5 : 3;
    const long arcs = 5 + static_cast<long>(next() * 40);
    const double off = std::pow(10.0, next() * 3.5);
    const double amplitude = 0.5 + 3.0 * next(), frequency = 0.3 + 1.2 * next(), noise = c % 2 ? 0.2 : 0.0;
    std::vector<KORMathPoint> poles;
    std::vector<double> weights;
    for (long i = 0; i < arcs + degree; ++i)
    {
      const double x = off + 1.3 * i + noise * next(), y = -off + amplitude * std::sin(frequency * i) + noise * next();
      poles.emplace_back(x, y, 0.5 * off + std::cos(0.7 * frequency * i) + noise * next());
      weights.push_back(1.0 + 0.3 * std::sin(0.9 * i));
    }
    const bool rational = c % 5 == 4;
    const KORKnotVector knots(degree, 0, arcs, 0.0, 1.0);
    KORNurbsCurve* curve =
      factory->CreateNurbsCurve(knots, rational ? 1 : 0, KORMathSetOfPoints(static_cast<long>(poles.size()), poles.data()),
                                rational ? weights.data() : nullptr, KORParameterizationAsGiven);
    const std::string what = "curve " + std::to_string(c);
    KORSegmentationMk2 segmentation(factory, curve, 5, 0, nullptr);
    segmentation.Run();
    KORFrFNurbsMultiForm from(curve, nullptr);
    KORFrFNurbsMultiForm to(segmentation.GetResult()[0], nullptr);
    FootExpectSame(SegmentationDeviation(factory, from, to, SegFootSearch::Short),
                   SegmentationDeviation(factory, from, to, SegFootSearch::Reference), what);
    FootExpectSame(SegmentationDeviation(factory, to, from, SegFootSearch::Short),
                   SegmentationDeviation(factory, to, from, SegFootSearch::Reference), what + ", back");
  }
}
