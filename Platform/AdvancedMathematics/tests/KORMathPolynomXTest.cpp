#include "KORMathPolynomX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// p(t) = 2 - 3t + t^3
const double kCoefficients[] = {2.0, -3.0, 0.0, 1.0};

// A kind without closed-form derivatives: the base computes them numerically.
class Sine : public KORMathFunctionX
{
public:
  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override { return std::sin(iT); }
  KORMathFunctionX* Duplicate() const override { return new Sine; }
};
} // namespace

TEST(KORMathPolynomX, ValuesAndDerivatives)
{
  const KORMathPolynomX p(3, kCoefficients);
  struct Case
  {
    double t, value, first, second, third;
  } cases[] = {{0.0, 2.0, -3.0, 0.0, 6.0}, {2.0, 4.0, 9.0, 12.0, 6.0}, {-1.5, 3.125, 3.75, -9.0, 6.0}};
  for (const Case& c : cases)
  {
    EXPECT_DOUBLE_EQ(p.Eval(c.t), c.value);
    EXPECT_DOUBLE_EQ(p.EvalFirstDeriv(c.t), c.first);
    EXPECT_DOUBLE_EQ(p.EvalSecondDeriv(c.t), c.second);
    EXPECT_DOUBLE_EQ(p.EvalThirdDeriv(c.t), c.third);
    double f = 0.0, d1 = 0.0, d2 = -99.0;
    p.Eval(c.t, 3, &f, &d1, &d2);
    EXPECT_DOUBLE_EQ(f, c.value);
    EXPECT_DOUBLE_EQ(d1, c.first);
    EXPECT_EQ(d2, -99.0);
  }
  EXPECT_TRUE(p.IsAKindOf("KORMathFunctionX"));
  EXPECT_TRUE(p.IsAKindOf("KORMathPolynomX"));
  EXPECT_FALSE(p.IsAKindOf("KORMathLinearX"));
}

TEST(KORMathPolynomX, ChangesOfVariableComposeWithTheAffineMap)
{
  struct Case
  {
    const char* name;
    void (*change)(KORMathPolynomX&);
    double a, b;
  } cases[] = {
    {"linear", [](KORMathPolynomX& p) { p.LinearChangeVariable(-0.5, 1.25); }, -0.5, 1.25},
    {"scaling", [](KORMathPolynomX& p) { p.ApplyScalingOnVariable(0.5); }, 0.5, 0.0},
    {"shift", [](KORMathPolynomX& p) { p.ApplyShiftOnVariable(-2.0); }, 1.0, -2.0},
  };
  const KORMathPolynomX original(3, kCoefficients);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORMathPolynomX changed(original);
    c.change(changed);
    EXPECT_EQ(changed.GetDegree(), 3);
    for (double t : {-2.0, 0.0, 0.3, 3.0})
      EXPECT_NEAR(changed.Eval(t), original.Eval(c.a * t + c.b), 1e-12) << t;
  }
  KORMathPolynomX scaled(original);
  scaled.ApplyScalingOnVariable(0.5);
  EXPECT_DOUBLE_EQ(scaled.GetCoefficients()[1], -1.5);
  EXPECT_DOUBLE_EQ(scaled.GetCoefficients()[3], 0.125);
}

TEST(KORMathFunctionX, DefaultDerivativesAreNumerical)
{
  const Sine sine;
  for (double t : {0.0, 0.7, 2.0})
  {
    EXPECT_NEAR(sine.EvalFirstDeriv(t), std::cos(t), 1e-9);
    EXPECT_NEAR(sine.EvalSecondDeriv(t), -std::sin(t), 1e-6);
    EXPECT_NEAR(sine.EvalThirdDeriv(t), -std::cos(t), 1e-4);
  }
  const std::unique_ptr<KORMathFunctionX> copy(sine.DeepDuplicate());
  EXPECT_DOUBLE_EQ(copy->Eval(1.0), std::sin(1.0));
}
