#include "KORCurvePointAt.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFDistanceMinCcvCcv.h"
#include "KORFrFDistanceMinPtCcv.h"
#include "KORFrFIntersectionCCvCCv.h"
#include "KORFrFCCvParam.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// The chain of straight segments through the points, chained by the creation.
std::unique_ptr<KORFrFCompositeCurve> FrFPolyline(const KORFrFTestContainer& iContainer,
                                                  const std::vector<KORMathPoint>& iPoints)
{
  std::vector<KORCurve*> curves;
  for (std::size_t k = 0; k + 1 < iPoints.size(); ++k)
    curves.push_back(iContainer.Segment(iPoints[k], iPoints[k + 1]));
  return std::unique_ptr<KORFrFCompositeCurve>(CreateCompositeCurve(static_cast<long>(curves.size()), curves.data()));
}

KORMathPoint FrFPointOn(const KORFrFCompositeCurve& iCcv, const KORFrFCCvParam& iParam)
{
  KORMathPoint point;
  iCcv.EvalPoint(iParam, &point);
  return point;
}

// The crossings of two chains as points on each, in the order of the first chain.
struct KORFrFCrossings
{
  std::vector<KORMathPoint> onFirst, onSecond;
};

KORFrFCrossings FrFCrossingsOf(const KORFrFTestContainer& iContainer, KORFrFCompositeCurve& iFirst,
                               KORFrFCompositeCurve& iSecond)
{
  KORFrFIntersectionCCvCCv* op = CreateFrFIntersectionCCvCCv(iContainer.Factory(), &iFirst, &iSecond, BASIC);
  KORFrFCrossings crossings;
  const long count = op->GetNumberOfPoints();
  KORFrFCCvParam *first = nullptr, *second = nullptr;
  op->GetCCvParams(first, 0);
  op->GetCCvParams(second, 1);
  for (long k = 0; k < count; ++k)
  {
    crossings.onFirst.push_back(FrFPointOn(iFirst, first[k]));
    crossings.onSecond.push_back(FrFPointOn(iSecond, second[k]));
  }
  delete[] first;
  delete[] second;
  Remove(op);
  return crossings;
}
} // namespace

TEST(KORFrFDistanceMinPtCcv, NearestPointsOfArcsAndSegmentsAreTheClosedForms)
{
  KORFrFTestContainer container;
  KORCurve* curves[2] = {container.Arc(KORMathPoint(0, 0, 0), 2.0, 0.0, std::numbers::pi / 2),
                         container.Segment(KORMathPoint(0, 2, 0), KORMathPoint(-3, 2, 0))};
  std::unique_ptr<KORFrFCompositeCurve> ccv(CreateCompositeCurve(2, curves));
  struct Case
  {
    KORMathPoint point;
    double distance;
    long index;
    KORMathPoint nearest;
  };
  const double r = 3.0 * std::sqrt(2.0);
  const Case cases[] = {
    {KORMathPoint(3, 3, 0), r - 2.0, 0, KORMathPoint(std::sqrt(2.0), std::sqrt(2.0), 0)},
    {KORMathPoint(-1, 5, 0), 3.0, 1, KORMathPoint(-1, 2, 0)},
    {KORMathPoint(-5, 2, 4), std::sqrt(4.0 + 16.0), 1, KORMathPoint(-3, 2, 0)},
  };
  KORFrFDistanceMinPtCcv* op = CreateDistanceMin(container.Factory(), cases[0].point, ccv.get(), ADVANCED);
  for (const Case& c : cases)
  {
    op->SetPoint(c.point);
    op->Run();
    EXPECT_NEAR(op->GetDistance(), c.distance, 1e-9);
    EXPECT_EQ(op->GetCCvParam().GetCrvIndex(), c.index);
    EXPECT_LT(FrFPointOn(*ccv, op->GetCCvParam()).DistanceTo(c.nearest), 1e-6);
    KORMathPoint point = c.point;
    long index = -1;
    KORCrvParam param;
    ComputeDistanceMinPtCcv(container.Factory(), ccv.get(), point, index, param);
    EXPECT_EQ(index, c.index);
    EXPECT_LT(KORPointAt(ccv->GetOneCurve(index), param).DistanceTo(c.nearest), 1e-6);
  }
  Remove(op);
  EXPECT_EQ(op, nullptr);
  // Typed: the operator library's point/curve overloads may be visible too.
  KORFrFCompositeCurve* const noChain = nullptr;
  EXPECT_EQ(KORRaisedId([&] { CreateDistanceMin(container.Factory(), cases[0].point, noChain, BASIC); }), 0x20003u);
}

TEST(KORFrFDistanceMinCcvCcv, ClosestPointsOfTwoChainsAndTheirEnds)
{
  KORFrFTestContainer container;
  auto first = FrFPolyline(container, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
  KORCurve* circle[1] = {container.Arc(KORMathPoint(5, 5, 0), 1.0, 0.0, 2.0 * std::numbers::pi)};
  std::unique_ptr<KORFrFCompositeCurve> second(CreateCompositeCurve(1, circle));
  KORFrFDistanceMinCcvCcv op(container.Factory(), first.get(), second.get());
  op.SetArcLengthTolerance(container.Resolution());
  op.Run();
  EXPECT_NEAR(op.GetMinDist(), std::sqrt(18.0) - 1.0, 1e-7);
  EXPECT_EQ(op.GetResultingCCVParam(1)->GetCrvIndex(), 1);
  EXPECT_LT(FrFPointOn(*first, *op.GetResultingCCVParam(1)).DistanceTo(KORMathPoint(2, 2, 0)), 1e-6);
  EXPECT_EQ(op.Min1IsTheEnd(), 1);
  EXPECT_EQ(op.Min1IsTheStart(), 0);

  // A chain whose only curve is shorter than the resolution takes no part.
  KORCurve* segment = container.Segment(KORMathPoint(0, 5, 0), KORMathPoint(0, 6, 0));
  const KORCrvLimits full = KORFrFLimitsOf(segment);
  std::unique_ptr<KORFrFCompositeCurve> tiny(CreateCompositeCurve(
    segment, KORCrvLimits(KORCrvParam(0.5, full), KORCrvParam(0.5001, full), KORVerificationMode(1))));
  KORFrFDistanceMinCcvCcv refused(container.Factory(), first.get(), tiny.get());
  EXPECT_THROW(refused.Run(), KORError);
}

TEST(KORFrFIntersectionCCvCCv, CrossingsPairTheirParametersAndJointsAreFoundOnce)
{
  KORFrFTestContainer container;
  auto first = FrFPolyline(container, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
  // Met in the other order along the second chain: (2, 1) first, then (1, 0).
  auto second = FrFPolyline(container, {{3, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  const KORFrFCrossings crossings = FrFCrossingsOf(container, *first, *second);
  ASSERT_EQ(crossings.onFirst.size(), 2u);
  EXPECT_LT(crossings.onFirst[0].DistanceTo(KORMathPoint(1, 0, 0)), 1e-9);
  EXPECT_LT(crossings.onFirst[1].DistanceTo(KORMathPoint(2, 1, 0)), 1e-9);
  for (std::size_t k = 0; k < 2; ++k)
    EXPECT_LT(crossings.onFirst[k].DistanceTo(crossings.onSecond[k]), container.Resolution());
  // Swapping the chains swaps the pairs and follows the other chain.
  const KORFrFCrossings swapped = FrFCrossingsOf(container, *second, *first);
  ASSERT_EQ(swapped.onFirst.size(), 2u);
  EXPECT_LT(swapped.onFirst[0].DistanceTo(KORMathPoint(2, 1, 0)), 1e-9);
  EXPECT_LT(swapped.onSecond[1].DistanceTo(KORMathPoint(1, 0, 0)), 1e-9);

  // Through the joint (2, 0) of the first chain: one crossing.
  auto diagonal = FrFPolyline(container, {{1, 1, 0}, {3, -1, 0}});
  const KORFrFCrossings atJoint = FrFCrossingsOf(container, *first, *diagonal);
  ASSERT_EQ(atJoint.onFirst.size(), 1u);
  EXPECT_LT(atJoint.onFirst[0].DistanceTo(KORMathPoint(2, 0, 0)), 1e-9);
  // A second run reports the same.
  KORFrFIntersectionCCvCCv* op = CreateFrFIntersectionCCvCCv(container.Factory(), first.get(), diagonal.get(), BASIC);
  op->Run();
  EXPECT_EQ(op->GetNumberOfPoints(), 1);
  Remove(op);
}
