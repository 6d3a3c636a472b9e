#include "KORMathConstants.h"
#include "KORMathDraftRuleSampler.h"
#include "KORMathLinearX.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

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
