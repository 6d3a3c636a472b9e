#include "Projections/KOREquaProjectionInDirectionCrvSur.h"
#include "Support/KORJacobianCheck.h"
#include "Projections/KOREquationsProjectionCrvSur.h"
#include "Projections/KORFunctionX.h"
#include "Projections/KOREquationsProjectionPtSur.h"
#include "Support/KORProjectionTestEquations.h"

#include "KORMathInterval.h"
#include "KORMathLinearXY.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathPoint.h"
#include "KORMathPolynomXY.h"
#include "KORMathPolynomX.h"
#include "KORMathTrigonometricX.h"
#include "KORMathVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{
void ExpectJacobianMatchesDifferences(const KORMathImplicitSystem& iSystem, const double* iX)
{
  KORExpectJacobianMatchesDifferences<KORMathMxNFullMatrix>(iSystem, iX, 2, 3, 1e-7);
}

// The residuals vanish on the projected curve (u(t), v(t), t) and the Jacobian matches central
// differences on it and off it.
void ExpectProjectedCurve(const KORMathImplicitSystem& iSystem, const std::function<void(double, double*)>& iFoot)
{
  for (double t : {-1.3, 0.0, 0.4, 2.2})
  {
    double x[3] = {0, 0, t};
    iFoot(t, x);
    double f[2] = {1, 1};
    iSystem.Eval(x, f);
    EXPECT_NEAR(f[0], 0.0, 1e-13) << t;
    EXPECT_NEAR(f[1], 0.0, 1e-13) << t;
    ExpectJacobianMatchesDifferences(iSystem, x);
    const double off[3] = {x[0] + 0.3, x[1] - 0.2, t + 0.1};
    ExpectJacobianMatchesDifferences(iSystem, off);
  }
}
} // namespace

TEST(KORProjectionEquationsTest, NormalProjectionOfACircleOntoAPlane)
{
  const KORTestCircleOverPlane g;
  const KOREquationsProjectionCrvSur system(g.surface, g.curve);
  EXPECT_EQ(system.GetDimension(), 3);
  EXPECT_EQ(system.GetFirstNormal(), nullptr);
  EXPECT_EQ(system.GetSecondNormal(), nullptr);
  ExpectProjectedCurve(system, [&](double t, double* x) {
    x[0] = g.cx.Eval(t);
    x[1] = g.cy.Eval(t);
  });
  // A copy borrows the same functions.
  const KOREquationsProjectionCrvSur copy(system);
  const double x[3] = {0.7, -0.4, 1.1};
  double f[2], fc[2];
  system.Eval(x, f);
  copy.Eval(x, fc);
  EXPECT_EQ(f[0], fc[0]);
  EXPECT_EQ(f[1], fc[1]);
}

TEST(KORProjectionEquationsTest, NormalProjectionOfALineOntoACylinder)
{
  const KORTestLineAroundCylinder g;
  const KOREquationsProjectionCrvSur system(g.surface, g.curve);
  ExpectProjectedCurve(system, [](double t, double* x) {
    x[0] = std::atan2(t - 1, 2.0);
    x[1] = 0.5 * t + 0.3;
  });
}

TEST(KORProjectionEquationsTest, ProjectionAlongADirectionOfACircleOntoAPlane)
{
  const KORTestCircleOverPlane g;
  // The foot of C along D on z = 0 is C - (Cz / Dz) D.
  for (const KORMathVector& d : {KORMathVector(0, 0, 1), KORMathVector(0.3, -0.2, 1), KORMathVector(0.5, 0.4, -0.8)})
  {
    const KOREquaProjectionInDirectionCrvSur system(d, g.surface, g.curve);
    ExpectProjectedCurve(system, [&](double t, double* x) {
      const double s = g.cz.Eval(t) / d.GetZ();
      x[0] = g.cx.Eval(t) - s * d.GetX();
      x[1] = g.cy.Eval(t) - s * d.GetY();
    });
  }
}

TEST(KORProjectionEquationsTest, DirectionNormalsFollowTheLargestComponent)
{
  const KORTestCircleOverPlane g;
  struct Case
  {
    KORMathVector d;
    double n1[3], n2[3];
  };
  const Case cases[] = {{KORMathVector(0, 0, 1), {1, 0, 0}, {0, 1, 0}},
                        {KORMathVector(1, 1, 0), {-1, 1, 0}, {0, 0, 1}},
                        {KORMathVector(0.2, -3, 1), {-3, -0.2, 0}, {0, -1, -3}},
                        {KORMathVector(0, 0, 0), {0, 0, 0}, {0, 0, 0}}};
  for (const Case& c : cases)
  {
    const KOREquaProjectionInDirectionCrvSur system(c.d, g.surface, g.curve);
    ASSERT_NE(system.GetFirstNormal(), nullptr);
    for (int k = 0; k < 3; ++k)
    {
      EXPECT_EQ(system.GetFirstNormal()[k], c.n1[k]);
      EXPECT_EQ(system.GetSecondNormal()[k], c.n2[k]);
    }
  }
}

TEST(KORProjectionEquationsTest, BoxEnclosuresHoldThePointValues)
{
  const KORTestCircleOverPlane g;
  const KOREquationsProjectionCrvSur normal(g.surface, g.curve);
  const KOREquaProjectionInDirectionCrvSur along(KORMathVector(0.3, -0.2, 1), g.surface, g.curve);
  const KORMathInterval box[3] = {KORMathInterval(-0.5, 1.5), KORMathInterval(0.2, 0.9), KORMathInterval(0.3, 1.4)};
  for (const KOREquationsProjectionCrvSur* system : {static_cast<const KOREquationsProjectionCrvSur*>(&normal), static_cast<const KOREquationsProjectionCrvSur*>(&along)})
  {
    KORMathInterval enclosure[2];
    system->EvalOnBox(box, enclosure);
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 4; ++j)
        for (int k = 0; k <= 4; ++k)
        {
          const double x[3] = {-0.5 + 0.5 * i, 0.2 + 0.175 * j, 0.3 + 0.275 * k};
          double f[2];
          system->Eval(x, f);
          EXPECT_TRUE(enclosure[0].IsContaining(f[0], 1e-12)) << f[0];
          EXPECT_TRUE(enclosure[1].IsContaining(f[1], 1e-12)) << f[1];
        }
    EXPECT_LT(enclosure[0].Width(), 100.0);
  }
}

TEST(KORProjectionEquationsTest, DirectionAlongTheCurveTangent)
{
  const KORTestCircleOverPlane g;
  const double d[3] = {0.3, -0.2, 1.0};
  const KORFunctionX f(g.curve, d);
  for (double t : {-0.8, 0.0, 1.9})
  {
    const double tangent[3] = {-2 * std::sin(t), 2 * std::cos(0.6) * std::cos(t), 2 * std::sin(0.6) * std::cos(t)};
    const double turn[3] = {-2 * std::cos(t), -2 * std::cos(0.6) * std::sin(t), -2 * std::sin(0.6) * std::sin(t)};
    EXPECT_NEAR(f.Eval(t), d[0] * tangent[0] + d[1] * tangent[1] + d[2] * tangent[2], 1e-14);
    EXPECT_NEAR(f.EvalFirstDeriv(t), d[0] * turn[0] + d[1] * turn[1] + d[2] * turn[2], 1e-14);
  }
  EXPECT_STREQ(f.IsA(), "KORFunctionX");
  EXPECT_TRUE(f.IsAKindOf("KORMathFunctionX"));
  EXPECT_TRUE(f.IsAKindOf("KORFunctionX"));
  EXPECT_TRUE(f.IsOption(3));
  EXPECT_FALSE(f.IsOption(7));
  EXPECT_EQ(f.Duplicate(), nullptr);
}

TEST(KORProjectionEquationsTest, PointSystemVanishesAtTheFootOfANormal)
{
  // A curved polynomial patch; P lies on the normal at (u0, v0), 0.7 away.
  const double x[9] = {0, 1, 0, 1, 0.2, 0, 0, 0, 0}, y[9] = {0, 0, 0.3, 1, 0, 0, -0.4, 0, 0};
  const double z[9] = {0, 0.5, -1, 0.2, 0.8, 0, 0.6, 0, 0.3};
  const KORMathPolynomXY fx(2, 2, x), fy(2, 2, y), fz(2, 2, z);
  const KORMathFunctionXY* s[3] = {&fx, &fy, &fz};
  for (const auto& [u0, v0] : {std::pair{0.3, 0.6}, std::pair{-0.4, 0.1}, std::pair{0.8, -0.5}})
  {
    double su[3], sv[3];
    for (int k = 0; k < 3; ++k)
    {
      su[k] = s[k]->EvalFirstDerivX(u0, v0);
      sv[k] = s[k]->EvalFirstDerivY(u0, v0);
    }
    double n[3] = {su[1] * sv[2] - su[2] * sv[1], su[2] * sv[0] - su[0] * sv[2], su[0] * sv[1] - su[1] * sv[0]};
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const KORMathPoint p(fx.Eval(u0, v0) + 0.7 * n[0] / length, fy.Eval(u0, v0) + 0.7 * n[1] / length,
                         fz.Eval(u0, v0) + 0.7 * n[2] / length);
    const KOREquationsProjectionPtSur system(p, s[0], s[1], s[2]);
    EXPECT_NEAR(system.EvalF(u0, v0), 0.0, 1e-14);
    EXPECT_NEAR(system.EvalG(u0, v0), 0.0, 1e-14);

    // First and second partials against central differences, off the foot too.
    for (const auto& [u, v] : {std::pair{u0, v0}, std::pair{u0 + 0.2, v0 - 0.3}})
    {
      const double h = 1e-5;
      auto f = [&](double a, double b) { return system.EvalF(a, b); };
      auto g = [&](double a, double b) { return system.EvalG(a, b); };
      EXPECT_NEAR(system.EvalFirstDerivFX(u, v), (f(u + h, v) - f(u - h, v)) / (2 * h), 1e-8);
      EXPECT_NEAR(system.EvalFirstDerivFY(u, v), (f(u, v + h) - f(u, v - h)) / (2 * h), 1e-8);
      EXPECT_NEAR(system.EvalFirstDerivGX(u, v), (g(u + h, v) - g(u - h, v)) / (2 * h), 1e-8);
      EXPECT_NEAR(system.EvalFirstDerivGY(u, v), (g(u, v + h) - g(u, v - h)) / (2 * h), 1e-8);
      auto fu = [&](double a, double b) { return system.EvalFirstDerivFX(a, b); };
      auto fv = [&](double a, double b) { return system.EvalFirstDerivFY(a, b); };
      auto gv = [&](double a, double b) { return system.EvalFirstDerivGY(a, b); };
      EXPECT_NEAR(system.EvalSecondDerivFX2(u, v), (fu(u + h, v) - fu(u - h, v)) / (2 * h), 1e-7);
      EXPECT_NEAR(system.EvalSecondDerivFXY(u, v), (fu(u, v + h) - fu(u, v - h)) / (2 * h), 1e-7);
      EXPECT_NEAR(system.EvalSecondDerivFY2(u, v), (fv(u, v + h) - fv(u, v - h)) / (2 * h), 1e-7);
      EXPECT_NEAR(system.EvalSecondDerivGY2(u, v), (gv(u, v + h) - gv(u, v - h)) / (2 * h), 1e-7);
      EXPECT_EQ(system.EvalSecondDerivGX2(u, v), system.EvalSecondDerivFXY(u, v));
      EXPECT_EQ(system.EvalSecondDerivGXY(u, v), system.EvalSecondDerivFY2(u, v));
      double value = 0.0, du = 0.0, dv = 0.0;
      system.EvalG(u, v, 0x3, &value, &du, &dv, nullptr, nullptr, nullptr);
      EXPECT_EQ(value, system.EvalG(u, v));
      EXPECT_EQ(du, system.EvalFirstDerivGX(u, v));
      EXPECT_EQ(dv, system.EvalFirstDerivGY(u, v));
    }
    EXPECT_TRUE(system.IsAKindOf("KOREquationsProjectionPtSur"));
    EXPECT_STREQ(system.IsA(), "KOREquationsProjectionPtSur");
    EXPECT_TRUE(system.IsOption(0x7));
    EXPECT_FALSE(system.IsOption(0x10));
  }
}
