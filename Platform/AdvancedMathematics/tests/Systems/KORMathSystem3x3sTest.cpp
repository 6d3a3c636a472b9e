#include "KORMathIntervalND.h"
#include "KORMathLinearX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSumXYs.h"
#include "KORMathSystem3x3sImp.h"
#include "KORMathTrigonometricX.h"
#include "KORTestPolynomialSystem.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The cylinder of radius 1 around the z axis, S(u, v) = (cos u, sin u, v).
struct UnitCylinder
{
  KORMathTrigonometricX cosine{1.0, 0.0, 0.0, 1.0};
  KORMathTrigonometricX sine{0.0, 1.0, 0.0, 1.0};
  KORMathLinearX zero{0.0, 0.0};
  KORMathLinearX identity{0.0, 1.0};
  KORMathSumXYs x{&cosine, &zero};
  KORMathSumXYs y{&sine, &zero};
  KORMathSumXYs z{&zero, &identity};
};

// The line P + t D.
struct ParametricLine
{
  ParametricLine(const double* iP, const double* iD)
    : x(iP[0], iD[0])
    , y(iP[1], iD[1])
    , z(iP[2], iD[2])
  {
  }
  KORMathLinearX x, y, z;
};

// The same system searched by samples only (no enclosures offered).
class SampledCurveSurface : public KORMathSystem3x3sImp
{
public:
  using KORMathSystem3x3sImp::KORMathSystem3x3sImp;
  int IsOption(long iMask) const override { return (iMask & ~0xfL) == 0; }
};

// A plane F(u, v) = (u, v, 0) against the line G(t) = (t, 2t, t - 1), by values only.
class PlaneAgainstLine : public KORMathSystem3x3s
{
public:
  using KORMathSystem3x3s::EvalEquationF;
  using KORMathSystem3x3s::EvalEquationG;
  double EvalEquationF(long i, const double& u, const double& v) const override { return i == 0 ? u : i == 1 ? v : 0.0; }
  double EvalEquationG(long i, const double& t) const override { return i == 0 ? t : i == 1 ? 2.0 * t : t - 1.0; }
};
} // namespace

TEST(KORMathSystem3x3s, LineAndCylinder)
{
  const double a = std::sqrt(0.91);
  struct Case
  {
    const char* name;
    double p[3], d[3];
    KORMathIntervalND box;
    std::vector<std::vector<double>> roots; // (u, v, t)
    double tolerance;
  } cases[] = {
      {"two crossings",
       {-2.0, 0.3, 0.5},
       {1.0, 0.0, 0.2},
       KORMathIntervalND(3, std::vector<double>{0.0, -1.0, 0.0}.data(), std::vector<double>{KOR2PI, 3.0, 5.0}.data()),
       {{std::atan2(0.3, a), 0.5 + 0.2 * (2.0 + a), 2.0 + a}, {std::atan2(0.3, -a), 0.5 + 0.2 * (2.0 - a), 2.0 - a}},
       1e-10},
      {"tangent: one double root",
       {1.0, -2.0, 0.0},
       {0.0, 1.0, 0.5},
       KORMathIntervalND(3, std::vector<double>{-1.0, -1.0, 0.0}.data(), std::vector<double>{1.0, 3.0, 5.0}.data()),
       {{0.0, 1.0, 2.0}},
       1e-6},
      {"missing",
       {1.5, -2.0, 0.0},
       {0.0, 1.0, 0.5},
       KORMathIntervalND(3, std::vector<double>{-1.0, -1.0, 0.0}.data(), std::vector<double>{1.0, 3.0, 5.0}.data()),
       {},
       0.0},
  };
  UnitCylinder cylinder;
  for (bool sampled : {false, true})
    for (const Case& c : cases)
    {
      SCOPED_TRACE(std::string(c.name) + (sampled ? ", by samples" : ", by intervals"));
      ParametricLine line(c.p, c.d);
      KORMathSystem3x3sImp intervals(&cylinder.x, &cylinder.y, &cylinder.z, &line.x, &line.y, &line.z);
      SampledCurveSurface samples(&cylinder.x, &cylinder.y, &cylinder.z, &line.x, &line.y, &line.z);
      KORMathSystem& system = sampled ? static_cast<KORMathSystem&>(samples) : intervals;
      KORMathSetOfPointsND roots(3);
      EXPECT_EQ(system.Solve(c.box, roots), 0);
      const auto found = KORTestPoints(roots);
      ASSERT_EQ(found.size(), c.roots.size()) << ::testing::PrintToString(found);
      std::vector<std::vector<double>> expected = c.roots;
      std::sort(expected.begin(), expected.end());
      for (std::size_t i = 0; i < found.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k)
          EXPECT_NEAR(found[i][k], expected[i][k], c.tolerance) << i << " " << k;
    }
}

TEST(KORMathSystem3x3s, SafeNewtonAndNumericalHooks)
{
  UnitCylinder cylinder;
  const double p[] = {-2.0, 0.3, 0.5}, d[] = {1.0, 0.0, 0.2};
  ParametricLine line(p, d);
  KORMathSystem3x3sImp system(&cylinder.x, &cylinder.y, &cylinder.z, &line.x, &line.y, &line.z);
  EXPECT_TRUE(system.IsAKindOf("KORMathSystem3x3s"));
  EXPECT_TRUE(system.IsAKindOf("KORMathSystem"));
  double x[] = {0.5, 0.5, 2.5};
  long trouble = -1;
  const double mins[] = {0.0, -1.0, 0.0}, maxs[] = {KORPI, 3.0, 5.0};
  EXPECT_TRUE(system.SolveSafeNewton(KORMathIntervalND(3, mins, maxs), x, nullptr, 0, 0, &trouble));
  EXPECT_EQ(trouble, 0);
  const double a = std::sqrt(0.91);
  EXPECT_NEAR(x[0], std::atan2(0.3, a), 1e-12);
  EXPECT_NEAR(x[2], 2.0 + a, 1e-12);

  PlaneAgainstLine plane;
  KORMathSetOfPointsND roots(3);
  const double low[] = {-3.0, -3.0, -3.0}, high[] = {3.0, 3.0, 3.0};
  EXPECT_EQ(plane.Solve(KORMathIntervalND(3, low, high), roots), 0);
  ASSERT_EQ(roots.GetNumberOfPoints(), 1);
  EXPECT_NEAR(roots.GetPoint(0)[0], 1.0, 1e-9);
  EXPECT_NEAR(roots.GetPoint(0)[1], 2.0, 1e-9);
  EXPECT_NEAR(roots.GetPoint(0)[2], 1.0, 1e-9);
}

namespace
{
// Sphere 1 (centre (1, 0, 0), radius 1) in longitude u and latitude v against the circle where
// spheres 2 and 3 (centres on the z axis) meet: radius 1 about (0, 0, 1/2) in the plane z = 1/2.
class SphereAgainstTwoSpheres : public KORMathSystem3x3s
{
public:
  using KORMathSystem3x3s::EvalEquationF;
  using KORMathSystem3x3s::EvalEquationG;
  using KORMathSystem3x3s::EvalFirstDerivUEquationF;
  using KORMathSystem3x3s::EvalFirstDerivVEquationF;
  using KORMathSystem3x3s::EvalFirstDerivEquationG;
  double EvalEquationF(long i, const double& u, const double& v) const override
  {
    return i == 0 ? 1.0 + std::cos(v) * std::cos(u) : i == 1 ? std::cos(v) * std::sin(u) : std::sin(v);
  }
  double EvalFirstDerivUEquationF(long i, const double& u, const double& v) const override
  {
    return i == 0 ? -std::cos(v) * std::sin(u) : i == 1 ? std::cos(v) * std::cos(u) : 0.0;
  }
  double EvalFirstDerivVEquationF(long i, const double& u, const double& v) const override
  {
    return i == 0 ? -std::sin(v) * std::cos(u) : i == 1 ? -std::sin(v) * std::sin(u) : std::cos(v);
  }
  double EvalEquationG(long i, const double& t) const override
  {
    return i == 0 ? std::cos(t) : i == 1 ? std::sin(t) : 0.5;
  }
  double EvalFirstDerivEquationG(long i, const double& t) const override
  {
    return i == 0 ? -std::sin(t) : i == 1 ? std::cos(t) : 0.0;
  }
};
} // namespace

TEST(KORMathSystem3x3s, ThreeSpheresMeetInTwoPoints)
{
  // Spheres x^2 + y^2 + (z - 1/2)^2 = 1 and x^2 + y^2 + (z + 1/2)^2 = 2 meet on the circle; with
  // (x - 1)^2 + y^2 + z^2 = 1 that gives x = 5/8, y = +-sqrt(39)/8, z = 1/2.
  SphereAgainstTwoSpheres system;
  const double low[] = {-KORPI, -0.5 * KORPI, -KORPI}, high[] = {KORPI, 0.5 * KORPI, KORPI};
  KORMathSetOfPointsND roots(3);
  EXPECT_EQ(system.Solve(KORMathIntervalND(3, low, high), roots), 0);
  ASSERT_EQ(roots.GetNumberOfPoints(), 2);
  const double y = std::sqrt(39.0) / 8.0;
  double ySum = 0.0;
  for (long k = 0; k < 2; ++k)
  {
    const double* x = roots.GetPoint(k);
    // The point of sphere 1 at (u, v) lies on the other two spheres.
    double p[3];
    for (long i = 0; i < 3; ++i)
      p[i] = system.EvalEquationF(i, x[0], x[1]);
    const double across = p[0] * p[0] + p[1] * p[1];
    EXPECT_NEAR(across + (p[2] - 0.5) * (p[2] - 0.5), 1.0, 1e-10);
    EXPECT_NEAR(across + (p[2] + 0.5) * (p[2] + 0.5), 2.0, 1e-10);
    EXPECT_NEAR(p[0], 0.625, 1e-10);
    EXPECT_NEAR(std::fabs(p[1]), y, 1e-10);
    ySum += p[1];
  }
  EXPECT_NEAR(ySum, 0.0, 1e-10) << "one point on each side";
}
