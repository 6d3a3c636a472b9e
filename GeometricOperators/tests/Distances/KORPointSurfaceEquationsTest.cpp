#include "Distances/KOREquationDistPtRevol.h"
#include "Distances/KOREquationDistPtTabCyl.h"
#include "Distances/KOREquationDistancePtSur.h"

#include "../Support/KOROperatorErrorCheck.h"
#include "../Support/KOROperatorTestSupport.h"
#include "KORCurve.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathIntervalND.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORMathInterval2D.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathPolynomXY.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// S(u, v) = (u + v, u - 2 v + u v, u^2 - v^2 / 2): a curved patch with polynomial coordinates.
struct PolynomialPatch
{
  // Coefficients K[k][l] of u^k v^l, l fastest.
  const double x[9] = {0, 1, 0, 1, 0, 0, 0, 0, 0};
  const double y[9] = {0, -2, 0, 1, 1, 0, 0, 0, 0};
  const double z[9] = {0, 0, -0.5, 0, 0, 0, 1, 0, 0};
  KORMathPolynomXY fx{2, 2, x};
  KORMathPolynomXY fy{2, 2, y};
  KORMathPolynomXY fz{2, 2, z};

  KORMathPoint At(double iU, double iV) const { return KORMathPoint(fx.Eval(iU, iV), fy.Eval(iU, iV), fz.Eval(iU, iV)); }
};

// The value and first two derivatives of a distance function at (u, v), by central differences of
// the value alone.
struct Differences
{
  double fu, fv, fuu, fuv, fvv;
};

Differences DifferencesOf(const KORMathFunctionXY& iF, double iU, double iV)
{
  const double h = 1e-4;
  auto f = [&](double u, double v) { return iF.Eval(u, v); };
  return {(f(iU + h, iV) - f(iU - h, iV)) / (2 * h), (f(iU, iV + h) - f(iU, iV - h)) / (2 * h),
          (f(iU + h, iV) - 2 * f(iU, iV) + f(iU - h, iV)) / (h * h),
          (f(iU + h, iV + h) - f(iU + h, iV - h) - f(iU - h, iV + h) + f(iU - h, iV - h)) / (4 * h * h),
          (f(iU, iV + h) - 2 * f(iU, iV) + f(iU, iV - h)) / (h * h)};
}
} // namespace

TEST(KOREquationDistancePtSurTest, ValueAndDerivativesMatchTheDistanceAndItsDifferences)
{
  const PolynomialPatch patch;
  const KORMathPoint p(0.3, -0.7, 2.0);
  std::unique_ptr<KORMathFunctionXY> f(CreateEquationDistancePtSur(p, &patch.fx, &patch.fy, &patch.fz));
  for (const auto& [u, v] : {std::pair{0.2, -0.4}, std::pair{-1.0, 0.5}, std::pair{0.7, 0.9}})
  {
    EXPECT_NEAR(f->Eval(u, v), patch.At(u, v).SquareDistanceTo(p), 1e-12);
    const Differences d = DifferencesOf(*f, u, v);
    double fu, fv, fuu, fuv, fvv;
    f->Eval(u, v, 7, nullptr, &fu, &fv, &fuu, &fuv, &fvv);
    EXPECT_NEAR(fu, d.fu, 1e-6);
    EXPECT_NEAR(fv, d.fv, 1e-6);
    EXPECT_NEAR(fuu, d.fuu, 1e-5);
    EXPECT_NEAR(fuv, d.fuv, 1e-5);
    EXPECT_NEAR(fvv, d.fvv, 1e-5);
    EXPECT_DOUBLE_EQ(f->EvalSecondDerivXY(u, v), fuv);
    EXPECT_DOUBLE_EQ(f->EvalFirstDerivY(u, v), fv);
  }
}

TEST(KOREquationDistancePtSurTest, OnTheSurfaceTheGradientVanishesAndTheHessianIsTwiceTheGram)
{
  const PolynomialPatch patch;
  const double a = 0.4, b = -0.3;
  KOREquationDistancePtSur f(KORMathPoint(9, 9, 9), &patch.fx, &patch.fy, &patch.fz);
  f.SetPoint(patch.At(a, b));
  double value = 1, fu = 1, fv = 1, fuu, fuv, fvv;
  f.Eval(a, b, 7, &value, &fu, &fv, &fuu, &fuv, &fvv);
  EXPECT_NEAR(value, 0.0, 1e-15);
  EXPECT_NEAR(fu, 0.0, 1e-15);
  EXPECT_NEAR(fv, 0.0, 1e-15);
  // Su = (1, 1 + v, 2u), Sv = (1, -2 + u, -v).
  const double su[3] = {1, 1 + b, 2 * a}, sv[3] = {1, -2 + a, -b};
  EXPECT_NEAR(fuu, 2 * (su[0] * su[0] + su[1] * su[1] + su[2] * su[2]), 1e-13);
  EXPECT_NEAR(fuv, 2 * (su[0] * sv[0] + su[1] * sv[1] + su[2] * sv[2]), 1e-13);
  EXPECT_NEAR(fvv, 2 * (sv[0] * sv[0] + sv[1] * sv[1] + sv[2] * sv[2]), 1e-13);
}

TEST(KOREquationDistancePtSurTest, GridFormEqualsThePointFormAndIntervalFormsEncloseSamples)
{
  const PolynomialPatch patch;
  const KORMathPoint p(-0.2, 0.4, 0.1);
  const KOREquationDistancePtSur f(p, &patch.fx, &patch.fy, &patch.fz);
  const KORMathInterval u(-0.5, 0.25), v(0.1, 0.8);
  const long counts[2] = {4, 3};
  const double mins[2] = {u.GetLow(), v.GetLow()}, maxs[2] = {u.GetHigh(), v.GetHigh()};
  const KORMathIntervalND box(2, mins, maxs);
  double g[12], gu[12], gv[12], guu[12], guv[12], gvv[12];
  f.Eval(box, counts, 7, g, gu, gv, guu, guv, gvv);
  KORMathInterval i[6];
  f.Eval(u, v, 0x70, &i[0], &i[1], &i[2], &i[3], &i[4], &i[5]);
  for (long a = 0; a < 4; ++a)
    for (long b = 0; b < 3; ++b)
    {
      const double uu = u.GetLow() + a * u.Width() / 3, vv = v.GetLow() + b * v.Width() / 2;
      double e[6];
      f.Eval(uu, vv, 7, &e[0], &e[1], &e[2], &e[3], &e[4], &e[5]);
      const double* grid[6] = {g, gu, gv, guu, guv, gvv};
      for (int k = 0; k < 6; ++k)
      {
        EXPECT_NEAR(grid[k][a * 3 + b], e[k], 1e-13) << k;
        EXPECT_TRUE(i[k].IsContaining(e[k])) << k;
      }
    }
}

TEST(KOREquationDistancePtSurTest, OptionsAreWidenedToWhatTheFormulasRead)
{
  const PolynomialPatch patch;
  const KOREquationDistancePtSur f(KORMathPoint(), &patch.fx, &patch.fy, &patch.fz);
  EXPECT_TRUE(f.IsOption(0x77));
  EXPECT_FALSE(f.IsOption(0x80));
  EXPECT_FALSE(f.IsOption(0x8));
  EXPECT_TRUE(f.IsAKindOf("KORMathFunctionXY"));
  EXPECT_STREQ(f.IsA(), "KOREquationDistancePtSur");
  std::unique_ptr<KORMathFunctionXY> copy(f.Duplicate());
  EXPECT_DOUBLE_EQ(copy->Eval(0.3, 0.2), f.Eval(0.3, 0.2));
}

TEST(KOREquationDistancePtSurTest, MinimizeFindsTheFootOfThePerpendicular)
{
  const PolynomialPatch patch;
  const double a = 0.35, b = -0.2;
  // P off the surface along the normal at (a, b), near enough to keep (a, b) the only minimum.
  const KORMathVector su(1, 1 + b, 2 * a), sv(1, -2 + a, -b);
  const KORMathPoint p = patch.At(a, b) + 0.05 * (su ^ sv);
  const KOREquationDistancePtSur f(p, &patch.fx, &patch.fy, &patch.fz);
  KORMathSetOfPointsND minima(2);
  f.Minimize(KORMathInterval2D(KORMathInterval(-1, 1), KORMathInterval(-1, 1)), minima);
  ASSERT_GE(minima.GetNumberOfPoints(), 1);
  EXPECT_NEAR(minima.GetPoint(0)[0], a, 1e-9);
  EXPECT_NEAR(minima.GetPoint(0)[1], b, 1e-9);
}

class KORDistanceEquationsCurveTest : public ::testing::Test
{
protected:
  KOROperatorTestContainer _container;
};

TEST_F(KORDistanceEquationsCurveTest, RevolutionDistanceIsTheDistanceToTheSweptCircle)
{
  // Profile: the segment from (2, 0, -1) to (3, 0, 1) in the frame of an axis through (1, 1, 1) along x.
  const KORMathAxis axis(KORMathPoint(1, 1, 1), KORMathVector(0, 1, 0), KORMathVector(0, 0, 1), KORMathVector(1, 0, 0));
  auto local = [&](double x, double y, double z) {
    return axis.GetOrigin() + x * axis.GetFirstDirection() + y * axis.GetSecondDirection() +
           z * axis.GetThirdDirection();
  };
  KORCurve* profile = _container.Factory()->CreateLine(local(2, 0, -1), local(3, 0, 1));
  profile->Lock();
  // P at distance r = 5 from the axis (rotated 60 degrees from the profile's plane), height h = 0.5.
  const KORMathPoint p = local(5 * std::cos(M_PI / 3), 5 * std::sin(M_PI / 3), 0.5);
  std::unique_ptr<KORMathFunctionX> f(CreateEquationDistPtRevol(p, profile, axis));
  const KORMathFunctionX* x;
  const KORMathFunctionX* y;
  const KORMathFunctionX* z;
  profile->GetGlobalEquation(x, y, z);
  for (double t : {0.1, 0.5, 0.8})
  {
    const KORMathPoint c(x->Eval(t), y->Eval(t), z->Eval(t));
    const double rho = KORMathLine(axis.GetOrigin(), KORMathVector(axis.GetThirdDirection())).DistanceTo(c);
    const double height = (c - axis.GetOrigin()) * axis.GetThirdDirection();
    EXPECT_NEAR(f->Eval(t), (rho - 5) * (rho - 5) + (height - 0.5) * (height - 0.5), 1e-12);
    const double h = 1e-5;
    EXPECT_NEAR(f->EvalFirstDeriv(t), (f->Eval(t + h) - f->Eval(t - h)) / (2 * h), 1e-6);
    EXPECT_NEAR(f->EvalSecondDeriv(t), (f->EvalFirstDeriv(t + h) - f->EvalFirstDeriv(t - h)) / (2 * h), 1e-5);
  }
  std::unique_ptr<KORMathFunctionX> copy(f->Duplicate());
  f.reset();
  EXPECT_NEAR(copy->Eval(0.3), std::unique_ptr<KORMathFunctionX>(CreateEquationDistPtRevol(p, profile, axis))->Eval(0.3),
              1e-15);
  EXPECT_TRUE(copy->IsOption(7));
  EXPECT_TRUE(copy->IsOption(3));
  EXPECT_FALSE(copy->IsOption(8));
  profile->Unlock();
}

TEST_F(KORDistanceEquationsCurveTest, RevolutionDerivativesRefuseAProfilePointOnTheAxis)
{
  const KORMathAxis axis = KOROperatorTestContainer::TiltedAxis(KORMathPoint(0, 0, 0), 0.0);
  // The profile passes 0.5 KOREpsg from the axis at z = 0.
  KORCurve* profile =
    _container.Factory()->CreateLine(KORMathPoint(0.5e-13 - 1, 0, -1), KORMathPoint(0.5e-13 + 1, 0, 1));
  profile->Lock();
  std::unique_ptr<KORMathFunctionX> f(CreateEquationDistPtRevol(KORMathPoint(1, 0, 0), profile, axis));
  const KORMathFunctionX* x;
  const KORMathFunctionX* y;
  const KORMathFunctionX* z;
  profile->GetGlobalEquation(x, y, z);
  // The parameter where the profile passes z = 0.
  double t0 = 0.0;
  for (double lo = -10, hi = 10; hi - lo > 1e-15;)
  {
    t0 = 0.5 * (lo + hi);
    (z->Eval(t0) < 0 ? lo : hi) = t0;
  }
  const double expected = 1.0 + z->Eval(t0) * z->Eval(t0);
  EXPECT_NEAR(f->Eval(t0), expected, 1e-12);
  EXPECT_EQ(KORRaisedBy([&] { f->EvalFirstDeriv(t0); }), (KORRaised{"KORResourceError", 0x20001, {}}));
  EXPECT_EQ(KORRaisedBy([&] { f->EvalSecondDeriv(t0); }), (KORRaised{"KORResourceError", 0x20001, {}}));
  profile->Unlock();
}

TEST_F(KORDistanceEquationsCurveTest, TabulatedCylinderDistanceIsTheDistanceToTheRulingLine)
{
  KORCurve* directrix = _container.Factory()->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(4, 2, 0));
  directrix->Lock();
  const KORMathFunctionX* x;
  const KORMathFunctionX* y;
  const KORMathFunctionX* z;
  directrix->GetGlobalEquation(x, y, z);
  const KORMathDirection d(KORMathVector(0, 1, 1));
  const KORMathPoint p(1, -2, 3);
  std::unique_ptr<KORMathFunctionX> f(CreateEquationDistPtTabCyl(p, d, x, y, z));
  for (double t : {-0.3, 0.2, 0.9})
  {
    const KORMathPoint c(x->Eval(t), y->Eval(t), z->Eval(t));
    const double distance = KORMathLine(c, KORMathVector(d)).DistanceTo(p);
    EXPECT_NEAR(f->Eval(t), distance * distance, 1e-12);
    const double h = 1e-5;
    EXPECT_NEAR(f->EvalFirstDeriv(t), (f->Eval(t + h) - f->Eval(t - h)) / (2 * h), 1e-6);
    EXPECT_NEAR(f->EvalSecondDeriv(t), (f->EvalFirstDeriv(t + h) - f->EvalFirstDeriv(t - h)) / (2 * h), 1e-5);
  }
  EXPECT_STREQ(f->IsA(), "KOREquationDistPtTabCyl");
  EXPECT_TRUE(f->IsAKindOf("KORMathFunctionX"));
  directrix->Unlock();
}
