#include "FreeFormSurfaces/KORCircularSweepTOVFunctionXY.h"

#include "KORMathConstants.h"
#include "KORMathInterval.h"
#include "KORMathIntervalND.h"
#include "KORMathPolynomX.h"
#include "KORMathPolynomXY.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// The coordinate function of a circular sweep arc against its closed form.

namespace
{
// C = 1 + x, E = 2 x, H = 3 - x, sigma = 0.5 + 0.1 x + 0.2 x^2.
struct CircularSweepFunctionParts
{
  double cc[2] = {1.0, 1.0};
  double ec[2] = {0.0, 2.0};
  double hc[2] = {3.0, -1.0};
  double sc[3] = {0.5, 0.1, 0.2};
  KORMathPolynomX c{1, cc};
  KORMathPolynomX e{1, ec};
  KORMathPolynomX h{1, hc};
  KORMathPolynomX sigma{2, sc};

  static double S(double x) { return 0.5 + 0.1 * x + 0.2 * x * x; }
  static double Phi(double x, double y) { return S(x) * y + KORPIBY4; }
  static double F(double x, double y)
  {
    return 1.0 + x + 2.0 * x * std::cos(Phi(x, y)) + (3.0 - x) * std::sin(Phi(x, y));
  }
};
} // namespace

TEST(KORCircularSweepTOVFunctionXYTest, EvaluatesTheClosedForm)
{
  const CircularSweepFunctionParts parts;
  const KORCircularSweepTOVFunctionXY f(&parts.c, &parts.e, &parts.h, &parts.sigma);
  EXPECT_STREQ(f.IsA(), "KORCircularSweepTOVFunctionXY");
  EXPECT_TRUE(f.IsAKindOf("KORMathFunctionXY"));
  EXPECT_FALSE(f.IsAKindOf("KORMathPolynomXY"));
  for (double x : {0.0, 0.4, 1.3})
  {
    const double s = CircularSweepFunctionParts::S(x);
    const double ds = 0.1 + 0.4 * x;
    const double e = 2.0 * x;
    const double h = 3.0 - x;
    // The bisector and the two ends of the arc.
    EXPECT_NEAR(f.Eval(x, 0.0), 1.0 + x + (e + h) * std::cos(KORPIBY4), 1e-14);
    EXPECT_NEAR(f.Eval(x, -1.0), 1.0 + x + e * std::cos(KORPIBY4 - s) + h * std::sin(KORPIBY4 - s), 1e-14);
    EXPECT_NEAR(f.Eval(x, 1.0), 1.0 + x + e * std::cos(KORPIBY4 + s) + h * std::sin(KORPIBY4 + s), 1e-14);
    for (double y : {-0.7, 0.2, 1.0})
    {
      const double c = std::cos(CircularSweepFunctionParts::Phi(x, y));
      const double sn = std::sin(CircularSweepFunctionParts::Phi(x, y));
      const double fx = 1.0 + (2.0 + y * ds * h) * c + (-1.0 - y * ds * e) * sn;
      const double fy = s * (h * c - e * sn);
      EXPECT_NEAR(f.EvalFirstDerivX(x, y), fx, 1e-13);
      EXPECT_NEAR(f.EvalFirstDerivY(x, y), fy, 1e-13);
      EXPECT_NEAR(f.EvalSecondDerivY2(x, y), -s * s * (e * c + h * sn), 1e-13);
      EXPECT_NEAR(f.EvalThirdDerivY3(x, y), -s * s * s * (h * c - e * sn), 1e-13);
      // The mixed and higher derivatives against differences of the closed
      // form.
      const double d = 1e-4;
      const auto F = CircularSweepFunctionParts::F;
      EXPECT_NEAR(f.EvalSecondDerivX2(x, y), (F(x + d, y) - 2.0 * F(x, y) + F(x - d, y)) / (d * d), 1e-6);
      EXPECT_NEAR(f.EvalSecondDerivXY(x, y),
                  (F(x + d, y + d) - F(x + d, y - d) - F(x - d, y + d) + F(x - d, y - d)) / (4.0 * d * d), 1e-6);
      EXPECT_NEAR(f.EvalThirdDerivX3(x, y), (f.EvalSecondDerivX2(x + d, y) - f.EvalSecondDerivX2(x - d, y)) / (2.0 * d),
                  1e-6);
      EXPECT_NEAR(f.EvalThirdDerivX2Y(x, y),
                  (f.EvalSecondDerivX2(x, y + d) - f.EvalSecondDerivX2(x, y - d)) / (2.0 * d), 1e-6);
      EXPECT_NEAR(f.EvalThirdDerivXY2(x, y),
                  (f.EvalSecondDerivY2(x + d, y) - f.EvalSecondDerivY2(x - d, y)) / (2.0 * d), 1e-6);
      // The masked form fills what is asked.
      double v[6] = {-9.0, -9.0, -9.0, -9.0, -9.0, -9.0};
      f.Eval(x, y, 2, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
      EXPECT_EQ(v[0], -9.0);
      EXPECT_NEAR(v[1], fx, 1e-13);
      EXPECT_NEAR(v[2], fy, 1e-13);
      EXPECT_EQ(v[3], -9.0);
      f.Eval(x, y, 5, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
      EXPECT_NEAR(v[0], F(x, y), 1e-14);
      EXPECT_NEAR(v[5], -s * s * (e * c + h * sn), 1e-13);
    }
  }
  const std::unique_ptr<KORMathFunctionXY> copy(f.DeepDuplicate());
  EXPECT_EQ(copy->Eval(0.3, 0.6), f.Eval(0.3, 0.6));
}

TEST(KORCircularSweepTOVFunctionXYTest, CombinesOnlyOnOneAngle)
{
  const CircularSweepFunctionParts parts;
  const CircularSweepFunctionParts other;
  const KORCircularSweepTOVFunctionXY f(&parts.c, &parts.e, &parts.h, &parts.sigma);
  const KORCircularSweepTOVFunctionXY g(&parts.h, &parts.c, &parts.e, &parts.sigma);
  const KORCircularSweepTOVFunctionXY elsewhere(&parts.c, &parts.e, &parts.h, &other.sigma);
  const double coefficients[2] = {2.0, -0.5};
  const KORMathFunctionXY* same[2] = {&f, &g};
  const std::unique_ptr<KORMathFunctionXY> sum(f.FormalCombination(2, same, coefficients, 4.0));
  ASSERT_NE(sum, nullptr);
  for (double x : {0.0, 0.9})
    for (double y : {-1.0, 0.5})
      EXPECT_NEAR(sum->Eval(x, y), 2.0 * f.Eval(x, y) - 0.5 * g.Eval(x, y) + 4.0, 1e-13);

  const double one[1] = {1.0};
  const KORMathPolynomXY polynom(0, 0, one);
  const KORMathFunctionXY* twoAngles[2] = {&f, &elsewhere};
  const KORMathFunctionXY* otherKind[2] = {&f, &polynom};
  EXPECT_EQ(f.FormalCombination(2, twoAngles, coefficients, 0.0), nullptr);
  EXPECT_EQ(f.FormalCombination(2, otherKind, coefficients, 0.0), nullptr);
}

TEST(KORCircularSweepTOVFunctionXYTest, EnclosuresHoldTheValuesOfTheBox)
{
  const CircularSweepFunctionParts parts;
  const KORCircularSweepTOVFunctionXY f(&parts.c, &parts.e, &parts.h, &parts.sigma);
  const KORMathInterval x(0.2, 0.9);
  const KORMathInterval y(-1.0, 0.4);
  KORMathInterval out[6];
  f.Eval(x, y, 7, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5]);
  EXPECT_EQ(f.Eval(x, y).GetLow(), out[0].GetLow());
  EXPECT_EQ(f.EvalSecondDerivXY(x, y).GetHigh(), out[4].GetHigh());
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j)
    {
      const double px = 0.2 + 0.07 * i;
      const double py = -1.0 + 0.14 * j;
      const double values[6] = {f.Eval(px, py),
                                f.EvalFirstDerivX(px, py),
                                f.EvalFirstDerivY(px, py),
                                f.EvalSecondDerivX2(px, py),
                                f.EvalSecondDerivXY(px, py),
                                f.EvalSecondDerivY2(px, py)};
      for (int k = 0; k < 6; ++k)
      {
        EXPECT_LE(out[k].GetLow(), values[k] + 1e-12) << k;
        EXPECT_GE(out[k].GetHigh(), values[k] - 1e-12) << k;
      }
    }
}

TEST(KORCircularSweepTOVFunctionXYTest, GridAgreesWithThePoints)
{
  const CircularSweepFunctionParts parts;
  const KORCircularSweepTOVFunctionXY f(&parts.c, &parts.e, &parts.h, &parts.sigma);
  const double mins[2] = {0.1, -1.0};
  const double maxs[2] = {1.3, 1.0};
  const KORMathIntervalND box(2, mins, maxs);
  for (long nY : {1L, 7L})
  {
    const long counts[2] = {4, nY};
    std::vector<double> out[6];
    for (std::vector<double>& values : out)
      values.assign(static_cast<std::size_t>(4 * nY), 0.0);
    f.Eval(box, counts, 7, out[0].data(), out[1].data(), out[2].data(), out[3].data(), out[4].data(), out[5].data());
    for (long i = 0; i < 4; ++i)
      for (long j = 0; j < nY; ++j)
      {
        const double x = 0.1 + 0.4 * static_cast<double>(i);
        // One ordinate: the low y.
        const double y = nY == 1 ? -1.0 : -1.0 + 2.0 * static_cast<double>(j) / 6.0;
        const std::size_t node = static_cast<std::size_t>(i * nY + j);
        double expected[6];
        f.Eval(x, y, 7, &expected[0], &expected[1], &expected[2], &expected[3], &expected[4], &expected[5]);
        for (int k = 0; k < 6; ++k)
          EXPECT_NEAR(out[k][node], expected[k], 1e-12) << i << " " << j << " " << k;
      }
  }
}
