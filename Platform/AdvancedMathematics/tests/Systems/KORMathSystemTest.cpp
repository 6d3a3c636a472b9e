#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathIntervalND.h"
#include "KORMathNxNFullMatrix.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystem.h"
#include "KORTestPolynomialSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
KORMathIntervalND SystemBox(std::vector<double> iMins, std::vector<double> iMaxs)
{
  return KORMathIntervalND(static_cast<long>(iMins.size()), iMins.data(), iMaxs.data());
}

// x + y + z = 6, xy + yz + zx = 11, xyz = 6: the roots are the six orderings of (1, 2, 3). With
// interval forms (natural extensions) or with values only.
class SymmetricSystem : public KORMathSystem
{
public:
  explicit SymmetricSystem(bool iIntervals)
    : KORMathSystem(3)
    , _intervals(iIntervals)
  {
  }

  using KORMathSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    f[0] = x[0] + x[1] + x[2] - 6.0;
    f[1] = x[0] * x[1] + x[1] * x[2] + x[2] * x[0] - 11.0;
    f[2] = x[0] * x[1] * x[2] - 6.0;
  }
  void EvalJacobian(const double* x, KORMathNxNFullMatrix* j) const override
  {
    const double rows[] = {1.0,         1.0,         1.0,         x[1] + x[2], x[0] + x[2],
                           x[0] + x[1], x[1] * x[2], x[0] * x[2], x[0] * x[1]};
    for (long k = 0; k < 9; ++k)
      j->SetCoef(k / 3, k % 3, rows[k]);
  }
  int IsOption(long iMask) const override { return _intervals || (iMask & ~0xfL) == 0; }
  void EvalOnBox(const KORMathIntervalND& b, KORMathInterval* f, KORMathInterval* j) const override
  {
    const KORMathInterval &x = b.GetInterval(0), &y = b.GetInterval(1), &z = b.GetInterval(2);
    f[0] = x + y + z - 6.0;
    f[1] = x * y + y * z + z * x - 11.0;
    f[2] = x * y * z - 6.0;
    if (!j)
      return;
    const KORMathInterval one(1.0);
    const KORMathInterval rows[] = {one, one, one, y + z, x + z, x + y, y * z, x * z, x * y};
    std::copy(rows, rows + 9, j);
  }
  bool FindRootNearSingularity(const KORMathIntervalND& iBox) const override
  {
    ++_hookCalls;
    return iBox.GetMax(0) < _discardBelowX;
  }

  double _discardBelowX = -1.0;
  mutable long _hookCalls = 0;

private:
  bool _intervals;
};

// Enclosures that bound nothing: the interval search spends its budget, the samples then find the
// roots.
class UselessEnclosures : public SymmetricSystem
{
public:
  UselessEnclosures()
    : SymmetricSystem(true)
  {
  }
  void EvalOnBox(const KORMathIntervalND& iBox, KORMathInterval* f, KORMathInterval* j) const override
  {
    KORMathSystem::EvalOnBox(iBox, f, j);
  }
};

// A line of roots: x = y, z = 1 (the third equation repeats the first).
class LineOfRoots : public KORMathSystem
{
public:
  LineOfRoots()
    : KORMathSystem(3)
  {
  }
  using KORMathSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    f[0] = x[0] - x[1];
    f[1] = x[2] - 1.0;
    f[2] = (x[0] - x[1]) * (x[0] + x[1] + 3.0);
  }
  int IsOption(long) const override { return 1; }
  void EvalOnBox(const KORMathIntervalND& b, KORMathInterval* f, KORMathInterval* j) const override
  {
    const KORMathInterval &x = b.GetInterval(0), &y = b.GetInterval(1), &z = b.GetInterval(2);
    f[0] = x - y;
    f[1] = z - 1.0;
    f[2] = (x - y) * (x + y + 3.0);
    if (!j)
      return;
    const KORMathInterval rows[] = {KORMathInterval(1.0), KORMathInterval(-1.0), KORMathInterval(0.0),
                                    KORMathInterval(0.0), KORMathInterval(0.0),  KORMathInterval(1.0),
                                    2.0 * x + 3.0,        -2.0 * y - 3.0,        KORMathInterval(0.0)};
    std::copy(rows, rows + 9, j);
  }
};

// x^2 = a, y = 1 in two unknowns, values only: the safe Newton cases.
class SquareRoot : public KORMathSystem
{
public:
  explicit SquareRoot(double iA)
    : KORMathSystem(2)
    , _a(iA)
  {
  }
  using KORMathSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    f[0] = x[0] * x[0] - _a;
    f[1] = x[1] - 1.0;
  }

private:
  double _a;
};

// x + y = 1 written twice.
class DependentEquations : public KORMathSystem
{
public:
  DependentEquations()
    : KORMathSystem(2)
  {
  }
  using KORMathSystem::Eval;
  void Eval(const double* x, double* f) const override
  {
    f[0] = x[0] + x[1] - 1.0;
    f[1] = 2.0 * (x[0] + x[1] - 1.0);
  }
};

void ExpectPermutationsOf123(const KORMathSetOfPointsND& iRoots, std::size_t iCount, double iTolerance)
{
  const auto points = KORTestPoints(iRoots);
  ASSERT_EQ(points.size(), iCount) << ::testing::PrintToString(points);
  for (const auto& p : points)
  {
    std::vector<double> sorted = p;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NEAR(sorted[0], 1.0, iTolerance);
    EXPECT_NEAR(sorted[1], 2.0, iTolerance);
    EXPECT_NEAR(sorted[2], 3.0, iTolerance);
  }
  // Increasing: the first coordinate that differs (beyond the tolerance) grows.
  for (std::size_t i = 1; i < points.size(); ++i)
  {
    std::size_t k = 0;
    while (k < 3 && std::fabs(points[i][k] - points[i - 1][k]) <= iTolerance)
      ++k;
    ASSERT_LT(k, 3u) << "distinct";
    EXPECT_LT(points[i - 1][k], points[i][k]);
  }
}
} // namespace

TEST(KORMathSystem, PolynomialSystemEveryRootOnceInsideAndOnTheBoundary)
{
  struct Case
  {
    const char* name;
    bool intervals;
    KORMathIntervalND box;
    std::size_t roots;
  } cases[] = {
      {"interval search, roots inside", true, SystemBox({0, 0, 0}, {4, 4, 4}), 6},
      {"interval search, roots on the faces and corners", true, SystemBox({1, 1, 1}, {3, 3, 3}), 6},
      {"interval search, one root", true, SystemBox({0.5, 1.5, 2.5}, {1.5, 2.5, 3.5}), 1},
      {"interval search, none", true, SystemBox({1.2, 1.2, 1.2}, {1.8, 2.8, 2.8}), 0},
      {"sampling, roots inside", false, SystemBox({0, 0, 0}, {4, 4, 4}), 6},
      {"sampling, roots on the faces", false, SystemBox({1, 1, 1}, {3, 3, 3}), 6},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SymmetricSystem system(c.intervals);
    KORMathSetOfPointsND roots(3);
    EXPECT_EQ(system.Solve(c.box, roots), 0);
    ExpectPermutationsOf123(roots, c.roots, 1e-9);
  }
  UselessEnclosures loose;
  KORMathSetOfPointsND roots(3);
  EXPECT_EQ(loose.Solve(SystemBox({0, 0, 0}, {4, 4, 4}), roots), 0);
  ExpectPermutationsOf123(roots, 6, 1e-9);
}

TEST(KORMathSystem, SolveAppendsAndDiscardsTheBoxesTheHookRejects)
{
  SymmetricSystem system(true);
  system._discardBelowX = 1.5;
  KORMathSetOfPointsND roots(3);
  const double before[] = {9.0, 9.0, 9.0};
  roots.AddPoint(before);
  EXPECT_EQ(system.Solve(SystemBox({0, 0, 0}, {4, 4, 4}), roots), 0);
  EXPECT_GT(system._hookCalls, 0);
  const auto points = KORTestPoints(roots);
  ASSERT_EQ(points.size(), 5u) << "the point already there, then the four roots with x = 2 or 3";
  EXPECT_EQ(points[0][0], 9.0);
  for (std::size_t i = 1; i < points.size(); ++i)
    EXPECT_GT(points[i][0], 1.5);
}

TEST(KORMathSystem, ContinuumGivesDiagnostic10WithAPointOnIt)
{
  LineOfRoots system;
  KORMathSetOfPointsND roots(3);
  EXPECT_EQ(system.Solve(SystemBox({-1, -1, 0}, {2, 2, 2}), roots), 10);
  ASSERT_GE(roots.GetNumberOfPoints(), 1);
  const double* p = roots.GetPoint(0);
  EXPECT_NEAR(p[0], p[1], 1e-8);
  EXPECT_NEAR(p[2], 1.0, 1e-8);
}

TEST(KORMathSystem, SafeNewtonStaysInTheBoxAndReportsTrouble)
{
  struct Case
  {
    const char* name;
    double a;
    std::vector<double> mins, maxs, start;
    bool converged;
    double root, tolerance;
    long trouble; // -1: not checked
  } cases[] = {
      {"root inside, first step leaves the box", 4.0, {0, 0}, {3, 3}, {0.1, 0.0}, true, 2.0, 1e-12, 0},
      {"root outside the box: held on the face", 4.0, {0, 0}, {1.5, 3}, {0.1, 0.0}, false, 1.5, 0.0, 1},
      {"root on the boundary", 4.0, {0, 0}, {2, 3}, {0.5, 2.0}, true, 2.0, 1e-12, 0},
      {"double root", 0.0, {-1, -1}, {1, 3}, {0.7, 2.0}, true, 0.0, 1e-5, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SquareRoot system(c.a);
    const KORMathIntervalND box = SystemBox(c.mins, c.maxs);
    double x[] = {c.start[0], c.start[1]};
    long trouble = -1;
    EXPECT_EQ(system.SolveSafeNewton(box, x, nullptr, 0, 0, &trouble), c.converged);
    EXPECT_TRUE(box.ContainsPoint(x));
    EXPECT_NEAR(x[0], c.root, c.tolerance);
    if (c.converged)
    {
      EXPECT_NEAR(x[1], 1.0, 1e-12);
    }
    if (c.trouble >= 0)
    {
      EXPECT_EQ(trouble, c.trouble);
    }
  }

  // Two equations that are one: the iteration ends on the line of roots under a singular Jacobian.
  DependentEquations dependent;
  double x[] = {2.0, 2.0};
  long trouble = 0;
  EXPECT_TRUE(dependent.SolveSafeNewton(SystemBox({-3, -3}, {3, 3}), x, nullptr, 0, 0, &trouble));
  EXPECT_NEAR(x[0] + x[1], 1.0, 1e-10);
  EXPECT_EQ(trouble, 1);
}

TEST(KORMathSystem, NewtonStepAndStepShortening)
{
  SquareRoot system(4.0);
  const double x[] = {1.0, 0.0};
  double next[2];
  EXPECT_EQ(system.NewtonStep(x, next), 0);
  EXPECT_NEAR(next[0], 2.5, 1e-8);
  EXPECT_NEAR(next[1], 1.0, 1e-8);
  const double origin[] = {0.0, 0.0};
  EXPECT_EQ(system.NewtonStep(origin, next), 5);
  EXPECT_EQ(next[0], 0.0);

  const KORMathIntervalND box = SystemBox({0, 0}, {2, 2});
  double inside[] = {-0.5, -0.5};
  EXPECT_EQ(system.SafeNewtonStep(box, x, inside), 1);
  double leaving[] = {-3.0, -0.5};
  EXPECT_EQ(system.SafeNewtonStep(box, x, leaving), 2);
  EXPECT_DOUBLE_EQ(leaving[0], -1.0);
  EXPECT_DOUBLE_EQ(leaving[1], -0.5 / 3.0);
  double sliding[] = {0.5, 0.5};
  EXPECT_EQ(system.SafeNewtonStep(box, x, sliding), 2) << "the component leaving the face it is on is dropped";
  EXPECT_EQ(sliding[0], 0.5);
  EXPECT_EQ(sliding[1], 0.0);
  const double corner[] = {2.0, 2.0};
  double outwards[] = {-1.0, -1.0};
  EXPECT_EQ(system.SafeNewtonStep(box, corner, outwards), 0);
}

TEST(KORMathSystem, WrongDimensionsRaise)
{
  SymmetricSystem system(true);
  KORMathSetOfPointsND plane(2);
  EXPECT_ANY_THROW(system.Solve(SystemBox({0, 0, 0}, {1, 1, 1}), plane));
  KORMathSetOfPointsND space(3);
  EXPECT_ANY_THROW(system.Solve(SystemBox({0, 0}, {1, 1}), space));
  EXPECT_EQ(system.Solve(SystemBox({0, 1, 0}, {1, 0, 1}), space), 0) << "empty box";
  EXPECT_EQ(space.GetNumberOfPoints(), 0);
}
