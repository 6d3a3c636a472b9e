#include "Support/MathTestTools.h"

#include "KORMathAxis.h"
#include "KORMathConeForm.h"
#include "KORMathConstants.h"
#include "KORMathCylinderForm.h"
#include "KORMathPlaneForm.h"
#include "KORMathSphereForm.h"
#include "KORMathTorusForm.h"
#include "KORMathVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace
{
// A tilted right-handed frame, and the same with its third direction reversed.
const KORMathVector kI(0.0, 0.6, 0.8);
const KORMathVector kJ(0.0, 0.8, -0.6);
const KORMathVector kK = kI ^ kJ;
const KORMathPoint kO(1.0, -2.0, 0.5);

// A shape under test: its evaluators, and its implicit test of a point lying on it (a distance).
struct Shape
{
  const char* name;
  std::function<KORMathPoint(double, double)> point;
  std::function<void(double, double, KORMathVector&, KORMathVector&)> first;
  std::function<void(double, double, KORMathVector&, KORMathVector&, KORMathVector&)> second;
  std::function<void(double, double, KORMathVector*)> third;
  std::function<KORMathVector(double, double)> normal;
  std::function<double(const KORMathPoint&)> offShape;
  std::function<void(const KORMathPoint&, double&, double&)> invert;
  std::vector<std::pair<double, double>> params;
};

KORMathVector Local(const KORMathPoint& iPoint)
{
  const KORMathVector d = iPoint - kO;
  return KORMathVector(d * kI, d * kJ, d * kK);
}

std::vector<Shape> Shapes()
{
  const KORMathAxis axis(kO, kI, kJ, kK);
  const KORMathCylinderForm cylinder(kO, kI, kJ, 2.0, 0.5, 3.0);
  const KORMathSphereForm sphere(kO, 2.0 * kI, 2.0 * kJ, 2.0 * kK, 2.0, 1.5);
  const KORMathConeForm cone(axis, 1.5, std::cos(0.4), std::sin(0.4), 2.0, 0.5, 0.25);
  const KORMathTorusForm torus(axis, 3.0, 1.0, 0.5, 2.0);
  const KORMathPlaneForm plane(kO, kI, kJ, 2.0, 0.5);
  std::vector<Shape> shapes;
  shapes.push_back({"cylinder", [=](double u, double v) { return cylinder.EvalPoint(u, v); },
                    [=](double u, double, KORMathVector& a, KORMathVector& b) { cylinder.EvalFirstDeriv(u, a, b); },
                    [=](double u, double, KORMathVector& a, KORMathVector& b, KORMathVector& c)
                    { cylinder.EvalSecondDeriv(u, a, b, c); },
                    [=](double u, double, KORMathVector* d) { cylinder.EvalThirdDeriv(u, d[0], d[1], d[2], d[3]); },
                    [=](double u, double) { return cylinder.EvalNormal(u); },
                    [](const KORMathPoint& p)
                    {
                      const KORMathVector l = Local(p);
                      return std::hypot(l.GetX(), l.GetY()) - 2.0;
                    },
                    [=](const KORMathPoint& p, double& u, double& v) { cylinder.Invert(p, u, v); },
                    {{0.3, -0.7}, {-5.0, 1.2}, {10.0, 0.0}}});
  shapes.push_back({"sphere", [=](double u, double v) { return sphere.EvalPoint(u, v); },
                    [=](double u, double v, KORMathVector& a, KORMathVector& b) { sphere.EvalFirstDeriv(u, v, a, b); },
                    [=](double u, double v, KORMathVector& a, KORMathVector& b, KORMathVector& c)
                    { sphere.EvalSecondDeriv(u, v, a, b, c); },
                    [=](double u, double v, KORMathVector* d) { sphere.EvalThirdDeriv(u, v, d[0], d[1], d[2], d[3]); },
                    [=](double u, double v) { return sphere.EvalNormal(u, v) / 2.0; },
                    [](const KORMathPoint& p) { return p.DistanceTo(kO) - 2.0; },
                    [=](const KORMathPoint& p, double& u, double& v)
                    {
                      sphere.Invert(p, u, v);
                      u *= 1.5;
                      v *= 1.5;
                    },
                    {{0.3, -0.7}, {-4.0, 1.2}, {2.0, 2.0}}});
  shapes.push_back({"cone", [=](double u, double v) { return cone.EvalPoint(u, v); },
                    [=](double u, double v, KORMathVector& a, KORMathVector& b) { cone.EvalFirstDeriv(u, v, a, b); },
                    [=](double u, double v, KORMathVector& a, KORMathVector& b, KORMathVector& c)
                    { cone.EvalSecondDeriv(u, v, a, b, c); },
                    [=](double u, double v, KORMathVector* d) { cone.EvalThirdDeriv(u, v, d[0], d[1], d[2], d[3]); },
                    [=](double u, double) { return cone.EvalNormal(u); },
                    [](const KORMathPoint& p)
                    {
                      // r = 1.5 + z / tan(0.4) on the cone.
                      const KORMathVector l = Local(p);
                      return (std::hypot(l.GetX(), l.GetY()) - 1.5 - l.GetZ() / std::tan(0.4)) * std::sin(0.4);
                    },
                    [=](const KORMathPoint& p, double& u, double& v)
                    {
                      const KORMathConeForm::Inverse inverse = cone.Invert(p);
                      u = 0.5 * inverse.theta;
                      v = 2.0 * inverse.e + 0.25;
                    },
                    {{0.3, -0.2}, {-4.0, 1.2}, {5.0, 3.0}}});
  shapes.push_back({"torus", [=](double u, double v) { return torus.EvalPoint(u, v); },
                    [=](double u, double v, KORMathVector& a, KORMathVector& b) { torus.EvalFirstDeriv(u, v, a, b); },
                    [=](double u, double v, KORMathVector& a, KORMathVector& b, KORMathVector& c)
                    { torus.EvalSecondDeriv(u, v, a, b, c); },
                    [=](double u, double v, KORMathVector* d) { torus.EvalThirdDeriv(u, v, d[0], d[1], d[2], d[3]); },
                    [=](double u, double v) { return torus.EvalNormal(u, v); },
                    [](const KORMathPoint& p)
                    {
                      const KORMathVector l = Local(p);
                      return std::hypot(std::hypot(l.GetX(), l.GetY()) - 3.0, l.GetZ()) - 1.0;
                    },
                    [=](const KORMathPoint& p, double& u, double& v)
                    {
                      EXPECT_EQ(torus.Invert(p, u, v), KORMathTorusForm::Place::Regular);
                      u *= 2.0;
                      v *= 0.5;
                    },
                    {{0.3, -0.7}, {-4.0, -1.2}, {5.0, 1.4}}});
  shapes.push_back({"plane", [=](double u, double v) { return plane.EvalPoint(u, v); },
                    [=](double, double, KORMathVector& a, KORMathVector& b)
                    {
                      a = plane.GetDerivU();
                      b = plane.GetDerivV();
                    },
                    [](double, double, KORMathVector& a, KORMathVector& b, KORMathVector& c)
                    { a = b = c = KORMathVector(); },
                    [](double, double, KORMathVector* d) { d[0] = d[1] = d[2] = d[3] = KORMathVector(); },
                    [](double, double) { return kK; }, [](const KORMathPoint& p) { return Local(p).GetZ(); },
                    [=](const KORMathPoint& p, double& u, double& v) { plane.Invert(p, u, v); },
                    {{0.3, -0.7}, {-4.0, 3.0}}});
  return shapes;
}

// Central differences of iF along u or v.
template <class F>
KORMathVector Difference(F iF, double iU, double iV, bool iAlongU)
{
  const double h = 1e-5;
  const double du = iAlongU ? h : 0.0;
  const double dv = iAlongU ? 0.0 : h;
  return (iF(iU + du, iV + dv) - iF(iU - du, iV - dv)) / (2.0 * h);
}
} // namespace

TEST(MathSurfaceForms, PointsLieOnTheShapeAndInvertBackToTheirParameters)
{
  for (const Shape& shape : Shapes())
    for (const auto& [u, v] : shape.params)
    {
      const KORMathPoint p = shape.point(u, v);
      EXPECT_NEAR(shape.offShape(p), 0.0, 1e-13) << shape.name << " " << u << " " << v;
      double backU = 0.0;
      double backV = 0.0;
      shape.invert(p, backU, backV);
      // The inverse gives the angle in (-pi, pi]: compare the points.
      MathExpectPoint(shape.point(backU, backV), p, 1e-12);
      EXPECT_NEAR(backV, v, 1e-12) << shape.name;
    }
}

TEST(MathSurfaceForms, DerivativesAreThoseOfTheLowerOrderByDifferencesAndTheNormalIsOrthogonal)
{
  for (const Shape& shape : Shapes())
    for (const auto& [u, v] : shape.params)
    {
      KORMathVector su;
      KORMathVector sv;
      shape.first(u, v, su, sv);
      const auto point = [&](double a, double b) { return shape.point(a, b) - KORMathPoint(); };
      EXPECT_LT((Difference(point, u, v, true) - su).Norm(), 1e-8) << shape.name;
      EXPECT_LT((Difference(point, u, v, false) - sv).Norm(), 1e-8) << shape.name;

      KORMathVector suu;
      KORMathVector suv;
      KORMathVector svv;
      shape.second(u, v, suu, suv, svv);
      const auto du = [&](double a, double b)
      {
        KORMathVector x;
        KORMathVector y;
        shape.first(a, b, x, y);
        return x;
      };
      const auto dv = [&](double a, double b)
      {
        KORMathVector x;
        KORMathVector y;
        shape.first(a, b, x, y);
        return y;
      };
      EXPECT_LT((Difference(du, u, v, true) - suu).Norm(), 1e-8) << shape.name;
      EXPECT_LT((Difference(du, u, v, false) - suv).Norm(), 1e-8) << shape.name;
      EXPECT_LT((Difference(dv, u, v, false) - svv).Norm(), 1e-8) << shape.name;

      KORMathVector third[4];
      shape.third(u, v, third);
      const auto second = [&](double a, double b, int iWhich)
      {
        KORMathVector x[3];
        shape.second(a, b, x[0], x[1], x[2]);
        return x[iWhich];
      };
      EXPECT_LT((Difference([&](double a, double b) { return second(a, b, 0); }, u, v, true) - third[0]).Norm(), 1e-7);
      EXPECT_LT((Difference([&](double a, double b) { return second(a, b, 0); }, u, v, false) - third[1]).Norm(), 1e-7);
      EXPECT_LT((Difference([&](double a, double b) { return second(a, b, 2); }, u, v, true) - third[2]).Norm(), 1e-7);
      EXPECT_LT((Difference([&](double a, double b) { return second(a, b, 2); }, u, v, false) - third[3]).Norm(), 1e-7);

      const KORMathVector n = shape.normal(u, v);
      EXPECT_NEAR(n.Norm(), 1.0, 1e-14) << shape.name;
      EXPECT_NEAR(n * su, 0.0, 1e-13) << shape.name;
      EXPECT_NEAR(n * sv, 0.0, 1e-13) << shape.name;
      // Outward: a step along the normal leaves the shape on the positive side of its distance.
      EXPECT_GT(shape.offShape(shape.point(u, v) + 1e-3 * n), 0.0) << shape.name;
    }
}

TEST(MathSurfaceForms, SpecialPlacesOfTheInverseMaps)
{
  const KORMathAxis axis(kO, kI, kJ, kK);
  const KORMathTorusForm torus(axis, 3.0, 1.0, 1.0, 1.0);
  double theta = 1.0;
  double phi = 1.0;
  EXPECT_EQ(torus.Invert(kO + 0.5 * kK, theta, phi), KORMathTorusForm::Place::OnAxis);
  EXPECT_NEAR(phi, std::atan2(0.5, -3.0), 1e-15);
  EXPECT_EQ(torus.Invert(kO + 3.0 * kJ, theta, phi), KORMathTorusForm::Place::OnCentres);
  EXPECT_NEAR(theta, KORPIBY2, 1e-15);

  const KORMathSphereForm sphere(kO, 2.0 * kI, 2.0 * kJ, 2.0 * kK, 2.0, 1.0);
  EXPECT_FALSE(sphere.Invert(kO - 2.0 * kK, theta, phi));
  EXPECT_EQ(theta, 0.0);
  EXPECT_NEAR(phi, -KORPIBY2, 1e-15);
  MathExpectPoint(kO + sphere.EvalNormal(0.3, KORPIBY2), kO + 2.0 * kK, 1e-15);
}
