#include "KORMathConstants.h"
#include "KORMathDraftRule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The draft of the circle r (cos t, sin t, 0) along z at the angle alpha: R = cos(alpha) n +
// sin(alpha) z and V = sin(alpha) n - cos(alpha) z with n the outward radius, V' = sin(alpha) C' / r.
struct DraftRuleCircleCase
{
  double radius, angle, t;
};

class DraftRuleCircle : public testing::TestWithParam<DraftRuleCircleCase>
{
};

TEST_P(DraftRuleCircle, FrameAndRuleDerivativeAreTheClosedForms)
{
  const auto [r, alpha, t] = GetParam();
  const KORMathVector z(0.0, 0.0, 1.0);
  const KORMathVector n(std::cos(t), std::sin(t), 0.0);
  const KORMathVector first = r * KORMathVector(-std::sin(t), std::cos(t), 0.0);
  const KORMathVector second = -r * n;
  const KORMathDraftRule rule(z, alpha);
  KORMathVector normal;
  KORMathVector v;
  KORMathVector vPrime;
  bool singular = true;
  ASSERT_EQ(rule.Eval(first, &second, normal, v, &vPrime, singular), KORMathDraftRule::Found);
  EXPECT_FALSE(singular);
  const KORMathVector expectedNormal = std::cos(alpha) * n + std::sin(alpha) * z;
  const KORMathVector expectedRule = std::sin(alpha) * n - std::cos(alpha) * z;
  const KORMathVector expectedDeriv = (std::sin(alpha) / r) * first;
  EXPECT_NEAR((normal - expectedNormal).Norm(), 0.0, 1e-14);
  EXPECT_NEAR((v - expectedRule).Norm(), 0.0, 1e-14);
  EXPECT_NEAR((vPrime - expectedDeriv).Norm(), 0.0, 1e-14);
  // The invariants: R.D = sin(alpha), V unit at alpha from -D, V' across V, R and D.
  EXPECT_NEAR(normal * z, std::sin(alpha), 1e-15);
  EXPECT_NEAR(v * z, -std::cos(alpha), 1e-15);
  EXPECT_NEAR(v.Norm(), 1.0, 1e-15);
  EXPECT_NEAR(vPrime * v, 0.0, 1e-14);
  EXPECT_NEAR(vPrime * normal, 0.0, 1e-14);
}

INSTANTIATE_TEST_SUITE_P(Cases, DraftRuleCircle,
                         testing::Values(DraftRuleCircleCase{1.0, 0.1, 0.0}, DraftRuleCircleCase{2.5, 0.5, 1.3},
                                         DraftRuleCircleCase{0.3, 1.2, 4.0}, DraftRuleCircleCase{7.0, -0.4, 2.0}));

// On a general curve V' is the derivative of V: the analytic form against central differences.
TEST(DraftRule, RuleDerivativeIsTheDerivativeOfTheRule)
{
  const KORMathVector direction = KORMathVector(0.2, -0.1, 1.0) / KORMathVector(0.2, -0.1, 1.0).Norm();
  const KORMathDraftRule rule(direction, 0.3);
  // C(t) = (t, t^2 / 2, t^3 / 10).
  const auto curve = [](double iT, int iOrder) {
    if (iOrder == 1)
      return KORMathVector(1.0, iT, 0.3 * iT * iT);
    return KORMathVector(0.0, 1.0, 0.6 * iT);
  };
  const auto ruleAt = [&](double iT) {
    KORMathVector normal;
    KORMathVector v;
    bool singular = false;
    EXPECT_EQ(rule.Eval(curve(iT, 1), nullptr, normal, v, nullptr, singular), KORMathDraftRule::Found);
    return v;
  };
  for (double t : {-0.7, 0.0, 0.4, 1.1})
  {
    const KORMathVector second = curve(t, 2);
    KORMathVector normal;
    KORMathVector v;
    KORMathVector vPrime;
    bool singular = false;
    ASSERT_EQ(rule.Eval(curve(t, 1), &second, normal, v, &vPrime, singular), KORMathDraftRule::Found);
    const double h = 1e-5;
    const KORMathVector numeric = (ruleAt(t + h) - ruleAt(t - h)) / (2.0 * h);
    EXPECT_NEAR((vPrime - numeric).Norm(), 0.0, 1e-8) << t;
    EXPECT_NEAR(vPrime * direction, 0.0, 1e-14);
    const KORMathVector oneSided = KORMathDraftRule::Difference(v, ruleAt(t + h), ruleAt(t + 2.0 * h), h);
    EXPECT_NEAR((oneSided - vPrime).Norm(), 0.0, 1e-7) << t;
  }
}

// A tangent along D has no rule; one closer to D than the angle neither, except within the band,
// where the rule is the unit tangent turned against D; at exactly the angle H = 0 and V' is left out.
TEST(DraftRule, TangentsTooCloseToTheDirection)
{
  const KORMathVector z(0.0, 0.0, 1.0);
  const double alpha = 0.5;
  const KORMathDraftRule rule(z, alpha);
  KORMathVector normal;
  KORMathVector v;
  KORMathVector vPrime(9.0, 9.0, 9.0);
  const KORMathVector second(0.0, 1.0, 0.0);
  bool singular = false;
  EXPECT_EQ(rule.Eval(KORMathVector(0.0, 0.0, 2.0), &second, normal, v, &vPrime, singular),
            KORMathDraftRule::AlongDirection);
  EXPECT_EQ(rule.Eval(KORMathVector(), &second, normal, v, &vPrime, singular), KORMathDraftRule::AlongDirection);
  // At 0.3 rad from z, the draft at 0.5 rad does not exist.
  const KORMathVector steep(std::sin(0.3), 0.0, std::cos(0.3));
  EXPECT_EQ(rule.Eval(steep, &second, normal, v, &vPrime, singular), KORMathDraftRule::TooSteep);
  // A tangent at exactly alpha from z: w = -1.
  const KORMathVector atAngle(std::sin(alpha), 0.0, std::cos(alpha));
  const KORMathDraftRule::Code code = rule.Eval(atAngle, &second, normal, v, &vPrime, singular, 1e-9);
  ASSERT_EQ(code, KORMathDraftRule::Found);
  EXPECT_TRUE(singular);
  EXPECT_EQ(vPrime, KORMathVector(9.0, 9.0, 9.0));
  // The rule is the tangent against D, at the angle alpha from -D.
  EXPECT_NEAR(v * z, -std::cos(alpha), 1e-9);
  EXPECT_NEAR((v + atAngle).Norm(), 0.0, 1e-9);
}
} // namespace
