#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvParamRefMonoArc.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation1D.h"
#include "KORSetOfCrvParams.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurParamRefMonoPatch.h"
#include "ParamTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace
{
// A curve of three arcs of length 1 on knots 0, 1, 2, 3.
class CrvParamTest : public testing::Test
{
protected:
  static constexpr double kKnotValues[4] = {0.0, 1.0, 2.0, 3.0};
  static constexpr long kMultiplicities[4] = {2, 1, 1, 2};
  KORKnotVector knots{1, 0, 4, kKnotValues, kMultiplicities};
  TestKnotCrvReference knotRef{&knots};
  KORCrvParamRefMonoArc monoArc;

  KORCrvParam OnArc(long iArc, double iLocal) const { return KORCrvParam(KORParamData{iLocal, iArc}, &knotRef); }
  KORCrvLimits Mono(double iLow, double iHigh) const { return KORCrvLimits(iLow, iHigh, &monoArc); }
};

void ExpectParam(const KORCrvParam& iParam, long iArc, double iLocal)
{
  EXPECT_EQ(iParam.GetArcNumber(), iArc);
  EXPECT_NEAR(iParam.GetLocalParam(), iLocal, 1e-14);
}

void ExpectEnds(const KORCrvLimits& iLimits, long iLowArc, double iLow, long iHighArc, double iHigh)
{
  ASSERT_FALSE(iLimits.IsEmpty());
  EXPECT_EQ(iLimits.GetLowArcNumber(), iLowArc);
  EXPECT_NEAR(iLimits.GetLowLocalParam(), iLow, 1e-12);
  EXPECT_EQ(iLimits.GetHighArcNumber(), iHighArc);
  EXPECT_NEAR(iLimits.GetHighLocalParam(), iHigh, 1e-12);
}
} // namespace

TEST_F(CrvParamTest, DefaultParameterHasNoGeometryBehindIt)
{
  KORCrvParam param;
  ExpectParam(param, 1, 0.0);
  EXPECT_EQ(param.GetReference(), &KORDefaultCrvParamReference);
  ExpectNotValuable(CatchModelerError([&] { param.GetParam(); }), "GetParam");
  ExpectNotValuable(CatchModelerError([&] { param.SetParam(2.0); }), "SetParam");
  // Equal records compare equal without the reference, but operator!= always converts.
  EXPECT_EQ(param == KORCrvParam(), 1);
  ExpectNotValuable(CatchModelerError([&] { (void)(param != KORCrvParam()); }), "GetParam");
}

TEST_F(CrvParamTest, ConstructionLocatesGlobalValuesOnTheKnots)
{
  ExpectParam(KORCrvParam(2.5, &knotRef), 3, 0.5);
  const KORCrvParam other = OnArc(1, 0.0);
  const KORCrvParam fromOther(1.25, other);
  ExpectParam(fromOther, 2, 0.25);
  EXPECT_EQ(fromOther.GetReference(), &knotRef);
  ExpectParam(KORCrvParam(3, 0.75, other), 3, 0.75);
  EXPECT_DOUBLE_EQ(OnArc(3, 0.75).GetParam(), 2.75);
  KORCrvParam moved = OnArc(1, 0.5);
  moved.SetParam(0.5, &monoArc);
  ExpectParam(moved, 1, 0.5);
  EXPECT_EQ(moved.GetReference(), &monoArc);
}

TEST_F(CrvParamTest, OrderIsExactOnArcThenLocalValue)
{
  struct Case
  {
    long arc1;
    double local1;
    long arc2;
    double local2;
    long less, lessEqual, greater, greaterEqual;
  } cases[] = {
    {1, 0.9, 2, 0.1, 1, 1, 0, 0},
    {2, 0.0, 1, 1.0, 0, 0, 1, 1}, // the two sides of a knot are ordered by arc
    {2, 0.5, 2, 0.5, 0, 1, 0, 1},
    {2, 0.5, 2, 0.5 + 1e-15, 1, 1, 0, 0},
    {0, 0.5, -1, 0.7, 0, 0, 1, 1},
  };
  for (const Case& c : cases)
  {
    const KORCrvParam p = OnArc(c.arc1, c.local1);
    const KORCrvParam q = OnArc(c.arc2, c.local2);
    SCOPED_TRACE(testing::Message() << "(" << c.arc1 << "," << c.local1 << ") vs (" << c.arc2 << "," << c.local2 << ")");
    EXPECT_EQ(p < q, c.less);
    EXPECT_EQ(p <= q, c.lessEqual);
    EXPECT_EQ(p > q, c.greater);
    EXPECT_EQ(p >= q, c.greaterEqual);
  }
}

TEST_F(CrvParamTest, EqualityUsesTheToleranceOnOneArcOnly)
{
  struct Case
  {
    long arc1;
    double local1;
    long arc2;
    double local2;
    long equal, different;
  } cases[] = {
    {2, 0.5, 2, 0.5, 1, 0},
    {2, 0.5, 2, 0.5 + 0.5 * KOREpsilon, 1, 0},
    {2, 0.5, 2, 0.5 + 10.0 * KOREpsilon, 0, 1},
    {1, 1.0, 2, 0.0, 0, 0}, // the two sides of one knot: neither equal nor different
    {1, 0.5, 3, 0.5, 0, 1},
  };
  for (const Case& c : cases)
  {
    const KORCrvParam p = OnArc(c.arc1, c.local1);
    const KORCrvParam q = OnArc(c.arc2, c.local2);
    SCOPED_TRACE(testing::Message() << "(" << c.arc1 << "," << c.local1 << ") vs (" << c.arc2 << "," << c.local2 << ")");
    EXPECT_EQ(p == q, c.equal);
    EXPECT_EQ(p != q, c.different);
  }
}

TEST_F(CrvParamTest, RatioBetweenParametersIsLinearOnOneArcAndGlobalAcrossArcs)
{
  // On one arc no reference is asked: the default reference would raise.
  const KORCrvParam p1(KORParamData{0.2, 3}, &KORDefaultCrvParamReference);
  const KORCrvParam p2(KORParamData{0.6, 3}, &KORDefaultCrvParamReference);
  ExpectParam(KORCrvParam(0.5, p1, p2), 3, 0.4);
  ExpectParam(KORCrvParam(1.5, p1, p2), 3, 0.8);

  // Across arcs: the global barycenter (1 - t) 0.5 + t 2.5, located.
  const KORCrvParam across(0.5, OnArc(1, 0.5), OnArc(3, 0.5));
  ExpectParam(across, 2, 0.5);
  EXPECT_EQ(across.GetReference(), &knotRef);

  // The end ratios copy an end, reference included.
  const KORCrvParam q(KORParamData{0.1, 2}, &monoArc);
  EXPECT_EQ(KORCrvParam(1.0, OnArc(1, 0.5), q).GetReference(), &monoArc);
  EXPECT_EQ(KORCrvParam(0.0, OnArc(1, 0.5), q).GetReference(), &knotRef);

  // The result may be one of its own inputs.
  KORCrvParam self = OnArc(2, 0.0);
  self.SetParam(0.5, self, OnArc(2, 1.0));
  ExpectParam(self, 2, 0.5);
}

TEST_F(CrvParamTest, RatioInsideLimitsExtrapolatesThroughTheReference)
{
  const KORCrvLimits limits(KORParamData{0.2, 2}, KORParamData{0.8, 2}, &knotRef, KORNoVerification);
  ExpectParam(KORCrvParam(0.5, limits), 2, 0.5);
  ExpectParam(KORCrvParam(0.0, limits), 2, 0.2);
  // 1.2 + 2 x 0.6 = 2.4 lies on arc 3; the two-parameter form stays on arc 2.
  ExpectParam(KORCrvParam(2.0, limits), 3, 0.4);
  ExpectParam(KORCrvParam(2.0, OnArc(2, 0.2), OnArc(2, 0.8)), 2, 1.4);
  ExpectEmptyLimitsError(CatchModelerError([] { KORCrvParam(0.5, KORCrvLimits()); }), "GetLow", "KORCrvLimits");
}

TEST_F(CrvParamTest, ArithmeticGoesThroughTheGlobalValues)
{
  EXPECT_DOUBLE_EQ(OnArc(3, 0.5) - OnArc(1, 0.25), 2.25);
  KORCrvParam param = OnArc(1, 0.5);
  param += 1.25;
  ExpectParam(param, 2, 0.75);
  const KORCrvParam image = KORCrvParam(1.5, &monoArc) * KORMathTransformation1D(2.0, 1.0);
  ExpectParam(image, 1, 4.0);
  EXPECT_EQ(image.GetReference(), &monoArc);
}

TEST_F(CrvParamTest, ReadingAnEndOfEmptyLimitsRaises)
{
  const KORCrvLimits fresh;
  EXPECT_TRUE(fresh.IsEmpty());
  EXPECT_EQ(fresh.GetLowArcNumber(), 0);
  EXPECT_EQ(fresh.GetHighArcNumber(), 0);
  const KORCrvLimits copy(fresh);
  EXPECT_TRUE(copy.IsEmpty());
  EXPECT_EQ(copy.GetLowArcNumber(), 1);
  EXPECT_EQ(copy.GetHighArcNumber(), 1);

  KORCrvParam p;
  double a = 0.0;
  double b = 0.0;
  long i = 0;
  long j = 0;
  KORCrvLimits out;
  const KORCrvLimits full = Mono(0.0, 1.0);
  struct Case
  {
    const char* name;
    std::function<void()> call;
  } cases[] = {
    {"GetLow", [&] { copy.GetLow(p); }},
    {"GetHigh", [&] { copy.GetHigh(p); }},
    {"GetStartParam", [&] { copy.GetStartParam(); }},
    {"GetEndParam", [&] { copy.GetEndParam(); }},
    {"GetExtremities", [&] { copy.GetExtremities(p, p); }},
    {"GetExtremities", [&] { copy.GetExtremities(a, b); }},
    {"GetLocalExtremities", [&] { copy.GetLocalExtremities(a, b, i, j); }},
    {"GetLowParam", [&] { copy.GetLowParam(); }},
    {"GetHighParam", [&] { copy.GetHighParam(); }},
    {"ApplyTransformation1D", [&] { copy.ApplyTransformation1D(KORMathTransformation1D(1.0, 0.0), out); }},
    {"GetEquivalentParam", [&] { full.GetEquivalentParam(copy, p, p); }},
  };
  for (const Case& c : cases)
    ExpectEmptyLimitsError(CatchModelerError(c.call), c.name, "KORCrvLimits");

  // The equivalent limits are marked empty, with these limits' reference, before the raise.
  out = Mono(5.0, 6.0);
  out.SetReference(&knotRef);
  ExpectEmptyLimitsError(CatchModelerError([&] { full.GetEquivalentLimits(copy, full, out); }), "GetEquivalentLimits",
                         "KORCrvLimits");
  EXPECT_TRUE(out.IsEmpty());
  EXPECT_EQ(out.GetReference(), &monoArc);
}

TEST_F(CrvParamTest, LimitsFromValuesAndParametersAreOrderedOnRequest)
{
  const KORCrvLimits fromValues(2.5, 0.5, &knotRef);
  ExpectEnds(fromValues, 1, 0.5, 3, 0.5);
  double low = 0.0;
  double high = 0.0;
  fromValues.GetExtremities(low, high);
  EXPECT_EQ(low, 0.5);
  EXPECT_EQ(high, 2.5);

  const KORCrvParam late = OnArc(3, 0.1);
  const KORCrvParam early = OnArc(2, 0.9);
  ExpectEnds(KORCrvLimits(late, early, KORVerifyOrder), 2, 0.9, 3, 0.1);
  ExpectEnds(KORCrvLimits(late, early, KORNoVerification), 3, 0.1, 2, 0.9);

  // Setting one end of empty limits sets both.
  KORCrvLimits grown;
  grown.SetHigh(late);
  ExpectEnds(grown, 3, 0.1, 3, 0.1);
  EXPECT_EQ(grown.GetReference(), &knotRef);
  grown.SetStartParam(early);
  ExpectEnds(grown, 2, 0.9, 3, 0.1);
}

TEST_F(CrvParamTest, EqualityOfLimitsComparesEndsExactly)
{
  KORCrvLimits otherRef = Mono(1.0, 2.0);
  otherRef.SetReference(&knotRef);
  struct Case
  {
    KORCrvLimits a, b;
    long equal;
  } cases[] = {
    {KORCrvLimits(), KORCrvLimits(KORCrvLimits()), 1},
    {KORCrvLimits(), Mono(0.0, 0.0), 0},
    {Mono(1.0, 2.0), otherRef, 1},
    {Mono(1.0, 2.0), Mono(1.0, 2.0 + 1e-15), 0},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.a == c.b, c.equal);
    EXPECT_EQ(c.a != c.b, 1 - c.equal);
  }
}

TEST_F(CrvParamTest, IntersectionAndUnion)
{
  struct Case
  {
    KORCrvLimits a, b;
    bool emptyIntersection;
    double interLow, interHigh, unionLow, unionHigh;
  } cases[] = {
    {Mono(1.0, 2.0), Mono(2.0, 3.0), false, 2.0, 2.0, 1.0, 3.0}, // touching in one point
    {Mono(1.0, 2.0), Mono(3.0, 4.0), true, 0.0, 0.0, 1.0, 4.0},
    {Mono(1.0, 4.0), Mono(2.0, 3.0), false, 2.0, 3.0, 1.0, 4.0},
    {KORCrvLimits(), Mono(2.0, 3.0), true, 0.0, 0.0, 2.0, 3.0},
  };
  for (const Case& c : cases)
  {
    KORCrvLimits inter;
    inter.SetReference(&knotRef);
    inter.SetToIntersection(c.a, c.b);
    EXPECT_EQ(inter.GetReference(), c.a.GetReference());
    EXPECT_EQ(inter.IsEmpty() != 0, c.emptyIntersection);
    if (!c.emptyIntersection)
      ExpectEnds(inter, 1, c.interLow, 1, c.interHigh);
    KORCrvLimits uni;
    uni.SetToUnion(c.a, c.b);
    EXPECT_EQ(uni.GetReference(), c.a.GetReference());
    ExpectEnds(uni, 1, c.unionLow, 1, c.unionHigh);
  }
  // Either argument may be the target.
  KORCrvLimits self = Mono(1.0, 4.0);
  self.SetToIntersection(Mono(2.0, 5.0), self);
  ExpectEnds(self, 1, 2.0, 1, 4.0);
}

TEST_F(CrvParamTest, GrowthByParametersValuesAndLimits)
{
  KORCrvLimits limits;
  limits.AddInside(OnArc(2, 0.5));
  ExpectEnds(limits, 2, 0.5, 2, 0.5);
  limits.AddInside(OnArc(1, 0.5));
  limits.AddInside(2.75);
  ExpectEnds(limits, 1, 0.5, 3, 0.75);

  // Empty limits take the reference of the limits added, and nothing else when those are empty.
  KORCrvLimits target = Mono(1.0, 2.0);
  target.SetToEmpty();
  KORCrvLimits other;
  other.SetReference(&knotRef);
  target.AddInside(other);
  EXPECT_TRUE(target.IsEmpty());
  EXPECT_EQ(target.GetReference(), &knotRef);
  EXPECT_EQ(target.GetLowLocalParam(), 1.0);
  target.AddInside(Mono(3.0, 4.0));
  ExpectEnds(target, 1, 3.0, 1, 4.0);
  target.AddInside(Mono(0.0, 3.5));
  ExpectEnds(target, 1, 0.0, 1, 4.0);

  KORCrvLimits byValue;
  byValue.SetReference(&knotRef);
  byValue.AddInside(1.5);
  ExpectEnds(byValue, 2, 0.5, 2, 0.5);
}

TEST_F(CrvParamTest, IntersectionAndContainmentTests)
{
  const KORCrvLimits base = Mono(1.0, 2.0);
  struct Case
  {
    KORCrvLimits other;
    long intersecting, containing, containingWithTolerance;
  } cases[] = {
    {Mono(2.0, 3.0), 1, 0, 0},
    {Mono(2.0 + 1e-3, 3.0), 0, 0, 0},
    {Mono(1.0, 2.0), 1, 1, 1},
    {Mono(0.95, 2.0), 1, 0, 1},
    {KORCrvLimits(), 0, 0, 0},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(base.IsIntersecting(c.other), c.intersecting);
    EXPECT_EQ(base.IsContaining(c.other), c.containing);
    EXPECT_EQ(base.IsContaining(c.other, 0.1), c.containingWithTolerance);
  }
  EXPECT_EQ(base.IsContaining(KORCrvParam(2.0, &monoArc)), 1);
  EXPECT_EQ(base.IsContaining(KORCrvParam(2.05, &monoArc)), 0);
  EXPECT_EQ(base.IsContaining(KORCrvParam(2.05, &monoArc), 0.1), 1);
  EXPECT_EQ(KORCrvLimits().IsContaining(KORCrvParam(0.0, &monoArc)), 0);
}

TEST_F(CrvParamTest, DistanceFromLimitsToParameters)
{
  const KORCrvLimits limits(KORParamData{0.25, 2}, KORParamData{0.5, 3}, &knotRef, KORNoVerification);
  const KORCrvLimits oneArc(KORParamData{0.25, 2}, KORParamData{0.75, 2}, &knotRef, KORNoVerification);
  struct Case
  {
    const KORCrvLimits* limits;
    KORCrvParam param;
    double distance;
  } cases[] = {
    {&limits, OnArc(1, 0.5), 0.75},  // arc before the low end
    {&limits, OnArc(3, 0.75), 0.25}, // beyond the high end on its arc
    {&limits, OnArc(2, 0.1), 0.15},  // before the low end on its arc
    {&limits, OnArc(2, 0.9), 0.0},
    {&oneArc, OnArc(2, 0.1), 0.15},
    {&oneArc, OnArc(2, 0.95), 0.2},
    {&oneArc, OnArc(2, 0.5), 0.0},
    {&oneArc, KORCrvParam(KORParamData{4.0, 3}, &monoArc), 2.25}, // converted through its own reference
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.limits->DistanceTo(c.param), c.distance, 1e-14);
}

TEST_F(CrvParamTest, TransformedLimitsKeepTheirEndsInOrder)
{
  KORCrvLimits image;
  Mono(1.0, 2.0).ApplyTransformation1D(KORMathTransformation1D(-2.0, 1.0), image);
  ExpectEnds(image, 1, -3.0, 1, -1.0);
  EXPECT_EQ(image.GetReference(), &monoArc);
}

TEST_F(CrvParamTest, PeriodicContainmentShiftsTheTransformationByWholePeriods)
{
  const KORCrvLimits window = Mono(0.0, KOR2PI);
  double coefficients[2] = {};
  struct Case
  {
    double low, high;
    long contained;
    double translation;
  } cases[] = {
    {KOR2PI + 0.5, KOR2PI + 1.0, 1, -KOR2PI},
    {-1.0, -0.5, 1, KOR2PI},
    {1000.0 * KOR2PI + 0.5, 1000.0 * KOR2PI + 1.0, 1, -1000.0 * KOR2PI},
    {1.0, 2.0, 1, 0.0},
    {-1.0, 1.0, 0, 0.0}, // longer than no shift can help
  };
  for (const Case& c : cases)
  {
    KORMathTransformation1D t(1.0, 0.0);
    SCOPED_TRACE(testing::Message() << "[" << c.low << ", " << c.high << "]");
    EXPECT_EQ(window.IsContaining(Mono(c.low, c.high), t, KOR2PI, 1e-9), c.contained);
    t.GetCoef(coefficients);
    EXPECT_EQ(coefficients[0], 1.0);
    EXPECT_NEAR(coefficients[1], c.translation, 1e-9);
  }
  KORMathTransformation1D t(1.0, 0.0);
  EXPECT_EQ(window.IsContaining(Mono(KOR2PI + 0.5, KOR2PI + 1.0), t, 0.0, 1e-9), 0);
}

TEST_F(CrvParamTest, PeriodicContainmentRefusesPeriodsAndValuesThatCannotBeReduced)
{
  const KORCrvLimits window = Mono(0.0, KOR2PI);
  const double inf = std::numeric_limits<double>::infinity();
  struct Case
  {
    double period;
    KORCrvLimits other;
    unsigned int id;
  } cases[] = {
    {-KOR2PI, Mono(7.0, 7.5), 0x20008},
    {inf, Mono(7.0, 7.5), 0x20008},
    {std::nan(""), Mono(7.0, 7.5), 0x20008},
    {KOR2PI, Mono(7.0, inf), 0x20009},
  };
  for (const Case& c : cases)
  {
    KORMathTransformation1D t(1.0, 0.0);
    const RaisedError error = CatchModelerError([&] { window.IsContaining(c.other, t, c.period, 1e-9); });
    EXPECT_TRUE(error.raised && !error.internal);
    EXPECT_EQ(error.id, c.id);
  }
}

TEST_F(CrvParamTest, EquivalentLimitsAndParametersFollowTheAffineMap)
{
  const KORCrvLimits target = Mono(10.0, 20.0);
  KORCrvLimits out;
  target.GetEquivalentLimits(Mono(0.0, 1.0), Mono(0.25, 0.5), out);
  ExpectEnds(out, 1, 12.5, 1, 15.0);
  target.GetEquivalentLimits(Mono(0.0, 1.0), Mono(0.0, 1.0), out);
  EXPECT_TRUE(out == target);
  target.GetEquivalentLimits(Mono(0.0, 1.0), KORCrvLimits(), out);
  EXPECT_TRUE(out.IsEmpty());

  KORCrvParam param;
  target.GetEquivalentParam(Mono(0.0, 4.0), KORCrvParam(3.0, &monoArc), param);
  ExpectParam(param, 1, 17.5);
  EXPECT_EQ(param.GetReference(), &monoArc);

  // Iso-parametric curve of a surface over u in [0, 4], v in [10, 20].
  const KORSurParamRefMonoPatch patch;
  const KORSurLimits surface(KORMathPoint2D(0.0, 10.0), KORMathPoint2D(4.0, 20.0), &patch, KORVerifyOrder);
  const KORCrvLimits unit = Mono(0.0, 1.0);
  unit.GetEquivalentParam(surface, KORSurParam(1.0, 15.0, &patch), KORIsoParameterU, param);
  ExpectParam(param, 1, 0.5);
  unit.GetEquivalentParam(surface, KORSurParam(1.0, 15.0, &patch), KORIsoParameterV, param);
  ExpectParam(param, 1, 0.25);
  const KORSurLimits part(KORMathPoint2D(1.0, 12.0), KORMathPoint2D(3.0, 18.0), &patch, KORVerifyOrder);
  unit.GetEquivalentLimits(surface, part, KORIsoParameterU, out);
  ExpectEnds(out, 1, 0.2, 1, 0.8);
}

TEST_F(CrvParamTest, EvenlySpacedSetsLocateEachEntry)
{
  const KORCrvLimits limits(0.5, 2.5, &knotRef);
  const KORSetOfCrvParams set(5, limits);
  ASSERT_EQ(set.GetNumberOfPoints(), 5);
  EXPECT_EQ(set.GetReference(), &knotRef);
  for (long i = 0; i < 5; ++i)
  {
    KORCrvParam p;
    set.GetPoint(i, p);
    EXPECT_EQ(p.GetReference(), &knotRef);
    EXPECT_NEAR(p.GetParam(), 0.5 + 0.5 * static_cast<double>(i), 1e-15);
  }
  ExpectParam(KORCrvParam(set.GetArrayPositions()[0], &knotRef), 1, 0.5);
  ExpectParam(KORCrvParam(set.GetArrayPositions()[4], &knotRef), 3, 0.5);
  const KORSetOfCrvParams single(1, limits);
  ASSERT_EQ(single.GetNumberOfPoints(), 1);
  EXPECT_EQ(single.GetPoint(0), 0.5);
  const KORSetOfCrvParams none(0, limits);
  EXPECT_EQ(none.GetNumberOfPoints(), 0);
  EXPECT_EQ(none.GetArrayPositions(), nullptr);
  ExpectEmptyLimitsError(CatchModelerError([] { KORSetOfCrvParams(3, KORCrvLimits()); }), "GetLow", "KORCrvLimits");
}

TEST_F(CrvParamTest, SetsKeepTheirEntriesWhenResizedCompressedAndCopied)
{
  KORSetOfCrvParams set(5, &knotRef);
  for (long i = 0; i < 5; ++i)
    set.SetPoint(i, KORParamData{0.1 * static_cast<double>(i), i + 1});
  set.SetNumberOfPoints(2);
  set.Compress();
  set.SetNumberOfPoints(3);
  ASSERT_EQ(set.GetNumberOfPoints(), 3);
  const KORParamData* entries = set.GetArrayPositions();
  EXPECT_EQ(entries[0].arcNumber, 1);
  EXPECT_EQ(entries[1].arcNumber, 2);
  EXPECT_EQ(entries[1].localParam, 0.1);

  // Shrinking without compressing keeps the entries beyond the count.
  KORSetOfCrvParams kept(4, &knotRef);
  kept.SetPoint(3, OnArc(3, 0.75));
  kept.SetNumberOfPoints(1);
  kept.SetNumberOfPoints(6);
  EXPECT_EQ(kept.GetArrayPositions()[3].arcNumber, 3);
  EXPECT_EQ(kept.GetArrayPositions()[3].localParam, 0.75);

  KORSetOfCrvParams copy(kept);
  ASSERT_EQ(copy.GetNumberOfPoints(), 6);
  EXPECT_EQ(copy.GetArrayPositions()[3].localParam, 0.75);
  EXPECT_NE(copy.GetArrayPositions(), kept.GetArrayPositions());
  KORSetOfCrvParams assigned;
  assigned = set;
  EXPECT_EQ(assigned.GetNumberOfPoints(), 3);
  EXPECT_EQ(assigned.GetReference(), &knotRef);
  EXPECT_EQ(assigned.GetArrayPositions()[1].localParam, 0.1);

  // A negative count allocates nothing.
  KORSetOfCrvParams negative(-3, &knotRef);
  EXPECT_EQ(negative.GetArrayPositions(), nullptr);
  negative.Compress();
  EXPECT_EQ(negative.GetArrayPositions(), nullptr);
}
