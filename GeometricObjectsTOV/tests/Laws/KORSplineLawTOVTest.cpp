#include "Support/KORLawTestSupport.h"

#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORSplineLaw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
class KORSplineLawTOVTest : public KORLawTest
{
protected:
  KORSplineLaw* Spline(const std::vector<double>& iT, const std::vector<double>& iY)
  {
    return Factory()->CreateSplineLaw(static_cast<long>(iT.size()), iT.data(), iY.data());
  }

  // Values at the constraints, and value, slope and second derivative the same on both sides of every
  // inner constraint, arc by arc and by differences of the whole law.
  static void ExpectInterpolatingAndC2(const KORSplineLaw* iLaw)
  {
    long n = 0;
    double* t = nullptr;
    double* y = nullptr;
    iLaw->GetConstraints(n, t, y);
    const std::unique_ptr<double[]> parameters(t);
    const std::unique_ptr<double[]> values(y);
    const double scale = iLaw->GetScalingValue();
    for (long i = 0; i < n; ++i)
      EXPECT_NEAR(iLaw->Eval(t[i]), scale * y[i], 1e-12) << "constraint " << i;
    for (long i = 1; i + 1 < n; ++i)
    {
      const KORLawSample left = KORLawArcAt(iLaw, i, t[i] - t[i - 1]);
      const KORLawSample right = KORLawArcAt(iLaw, i + 1, 0.0);
      EXPECT_NEAR(left.value, right.value, 1e-12) << "constraint " << i;
      EXPECT_NEAR(left.d1, right.d1, 1e-11) << "constraint " << i;
      EXPECT_NEAR(left.d2, right.d2, 1e-10) << "constraint " << i;
      // Across the constraint the third derivative may jump, which the differences see by h times the jump.
      const double h = 1e-7;
      EXPECT_NEAR(iLaw->EvalFirstDeriv(t[i]), (iLaw->Eval(t[i] + h) - iLaw->Eval(t[i] - h)) / (2 * h), 1e-6);
      EXPECT_NEAR(iLaw->EvalSecondDeriv(t[i]),
                  (iLaw->EvalFirstDeriv(t[i] + h) - iLaw->EvalFirstDeriv(t[i] - h)) / (2 * h), 1e-3);
    }
  }
};
} // namespace

TEST_F(KORSplineLawTOVTest, TheLawPassesThroughItsConstraintsTwiceContinuouslyDifferentiable)
{
  const std::vector<std::vector<double>> data[] = {
    {{0.0, 1.0, 2.0}, {0.0, 1.0, 0.0}},
    {{0.0, 0.5, 2.0, 3.0, 4.5}, {1.0, 3.0, 2.0, 2.5, -1.0}},
    {{-2.0, -1.0, 0.0, 0.25, 7.0}, {0.0, 0.1, 0.5, 3.0, 4.0}},
  };
  for (const auto& d : data)
  {
    KORSplineLaw* law = Spline(d[0], d[1]);
    ExpectInterpolatingAndC2(law);
    law->ApplyScaling(-1.5);
    ExpectInterpolatingAndC2(law);
    EXPECT_EQ(law->GetGlobalContinuity(), 2);
    EXPECT_EQ(KORImplOf<KORLawTOV>(law)->GetNumberOfComponent(), static_cast<long>(d[0].size()) - 1);
  }
}

TEST_F(KORSplineLawTOVTest, SlopesAreHarmonicMeansFlatAtTurnsAndMonotoneBetweenMonotoneData)
{
  // Secants 1 and 1/2: the inner slope is their harmonic mean 2/3; the ends H(1, 4/3) and H(1/3, 1/2).
  const KORSplineLaw* rising = Spline({0.0, 1.0, 3.0}, {0.0, 1.0, 2.0});
  EXPECT_NEAR(rising->EvalFirstDeriv(1.0), 2.0 / 3.0, 1e-14);
  EXPECT_NEAR(rising->EvalFirstDeriv(0.0), 8.0 / 7.0, 1e-14);
  EXPECT_NEAR(rising->EvalFirstDeriv(3.0), 0.4, 1e-14);

  // A turn of the data is flat and the law stays within the data there.
  const KORSplineLaw* hill = Spline({0.0, 1.0, 2.0}, {0.0, 1.0, 0.0});
  EXPECT_EQ(hill->EvalFirstDeriv(1.0), 0.0);
  double previous = -1.0;
  for (int i = 0; i <= 200; ++i)
  {
    const double value = hill->Eval(i / 100.0);
    EXPECT_GE(value, -1e-15);
    EXPECT_LE(value, 1.0 + 1e-15);
    if (i <= 100)
    {
      EXPECT_GE(value, previous - 1e-15) << i;
    }
    previous = value;
  }

  const KORSplineLaw* monotone = Spline({-2.0, -1.0, 0.0, 0.25, 7.0}, {0.0, 0.1, 0.5, 3.0, 4.0});
  previous = monotone->Eval(-2.0);
  for (int i = 1; i <= 900; ++i)
  {
    const double value = monotone->Eval(-2.0 + i / 100.0);
    EXPECT_GE(value, previous - 1e-14) << i;
    previous = value;
  }

  // Data on a line give the line.
  const KORSplineLaw* line = Spline({0.0, 1.0, 2.0}, {0.0, 1.0, 2.0});
  for (double t : {0.0, 0.3, 1.0, 1.7, 2.0})
  {
    const KORLawSample sample = KORLawAt(line, t);
    EXPECT_NEAR(sample.value, t, 1e-14);
    EXPECT_NEAR(sample.d1, 1.0, 1e-13);
    EXPECT_NEAR(sample.d2, 0.0, 1e-12);
  }
}

TEST_F(KORSplineLawTOVTest, TwoConstraintsGiveTheLineOrWhenClosedTheConstant)
{
  const KORSplineLaw* line = Spline({0.0, 1.0}, {0.0, 1.0});
  for (double t : {0.0, 0.4, 1.0})
    EXPECT_NEAR(line->Eval(t), t, 1e-15);
  EXPECT_NEAR(line->EvalSecondDeriv(0.5), 0.0, 1e-13);

  KORSplineLaw* flat = Spline({0.0, 1.0}, {1.0, 1.0});
  flat->SetClosureAttribute(1);
  EXPECT_EQ(flat->IsClosed(), 1);
  for (double t : {0.0, 0.4, 1.0})
  {
    const KORLawSample sample = KORLawAt(flat, t);
    EXPECT_EQ(sample.value, 1.0);
    EXPECT_EQ(sample.d1, 0.0);
  }
}

TEST_F(KORSplineLawTOVTest, ImposedSlopesAndSecondDerivativesAreReproducedUntilRemoved)
{
  KORSplineLaw* law = Spline({0.0, 1.0, 2.5, 4.0}, {0.0, 2.0, 1.0, 3.0});
  const double estimated = law->EvalFirstDeriv(1.0);
  double slope = 42.0;
  EXPECT_EQ(law->HasSlopeDefined(1, slope), 0);
  EXPECT_EQ(slope, 42.0);

  law->SetSlope(1, 3.5);
  law->SetSecondDerivative(2, -4.0);
  law->SetSlope(0, -1.0);
  law->SetSecondDerivative(3, 0.5);
  EXPECT_EQ(law->HasSlopeDefined(1, slope), 1);
  EXPECT_EQ(slope, 3.5);
  double second = 0.0;
  EXPECT_EQ(law->HasSecondDerivativeDefined(2, second), 1);
  EXPECT_EQ(second, -4.0);
  EXPECT_NEAR(law->EvalFirstDeriv(1.0), 3.5, 1e-13);
  EXPECT_NEAR(law->EvalSecondDeriv(2.5), -4.0, 1e-12);
  EXPECT_NEAR(law->EvalFirstDeriv(0.0), -1.0, 1e-13);
  EXPECT_NEAR(law->EvalSecondDeriv(4.0), 0.5, 1e-12);
  ExpectInterpolatingAndC2(law);

  law->RemoveSlope(1);
  EXPECT_EQ(law->HasSlopeDefined(1, slope), 0);
  law->RemoveSlope(1);
  law->RemoveSecondDerivative(2);
  law->RemoveSlope(0);
  law->RemoveSecondDerivative(3);
  EXPECT_NEAR(law->EvalFirstDeriv(1.0), estimated, 1e-14);
  EXPECT_EQ(KORRaisedBy([&] { law->SetSlope(4, 1.0); }).id, 0x20006u);
}

TEST_F(KORSplineLawTOVTest, AClosedLawNeedsMatchingEndsAndKeepsARefusedChange)
{
  KORSplineLaw* law = Spline({0.0, 1.0, 2.0, 3.0}, {0.0, 1.0, -1.0, 0.5});
  const KORRaised closing = KORRaisedBy([&] { law->SetClosureAttribute(1); });
  EXPECT_EQ(closing.id, 0x20009u);
  EXPECT_EQ(closing.text, "Value at End Constraint Parameter");
  // The law is closed, without arcs until its ends match.
  EXPECT_EQ(law->IsClosed(), 1);
  EXPECT_EQ(KORRaisedBy([&] { law->Eval(1.5); }).id, 0x20009u);

  law->SetValue(3, 0.0);
  ExpectInterpolatingAndC2(law);
  // Both ends take one slope and one second derivative: the law repeats smoothly.
  const KORLawSample start = KORLawAt(law, 0.0);
  const KORLawSample end = KORLawAt(law, 3.0);
  EXPECT_NEAR(start.d1, end.d1, 1e-13);
  EXPECT_NEAR(start.d2, end.d2, 1e-12);

  // Imposed end slopes must be imposed at both ends, and agree.
  const KORRaised one = KORRaisedBy([&] { law->SetSlope(0, 2.0); });
  EXPECT_EQ(one.id, 0x20006u);
  EXPECT_EQ(one.text, "Slope Definition at End Constraint Parameter");
  const KORRaised differ = KORRaisedBy([&] { law->SetSlope(3, 1.0); });
  EXPECT_EQ(differ.id, 0x20009u);
  EXPECT_EQ(differ.text, "Slope at End Constraint Parameter");
  law->SetSlope(3, 2.0);
  EXPECT_NEAR(law->EvalFirstDeriv(0.0), 2.0, 1e-13);
  EXPECT_NEAR(law->EvalFirstDeriv(3.0), 2.0, 1e-13);

  law->SetClosureAttribute(0);
  EXPECT_EQ(law->IsClosed(), 0);
}

TEST_F(KORSplineLawTOVTest, ConstraintsAreInsertedInOrderAndRemovedDownToTwo)
{
  KORSplineLaw* law = Spline({0.0, 1.0}, {0.0, 2.0});
  const KORRaised close = KORRaisedBy([&] { law->InsertConstraint(0.5 * KOREpsg, 5.0); });
  EXPECT_EQ(close.id, 0x20008u);
  EXPECT_EQ(law->InsertConstraint(0.5, 3.0), 0);
  EXPECT_EQ(law->InsertConstraint(-1.0, 1.0), 0);
  EXPECT_EQ(law->InsertConstraint(4.0, -2.0), 0);
  const double expected[5][2] = {{-1.0, 1.0}, {0.0, 0.0}, {0.5, 3.0}, {1.0, 2.0}, {4.0, -2.0}};
  ASSERT_EQ(law->GetNumberOfConstraintParameters(), 5);
  for (long i = 0; i < 5; ++i)
  {
    double t = 0.0;
    double y = 0.0;
    law->GetOneConstraint(i, t, y);
    EXPECT_EQ(t, expected[i][0]);
    EXPECT_EQ(y, expected[i][1]);
  }
  ExpectInterpolatingAndC2(law);

  law->RemoveConstraint(2);
  law->RemoveConstraint(0);
  law->RemoveConstraint(2);
  EXPECT_EQ(law->GetNumberOfConstraintParameters(), 2);
  EXPECT_NEAR(law->Eval(0.5), 1.0, 1e-15);
  EXPECT_THROW(law->RemoveConstraint(0), KORGeometricObjectsInternalError);
}

TEST_F(KORSplineLawTOVTest, AMovedParameterMustStayBetweenItsNeighbours)
{
  KORSplineLaw* law = Spline({0.0, 1.0, 2.0}, {0.0, 1.0, 0.0});
  struct Case
  {
    long index;
    double t;
    unsigned int id;
  };
  const Case cases[] = {{0, 1.0, 0x20007u}, {0, 1.0 - 0.5 * KOREpsg, 0x20007u}, {2, 1.0, 0x20008u},
                        {1, 0.0, 0x20009u}, {1, 2.0 + 1.0, 0x20009u},            {3, 5.0, 0x20006u}};
  for (const Case& c : cases)
    EXPECT_EQ(KORRaisedBy([&] { law->SetParameter(c.index, c.t); }).id, c.id) << c.index << " " << c.t;
  EXPECT_EQ(law->GetOneConstraintParameter(1), 1.0);

  law->SetParameter(1, 1.5);
  law->SetConstraint(0, -1.0, 0.5);
  ExpectInterpolatingAndC2(law);
  EXPECT_NEAR(law->Eval(1.5), 1.0, 1e-15);
  EXPECT_NEAR(law->Eval(-1.0), 0.5, 1e-15);
}

TEST_F(KORSplineLawTOVTest, ExtremumsAndEquationsFollowTheArcs)
{
  KORSplineLaw* law = Spline({0.0, 1.0, 2.0}, {0.0, 1.0, 0.0});
  double low = 0.0;
  double high = 0.0;
  law->GetExtremums(low, high);
  EXPECT_NEAR(low, 0.0, 1e-12);
  EXPECT_NEAR(high, 1.0, 1e-12);
  law->ApplyScaling(-2.0);
  law->GetExtremums(low, high);
  EXPECT_NEAR(low, -2.0, 1e-12);
  EXPECT_NEAR(high, 0.0, 1e-12);

  law->OpenEquation();
  const KORMathFunctionX* arc = nullptr;
  const KORMathFunctionX* global = nullptr;
  law->GetEquation(2, arc);
  law->GetGlobalEquation(global);
  for (double t : {0.0, 0.6, 1.0, 1.3, 2.0})
  {
    EXPECT_NEAR(global->Eval(t), law->Eval(t), 1e-14) << t;
    EXPECT_NEAR(global->EvalFirstDeriv(t), law->EvalFirstDeriv(t), 1e-13) << t;
  }
  EXPECT_NEAR(arc->Eval(0.3), law->Eval(1.3), 1e-14);
  law->CloseEquation();
}
