#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFSetOfBaseCurves.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

namespace
{
// Composite curves of the test, removed with it.
class FrFFixedPointCurves
{
public:
  ~FrFFixedPointCurves()
  {
    for (KORFrFCompositeCurve*& ccv : _chains)
      Remove(ccv);
  }
  KORFrFCompositeCurve* Segment(const KORMathPoint& iStart, const KORMathPoint& iEnd)
  {
    _chains.push_back(CreateCompositeCurve(_container.Segment(iStart, iEnd)));
    return _chains.back();
  }
  KORFrFCompositeCurve* FullCircle(const KORMathPoint& iCentre, double iRadius)
  {
    _chains.push_back(CreateCompositeCurve(_container.Arc(iCentre, iRadius, 0.0, 2 * std::numbers::pi)));
    _chains.back()->SetClosure(1);
    return _chains.back();
  }
  double Resolution() const { return _container.Resolution(); }

private:
  KORFrFTestContainer _container;
  std::vector<KORFrFCompositeCurve*> _chains;
};

struct FrFFixedPoints
{
  std::unique_ptr<KORMathPoint> start;
  std::unique_ptr<KORMathPoint> end;
};

FrFFixedPoints FrFComputeFixedPoints(std::vector<KORFrFCompositeCurve*> iCurves, const long* iOrientations)
{
  KORMathPoint* start = reinterpret_cast<KORMathPoint*>(1);
  KORMathPoint* end = reinterpret_cast<KORMathPoint*>(1);
  KORFrFSetOfBaseCurves::ComputeFixedPoints(static_cast<long>(iCurves.size()), iCurves.data(), iOrientations, start,
                                            end);
  return {std::unique_ptr<KORMathPoint>(start), std::unique_ptr<KORMathPoint>(end)};
}
} // namespace

TEST(KORFrFSetOfBaseCurvesFixedPoints, SharedEndsGiveTheirMeanWithinTheResolution)
{
  FrFFixedPointCurves curves;
  const double r = curves.Resolution();
  const KORMathPoint s(2, -1, 3), e(-4, 6, 1);
  const KORMathVector d1(0.3 * r, 0, 0), d2(0, -0.4 * r, 0.2 * r), d3(-0.1 * r, 0.1 * r, -0.3 * r);
  auto* a = curves.Segment(s + d1, e);
  auto* b = curves.Segment(s + d2, e + d1);
  auto* c = curves.Segment(s + d3, e - d2);
  const FrFFixedPoints shared = FrFComputeFixedPoints({a, b, c}, nullptr);
  ASSERT_NE(shared.start, nullptr);
  ASSERT_NE(shared.end, nullptr);
  EXPECT_LT(shared.start->DistanceTo(s + (1.0 / 3.0) * (d1 + d2 + d3)), 1e-12);
  EXPECT_LT(shared.end->DistanceTo(e + (1.0 / 3.0) * (d1 - d2)), 1e-12);

  // One start moved past the resolution: no start, the end still shared.
  auto* far = curves.Segment(s + KORMathVector(0, 0, 1.5 * r), e);
  const FrFFixedPoints split = FrFComputeFixedPoints({a, b, far}, nullptr);
  EXPECT_EQ(split.start, nullptr);
  ASSERT_NE(split.end, nullptr);
  EXPECT_LT(split.end->DistanceTo(e + (1.0 / 3.0) * d1), 1e-12);
}

TEST(KORFrFSetOfBaseCurvesFixedPoints, ReversedCurvesMatchThroughTheirOtherEnd)
{
  FrFFixedPointCurves curves;
  const KORMathPoint s(1, 1, 1), e(3, -2, 5);
  auto* forwards = curves.Segment(s, e);
  auto* backwards = curves.Segment(e, s);
  // Without orientations the nearer end is found.
  const FrFFixedPoints found = FrFComputeFixedPoints({forwards, backwards}, nullptr);
  ASSERT_NE(found.start, nullptr);
  ASSERT_NE(found.end, nullptr);
  EXPECT_LT(found.start->DistanceTo(s), 1e-12);
  EXPECT_LT(found.end->DistanceTo(e), 1e-12);
  // Orientations decide which end counts, the first curve's included.
  const long opposed[2] = {1, -1};
  const FrFFixedPoints oriented = FrFComputeFixedPoints({forwards, backwards}, opposed);
  ASSERT_NE(oriented.start, nullptr);
  EXPECT_LT(oriented.start->DistanceTo(s), 1e-12);
  EXPECT_LT(oriented.end->DistanceTo(e), 1e-12);
  const long flipped[2] = {-1, 1};
  const FrFFixedPoints turned = FrFComputeFixedPoints({forwards, backwards}, flipped);
  ASSERT_NE(turned.start, nullptr);
  EXPECT_LT(turned.start->DistanceTo(e), 1e-12);
  EXPECT_LT(turned.end->DistanceTo(s), 1e-12);
  // Orientations that contradict the curves share nothing.
  const long same[2] = {1, 1};
  const FrFFixedPoints wrong = FrFComputeFixedPoints({forwards, backwards}, same);
  EXPECT_EQ(wrong.start, nullptr);
  EXPECT_EQ(wrong.end, nullptr);
}

TEST(KORFrFSetOfBaseCurvesFixedPoints, ClosedOrSingleCurvesAndBadArraysShareNoEnd)
{
  FrFFixedPointCurves curves;
  const KORMathPoint c(5, 0, -2);
  auto* small = curves.FullCircle(c, 1.0);
  auto* large = curves.FullCircle(c, 2.0);
  auto* twin = curves.FullCircle(c, 1.0);
  // Closed curves keep a start (when they share it) but never an end.
  const FrFFixedPoints closed = FrFComputeFixedPoints({small, twin}, nullptr);
  ASSERT_NE(closed.start, nullptr);
  EXPECT_LT(closed.start->DistanceTo(c + KORMathVector(1, 0, 0)), 1e-12);
  EXPECT_EQ(closed.end, nullptr);
  const FrFFixedPoints apart = FrFComputeFixedPoints({small, large}, nullptr);
  EXPECT_EQ(apart.start, nullptr);
  EXPECT_EQ(apart.end, nullptr);
  // One curve, none, or a missing one: nothing, and no crash.
  auto* line = curves.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0));
  for (const auto& set : {std::vector<KORFrFCompositeCurve*>{line}, std::vector<KORFrFCompositeCurve*>{},
                          std::vector<KORFrFCompositeCurve*>{line, nullptr}})
  {
    const FrFFixedPoints none = FrFComputeFixedPoints(set, nullptr);
    EXPECT_EQ(none.start, nullptr);
    EXPECT_EQ(none.end, nullptr);
  }
}
