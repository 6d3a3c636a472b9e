#include "KOREquationDistanceCrvPln.h"
#include "KOREquationDistanceCrvSur.h"
#include "KOREquationDistancePtCrv.h"
#include "KORMathPolynomX.h"
#include "KORMathPolynomXY.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// A space curve (1 + t, t^2 - 2, t^3) and a surface (u, v, u v + u^2 - 1) as polynomials.
struct DistanceEquationShapes
{
  const double cx[2] = {1.0, 1.0};
  const double cy[3] = {-2.0, 0.0, 1.0};
  const double cz[4] = {0.0, 0.0, 0.0, 1.0};
  KORMathPolynomX x{1, cx};
  KORMathPolynomX y{2, cy};
  KORMathPolynomX z{3, cz};
  std::unique_ptr<KORMathPolynomXY> sx;
  std::unique_ptr<KORMathPolynomXY> sy;
  std::unique_ptr<KORMathPolynomXY> sz;

  DistanceEquationShapes()
  {
    // Coefficient (i, j) of u^i v^j at i x (degree v + 1) + j.
    const double ux[4] = {0.0, 0.0, 1.0, 0.0};
    const double vy[4] = {0.0, 1.0, 0.0, 0.0};
    const double uvz[9] = {-1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 0.0};
    sx = std::make_unique<KORMathPolynomXY>(1, 1, ux);
    sy = std::make_unique<KORMathPolynomXY>(1, 1, vy);
    sz = std::make_unique<KORMathPolynomXY>(2, 2, uvz);
  }

  void Curve(double iT, double* oC) const { oC[0] = 1.0 + iT, oC[1] = iT * iT - 2.0, oC[2] = iT * iT * iT; }
};

double DistanceCentralDifference(const auto& iF, double iX, double iStep) { return (iF(iX + iStep) - iF(iX - iStep)) / (2 * iStep); }
} // namespace

TEST(KORDistanceEquations, PointCurveMatchesClosedFormAndEnclosesOverIntervals)
{
  const DistanceEquationShapes shapes;
  const KORMathPoint p(0.5, -1.0, 2.0);
  const KOREquationDistancePtCrv f(p, &shapes.x, &shapes.y, &shapes.z);
  const auto truth = [&](double iT) {
    double c[3];
    shapes.Curve(iT, c);
    return (c[0] - 0.5) * (c[0] - 0.5) + (c[1] + 1.0) * (c[1] + 1.0) + (c[2] - 2.0) * (c[2] - 2.0);
  };
  for (double t : {-1.3, 0.0, 0.4, 1.7})
  {
    EXPECT_NEAR(f.Eval(t), truth(t), 1e-12);
    EXPECT_NEAR(f.EvalFirstDeriv(t), DistanceCentralDifference(truth, t, 1e-5), 1e-6);
    EXPECT_NEAR(f.EvalSecondDeriv(t), DistanceCentralDifference([&](double s) { return f.EvalFirstDeriv(s); }, t, 1e-5), 1e-6);
    double value = -1.0;
    double first = -1.0;
    double second = -1.0;
    f.Eval(t, 0x5, &value, &first, &second);
    EXPECT_EQ(value, f.Eval(t));
    EXPECT_EQ(first, -1.0) << "an output not asked for is left alone";
    EXPECT_EQ(second, f.EvalSecondDeriv(t));
  }
  const KORMathInterval domain(-0.5, 1.2);
  const KORMathInterval values = f.Eval(domain);
  const KORMathInterval slopes = f.EvalFirstDeriv(domain);
  const KORMathInterval curvatures = f.EvalSecondDeriv(domain);
  for (int i = 0; i <= 50; ++i)
  {
    const double t = -0.5 + 1.7 * i / 50;
    EXPECT_TRUE(values.GetLow() <= f.Eval(t) && f.Eval(t) <= values.GetHigh()) << t;
    EXPECT_TRUE(slopes.GetLow() <= f.EvalFirstDeriv(t) && f.EvalFirstDeriv(t) <= slopes.GetHigh()) << t;
    EXPECT_TRUE(curvatures.GetLow() <= f.EvalSecondDeriv(t) && f.EvalSecondDeriv(t) <= curvatures.GetHigh()) << t;
  }
  EXPECT_TRUE(f.IsOption(0x7));
  EXPECT_FALSE(f.IsOption(0x10) || f.IsOption(0x20) || f.IsOption(0x40)) << "enclosures are not offered";
}

TEST(KORDistanceEquations, CurvePlaneUsesOnlyTheAxisOfItsVector)
{
  const DistanceEquationShapes shapes;
  const KORMathPoint p(0.0, 0.0, 0.5);
  // Null x and y functions would crash if they were evaluated.
  const KOREquationDistanceCrvPln alongZ(p, KORMathVector(0.0, 0.0, 2.0), nullptr, nullptr, &shapes.z);
  const KOREquationDistanceCrvPln null(p, KORMathVector(0.0, 0.0, 0.0), nullptr, nullptr, &shapes.z);
  EXPECT_EQ(alongZ.GetAxisMode(), 3);
  EXPECT_EQ(null.GetAxisMode(), 3);
  for (double t : {-1.0, 0.3, 1.1})
  {
    const double s = t * t * t - 0.5;
    EXPECT_NEAR(alongZ.Eval(t), 4.0 * s * s, 1e-12);
    EXPECT_NEAR(alongZ.EvalFirstDeriv(t), 2.0 * (2.0 * s) * (2.0 * 3.0 * t * t), 1e-12);
    EXPECT_NEAR(alongZ.EvalSecondDeriv(t), 2.0 * (36.0 * t * t * t * t + 2.0 * s * 12.0 * t), 1e-11);
    EXPECT_EQ(null.Eval(t), 0.0);
  }
  const KORMathInterval image = alongZ.Eval(KORMathInterval(0.0, 1.0));
  EXPECT_LE(image.GetLow(), 0.0);
  EXPECT_GE(image.GetHigh(), 1.0);

  // An oblique unit normal measures the true distance to the plane.
  const KORMathVector n(0.6, 0.0, 0.8);
  const KOREquationDistanceCrvPln oblique(p, n, &shapes.x, &shapes.y, &shapes.z);
  EXPECT_EQ(oblique.GetAxisMode(), 0);
  double c[3];
  shapes.Curve(0.7, c);
  const double signedDistance = 0.6 * c[0] + 0.8 * (c[2] - 0.5);
  EXPECT_NEAR(oblique.Eval(0.7), signedDistance * signedDistance, 1e-12);
}

TEST(KORDistanceEquations, CurveSurfaceDerivativesAndGramHessian)
{
  const DistanceEquationShapes shapes;
  const KOREquationDistanceCrvSur f(&shapes.x, &shapes.y, &shapes.z, shapes.sx.get(), shapes.sy.get(),
                                    shapes.sz.get());
  const double x[3] = {0.4, 1.1, -0.7};
  double value = 0.0;
  double gradient[3];
  double hessian[9];
  f.Eval(x, 0x7, &value, gradient, hessian);
  constexpr double h = 1e-5;
  for (int i = 0; i < 3; ++i)
  {
    double plus[3] = {x[0], x[1], x[2]};
    double minus[3] = {x[0], x[1], x[2]};
    plus[i] += h;
    minus[i] -= h;
    EXPECT_NEAR(gradient[i], (f.Eval(plus) - f.Eval(minus)) / (2 * h), 1e-6) << i;
    EXPECT_EQ(gradient[i], f.EvalFirstDeriv(i, x));
    for (int j = 0; j < 3; ++j)
    {
      EXPECT_NEAR(hessian[3 * i + j], (f.EvalFirstDeriv(j, plus) - f.EvalFirstDeriv(j, minus)) / (2 * h), 1e-6);
      EXPECT_EQ(hessian[3 * i + j], hessian[3 * j + i]);
    }
  }

  // Where the curve meets the surface the Hessian is twice the Gram matrix of (C', -Su, -Sv):
  // C(1) = (2, -1, 1) = S(2, -1).
  const double meet[3] = {1.0, 2.0, -1.0};
  f.Eval(meet, 0x7, &value, gradient, hessian);
  EXPECT_NEAR(value, 0.0, 1e-14);
  const double columns[3][3] = {{1.0, 2.0, 3.0}, {-1.0, 0.0, -(-1.0 + 2 * 2.0)}, {0.0, -1.0, -2.0}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
    {
      const double gram = columns[i][0] * columns[j][0] + columns[i][1] * columns[j][1] + columns[i][2] * columns[j][2];
      EXPECT_NEAR(hessian[3 * i + j], 2.0 * gram, 1e-12) << i << j;
    }
}

TEST(KORDistanceEquations, NamesAndOptions)
{
  const DistanceEquationShapes shapes;
  const KOREquationDistancePtCrv point(KORMathPoint(), &shapes.x, &shapes.y, &shapes.z);
  const KOREquationDistanceCrvPln plane(KORMathPoint(), KORMathVector(0.0, 1.0, 1.0), &shapes.x, &shapes.y,
                                        &shapes.z);
  const KOREquationDistanceCrvSur surface(&shapes.x, &shapes.y, &shapes.z, shapes.sx.get(), shapes.sy.get(),
                                          shapes.sz.get());
  EXPECT_STREQ(point.IsA(), "KOREquationDistancePtCrv");
  EXPECT_STREQ(plane.IsA(), "KOREquationDistanceCrvPln");
  EXPECT_STREQ(surface.IsA(), "KOREquationDistanceCrvSur");
  EXPECT_TRUE(point.IsAKindOf("KORMathFunctionX") && plane.IsAKindOf("KORMathFunctionX"));
  EXPECT_FALSE(surface.IsAKindOf("KORMathFunctionX"));
  EXPECT_TRUE(surface.IsAKindOf("KORMathFunctionRN") && surface.IsAKindOf("KOREquationDistanceCrvSur"));
  EXPECT_FALSE(point.IsOption(0x80) || plane.IsOption(0x80) || surface.IsOption(0x80));
  EXPECT_TRUE(surface.IsOption(0x7));
  // Its interval forms are not enclosures: a pruning minimiser must not be offered them.
  EXPECT_FALSE(surface.IsOption(0x10) || surface.IsOption(0x20) || surface.IsOption(0x40));

  const std::unique_ptr<KORMathFunctionX> copy(point.Duplicate());
  const std::unique_ptr<KORMathFunctionX> created(CreateEquationDistanceCrvPln(
    KORMathPoint(1.0, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0), &shapes.x, nullptr, nullptr));
  EXPECT_STREQ(copy->IsA(), "KOREquationDistancePtCrv");
  EXPECT_EQ(copy->Eval(0.3), point.Eval(0.3));
  EXPECT_NEAR(created->Eval(2.0), 4.0, 1e-14);
}
