#include "KORMathFitting.h"
#include "KORMathPoint.h"
#include "KORMathPoint2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace
{
// The quadric |x - p|^2 - ((x - p).a)^2 - r^2 of the cylinder of unit axis a through p (a = 0: the
// sphere of centre p), as q0 to q9.
std::vector<double> CylinderQuadric(const KORMathPoint& iP, const KORMathVector& iA, double iR)
{
  const double p[3] = {iP.GetX(), iP.GetY(), iP.GetZ()};
  const double a[3] = {iA.GetX(), iA.GetY(), iA.GetZ()};
  // Symmetric matrix M = I - a a^T; Q(x) = (x - p).M.(x - p) - r^2.
  double m[3][3];
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k)
      m[r][k] = (r == k ? 1. : 0.) - a[r] * a[k];
  double constant = -iR * iR;
  std::vector<double> q(10, 0.);
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k)
    {
      constant += p[r] * m[r][k] * p[k];
      q[1 + r] -= 2. * m[r][k] * p[k];
    }
  q[0] = constant;
  q[4] = 2. * m[0][1];
  q[5] = 2. * m[0][2];
  q[6] = 2. * m[1][2];
  q[7] = m[0][0];
  q[8] = m[1][1];
  q[9] = m[2][2];
  return q;
}

// The fitted coefficients scaled so that their quadratic trace q7 + q8 + q9 is the expected one, then
// compared coefficient by coefficient, relative to its size.
void ExpectSameQuadric(const double* iActual, const std::vector<double>& iExpected, double iTolerance)
{
  const double factor = (iExpected[7] + iExpected[8] + iExpected[9]) / (iActual[7] + iActual[8] + iActual[9]);
  for (int k = 0; k < 10; ++k)
    EXPECT_NEAR(factor * iActual[k], iExpected[k], iTolerance * (1. + std::fabs(iExpected[k]))) << "q" << k;
}
} // namespace

// Points on a line give that line: every point satisfies the equation, whichever coordinate spreads more
// (a line of constant u has no spread in u); coincident points give none.
TEST(KORMathFitting, LineThroughPointsOnALine)
{
  struct Case
  {
    KORMathPoint2D start;
    KORMathPoint2D step;
  };
  for (const Case& c : {Case{{0., 2.}, {1., 0.}}, Case{{3., -1.}, {0., 0.5}}, Case{{1., 1.}, {2., -3.}},
                        Case{{-4., 7.}, {0.25, 0.125}}})
  {
    std::vector<KORMathPoint2D> points;
    for (int i = 0; i < 15; ++i)
      points.emplace_back(c.start.GetX() + i * c.step.GetX(), c.start.GetY() + i * c.step.GetY());
    double f = 0.;
    double g = 0.;
    double d = 0.;
    ASSERT_EQ(KORMathFitLine2D(15, points.data(), f, g, d), 1);
    EXPECT_TRUE(f == -1. || g == -1.);
    for (const KORMathPoint2D& p : points)
      EXPECT_NEAR(f * p.GetX() + g * p.GetY() + d, 0., 1e-12);
  }
  const KORMathPoint2D same[3] = {{1., 2.}, {1., 2.}, {1., 2.}};
  double f = 0.;
  double g = 0.;
  double d = 0.;
  EXPECT_EQ(KORMathFitLine2D(3, same, f, g, d), 0);
}

// Points on a circle, on a whole turn or a short arc, give its centre and radius; collinear points give
// no circle.
TEST(KORMathFitting, CircleThroughPointsOnACircle)
{
  const KORMathPoint2D centre(3., -2.);
  for (double span : {2. * std::numbers::pi, std::numbers::pi / 2., 0.1})
  {
    std::vector<KORMathPoint2D> points;
    for (int i = 0; i < 15; ++i)
    {
      const double angle = 0.3 + span * i / 14.;
      points.emplace_back(centre.GetX() + 5. * std::cos(angle), centre.GetY() + 5. * std::sin(angle));
    }
    KORMathPoint2D found;
    double radius = 0.;
    ASSERT_EQ(KORMathFitCircle2D(15, points.data(), found, radius), 1) << span;
    EXPECT_NEAR(found.DistanceTo(centre), 0., 1e-9) << span;
    EXPECT_NEAR(radius, 5., 1e-9) << span;
  }
  std::vector<KORMathPoint2D> line;
  for (int i = 0; i < 15; ++i)
    line.emplace_back(0.1 * i, 1. - 0.3 * i);
  KORMathPoint2D found;
  double radius = 0.;
  EXPECT_EQ(KORMathFitCircle2D(15, line.data(), found, radius), 0);
}

// Points near a plane give the plane through their mean whose normal minimises the squared distances:
// points symmetric about a tilted plane give that plane; collinear points give none.
TEST(KORMathFitting, PlaneThroughPointsNearAPlane)
{
  const KORMathPoint origin(3., -1., 2.);
  const KORMathVector e1(0.6, 0.8, 0.);
  const KORMathVector e2(0., 0., 1.);
  const KORMathVector normal = e1 ^ e2;
  std::vector<KORMathPoint> points;
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 4; ++j)
      for (double side : {-0.01, 0.01})
        points.push_back(origin + (i - 2.) * e1 + (j - 1.5) * e2 + side * normal);
  KORMathPoint found;
  KORMathVector foundNormal;
  ASSERT_EQ(KORMathFitPlane(static_cast<long>(points.size()), points.data(), found, foundNormal), 1);
  EXPECT_NEAR(found.DistanceTo(origin), 0., 1e-12);
  EXPECT_NEAR(std::fabs(foundNormal * normal), 1., 1e-12);
  const KORMathPoint line[3] = {{0., 0., 0.}, {1., 1., 1.}, {2., 2., 2.}};
  EXPECT_EQ(KORMathFitPlane(3, line, found, foundNormal), 0);
}

// Points on a sphere or a cylinder, near the origin or far from it, give the shape's quadric up to a
// factor.
TEST(KORMathFitting, QuadricOfPointsOnASphereOrACylinder)
{
  struct Case
  {
    KORMathPoint p;
    KORMathVector axis; // null for a sphere
    double radius;
  };
  const double c = std::cos(0.4);
  const double s = std::sin(0.4);
  for (const Case& shape : {Case{{1., 2., 3.}, {0., 0., 0.}, 5.}, Case{{1000., -2000., 500.}, {0., 0., 0.}, 20.},
                            Case{{0., 0., 0.}, {0., 0., 1.}, 2.}, Case{{5., -1., 2.}, {s, 0., c}, 0.75},
                            Case{{300., 200., -100.}, {0.6, 0.8, 0.}, 7.}})
  {
    // An orthonormal frame (e1, e2) across the axis, or any frame for the sphere.
    const bool sphere = shape.axis.Norm() == 0.;
    const KORMathVector a = sphere ? KORMathVector(0., 0., 1.) : shape.axis;
    KORMathVector e1 = std::fabs(a.GetX()) < 0.9 ? KORMathVector(1., 0., 0.) : KORMathVector(0., 1., 0.);
    e1 = e1 - (e1 * a) * a;
    e1.Normalize();
    const KORMathVector e2 = a ^ e1;
    std::vector<KORMathPoint> points;
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 7; ++j)
      {
        const double theta = 2. * std::numbers::pi * i / 12.;
        const double h = -1. + j / 3.;
        if (sphere)
        {
          const double phi = -1.2 + 0.4 * j;
          points.push_back(shape.p + shape.radius * (std::cos(phi) * (std::cos(theta) * e1 + std::sin(theta) * e2) +
                                                     std::sin(phi) * a));
        }
        else
          points.push_back(shape.p + shape.radius * (std::cos(theta) * e1 + std::sin(theta) * e2) + h * a);
      }
    double q[10];
    ASSERT_EQ(KORMathFitQuadric(static_cast<long>(points.size()), points.data(), q), 1);
    ExpectSameQuadric(q, CylinderQuadric(shape.p, shape.axis, shape.radius), 1e-9);
  }
}
