#include "KORMathPolynomX.h"
#include "Support/KORAllocationCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

TEST(KORMathPolynomX, OptimalImageIsTightAtInteriorAndEndExtrema)
{
  // p = 2 - 3t + t^3: minima p(1) = 0 and p(-2) = 0, maximum p(-1) = 4, p(3) = 20.
  const KORMathPolynomX p(3, kCoefficients);
  struct Case
  {
    double low, high, min, max;
  } cases[] = {{-2.0, 3.0, 0.0, 20.0}, {-1.5, 1.5, 0.0, 4.0}, {0.0, 0.5, p.Eval(0.5), 2.0}, {-1.0, -1.0, 4.0, 4.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.low);
    const KORMathInterval image = p.ComputeOptimalImage(KORMathInterval(c.low, c.high));
    EXPECT_LE(image.GetLow(), c.min);
    EXPECT_GE(image.GetHigh(), c.max);
    EXPECT_NEAR(image.GetLow(), c.min, 1e-11);
    EXPECT_NEAR(image.GetHigh(), c.max, 1e-11);
    // The plain interval form is a coarser enclosure of the same range.
    const KORMathInterval hull = p.Eval(KORMathInterval(c.low, c.high));
    EXPECT_LE(hull.GetLow(), image.GetLow());
    EXPECT_GE(hull.GetHigh(), image.GetHigh());
  }
}

TEST(KORMathPolynomX, LowDegreeImageEnclosesDenseSamplesTightly)
{
  // Near-double critical points (t^3 - 3e t), a far-off domain, a flat cubic, quadratics and a line.
  struct Case
  {
    int degree;
    double coefficients[4];
    double low, high;
  } cases[] = {{3, {0.0, -3e-14, 0.0, 1.0}, -1e-6, 1e-6},   {3, {0.0, 3e-14, 0.0, 1.0}, -1e-6, 1e-6},
               {3, {5.0, -2.0, 0.7, -0.3}, 100.0, 100.5},    {3, {1.0, 0.0, 0.0, 0.0}, -1.0, 1.0},
               {3, {0.3, -1.2, 0.4, 0.9}, -2.0, 1.5},        {2, {1.0, -4.0, 2.0, 0.0}, 0.0, 3.0},
               {2, {1.0, 1e-3, -1e-8, 0.0}, 0.0, 1e6},       {1, {2.0, -1.0, 0.0, 0.0}, -3.0, 4.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.degree << " on " << c.low << ", " << c.high);
    const KORMathPolynomX p(c.degree, c.coefficients);
    const KORMathInterval image = p.ComputeOptimalImage(KORMathInterval(c.low, c.high));
    double lowest = INFINITY;
    double highest = -INFINITY;
    for (int k = 0; k <= 20000; ++k)
    {
      const double value = p.Eval(c.low + (c.high - c.low) * k / 20000.0);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
    EXPECT_LE(image.GetLow(), lowest);
    EXPECT_GE(image.GetHigh(), highest);
    // The subdivision search of the base gives the reference width.
    const KORMathInterval searched = p.KORMathFunctionX::ComputeOptimalImage(KORMathInterval(c.low, c.high));
    const double slack = 1e-12 * (searched.Norm() + searched.Width()) + 1e-300;
    EXPECT_NEAR(image.GetLow(), searched.GetLow(), slack);
    EXPECT_NEAR(image.GetHigh(), searched.GetHigh(), slack);
  }
}

TEST(KORMathPolynomX, DerivativeImagesEncloseSamplesOfTheClosedForm)
{
  // Degree 10 with mixed signs over an interval away from 0: rounding in the conversion matters.
  const double coefficients[] = {1.0, -2.0, 0.5, 3.0, -1.0, 0.25, 0.1, -0.05, 0.01, 0.002, -0.001};
  const KORMathPolynomX p(10, coefficients);
  const KORMathInterval domain(1.7, 2.3);
  const KORMathInterval images[] = {p.Eval(domain), p.EvalFirstDeriv(domain), p.EvalSecondDeriv(domain),
                                    p.EvalThirdDeriv(domain)};
  for (int i = 0; i <= 1000; ++i)
  {
    const double t = 1.7 + 0.6 * i / 1000.0;
    const double values[] = {p.Eval(t), p.EvalFirstDeriv(t), p.EvalSecondDeriv(t), p.EvalThirdDeriv(t)};
    for (int order = 0; order < 4; ++order)
      EXPECT_TRUE(images[order].IsContaining(values[order])) << "order " << order << " at " << t;
  }
}

// The formal combination c + sum w_i P_i is, coefficient for coefficient, what the polynomial operators
// give: each term scaled, then added, the degree that of the highest term.
TEST(KORMathPolynomX, FormalCombinationIsTheSumOfTheScaledTerms)
{
  const double c0[] = {1.5}, c1[] = {1.0, -2.0}, c3[] = {0.3, -1.0, 0.25, 2.0}, c5[] = {0.1, 0.2, 0.3, 0.4, 0.5, -0.6};
  const KORMathPolynomX constant(0, c0), line(1, c1), cubic(3, c3), quintic(5, c5);
  struct Case
  {
    std::vector<const KORMathFunctionX*> terms;
    std::vector<double> weights;
    double constant;
  };
  const Case cases[] = {{{}, {}, 0.7},
                        {{&cubic}, {-3.0}, 0.5},
                        {{&line, &cubic, &quintic}, {0.1, 1.0 / 3.0, -7.0}, -2.0},
                        {{&quintic, &line, &constant}, {1e-3, 0.0, 2.5}, 1e10},
                        {{&constant, &cubic, &line}, {-1.0, 0.3, 0.7}, 0.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.terms.size() << " terms");
    KORMathPolynomX expected(0, &c.constant);
    for (std::size_t i = 0; i < c.terms.size(); ++i)
    {
      KORMathPolynomX scaled(*static_cast<const KORMathPolynomX*>(c.terms[i]));
      scaled *= c.weights[i];
      expected += scaled;
    }
    const std::unique_ptr<KORMathFunctionX> combination(
      cubic.FormalCombination(static_cast<long>(c.terms.size()), c.terms.data(), c.weights.data(), c.constant));
    ASSERT_NE(combination, nullptr);
    const auto& sum = static_cast<const KORMathPolynomX&>(*combination);
    ASSERT_EQ(sum.GetDegree(), expected.GetDegree());
    for (int k = 0; k <= sum.GetDegree(); ++k)
      EXPECT_EQ(sum.GetCoefficients()[k], expected.GetCoefficients()[k]) << "coefficient " << k;
  }
}

TEST(KORMathPolynomX, AlgebraAndMonotony)
{
  const KORMathPolynomX p(3, kCoefficients);
  const double q1[] = {1.0, 1.0};
  const KORMathPolynomX q(1, q1); // 1 + t
  const KORMathPolynomX product = Product(p, q);
  const KORMathPolynomX sum = p + q;
  const KORMathPolynomX difference = p.Difference(2.0);
  std::unique_ptr<KORMathFunctionX> composed(p.FormalCompositionX(&q));
  const KORMathFunctionX* const terms[] = {&p, &q};
  const double weights[] = {2.0, -3.0};
  std::unique_ptr<KORMathFunctionX> combination(p.FormalCombination(2, terms, weights, 0.5));
  ASSERT_TRUE(composed && combination);
  EXPECT_EQ(product.GetDegree(), 4);
  for (double t : {-1.3, 0.0, 0.4, 2.5})
  {
    EXPECT_NEAR(product.Eval(t), p.Eval(t) * (1.0 + t), 1e-12);
    EXPECT_NEAR(sum.Eval(t), p.Eval(t) + 1.0 + t, 1e-12);
    EXPECT_NEAR(difference.Eval(t), p.Eval(t) - 2.0, 1e-12);
    EXPECT_NEAR(composed->Eval(t), p.Eval(1.0 + t), 1e-12);
    EXPECT_NEAR(combination->Eval(t), 2.0 * p.Eval(t) - 3.0 * (1.0 + t) + 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(FirstDeriv(p).Eval(t), p.EvalFirstDeriv(t));
    EXPECT_DOUBLE_EQ(SecondDeriv(p).Eval(t), p.EvalSecondDeriv(t));
    EXPECT_DOUBLE_EQ(ThirdDeriv(p).Eval(t), 6.0);
  }
  // Not formal with another kind.
  const Sine sine;
  EXPECT_EQ(p.FormalCompositionX(&sine), nullptr);
  // p' = 3t^2 - 3 vanishes at -1 and 1; t^3 is monotone although its slope touches 0.
  EXPECT_TRUE(p.IsMonotone(KORMathInterval(1.0, 3.0)));
  EXPECT_TRUE(p.IsMonotone(KORMathInterval(-0.9, 0.9)));
  EXPECT_FALSE(p.IsMonotone(KORMathInterval(0.0, 2.0)));
  const double cube[] = {0.0, 0.0, 0.0, 1.0};
  EXPECT_TRUE(KORMathPolynomX(3, cube).IsMonotone(KORMathInterval(-1.0, 1.0)));
}

TEST(KORMathPolynomX, QuinticFromAnIntervalAndEndConditions)
{
  const double start[] = {1.0, -2.0, 0.5};
  const double end[] = {3.0, 0.25, -1.0};
  const KORMathPolynomX p(KORMathInterval(2.0, 3.5), start, end);
  EXPECT_EQ(p.GetDegree(), 5);
  const double at[][2] = {{2.0, 0.0}, {3.5, 1.0}};
  for (const auto& a : at)
  {
    const double* expected = a[1] == 0.0 ? start : end;
    EXPECT_NEAR(p.Eval(a[0]), expected[0], 1e-11);
    EXPECT_NEAR(p.EvalFirstDeriv(a[0]), expected[1], 1e-10);
    EXPECT_NEAR(p.EvalSecondDeriv(a[0]), expected[2], 1e-9);
  }
}

namespace
{
// (t - a)^n by the binomial expansion.
KORMathPolynomX ShiftedPower(int iDegree, double iA)
{
  std::vector<double> coefficients(static_cast<size_t>(iDegree) + 1);
  double binomial = 1.0;
  for (int i = 0; i <= iDegree; ++i)
  {
    coefficients[i] = binomial * std::pow(-iA, iDegree - i);
    binomial = binomial * (iDegree - i) / (i + 1);
  }
  return KORMathPolynomX(iDegree, coefficients.data());
}

KORMathInterval DerivativeEnclosure(const KORMathPolynomX& iP, int iOrder, const KORMathInterval& iDomain)
{
  switch (iOrder)
  {
  case 0:
    return iP.Eval(iDomain);
  case 1:
    return iP.EvalFirstDeriv(iDomain);
  case 2:
    return iP.EvalSecondDeriv(iDomain);
  default:
    return iP.EvalThirdDeriv(iDomain);
  }
}
} // namespace

// The interval derivatives of (t - 0.3)^n on [0.5, 1] (increasing, all derivatives too) are the closed
// form n! / (n - k)! (t - 0.3)^(n - k) at the ends, to rounding; they are the enclosures of the
// derivative polynomial itself, bit for bit, and 0 above the degree. None allocates.
TEST(KORMathPolynomX, DerivativeEnclosuresFromTheCoefficientsWithoutAllocating)
{
  const KORMathInterval domain(0.5, 1.0);
  for (int degree : {1, 2, 5, 20, 30})
  {
    const KORMathPolynomX p = ShiftedPower(degree, 0.3);
    for (int order = 0; order <= 3; ++order)
    {
      SCOPED_TRACE(testing::Message() << "degree " << degree << " order " << order);
      const KORMathInterval enclosure = DerivativeEnclosure(p, order, domain);
      if (order > degree)
      {
        EXPECT_EQ(enclosure.GetLow(), 0.0);
        EXPECT_EQ(enclosure.GetHigh(), 0.0);
        continue;
      }
      double factor = 1.0;
      for (int j = 0; j < order; ++j)
        factor *= degree - j;
      const double low = factor * std::pow(0.2, degree - order);
      const double high = factor * std::pow(0.7, degree - order);
      EXPECT_LE(enclosure.GetLow(), low);
      EXPECT_GE(enclosure.GetHigh(), high);
      EXPECT_NEAR(enclosure.GetLow(), low, 1e-5 * high);
      EXPECT_NEAR(enclosure.GetHigh(), high, 1e-5 * high);
      const KORMathInterval built = p.Derivative(order).Eval(domain);
      EXPECT_EQ(enclosure.GetLow(), built.GetLow());
      EXPECT_EQ(enclosure.GetHigh(), built.GetHigh());
    }
  }

  const KORMathPolynomX quadratic = ShiftedPower(2, 0.3);
  const KORMathPolynomX high = ShiftedPower(30, 0.3);
  double sum = 0.0;
  EXPECT_EQ(KORCountAllocations(
              [&]
              {
                for (double t : {-1.0, 0.25, 2.0})
                  for (int order = 0; order <= 3; ++order)
                  {
                    const KORMathInterval interval(t, t + 0.5);
                    sum += DerivativeEnclosure(quadratic, order, interval).GetHigh() +
                           DerivativeEnclosure(high, order, interval).GetHigh();
                  }
              }),
            0);
  EXPECT_TRUE(std::isfinite(sum));
}
