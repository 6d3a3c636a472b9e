#include "Support/KORLawTestSupport.h"

#include "KORLinearLaw.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"

#include <gtest/gtest.h>

namespace
{
using KORLinearLawTOVTest = KORLawTest;
} // namespace

TEST_F(KORLinearLawTOVTest, ALinearLawIsItsLawEquationAndScalingMultipliesItsValues)
{
  KORLinearLaw* law = Factory()->CreateLinearLaw(0.0, 1.0, 2.0, 5.0);
  double a = 0.0;
  double b = 0.0;
  law->GetLawEquation(a, b);
  EXPECT_EQ(a, 2.0);
  EXPECT_EQ(b, 1.0);
  for (double t : {-1.0, 0.0, 0.7, 1.0, 2.0, 3.5})
  {
    const KORLawSample sample = KORLawAt(law, t);
    EXPECT_DOUBLE_EQ(sample.value, 1.0 + 2.0 * t) << t;
    EXPECT_EQ(sample.d1, 2.0);
    EXPECT_EQ(sample.d2, 0.0);
    EXPECT_EQ(sample.d3, 0.0);
  }
  EXPECT_EQ(law->GetGlobalContinuity(), 10);
  EXPECT_EQ(law->GetConstraintContinuity(1), 10);

  law->ApplyScaling(2.0);
  EXPECT_EQ(law->GetScalingValue(), 2.0);
  EXPECT_EQ(law->Eval(1.0), 6.0);
  EXPECT_EQ(law->EvalFirstDeriv(1, 0.3), 4.0);
  double low = 0.0;
  double high = 0.0;
  law->GetExtremums(low, high);
  EXPECT_EQ(low, 2.0);
  EXPECT_EQ(high, 10.0);
  double t0 = 0.0;
  double y0 = 0.0;
  double t1 = 0.0;
  double y1 = 0.0;
  law->GetLimitConstraints(t0, y0, t1, y1);
  EXPECT_EQ(y0, 1.0);
  EXPECT_EQ(y1, 5.0);

  // The law equation is stored as the values at the two parameters.
  law->SetLawEquation(3.0, 0.0);
  law->GetLimitConstraints(t0, y0, t1, y1);
  EXPECT_EQ(y0, 0.0);
  EXPECT_EQ(y1, 6.0);
  // The scaling of 2 stays: 4 - 2 (t + 1), twice.
  law->SetLimitConstraints(-1.0, 4.0, 1.0, 0.0);
  EXPECT_EQ(law->Eval(0.5), 2.0);
  EXPECT_EQ(law->GetOneConstraintParameter(0), -1.0);
}

TEST_F(KORLinearLawTOVTest, EquationsOfTheArcAndOfTheWholeLaw)
{
  KORLinearLaw* law = Factory()->CreateLinearLaw(1.0, 2.0, 3.0, 6.0);
  law->OpenEquation();
  const KORMathFunctionX* arc = nullptr;
  const KORMathFunctionX* global = nullptr;
  law->GetEquation(1, arc);
  law->GetGlobalEquation(global);
  EXPECT_DOUBLE_EQ(arc->Eval(0.0), 2.0);
  EXPECT_DOUBLE_EQ(arc->Eval(2.0), 6.0);
  EXPECT_DOUBLE_EQ(global->Eval(1.0), 2.0);
  EXPECT_DOUBLE_EQ(global->Eval(3.0), 6.0);
  EXPECT_DOUBLE_EQ(global->EvalFirstDeriv(2.0), 2.0);
  law->CloseEquation();

  // With a scaling the equations carry it.
  law->ApplyScaling(-1.0);
  law->OpenEquation();
  law->GetEquation(1, arc);
  EXPECT_DOUBLE_EQ(arc->Eval(1.0), -4.0);
  law->CloseEquation();

}

TEST_F(KORLinearLawTOVTest, ALinearLawRefusesLimitsOfNoLengthAndKeepsItsOwn)
{
  KORLinearLaw* law = Factory()->CreateLinearLaw(0.0, 1.0, 2.0, 5.0);
  for (double end : {0.0, -1.0, 0.5 * KOREpsg})
    EXPECT_EQ(KORRaisedBy([&] { law->SetLimitConstraints(0.0, 3.0, end, 4.0); }).id, 0x20007u) << end;
  double t0 = 0.0;
  double y0 = 0.0;
  double t1 = 0.0;
  double y1 = 0.0;
  law->GetLimitConstraints(t0, y0, t1, y1);
  EXPECT_EQ(t1, 2.0);
  EXPECT_EQ(y0, 1.0);
  EXPECT_EQ(law->Eval(1.0), 3.0);
}
