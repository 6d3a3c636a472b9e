#include "KORChildProcess.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathCombinationX.h"
#include "KORMathFractionX.h"
#include "KORMathLinearRN.h"
#include "KORMathLinearX.h"
#include "KORMathByPartsX.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <memory>
#include <vector>

namespace
{
// The polynomial with these roots (each given as often as its multiplicity) and leading coefficient 1.
KORMathPolynomX FromRoots(std::initializer_list<double> iRoots)
{
  KORMathPolynomX p;
  p += 1.0;
  for (double root : iRoots)
  {
    const double factor[] = {-root, 1.0};
    p = Product(p, KORMathPolynomX(1, factor));
  }
  return p;
}

std::vector<double> Points(const KORMathSetOfPointsND& iSet)
{
  std::vector<double> points;
  for (long i = 0; i < iSet.GetNumberOfPoints(); ++i)
    points.push_back(iSet.GetPoint(i)[0]);
  return points;
}

void ExpectPoints(const KORMathSetOfPointsND& iSet, const std::vector<double>& iExpected, double iTolerance)
{
  const std::vector<double> points = Points(iSet);
  ASSERT_EQ(points.size(), iExpected.size()) << ::testing::PrintToString(points);
  for (std::size_t i = 0; i < points.size(); ++i)
    EXPECT_NEAR(points[i], iExpected[i], iTolerance) << i;
}

// Chebyshev's T_n in power form, from T_{k+1} = 2t T_k - T_{k-1}.
KORMathPolynomX Chebyshev(int iDegree)
{
  const double one[] = {1.0};
  const double t[] = {0.0, 1.0};
  const double twoT[] = {0.0, 2.0};
  KORMathPolynomX previous(0, one);
  KORMathPolynomX current(1, t);
  for (int k = 1; k < iDegree; ++k)
  {
    KORMathPolynomX next = Product(KORMathPolynomX(1, twoT), current);
    next -= previous;
    previous = current;
    current = next;
  }
  return current;
}

// User kinds with values only (no interval forms, numerical derivatives).
class CosineMinusOne : public KORMathFunctionX
{
public:
  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override { return std::cos(iT) - 1.0; }
  KORMathFunctionX* Duplicate() const override { return new CosineMinusOne; }
};

class Cubic : public KORMathFunctionX
{
public:
  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override { return (iT - 0.25) * (iT - 1.0) * (iT - 1.0); }
  KORMathFunctionX* Duplicate() const override { return new Cubic; }
};

// t^3 - 2 with its derivative, counting the values asked at two given abscissae.
class CountedCubeMinusTwo : public KORMathFunctionX
{
public:
  CountedCubeMinusTwo(double iLow, double iHigh) : _low(iLow), _high(iHigh) {}
  double Eval(const double& iT) const override
  {
    double f = 0.0;
    Eval(iT, OptionValue, &f, nullptr, nullptr);
    return f;
  }
  void Eval(const double& iT, long iMask, double* oF, double* oF1, double* oF2) const override
  {
    if (iT == _low || iT == _high)
      ++atEnds;
    if ((iMask & OptionValue) && oF)
      *oF = iT * iT * iT - 2.0;
    if ((iMask & OptionFirstDeriv) && oF1)
      *oF1 = 3.0 * iT * iT;
    if ((iMask & OptionSecondDeriv) && oF2)
      *oF2 = 6.0 * iT;
  }
  KORMathFunctionX* Duplicate() const override { return new CountedCubeMinusTwo(_low, _high); }
  mutable int atEnds = 0;

private:
  double _low, _high;
};
} // namespace

TEST(KORMathFunctionXSolve, PolynomialRootsSimpleDoubleAndAtTheEnds)
{
  struct Case
  {
    const char* name;
    KORMathPolynomX p;
    double low, high;
    std::vector<double> roots;
    double tolerance;
  } cases[] = {
      {"three simple", FromRoots({1.0, 2.0, 3.0}), 0.0, 4.0, {1.0, 2.0, 3.0}, 1e-12},
      {"double and simple", FromRoots({1.0, 1.0, -2.0}), -3.0, 3.0, {-2.0, 1.0}, 1e-9},
      {"roots at both ends", FromRoots({0.0, 1.0}), 0.0, 1.0, {0.0, 1.0}, 1e-15},
      {"two double roots", FromRoots({0.3, 0.3, 0.7, 0.7}), 0.0, 1.0, {0.3, 0.7}, 1e-9},
      {"close pair", FromRoots({1.0, 1.001}), 0.0, 2.0, {1.0, 1.001}, 1e-12},
      {"triple root", FromRoots({0.5, 0.5, 0.5}), -1.0, 2.0, {0.5}, 1e-5},
      {"root outside", FromRoots({5.0}), 0.0, 4.0, {}, 0.0},
      {"degree ten",
       FromRoots({-0.9, -0.7, -0.5, -0.3, -0.1, 0.1, 0.3, 0.5, 0.7, 0.9}),
       -1.0,
       1.0,
       {-0.9, -0.7, -0.5, -0.3, -0.1, 0.1, 0.3, 0.5, 0.7, 0.9},
       1e-11},
      {"double root at the middle", FromRoots({1.0, 1.0, 3.0}), 0.0, 2.0, {1.0}, 1e-7},
      {"double roots at both ends", FromRoots({0.0, 0.0, 2.0, 2.0}), 0.0, 2.0, {0.0, 2.0}, 1e-7},
      {"touching at the low end", FromRoots({1.0, 1.0}), 1.0, 3.0, {1.0}, 1e-7},
      {"double between simple ones", FromRoots({0.25, 0.5, 0.5, 0.875}), 0.0, 1.0, {0.25, 0.5, 0.875}, 1e-7},
      {"degenerate domain on a root", FromRoots({1.5, 2.0}), 1.5, 1.5, {1.5}, 1e-15},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORMathSetOfPointsND roots(1);
    EXPECT_EQ(c.p.Solve(KORMathInterval(c.low, c.high), roots), 0);
    ExpectPoints(roots, c.roots, c.tolerance);
  }
}

TEST(KORMathFunctionXSolve, ChebyshevRootsOnTheirIntervalAndAMovedOne)
{
  // T_n((t - shift) / scale) on [shift - scale, shift + scale], roots shift + scale cos((2k - 1) pi / 2n).
  // Degree 20 runs on the stack, 30 on the general search; the power form of the moved one loses
  // digits to cancellation, so that its degree stays low.
  struct Case
  {
    int degree;
    double shift, scale;
    double tolerance;
  } cases[] = {{20, 0.0, 1.0, 1e-10}, {30, 0.0, 1.0, 1e-8}, {8, 4.0, 2.0, 1e-9}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.degree);
    std::vector<double> roots;
    for (int k = c.degree; k >= 1; --k)
      roots.push_back(c.shift + c.scale * std::cos((2.0 * k - 1.0) * std::numbers::pi / (2.0 * c.degree)));
    KORMathPolynomX p = Chebyshev(c.degree);
    p.LinearChangeVariable(1.0 / c.scale, -c.shift / c.scale);
    KORMathSetOfPointsND found(1);
    EXPECT_EQ(p.Solve(KORMathInterval(c.shift - c.scale, c.shift + c.scale), found), 0);
    ExpectPoints(found, roots, c.tolerance);
  }
}

TEST(KORMathFunctionXSolve, PlaneAlongAPolynomialCurveIsAPolynomial)
{
  // 2y - z + 1 on (t, t^2, 3t): 2t^2 - 3t + 1, roots 1/2 and 1.
  const double normal[] = {0.0, 2.0, -1.0};
  const KORMathLinearRN plane(3, normal, 1.0);
  const double x[] = {0.0, 1.0};
  const double y[] = {0.0, 0.0, 1.0};
  const double z[] = {0.0, 3.0};
  const KORMathPolynomX curve[] = {KORMathPolynomX(1, x), KORMathPolynomX(2, y), KORMathPolynomX(1, z)};
  const KORMathFunctionX* coordinates[] = {&curve[0], &curve[1], &curve[2]};
  const std::unique_ptr<KORMathFunctionX> composed(plane.CreateCompositionX(coordinates));
  ASSERT_TRUE(composed->IsAKindOf("KORMathPolynomX"));
  for (double t : {-1.0, 0.3, 2.0})
    EXPECT_NEAR(composed->Eval(t), 2.0 * t * t - 3.0 * t + 1.0, 1e-14);
  KORMathSetOfPointsND roots(1);
  EXPECT_EQ(composed->Solve(KORMathInterval(0.0, 2.0), roots), 0);
  ExpectPoints(roots, {0.5, 1.0}, 1e-12);

  // A coordinate without a closed form keeps the general composition.
  const KORMathTrigonometricX wave(1.0, 2.0, 0.5, 3.0);
  const KORMathFunctionX* mixed[] = {&curve[0], &wave, &curve[2]};
  const std::unique_ptr<KORMathFunctionX> general(plane.CreateCompositionX(mixed));
  EXPECT_FALSE(general->IsAKindOf("KORMathPolynomX"));
  EXPECT_NEAR(general->Eval(0.3), 2.0 * wave.Eval(0.3) - 0.9 + 1.0, 1e-14);
}

TEST(KORMathFunctionXSolve, TouchingWithinTheToleranceAndVanishingEverywhere)
{
  // (t - 1)^2 + 1e-6 never vanishes, but comes within 1e-5 of 0 at 1.
  KORMathPolynomX nearMiss = FromRoots({1.0, 1.0});
  nearMiss += 1e-6;
  KORMathSetOfPointsND none(1), one(1);
  EXPECT_EQ(nearMiss.Solve(KORMathInterval(0.0, 2.0), none), 0);
  EXPECT_EQ(none.GetNumberOfPoints(), 0);
  KORMathAttrDoubleValue tolerance(AttrFunctionXAbsoluteTolerance, 1e-5);
  const KORMathAttrList options(tolerance);
  EXPECT_EQ(nearMiss.Solve(KORMathInterval(0.0, 2.0), one, &options), 0);
  ExpectPoints(one, {1.0}, 1e-9);

  // f - f, and a polynomial with zero coefficients: 1, nothing appended.
  const KORMathTrigonometricX wave(1.0, 2.0, 0.5, 3.0);
  const KORMathFunctionX* both[] = {&wave, &wave};
  const double weights[] = {1.0, -1.0};
  const std::unique_ptr<KORMathFunctionX> zero(CreateCombination(2, both, weights, 0.0));
  const KORMathPolynomX nothing(4);
  const KORMathFunctionX* const vanishing[] = {zero.get(), &nothing};
  for (const KORMathFunctionX* f : vanishing)
  {
    KORMathSetOfPointsND roots(1);
    EXPECT_EQ(f->Solve(KORMathInterval(-1.0, 2.0), roots), 1);
    EXPECT_EQ(roots.GetNumberOfPoints(), 0);
  }
}

// A coefficient that is not finite leaves nothing to bound a cell with: such cells are refused at once
// (they were split down to the depth cap, some 2^60 cells), and the search answers no root.
TEST(KORMathFunctionXSolve, NonFiniteCoefficientsAreRefusedInBoundedTime)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct RefusedCase
  {
    const char* name;
    std::vector<double> coefficients;
  };
  const RefusedCase cases[] = {
    {"NaN constant term", {nan, 1.0, -3.0, 1.0}},
    {"NaN leading term", {-0.5, 1.0, 0.0, nan}},
    {"infinite middle term", {-0.5, inf, 2.0}},
    {"minus infinity", {-inf, 1.0, 1.0, 1.0, 1.0, 1.0}},
  };
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [&] {
    for (const RefusedCase& item : cases)
    {
      SCOPED_TRACE(item.name);
      const KORMathPolynomX p(static_cast<int>(item.coefficients.size()) - 1, item.coefficients.data());
      KORMathSetOfPointsND roots(1);
      EXPECT_EQ(p.Solve(KORMathInterval(0.0, 2.0), roots), 0);
      EXPECT_EQ(roots.GetNumberOfPoints(), 0);
    }
  });
}

TEST(KORMathFunctionXSolve, TrigonometricOverSeveralPeriods)
{
  // sin(3t) + 0.5 = 0 at 3t = 7 pi / 6 and 11 pi / 6 modulo 2 pi: 8 roots on [0, 4 pi].
  std::vector<double> expected;
  for (int m = 0; m < 6; ++m)
    for (double base : {7.0 * KORPI / 6.0, 11.0 * KORPI / 6.0})
      if ((base + 2.0 * KORPI * m) / 3.0 <= 4.0 * KORPI)
        expected.push_back((base + 2.0 * KORPI * m) / 3.0);
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(expected.size(), 12u);
  const KORMathTrigonometricX wave(0.0, 1.0, 0.5, 3.0);
  // The same function three ways: closed form, interval subdivision of a composition, and sampling
  // of a kind without interval forms.
  const KORMathLinearX identity(0.0, 1.0);
  const std::unique_ptr<KORMathFunctionX> composed(KORMathFunctionX::CreateCompositionX(&wave, &identity));
  struct SinePlusHalf : KORMathFunctionX
  {
    using KORMathFunctionX::Eval;
    double Eval(const double& iT) const override { return std::sin(3.0 * iT) + 0.5; }
    KORMathFunctionX* Duplicate() const override { return new SinePlusHalf; }
  } sampled;
  const KORMathFunctionX* const forms[] = {&wave, composed.get(), &sampled};
  for (const KORMathFunctionX* f : forms)
  {
    SCOPED_TRACE(f->IsA());
    KORMathSetOfPointsND roots(1);
    EXPECT_EQ(f->Solve(KORMathInterval(0.0, 4.0 * KORPI), roots), 0);
    ExpectPoints(roots, expected, 1e-10);
  }
  // Touching roots: cos t - 1 vanishes doubly at 0 and 2 pi, and at the end -2 pi.
  const KORMathTrigonometricX touching(1.0, 0.0, -1.0, 1.0);
  const CosineMinusOne userTouching;
  const KORMathFunctionX* const touchingForms[] = {&touching, &userTouching};
  for (const KORMathFunctionX* f : touchingForms)
  {
    SCOPED_TRACE(f->IsA());
    KORMathSetOfPointsND roots(1);
    EXPECT_EQ(f->Solve(KORMathInterval(-2.0 * KORPI, 7.0), roots), 0);
    ExpectPoints(roots, {-2.0 * KORPI, 0.0, 2.0 * KORPI}, 1e-6);
  }
}

// A touching root (or two roots joined by a stretch within the tolerance) is one root, at the extremum,
// in the closed forms and in fractions, whose tolerance holds for the quotient.
TEST(KORMathFunctionXSolve, TouchingRootsOnceAtTheirPlace)
{
  const double phase = std::atan2(4.0, 3.0); // 3 cos t + 4 sin t = 5 cos(t - phase)
  // Where 3 cos(2t) + 4 sin(2t) + 5 touches 0 from above: 2t - phase = pi (mod 2 pi).
  std::vector<double> bottoms;
  for (int m = -2; m <= 1; ++m)
    if (const double t = 0.5 * (phase + KORPI + 2.0 * KORPI * m); t >= -5.0 && t <= 5.0)
      bottoms.push_back(t);
  const KORMathTrigonometricX cosineMinusOne(1.0, 0.0, -1.0, 1.0);
  const KORMathTrigonometricX top(3.0, 4.0, -std::hypot(3.0, 4.0), 2.0);
  const KORMathTrigonometricX bottom(3.0, 4.0, 5.0, 2.0);
  const KORMathTrigonometricX withinDefault(1.0, 0.0, -(1.0 - 1e-13), 1.0);
  const KORMathTrigonometricX beyondDefault(1.0, 0.0, -(1.0 + 1e-13), 1.0);
  const KORMathTrigonometricX twoClose(1.0, 0.0, -(1.0 - 1e-10), 1.0);
  const KORMathTrigonometricX withinGiven(1.0, 0.0, -(1.0 - 5e-4), 1.0);
  const KORMathTrigonometricX beyondGiven(1.0, 0.0, -(1.0 - 2e-3), 1.0);
  const KORMathTrigonometricX reversed(1.0, 0.0, -1.0, -3.0);
  // Fractions: a numerator with a double root, and numerators touching or crossing twice near a level
  // that the quotient's tolerance (1e-4 with the option) does or does not reach.
  const KORMathPolynomX squareNumerator = FromRoots({1.0, 1.0});
  KORMathPolynomX varying = FromRoots({0.0, 0.0});
  varying += 1.0; // t^2 + 1
  KORMathPolynomX large = FromRoots({});
  large += 999.0; // 1000
  const KORMathTrigonometricX touching(3.0, 4.0, -5.0, 1.0);
  const KORMathTrigonometricX nearTouching(3.0, 4.0, -(5.0 - 5e-2), 1.0);
  const KORMathTrigonometricX dipping(1.0, 0.0, -(1.0 - 5e-5), 1.0);
  const KORMathTrigonometricX crossing(1.0, 0.0, -(1.0 - 2e-4), 1.0);
  const KORMathFractionX squareOverVarying(&squareNumerator, &varying);
  const KORMathFractionX touchingOverLarge(&touching, &large);
  const KORMathFractionX nearOverLarge(&nearTouching, &large);
  const KORMathFractionX dippingOverVarying(&dipping, &varying);
  const KORMathFractionX crossingOverVarying(&crossing, &varying);
  const double apart = std::acos(1.0 - 2e-4);
  struct Case
  {
    const char* name;
    const KORMathFunctionX& f;
    double low, high;
    double tolerance; // 0: none given
    std::vector<double> roots;
    double place;
  } cases[] = {
      {"cos t = 1 on [-pi, 3 pi]", cosineMinusOne, -KORPI, 3.0 * KORPI, 0.0, {0.0, 2.0 * KORPI}, 1e-12},
      {"|C| = sqrt(A^2 + B^2), top", top, -5.0, 5.0, 0.0,
       {0.5 * (phase - 2.0 * KORPI), 0.5 * phase, 0.5 * (phase + 2.0 * KORPI)}, 1e-12},
      {"|C| = sqrt(A^2 + B^2), bottom", bottom, -5.0, 5.0, 0.0, bottoms, 1e-12},
      {"negative frequency", reversed, -3.0, 3.0, 0.0, {-2.0 * KORPI / 3.0, 0.0, 2.0 * KORPI / 3.0}, 1e-12},
      {"crossing twice within the default tolerance", withinDefault, -1.0, 1.0, 0.0, {0.0}, 1e-12},
      {"missing by less than the default tolerance", beyondDefault, -1.0, 1.0, 0.0, {0.0}, 1e-12},
      {"two roots beyond the default tolerance", twoClose, -1.0, 1.0, 0.0,
       {-std::acos(1.0 - 1e-10), std::acos(1.0 - 1e-10)}, 1e-12},
      {"crossing twice within a given tolerance", withinGiven, -1.0, 1.0, 1e-3, {0.0}, 1e-12},
      {"two roots beyond a given tolerance", beyondGiven, -1.0, 1.0, 1e-3,
       {-std::acos(1.0 - 2e-3), std::acos(1.0 - 2e-3)}, 1e-12},
      {"touching roots at the ends", cosineMinusOne, 0.0, 2.0 * KORPI, 0.0, {0.0, 2.0 * KORPI}, 1e-12},
      {"touching roots just beyond the ends", cosineMinusOne, 1e-9, 2.0 * KORPI - 1e-9, 0.0,
       {1e-9, 2.0 * KORPI - 1e-9}, 1e-15},
      {"fraction, double root of the numerator", squareOverVarying, -3.0, 3.0, 0.0, {1.0}, 1e-7},
      {"fraction, double root at the low end", squareOverVarying, 1.0, 3.0, 0.0, {1.0}, 1e-7},
      {"fraction, touching numerator", touchingOverLarge, -4.0, 4.0, 0.0, {phase}, 1e-12},
      {"fraction, quotient within the tolerance, numerator not", nearOverLarge, -4.0, 4.0, 1e-4, {phase}, 1e-12},
      {"fraction, quotient dipping within the tolerance", dippingOverVarying, -3.0, 3.0, 1e-4, {0.0}, 1e-9},
      {"fraction, quotient crossing twice beyond the tolerance", crossingOverVarying, -3.0, 3.0, 1e-4,
       {-apart, apart}, 1e-12},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORMathAttrDoubleValue tolerance(AttrFunctionXAbsoluteTolerance, c.tolerance);
    const KORMathAttrList options(tolerance);
    KORMathSetOfPointsND roots(1);
    EXPECT_EQ(c.f.Solve(KORMathInterval(c.low, c.high), roots, c.tolerance > 0.0 ? &options : nullptr), 0);
    ExpectPoints(roots, c.roots, c.place);
  }
}

TEST(KORMathFunctionXSolve, NoRootAtPolesOrJumps)
{
  // (t - 1) / (t - 2): a root at 1, a sign change without root at 2.
  const double n[] = {-1.0, 1.0}, d[] = {-2.0, 1.0};
  const KORMathPolynomX numerator(1, n), denominator(1, d);
  const KORMathFractionX fraction(&numerator, &denominator);
  // Directly, and inside a combination whose search sees the pole as a sign change.
  const std::unique_ptr<KORMathFunctionX> scaled(CreateCombination(&fraction, 2.0, 0.0));
  const KORMathFunctionX* const withPole[] = {&fraction, scaled.get()};
  for (const KORMathFunctionX* f : withPole)
  {
    KORMathSetOfPointsND roots(1);
    EXPECT_EQ(f->Solve(KORMathInterval(0.0, 3.0), roots), 0);
    ExpectPoints(roots, {1.0}, 1e-12);
  }
  // 1 then -1 on two pieces, and a double root of the user kind with the sampling alone.
  const KORMathLinearX plus(1.0, 0.0), minus(-1.0, 0.0);
  const double breaks[] = {0.0, 1.0, 2.0};
  const KORMathFunctionX* pieces[] = {&plus, &minus};
  const KORMathPiecewiseX jump(2, breaks, pieces);
  KORMathSetOfPointsND none(1), cubicRoots(1);
  EXPECT_EQ(jump.Solve(KORMathInterval(0.0, 2.0), none), 0);
  EXPECT_EQ(none.GetNumberOfPoints(), 0);
  EXPECT_EQ(Cubic().Solve(KORMathInterval(0.0, 2.0), cubicRoots), 0);
  ExpectPoints(cubicRoots, {0.25, 1.0}, 1e-6);
}

TEST(KORMathFunctionXSolve, NewtonDiagnostics)
{
  const KORMathPolynomX square = FromRoots({std::sqrt(2.0), -std::sqrt(2.0)}); // t^2 - 2
  KORMathPolynomX positive = FromRoots({});
  positive = Product(FromRoots({0.0, 0.0}), positive);
  positive += 1.0; // t^2 + 1
  const KORMathPolynomX doubled = FromRoots({1.0, 1.0});
  struct Case
  {
    const char* name;
    const KORMathPolynomX& p;
    double low, high, start;
    int diagnostic;
    double root;
  } cases[] = {
      {"bracketed", square, 0.0, 2.0, 0.1, 0, std::sqrt(2.0)},
      {"converged outside", square, 1.0, 1.2, 1.1, 8, std::sqrt(2.0)},
      {"no convergence", positive, -1.0, 1.0, 0.5, 7, NAN},
      {"double root without sign change", doubled, 0.0, 2.0, 1.7, 0, 1.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const KORMathInterval domain(c.low, c.high);
    double root = c.start;
    EXPECT_EQ(c.p.SolveNewton(domain, KORMathInterval(c.p.Eval(c.low), c.p.Eval(c.high)), 0, root), c.diagnostic);
    if (!std::isnan(c.root))
    {
      EXPECT_NEAR(root, c.root, c.diagnostic == 0 && c.root == 1.0 ? 1e-6 : 1e-12);
    }
    if (c.diagnostic == 0)
    {
      EXPECT_TRUE(domain.IsContaining(root));
    }
    double again = 0.0;
    EXPECT_EQ(c.p.SolveNewton(c.start, domain, again), c.diagnostic);
  }
}

// The end values handed over are used as they are: the same root to the bit as the search that evaluates
// them, with the ends never evaluated again, in either order of signs and from any start.
TEST(KORMathFunctionXSolve, NewtonInBracketUsesTheGivenEndValues)
{
  const double root = std::cbrt(2.0);
  for (const double start : {0.3, 1.0, 1.26, 1.9, std::numeric_limits<double>::quiet_NaN()})
  {
    for (const double flip : {1.0, -1.0})
    {
      SCOPED_TRACE(::testing::Message() << "start " << start << " flip " << flip);
      const CountedCubeMinusTwo f(0.2, 2.0);
      // g = flip x f: decreasing when flip < 0, the same root.
      struct Flipped : KORMathFunctionX
      {
        Flipped(const CountedCubeMinusTwo& iF, double iFlip) : f(iF), flip(iFlip) {}
        double Eval(const double& iT) const override { return flip * f.Eval(iT); }
        void Eval(const double& iT, long iMask, double* oF, double* oF1, double* oF2) const override
        {
          f.Eval(iT, iMask, oF, oF1, oF2);
          for (double* value : {oF, oF1, oF2})
            if (value)
              *value *= flip;
        }
        KORMathFunctionX* Duplicate() const override { return new Flipped(f, flip); }
        const CountedCubeMinusTwo& f;
        double flip;
      } g(f, flip);
      const KORMathInterval domain(0.2, 2.0);
      const double fLow = g.Eval(domain.GetLow());
      const double fHigh = g.Eval(domain.GetHigh());
      double evaluated = start;
      ASSERT_EQ(g.SolveNewton(domain, KORMathInterval(fLow, fHigh), 0, evaluated), 0);
      f.atEnds = 0;
      double given = start;
      ASSERT_EQ(g.SolveNewtonInBracket(domain, fLow, fHigh, 0, given), 0);
      EXPECT_EQ(f.atEnds, 0);
      EXPECT_EQ(given, evaluated);
      EXPECT_NEAR(given, root, 1e-13);
    }
  }
  // No sign change between the given values: plain Newton, as from the evaluating search.
  const CountedCubeMinusTwo f(1.5, 2.0);
  double evaluated = 1.8;
  double given = 1.8;
  EXPECT_EQ(f.SolveNewton(KORMathInterval(1.5, 2.0), KORMathInterval(f.Eval(1.5), f.Eval(2.0)), 0, evaluated), 8);
  EXPECT_EQ(f.SolveNewtonInBracket(KORMathInterval(1.5, 2.0), f.Eval(1.5), f.Eval(2.0), 0, given), 8);
  EXPECT_EQ(given, evaluated);
  EXPECT_NEAR(given, root, 1e-13);
}

// Searches run side by side give, to the bit, the root and diagnostic of each search alone, through the
// polynomial's own search and through the base's, which evaluates it by virtual calls. Cases: a root
// inside, decreasing ones, starts anywhere (NaN included), end values that vanish, a root outside (the
// unbracketed search), more searches than run at once, and a degree above the searches' stack.
TEST(KORMathFunctionXSolve, NewtonSearchesSideBySideAsEachAlone)
{
  struct Search
  {
    double root, start, flip;
    bool zeroAtHigh = false;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Search> searches = {
    {0.5, 0.1, 1.0},   {-0.75, 1.9, -1.0}, {1.999, 0.0, 1.0},  {-0.9999, 2.0, -1.0}, {0.37, nan, 1.0},
    {1.2, 1.2, -1.0},  {0.0, -1.0, 1.0},   {2.5, 1.5, 1.0},    {-1.5, 0.2, -1.0},    {0.81, 0.8, 1.0},
    {1.61, -0.5, -1.0}, {0.25, 0.7, 1.0, true}, {-0.2, 1.0, -1.0}, {1.05, 0.3, 1.0},  {0.66, 1.7, -1.0},
    {-0.41, -0.41, 1.0}, {1.9, 0.9, -1.0}, {0.12, 1.3, 1.0},   {-0.6, 0.5, -1.0}};
  const KORMathInterval domain(-1.0, 2.0);
  for (const int factors : {4, 35})
  {
    const int degree = 1 + 2 * factors;
    SCOPED_TRACE(::testing::Message() << "degree " << degree);
    std::vector<KORMathPolynomX> polynomials;
    std::vector<double> coefficients, lows, highs, roots;
    for (const Search& search : searches)
    {
      // One real root, in the domain or just outside, times quadratics without real roots.
      KORMathPolynomX p = FromRoots({search.root});
      for (int k = 0; k < factors; ++k)
      {
        const double quadratic[] = {1.0 + 0.1 * k, 0.2 * (k % 3) - 0.2, 0.25};
        p = Product(p, KORMathPolynomX(2, quadratic));
      }
      p *= search.flip * 0.7;
      polynomials.push_back(p);
      coefficients.insert(coefficients.end(), p.GetCoefficients(), p.GetCoefficients() + p.GetDegree() + 1);
      lows.push_back(p.Eval(domain.GetLow()));
      highs.push_back(search.zeroAtHigh ? 0.0 : p.Eval(domain.GetHigh()));
      roots.push_back(search.start);
    }
    const long count = static_cast<long>(searches.size());
    std::vector<KORMathDiagnostic> diagnostics(searches.size(), -1);
    KORMathPolynomX::SolveNewtonInBrackets(degree, count, coefficients.data(), domain, lows.data(), highs.data(), 0,
                                           roots.data(), diagnostics.data());
    for (std::size_t k = 0; k < searches.size(); ++k)
    {
      SCOPED_TRACE(::testing::Message() << "search " << k);
      const KORMathPolynomX& p = polynomials[k];
      double alone = searches[k].start;
      const KORMathDiagnostic diagnostic = p.SolveNewtonInBracket(domain, lows[k], highs[k], 0, alone);
      double base = searches[k].start;
      EXPECT_EQ(static_cast<const KORMathFunctionX&>(p).SolveNewtonInBracket(domain, lows[k], highs[k], 0, base),
                diagnostic);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(base), std::bit_cast<std::uint64_t>(alone));
      EXPECT_EQ(diagnostics[k], diagnostic);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(roots[k]), std::bit_cast<std::uint64_t>(alone));
      if (searches[k].zeroAtHigh)
        EXPECT_EQ(roots[k], domain.GetHigh());
      else if (domain.IsContaining(searches[k].root))
      {
        EXPECT_EQ(diagnostics[k], 0);
        // Within the search's stop, 1e-12 x (width + 1).
        EXPECT_NEAR(roots[k], searches[k].root, 4e-12);
      }
    }
  }
  // No search: nothing is read or written.
  KORMathPolynomX::SolveNewtonInBrackets(9, 0, nullptr, domain, nullptr, nullptr, 0, nullptr, nullptr);
}

TEST(KORMathFunctionXMinimize, ParabolaConstantAndEnds)
{
  const double parabola[] = {0.3 * 0.3 + 2.0, -0.6, 1.0}; // (t - 0.3)^2 + 2
  const KORMathPolynomX p(2, parabola);
  KORMathSetOfPointsND minima(1), maxima(1);
  EXPECT_EQ(p.Minimize(KORMathInterval(-1.0, 1.0), minima), 0);
  ExpectPoints(minima, {0.3}, 1e-10);
  // Both ends are local maxima, the higher first.
  EXPECT_EQ(p.Maximize(KORMathInterval(-1.0, 1.0), maxima), 0);
  ExpectPoints(maxima, {-1.0, 1.0}, 0.0);

  const KORMathLinearX constant(4.0, 0.0);
  KORMathSetOfPointsND none(1);
  EXPECT_EQ(constant.Minimize(KORMathInterval(0.0, 3.0), none), 2);
  EXPECT_EQ(constant.Maximize(KORMathInterval(0.0, 3.0), none), 2);
  EXPECT_EQ(none.GetNumberOfPoints(), 0);
  // Constant within a given tolerance only.
  const KORMathTrigonometricX ripple(1e-6, 0.0, 4.0, 1.0);
  KORMathAttrDoubleValue tolerance(AttrTolForCst, 1e-5);
  const KORMathAttrList loose(tolerance);
  EXPECT_EQ(ripple.Minimize(KORMathInterval(0.0, 3.0), none, &loose), 2);
  EXPECT_EQ(ripple.Minimize(KORMathInterval(0.0, 3.0), none), 0);

  // A line: its minimum at an end, none inside.
  const KORMathLinearX line(0.0, 1.0);
  KORMathAttrString interior(AttrFunctionXInteriorExtremum);
  const KORMathAttrList interiorOnly(interior);
  KORMathSetOfPointsND atEnd(1), inside(1);
  EXPECT_EQ(line.Minimize(KORMathInterval(0.0, 1.0), atEnd), 0);
  ExpectPoints(atEnd, {0.0}, 0.0);
  EXPECT_EQ(line.Minimize(KORMathInterval(0.0, 1.0), inside, &interiorOnly), 0);
  EXPECT_EQ(inside.GetNumberOfPoints(), 0);
}

TEST(KORMathFunctionXMinimize, OptionsFilterAndOrderTheExtrema)
{
  // cos t + 0.01 t on [0, 4 pi]: minima where sin t = 0.01 near pi and 3 pi, lowest first; maxima
  // where it vanishes near 0 and 2 pi, and at the high end.
  const KORMathTrigonometricX cosine(1.0, 0.0, 0.0, 1.0);
  const KORMathLinearX slope(0.0, 0.01);
  const KORMathFunctionX* parts[] = {&cosine, &slope};
  const double ones[] = {1.0, 1.0};
  const std::unique_ptr<KORMathFunctionX> f(CreateCombination(2, parts, ones, 0.0));
  const double first = KORPI - std::asin(0.01);
  const double second = first + 2.0 * KORPI;
  const KORMathInterval domain(0.0, 4.0 * KORPI);

  KORMathAttrDoubleValue limit(AttrLimitValue, -0.95);
  KORMathAttrString absolute(AttrFunctionXAbsoluteExtremum);
  KORMathAttrString interior(AttrFunctionXInteriorExtremum);
  KORMathAttrIntegerValue samples(AttrFunctionXSamplingPoints, 7);
  KORMathAttrList limited(limit), best(absolute), inner(interior), coarse(samples);
  struct Case
  {
    const char* name;
    bool maximize;
    const KORMathAttrList* options;
    std::vector<double> expected;
  } cases[] = {
      {"all minima", false, nullptr, {first, second}},
      {"below the limit", false, &limited, {first}},
      {"absolute", false, &best, {first}},
      {"coarse sampling", false, &coarse, {first, second}},
      {"maxima", true, nullptr, {4.0 * KORPI, 2.0 * KORPI + std::asin(0.01), std::asin(0.01)}},
      {"interior maxima", true, &inner, {2.0 * KORPI + std::asin(0.01), std::asin(0.01)}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORMathSetOfPointsND extrema(1);
    EXPECT_EQ(c.maximize ? f->Maximize(domain, extrema, c.options) : f->Minimize(domain, extrema, c.options), 0);
    ExpectPoints(extrema, c.expected, 1e-9);
  }
  // The limit is read at each call: the caller may change it in between.
  limit.SetValue(-2.0);
  KORMathSetOfPointsND none(1);
  EXPECT_EQ(f->Minimize(domain, none, &limited), 0);
  EXPECT_EQ(none.GetNumberOfPoints(), 0);
  // A user kind with numerical derivatives: cos t - 1 has its minima at pi and 3 pi.
  KORMathSetOfPointsND userMinima(1);
  EXPECT_EQ(CosineMinusOne().Minimize(domain, userMinima), 0);
  ExpectPoints(userMinima, {KORPI, 3.0 * KORPI}, 1e-7);
}

TEST(KORMathFunctionXMinimize, AbsoluteMinimumBetweenTheSamples)
{
  // t + 0.05 cos(200 pi t) on [0, 1]: every sample sits on a crest, the lowest trough is the first,
  // where sin(200 pi t) = 1 / (10 pi).
  const KORMathLinearX line(0.0, 1.0);
  const KORMathTrigonometricX ripple(0.05, 0.0, 0.0, 200.0 * KORPI);
  const KORMathFunctionX* parts[] = {&line, &ripple};
  const double ones[] = {1.0, 1.0};
  const std::unique_ptr<KORMathFunctionX> f(CreateCombination(2, parts, ones, 0.0));
  KORMathAttrString absolute(AttrFunctionXAbsoluteExtremum);
  const KORMathAttrList options(absolute);
  KORMathSetOfPointsND minimum(1);
  EXPECT_EQ(f->Minimize(KORMathInterval(0.0, 1.0), minimum, &options), 0);
  ExpectPoints(minimum, {(KORPI - std::asin(1.0 / (10.0 * KORPI))) / (200.0 * KORPI)}, 1e-10);
}
