#include "KORMathByPartsX.h"
#include "KORMathConstants.h"
#include "KORMathDraftRailsInterpol.h"
#include "KORMathDraftRuleSampler.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathLinearX.h"
#include "KORMathPolynomX.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
// A sampler on given coordinate functions whose failures throw their code.
class KORTestRuleSampler : public KORMathDraftRuleSampler
{
public:
  KORTestRuleSampler(const KORMathFunctionX& iX, const KORMathFunctionX& iY, const KORMathFunctionX& iZ,
                     double iAngle, double iRail1, double iRail2)
    : KORMathDraftRuleSampler(KORMathVector(0.0, 0.0, 1.0), iAngle, iRail1, iRail2, KORMathInterval(0.0, 1.0))
  {
    SetEquations(&iX, &iY, &iZ);
  }

protected:
  void Raise(Failure iFailure) const override { throw static_cast<int>(iFailure); }
};

// The same pieces seen as another kind of function: the sampler evaluates it as any function.
class KORTestOtherPiecewise : public KORMathPiecewiseX
{
public:
  using KORMathPiecewiseX::KORMathPiecewiseX;
  const char* IsA() const override { return "KORTestOtherPiecewise"; }
};

} // namespace

// Coordinates piecewise on the same breakpoints are evaluated from one search for the three pieces:
// every output as the functions give it alone, bit for bit, at and between the breakpoints and beyond
// the ends, in a tilted cubic off the origin; coordinates on other breakpoints take the general path.
TEST(KORMathDraftRuleSampler, SharedPiecesGiveWhatEachFunctionGives)
{
  const double breaks[4] = {-0.5, 0.25, 0.6, 1.5};
  const double shifted[4] = {-0.5, 0.3, 0.6, 1.5};
  const double coefficients[3][3][4] = {{{3.0, 1.2, -0.4, 0.3}, {3.9, 1.0, 0.2, -0.5}, {4.2, 0.7, -0.3, 0.8}},
                                        {{-2.0, 0.5, 0.9, -0.2}, {-1.6, 0.8, 0.4, 0.1}, {-1.3, 0.9, 0.5, -0.6}},
                                        {{1.0, 0.3, -0.2, 0.4}, {1.1, 0.2, 0.3, -0.1}, {1.2, 0.4, 0.2, 0.3}}};
  std::vector<std::unique_ptr<KORMathPolynomX>> polynomials;
  const KORMathFunctionX* pieces[3][3];
  for (int m = 0; m < 3; ++m)
    for (int k = 0; k < 3; ++k)
    {
      polynomials.push_back(std::make_unique<KORMathPolynomX>(3, coefficients[m][k]));
      pieces[m][k] = polynomials.back().get();
    }
  for (bool sameBreaks : {true, false})
  {
    SCOPED_TRACE(sameBreaks);
    const KORMathPiecewiseX x(3, breaks, pieces[0]);
    const KORMathPiecewiseX y(3, breaks, pieces[1]);
    const KORMathPiecewiseX z(3, sameBreaks ? breaks : shifted, pieces[2]);
    const KORTestOtherPiecewise ox(3, breaks, pieces[0]);
    const KORTestOtherPiecewise oy(3, breaks, pieces[1]);
    const KORTestOtherPiecewise oz(3, sameBreaks ? breaks : shifted, pieces[2]);
    const KORTestRuleSampler shared(x, y, z, 0.3, -0.4, 1.1);
    const KORTestRuleSampler general(ox, oy, oz, 0.3, -0.4, 1.1);
    for (double t : {-0.9, -0.5, -0.1, 0.25, 0.2500000001, 0.3, 0.41, 0.6, 0.87, 1.5, 1.9})
    {
      SCOPED_TRACE(t);
      double a[4][6];
      double b[4][6];
      KORMathVector pointA;
      KORMathVector pointB;
      shared.EvalWithCurvePoint(t, a[0], pointA);
      general.EvalWithCurvePoint(t, b[0], pointB);
      shared.EvalUpToSecondDeriv(t, a[1], a[2], a[3]);
      general.EvalUpToSecondDeriv(t, b[1], b[2], b[3]);
      EXPECT_EQ(pointA, pointB);
      EXPECT_EQ(shared.CurvePoint(t), general.CurvePoint(t));
      for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 6; ++k)
          EXPECT_EQ(std::bit_cast<std::uint64_t>(a[i][k]), std::bit_cast<std::uint64_t>(b[i][k])) << i << " " << k;
      // And the point is the curve's.
      const long k = x.LocatePiece(t);
      const double local = t - breaks[k];
      EXPECT_NEAR(pointA.GetX(), polynomials[k]->Eval(local), 1e-15);
    }
  }
}

namespace
{
// The circle r (cos t, sin t, 0) drafted along z at alpha: V = sin(alpha) n - cos(alpha) z, so the rails
// are circles of radius r + l sin(alpha) at the heights -l cos(alpha).
TEST(KORMathDraftRuleSampler, RailsOfACircleAreCircles)
{
  const double r = 2.0;
  const double alpha = 0.35;
  const KORMathTrigonometricX x(r, 0.0, 0.0, 1.0);
  const KORMathTrigonometricX y(0.0, r, 0.0, 1.0);
  const KORMathLinearX z(0.0, 0.0);
  KORTestRuleSampler sampler(x, y, z, alpha, -0.5, 1.5);
  for (double t : {0.0, 0.7, 2.9})
  {
    double value[6];
    double first[6];
    double second[6];
    sampler.Eval(t, value, first);
    sampler.EvalSecondDeriv(t, second);
    const double c = std::cos(t);
    const double s = std::sin(t);
    for (int rail = 0; rail < 2; ++rail)
    {
      const double l = rail == 0 ? -0.5 : 1.5;
      const double radius = r + l * std::sin(alpha);
      const double* v = value + 3 * rail;
      const double* d1 = first + 3 * rail;
      const double* d2 = second + 3 * rail;
      EXPECT_NEAR(v[0], radius * c, 1e-14);
      EXPECT_NEAR(v[1], radius * s, 1e-14);
      EXPECT_NEAR(v[2], -l * std::cos(alpha), 1e-14);
      EXPECT_NEAR(d1[0], -radius * s, 1e-13);
      EXPECT_NEAR(d1[1], radius * c, 1e-13);
      EXPECT_NEAR(d1[2], 0.0, 1e-13);
      EXPECT_NEAR(d2[0], -radius * c, 1e-7);
      EXPECT_NEAR(d2[1], -radius * s, 1e-7);
    }
    EXPECT_NEAR((sampler.CurvePoint(t) - KORMathVector(r * c, r * s, 0.0)).Norm(), 0.0, 1e-14);
    // The evaluations that share one curve evaluation give the separate ones' values bit for bit.
    double sharedValue[6], sharedFirst[6], sharedSecond[6], railsOnly[6];
    KORMathVector point;
    sampler.EvalUpToSecondDeriv(t, sharedValue, sharedFirst, sharedSecond);
    sampler.EvalWithCurvePoint(t, railsOnly, point);
    double plain[6];
    sampler.Eval(t, plain);
    for (int k = 0; k < 6; ++k)
    {
      EXPECT_EQ(sharedValue[k], value[k]);
      EXPECT_EQ(sharedFirst[k], first[k]);
      EXPECT_EQ(sharedSecond[k], second[k]);
      EXPECT_EQ(railsOnly[k], plain[k]);
    }
    EXPECT_EQ(point.GetX(), sampler.CurvePoint(t).GetX());
    EXPECT_EQ(point.GetY(), sampler.CurvePoint(t).GetY());
    EXPECT_EQ(point.GetZ(), sampler.CurvePoint(t).GetZ());
  }
}

// A line along z has no rule; a line at exactly the angle from z has the rule along itself, against z,
// with a null derivative by differences.
TEST(KORMathDraftRuleSampler, LinesAlongAndAtTheAngle)
{
  const KORMathLinearX zero(0.0, 0.0);
  const KORMathLinearX rising(0.0, 1.0);
  KORTestRuleSampler vertical(zero, zero, rising, 0.2, 0.0, 1.0);
  double value[6];
  double first[6];
  EXPECT_THROW(vertical.Eval(0.5, value), int);
  EXPECT_THROW(vertical.Eval(0.5, value, first), int);
  try
  {
    vertical.EvalSecondDeriv(0.5, value);
    ADD_FAILURE();
  }
  catch (int iFailure)
  {
    EXPECT_EQ(iFailure, KORMathDraftRuleSampler::SecondNeitherFailed);
  }
  const double alpha = 0.4;
  const KORMathLinearX x(0.0, std::sin(alpha));
  const KORMathLinearX z(0.0, std::cos(alpha));
  KORTestRuleSampler atAngle(x, zero, z, alpha, 0.0, 1.0);
  // Near the end of the domain the difference looks backwards.
  for (double t : {0.2, 0.99995})
  {
    atAngle.Eval(t, value, first);
    EXPECT_NEAR(value[3] - value[0], -std::sin(alpha), 1e-9);
    EXPECT_NEAR(value[5] - value[2], -std::cos(alpha), 1e-9);
    EXPECT_NEAR(first[3] - first[0], 0.0, 1e-6);
  }
}
} // namespace

namespace
{
// The rails of a circle's draft interpolated to 1e-8: between the nodes the quintic of each rail stays
// on its circle, and the nodes' middle line is the neutral circle.
TEST(KORMathDraftRailsInterpol, RailsOfACircleStayOnTheirCircles)
{
  const double r = 1.5;
  const double alpha = 0.2;
  const KORMathTrigonometricX x(r, 0.0, 0.0, 1.0);
  const KORMathTrigonometricX y(0.0, r, 0.0, 1.0);
  const KORMathLinearX z(0.0, 0.0);
  KORTestRuleSampler sampler(x, y, z, alpha, -1.0, 1.0);
  KORMathSetOfPointsND values(6), sampled(1);
  ASSERT_EQ(sampler.Sample(KORMathInterval(0.0, 3.0), values, sampled), 0);
  KORMathDraftRailsInterpol interpolation(sampler);
  KORMathSetOfPointsND parameters(1), points(6), first(6), second(6);
  ASSERT_EQ(interpolation.Run(sampled, parameters, points, first, second), 0);
  for (long i = 0; i + 1 < parameters.GetNumberOfPoints(); ++i)
  {
    const double t0 = parameters.GetPoint(i)[0];
    const double h = parameters.GetPoint(i + 1)[0] - t0;
    for (double f : {0.25, 0.5, 0.75})
    {
      double rails[6];
      for (int k = 0; k < 6; ++k)
      {
        double c[6];
        KORMathHermiteQuintic(points.GetPoint(i)[k], first.GetPoint(i)[k], second.GetPoint(i)[k],
                              points.GetPoint(i + 1)[k], first.GetPoint(i + 1)[k], second.GetPoint(i + 1)[k], h, c);
        const double s = f * h;
        rails[k] = ((((c[5] * s + c[4]) * s + c[3]) * s + c[2]) * s + c[1]) * s + c[0];
      }
      for (int rail = 0; rail < 2; ++rail)
      {
        const double l = rail == 0 ? -1.0 : 1.0;
        EXPECT_NEAR(std::hypot(rails[3 * rail], rails[3 * rail + 1]), r + l * std::sin(alpha), 2e-8);
        EXPECT_NEAR(rails[3 * rail + 2], -l * std::cos(alpha), 2e-8);
      }
      EXPECT_NEAR(std::hypot(0.5 * (rails[0] + rails[3]), 0.5 * (rails[1] + rails[4])), r, 2e-8);
    }
  }
}
} // namespace
