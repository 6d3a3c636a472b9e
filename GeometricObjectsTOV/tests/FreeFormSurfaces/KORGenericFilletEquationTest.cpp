#include "KORMathConstants.h"
#include "KORMathIntervalND.h"
#include "KORMathPolynomX.h"
#include "FreeFormSurfaces/KORGenericFilletEquation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// One coordinate of the generic fillet's section on constant and polynomial functions.

namespace
{
// Constant functions of u, so that the section is a fixed circular arc.
struct GenericFilletEquationConstants
{
  explicit GenericFilletEquationConstants(double iCentre, double iTrace1, double iTrace2, double iSector)
  {
    centre = KORMathPolynomX(0, &iCentre);
    trace1 = KORMathPolynomX(0, &iTrace1);
    trace2 = KORMathPolynomX(0, &iTrace2);
    sector = KORMathPolynomX(0, &iSector);
  }
  KORMathPolynomX centre;
  KORMathPolynomX trace1;
  KORMathPolynomX trace2;
  KORMathPolynomX sector;
};
} // namespace

TEST(KORGenericFilletEquationTest, QuarterCircleInTheMiddle)
{
  // T1 - C = (1, 0, 0), T2 - C = (0, 1, 0), s = pi / 2, R = 2: x and y with the centre at (5, -1).
  const double radius = 2.0;
  GenericFilletEquationConstants x(5.0, 6.0, 5.0, KORPI / 2.0);
  GenericFilletEquationConstants y(-1.0, -1.0, 0.0, KORPI / 2.0);
  const KORGenericFilletEquation ex(&x.centre, &x.trace1, &x.trace2, &x.sector, 1.0 / radius);
  const KORGenericFilletEquation ey(&y.centre, &y.trace1, &y.trace2, &y.sector, 1.0 / radius);
  const double half = std::sqrt(2.0) / 2.0;
  EXPECT_NEAR(ex.Eval(0.3, radius / 2.0), 5.0 + half, 1e-15);
  EXPECT_NEAR(ey.Eval(0.3, radius / 2.0), -1.0 + half, 1e-15);
  const double s = KORPI / 2.0;
  EXPECT_NEAR(ex.EvalFirstDerivY(0.3, radius / 2.0), -s / radius * half, 1e-15);
  EXPECT_NEAR(ey.EvalFirstDerivY(0.3, radius / 2.0), s / radius * half, 1e-15);
  // The traces at both ends, the same circle beyond them.
  EXPECT_NEAR(ex.Eval(0.0, 0.0), 6.0, 1e-15);
  EXPECT_NEAR(ey.Eval(0.0, radius), 0.0, 1e-15);
  EXPECT_NEAR(ex.Eval(0.0, 2.0 * radius), 4.0, 1e-15);

  // A degenerate sector: the value is trace 1 and the v-derivative 0 for every v.
  GenericFilletEquationConstants flat(0.0, 1.0, 1.0, 1e-14);
  const KORGenericFilletEquation point(&flat.centre, &flat.trace1, &flat.trace2, &flat.sector, 1.0);
  for (double v : {0.0, 0.4, 3.0})
  {
    EXPECT_EQ(point.Eval(0.5, v), 1.0);
    EXPECT_EQ(point.EvalFirstDerivY(0.5, v), 0.0);
  }
  EXPECT_EQ(ex.IsOption(8), 0);
  EXPECT_NE(ex.IsOption(1 | 2 | 4), 0);
}

TEST(KORGenericFilletEquationTest, GridsEndExactlyOnTheirBounds)
{
  const double c[6] = {0.5, 1.0, -0.2, 0.1, 0.0, 0.01};
  const double t1[6] = {1.5, 0.3, 0.2, 0.0, 0.02, 0.0};
  const double t2[6] = {0.2, -0.5, 0.1, 0.03, 0.0, 0.0};
  const double a[2] = {1.2, 0.3};
  const KORMathPolynomX centre(5, c);
  const KORMathPolynomX trace1(5, t1);
  const KORMathPolynomX trace2(5, t2);
  const KORMathPolynomX sector(1, a);
  const KORGenericFilletEquation equation(&centre, &trace1, &trace2, &sector, 1.0 / 1.3);
  const double low[2] = {0.0, 0.1};
  const double high[2] = {1.0, 0.7};
  const KORMathIntervalND box(2, low, high);
  const long counts[2] = {3, 4};
  double f[12];
  double fu[12];
  double fvv[12];
  equation.Eval(box, counts, 7, f, fu, nullptr, nullptr, nullptr, fvv);
  for (long i = 0; i < 3; ++i)
    for (long j = 0; j < 4; ++j)
    {
      const double u = i * 0.5;
      const double v = j == 3 ? 0.7 : 0.1 + j * 0.2;
      EXPECT_NEAR(f[i * 4 + j], equation.Eval(u, v), 1e-14);
      EXPECT_NEAR(fu[i * 4 + j], equation.EvalFirstDerivX(u, v), 1e-13);
      EXPECT_NEAR(fvv[i * 4 + j], equation.EvalSecondDerivY2(u, v), 1e-13);
    }
  EXPECT_EQ(f[11], equation.Eval(1.0, 0.7));
  // One v value: v_lo only.
  const long single[2] = {2, 1};
  equation.Eval(box, single, 1, f, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(f[1], equation.Eval(1.0, 0.1));

  // The interval forms enclose the sampled values and derivatives.
  const KORMathInterval us(0.2, 0.6);
  const KORMathInterval vs(0.1, 0.7);
  const KORMathInterval value = equation.Eval(us, vs);
  const KORMathInterval du = equation.EvalFirstDerivX(us, vs);
  const KORMathInterval dv = equation.EvalFirstDerivY(us, vs);
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j)
    {
      const double u = 0.2 + 0.04 * i;
      const double v = 0.1 + 0.06 * j;
      EXPECT_TRUE(value.GetLow() <= equation.Eval(u, v) && equation.Eval(u, v) <= value.GetHigh());
      EXPECT_TRUE(du.GetLow() <= equation.EvalFirstDerivX(u, v) && equation.EvalFirstDerivX(u, v) <= du.GetHigh());
      EXPECT_TRUE(dv.GetLow() <= equation.EvalFirstDerivY(u, v) && equation.EvalFirstDerivY(u, v) <= dv.GetHigh());
    }
}

TEST(KORGenericFilletEquationTest, CombinationsAndTheSincEnclosure)
{
  GenericFilletEquationConstants x(5.0, 6.0, 5.0, KORPI / 3.0);
  GenericFilletEquationConstants y(-1.0, -1.0, 0.5, KORPI / 3.0);
  const KORGenericFilletEquation ex(&x.centre, &x.trace1, &x.trace2, &x.sector, 0.5);
  const KORGenericFilletEquation ey(&y.centre, &y.trace1, &y.trace2, &x.sector, 0.5);
  const KORMathFunctionXY* both[2] = {&ex, &ey};
  const double coefficients[2] = {1.0, 1.0};
  std::unique_ptr<KORMathFunctionXY> sum(ex.FormalCombination(2, both, coefficients, 0.0));
  ASSERT_NE(sum, nullptr);
  for (double v : {0.0, 0.7, 2.0})
    EXPECT_NEAR(sum->Eval(0.1, v), ex.Eval(0.1, v) + ey.Eval(0.1, v), 1e-14);
  // Another arc's sector function: no formal combination.
  const KORGenericFilletEquation other(&y.centre, &y.trace1, &y.trace2, &y.sector, 0.5);
  const KORMathFunctionXY* mixed[2] = {&ex, &other};
  EXPECT_EQ(ex.FormalCombination(2, mixed, coefficients, 0.0), nullptr);

  const KORMathInterval sinc = KORGenericFilletEquation::Sinc(KORMathInterval(4.0, 6.0));
  EXPECT_LE(sinc.GetLow(), -0.2172336);
  EXPECT_GE(sinc.GetLow(), -0.2173363);
  EXPECT_GE(sinc.GetHigh(), std::sin(4.0) / 4.0);
  EXPECT_LE(sinc.GetLow(), std::sin(6.0) / 6.0);
  const KORMathInterval around = KORGenericFilletEquation::Sinc(KORMathInterval(-0.5, 0.2));
  EXPECT_EQ(around.GetHigh(), 1.0);
  EXPECT_EQ(around.GetLow(), std::sin(0.5) / 0.5);
}
