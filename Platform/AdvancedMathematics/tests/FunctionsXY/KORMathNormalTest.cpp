#include "KORExpectNear.h"
#include "KORMathNormal.h"
#include "KORMathPolynomXY.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Coefficients of degrees (2, 2), K[k][l] at 3 k + l.
KORMathPolynomXY NormalTestQuadratic(double iConstant, double iU, double iV, double iUU, double iUV)
{
  const double coefficients[9] = {iConstant, iV, 0.0, iU, iUV, 0.0, iUU, 0.0, 0.0};
  return KORMathPolynomXY(2, 2, coefficients);
}

// S(u, v) = (u, v, u^2 + u v): N = (-(2u + v), -u, 1) / |.|.
class KORMathNormalGraphTest : public ::testing::Test
{
protected:
  KORMathNormalGraphTest() : _normal(&_x, &_y, &_z, 0.0, 0.0) {}
  static KORMathVector Truth(double iU, double iV)
  {
    const KORMathVector n(-(2.0 * iU + iV), -iU, 1.0);
    return n / n.Norm();
  }

  KORMathPolynomXY _x = NormalTestQuadratic(0, 1, 0, 0, 0);
  KORMathPolynomXY _y = NormalTestQuadratic(0, 0, 1, 0, 0);
  KORMathPolynomXY _z = NormalTestQuadratic(0, 0, 0, 1, 1);
  KORMathNormal _normal;
};

// S(u, v) = (u v, v, u^2): Su vanishes at (0, 0); from there towards the unit direction (du, dv) the
// normal starts as (-2 du, 0, dv).
class KORMathNormalPoleTest : public ::testing::Test
{
protected:
  KORMathPolynomXY _x = NormalTestQuadratic(0, 0, 0, 0, 1);
  KORMathPolynomXY _y = NormalTestQuadratic(0, 0, 1, 0, 0);
  KORMathPolynomXY _z = NormalTestQuadratic(0, 0, 0, 1, 0);
};
} // namespace

TEST_F(KORMathNormalGraphTest, TheNormalAndItsDerivativesMatchTheClosedFormAndDifferences)
{
  const double h = 1e-5;
  for (const auto& [u, v] : {std::pair{0.3, -0.2}, {1.5, 0.75}, {-2.0, 1.0}})
  {
    KORMathVector n;
    ASSERT_TRUE(_normal.EvalNormal(u, v, n));
    KORExpectNearVector(n, Truth(u, v), 1e-15);

    KORMathVector nu;
    KORMathVector nv;
    ASSERT_TRUE(_normal.EvalNormalAndDeriv(u, v, n, nu, nv));
    KORExpectNearVector(nu, (Truth(u + h, v) - Truth(u - h, v)) / (2 * h), 1e-8);
    KORExpectNearVector(nv, (Truth(u, v + h) - Truth(u, v - h)) / (2 * h), 1e-8);

    KORMathVector second[3];
    ASSERT_TRUE(_normal.EvalNormalDerivAndSecondDeriv(u, v, n, nu, nv, second[0], second[1], second[2]));
    KORMathVector ahead[2];
    KORMathVector behind[2];
    KORMathVector unused;
    _normal.EvalNormalAndDeriv(u + h, v, unused, ahead[0], ahead[1]);
    _normal.EvalNormalAndDeriv(u - h, v, unused, behind[0], behind[1]);
    KORExpectNearVector(second[0], (ahead[0] - behind[0]) / (2 * h), 1e-7);
    KORExpectNearVector(second[1], (ahead[1] - behind[1]) / (2 * h), 1e-7);
    _normal.EvalNormalAndDeriv(u, v + h, unused, ahead[0], ahead[1]);
    _normal.EvalNormalAndDeriv(u, v - h, unused, behind[0], behind[1]);
    KORExpectNearVector(second[2], (ahead[1] - behind[1]) / (2 * h), 1e-7);
  }
}

TEST_F(KORMathNormalPoleTest, AtADegeneratePointTheNormalIsTheLimitFromTheCentre)
{
  struct Case
  {
    double uMid;
    double vMid;
    KORMathVector expected;
  };
  const Case cases[] = {{1.5, 1.0, KORMathVector(-3.0, 0.0, 1.0) / std::sqrt(10.0)},
                        {1.0, 0.0, KORMathVector(-1.0, 0.0, 0.0)},
                        {0.0, -2.0, KORMathVector(0.0, 0.0, -1.0)}};
  for (const Case& c : cases)
  {
    const KORMathNormal normal(&_x, &_y, &_z, c.uMid, c.vMid);
    KORMathVector n;
    ASSERT_TRUE(normal.EvalNormal(0.0, 0.0, n));
    KORExpectNearVector(n, c.expected, 1e-12);
    // The caller's first derivatives, Su given as zero, lead to the same limit.
    ASSERT_TRUE(normal.EvalNormal(0.0, 0.0, n, KORMathVector(), KORMathVector(0.0, 1.0, 0.0)));
    KORExpectNearVector(n, c.expected, 1e-12);
    // Approaching along the same path, the regular normals tend to it.
    const double length = std::hypot(c.uMid, c.vMid);
    KORMathVector near;
    ASSERT_TRUE(normal.EvalNormal(1e-6 * c.uMid / length, 1e-6 * c.vMid / length, near));
    KORExpectNearVector(near, c.expected, 1e-5);
    KORMathVector nu;
    KORMathVector nv;
    ASSERT_TRUE(normal.EvalNormalAndDeriv(0.0, 0.0, n, nu, nv));
    KORExpectNearVector(n, c.expected, 1e-12);
    EXPECT_EQ(nu.Norm(), 0.0);
  }
}

TEST_F(KORMathNormalPoleTest, WithoutLimitTheNormalIsUndefined)
{
  // At the centre itself no path leads anywhere.
  KORMathNormal normal(&_x, &_y, &_z, 0.0, 0.0);
  KORMathVector n(1.0, 2.0, 3.0);
  EXPECT_FALSE(normal.EvalNormal(0.0, 0.0, n));
  EXPECT_EQ(n.Norm(), 0.0);

  // A surface folded onto a line has no normal anywhere.
  const KORMathPolynomXY line = NormalTestQuadratic(0, 1, 1, 0, 0);
  normal.SetEquations(&line, &line, &line);
  normal.SetDomainCenter(1.0, 1.0);
  EXPECT_FALSE(normal.EvalNormal(0.5, 0.0, n));
  EXPECT_EQ(n.Norm(), 0.0);
}
