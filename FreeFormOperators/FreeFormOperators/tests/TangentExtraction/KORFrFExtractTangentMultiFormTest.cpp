#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORExtractMarching.h"
#include "KORFitting.h"
#include "Support/KORFrFCombGeometry.h"
#include "KORFrFExtractCompositeTangentMultiForm.h"
#include "KORFrFExtractTangentMultiForm.h"
#include "KORFrFNurbsMultiForm.h"
#include "TangentExtraction/KORFrFTangentExtractionSupport.h"
#include "Support/KORFrFTestContainer.h"
#include "KORKnotVector.h"
#include "KORMathInputError.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORSplineLaw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace
{
// The scale of the target vectors at the container's resolution of 0.001.
constexpr double TangentScale = 10.0;

KORCrvLimits TangentLimitsOf(const KORCurve* iCurve) { return KORFrFLimitsOf(iCurve); }

// The largest gap, over dense parameters of the p-line, between form 1 and the curve and between
// form 2 - form 1 and the expected cross vector.
template <class Expected>
void ExpectCombAlong(const KORPLine* iLine, const KORFrFNurbsMultiForm& iComb, Expected iExpected, double iTolerance)
{
  ASSERT_EQ(iComb.GetNumberOfForms(), 2);
  const KORFrFFormEvaluator curve(iComb, 0), moved(iComb, 1);
  const KORCrvLimits limits = TangentLimitsOf(iLine);
  const double t0 = limits.GetLowParam(), t1 = limits.GetHighParam();
  for (int k = 0; k <= 200; ++k)
  {
    const double t = t0 + (t1 - t0) * k / 200.0;
    const KORCrvParam param = iLine->CreateParam(t);
    const KORMathPoint onCurve = iLine->EvalPoint(param);
    const KORMathPoint first = curve(t);
    EXPECT_LT((first - onCurve).Norm(), iTolerance) << "t = " << t;
    EXPECT_LT(((moved(t) - first) - iExpected(param)).Norm(), 2.0 * iTolerance) << "t = " << t;
  }
}

// A fitting operator that refuses to run with the error it is given.
class RefusingFitting : public KORFitting
{
public:
  explicit RefusingFitting(bool iMathError) : _mathError(iMathError) {}
  void Run() override
  {
    if (_mathError)
    {
      KORMathInputError error(0x2000d);
      error.Throw(__FILE__, __LINE__);
    }
    KORFrFRaise(0x20008, __FILE__, __LINE__, "RefusingFitting");
  }
  void SetNumberOfFormsAndPoints(long, long, long) override {}
  void SetFormPoints(long, KORMathSetOfPointsND*, long) override {}
  void SetDimension(long) override {}
  void SetFormTangents(long, double*, double*) override {}
  void SetImposedKnots(long, long*, long*) override {}
  void SetSinglePass() override {}
  void SetDegree(long) override {}
  void SetParameters(double*) override {}
  void NoOperation() override {}
  KORFrFNurbsMultiForm* GetResult() override { return nullptr; }
  long GetReservedCount() override { return 0; }
  double* GetParameters() override { return nullptr; }
  double GetMaxDeviation() override { return 0.0; }
  void KeepWorstPointIndex() override {}

private:
  bool _mathError;
};

class RefusedExtraction : public KORFrFExtractTangentMultiForm
{
public:
  RefusedExtraction(const KORPCurve* iCurve, const KORMathVector* iReference, bool iMathError)
    : KORFrFExtractTangentMultiForm(iCurve, nullptr, 1, 0.001, iReference), _mathError(iMathError)
  {
  }

protected:
  KORFitting* NewFitting(KORMathSetOfPointsNDTwoTangents*) const override { return new RefusingFitting(_mathError); }

private:
  bool _mathError;
};

double PairLength(const KORFrFNurbsMultiForm& iComb, long iPole)
{
  return (iComb.GetOneControlPoint(iPole, 2) - iComb.GetOneControlPoint(iPole, 1)).Norm();
}
} // namespace

TEST(KORFrFExtractTangentMultiForm, AlongAnIsoLineOfABicubicTheCombIsTheScaledCrossDerivative)
{
  KORFrFTestContainer container;
  KORNurbsSurface* patch = KORFrFCurvedBicubic(container.Factory());
  KORPLine* line = KORFrFPLineOn(container.Factory(), patch, 0.3, 0.0, 0.3, 1.0);
  for (const long choice : {1L, -1L, 2L})
  {
    KORFrFExtractTangentMultiForm extraction(line, nullptr, 1, 0.001, choice);
    extraction.Run();
    std::unique_ptr<KORFrFNurbsMultiForm> comb(extraction.GetTangentMultiForm());
    ASSERT_NE(comb, nullptr);
    ExpectCombAlong(
      line, *comb,
      [&](const KORCrvParam& iParam) {
        KORSurParam uv;
        line->EvalUV(iParam, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
        KORMathVector su, sv;
        patch->EvalFirstDeriv(uv, su, sv);
        KORMathVector cross = choice == 2 ? sv : su;
        cross.Normalize();
        return (choice < 0 ? -TangentScale : TangentScale) * cross;
      },
      0.001);
  }
}

TEST(KORFrFExtractTangentMultiForm, OnAPlaneTheReferenceVectorOnlyChoosesTheSide)
{
  KORFrFTestContainer container;
  KORPlane* plane = KORFrFFlatPlane(container.Factory(), 1.0);
  // A diagonal segment: the cross vector lies in the plane, perpendicular to it.
  KORPLine* line = KORFrFPLineOn(container.Factory(), plane, 0.0, 0.0, 2.0, 1.0);
  const KORMathVector side(-1.0, 0.0, 5.0);
  KORFrFExtractTangentMultiForm extraction(line, nullptr, 1, 0.001, &side);
  extraction.Run();
  std::unique_ptr<KORFrFNurbsMultiForm> comb(extraction.GetTangentMultiForm());
  ASSERT_NE(comb, nullptr);
  const KORMathVector expected = TangentScale / std::sqrt(5.0) * KORMathVector(-1.0, 2.0, 0.0);
  ExpectCombAlong(line, *comb, [&](const KORCrvParam&) { return expected; }, 0.001);
}

TEST(KORFrFExtractTangentMultiForm, OrientationMinusOneReturnsTheCombInverted)
{
  KORFrFTestContainer container;
  KORNurbsSurface* patch = KORFrFCurvedBicubic(container.Factory());
  KORPLine* line = KORFrFPLineOn(container.Factory(), patch, 0.0, 0.2, 1.0, 0.7);
  KORFrFExtractTangentMultiForm forward(line, nullptr, 1, 0.001, 2L), backward(line, nullptr, -1, 0.001, 2L);
  forward.Run();
  backward.Run();
  std::unique_ptr<KORFrFNurbsMultiForm> a(forward.GetTangentMultiForm()), b(backward.GetTangentMultiForm());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  const long n = a->GetNumberOfCPsByForm();
  ASSERT_EQ(b->GetNumberOfCPsByForm(), n);
  for (long i = 1; i <= n; ++i)
    for (long f = 1; f <= 2; ++f)
      EXPECT_LT((a->GetOneControlPoint(i, f) - b->GetOneControlPoint(n + 1 - i, f)).Norm(), 1e-12);
}

TEST(KORFrFExtractTangentMultiForm, LawOfNormsAndImposedNormsRescaleToTheGivenLengths)
{
  KORFrFTestContainer container;
  KORPlane* plane = KORFrFFlatPlane(container.Factory());
  KORPLine* line = KORFrFPLineOn(container.Factory(), plane, 0.0, 0.0, 3.0, 0.0);
  const KORMathVector start(0.0, 1.0, 0.0), end(0.0, 3.0, 0.0);
  KORFrFExtractTangentMultiForm extraction(line, nullptr, 1, 0.001, &start, &end, nullptr);
  extraction.ComputeLawOfNorms(0);
  extraction.ImposeNormValues();
  extraction.Run();
  std::unique_ptr<KORFrFNurbsMultiForm> comb(extraction.GetTangentMultiForm());
  ASSERT_NE(comb, nullptr);
  const long n = comb->GetNumberOfCPsByForm();
  EXPECT_NEAR(PairLength(*comb, 1), 1.0, 1e-12);
  EXPECT_NEAR(PairLength(*comb, n), 3.0, 1e-3);
  // The lengths run linearly from 1 to 3 along the line, the direction staying +y.
  ExpectCombAlong(
    line, *comb, [&](const KORCrvParam& iParam) { return KORMathVector(0.0, 1.0 + 2.0 * iParam.GetParam() / 3.0, 0.0); },
    0.001);
}

TEST(KORFrFExtractTangentMultiForm, TheErrorLawGivesBackTheNormalComponentOfTheStartVector)
{
  KORFrFTestContainer container;
  KORPlane* plane = KORFrFFlatPlane(container.Factory());
  KORPLine* line = KORFrFPLineOn(container.Factory(), plane, 0.0, 0.0, 2.0, 0.0);
  const KORMathVector start(0.0, std::sqrt(0.5), std::sqrt(0.5));
  for (const bool errorLaw : {false, true})
  {
    KORFrFExtractTangentMultiForm extraction(line, nullptr, 1, 0.001, &start, nullptr, nullptr);
    if (errorLaw)
      extraction.ComputeErrorLaw();
    extraction.Run();
    std::unique_ptr<KORFrFNurbsMultiForm> comb(extraction.GetTangentMultiForm());
    ASSERT_NE(comb, nullptr);
    // The normal component runs from the start vector's at the start to none at the end.
    const KORCrvLimits limits = TangentLimitsOf(line);
    ExpectCombAlong(
      line, *comb,
      [&](const KORCrvParam& iParam) {
        const double s = (iParam.GetParam() - limits.GetLowParam()) / (limits.GetHighParam() - limits.GetLowParam());
        KORMathVector expected(0.0, std::sqrt(0.5), errorLaw ? (1.0 - s) * std::sqrt(0.5) : 0.0);
        expected.Normalize();
        return TangentScale * expected;
      },
      0.001);
  }
}

TEST(KORFrFExtractTangentMultiForm, ImposedNormsOfANullCombLeaveItFinite)
{
  KORFrFTestContainer container;
  KORPlane* plane = KORFrFFlatPlane(container.Factory());
  KORPLine* line = KORFrFPLineOn(container.Factory(), plane, 0.0, 0.0, 1.0, 1.0);
  KORMathVector null(0.0, 0.0, 0.0);
  KORFrFExtractTangentMultiForm extraction(line, nullptr, 1, 0.001, nullptr, nullptr, &null);
  extraction.ImposeMinimalNorm(2.0);
  extraction.Run();
  std::unique_ptr<KORFrFNurbsMultiForm> comb(extraction.GetTangentMultiForm());
  ASSERT_NE(comb, nullptr);
  for (long i = 1; i <= comb->GetNumberOfCPsByForm(); ++i)
  {
    const KORMathPoint moved = comb->GetOneControlPoint(i, 2);
    ASSERT_TRUE(std::isfinite(moved.GetX()) && std::isfinite(moved.GetY()) && std::isfinite(moved.GetZ()));
    EXPECT_LT(PairLength(*comb, i), 1e-3);
  }
}

TEST(KORFrFExtractTangentMultiForm, ZeroLengthLimitsGiveTheDegenerateTwoByTwoComb)
{
  KORFrFTestContainer container;
  KORPlane* plane = KORFrFFlatPlane(container.Factory());
  KORPLine* line = KORFrFPLineOn(container.Factory(), plane, 0.0, 0.0, 1.0, 0.0);
  const KORCrvLimits whole = TangentLimitsOf(line);
  const double middle = 0.5 * (whole.GetLowParam() + whole.GetHighParam());
  const KORCrvLimits point(middle, middle, line->GetParamReference());
  const KORMathVector start(0.0, 2.0, 0.0);
  KORFrFExtractTangentMultiForm extraction(line, &point, 1, 0.001, &start, nullptr, nullptr);
  extraction.Run();
  std::unique_ptr<KORFrFNurbsMultiForm> comb(extraction.GetTangentMultiForm());
  ASSERT_NE(comb, nullptr);
  ASSERT_EQ(comb->GetNumberOfCPsByForm(), 2);
  const KORMathPoint at = line->EvalPoint(line->CreateParam(middle));
  for (long i = 1; i <= 2; ++i)
  {
    EXPECT_LT((comb->GetOneControlPoint(i, 1) - at).Norm(), 1e-12);
    EXPECT_LT((comb->GetOneControlPoint(i, 2) - (at + KORMathVector(0.0, TangentScale, 0.0))).Norm(), 1e-12);
  }
}

TEST(KORFrFExtractTangentMultiForm, AZeroLengthCurveWithALawTurnsItsVectorOverTheLawRange)
{
  KORFrFTestContainer container;
  KORPlane* plane = KORFrFFlatPlane(container.Factory());
  KORPLine* line = KORFrFPLineOn(container.Factory(), plane, 0.0, 0.0, 1.0, 0.0);
  const KORCrvLimits whole = TangentLimitsOf(line);
  const double middle = 0.5 * (whole.GetLowParam() + whole.GetHighParam());
  const KORCrvLimits point(middle, middle, line->GetParamReference());
  const double t[2] = {0.0, 1.0}, y[2] = {1.0, 2.0};
  KORSplineLaw* law = container.Factory()->CreateSplineLaw(2, t, y);
  const KORMathVector start(0.0, 1.0, 0.0), end(1.0, 0.0, 0.0);
  KORFrFExtractTangentMultiForm extraction(line, &point, 1, 0.001, &start, &end, nullptr);
  extraction.ImposeLawOfNorms(law, 0.0, 1.0);
  extraction.Run();
  EXPECT_TRUE(extraction.IsTriangularModeOn());
  std::unique_ptr<KORFrFNurbsMultiForm> comb(extraction.GetTangentMultiForm());
  ASSERT_NE(comb, nullptr);
  // The comb lives on the law range: a fixed point, its vector turning from start to end, of the law's
  // lengths once the start pair is brought to the reference length 1.
  KORMathPoint at;
  line->Eval(line->CreateParam(middle), KORCrvEvalCommand::EvalPoint, &at, nullptr, nullptr, nullptr);
  const KORFrFFormEvaluator curve(*comb, 0), moved(*comb, 1);
  for (int k = 0; k <= 20; ++k)
  {
    const double x = k / 20.0;
    KORMathVector expected = (1.0 - x) * start + x * end;
    expected.Normalize();
    expected *= 1.0 + x;
    EXPECT_LT((curve(x) - at).Norm(), 1e-3);
    EXPECT_LT(((moved(x) - curve(x)) - expected).Norm(), 1e-3) << "x = " << x;
  }
}

TEST(KORFrFExtractTangentMultiForm, AnInputMultiformTakesItsTargetsFromTheEndVectors)
{
  KORFrFTestContainer container;
  const KORMathPoint ends[2] = {KORMathPoint(0, 0, 0), KORMathPoint(4, 0, 0)};
  const KORMathSetOfPoints poles(2, ends);
  const KORKnotVector knots(1);
  const KORMathSetOfPoints* sets[1] = {&poles};
  const KORFrFNurbsMultiForm segment(sets, 0, &knots, 3, 1, nullptr);
  const KORMathVector start(0.0, 1.0, 0.0), end(0.0, 0.0, 1.0);
  KORFrFExtractTangentMultiForm extraction(container.Factory(), &segment, 1, 0.001, &start, &end, nullptr);
  extraction.Run();
  std::unique_ptr<KORFrFNurbsMultiForm> comb(extraction.GetTangentMultiForm());
  ASSERT_NE(comb, nullptr);
  const KORFrFFormEvaluator curve(*comb, 0), moved(*comb, 1);
  for (int k = 0; k <= 50; ++k)
  {
    const double s = k / 50.0;
    KORMathVector blend = (1.0 - s) * start + s * end;
    blend.Normalize();
    EXPECT_LT((curve(s) - KORMathPoint(4.0 * s, 0, 0)).Norm(), 1e-3);
    EXPECT_LT(((moved(s) - curve(s)) - TangentScale * blend).Norm(), 2e-3);
  }
}

TEST(KORFrFExtractTangentMultiForm, OnlyTheMathInputErrorOfTheFittingGoesToTheSmoothing)
{
  KORFrFTestContainer container;
  KORPlane* plane = KORFrFFlatPlane(container.Factory());
  KORPLine* line = KORFrFPLineOn(container.Factory(), plane, 0.0, 0.0, 2.0, 0.0);
  const KORMathVector side(0.0, 1.0, 0.0);
  RefusedExtraction other(line, &side, false);
  try
  {
    other.Run();
    ADD_FAILURE() << "the fitting's own error was dropped";
  }
  catch (const KORFrFOpeInputError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20008u);
  }
  EXPECT_EQ(other.GetTangentMultiForm(), nullptr);

  RefusedExtraction refused(line, &side, true);
  refused.Run();
  std::unique_ptr<KORFrFNurbsMultiForm> comb(refused.GetTangentMultiForm());
  ASSERT_NE(comb, nullptr);
  ExpectCombAlong(line, *comb, [&](const KORCrvParam&) { return TangentScale * side; }, 0.001);
}

TEST(KORFrFExtractTangentMultiForm, TheMarchingFunctionServesValuesOnly)
{
  KORFrFTestContainer container;
  KORPlane* plane = KORFrFFlatPlane(container.Factory());
  KORPLine* line = KORFrFPLineOn(container.Factory(), plane, 0.0, 0.0, 1.0, 0.0);
  const KORMathVector side(0.0, -1.0, 0.0);
  const KORFrFExtractTangentMultiForm extraction(line, nullptr, 1, 0.001, &side);
  const KORExtractMarching function(&extraction);
  EXPECT_TRUE(function.IsOption(0));
  EXPECT_TRUE(function.IsOption(1));
  EXPECT_FALSE(function.IsOption(2));
  double values[6];
  const double t = TangentLimitsOf(line).GetHighParam();
  function.Eval(t, values);
  EXPECT_NEAR(values[0], 1.0, 1e-12);
  EXPECT_NEAR(values[4] - values[1], -TangentScale, 1e-12);
}

TEST(KORFrFExtractCompositeTangentMultiForm, VertexNormsHoldAlongTheChain)
{
  KORFrFTestContainer container;
  KORPlane* plane = KORFrFFlatPlane(container.Factory());
  KORPCurve* lines[2] = {KORFrFPLineOn(container.Factory(), plane, 0.0, 0.0, 2.0, 0.0),
                         KORFrFPLineOn(container.Factory(), plane, 2.0, 0.0, 2.0, 2.0)};
  KORCrvLimits limits[2] = {TangentLimitsOf(lines[0]), TangentLimitsOf(lines[1])};
  KORCrvLimits* limitPointers[2] = {&limits[0], &limits[1]};
  long orientations[2] = {1, 1};
  KORMathVector v0(0.0, 1.0, 0.0), v1(-5.0, 0.0, 0.0), v2(-3.0, 0.0, 0.0);
  KORMathVector* vectors[3] = {&v0, &v1, &v2};
  struct Case
  {
    long flags[3];
    double lengths[3];
  };
  // No flag keeps the given lengths; one flag spreads its norm over the chain; two make a law of norms
  // through the flagged vertices (linear through two points, the curves of equal parameter length),
  // constant beyond them.
  const Case cases[] = {{{0, 0, 0}, {1.0, 5.0, 3.0}}, {{0, 1, 0}, {5.0, 5.0, 5.0}}, {{1, 0, 1}, {1.0, 2.0, 3.0}},
                        {{1, 1, 0}, {1.0, 5.0, 5.0}}};
  for (const Case& c : cases)
  {
    long flags[3] = {c.flags[0], c.flags[1], c.flags[2]};
    KORFrFExtractCompositeTangentMultiForm chain(lines, limitPointers, orientations, 2, 0.001, vectors, flags);
    chain.Run();
    KORFrFNurbsMultiForm** results = chain.GetTangentMultiForm();
    std::unique_ptr<KORFrFNurbsMultiForm> first(results[0]), second(results[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(PairLength(*first, 1), c.lengths[0], 2e-3);
    EXPECT_NEAR(PairLength(*first, first->GetNumberOfCPsByForm()), c.lengths[1], 2e-3);
    EXPECT_NEAR(PairLength(*second, 1), c.lengths[1], 2e-3);
    EXPECT_NEAR(PairLength(*second, second->GetNumberOfCPsByForm()), c.lengths[2], 2e-3);
  }
}

TEST(KORFrFExtractTangentMultiForm, LawsMadeForTheWorkLeaveTheFactoryWithTheirLastHolder)
{
  KORFrFTestContainer container;
  const double t[2] = {0.0, 1.0}, y[2] = {1.0, 2.0};
  KORLaw* law = container.Factory()->CreateSplineLaw(2, t, y);
  // Kept alive here to see it leave its container.
  law->AddRef();
  std::shared_ptr<KORLaw> holder = KORFrFHoldLaw(container.Factory(), law);
  std::shared_ptr<KORLaw> copy = holder;
  holder.reset();
  EXPECT_EQ(law->GetContainer(), container.Factory());
  copy.reset();
  EXPECT_EQ(law->GetContainer(), nullptr);
  law->Release();
}

TEST(KORFrFExtractTangentMultiForm, MissingCurvesAreRefused)
{
  KORFrFTestContainer container;
  const KORMathVector side(0.0, 1.0, 0.0);
  const auto idOf = [](const std::function<void()>& iCall) {
    try
    {
      iCall();
    }
    catch (const KORFrFOpeInputError& error)
    {
      return error.GetId();
    }
    return 0u;
  };
  EXPECT_EQ(idOf([&] { KORFrFExtractTangentMultiForm(nullptr, nullptr, 1, 0.001, &side); }), 0x20003u);
  EXPECT_EQ(idOf([&] { KORFrFExtractTangentMultiForm(container.Factory(), nullptr, 1, 0.001, &side, &side, nullptr); }),
            0x20003u);
  long orientation = 1;
  KORMathVector* vectors[2] = {nullptr, nullptr};
  EXPECT_EQ(idOf([&] {
              KORPCurve** noCurves = nullptr;
              KORFrFExtractCompositeTangentMultiForm(noCurves, nullptr, &orientation, 1, 0.001, vectors, nullptr);
            }),
            0x20003u);
}
