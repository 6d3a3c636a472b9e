#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"
#include "KORMathLinearXY.h"
#include "KORMathTestQuadric.h"
#include "KORMathTrigonometricX.h"
#include "Support/KORAllocationCount.h"

#include <gtest/gtest.h>

#include <memory>

// The point, derivative and interval evaluations of the compositions reuse storage sized once.
TEST(KORMathCompositionAllocation, RepeatedEvaluationsAllocateNothing)
{
  const KORMathTestQuadric quadric;
  const KORMathTrigonometricX x(2.0, 1.0, 0.5, 1.0), y(1.0, 0.0, 0.0, 1.0), z(0.5, -1.0, 1.0, 2.0);
  const std::unique_ptr<KORMathFunctionX> curve(quadric.CreateCompositionX(&x, &y, &z));
  const KORMathLinearXY a(1.0, 0.0, 0.0), b(0.0, 1.0, 0.0), c(1.0, 1.0, 0.5);
  const std::unique_ptr<KORMathFunctionXY> patch(quadric.CreateCompositionXY(&a, &b, &c));
  ASSERT_TRUE(curve && patch);

  double sum = 0.0;
  const auto evaluate = [&](double iT)
  {
    double f = 0.0, d1 = 0.0, d2 = 0.0;
    curve->Eval(iT, KORMathFunctionX::OptionAll, &f, &d1, &d2);
    sum += f + d1 + d2 + curve->Eval(iT) + curve->EvalThirdDeriv(iT);
    const KORMathInterval domain(iT, iT + 0.25);
    sum += curve->Eval(domain).GetHigh() + curve->EvalFirstDeriv(domain).GetHigh() +
           curve->EvalSecondDeriv(domain).GetHigh();
    sum += patch->Eval(iT, 0.5) + patch->EvalSecondDerivXY(iT, 0.5) + patch->EvalThirdDerivX2Y(iT, 0.5);
    sum += patch->Eval(domain, KORMathInterval(0.0, 0.5)).GetHigh() +
           patch->EvalSecondDerivY2(domain, KORMathInterval(0.0, 0.5)).GetLow();
  };
  evaluate(0.1);
  const double first = sum;
  EXPECT_EQ(KORCountAllocations(
              [&]
              {
                for (double t : {-0.8, 0.3, 1.4, 0.1})
                  evaluate(t);
              }),
            0);
  // The reused storage leaves the results as a fresh evaluation gives them.
  sum = 0.0;
  evaluate(0.1);
  EXPECT_EQ(sum, first);
}
