#include "Support/KORLawTestSupport.h"

#include "KORCompositeLaw.h"
#include "KORConstantLaw.h"
#include "KORError.h"
#include "KORLinearLaw.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathPolynomX.h"
#include "KORSplineLaw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
class KORCompositeLawTOVTest : public KORLawTest
{
protected:
  // Pieces u and 1 + 2u on the borders 0, 1, 2.
  KORCompositeLaw* TwoLines()
  {
    const double t[3] = {0.0, 1.0, 2.0};
    const KORMathFunctionX* pieces[2] = {&_rising, &_steeper};
    return Factory()->CreateCompositeLaw(2, t, pieces);
  }

  static std::vector<double> Borders(const KORLaw* iLaw)
  {
    long count = 0;
    std::unique_ptr<double[]> parameters(iLaw->GetConstraintParameters(count));
    return std::vector<double>(parameters.get(), parameters.get() + count);
  }

  // Value, slope and second derivative agree on both sides of t, by the two pieces that meet there and
  // by differences of the whole law.
  static void ExpectC2At(const KORLaw* iLaw, long iBorder, double iTolerance = 1e-9)
  {
    const double t = iLaw->GetOneConstraintParameter(iBorder);
    const KORLawSample left = KORLawArcAt(iLaw, iBorder, t);
    const KORLawSample right = KORLawArcAt(iLaw, iBorder + 1, t);
    EXPECT_NEAR(left.value, right.value, iTolerance) << "border " << iBorder;
    EXPECT_NEAR(left.d1, right.d1, iTolerance) << "border " << iBorder;
    EXPECT_NEAR(left.d2, right.d2, iTolerance) << "border " << iBorder;
    const double h = 1e-4;
    EXPECT_NEAR(iLaw->Eval(t + h) - 2.0 * iLaw->Eval(t) + iLaw->Eval(t - h), h * h * left.d2, 1e-9);
  }

  const double _risingCoefficients[2] = {0.0, 1.0};
  const double _steeperCoefficients[2] = {1.0, 2.0};
  KORMathPolynomX _rising{1, _risingCoefficients};
  KORMathPolynomX _steeper{1, _steeperCoefficients};
};
} // namespace

TEST_F(KORCompositeLawTOVTest, PiecesAreEvaluatedInTheirLocalParameters)
{
  KORCompositeLaw* law = TwoLines();
  // The law keeps copies of the functions.
  _steeper *= 10.0;
  EXPECT_DOUBLE_EQ(law->Eval(0.5), 0.5);
  EXPECT_DOUBLE_EQ(law->Eval(1.5), 2.0);
  EXPECT_DOUBLE_EQ(law->Eval(1.0), 1.0);
  EXPECT_DOUBLE_EQ(law->EvalFirstDeriv(1.0), 2.0);
  EXPECT_DOUBLE_EQ(law->Eval(-1.0), -1.0);
  EXPECT_DOUBLE_EQ(law->Eval(3.0), 5.0);
  EXPECT_DOUBLE_EQ(law->Eval(1, 1.5), 1.5);
  EXPECT_EQ(KORImplOf<KORLawTOV>(law)->GetNumberOfComponent(), 2);
  // Values meet at 1, slopes do not.
  EXPECT_EQ(law->GetConstraintContinuity(1), 0);
  EXPECT_EQ(law->GetConstraintContinuity(0), 10);
  EXPECT_EQ(law->GetConstraintContinuity(2), 10);
  EXPECT_EQ(law->GetGlobalContinuity(), 0);

  law->ApplyScaling(2.0);
  EXPECT_DOUBLE_EQ(law->Eval(1.5), 4.0);
  double low = 0.0;
  double high = 0.0;
  law->GetExtremums(low, high);
  EXPECT_NEAR(low, 0.0, 1e-12);
  EXPECT_NEAR(high, 6.0, 1e-12);
  law->OpenEquation();
  const KORMathFunctionX* arc = nullptr;
  const KORMathFunctionX* global = nullptr;
  law->GetEquation(2, arc);
  law->GetGlobalEquation(global);
  EXPECT_DOUBLE_EQ(arc->Eval(0.25), 3.0);
  EXPECT_DOUBLE_EQ(global->Eval(1.25), 3.0);
  EXPECT_DOUBLE_EQ(global->Eval(0.25), 0.5);
  law->CloseEquation();
}

TEST_F(KORCompositeLawTOVTest, BadPiecesAreRefused)
{
  const long objects = ObjectCount();
  const double t[3] = {0.0, 1.0, 1.0};
  const KORMathFunctionX* pieces[2] = {&_rising, &_steeper};
  const KORRaised none = KORRaisedBy([&] { Factory()->CreateCompositeLaw(0, t, pieces); });
  EXPECT_EQ(none.id, 0x20005u);
  EXPECT_EQ(none.text, "Number of Functions");
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateCompositeLaw(2, t, pieces); }).id, 0x20007u);
  EXPECT_EQ(ObjectCount(), objects);
}

TEST_F(KORCompositeLawTOVTest, TheExtrapolationOfAConstantLawIsConstant)
{
  KORConstantLaw* constant = Factory()->CreateConstantLaw(0.0, 1.0, 3.0);
  KORCompositeLaw* law = Factory()->CreateC2ExtrapolationCompositeLaw(constant, 0.0, 5.0, 0);
  EXPECT_EQ(Borders(law), (std::vector<double>{-2.0, -1.0, 0.0, 1.0, 2.0, 3.0}));
  for (double t : {-3.0, -1.5, 0.5, 1.5, 2.5, 4.0})
  {
    const KORLawSample sample = KORLawAt(law, t);
    EXPECT_EQ(sample.value, 3.0);
    EXPECT_EQ(sample.d1, 0.0);
  }
  // The extrapolated law's equations are closed again.
  EXPECT_THROW(constant->CloseEquation(), KORError);
}

TEST_F(KORCompositeLawTOVTest, TheExtrapolationOfALineSettlesInsideTheRange)
{
  KORLinearLaw* line = Factory()->CreateLinearLaw(0.0, 0.0, 1.0, 1.0);
  KORCompositeLaw* law = Factory()->CreateC2ExtrapolationCompositeLaw(line, -1.0, 2.0, 2);
  const std::vector<double> borders = Borders(law);
  ASSERT_EQ(borders.size(), 4u);
  EXPECT_EQ(borders[0], 0.0);
  EXPECT_EQ(borders[1], 1.0);
  EXPECT_NEAR(borders[2], 11.0 / 6.0, 1e-14);
  EXPECT_NEAR(borders[3], 8.0 / 3.0, 1e-14);
  EXPECT_NEAR(law->Eval(0.5), 0.5, 1e-15);
  ExpectC2At(law, 1);
  ExpectC2At(law, 2);
  EXPECT_GE(law->GetConstraintContinuity(1), 2);
  EXPECT_GE(law->GetConstraintContinuity(2), 2);
  for (double t : {11.0 / 6.0, 2.0, 8.0 / 3.0, 10.0})
    EXPECT_NEAR(law->Eval(t), 1.5, 1e-12) << t;
  EXPECT_NEAR(law->EvalFirstDeriv(2.5), 0.0, 1e-12);
  EXPECT_EQ(law->GetGlobalContinuity(), std::min(law->GetConstraintContinuity(1), law->GetConstraintContinuity(2)));
}

TEST_F(KORCompositeLawTOVTest, BothEndsOfASplineLawAreContinuedTwiceDifferentiably)
{
  const double t[3] = {0.0, 1.0, 2.0};
  const double y[3] = {0.0, 1.0, 3.0};
  KORSplineLaw* spline = Factory()->CreateSplineLaw(3, t, y);
  spline->ApplyScaling(0.5);
  KORCompositeLaw* law = Factory()->CreateC2ExtrapolationCompositeLaw(spline, -5.0, 10.0, 0);
  const std::vector<double> borders = Borders(law);
  ASSERT_EQ(borders.size(), 7u);
  EXPECT_EQ(borders[2], 0.0);
  EXPECT_EQ(borders[4], 2.0);
  for (double s : {0.3, 1.0, 1.7})
    EXPECT_NEAR(law->Eval(s), spline->Eval(s), 1e-13) << s;
  for (long border = 1; border <= 5; ++border)
    ExpectC2At(law, border);
  // Flat, inside the range, before and after.
  const double before = law->Eval(borders[0] - 1.0);
  const double after = law->Eval(borders[6] + 1.0);
  EXPECT_NEAR(law->Eval(borders[1]), before, 1e-12);
  EXPECT_NEAR(law->Eval(borders[5]), after, 1e-12);
  for (double flat : {before, after})
  {
    EXPECT_GE(flat, -5.0);
    EXPECT_LE(flat, 10.0);
  }
  EXPECT_NEAR(law->EvalFirstDeriv(borders[0]), 0.0, 1e-12);
}

TEST_F(KORCompositeLawTOVTest, TransitionsNeedAValueInsideAnOrderedRange)
{
  KORLinearLaw* line = Factory()->CreateLinearLaw(0.0, 0.0, 1.0, 1.0);
  const long objects = ObjectCount();
  const KORRaised outside = KORRaisedBy([&] { Factory()->CreateC2ExtrapolationCompositeLaw(line, 2.0, 3.0, 2); });
  EXPECT_EQ(outside.id, 0x20009u);
  EXPECT_EQ(outside.text, "Function Value");
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateC2ExtrapolationCompositeLaw(line, 3.0, -3.0, 0); }).id, 0x20007u);
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateC2ExtrapolationCompositeLaw(line, -3.0, 3.0, 3); }).id, 0x20006u);
  // Rising out of the top of the range: no length settles inside it.
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateC2ExtrapolationCompositeLaw(line, -1.0, 1.0, 2); }).id, 0x20002u);
  EXPECT_EQ(ObjectCount(), objects);
  // The law's equations were closed whatever happened.
  EXPECT_THROW(line->CloseEquation(), KORError);

  double length = 0.0;
  const double conditions[3] = {1.0, 1.0, 0.0};
  const double range[2] = {-1.0, 2.0};
  EXPECT_EQ(KORRaisedBy([&] { KORLawTOVProbe::CalculateExtrapolTransition(conditions, range, 0, length); }).id,
            0x20002u);
}

TEST_F(KORCompositeLawTOVTest, TheAdmissibleLengthsOfATransition)
{
  const double range[2] = {-1.0, 2.0};
  double first[2];
  double second[2];
  // Linear: the flat value 1 + 0.6 L stays in the range for L in [-10/3, 5/3].
  const double linear[3] = {1.0, 0.6, 0.0};
  ASSERT_TRUE(KORLawTOVProbe::CalculateExtrapolInterval(linear, range, 1, first, second));
  EXPECT_NEAR(first[0], -10.0 / 3.0, 1e-14);
  EXPECT_NEAR(first[1], 5.0 / 3.0, 1e-14);
  EXPECT_EQ(second[0], 0.0);
  EXPECT_EQ(second[1], 0.0);
  // Quadratic: 1 + L^2 leaves the range at |L| = 1 and never falls below it.
  const double upward[3] = {1.0, 0.0, 1.0};
  ASSERT_TRUE(KORLawTOVProbe::CalculateExtrapolInterval(upward, range, 1, first, second));
  EXPECT_NEAR(first[0], -1.0, 1e-14);
  EXPECT_NEAR(first[1], 1.0, 1e-14);
  // 1 - L^2 always falls below 2 and leaves above -1 only for |L| < sqrt(2): two roots of P.
  const double downward[3] = {1.0, 0.0, -1.0};
  ASSERT_TRUE(KORLawTOVProbe::CalculateExtrapolInterval(downward, range, -1, first, second));
  EXPECT_NEAR(first[0], -std::sqrt(2.0), 1e-14);
  EXPECT_NEAR(second[1], std::sqrt(2.0), 1e-14);
  // A value above the range with a rising flat value has no length at all.
  const double above[3] = {3.0, 1.0, 1.0};
  EXPECT_FALSE(KORLawTOVProbe::CalculateExtrapolInterval(above, range, 1, first, second));

  // The transition of the line's end: length 5/6, flat value 1.5, reached with a zero slope.
  double length = 0.0;
  const double conditions[3] = {1.0, 1.0, 0.0};
  std::unique_ptr<KORMathPolynomX> transition =
    KORLawTOVProbe::CalculateExtrapolTransition(conditions, range, 1, length);
  ASSERT_NE(transition, nullptr);
  EXPECT_NEAR(length, 5.0 / 6.0, 1e-14);
  EXPECT_NEAR(transition->Eval(0.0), 1.0, 1e-14);
  EXPECT_NEAR(transition->EvalFirstDeriv(0.0), 1.0, 1e-13);
  EXPECT_NEAR(transition->Eval(length), 1.5, 1e-13);
  EXPECT_NEAR(transition->EvalFirstDeriv(length), 0.0, 1e-12);
  EXPECT_NEAR(transition->EvalSecondDeriv(length), 0.0, 1e-11);
}

TEST_F(KORCompositeLawTOVTest, InsertedFunctionsReplaceThePiecesTheyCover)
{
  const double seven = 7.0;
  const KORMathPolynomX constant(0, &seven);
  const KORMathFunctionX* one[1] = {&constant};

  // From an inner border past the end: the tail is replaced and the law ends further.
  KORCompositeLaw* law = TwoLines();
  const double tail[2] = {1.0, 4.0};
  law->InsertFunction(1, tail, one);
  EXPECT_EQ(Borders(law), (std::vector<double>{0.0, 1.0, 4.0}));
  EXPECT_DOUBLE_EQ(law->Eval(0.5), 0.5);
  EXPECT_EQ(law->Eval(3.0), 7.0);

  // Between two borders: the pieces around are kept.
  const double t[4] = {0.0, 1.0, 2.0, 3.0};
  const KORMathFunctionX* three[3] = {&_rising, &_steeper, &_rising};
  KORCompositeLaw* middle = Factory()->CreateCompositeLaw(3, t, three);
  const double inner[3] = {1.0, 1.5, 2.0};
  const KORMathFunctionX* two[2] = {&constant, &_rising};
  middle->InsertFunction(2, inner, two);
  EXPECT_EQ(Borders(middle), (std::vector<double>{0.0, 1.0, 1.5, 2.0, 3.0}));
  EXPECT_EQ(middle->Eval(1.25), 7.0);
  EXPECT_DOUBLE_EQ(middle->Eval(1.75), 0.25);
  EXPECT_DOUBLE_EQ(middle->Eval(2.5), 0.5);

  struct Case
  {
    const char* name;
    long count;
    std::vector<double> t;
    unsigned int id;
  };
  const Case cases[] = {
    {"no function", 0, {1.0}, 0x20005u},
    {"after the law", 1, {5.0, 6.0}, 0x20008u},
    {"decreasing", 1, {1.0, 0.5}, 0x20007u},
    {"inside a piece", 1, {0.5, 2.0}, 0x20002u},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KORRaisedBy([&] { middle->InsertFunction(c.count, c.t.data(), one); }).id, c.id) << c.name;
  EXPECT_EQ(KORImplOf<KORLawTOV>(middle)->GetNumberOfComponent(), 4);
}
