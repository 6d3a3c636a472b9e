#include "KORNurbsPolynomials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using KORNurbsPolynomials::Coefficients;

double Value(const Coefficients& iPolynomial, double iX)
{
  double value = 0.0;
  for (size_t k = iPolynomial.size(); k-- > 0;)
    value = value * iX + iPolynomial[k];
  return value;
}

// Gauss-Legendre with 8 points: exact for the products of degree up to 15 used here.
double Integral(const Coefficients& iA, double iShiftA, const Coefficients& iB, double iLength)
{
  static const double nodes[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267, 0.9602898564975363};
  static const double weights[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
  double sum = 0.0;
  for (int k = 0; k < 4; ++k)
    for (const double sign : {-1.0, 1.0})
    {
      const double x = 0.5 * iLength * (1.0 + sign * nodes[k]);
      sum += weights[k] * Value(iA, x + iShiftA) * Value(iB, x);
    }
  return 0.5 * iLength * sum;
}

// The in-place chain the projection runs on one buffer (derive, shift, rewrite on [-1, 1], integrate)
// against quadrature of the plain polynomials.
TEST(KORNurbsPolynomialsTest, InPlaceChainIntegratesTheShiftedDerivative)
{
  struct Case
  {
    Coefficients a;
    Coefficients b;
    long order;
    double shift;
    double length;
  };
  const Case cases[] = {
    {{0.3, -1.2, 2.5, 0.7}, {1.0, 0.4, -0.6, 0.2}, 0, 0.0, 1.0},
    {{0.3, -1.2, 2.5, 0.7}, {1.0, 0.4, -0.6, 0.2}, 1, 0.35, 0.8},
    {{-2.0, 0.5, 1.5, -0.25, 0.125, 0.9}, {0.2, -0.1, 0.3, 0.05, -0.4, 0.6}, 2, 1.7, 2.4},
    {{4.0, -3.0}, {1.0, 2.0, 3.0}, 3, 0.5, 0.3},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.order);
    Coefficients derived = c.a;
    for (long step = 0; step < c.order; ++step)
    {
      Coefficients next(derived.size() > 1 ? derived.size() - 1 : 1, 0.0);
      for (size_t k = 1; k < derived.size(); ++k)
        next[k - 1] = static_cast<double>(k) * derived[k];
      derived = next;
    }
    std::vector<double> buffer = c.a;
    const size_t size = KORNurbsPolynomials::DeriveInPlace(buffer.data(), buffer.size(), c.order);
    ASSERT_EQ(size, derived.size());
    KORNurbsPolynomials::ShiftInPlace(buffer.data(), size, c.shift);
    KORNurbsPolynomials::ToSymmetricIntervalInPlace(buffer.data(), size, c.length);
    std::vector<double> other = c.b;
    KORNurbsPolynomials::ToSymmetricIntervalInPlace(other.data(), other.size(), c.length);
    const double integral =
      KORNurbsPolynomials::ProductIntegral(buffer.data(), size, other.data(), other.size(), c.length);
    const double truth = Integral(derived, c.shift, c.b, c.length);
    EXPECT_NEAR(integral, truth, 1e-12 * (1.0 + std::fabs(truth)));
  }
}

TEST(KORNurbsPolynomialsTest, DerivingPastTheDegreeLeavesZero)
{
  double constant[1] = {5.0};
  EXPECT_EQ(KORNurbsPolynomials::DeriveInPlace(constant, 1, 1), 1u);
  EXPECT_EQ(constant[0], 0.0);
  double line[2] = {1.0, 3.0};
  EXPECT_EQ(KORNurbsPolynomials::DeriveInPlace(line, 2, 4), 1u);
  EXPECT_EQ(line[0], 0.0);
  EXPECT_EQ(KORNurbsPolynomials::Derivative(Coefficients{}, 2), Coefficients(1, 0.0));
  EXPECT_TRUE(KORNurbsPolynomials::Derivative(Coefficients{}, 0).empty());
}
} // namespace

// The shift and the product integral take short paths for the sizes of the cubic projections; every
// size gives the bits of the plain sums (the same terms in the same order), so the projections'
// poles do not depend on the path.
TEST(KORNurbsPolynomialsTest, EverySizeSumsAsThePlainLoops)
{
  const auto plainShift = [](std::vector<double> ioPolynomial, double iShift) {
    for (size_t pass = 0; pass + 1 < ioPolynomial.size(); ++pass)
      for (size_t k = ioPolynomial.size() - 1; k > pass; --k)
        ioPolynomial[k - 1] += iShift * ioPolynomial[k];
    return ioPolynomial;
  };
  const auto plainIntegral = [](const std::vector<double>& iA, const std::vector<double>& iB, double iLength) {
    double integral = 0.0;
    for (size_t i = 0; i < iA.size(); ++i)
      for (size_t j = i % 2; j < iB.size(); j += 2)
        integral += 2.0 * iA[i] * iB[j] / static_cast<double>(i + j + 1);
    return 0.5 * iLength * integral;
  };
  // Values of every magnitude and sign, so that a reordered sum rounds differently.
  const auto coefficient = [](size_t iK, double iSeed) {
    return std::sin(1.7 * static_cast<double>(iK) + iSeed) * std::pow(10.0, std::fmod(3.1 * iSeed * (iK + 1), 7.0) - 3.0);
  };
  for (double seed : {0.3, 1.9, -2.7, 5.05})
    for (size_t sizeA = 1; sizeA <= 6; ++sizeA)
      for (size_t sizeB = 1; sizeB <= 6; ++sizeB)
      {
        SCOPED_TRACE(testing::Message() << seed << " " << sizeA << " " << sizeB);
        std::vector<double> a(sizeA), b(sizeB);
        for (size_t k = 0; k < sizeA; ++k)
          a[k] = coefficient(k, seed);
        for (size_t k = 0; k < sizeB; ++k)
          b[k] = coefficient(k, -seed);
        std::vector<double> shifted = a;
        KORNurbsPolynomials::ShiftInPlace(shifted.data(), shifted.size(), 0.37 * seed);
        EXPECT_EQ(shifted, plainShift(a, 0.37 * seed));
        const double length = 0.25 + std::fabs(seed);
        EXPECT_EQ(KORNurbsPolynomials::ProductIntegral(a.data(), sizeA, b.data(), sizeB, length),
                  plainIntegral(a, b, length));
      }
}
