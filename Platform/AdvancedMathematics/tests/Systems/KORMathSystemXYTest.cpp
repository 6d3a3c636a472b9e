#include "KORMathAttrExclusion2D.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathIntervalND.h"
#include "KORTestPolynomialSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using Forms = KORTestPolynomialSystem::Forms;
using RootList = std::vector<std::vector<double>>;

const Forms kAllFormsXY[] = {Forms::Intervals, Forms::Points, Forms::Values};

const char* FormsName(Forms iForms)
{
  return iForms == Forms::Intervals ? "interval forms" : iForms == Forms::Points ? "point forms" : "values only";
}

void ExpectRootsXY(const KORMathSetOfPointsND& iRoots, const RootList& iExpected, double iTolerance)
{
  const RootList found = KORTestPoints(iRoots);
  ASSERT_EQ(found.size(), iExpected.size()) << ::testing::PrintToString(found);
  for (std::size_t i = 0; i < found.size(); ++i)
  {
    EXPECT_NEAR(found[i][0], iExpected[i][0], iTolerance) << i;
    EXPECT_NEAR(found[i][1], iExpected[i][1], iTolerance) << i;
  }
}

// A system that counts the calls of the overridable steps and then runs the base's.
class CountingSystemXY : public KORTestPolynomialSystem
{
public:
  using KORTestPolynomialSystem::KORTestPolynomialSystem;

  using KORTestPolynomialSystem::EvalF;
  void EvalF(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx, double* oFy,
             double* oFxx, double* oFxy, double* oFyy) const override
  {
    ++grids;
    KORTestPolynomialSystem::EvalF(iBox, iCounts, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
  }
  bool IsNull(const double* iX, const double* iF, double& oNorm, const double* iJacobian) const override
  {
    ++nulls;
    return KORTestPolynomialSystem::IsNull(iX, iF, oNorm, iJacobian);
  }

  mutable long grids = 0;
  mutable long nulls = 0;
  long solutions = 0, dsolves = 0, newtons = 0;

protected:
  int AddSolution(const double& iX, const double& iY) override
  {
    ++solutions;
    return KORTestPolynomialSystem::AddSolution(iX, iY);
  }
  long DSolve(double iX0, double iX1, double iY0, double iY1, long iCountX, long iCountY) override
  {
    ++dsolves;
    return KORTestPolynomialSystem::DSolve(iX0, iX1, iY0, iY1, iCountX, iCountY);
  }
  bool SafeNewton(const KORMathInterval2D& iBox, double* ioX, const double* iTolerances, long iMaxIterations,
                  long iOptions, long* oTrouble) override
  {
    ++newtons;
    return KORTestPolynomialSystem::SafeNewton(iBox, ioX, iTolerances, iMaxIterations, iOptions, oTrouble);
  }
};

const KORMathInterval2D kSquareXY(-2.0, 2.0, -2.0, 2.0);
} // namespace

TEST(KORMathSystemXY, CircleAndLine)
{
  const double s = std::sqrt(0.75);
  const double near = std::sqrt(2e-8 - 1e-16);
  struct Case
  {
    const char* name;
    double p, q, c;
    KORMathInterval2D box;
    RootList roots;
    double tolerance;
  } cases[] = {
      {"two crossings", 0, 1, 0.5, kSquareXY, {{-s, 0.5}, {s, 0.5}}, 1e-10},
      {"tangent: one double root", 0, 1, 1.0, kSquareXY, {{0.0, 1.0}}, 1e-6},
      {"tangent, slanted", 1, 1, std::sqrt(2.0), kSquareXY, {{std::sqrt(0.5), std::sqrt(0.5)}}, 1e-6},
      {"no meeting", 0, 1, 1.5, kSquareXY, {}, 0.0},
      {"two roots 3e-4 apart kept apart", 0, 1, 1.0 - 1e-8, kSquareXY, {{-near, 1.0 - 1e-8}, {near, 1.0 - 1e-8}}, 1e-9},
      {"root on a corner of the box", 0, 1, 0.5, KORMathInterval2D(0.0, s, 0.5, 1.0), {{s, 0.5}}, 1e-10},
      {"roots on two faces", 0, 1, 0.5, KORMathInterval2D(-s, s, 0.0, 0.5), {{-s, 0.5}, {s, 0.5}}, 1e-10},
  };
  for (Forms forms : kAllFormsXY)
    for (const Case& c : cases)
    {
      SCOPED_TRACE(std::string(c.name) + ", " + FormsName(forms));
      KORTestPolynomialSystem system(KORTestCircle(0, 0, 1), KORTestLine(c.p, c.q, c.c), forms);
      KORMathSetOfPointsND roots(2);
      EXPECT_EQ(system.Solve(c.box, roots), 0);
      ExpectRootsXY(roots, c.roots, c.tolerance);
    }
}

TEST(KORMathSystemXY, TwoCircles)
{
  const double s = std::sqrt(0.75);
  struct Case
  {
    const char* name;
    double a, r;
    KORMathDiagnostic diagnostic;
    RootList roots;
  } cases[] = {
      {"two crossings", 1.0, 1.0, 0, {{0.5, -s}, {0.5, s}}},
      {"touching outside", 2.0, 1.0, 0, {{1.0, 0.0}}},
      {"touching inside", 0.5, 0.5, 0, {{1.0, 0.0}}},
      {"apart", 3.0, 1.0, 0, {}},
  };
  for (Forms forms : kAllFormsXY)
    for (const Case& c : cases)
    {
      SCOPED_TRACE(std::string(c.name) + ", " + FormsName(forms));
      KORTestPolynomialSystem system(KORTestCircle(0, 0, 1), KORTestCircle(c.a, 0, c.r), forms);
      KORMathSetOfPointsND roots(2);
      EXPECT_EQ(system.Solve(kSquareXY, roots), c.diagnostic);
      ExpectRootsXY(roots, c.roots, c.roots.size() == 1 ? 1e-6 : 1e-10);
    }
}

TEST(KORMathSystemXY, OneSampleCellGivesEveryRootInIt)
{
  // With two samples per axis the box is one cell: the starts after a first root may be skipped only
  // when that root is alone in it.
  const double s = std::sqrt(0.75);
  const double h = std::sqrt(0.5);
  const double near = std::sqrt(2e-8 - 1e-16);
  struct Case
  {
    const char* name;
    KORMathPolynomXY g;
    KORMathInterval2D box;
    RootList roots;
    double tolerance;
  } cases[] = {
      {"line crossing twice", KORTestLine(0, 1, 0.5), kSquareXY, {{-s, 0.5}, {s, 0.5}}, 1e-10},
      {"slanted line crossing twice", KORTestLine(1, 1, 0), kSquareXY, {{-h, h}, {h, -h}}, 1e-10},
      {"second circle", KORTestCircle(1, 0, 1), kSquareXY, {{0.5, -s}, {0.5, s}}, 1e-10},
      {"roots 3e-4 apart", KORTestLine(0, 1, 1.0 - 1e-8), kSquareXY, {{-near, 1.0 - 1e-8}, {near, 1.0 - 1e-8}}, 1e-9},
      {"one root in a small cell", KORTestLine(0, 1, 0.5), KORMathInterval2D(0.5, 1.0, 0.3, 0.7), {{s, 0.5}}, 1e-10},
      {"none in a small cell", KORTestLine(0, 1, 0.5), KORMathInterval2D(-0.2, 0.2, 0.3, 0.7), {}, 0.0},
  };
  const KORMathAttrIntegerValue x(AttrSamplingPointsX, 2), y(AttrSamplingPointsY, 2);
  KORMathAttrList options(x);
  options.AddAttribute(y);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORTestPolynomialSystem system(KORTestCircle(0, 0, 1), c.g, Forms::Points);
    KORMathSetOfPointsND roots(2);
    EXPECT_EQ(system.Solve(c.box, roots, &options), 0);
    ExpectRootsXY(roots, c.roots, c.tolerance);
  }
}

TEST(KORMathSystemXY, TheSameCircleIsAContinuumWhateverTheTreatment)
{
  const KORMathAttrString none(AttrNoSingularityTreatment), light(AttrSystemLightSingularityTreatment);
  const KORMathAttrList full, noTreatment(none), lightTreatment(light);
  for (const KORMathAttrList* options : {&full, &noTreatment, &lightTreatment})
    for (Forms forms : kAllFormsXY)
    {
      SCOPED_TRACE(FormsName(forms));
      KORTestPolynomialSystem system(KORTestCircle(0, 0, 1), KORTestCircle(0, 0, 1), forms);
      KORMathSetOfPointsND roots(2);
      EXPECT_EQ(system.Solve(kSquareXY, roots, options), 10);
      ASSERT_GE(roots.GetNumberOfPoints(), 1);
      for (long i = 0; i < roots.GetNumberOfPoints(); ++i)
        EXPECT_NEAR(std::hypot(roots.GetPoint(i)[0], roots.GetPoint(i)[1]), 1.0, 1e-9);

      // A touching root is still one root.
      KORTestPolynomialSystem touching(KORTestCircle(0, 0, 1), KORTestCircle(2, 0, 1), forms);
      KORMathSetOfPointsND one(2);
      EXPECT_EQ(touching.Solve(kSquareXY, one, options), 0);
      ExpectRootsXY(one, {{1.0, 0.0}}, 1e-6);
    }
}

TEST(KORMathSystemXY, OptionsAndOverridableSteps)
{
  // T5(x) = T5(y) = 0 (T5 the Chebyshev polynomial): 25 roots (cos((2k + 1) pi / 10), ...), which a
  // single sampling cell cannot give.
  const KORMathPolynomXY t5x = KORTestPolynomial({{5, 0, 16.0}, {3, 0, -20.0}, {1, 0, 5.0}});
  const KORMathPolynomXY t5y = KORTestPolynomial({{0, 5, 16.0}, {0, 3, -20.0}, {0, 1, 5.0}});
  for (long samples : {2L, 12L})
  {
    const KORMathAttrIntegerValue x(AttrSamplingPointsX, samples), y(AttrSamplingPointsY, samples);
    KORMathAttrList options(x);
    options.AddAttribute(y);
    KORTestPolynomialSystem system(t5x, t5y, Forms::Points);
    KORMathSetOfPointsND roots(2);
    system.Solve(KORMathInterval2D(-1.0, 1.0, -1.0, 1.0), roots, &options);
    if (samples == 2)
    {
      EXPECT_LT(roots.GetNumberOfPoints(), 25);
      continue;
    }
    RootList expected;
    for (long i = 4; i >= 0; --i)
      for (long j = 4; j >= 0; --j)
        expected.push_back({std::cos((2 * i + 1) * KORPI / 10.0), std::cos((2 * j + 1) * KORPI / 10.0)});
    ExpectRootsXY(roots, expected, 1e-12);
  }

  // The counts are read per axis: T5(x) = 0 with y = 0.3 needs the fine sampling along x only.
  const KORMathPolynomXY level = KORTestPolynomial({{0, 1, 1.0}, {0, 0, -0.3}});
  for (bool fineX : {true, false})
  {
    const KORMathAttrIntegerValue x(AttrSamplingPointsX, fineX ? 12 : 2), y(AttrSamplingPointsY, fineX ? 2 : 12);
    KORMathAttrList options(x);
    options.AddAttribute(y);
    KORTestPolynomialSystem system(t5x, level, Forms::Points);
    KORMathSetOfPointsND roots(2);
    system.Solve(KORMathInterval2D(-1.0, 1.0, -1.0, 1.0), roots, &options);
    if (!fineX)
    {
      EXPECT_LT(roots.GetNumberOfPoints(), 5);
      continue;
    }
    RootList expected;
    for (long i = 4; i >= 0; --i)
      expected.push_back({std::cos((2 * i + 1) * KORPI / 10.0), 0.3});
    ExpectRootsXY(roots, expected, 1e-12);
  }

  // The interval search samples only with "DiscretizationMethod"; it calls the steps the system may
  // replace, and skips the excluded box.
  const double s = std::sqrt(0.75);
  const KORMathAttrString sampling(AttrDiscretizationMethod);
  const KORMathAttrExclusion2D exclusion(KORMathInterval2D(0.0, 2.0, -2.0, 2.0));
  const KORMathAttrList plain, withSampling(sampling), withExclusion(exclusion);
  struct Case
  {
    const char* name;
    const KORMathAttrList* options;
    bool sampled;
    RootList roots;
  } cases[] = {
      {"interval search", &plain, false, {{0.0, 1.0}}},
      {"with samples", &withSampling, true, {{0.0, 1.0}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CountingSystemXY system(KORTestCircle(0, 0, 1), KORTestLine(0, 1, 1), Forms::Intervals);
    KORMathSetOfPointsND roots(2);
    EXPECT_EQ(system.Solve(kSquareXY, roots, c.options), 0);
    ExpectRootsXY(roots, c.roots, 1e-6);
    EXPECT_EQ(system.grids > 0, c.sampled);
    EXPECT_GT(system.solutions, 0);
    EXPECT_GT(system.newtons, 0);
  }
  CountingSystemXY same(KORTestCircle(0, 0, 1), KORTestCircle(0, 0, 1), Forms::Intervals);
  KORMathSetOfPointsND continuum(2);
  EXPECT_EQ(same.Solve(kSquareXY, continuum), 10);
  EXPECT_GT(same.dsolves, 0) << "a continuum is met on minimal boxes";
  EXPECT_GT(same.nulls, 0);
  CountingSystemXY crossing(KORTestCircle(0, 0, 1), KORTestLine(0, 1, 0.5), Forms::Intervals);
  KORMathSetOfPointsND roots(2);
  EXPECT_EQ(crossing.Solve(kSquareXY, roots, &withExclusion), 0);
  ExpectRootsXY(roots, {{-s, 0.5}}, 1e-10);
}

TEST(KORMathSystemXY, SafeNewtonAndIsNull)
{
  KORTestPolynomialSystem system(KORTestCircle(0, 0, 1), KORTestLine(1, -1, 0), Forms::Values);
  const double h = std::sqrt(0.5);
  double x[] = {1.9, 0.1};
  EXPECT_TRUE(system.SolveSafeNewton(KORMathInterval2D(0.0, 2.0, 0.0, 2.0), x));
  EXPECT_NEAR(x[0], h, 1e-12);
  EXPECT_NEAR(x[1], h, 1e-12);
  double y[] = {-0.1, -0.1};
  EXPECT_FALSE(system.SolveSafeNewton(KORMathInterval2D(-0.5, 0.5, -0.5, 0.5), y));
  EXPECT_TRUE(KORMathInterval2D(-0.5, 0.5, -0.5, 0.5).IsContaining(y[0], y[1]));

  double norm = 0.0;
  const double root[] = {h, h}, off[] = {h + 1e-6, h};
  double f[2];
  f[0] = system.EvalF(root[0], root[1]);
  f[1] = system.EvalG(root[0], root[1]);
  EXPECT_TRUE(system.IsNull(root, f, norm, nullptr));
  f[0] = system.EvalF(off[0], off[1]);
  f[1] = system.EvalG(off[0], off[1]);
  EXPECT_FALSE(system.IsNull(off, f, norm, nullptr));
  EXPECT_NEAR(norm, f[0] * f[0] + f[1] * f[1], 1e-30);
}

// A proof of no root must hold against the solve itself, including points the root test accepts
// although they miss the curves by less than its tolerance.
TEST(KORMathSystemXY, ExcludesRootsOnlyWhereTheSolveFindsNone)
{
  const double s = std::sqrt(0.75);
  struct Case
  {
    const char* name;
    double c;
    KORMathInterval2D box;
    int depth;
    bool excluded;
  } cases[] = {
      {"box around a crossing", 0.5, KORMathInterval2D(s - 0.1, s + 0.1, 0.4, 0.6), 6, false},
      {"crossing on the box's corner", 0.5, KORMathInterval2D(s, s + 0.5, 0.5, 1.0), 6, false},
      {"line missing the circle, no subdivision", 1.5, kSquareXY, 0, false},
      {"line missing the circle, subdivided", 1.5, kSquareXY, 4, true},
      {"crossings outside the box", 0.5, KORMathInterval2D(-0.5, 0.5, 0.0, 1.0), 4, true},
      {"line 1e-13 off the circle, box beyond the circle: F > 0 by 1e-13 only", 1.0 + 1e-13,
       KORMathInterval2D(0.0, 0.1, 1.0 + 5e-14, 1.1), 8, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORTestPolynomialSystem system(KORTestCircle(0, 0, 1), KORTestLine(0, 1, c.c), Forms::Intervals);
    EXPECT_EQ(system.ExcludesRoots(c.box, c.depth), c.excluded);
    KORMathSetOfPointsND roots(2);
    system.Solve(c.box, roots);
    if (c.excluded)
    {
      EXPECT_EQ(roots.GetNumberOfPoints(), 0);
    }
    KORTestPolynomialSystem noIntervals(KORTestCircle(0, 0, 1), KORTestLine(0, 1, c.c), Forms::Points);
    EXPECT_FALSE(noIntervals.ExcludesRoots(c.box, c.depth));
  }
  KORTestPolynomialSystem offByLittle(KORTestCircle(0, 0, 1), KORTestLine(0, 1, 1.0 + 1e-13), Forms::Intervals);
  const double top[2] = {0.0, 1.0 + 1e-13};
  const double values[2] = {offByLittle.EvalF(top[0], top[1]), offByLittle.EvalG(top[0], top[1])};
  double norm = 0.0;
  EXPECT_TRUE(offByLittle.IsNull(top, values, norm, nullptr));
}
