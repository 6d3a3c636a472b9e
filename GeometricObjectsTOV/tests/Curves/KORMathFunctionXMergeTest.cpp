#include "Support/KORCurveTestSupport.h"

#include "KORCircle.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionXMerge.h"
#include "KORMathPlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
using KORMathFunctionXMergeTest = KORCurveTest;
} // namespace

// Along a line through P0 in the direction D the chord is (t - t0) C', so f = 2 k (t - t0) |C'|.
TEST_F(KORMathFunctionXMergeTest, OnALineThroughThePointTheValueIsTheScaledDistance)
{
  const KORMathPoint p0(1.0, 2.0, 3.0);
  const KORMathVector direction(2.0, -1.0, 2.0);
  KORLine* line = Factory()->CreateLine(p0 - 0.5 * direction, p0 + direction);
  KORCrvParam param;
  ASSERT_EQ(line->GetParam(p0, param), KORCurve::KOROneSolution);
  const double t0 = param.GetParam();
  const double speed = KOREvalAt(line, t0).d1.Norm();
  for (double k : {1.0, -1.0})
  {
    const KORMathFunctionXMerge f(p0, KORMathDirection(direction), k, line);
    for (double t : {t0 - 0.3, t0, t0 + 0.7})
    {
      double value = 0.0;
      double first = 0.0;
      double second = 0.0;
      f.Eval(t, KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv |
                  KORMathFunctionX::OptionSecondDeriv,
             &value, &first, &second);
      EXPECT_NEAR(value, 2.0 * k * (t - t0) * speed, 1e-12);
      EXPECT_NEAR(first, 2.0 * k * speed, 1e-12);
      EXPECT_NEAR(second, 0.0, 1e-12);
      EXPECT_EQ(f.Eval(t), value);
    }
  }
}

// On a circle the derivatives agree with central differences of the values, and k only scales.
TEST_F(KORMathFunctionXMergeTest, DerivativesOnACircleAgreeWithDifferencesOfTheValues)
{
  KORCircle* circle = Factory()->CreateCircle(
    2.0, KORMathPlane(KORMathPoint(0.0, 0.0, 1.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0)), 0.0,
    KORPI);
  const KORMathPoint p0(3.0, 1.0, 0.5);
  const KORMathDirection d(KORMathVector(0.0, 1.0, 1.0));
  const KORMathFunctionXMerge f(p0, d, 1.0, circle);
  const KORMathFunctionXMerge g(p0, d, -1.0, circle);
  const std::unique_ptr<KORMathFunctionX> copy(f.Duplicate());
  const double h = 1e-5;
  for (double t : {0.3, 1.2, 2.5})
  {
    EXPECT_NEAR(f.EvalFirstDeriv(t), (f.Eval(t + h) - f.Eval(t - h)) / (2.0 * h), 1e-8);
    EXPECT_NEAR(f.EvalSecondDeriv(t), (f.EvalFirstDeriv(t + h) - f.EvalFirstDeriv(t - h)) / (2.0 * h), 1e-7);
    EXPECT_EQ(g.Eval(t), -f.Eval(t));
    EXPECT_EQ(g.EvalSecondDeriv(t), -f.EvalSecondDeriv(t));
    EXPECT_EQ(copy->Eval(t), f.Eval(t));
  }
  EXPECT_STREQ(f.IsA(), "KORMathFunctionXMerge");
  EXPECT_TRUE(f.IsAKindOf("KORMathFunctionX"));
  EXPECT_TRUE(f.IsOption(7));
  EXPECT_FALSE(f.IsOption(3));
}
