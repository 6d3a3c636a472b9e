#include "KORSurfaceCurvatureFunction.h"
#include "KORSurLimits.h"
#include "KORTorus.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{
// A coordinate function given in closed form with its derivatives up to the second order:
// iForm(x, y, f) writes f = {F, Fx, Fy, Fxx, Fxy, Fyy}.
class CurvatureTestCoordinate : public KORMathFunctionXY
{
public:
  using Form = std::function<void(double, double, double*)>;
  explicit CurvatureTestCoordinate(Form iForm) : _form(std::move(iForm)) {}
  KORMathFunctionXY* Duplicate() const override { return new CurvatureTestCoordinate(*this); }
  int IsOption(long iMask) const override { return (iMask & ~0x7L) == 0; }
  double Eval(const double& iX, const double& iY) const override
  {
    double f[6];
    _form(iX, iY, f);
    return f[0];
  }
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override
  {
    double f[6];
    _form(iX, iY, f);
    double* const outputs[6] = {oF, oFx, oFy, oFxx, oFxy, oFyy};
    const long bits[6] = {1, 2, 2, 4, 4, 4};
    for (int i = 0; i < 6; ++i)
      if ((iMask & bits[i]) && outputs[i])
        *outputs[i] = f[i];
  }

private:
  Form _form;
};

struct CurvatureTestSurface
{
  const KORMathFunctionXY* xyz[3];

  double Value(KORCurvatureType iType, double iU, double iV) const
  {
    return KORSurfaceCurvatureFunction(xyz[0], xyz[1], xyz[2], iType).Eval(iU, iV);
  }
  KORMathPoint Point(double iU, double iV) const
  {
    return KORMathPoint(xyz[0]->Eval(iU, iV), xyz[1]->Eval(iU, iV), xyz[2]->Eval(iU, iV));
  }
  KORMathVector Normal(double iU, double iV) const
  {
    double d[3][2];
    for (int i = 0; i < 3; ++i)
      xyz[i]->Eval(iU, iV, KORMathFunctionXY::OptionFirstDeriv, nullptr, &d[i][0], &d[i][1], nullptr, nullptr, nullptr);
    return KORMathVector(d[0][0], d[1][0], d[2][0]) ^ KORMathVector(d[0][1], d[1][1], d[2][1]);
  }
};

CurvatureTestSurface GlobalEquationOf(const KORSurface* iSurface)
{
  CurvatureTestSurface surface;
  iSurface->GetGlobalEquation(surface.xyz[0], surface.xyz[1], surface.xyz[2]);
  return surface;
}
} // namespace

// Every curvature of a sphere is known: K = 1/R^2, H and both principal curvatures -+1/R with the
// sign of the normal Pu x Pv (outwards gives -1/R); the pole, where Pu x Pv vanishes, gives 0.
TEST(KORSurfaceCurvatureFunction, SphereGivesItsRadiusEverywhere)
{
  KOROperatorTestContainer container;
  const double radius = 2.5;
  const KORMathPoint centre(1., -2., 0.5);
  KORSphere* sphere = container.Sphere(centre, radius);
  const CurvatureTestSurface surface = GlobalEquationOf(sphere);
  KORSurLimits limits;
  sphere->GetLimits(limits);
  double u0, v0, u1, v1;
  limits.GetExtremities(u0, v0, u1, v1);
  for (const double ru : {0.1, 0.4, 0.8})
    for (const double rv : {0.2, 0.5, 0.7})
    {
      const double u = u0 + ru * (u1 - u0), v = v0 + rv * (v1 - v0);
      const double outwards = surface.Normal(u, v) * (surface.Point(u, v) - centre) > 0. ? 1. : -1.;
      EXPECT_NEAR(surface.Value(KORGaussianCurvature, u, v), 1. / (radius * radius), 1e-12);
      for (const KORCurvatureType type : {KORMeanCurvature, KORLargerPrincipalCurvature, KORSmallerPrincipalCurvature})
        EXPECT_NEAR(surface.Value(type, u, v), -outwards / radius, 1e-12) << type;
    }
  ASSERT_NEAR(std::fabs(surface.Point(u0, v1).GetZ() - centre.GetZ()), radius, 1e-9) << "v1 is no pole";
  for (const KORCurvatureType type : {KORGaussianCurvature, KORMeanCurvature, KORSmallerPrincipalCurvature})
    EXPECT_EQ(surface.Value(type, u0, v1), 0.) << type;
  EXPECT_EQ(surface.Value(static_cast<KORCurvatureType>(4), u0 + 0.3, v0 + 0.3), 0.);
}

// Torus of radii R > r: on the outer equator the principal curvatures have the magnitudes 1/r and
// 1/(R + r) with one sign; on the inner equator 1/r and 1/(R - r) with opposite signs.
TEST(KORSurfaceCurvatureFunction, TorusEquatorsGiveTheirPrincipalCurvatures)
{
  KOROperatorTestContainer container;
  const double major = 3., minor = 1.;
  KORTorus* torus = container.Factory()->CreateTorus(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.),
                                                     major, 0., 2. * M_PI, minor, -M_PI, M_PI);
  const CurvatureTestSurface surface = GlobalEquationOf(torus);
  KORSurLimits limits;
  torus->GetLimits(limits);
  double u0, v0, u1, v1;
  limits.GetExtremities(u0, v0, u1, v1);
  int outerSeen = 0, innerSeen = 0;
  for (int k = 0; k <= 16; ++k)
  {
    const double u = u0 + 0.37 * (u1 - u0), v = v0 + k * (v1 - v0) / 16.;
    const KORMathPoint p = surface.Point(u, v);
    const double across = std::hypot(p.GetX(), p.GetY());
    const bool outer = std::fabs(across - (major + minor)) < 1e-9;
    const bool inner = std::fabs(across - (major - minor)) < 1e-9;
    if (!outer && !inner)
      continue;
    const KORMathVector away(p.GetX() / across, p.GetY() / across, 0.);
    // The tube's normal points away from the axis on the outer equator and towards it on the inner one.
    const double s = (surface.Normal(u, v) * away > 0. ? -1. : 1.) * (outer ? 1. : -1.);
    const double larger = surface.Value(KORLargerPrincipalCurvature, u, v);
    const double smaller = surface.Value(KORSmallerPrincipalCurvature, u, v);
    const double ring = outer ? 1. / (major + minor) : -1. / (major - minor);
    EXPECT_NEAR(std::max(larger, smaller), std::max(s / minor, s * ring), 1e-12);
    EXPECT_NEAR(std::min(larger, smaller), std::min(s / minor, s * ring), 1e-12);
    EXPECT_GE(larger, smaller);
    EXPECT_NEAR(surface.Value(KORGaussianCurvature, u, v), ring / minor, 1e-12);
    (outer ? outerSeen : innerSeen)++;
  }
  EXPECT_GT(outerSeen, 0);
  EXPECT_GT(innerSeen, 0);
}

// Parameter lines that are not orthogonal, or not along the principal directions, go through the
// quadratic: a cylinder of radius R swept with a helical parameter (F != 0) and the graph of a
// quadratic form with a cross term, whose curvatures at the origin are the eigenvalues of its Hessian.
TEST(KORSurfaceCurvatureFunction, SkewParametersSolveTheQuadratic)
{
  const double radius = 0.8, pitch = 0.6;
  const CurvatureTestCoordinate cx([&](double u, double, double* f) {
    f[0] = radius * std::cos(u), f[1] = -radius * std::sin(u), f[2] = 0., f[3] = -f[0], f[4] = 0., f[5] = 0.;
  });
  const CurvatureTestCoordinate cy([&](double u, double, double* f) {
    f[0] = radius * std::sin(u), f[1] = radius * std::cos(u), f[2] = 0., f[3] = -f[0], f[4] = 0., f[5] = 0.;
  });
  const CurvatureTestCoordinate cz([&](double u, double v, double* f) {
    f[0] = v + pitch * u, f[1] = pitch, f[2] = 1., f[3] = f[4] = f[5] = 0.;
  });
  const CurvatureTestSurface helical{{&cx, &cy, &cz}};
  // Pu x Pv points outwards here, so the curved direction gives -1/R.
  EXPECT_NEAR(helical.Value(KORLargerPrincipalCurvature, 0.7, 0.2), 0., 1e-12);
  EXPECT_NEAR(helical.Value(KORSmallerPrincipalCurvature, 0.7, 0.2), -1. / radius, 1e-12);
  EXPECT_NEAR(helical.Value(KORGaussianCurvature, 0.7, 0.2), 0., 1e-12);
  EXPECT_NEAR(helical.Value(KORMeanCurvature, 0.7, 0.2), -0.5 / radius, 1e-12);

  const double a = 1.5, b = -0.5, c = 0.8; // z = a x^2 + c x y + b y^2
  const CurvatureTestCoordinate gx([](double x, double, double* f) { f[0] = x, f[1] = 1., f[2] = f[3] = f[4] = f[5] = 0.; });
  const CurvatureTestCoordinate gy([](double, double y, double* f) { f[0] = y, f[2] = 1., f[1] = f[3] = f[4] = f[5] = 0.; });
  const CurvatureTestCoordinate gz([&](double x, double y, double* f) {
    f[0] = a * x * x + c * x * y + b * y * y, f[1] = 2. * a * x + c * y, f[2] = c * x + 2. * b * y;
    f[3] = 2. * a, f[4] = c, f[5] = 2. * b;
  });
  const CurvatureTestSurface graph{{&gx, &gy, &gz}};
  const double mean = a + b, spread = std::sqrt((a - b) * (a - b) + c * c);
  EXPECT_NEAR(graph.Value(KORLargerPrincipalCurvature, 0., 0.), mean + spread, 1e-12);
  EXPECT_NEAR(graph.Value(KORSmallerPrincipalCurvature, 0., 0.), mean - spread, 1e-12);
  EXPECT_NEAR(graph.Value(KORGaussianCurvature, 0., 0.), 4. * a * b - c * c, 1e-12);
}

TEST(KORSurfaceCurvatureFunction, InterfaceOfAFunction)
{
  KOROperatorTestContainer container;
  const CurvatureTestSurface surface = GlobalEquationOf(container.PlaneZ0());
  std::unique_ptr<KORMathFunctionXY> made(
    CreateSurfaceCurvatureFunction(surface.xyz[0], surface.xyz[1], surface.xyz[2], KORSmallerPrincipalCurvature));
  for (const KORCurvatureType type : {KORGaussianCurvature, KORMeanCurvature, KORLargerPrincipalCurvature, KORSmallerPrincipalCurvature})
    EXPECT_EQ(surface.Value(type, 0.3, -0.2), 0.);
  EXPECT_TRUE(made->IsAKindOf("KORSurfaceCurvatureFunction"));
  EXPECT_TRUE(made->IsAKindOf("KORMathFunctionXY"));
  EXPECT_FALSE(made->IsAKindOf("KORMathFunctionX"));
  EXPECT_STREQ(made->IsA(), "KORSurfaceCurvatureFunction");
  EXPECT_TRUE(made->IsOption(0) && made->IsOption(KORMathFunctionXY::OptionValue));
  EXPECT_FALSE(made->IsOption(KORMathFunctionXY::OptionFirstDeriv));
  std::unique_ptr<KORMathFunctionXY> copy(made->Duplicate());
  EXPECT_EQ(static_cast<KORSurfaceCurvatureFunction*>(copy.get())->GetType(), KORSmallerPrincipalCurvature);
}
