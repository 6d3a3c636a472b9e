#include "KORCurvePointAt.h"
#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORListPtrKORCurve.h"
#include "KORFrFCCvLimits.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORMathConstants.h"
#include "KORRaisedId.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <memory>
#include <numbers>

namespace
{
// (0,0,0) -> (1,0,0) along a reversed segment, a quarter arc of radius 1 to (2,1,0), then a cubic
// given from (3,3,0) down to (2,1,0): chaining reverses the first and the last.
struct KORFrFThreeCurveChain
{
  explicit KORFrFThreeCurveChain(const KORFrFTestContainer& iContainer)
  {
    curves[0] = iContainer.Segment(KORMathPoint(1, 0, 0), KORMathPoint(0, 0, 0));
    curves[1] = iContainer.Arc(KORMathPoint(1, 1, 0), 1.0, -std::numbers::pi / 2, 0.0);
    curves[2] = iContainer.Nurbs(3, {{3, 3, 0}, {3, 2, 0}, {2.5, 1, 0}, {2, 1, 0}});
    ccv.reset(CreateCompositeCurve(3, curves));
  }
  KORCrvParam At(long iIndex, double iRatio) const
  {
    return KORCrvParam(iRatio, ccv->GetOneCrvLimits(iIndex));
  }
  KORCurve* curves[3];
  std::unique_ptr<KORFrFCompositeCurve> ccv;
};

// A fine polyline length of a curve between two ratios of its limits: independent of the integration.
double FrFPolylineLength(const KORCurve* iCurve, double iFrom, double iTo)
{
  constexpr int samples = 20000;
  const KORCrvLimits limits = KORFrFLimitsOf(iCurve);
  double length = 0.0;
  KORMathPoint previous = KORPointAt(iCurve, KORCrvParam(iFrom, limits));
  for (int i = 1; i <= samples; ++i)
  {
    const KORMathPoint next = KORPointAt(iCurve, KORCrvParam(iFrom + (iTo - iFrom) * i / samples, limits));
    length += previous.DistanceTo(next);
    previous = next;
  }
  return length;
}

} // namespace

TEST(KORFrFCompositeCurve, ChainingOrientsTheCurvesAndEvaluatesThemAlongTheChain)
{
  KORFrFTestContainer container;
  KORFrFThreeCurveChain chain(container);
  KORFrFCompositeCurve& ccv = *chain.ccv;
  EXPECT_EQ(ccv.GetOneCrvOrientation(0), -1);
  EXPECT_EQ(ccv.GetOneCrvOrientation(1), 1);
  EXPECT_EQ(ccv.GetOneCrvOrientation(2), -1);
  EXPECT_LT(ccv.CheckCCv(), 1e-12);

  KORFrFCCvParam start, end;
  ccv.GetExtremities(start, end);
  KORMathPoint p;
  ccv.EvalPoint(start, &p);
  EXPECT_LT(p.DistanceTo(KORMathPoint(0, 0, 0)), 1e-12);
  ccv.EvalPoint(end, &p);
  EXPECT_LT(p.DistanceTo(KORMathPoint(3, 3, 0)), 1e-12);
  EXPECT_EQ(end.GetCrvIndex(), 2);

  // Points and second derivatives are the curve's own; first and third derivatives follow the chain.
  for (long i = 0; i < 3; ++i)
  {
    const double sign = ccv.GetOneCrvOrientation(i);
    for (double ratio : {0.0, 0.3, 1.0})
    {
      const KORCrvParam t = chain.At(i, ratio);
      KORMathPoint own, point;
      KORMathVector d1, d2, d3, c1, c2, c3;
      chain.curves[i]->Eval(t, KORCrvEvalCommand::EvalUpToThirdDerivative, &own, &d1, &d2, &d3);
      ccv.Eval(KORFrFCCvParam(i, t, 0.0), KORCrvEvalCommand::EvalUpToThirdDerivative, &point, &c1, &c2, &c3);
      EXPECT_LT(point.DistanceTo(own), 1e-14);
      EXPECT_LT((c1 - sign * d1).Norm(), 1e-12);
      EXPECT_LT((c2 - d2).Norm(), 1e-12);
      EXPECT_LT((c3 - sign * d3).Norm(), 1e-12);
    }
  }
  // The start of each curve in the chain is where the previous one ends.
  EXPECT_LT(ccv.GetOneStartPoint(1).DistanceTo(ccv.GetOneEndPoint(0)), 1e-12);
  EXPECT_LT(ccv.GetOneStartPoint(2).DistanceTo(ccv.GetOneEndPoint(1)), 1e-12);
  // The arc leaves the segment along +x: the joint is tangent.
  long continuity[3];
  double gaps[3], angles[3];
  ccv.GetContinuityCvCv(container.Resolution(), continuity, 2, gaps, angles);
  EXPECT_GE(continuity[0], 1);
  EXPECT_EQ(continuity[2], -1);
}

TEST(KORFrFCompositeCurve, ComparisonsAndLengthsFollowTheArcLength)
{
  KORFrFTestContainer container;
  KORFrFThreeCurveChain chain(container);
  KORFrFCompositeCurve& ccv = *chain.ccv;
  const KORFrFCCvParam endOf0(0, ccv.GetOneCrvLimit(0, 1), 0.0);
  const KORFrFCCvParam startOf1(1, ccv.GetOneCrvLimit(1, 0), 0.0);
  EXPECT_EQ(ccv.CompareWithTolerance(0.0, endOf0, startOf1), -1);
  EXPECT_EQ(ccv.CompareWithTolerance(0.0, startOf1, endOf0), 1);
  EXPECT_TRUE(ccv.IsSuperior(endOf0, startOf1));
  EXPECT_TRUE(ccv.IsSuperior(startOf1, endOf0));
  EXPECT_FALSE(endOf0 == startOf1);

  // On the arc (radius 1): ratios 0.2 and 0.2 + 1/pi are 0.5 apart in arc length.
  const KORFrFCCvParam a(1, chain.At(1, 0.2), 0.0);
  const KORFrFCCvParam b(1, chain.At(1, 0.2 + 1.0 / std::numbers::pi), 0.0);
  struct Case
  {
    double tolerance;
    long code;
  };
  for (const Case& c : {Case{1.0, 2}, Case{0.1, 3}})
  {
    EXPECT_EQ(ccv.CompareWithTolerance(c.tolerance, a, b), -c.code);
    EXPECT_EQ(ccv.CompareWithTolerance(c.tolerance, b, a), c.code);
  }
  // Against the run of a reversed curve, a greater parameter comes first.
  const KORFrFCCvParam low(2, chain.At(2, 0.2), 0.0);
  const KORFrFCCvParam high(2, chain.At(2, 0.8), 0.0);
  EXPECT_EQ(ccv.CompareWithTolerance(0.01, high, low), -3);

  // From the middle of the segment to a point of the cubic: half the segment, the whole quarter arc,
  // and the cubic from its end (where the chain enters it) to the point.
  const KORFrFCCvParam middle(0, chain.At(0, 0.5), 0.0);
  const double expected = 0.5 + std::numbers::pi / 2 + FrFPolylineLength(chain.curves[2], 0.6, 1.0);
  const KORFrFCCvParam onCubic(2, chain.At(2, 0.6), 0.0);
  EXPECT_NEAR(ccv.GetSignedLength(middle, onCubic), expected, 1e-7);
  EXPECT_NEAR(ccv.GetSignedLength(onCubic, middle), -expected, 1e-7);
  // Within one curve, either order and against a reversed curve's run: the comparison's own measure is
  // the length, signed by which comes first along the chain.
  const double cubicPart = FrFPolylineLength(chain.curves[2], 0.2, 0.8);
  struct SpanCase
  {
    KORFrFCCvParam first, second;
    double length;
  };
  for (const SpanCase& c : {SpanCase{a, b, 0.5}, SpanCase{b, a, -0.5}, SpanCase{high, low, cubicPart},
                            SpanCase{low, high, -cubicPart}, SpanCase{a, a, 0.0}})
    EXPECT_NEAR(ccv.GetSignedLength(c.first, c.second), c.length, 1e-7);
  EXPECT_EQ(ccv.PositionOf(middle), 0);
  EXPECT_EQ(ccv.PositionOf(endOf0), 2);
  EXPECT_EQ(ccv.PositionOf(a, startOf1, b), 0);
  EXPECT_EQ(ccv.PositionOf(b, startOf1, b), 2);
  EXPECT_TRUE(ccv.IsNotALimit(middle));
}

TEST(KORFrFCompositeCurve, ParametersAndLimitsKeepTheirValueRules)
{
  KORFrFTestContainer container;
  KORFrFThreeCurveChain chain(container);
  KORFrFCCvParam p(1, chain.At(1, 0.5), 0.7);
  p.SetCrvIndex(-1);
  EXPECT_EQ(p.GetCrvIndex(), 1);
  KORFrFCCvParam q(2, chain.At(2, 0.5), 0.2);
  q = KORFrFCCvParam(-4, chain.At(1, 0.25), 0.9);
  EXPECT_EQ(q.GetCrvIndex(), 2);
  EXPECT_DOUBLE_EQ(q.GetParameter(), 0.9);
  KORCrvParam nudged = chain.At(1, 0.5);
  nudged += KOREpsilon / 2;
  EXPECT_TRUE(KORFrFCCvParam(1, nudged, 0.0) == KORFrFCCvParam(1, chain.At(1, 0.5), 0.0));
  EXPECT_TRUE(KORFrFCCvParam(2, chain.At(2, 0.0), 0.0) >= KORFrFCCvParam(1, chain.At(1, 1.0), 0.0));

  const KORFrFCCvLimits whole(chain.ccv.get());
  EXPECT_TRUE(whole.GetLimit(0).GetCrvParam() == chain.ccv->GetOneCrvLimits(0).GetEndParam());
  EXPECT_DOUBLE_EQ(whole.GetLimit(1).GetParameter(), 1.0);
  const KORFrFCCvLimits flagged(whole.GetLimit(0), whole.GetLimit(1), chain.ccv.get(), 5, 0.1);
  KORFrFCCvLimits assigned;
  assigned = flagged;
  EXPECT_EQ(assigned.GetFlag(), 0);
  EXPECT_EQ(assigned.GetCCv(), chain.ccv.get());
  const KORFrFCCvLimits copied(flagged);
  EXPECT_EQ(copied.GetFlag(), 5);
  EXPECT_DOUBLE_EQ(copied.GetResolution(), 0.1);
}

TEST(KORFrFCreateCompositeCurve, NullArgumentsAreReportedInArgumentOrder)
{
  KORFrFTestContainer container;
  KORCurve* curves[1] = {container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0))};
  KORCrvLimits limits[1] = {KORFrFLimitsOf(curves[0])};
  long orientations[1] = {1};
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateCompositeCurve(1, curves, limits, nullptr, orientations); }),
            "Can not create a CreateFrFCompositeCurve with a NULL Orientation.");
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateCompositeCurve(1, nullptr, nullptr, nullptr, nullptr); }),
            "Can not create a CreateFrFCompositeCurve with a NULL KORCurve.");
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateCompositeCurve(1, curves, nullptr, nullptr, nullptr); }),
            "Can not create a CreateFrFCompositeCurve with a NULL KORCrvLimits.");
  EXPECT_EQ(KORRaisedId([&] { CreateCompositeCurve(static_cast<KORCurve*>(nullptr)); }), 0x20003u);
  EXPECT_EQ(KORRaisedId([&] { CreateCompositeCurve(static_cast<const KORFrFCompositeCurve*>(nullptr)); }),
            0x20003u);
  // The support orientations may be left out: they read +1.
  std::unique_ptr<KORFrFCompositeCurve> ccv(CreateCompositeCurve(1, curves, limits, orientations, nullptr));
  EXPECT_EQ(ccv->GetOneSupportOrientation(0), 1);
}

// A null curve in the array is a missing curve, with and without limits; curves that do not chain
// within the resolution make no chain, those that do (in any direction) make one.
TEST(KORFrFCreateCompositeCurve, NullCurvesAndGapsAreRefused)
{
  KORFrFTestContainer container;
  const KORMathPoint a(1, 2, 3), b(4, 2, 3), c(4, 6, 3);
  KORCurve* first = container.Segment(a, b);
  KORCurve* withNull[3] = {first, nullptr, container.Segment(b, c)};
  KORCrvLimits limits[3] = {KORFrFLimitsOf(first), KORFrFLimitsOf(first), KORFrFLimitsOf(withNull[2])};
  long orientations[3] = {1, 1, 1}, supports[3] = {1, 1, 1};
  const std::string missing = "Can not create a CreateFrFCompositeCurve with a NULL KORCurve.";
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateCompositeCurve(3, withNull, limits, orientations, supports); }), missing);
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateCompositeCurve(3, withNull); }), missing);

  const double resolution = container.Resolution();
  const KORMathVector apart(0.0, 0.0, 1.0);
  struct Case
  {
    double gap;
    bool chains;
  };
  for (const Case& gap : {Case{1.0, false}, Case{10.0 * resolution, false}, Case{0.1 * resolution, true}})
  {
    SCOPED_TRACE(gap.gap);
    // The second curve runs backwards from a point gap.gap off the end of the first.
    KORCurve* curves[2] = {first, container.Segment(c, b + gap.gap * apart)};
    if (!gap.chains)
    {
      EXPECT_EQ(KORRaisedId([&] { CreateCompositeCurve(2, curves); }), 0x20008u);
      continue;
    }
    std::unique_ptr<KORFrFCompositeCurve> ccv(CreateCompositeCurve(2, curves));
    EXPECT_EQ(ccv->GetOneCrvOrientation(0), 1);
    EXPECT_EQ(ccv->GetOneCrvOrientation(1), -1);
    EXPECT_LT(ccv->CheckCCv(), resolution);
  }
}

TEST(KORFrFCreateCompositeCurve, PackingMergesRepeatsAndInversionReversesTheChain)
{
  KORFrFTestContainer container;
  KORFrFThreeCurveChain chain(container);
  KORCurve* line = chain.curves[0];
  const KORCrvLimits full = KORFrFLimitsOf(line);
  KORCrvLimits halves[3] = {KORCrvLimits(KORCrvParam(0.0, full), KORCrvParam(0.5, full), KORVerificationMode(1)),
                            KORCrvLimits(KORCrvParam(0.5, full), KORCrvParam(1.0, full), KORVerificationMode(1)),
                            KORFrFLimitsOf(chain.curves[1])};
  KORCurve* repeated[3] = {line, line, chain.curves[1]};
  long orientations[3] = {1, 1, 1};
  long supports[3] = {1, 1, 1};
  std::unique_ptr<KORFrFCompositeCurve> source(CreateCompositeCurve(3, repeated, halves, orientations, supports));
  KORFrFCompositeCurve* packed = nullptr;
  CreateCompositeCurve_PackCcv(source.get(), packed);
  ASSERT_NE(packed, nullptr);
  ASSERT_EQ(packed->GetNumberOfCurves(), 2);
  EXPECT_TRUE(packed->GetOneCrvLimits(0) == full);
  EXPECT_EQ(packed->GetOneCurve(1), chain.curves[1]);
  KORFrFCompositeCurve* repacked = nullptr;
  CreateCompositeCurve_PackCcv(packed, repacked);
  EXPECT_EQ(repacked, nullptr);
  Remove(packed);
  EXPECT_EQ(packed, nullptr);

  chain.ccv->SetClosure(1);
  KORFrFCompositeCurve* inverted = nullptr;
  CreateCompositeCurve_InvertCcv(chain.ccv.get(), inverted);
  ASSERT_NE(inverted, nullptr);
  for (long i = 0; i < 3; ++i)
  {
    EXPECT_EQ(inverted->GetOneCurve(i), chain.curves[2 - i]);
    EXPECT_EQ(inverted->GetOneCrvOrientation(i), -chain.ccv->GetOneCrvOrientation(2 - i));
  }
  EXPECT_EQ(inverted->GetClosure(), 1);
  // The reversed chain starts where the source ends.
  EXPECT_LT(inverted->GetOneStartPoint(0).DistanceTo(KORMathPoint(3, 3, 0)), 1e-12);
  Remove(inverted);

  std::unique_ptr<KORFrFCompositeCurve> empty(CreateCompositeCurve(0, repeated, halves, orientations, supports));
  CreateCompositeCurve_InvertCcv(empty.get(), inverted);
  EXPECT_EQ(inverted, nullptr);
  std::unique_ptr<KORFrFCompositeCurve> reversedEmpty(KORFrFInvertACCV(empty.get()));
  EXPECT_EQ(reversedEmpty->GetNumberOfCurves(), 0);
}

// A deep copy removes what it cloned when it goes, never a curve it shares with its source.
TEST(KORFrFCompositeCurve, DeepCopiesCloneRepeatedCurvesAndRemoveOnlyTheirClones)
{
  KORFrFTestContainer container;
  KORCurve* line = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0));
  KORCurve* other = container.Segment(KORMathPoint(1, 0, 0), KORMathPoint(2, 0, 0));
  KORCurve* curves[3] = {line, other, line};
  KORCrvLimits limits[3] = {KORFrFLimitsOf(line), KORFrFLimitsOf(other), KORFrFLimitsOf(line)};
  long orientations[3] = {1, 1, 1};
  std::unique_ptr<KORFrFCompositeCurve> source(CreateCompositeCurve(3, curves, limits, orientations, nullptr));
  const unsigned long lineTag = line->GetPersistentTag();
  KORCloneManager manager(container.Factory(), KORCloneManager::KORCloneShareInvariant);
  KORListPtrKORCurve clones;
  KORFrFCompositeCurve* copy = source->DeepClone(manager, 11, &clones);
  ASSERT_EQ(copy->GetNumberOfCurves(), 3);
  EXPECT_EQ(copy->GetOneCurve(0), line);
  EXPECT_EQ(copy->GetOneCurve(1), other);
  EXPECT_NE(copy->GetOneCurve(2), line);
  EXPECT_EQ(clones.Size(), 1);
  const unsigned long cloneTag = copy->GetOneCurve(2)->GetPersistentTag();
  Remove(copy);
  EXPECT_NE(container.Factory()->FindObjectFromTag(lineTag), nullptr);
  EXPECT_EQ(container.Factory()->FindObjectFromTag(cloneTag), nullptr);
}
