#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvParamRefMonoArc.h"
#include "KORKnotVector.h"
#include "KORMathBox2D.h"
#include "KORMathConstants.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector2D.h"
#include "KORSetOfSurParams.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurParamRefMonoPatch.h"
#include "KORTOVOutput.h"
#include "ParamTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace
{
// A surface of two patches in u on knots 0, 1, 2 and one patch in v.
class SurParamTest : public testing::Test
{
protected:
  static constexpr double kKnotValues[3] = {0.0, 1.0, 2.0};
  static constexpr long kMultiplicities[3] = {2, 1, 2};
  KORKnotVector knotsU{1, 0, 3, kKnotValues, kMultiplicities};
  TestKnotSurReference knotRef{&knotsU, nullptr};
  KORSurParamRefMonoPatch monoPatch;

  KORSurLimits Mono(double iUMin, double iVMin, double iUMax, double iVMax) const
  {
    KORSurLimits limits;
    limits.SetExtremities(iUMin, iVMin, iUMax, iVMax, &monoPatch);
    return limits;
  }
};

void ExpectRecords(const KORSurParam& iParam, long iPatchU, double iU, long iPatchV, double iV)
{
  EXPECT_EQ(iParam.GetPatchNumberU(), iPatchU);
  EXPECT_NEAR(iParam.GetLocalParamU(), iU, 1e-14);
  EXPECT_EQ(iParam.GetPatchNumberV(), iPatchV);
  EXPECT_NEAR(iParam.GetLocalParamV(), iV, 1e-14);
}

void ExpectValues(const KORSurLimits& iLimits, double iUMin, double iVMin, double iUMax, double iVMax)
{
  double umin = 0.0;
  double vmin = 0.0;
  double umax = 0.0;
  double vmax = 0.0;
  iLimits.GetExtremities(umin, vmin, umax, vmax);
  EXPECT_NEAR(umin, iUMin, 1e-12);
  EXPECT_NEAR(vmin, iVMin, 1e-12);
  EXPECT_NEAR(umax, iUMax, 1e-12);
  EXPECT_NEAR(vmax, iVMax, 1e-12);
}
} // namespace

TEST_F(SurParamTest, ParametersLocateEachDirectionOnItsKnots)
{
  const KORSurParam param(1.5, 7.0, &knotRef);
  ExpectRecords(param, 2, 0.5, 1, 7.0);
  double u = 0.0;
  double v = 0.0;
  param.GetParams(u, v);
  EXPECT_EQ(u, 1.5);
  EXPECT_EQ(v, 7.0);
  KORSurParam moved = param;
  moved.SetParamU(0.25);
  ExpectRecords(moved, 1, 0.25, 1, 7.0);
  EXPECT_DOUBLE_EQ(param.DistanceTo(KORSurParam(1.5 - 3.0, 7.0 + 4.0, &monoPatch)), 5.0);
  EXPECT_DOUBLE_EQ(param.SquareDistanceTo(KORSurParam(2.5, 8.0, &monoPatch)), 2.0);

  KORSurParam fresh;
  ExpectRecords(fresh, 1, 0.0, 1, 0.0);
  ExpectNotValuable(CatchModelerError([&] { fresh.GetParamV(); }), "GetParamV");
  ExpectNotValuable(CatchModelerError([&] { fresh.SetParamU(1.0); }), "SetParamU");
}

TEST_F(SurParamTest, EqualityIsExactOnPatchesAndLocalValues)
{
  const KORSurParam onKnotLow(1, 1.0, 1, 0.5, &knotRef);
  const KORSurParam onKnotHigh(2, 0.0, 1, 0.5, &knotRef);
  EXPECT_DOUBLE_EQ(onKnotLow.GetParamU(), onKnotHigh.GetParamU());
  EXPECT_EQ(onKnotLow == onKnotHigh, 0);
  EXPECT_EQ(onKnotLow != onKnotHigh, 1);
  // No reference is asked: the default one would raise.
  const KORSurParam a(2, 0.25, 3, 0.5, &KORDefaultSurParamReference);
  EXPECT_EQ(a == KORSurParam(2, 0.25, 3, 0.5, &monoPatch), 1);
  EXPECT_EQ(a != KORSurParam(2, 0.25, 3, 0.5 + 1e-15, &monoPatch), 1);
}

TEST_F(SurParamTest, RatiosWorkOnEachDirectionAlone)
{
  const KORSurParam p1(2, 0.2, 1, 1.0, &knotRef);
  const KORSurParam p2(2, 0.6, 1, 3.0, &knotRef);
  const KORSurParam within(0.5, 0.5, p1, p2);
  ExpectRecords(within, 2, 0.4, 1, 2.0);
  ExpectRecords(KORSurParam(0.0, 1.0, p1, p2), 2, 0.2, 1, 3.0);
  // Outside 0..1 the global value is located again: 1.2 - 1.5 x 0.4 = 0.6 lies on patch 1.
  ExpectRecords(KORSurParam(-1.5, 0.25, p1, p2), 1, 0.6, 1, 1.5);
  // Different patches: through the global values.
  ExpectRecords(KORSurParam(0.75, 0.75, KORSurParam(1, 0.5, 1, 0.0, &knotRef), KORSurParam(2, 0.5, 1, 1.0, &knotRef)),
                2, 0.25, 1, 0.75);

  // Inside limits: the corners of the limits, located as the ends of an interval.
  KORSurLimits limits;
  limits.SetExtremities(0.5, 0.0, 1.5, 2.0, &knotRef);
  ExpectRecords(KORSurParam(0.25, 0.5, limits), 1, 0.75, 1, 1.0);
  ExpectEmptyLimitsError(CatchModelerError([] { KORSurParam(0.5, 0.5, KORSurLimits()); }), "GetLow", "KORSurLimits");
}

TEST_F(SurParamTest, ArithmeticGoesThroughTheGlobalValues)
{
  const KORSurParam p(2, 0.5, 1, 4.0, &knotRef);
  const KORSurParam q(1, 0.25, 1, 1.0, &knotRef);
  const KORMathVector2D delta = p - q;
  EXPECT_DOUBLE_EQ(delta.GetX(), 1.25);
  EXPECT_DOUBLE_EQ(delta.GetY(), 3.0);
  ExpectRecords(q + KORMathVector2D(1.0, 0.5), 2, 0.25, 1, 1.5);
  KORSurParam r = q;
  r += KORMathVector2D(0.5, -2.0);
  ExpectRecords(r, 1, 0.75, 1, -1.0);
  // u' = 2 u + 0.75, v' = -v + 1.
  const KORSurParam image = q * KORMathTransformation2D(2.0, 0.0, 0.0, -1.0, 0.75, 1.0);
  ExpectRecords(image, 2, 0.25, 1, 0.0);
}

TEST_F(SurParamTest, ReadingCornersOfEmptyLimitsRaises)
{
  const KORSurLimits fresh;
  KORMathBox2D box;
  fresh.Get2DBox(box);
  EXPECT_TRUE(box.IsEmpty());
  KORSurParam p;
  double a = 0.0;
  long i = 0;
  KORSurLimits out;
  struct Case
  {
    const char* name;
    std::function<void()> call;
  } cases[] = {
    {"GetMiddle", [&] { fresh.GetMiddle(a, a); }},
    {"GetLow", [&] { fresh.GetLow(p); }},
    {"GetHigh", [&] { fresh.GetHigh(p); }},
    {"GetExtremities", [&] { fresh.GetExtremities(p, p); }},
    {"GetExtremities", [&] { fresh.GetExtremities(a, a, a, a); }},
    {"GetLocalExtremities", [&] { fresh.GetLocalExtremities(a, a, a, a, i, i, i, i); }},
    {"GetStartParam", [&] { fresh.GetStartParam(); }},
    {"GetEndParam", [&] { fresh.GetEndParam(); }},
    {"ApplyTransformation2D", [&] { fresh.ApplyTransformation2D(KORMathTransformation2D(), out); }},
  };
  for (const Case& c : cases)
    ExpectEmptyLimitsError(CatchModelerError(c.call), c.name, "KORSurLimits");
}

TEST_F(SurParamTest, LimitsFromPointsAreOrderedOnRequestAndReportDisorder)
{
  const KORSurLimits ordered(KORMathPoint2D(3.0, 1.0), KORMathPoint2D(1.0, 2.0), &monoPatch, KORVerifyOrder);
  ExpectValues(ordered, 1.0, 1.0, 3.0, 2.0);
  double u = 0.0;
  double v = 0.0;
  ordered.GetMiddle(u, v);
  EXPECT_EQ(u, 2.0);
  EXPECT_EQ(v, 1.5);

  // Values out of order are returned as they are, with a message on the error output.
  std::ostringstream errors;
  std::ostream* previous = KORTOVOutput::_std_err.SetStream(&errors);
  const KORSurLimits kept(KORMathPoint2D(3.0, 1.0), KORMathPoint2D(1.0, 2.0), &monoPatch, KORNoVerification);
  ExpectValues(kept, 3.0, 1.0, 1.0, 2.0);
  ExpectValues(ordered, 1.0, 1.0, 3.0, 2.0);
  const KORSurLimits fromRecords(KORParamData{0.5, 2}, KORParamData{1.0, 1}, KORParamData{0.25, 1},
                                 KORParamData{2.0, 1}, &knotRef, KORNoVerification);
  ExpectValues(fromRecords, 1.5, 1.0, 0.25, 2.0);
  KORTOVOutput::_std_err.SetStream(previous);
  EXPECT_EQ(errors.str(), "erreur dans KORSurLimits::GetExtremities(double ..,,,) \n"
                          "erreur dans KORSurLimits::GetExtremities(double ..,,,) \n");

  // From parameters and records, through the reference.
  const KORSurLimits fromParams(KORSurParam(1, 0.5, 1, 9.0, &knotRef), KORSurParam(2, 0.5, 1, 3.0, &knotRef),
                                KORVerifyOrder);
  ExpectValues(fromParams, 0.5, 3.0, 1.5, 9.0);
  EXPECT_EQ(fromParams.GetReference(), &knotRef);
}

TEST_F(SurParamTest, CornersOnAKnotStayInsideTheLimits)
{
  KORSurLimits upper;
  upper.SetExtremities(1.0, 0.0, 2.0, 1.0, &knotRef);
  KORSurParam low;
  upper.GetLow(low);
  ExpectRecords(low, 2, 0.0, 1, 0.0);
  KORSurLimits lower;
  lower.SetExtremities(0.0, 0.0, 1.0, 1.0, &knotRef);
  KORSurParam high;
  lower.GetHigh(high);
  ExpectRecords(high, 1, 1.0, 1, 1.0);
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  long patches[4] = {};
  upper.GetLocalExtremities(lowU, lowV, highU, highV, patches[0], patches[1], patches[2], patches[3]);
  EXPECT_EQ(patches[0], 2);
  EXPECT_EQ(patches[2], 2);
  EXPECT_EQ(lowU, 0.0);
  EXPECT_EQ(highU, 1.0);
  // The start and end parameters locate each value by itself.
  EXPECT_DOUBLE_EQ(lower.GetEndParam().GetParamU(), 1.0);
}

TEST_F(SurParamTest, IntersectionUnionAndGrowth)
{
  KORSurLimits inter;
  inter.SetToIntersection(Mono(0.0, 0.0, 2.0, 2.0), Mono(1.0, -1.0, 3.0, 1.0));
  ExpectValues(inter, 1.0, 0.0, 2.0, 1.0);
  inter.SetToIntersection(Mono(0.0, 0.0, 2.0, 2.0), Mono(1.0, 3.0, 3.0, 4.0));
  EXPECT_TRUE(inter.IsEmpty());

  // The union keeps the reference of its target.
  KORSurLimits uni;
  uni.SetToUnion(Mono(0.0, 0.0, 1.0, 1.0), Mono(2.0, -1.0, 3.0, 0.5));
  ExpectValues(uni, 0.0, -1.0, 3.0, 1.0);
  EXPECT_EQ(uni.GetReference(), &KORDefaultSurParamReference);
  uni.SetToUnion(KORSurLimits(), Mono(2.0, -1.0, 3.0, 0.5));
  EXPECT_EQ(uni.GetReference(), &monoPatch);

  KORSurLimits grown;
  grown.AddInside(KORSurParam(1.5, 2.0, &knotRef));
  EXPECT_EQ(grown.GetReference(), &knotRef);
  grown.AddInside(KORMathPoint2D(0.5, 3.0));
  grown.AddInside(Mono(1.0, -1.0, 1.2, 0.0));
  ExpectValues(grown, 0.5, -1.0, 1.5, 3.0);
  EXPECT_EQ(grown.GetReference(), &knotRef);
  KORSurLimits emptyOther;
  emptyOther.SetReference(&monoPatch);
  grown.AddInside(emptyOther);
  EXPECT_EQ(grown.GetReference(), &monoPatch);
  ExpectValues(grown, 0.5, -1.0, 1.5, 3.0);
}

TEST_F(SurParamTest, IntersectionContainmentAndEqualityTests)
{
  const KORSurLimits base = Mono(0.0, 0.0, 1.0, 1.0);
  struct Case
  {
    KORSurLimits other;
    long intersecting, intersectingWithTolerance, containing, containingWithTolerance;
    unsigned char equalU, equalV;
  } cases[] = {
    {Mono(1.15, 0.0, 2.0, 1.0), 0, 1, 0, 0, 0, 1}, // a gap below twice the tolerance
    {Mono(1.25, 0.0, 2.0, 1.0), 0, 0, 0, 0, 0, 1},
    {Mono(1.0, 1.0, 2.0, 2.0), 1, 1, 0, 0, 0, 0},
    {Mono(0.0, -0.05, 1.0, 1.0), 1, 1, 0, 1, 1, 0},
    {KORSurLimits(), 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(base.IsIntersecting(c.other), c.intersecting);
    EXPECT_EQ(base.IsIntersecting(c.other, 0.1), c.intersectingWithTolerance);
    EXPECT_EQ(base.IsContaining(c.other), c.containing);
    EXPECT_EQ(base.IsContaining(c.other, 0.1), c.containingWithTolerance);
    EXPECT_EQ(base.IsEqualU(c.other), c.equalU);
    EXPECT_EQ(base.IsEqualV(c.other), c.equalV);
    EXPECT_EQ(base == c.other, 0);
  }
  EXPECT_EQ(KORSurLimits() == KORSurLimits(), 1);
  EXPECT_EQ(KORSurLimits().IsEqualU(KORSurLimits()), 1);
  EXPECT_EQ(base != Mono(0.0, 0.0, 1.0, 1.0), 0);

  const KORSurParam inside(1.0, 0.5, &monoPatch);
  const KORSurParam outside(1.05, 0.5, &monoPatch);
  EXPECT_EQ(base.IsContaining(inside), 1);
  EXPECT_EQ(base.Contains(outside), 0);
  EXPECT_EQ(base.IsContaining(outside, 0.1), 1);
}

TEST_F(SurParamTest, TransformedLimitsHoldTheFourCorners)
{
  KORSurLimits image;
  // A quarter turn: u' = -v, v' = u.
  Mono(1.0, 0.0, 2.0, 3.0).ApplyTransformation2D(KORMathTransformation2D(0.0, 1.0, -1.0, 0.0, 0.0, 0.0), image);
  ExpectValues(image, -3.0, 1.0, 0.0, 2.0);
  EXPECT_EQ(image.GetReference(), &monoPatch);
}

TEST_F(SurParamTest, PeriodicContainmentShiftsUThenV)
{
  const KORSurLimits window = Mono(0.0, 0.0, KOR2PI, 1.0);
  const KORSurLimits periodicV = Mono(0.0, 0.0, 1.0, KOR2PI);
  struct Case
  {
    const KORSurLimits* window;
    KORSurLimits other;
    double periodU, periodV;
    long contained;
    double translationU, translationV;
  } cases[] = {
    {&window, Mono(KOR2PI + 0.5, 0.2, KOR2PI + 1.0, 0.8), KOR2PI, 0.0, 1, -KOR2PI, 0.0},
    {&window, Mono(-3.0 * KOR2PI + 0.5, 0.2, -3.0 * KOR2PI + 1.0, 0.8), KOR2PI, 0.0, 1, 3.0 * KOR2PI, 0.0},
    {&periodicV, Mono(0.2, -1.0, 0.8, -0.5), 0.0, KOR2PI, 1, 0.0, KOR2PI},
    {&window, Mono(KOR2PI + 0.5, 0.2, KOR2PI + 1.0, 1.5), KOR2PI, 0.0, 0, 0.0, 0.0}, // v does not fit
    {&window, Mono(KOR2PI + 0.5, 0.2, KOR2PI + 1.0, 0.8), 0.0, 0.0, 0, 0.0, 0.0},
  };
  for (const Case& c : cases)
  {
    KORMathTransformation2D t;
    EXPECT_EQ(c.window->IsContaining(c.other, t, c.periodU, c.periodV, 1e-9), c.contained);
    double coefficients[6] = {};
    t.GetCoef(coefficients);
    EXPECT_NEAR(coefficients[4], c.translationU, 1e-9);
    EXPECT_NEAR(coefficients[5], c.translationV, 1e-9);
  }
  KORMathTransformation2D t;
  const RaisedError error =
    CatchModelerError([&] { window.IsContaining(Mono(7.0, 0.2, 7.5, 0.8), t, -KOR2PI, 0.0, 1e-9); });
  EXPECT_TRUE(error.raised && !error.internal);
  EXPECT_EQ(error.id, 0x20008u);
}

TEST_F(SurParamTest, EquivalentParametersFollowTheAffineMap)
{
  const KORSurLimits target = Mono(10.0, 20.0, 20.0, 40.0);
  KORSurParam out;
  target.GetEquivalentParam(Mono(0.0, 0.0, 1.0, 2.0), KORSurParam(0.25, 1.5, &monoPatch), out);
  ExpectRecords(out, 1, 12.5, 1, 35.0);
  KORSurParam untouched(1, 9.0, 1, 9.0, &knotRef);
  target.GetEquivalentParam(KORSurLimits(), KORSurParam(0.25, 1.5, &monoPatch), untouched);
  ExpectRecords(untouched, 1, 9.0, 1, 9.0);

  // Iso-parametric curve along v of a surface over v in [20, 40].
  const KORCrvParamRefMonoArc monoArc;
  const KORSurParam base(12.0, 30.0, &monoPatch);
  target.GetEquivalentParam(KORCrvLimits(0.0, 1.0, &monoArc), KORCrvParam(0.25, &monoArc), KORIsoParameterU, base, out);
  ExpectRecords(out, 1, 12.0, 1, 25.0);
  target.GetEquivalentParam(KORCrvLimits(0.0, 1.0, &monoArc), KORCrvParam(0.25, &monoArc), KORIsoParameterV, base, out);
  ExpectRecords(out, 1, 12.5, 1, 30.0);
  // Curve limits equal to the surface's v range: the curve parameter passes unchanged.
  target.GetEquivalentParam(KORCrvLimits(20.0, 40.0, &monoArc), KORCrvParam(33.0, &monoArc), KORIsoParameterU, base,
                            out);
  ExpectRecords(out, 1, 12.0, 1, 33.0);
  target.GetEquivalentParam(KORCrvLimits(0.0, 1.0, &monoArc), KORCrvParam(0.25, &monoArc), KORIsoParameterNone, base,
                            out);
  EXPECT_TRUE(out == base);
}

TEST_F(SurParamTest, SetsKeepBothDirectionsTogether)
{
  KORSetOfSurParams none(&knotRef, 0);
  const KORParamData* u = nullptr;
  const KORParamData* v = nullptr;
  none.GetArrayPositions(u, v);
  EXPECT_EQ(u, nullptr);
  EXPECT_EQ(v, nullptr);
  none.SetNumberOfPoints(4);
  none.GetArrayPositions(u, v);
  EXPECT_NE(u, nullptr);
  EXPECT_NE(v, nullptr);

  KORSetOfSurParams set(KORSurParam(0.5, 0.5, &knotRef), 3);
  set.SetPoint(0, KORSurParam(1.5, 4.0, &monoPatch));
  set.SetPoint(2, KORParamData{0.5, 1}, KORParamData{9.0, 1});
  set.SetNumberOfPoints(1);
  set.Compress();
  set.SetNumberOfPoints(2);
  KORSurParam entry;
  set.GetPoint(0, entry);
  EXPECT_EQ(entry.GetReference(), &knotRef);
  ExpectRecords(entry, 1, 1.5, 1, 4.0);

  const KORSetOfSurParams copy(set);
  EXPECT_EQ(copy.GetNumberOfPoints(), 2);
  copy.GetPoint(0, entry);
  ExpectRecords(entry, 1, 1.5, 1, 4.0);
  KORSetOfSurParams assigned;
  assigned = copy;
  assigned.SetReference(KORSurParam(0.0, 0.0, &monoPatch));
  EXPECT_EQ(assigned.GetReference(), &monoPatch);
  EXPECT_EQ(assigned.GetNumberOfPoints(), 2);
}
