#include "KORMathPolynomX.h"
#include "KORMathPolynomialServices.h"
#include "Support/KORAllocationCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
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

namespace
{
// The decision IsMonotone took from the slope's optimal image alone, before its exact tests came
// first: the reference it must match everywhere.
bool MonotoneBySlopeImage(const KORMathPolynomX& iP, const KORMathInterval& iDomain)
{
  const KORMathInterval slopes = iP.Derivative(1).ComputeOptimalImage(iDomain);
  const double noise = 1e-12 * slopes.Norm();
  return slopes.GetLow() >= -noise || slopes.GetHigh() <= noise;
}

// A polynomial of slope iScale (t - r1)...(t - rk) ((t - m)^2 + iGap) (the last factor only when iGap
// is not NaN), its constant 1.
KORMathPolynomX PolynomialOfSlope(double iScale, std::vector<double> iRoots, double iMiddle = 0.0,
                                  double iGap = NAN)
{
  std::vector<double> slope{iScale};
  const auto multiply = [&slope](std::vector<double> iFactor)
  {
    std::vector<double> product(slope.size() + iFactor.size() - 1, 0.0);
    for (std::size_t i = 0; i < slope.size(); ++i)
      for (std::size_t j = 0; j < iFactor.size(); ++j)
        product[i + j] += slope[i] * iFactor[j];
    slope = product;
  };
  for (double root : iRoots)
    multiply({-root, 1.0});
  if (!std::isnan(iGap))
    multiply({iMiddle * iMiddle + iGap, -2.0 * iMiddle, 1.0});
  std::vector<double> coefficients{1.0};
  for (std::size_t i = 0; i < slope.size(); ++i)
    coefficients.push_back(slope[i] / static_cast<double>(i + 1));
  return KORMathPolynomX(static_cast<int>(coefficients.size()) - 1, coefficients.data());
}
} // namespace

// Known monotony (1 yes, 0 no; -1 where the image's rounding decides, as for a slope vanishing at an
// end of the interval or to high order) of slopes with simple, double and many-fold
// roots inside and at the ends, barely clear of 0 or barely across, scaled far up and down; each also
// decided as the slope image decides it.
TEST(KORMathPolynomX, MonotonyOfKnownSlopesAsTheSlopeImageDecides)
{
  const double constant[] = {3.0};
  const double zero[6] = {};
  const double line[] = {1.0, -2.0};
  const double flat[] = {1.0, 0.0};
  const double notANumber[] = {0.0, NAN, 1.0};
  struct Case
  {
    const char* name;
    KORMathPolynomX p;
    double low, high;
    int monotone;
  } cases[] = {
    {"constant", KORMathPolynomX(0, constant), 0.0, 1.0, 1},
    {"line", KORMathPolynomX(1, line), -5.0, 5.0, 1},
    {"flat line", KORMathPolynomX(1, flat), -5.0, 5.0, 1},
    {"parabola across its vertex", PolynomialOfSlope(2.0, {0.0}), -1.0, 1.0, 0},
    {"parabola, vertex at the low end", PolynomialOfSlope(2.0, {0.0}), 0.0, 1.0, 1},
    {"parabola, vertex at the high end", PolynomialOfSlope(2.0, {0.0}), -1.0, 0.0, 1},
    {"cubic, double root inside", PolynomialOfSlope(3.0, {0.0, 0.0}), -1.0, 1.0, 1},
    {"cubic, roots at both ends", PolynomialOfSlope(3.0, {-1.0, 1.0}), -1.0, 1.0, 1},
    {"cubic, one root inside", PolynomialOfSlope(3.0, {-1.0, 1.0}), 0.0, 2.0, 0},
    {"quintic, double root inside", PolynomialOfSlope(1.0, {0.3, 0.3}, 0.7, 0.01), 0.0, 1.0, 1},
    {"quintic, two roots inside", PolynomialOfSlope(1.0, {0.3, 0.6}, 0.7, 0.01), 0.0, 1.0, 0},
    {"quintic, roots at the ends", PolynomialOfSlope(1.0, {0.3, 0.6}, 0.7, 0.01), 0.3, 0.6, -1},
    {"quintic, root at the low end", PolynomialOfSlope(-1.0, {0.0, 2.0, 3.0, 4.0}), 0.0, 1.0, 1},
    {"quintic, slope just clear of 0", PolynomialOfSlope(1.0, {-2.0, -3.0}, 0.5, 1e-14), 0.0, 1.0, 1},
    {"degree 6 across its minimum", PolynomialOfSlope(6.0, {0.5, 0.5, 0.5, 0.5, 0.5}), 0.0, 1.0, 0},
    {"degree 6 from its minimum", PolynomialOfSlope(6.0, {0.5, 0.5, 0.5, 0.5, 0.5}), 0.5, 1.0, 1},
    {"degree 7, six-fold root inside", PolynomialOfSlope(7.0, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}), 0.0, 1.0, -1},
    {"huge cubic, one root inside", PolynomialOfSlope(3e150, {-1.0, 1.0}), 0.0, 2.0, 0},
    {"huge cubic, roots at the ends", PolynomialOfSlope(3e150, {-1.0, 1.0}), -1.0, 1.0, 1},
    {"tiny quintic, two roots inside", PolynomialOfSlope(1e-150, {0.3, 0.6}, 0.7, 0.01), 0.0, 1.0, 0},
    {"tiny quintic, double root inside", PolynomialOfSlope(1e-150, {0.3, 0.3}, 0.7, 0.01), 0.0, 1.0, 1},
    {"quintic far from 0, double root", PolynomialOfSlope(1.0, {1000.3, 1000.3}, 1000.7, 0.01), 1000.0, 1001.0, -1},
    {"quintic, slope a hair below 0", PolynomialOfSlope(1.0, {-2.0, -3.0}, 0.5, -1e-14), 0.0, 1.0, -1},
    {"quintic, slope just below 0", PolynomialOfSlope(1.0, {-2.0, -3.0}, 0.5, -1e-9), 0.0, 1.0, 0},
    {"a point", PolynomialOfSlope(1.0, {0.3, 0.6}, 0.7, 0.01), 0.45, 0.45, 1},
    {"a NaN coefficient", KORMathPolynomX(2, notANumber), 0.0, 1.0, -1},
    {"an unbounded interval", PolynomialOfSlope(3.0, {0.0, 0.0}), 0.0, INFINITY, -1},
    {"an empty interval", PolynomialOfSlope(2.0, {0.0}), 1.0, -1.0, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORMathInterval domain(c.low, c.high);
    const bool monotone = c.p.IsMonotone(domain);
    EXPECT_EQ(monotone, MonotoneBySlopeImage(c.p, domain));
    if (c.monotone >= 0)
    {
      EXPECT_EQ(monotone, c.monotone == 1);
    }
  }
  // A constant stored with a higher degree is monotone, although the enclosures of its zero slope
  // straddle 0 by the least double.
  for (int degree = 0; degree <= 5; ++degree)
    EXPECT_TRUE(KORMathPolynomX(degree, zero).IsMonotone(KORMathInterval(0.0, 1.0))) << degree;
}

// Random polynomials of degree 0 to 7, coefficients scaled from 1e-120 to 1e120, and slopes built
// with roots at the ends of the interval, double roots inside and minima a hair off 0: the same
// decisions as the slope image, never allocating for a quintic.
TEST(KORMathPolynomX, MonotonyAgreesWithTheSlopeImageOnRandomPolynomials)
{
  std::mt19937 random(11);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const auto between = [&](double iLow, double iHigh) { return iLow + (iHigh - iLow) * unit(random); };
  int decided[2] = {0, 0};
  for (int trial = 0; trial < 800; ++trial)
  {
    SCOPED_TRACE(trial);
    const double low = between(-2.0, 2.0);
    const double high = low + std::pow(10.0, between(-3.0, 0.5));
    const int degree = trial % 8;
    KORMathPolynomX p;
    switch (trial / 8 % 4)
    {
    case 0:
    {
      std::vector<double> coefficients(degree + 1);
      const double scale = std::pow(10.0, between(-120.0, 120.0));
      for (double& c : coefficients)
        c = scale * between(-1.0, 1.0);
      p = KORMathPolynomX(degree, coefficients.data());
      break;
    }
    case 1:
    {
      // Roots at the ends and anywhere, as many as the degree allows.
      std::vector<double> roots;
      for (int k = 0; k + 1 < degree; ++k)
        roots.push_back(k == 0 ? low : k == 1 ? high : between(low - 1.0, high + 1.0));
      p = PolynomialOfSlope(between(-3.0, 3.0), roots);
      break;
    }
    case 2:
    {
      // A double root inside, the rest of the slope of one sign or not.
      const double root = between(low, high);
      std::vector<double> roots{root, root};
      for (int k = 3; k < degree; ++k)
        roots.push_back(between(low - 2.0, high + 2.0));
      p = PolynomialOfSlope(between(-3.0, 3.0), roots);
      break;
    }
    default:
    {
      // A minimum of the slope a hair above or below 0.
      std::vector<double> roots;
      for (int k = 3; k < degree; ++k)
        roots.push_back(between(low - 3.0, low - 1.0));
      const double gap = (trial % 2 ? 1.0 : -1.0) * std::pow(10.0, between(-16.0, -6.0));
      p = PolynomialOfSlope(between(0.5, 3.0), roots, between(low, high), gap);
      break;
    }
    }
    const KORMathInterval domain(low, high);
    const bool monotone = p.IsMonotone(domain);
    ASSERT_EQ(monotone, MonotoneBySlopeImage(p, domain)) << p.GetDegree();
    ++decided[monotone ? 1 : 0];
  }
  // Both answers are well represented.
  EXPECT_GT(decided[0], 150);
  EXPECT_GT(decided[1], 150);

  const KORMathPolynomX across = PolynomialOfSlope(1.0, {0.3, 0.6}, 0.7, 0.01);
  const KORMathPolynomX clear = PolynomialOfSlope(1.0, {-2.0, -3.0}, 0.5, 0.01);
  int answers = 0;
  EXPECT_EQ(KORCountAllocations(
              [&]
              {
                answers += KORMathPolynomialIsMonotone(across.GetCoefficients(), 5, KORMathInterval(0.0, 1.0));
                answers += 2 * KORMathPolynomialIsMonotone(clear.GetCoefficients(), 5, KORMathInterval(0.0, 1.0));
              }),
            0);
  EXPECT_EQ(answers, 2);
}
