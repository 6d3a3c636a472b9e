#include "Support/KORLawTestSupport.h"

#include "KORConstantLaw.h"
#include "KORMathFunctionX.h"

#include <gtest/gtest.h>

namespace
{
using KORConstantLawTOVTest = KORLawTest;
} // namespace

TEST_F(KORConstantLawTOVTest, AConstantLawHasOneValueAndNoSlope)
{
  KORConstantLaw* law = Factory()->CreateConstantLaw(-1.0, 1.0, 4.0);
  law->ApplyScaling(0.5);
  for (double t : {-3.0, 0.0, 1.0})
  {
    const KORLawSample sample = KORLawAt(law, t);
    EXPECT_EQ(sample.value, 2.0);
    EXPECT_EQ(sample.d1, 0.0);
    EXPECT_EQ(sample.d3, 0.0);
  }
  double low = 0.0;
  double high = 0.0;
  law->GetExtremums(low, high);
  EXPECT_EQ(low, 2.0);
  EXPECT_EQ(high, 2.0);
  EXPECT_EQ(law->GetValue(), 4.0);
  law->SetValue(-3.0);
  EXPECT_EQ(law->Eval(0.0), -1.5);

  law->OpenEquation();
  const KORMathFunctionX* arc = nullptr;
  const KORMathFunctionX* global = nullptr;
  law->GetEquation(1, arc);
  law->GetGlobalEquation(global);
  EXPECT_EQ(arc->Eval(0.7), -1.5);
  EXPECT_EQ(global->Eval(2.0), -1.5);
  EXPECT_EQ(global->EvalFirstDeriv(2.0), 0.0);
  law->CloseEquation();
}
