#include "Analysis/KOREquationExtractSameTangent.h"
#include "Projections/KOREquationProjectionPtCrv.h"
#include "Support/KORCubicSpaceCurve.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// iF against its closed form iTruth on the cubic (1 + t, t^2 - 2, t^3): values, derivatives (the truth's
// central differences), the one-pass value and slope, and enclosures over an interval.
void ExpectMatchesClosedForm(const KORMathFunctionX& iF, const std::function<double(double)>& iTruth)
{
  const auto slope = [&](double iT) { return KORCentralDifference(iTruth, iT, 1e-5); };
  for (double t : {-1.3, 0.0, 0.4, 1.7})
  {
    SCOPED_TRACE(t);
    EXPECT_NEAR(iF.Eval(t), iTruth(t), 1e-12);
    EXPECT_NEAR(iF.EvalFirstDeriv(t), slope(t), 1e-6);
    EXPECT_NEAR(iF.EvalSecondDeriv(t), KORCentralDifference(slope, t, 1e-4), 1e-4);
    double value = 0.0;
    double first = 0.0;
    iF.Eval(t, 0x3, &value, &first, nullptr);
    EXPECT_NEAR(value, iF.Eval(t), 1e-12);
    EXPECT_NEAR(first, iF.EvalFirstDeriv(t), 1e-12);
  }
  const KORMathInterval domain(-0.5, 1.2);
  const KORMathInterval values = iF.Eval(domain);
  const KORMathInterval slopes = iF.EvalFirstDeriv(domain);
  const KORMathInterval curvatures = iF.EvalSecondDeriv(domain);
  for (int i = 0; i <= 50; ++i)
  {
    const double t = -0.5 + 1.7 * i / 50;
    EXPECT_TRUE(values.IsContaining(iF.Eval(t))) << t;
    EXPECT_TRUE(slopes.IsContaining(iF.EvalFirstDeriv(t))) << t;
    EXPECT_TRUE(curvatures.IsContaining(iF.EvalSecondDeriv(t))) << t;
  }
  EXPECT_TRUE(iF.IsOption(0x77));
  EXPECT_FALSE(iF.IsOption(0x7));
}
} // namespace

// (P - C).C', whose zeros are the normal feet of P, and W.C', whose zeros are where C' is normal to W.
TEST(KORCurveFootEquations, MatchTheirClosedForms)
{
  const KORCubicSpaceCurve curve;
  const double p[3] = {0.5, -1.0, 2.0};
  const KOREquationProjectionPtCrv projection(&curve.x, &curve.y, &curve.z, KORMathPoint(p[0], p[1], p[2]));
  ExpectMatchesClosedForm(projection, [&](double iT) {
    double c[3];
    curve.Curve(iT, c);
    const double d[3] = {1.0, 2.0 * iT, 3.0 * iT * iT};
    return (p[0] - c[0]) * d[0] + (p[1] - c[1]) * d[1] + (p[2] - c[2]) * d[2];
  });

  const KOREquationExtractSameTangent tangent(&curve.x, &curve.y, &curve.z, KORMathVector(2.0, -1.0, 0.5));
  ExpectMatchesClosedForm(tangent, [](double iT) { return 2.0 - 2.0 * iT + 1.5 * iT * iT; });
}
