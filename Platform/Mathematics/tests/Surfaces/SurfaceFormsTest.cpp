#include "KORExpectNear.h"
#include "KORMathAxis.h"
#include "KORMathConeForm.h"
#include "KORMathConstants.h"
#include "KORMathCylinderForm.h"
#include "KORMathInterval.h"
#include "KORMathPlaneForm.h"
#include "KORMathSphereTerms.h"
#include "KORMathSphereForm.h"
#include "KORMathTorusForm.h"
#include "KORMathTorusTerms.h"
#include "KORMathVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <functional>
#include <string>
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

const Shape& ShapeNamed(const std::vector<Shape>& iShapes, const std::string& iName)
{
  for (const Shape& shape : iShapes)
    if (iName == shape.name)
      return shape;
  return iShapes.front();
}

// A point moved by iStep along coordinate iAxis.
std::array<double, 3> Moved(const double iX[3], int iAxis, double iStep)
{
  std::array<double, 3> x = {iX[0], iX[1], iX[2]};
  x[static_cast<std::size_t>(iAxis)] += iStep;
  return x;
}

// The implicit form of a shape: zero on it and positive a step outward, its gradient along the
// normal, every derivative that of the order below by central differences, and its interval forms
// over a box enclosing its values at the box's corners and centre.
template <class Implicit>
void ExpectImplicitForm(const Implicit& iForm, const Shape& iShape)
{
  const double h = 1e-5;
  for (const auto& [u, v] : iShape.params)
  {
    const KORMathPoint p = iShape.point(u, v);
    const KORMathVector n = iShape.normal(u, v);
    double x[3];
    p.GetCoord(x);
    EXPECT_NEAR(iForm.Eval(x), 0.0, 1e-12) << iShape.name;
    double out[3];
    (p + 1e-3 * n).GetCoord(out);
    EXPECT_GT(iForm.Eval(out), 0.0) << iShape.name;
    const KORMathVector gradient(iForm.EvalFirstDeriv(0, x), iForm.EvalFirstDeriv(1, x), iForm.EvalFirstDeriv(2, x));
    EXPECT_LT((gradient ^ n).Norm(), 1e-12 * gradient.Norm()) << iShape.name;
    EXPECT_GT(gradient * n, 0.0) << iShape.name;

    double q[3];
    (p + 0.3 * n + KORMathVector(0.1, -0.2, 0.05)).GetCoord(q);
    for (int i = 0; i < 3; ++i)
    {
      const auto plus = Moved(q, i, h);
      const auto minus = Moved(q, i, -h);
      EXPECT_NEAR(iForm.EvalFirstDeriv(i, q), (iForm.Eval(plus.data()) - iForm.Eval(minus.data())) / (2.0 * h),
                  1e-6 * (1.0 + std::fabs(iForm.EvalFirstDeriv(i, q))))
        << iShape.name;
      for (int j = 0; j < 3; ++j)
      {
        const double second = iForm.EvalSecondDeriv(i, j, q);
        EXPECT_NEAR(second, (iForm.EvalFirstDeriv(j, plus.data()) - iForm.EvalFirstDeriv(j, minus.data())) / (2.0 * h),
                    1e-6 * (1.0 + std::fabs(second)))
          << iShape.name;
        for (int k = 0; k < 3; ++k)
        {
          const double third = iForm.EvalThirdDeriv(j, k, i, q);
          const double difference =
            (iForm.EvalSecondDeriv(j, k, plus.data()) - iForm.EvalSecondDeriv(j, k, minus.data())) / (2.0 * h);
          EXPECT_NEAR(third, difference, 1e-6 * (1.0 + std::fabs(third))) << iShape.name;
        }
      }
    }

    const double r = 0.05;
    const KORMathInterval box[3] = {KORMathInterval(q[0] - r, q[0] + r), KORMathInterval(q[1] - r, q[1] + r),
                                    KORMathInterval(q[2] - r, q[2] + r)};
    for (int corner = 0; corner < 9; ++corner)
    {
      double y[3];
      for (int c = 0; c < 3; ++c)
        y[c] = corner == 8 ? q[c] : q[c] + ((corner >> c) & 1 ? r : -r);
      EXPECT_TRUE(iForm.Eval(box).IsContaining(iForm.Eval(y))) << iShape.name;
      for (int i = 0; i < 3; ++i)
      {
        EXPECT_TRUE(iForm.EvalFirstDeriv(i, box).IsContaining(iForm.EvalFirstDeriv(i, y))) << iShape.name;
        for (int j = 0; j < 3; ++j)
        {
          EXPECT_TRUE(iForm.EvalSecondDeriv(i, j, box).IsContaining(iForm.EvalSecondDeriv(i, j, y))) << iShape.name;
          EXPECT_TRUE(iForm.EvalThirdDeriv(i, j, 2, box).IsContaining(iForm.EvalThirdDeriv(i, j, 2, y)))
            << iShape.name;
        }
      }
    }
  }
}

// The coordinate terms of a point form: coordinate m of the point and of its derivatives, and the
// same terms over a box of parameters enclosing their values at points of the box.
template <class VectorTerms, class ToInterval>
void ExpectCoordinateTerms(const VectorTerms& iTerms, const Shape& iShape, ToInterval iToInterval)
{
  for (const auto& [u, v] : iShape.params)
  {
    const auto at = iTerms.ValuesAt(u, v);
    double point[3];
    double du[3];
    double dvv[3];
    iTerms.Point(at).GetCoord(point);
    iTerms.DerivU(at).GetCoord(du);
    iTerms.DerivVV(at).GetCoord(dvv);
    for (int m = 0; m < 3; ++m)
    {
      const auto coordinate = iTerms.Coordinate(m);
      const auto atM = coordinate.ValuesAt(u, v);
      EXPECT_NEAR(coordinate.Point(atM), point[m], 1e-14) << iShape.name;
      EXPECT_NEAR(coordinate.DerivU(atM), du[m], 1e-14) << iShape.name;
      EXPECT_NEAR(coordinate.DerivVV(atM), dvv[m], 1e-14) << iShape.name;

      const auto over = iToInterval(coordinate);
      const KORMathInterval uBox(u - 0.2, u + 0.1);
      const KORMathInterval vBox(v - 0.1, v + 0.3);
      const auto atBox = over.ValuesAt(uBox, vBox);
      for (double a : {uBox.GetLow(), u, uBox.GetHigh()})
        for (double b : {vBox.GetLow(), v, vBox.GetHigh()})
        {
          const auto atPoint = coordinate.ValuesAt(a, b);
          EXPECT_TRUE(over.Point(atBox).IsContaining(coordinate.Point(atPoint))) << iShape.name;
          EXPECT_TRUE(over.DerivV(atBox).IsContaining(coordinate.DerivV(atPoint))) << iShape.name;
          EXPECT_TRUE(over.DerivUV(atBox).IsContaining(coordinate.DerivUV(atPoint))) << iShape.name;
          EXPECT_TRUE(over.DerivVVV(atBox).IsContaining(coordinate.DerivVVV(atPoint))) << iShape.name;
        }
    }
  }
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
      KORExpectNearPoint(shape.point(backU, backV), p, 1e-12);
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
  KORExpectNearPoint(kO + sphere.EvalNormal(0.3, KORPIBY2), kO + 2.0 * kK, 1e-15);
}

TEST(MathSurfaceForms, ImplicitFormsVanishOnTheShapeAndEncloseTheirValuesOverABox)
{
  const std::vector<Shape> shapes = Shapes();
  const KORMathAxis axis(kO, kI, kJ, kK);
  ExpectImplicitForm(KORMathCylinderForm(kO, kI, kJ, 2.0, 0.5, 3.0).GetImplicit(), ShapeNamed(shapes, "cylinder"));
  ExpectImplicitForm(KORMathSphereForm(kO, 2.0 * kI, 2.0 * kJ, 2.0 * kK, 2.0, 1.5).GetImplicit(),
                     ShapeNamed(shapes, "sphere"));
  ExpectImplicitForm(KORMathConeForm(axis, 1.5, std::cos(0.4), std::sin(0.4), 2.0, 0.5, 0.25).GetImplicit(),
                     ShapeNamed(shapes, "cone"));
  ExpectImplicitForm(KORMathTorusForm(axis, 3.0, 1.0, 0.5, 2.0).GetImplicit(), ShapeNamed(shapes, "torus"));
  // A cone whose apex is its origin.
  const KORMathConeForm apex(axis, 0.0, std::cos(0.4), std::sin(0.4), 1.0, 1.0, 0.0);
  double x[3];
  apex.EvalPoint(0.7, 2.0).GetCoord(x);
  EXPECT_NEAR(apex.GetImplicit().Eval(x), 0.0, 1e-13);
}

TEST(MathSurfaceForms, CoordinateFormsGiveThePointCoordinates)
{
  const std::vector<Shape> shapes = Shapes();
  const KORMathAxis axis(kO, kI, kJ, kK);
  ExpectCoordinateTerms(KORMathSphereForm(kO, 2.0 * kI, 2.0 * kJ, 2.0 * kK, 2.0, 1.5).GetTerms(),
                        ShapeNamed(shapes, "sphere"), [](const KORMathSphereTerms<double>& t)
                        { return KORMathSphereTerms<double, KORMathInterval>{t.c, t.a, t.b, t.k, t.w}; });
  ExpectCoordinateTerms(KORMathTorusForm(axis, 3.0, 1.0, 0.5, 2.0).GetTerms(), ShapeNamed(shapes, "torus"),
                        [](const KORMathTorusTerms<double>& t)
                        {
                          return KORMathTorusTerms<double, KORMathInterval>{t.o, t.i, t.j, t.k, t.majorRadius,
                                                                             t.minorRadius, t.a, t.b};
                        });

  const KORMathCylinderForm cylinder(kO, kI, kJ, 2.0, 0.5, 3.0);
  const KORMathPlaneForm plane(kO, kI, kJ, 2.0, 0.5);
  const KORMathPlaneForm::Implicit planeImplicit = plane.GetImplicit();
  for (const auto& [u, v] : ShapeNamed(shapes, "cylinder").params)
  {
    double onCylinder[3];
    double onPlane[3];
    cylinder.EvalPoint(u, v).GetCoord(onCylinder);
    plane.EvalPoint(u, v).GetCoord(onPlane);
    for (int m = 0; m < 3; ++m)
    {
      const KORMathCylinderForm::Coordinate c = cylinder.GetCoordinate(m);
      EXPECT_NEAR(c.cosine * std::cos(c.k * u) + c.sine * std::sin(c.k * u) + c.constant + c.axial * v, onCylinder[m],
                  1e-14);
      const KORMathPlaneForm::Coordinate d = plane.GetCoordinate(m);
      EXPECT_NEAR(d.du * u + d.dv * v + d.constant, onPlane[m], 1e-14);
    }
    EXPECT_NEAR(planeImplicit.normal * (plane.EvalPoint(u, v) - KORMathPoint()) + planeImplicit.constant, 0.0, 1e-14);
    EXPECT_NEAR(planeImplicit.normal * (plane.EvalPoint(u, v) + kK - KORMathPoint()) + planeImplicit.constant, 1.0,
                1e-14);
  }
}
