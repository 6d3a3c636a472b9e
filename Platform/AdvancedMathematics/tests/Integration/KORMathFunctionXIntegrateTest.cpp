#include "KORMathGaussKronrodRule.h"
#include "KORMathLinearX.h"
#include "KORMathByPartsX.h"
#include "KORMathPolynomX.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// |t - 0.3|: a kink inside the interval.
class Kink : public KORMathFunctionX
{
public:
  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override { return std::fabs(iT - 0.3); }
  KORMathFunctionX* Duplicate() const override { return new Kink; }
};

// t^n.
KORMathPolynomX Power(int iDegree)
{
  std::vector<double> coefficients(static_cast<std::size_t>(iDegree) + 1, 0.0);
  coefficients.back() = 1.0;
  return KORMathPolynomX(iDegree, coefficients.data());
}
} // namespace

TEST(KORMathFunctionXIntegrate, AdaptiveIntegralsMeetTheirTolerance)
{
  const KORMathTrigonometricX sine(0.0, 1.0, 0.0, 1.0);
  const KORMathTrigonometricX fast(1.0, 0.0, 0.0, 5.0);
  const KORMathPolynomX t20 = Power(20);
  const Kink kink;
  struct Case
  {
    const char* name;
    const KORMathFunctionX& f;
    double low, high, exact;
    bool relative;
    double tolerance;
  } cases[] = {
      {"t^20, relative", t20, 0.0, 1.0, 1.0 / 21.0, true, 1e-10},
      {"sin over a period", sine, 0.0, 2.0 * KORPI, 0.0, false, 1e-10},
      {"sin over half a period", sine, 0.0, KORPI, 2.0, true, 1e-8},
      {"cos 5t, absolute", fast, 0.0, 10.0, std::sin(50.0) / 5.0, false, 1e-9},
      {"kink", kink, 0.0, 1.0, 0.045 + 0.245, true, 1e-8},
      {"a point", sine, 1.0, 1.0, 0.0, true, 1e-12},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORMathInterval domain(c.low, c.high);
    const double value = c.relative ? c.f.IntegrateRelative(domain, c.tolerance) : c.f.Integrate(domain, c.tolerance);
    EXPECT_NEAR(value, c.exact, c.relative ? c.tolerance * std::fabs(c.exact) + 1e-13 : c.tolerance);
  }
}

TEST(KORMathFunctionXIntegrate, GaussLegendreIsExactToItsDegree)
{
  // n points integrate degree 2n - 1 exactly, not degree 2n (whose error is still visible for few points).
  for (int n : {1, 2, 5, 12})
  {
    SCOPED_TRACE(n);
    const KORMathPolynomX exact = Power(2 * n - 1);
    const KORMathPolynomX beyond = Power(2 * n);
    const KORMathInterval domain(0.5, 2.0);
    const double integral = (std::pow(2.0, 2 * n) - std::pow(0.5, 2 * n)) / (2 * n);
    const double next = (std::pow(2.0, 2 * n + 1) - std::pow(0.5, 2 * n + 1)) / (2 * n + 1);
    EXPECT_NEAR(exact.GaussLegendre(domain, n), integral, 1e-12 * integral);
    if (n <= 5)
    {
      EXPECT_GT(std::fabs(beyond.GaussLegendre(domain, n) - next), 1e-8 * next);
    }
  }
  // The composite rule converges on a smooth function.
  const KORMathTrigonometricX sine(0.0, 1.0, 0.0, 1.0);
  EXPECT_NEAR(sine.GaussLegendre(KORMathInterval(0.0, KORPI), 3, 40), 2.0, 1e-10);
}

TEST(KORMathFunctionXIntegrate, OneGaussKronrodRuleAndItsErrorEstimate)
{
  // 15 Kronrod points integrate degree 22 exactly, and the 7 Gauss points degree 13: on t^13 the
  // estimate vanishes, on t^20 it is the Gauss rule's true error.
  const KORMathInterval domain(0.5, 2.0);
  double integral = 0.0, error = -1.0;
  KORMathGaussKronrodRule(Power(13), domain, integral, error);
  const double exact13 = (std::pow(2.0, 14) - std::pow(0.5, 14)) / 14.0;
  EXPECT_NEAR(integral, exact13, 1e-12 * exact13);
  EXPECT_LE(error, 1e-10 * exact13);

  const KORMathPolynomX t20 = Power(20);
  KORMathGaussKronrodRule(t20, domain, integral, error);
  const double exact20 = (std::pow(2.0, 21) - std::pow(0.5, 21)) / 21.0;
  EXPECT_NEAR(integral, exact20, 1e-12 * exact20);
  EXPECT_NEAR(error, std::fabs(t20.GaussLegendre(domain, 7) - exact20), 1e-9 * exact20);
  EXPECT_GT(error, 1e-8 * exact20);

  // One rule is the first piece of the adaptive integral: alone when it already meets the tolerance.
  const KORMathTrigonometricX sine(0.0, 1.0, 0.0, 1.0);
  KORMathGaussKronrodRule(sine, KORMathInterval(0.0, 1.0), integral, error);
  EXPECT_EQ(integral, sine.IntegrateRelative(KORMathInterval(0.0, 1.0), 1e-6));
}
