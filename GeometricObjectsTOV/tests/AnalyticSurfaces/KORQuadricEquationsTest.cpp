#include "Support/KORCurveTestSupport.h"

#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathIntervalND.h"
#include "KORMathSphereTerms.h"
#include "AnalyticSurfaces/KORConeEquation.h"
#include "AnalyticSurfaces/KORConeImplicitEquation.h"
#include "AnalyticSurfaces/KORCylinderImplicitEquation.h"
#include "AnalyticSurfaces/KORPolarSphereEquation.h"
#include "AnalyticSurfaces/KORSphereImplicitEquation.h"
#include "AnalyticSurfaces/KORTorusTrigFunctions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// The interval forms of a function of (u, v) hold its values and derivatives over a rectangle.
void KORExpectEnclosuresXY(const KORMathFunctionXY& iF, double iU0, double iU1, double iV0, double iV1)
{
  const KORMathInterval u(iU0, iU1);
  const KORMathInterval v(iV0, iV1);
  KORMathInterval ranges[6];
  iF.Eval(u, v, 0x70, &ranges[0], &ranges[1], &ranges[2], &ranges[3], &ranges[4], &ranges[5]);
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 8; ++j)
    {
      const double x = iU0 + i * (iU1 - iU0) / 8.0;
      const double y = iV0 + j * (iV1 - iV0) / 8.0;
      double values[6];
      iF.Eval(x, y, 7, &values[0], &values[1], &values[2], &values[3], &values[4], &values[5]);
      for (int k = 0; k < 6; ++k)
      {
        EXPECT_GE(values[k], ranges[k].GetLow() - 1e-12) << iF.IsA() << " " << k << " at " << x << " " << y;
        EXPECT_LE(values[k], ranges[k].GetHigh() + 1e-12) << iF.IsA() << " " << k << " at " << x << " " << y;
      }
    }
}

// The same for an implicit equation over a box of space.
void KORExpectEnclosuresRN(const KORMathFunctionRN& iF, const double iLow[3], const double iHigh[3])
{
  const KORMathIntervalND box(3, iLow, iHigh);
  const KORMathInterval value = iF.Eval(box);
  KORMathInterval gradient[3];
  for (long i = 0; i < 3; ++i)
    gradient[i] = iF.EvalFirstDeriv(i, box);
  for (int a = 0; a <= 4; ++a)
    for (int b = 0; b <= 4; ++b)
      for (int c = 0; c <= 4; ++c)
      {
        const double x[3] = {iLow[0] + a * (iHigh[0] - iLow[0]) / 4.0, iLow[1] + b * (iHigh[1] - iLow[1]) / 4.0,
                             iLow[2] + c * (iHigh[2] - iLow[2]) / 4.0};
        double f = 0.0;
        double g[3];
        double h[9];
        iF.Eval(x, 7, &f, g, h);
        EXPECT_GE(f, value.GetLow() - 1e-12) << iF.IsA();
        EXPECT_LE(f, value.GetHigh() + 1e-12) << iF.IsA();
        for (long i = 0; i < 3; ++i)
        {
          EXPECT_GE(g[i], gradient[i].GetLow() - 1e-12) << iF.IsA();
          EXPECT_LE(g[i], gradient[i].GetHigh() + 1e-12) << iF.IsA();
          // The gradient and the Hessian against central differences.
          double xp[3] = {x[0], x[1], x[2]};
          double xm[3] = {x[0], x[1], x[2]};
          xp[i] += 1e-5;
          xm[i] -= 1e-5;
          EXPECT_NEAR(g[i], (iF.Eval(xp) - iF.Eval(xm)) / 2e-5, 1e-6) << iF.IsA();
          double gp[3];
          double gm[3];
          iF.Eval(xp, 2, nullptr, gp, nullptr);
          iF.Eval(xm, 2, nullptr, gm, nullptr);
          for (long j = 0; j < 3; ++j)
          {
            EXPECT_NEAR(h[3 * i + j], (gp[j] - gm[j]) / 2e-5, 1e-6) << iF.IsA();
            EXPECT_EQ(iF.EvalSecondDeriv(i, j, box).GetLow(), h[3 * i + j]) << iF.IsA();
          }
        }
      }
}

// A check of kept values run alone, then in two threads at once (each thread keeps its own values).
void ExpectAloneAndBesideAnotherThread(const std::function<bool(int)>& iCheck)
{
  EXPECT_TRUE(iCheck(0));
  bool other = false;
  std::thread worker([&] { other = iCheck(1); });
  const bool here = iCheck(2);
  worker.join();
  EXPECT_TRUE(here);
  EXPECT_TRUE(other);
}
} // namespace

TEST(KORQuadricEquationsTest, IntervalFormsHoldTheValuesOfThePatchEquations)
{
  // A coordinate with a radial part, one without, and a sphere coordinate.
  const KORConeEquation radial(1.0, 2.0, 100.0, 2.0, 0.5, std::cos(0.7), std::sin(0.7), 0.6, -0.8, 0.3);
  const KORConeEquation axial(1.0, 2.0, 100.0, 2.0, 0.5, std::cos(0.7), std::sin(0.7), 0.0, 0.0, 1.0);
  const KORPolarSphereEquation sphere(1.0, 1.2, -0.4, 0.9, 0.5);
  KORExpectEnclosuresXY(radial, 10.0, 150.0, -1.0, 3.0);
  KORExpectEnclosuresXY(axial, 10.0, 150.0, -1.0, 3.0);
  KORExpectEnclosuresXY(sphere, -1.0, 4.0, -3.0, 3.0);
  EXPECT_EQ(axial.IsRadial(), 0);
  EXPECT_EQ(radial.IsRadial(), 1);
  // Without a radial part the coordinate does not depend on u.
  EXPECT_EQ(axial.Eval(10.0, 1.0), axial.Eval(80.0, 1.0));
  EXPECT_TRUE(radial.IsAKindOf("KORMathFunctionXY"));
  EXPECT_FALSE(radial.IsOption(0x8));
}

// The interval forms of sphere coordinates keep the sines of the last box each thread asked for: in any
// order of coordinates, frequencies and boxes, from two threads at once, every interval is bit for bit
// the one the sphere's terms give afresh.
TEST(KORQuadricEquationsTest, SphereIntervalsKeptPerBoxAreTheFreshOnes)
{
  const double coefficients[3][5] = {
    {1.0, 1.2, -0.4, 0.9, 0.5}, {-2.0, 0.3, 0.8, -0.1, 0.5}, {0.5, -1.0, 0.2, 0.7, 1.0}};
  const auto sphereOf = [](const double(&iC)[5]) { return KORPolarSphereEquation(iC[0], iC[1], iC[2], iC[3], iC[4]); };
  const KORPolarSphereEquation coordinates[] = {sphereOf(coefficients[0]), sphereOf(coefficients[1]),
                                                sphereOf(coefficients[2])};
  const KORMathInterval boxes[][2] = {{{-1.0, 4.0}, {-3.0, 3.0}}, {{0.2, 0.2000001}, {-0.1, 0.3}},
                                      {{-0.0, 1.0}, {0.0, 1.0}}, {{0.0, 1.0}, {-0.0, 1.0}}};
  const auto check = [&](int iSeed)
  {
    bool same = true;
    for (int n = 0; n < 60; ++n)
    {
      const int which = (n * 7 + iSeed) % 3;
      const KORPolarSphereEquation& f = coordinates[which];
      const double(&c)[5] = coefficients[which];
      const KORMathInterval(&box)[2] = boxes[(n * 5 + iSeed) % 4];
      KORMathInterval outputs[6];
      f.Eval(box[0], box[1], 0x70, &outputs[0], &outputs[1], &outputs[2], &outputs[3], &outputs[4], &outputs[5]);
      const KORMathInterval value = f.Eval(box[0], box[1]);
      const KORMathSphereTerms<double, KORMathInterval> terms{c[0], c[1], c[2], c[3], c[4]};
      const auto at = terms.ValuesAt(box[0], box[1]);
      const KORMathInterval fresh[7] = {terms.Point(at),   terms.DerivU(at),  terms.DerivV(at), terms.DerivUU(at),
                                        terms.DerivUV(at), terms.DerivVV(at), terms.Point(at)};
      for (int k = 0; k < 7; ++k)
      {
        const KORMathInterval& kept = k < 6 ? outputs[k] : value;
        same = same && std::bit_cast<std::uint64_t>(kept.GetLow()) == std::bit_cast<std::uint64_t>(fresh[k].GetLow()) &&
               std::bit_cast<std::uint64_t>(kept.GetHigh()) == std::bit_cast<std::uint64_t>(fresh[k].GetHigh());
      }
    }
    return same;
  };
  ExpectAloneAndBesideAnotherThread(check);
}

// The trigonometric values of a torus keep the last parameter each thread asked for: in any order of
// tori and parameters, from two threads at once, they are bit for bit the values computed afresh.
TEST(KORQuadricEquationsTest, TorusValuesKeptPerParameterAreTheFreshOnes)
{
  const double shapes[3][4] = {{2.0, 1.0, 1.0, 1.0}, {2.0, 0.7, 1.0, 1.0}, {3.0, 0.5, 2.0, 0.5}};
  KORTorusTrigFunctions tori[3];
  for (int t = 0; t < 3; ++t)
    tori[t].Init(shapes[t][0], shapes[t][1], shapes[t][2], shapes[t][3]);
  const double params[][2] = {{0.3, -1.2}, {0.3, 1.2}, {-0.0, 0.0}, {0.0, -0.0}, {5.9, 2.2}};
  const auto check = [&](int iSeed)
  {
    bool same = true;
    for (int n = 0; n < 60; ++n)
    {
      const int t = (n * 7 + iSeed) % 3;
      const double(&p)[2] = params[(n * 3 + iSeed) % 5];
      const KORTorusTrigFunctions::Values kept = tori[t].At(p[0], p[1]);
      const double theta = p[0] * (1.0 / shapes[t][2]);
      const double phi = p[1] * (1.0 / shapes[t][3]);
      const double rCosPhi = shapes[t][1] * std::cos(phi);
      const double fresh[5] = {std::cos(theta), std::sin(theta), shapes[t][0] + rCosPhi, shapes[t][1] * std::sin(phi),
                               rCosPhi};
      const double values[5] = {kept.cosTheta, kept.sinTheta, kept.rho, kept.rSinPhi, kept.rCosPhi};
      for (int k = 0; k < 5; ++k)
        same = same && std::bit_cast<std::uint64_t>(values[k]) == std::bit_cast<std::uint64_t>(fresh[k]);
    }
    return same;
  };
  ExpectAloneAndBesideAnotherThread(check);
}

TEST(KORQuadricEquationsTest, TheSphereEquationDerivesItselfAndItsIsoCurves)
{
  const KORPolarSphereEquation f(1.0, 1.2, -0.4, 0.9, 0.5);
  const std::unique_ptr<KORMathFunctionXY> fx(f.CreateDerivX());
  const std::unique_ptr<KORMathFunctionX> ofY(f.CreateIsoparX(0.7));
  const std::unique_ptr<KORMathFunctionX> ofX(f.CreateIsoparY(-0.3));
  for (const double t : {-2.0, 0.1, 1.5})
  {
    EXPECT_NEAR(fx->Eval(t, 0.4), f.EvalFirstDerivX(t, 0.4), 1e-15);
    EXPECT_NEAR(ofY->Eval(t), f.Eval(0.7, t), 1e-15);
    EXPECT_NEAR(ofX->Eval(t), f.Eval(t, -0.3), 1e-15);
    // Third derivatives against differences of the second.
    const double h = 1e-5;
    EXPECT_NEAR(f.EvalThirdDerivX3(t, 0.4),
                (f.EvalSecondDerivX2(t + h, 0.4) - f.EvalSecondDerivX2(t - h, 0.4)) / (2 * h), 1e-8);
    EXPECT_NEAR(f.EvalThirdDerivX2Y(t, 0.4),
                (f.EvalSecondDerivX2(t, 0.4 + h) - f.EvalSecondDerivX2(t, 0.4 - h)) / (2 * h), 1e-8);
    EXPECT_NEAR(f.EvalThirdDerivXY2(t, 0.4),
                (f.EvalSecondDerivXY(t, 0.4 + h) - f.EvalSecondDerivXY(t, 0.4 - h)) / (2 * h), 1e-8);
    EXPECT_NEAR(f.EvalThirdDerivY3(t, 0.4),
                (f.EvalSecondDerivY2(t, 0.4 + h) - f.EvalSecondDerivY2(t, 0.4 - h)) / (2 * h), 1e-8);
  }
  // The grid form gives the point values, x index major.
  const double low[2] = {-1.0, 0.0};
  const double high[2] = {2.0, 1.0};
  const KORMathIntervalND box(2, low, high);
  const long counts[2] = {4, 3};
  double values[12];
  double fxs[12];
  f.Eval(box, counts, 3, values, fxs, nullptr, nullptr, nullptr, nullptr);
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 3; ++j)
    {
      EXPECT_NEAR(values[i * 3 + j], f.Eval(-1.0 + i, 0.5 * j), 1e-15);
      EXPECT_NEAR(fxs[i * 3 + j], f.EvalFirstDerivX(-1.0 + i, 0.5 * j), 1e-15);
    }
}

TEST(KORQuadricEquationsTest, ImplicitEquationsAreEnclosedAndDifferentiated)
{
  const double low[3] = {-1.0, 0.5, -2.0};
  const double high[3] = {2.0, 3.0, 1.0};
  const KORCylinderImplicitEquation cylinder(
    KORMathCylinderImplicit(KORMathPoint(0.5, 1.0, -1.0), KORMathVector(0.0, 0.6, 0.8), 1.5));
  const KORSphereImplicitEquation sphere(KORMathSphereImplicit(KORMathPoint(0.5, 1.0, -1.0), 1.5));
  const KORConeImplicitEquation cone(KORMathPoint(0.5, 1.0, -1.0), KORMathVector(0.0, 0.6, 0.8), 1.5, std::cos(0.7),
                                     std::sin(0.7));
  const KORConeImplicitEquation apexCone(KORMathPoint(0.5, 1.0, -1.0), KORMathVector(0.0, 0.6, 0.8), 0.0,
                                         std::cos(0.7), std::sin(0.7));
  for (const KORMathFunctionRN* f :
       std::vector<const KORMathFunctionRN*>{&cylinder, &sphere, &cone, &apexCone})
    KORExpectEnclosuresRN(*f, low, high);
  // A cone angle whose cosine or sine vanishes has no equation.
  EXPECT_EQ(KORRaisedBy([] {
              KORConeImplicitEquation(KORMathPoint(), KORMathVector(0.0, 0.0, 1.0), 1.0, 0.0, 1.0);
            }).text,
            "Cos(Angle) ");
  EXPECT_EQ(KORRaisedBy([] {
              KORConeImplicitEquation(KORMathPoint(), KORMathVector(0.0, 0.0, 1.0), 1.0, 1.0, 1e-14);
            }).text,
            "Sin(Angle) ");
}
