#include "CurveIntersections/KORFunctionIntersectionCirCrv.h"
#include "CurveIntersections/KORFunctionIntersectionLnCrv.h"
#include "KORMathPolynomX.h"
#include "Support/KORCubicSpaceCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// Derivatives against differences of the lower order, and the masked form against the single forms.
void ExpectConsistentDerivatives(const KORMathFunctionX& iF, double iT)
{
  EXPECT_NEAR(iF.EvalFirstDeriv(iT), KORCentralDifference([&](double s) { return iF.Eval(s); }, iT, 1e-5), 1e-5) << iT;
  EXPECT_NEAR(iF.EvalSecondDeriv(iT), KORCentralDifference([&](double s) { return iF.EvalFirstDeriv(s); }, iT, 1e-5),
              1e-5)
    << iT;
  double value = -1.0;
  double first = -7.0;
  double second = -1.0;
  iF.Eval(iT, 0x5, &value, &first, &second);
  EXPECT_EQ(value, iF.Eval(iT));
  EXPECT_EQ(first, -7.0) << "an output not asked for is left alone";
  EXPECT_EQ(second, iF.EvalSecondDeriv(iT));
}
} // namespace

TEST(KORFunctionIntersectionCrv, LineFunctionIsTheSquaredDistanceToTheLine)
{
  const KORCubicSpaceCurve curve;
  const double p[3] = {0.5, -1.0, 2.0};
  const KORMathDirection v(1.0, 2.0, -2.0);
  const KORFunctionIntersectionLnCrv f(curve.functions, KORMathPoint(p), v);
  double vc[3];
  v.GetCoord(vc);
  for (double t : {-1.3, 0.0, 0.4, 1.7})
  {
    double c[3];
    curve.Curve(t, c);
    const double w[3] = {c[0] - p[0], c[1] - p[1], c[2] - p[2]};
    const double cross[3] = {w[1] * vc[2] - w[2] * vc[1], w[2] * vc[0] - w[0] * vc[2], w[0] * vc[1] - w[1] * vc[0]};
    EXPECT_NEAR(f.Eval(t), cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2], 1e-12) << t;
    ExpectConsistentDerivatives(f, t);
  }
}

TEST(KORFunctionIntersectionCrv, LineFunctionVanishesWhereTheArcCrossesTheLine)
{
  // The line through C(0.5) and C(1) meets the arc at both: zeros of the function with zero slope.
  const KORCubicSpaceCurve curve;
  double a[3];
  double b[3];
  curve.Curve(0.5, a);
  curve.Curve(1.0, b);
  const KORFunctionIntersectionLnCrv f(curve.functions, KORMathPoint(a),
                                       KORMathDirection(b[0] - a[0], b[1] - a[1], b[2] - a[2]));
  for (double t : {0.5, 1.0})
  {
    EXPECT_NEAR(f.Eval(t), 0.0, 1e-24) << t;
    EXPECT_NEAR(f.EvalFirstDeriv(t), 0.0, 1e-12) << t;
  }
  EXPECT_GT(f.Eval(0.75), 1e-4);
}

TEST(KORFunctionIntersectionCrv, CircleFunctionMeasuresTheCylinderOfTheCircle)
{
  const KORCubicSpaceCurve curve;
  const double o[3] = {0.2, 0.1, -0.3};
  const double radius = 1.5;
  const KORFunctionIntersectionCirCrv f(curve.functions, KORMathPoint(o), KORMathDirection(0.0, 0.0, 1.0), radius);
  for (double t : {-1.3, 0.0, 0.4, 1.7})
  {
    double c[3];
    curve.Curve(t, c);
    const double rho2 = (c[0] - o[0]) * (c[0] - o[0]) + (c[1] - o[1]) * (c[1] - o[1]);
    const double g = (rho2 - radius * radius) / (2.0 * radius);
    EXPECT_NEAR(f.Eval(t), g * g, 1e-12) << t;
    ExpectConsistentDerivatives(f, t);
  }
}

TEST(KORFunctionIntersectionCrv, CircleFunctionIsZeroAlongAGeneratorOffThePlane)
{
  // x = 2 - 0.6, y = 0.8, z = t lies on the cylinder of radius 1 about the axis through (2, 0, 5).
  const double cx[1] = {1.4};
  const double cy[1] = {0.8};
  const double cz[2] = {0.0, 1.0};
  const KORMathPolynomX x{0, cx};
  const KORMathPolynomX y{0, cy};
  const KORMathPolynomX z{1, cz};
  const KORMathFunctionX* const line[3] = {&x, &y, &z};
  const KORFunctionIntersectionCirCrv f(line, KORMathPoint(2.0, 0.0, 5.0), KORMathDirection(0.0, 0.0, 1.0), 1.0);
  for (double t : {-3.0, 0.0, 5.0, 11.0})
  {
    EXPECT_NEAR(f.Eval(t), 0.0, 1e-28) << t;
    EXPECT_NEAR(f.EvalSecondDeriv(t), 0.0, 1e-14) << t;
  }
  // The grid form gives the point values.
  double grid[3] = {-1.0, -1.0, -1.0};
  f.Eval(KORMathInterval(0.0, 2.0), 3, 0x1, grid, nullptr, nullptr);
  for (double value : grid)
    EXPECT_NEAR(value, 0.0, 1e-28);
}

TEST(KORFunctionIntersectionCrv, NamesOptionsAndDuplicates)
{
  const KORCubicSpaceCurve curve;
  const KORFunctionIntersectionLnCrv line(curve.functions, KORMathPoint(0.0, 0.0, 0.0), KORMathDirection(0, 0, 1));
  const KORFunctionIntersectionCirCrv circle(curve.functions, KORMathPoint(0.0, 0.0, 0.0), KORMathDirection(0, 0, 1),
                                             2.0);
  const KORMathFunctionX* functions[2] = {&line, &circle};
  const char* names[2] = {"KORFunctionIntersectionLnCrv", "KORFunctionIntersectionCirCrv"};
  for (int i = 0; i < 2; ++i)
  {
    const KORMathFunctionX& f = *functions[i];
    EXPECT_STREQ(f.IsA(), names[i]);
    EXPECT_TRUE(f.IsAKindOf(names[i]));
    EXPECT_TRUE(f.IsAKindOf("KORMathFunctionX"));
    EXPECT_FALSE(f.IsAKindOf(names[1 - i]));
    EXPECT_TRUE(f.IsOption(0x1) && f.IsOption(0x7));
    EXPECT_FALSE(f.IsOption(0x8) || f.IsOption(0x10) || f.IsOption(0x40));
    const std::unique_ptr<KORMathFunctionX> copy(f.Duplicate());
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy->IsA(), names[i]);
    EXPECT_EQ(copy->Eval(0.7), f.Eval(0.7));
    EXPECT_EQ(copy->EvalSecondDeriv(0.7), f.EvalSecondDeriv(0.7));
  }
}
