#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathFunctionRN.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// sum of w_i (x_i - c_i)^2 + (x_0 - c_0)(x_1 - c_1) over four variables; inside a box its minimum
// is c, and with c_2 and c_3 beyond the box (the coupled pair inside) it is c clamped.
class Quadratic : public KORMathFunctionRN
{
public:
  Quadratic(const double* iCentre, bool iValuesOnly)
    : KORMathFunctionRN(4)
    , _valuesOnly(iValuesOnly)
  {
    std::copy_n(iCentre, 4, _centre);
  }
  int IsOption(long iMask) const override
  {
    return _valuesOnly ? (iMask & ~OptionValue) == 0 : KORMathFunctionRN::IsOption(iMask);
  }
  using KORMathFunctionRN::Eval;
  double Eval(const double* iX) const override
  {
    double f = (iX[0] - _centre[0]) * (iX[1] - _centre[1]);
    for (int i = 0; i < 4; ++i)
      f += (i + 1.0) * (iX[i] - _centre[i]) * (iX[i] - _centre[i]);
    return f;
  }

private:
  bool _valuesOnly;
  double _centre[4];
};
} // namespace

TEST(KORMathFunctionRNMinimize, QuadraticFromStartsAndSampled)
{
  const double mins[] = {-1.0, -1.0, -1.0, -1.0};
  const double maxs[] = {2.0, 2.0, 2.0, 2.0};
  const KORMathIntervalND box(4, mins, maxs);
  const KORMathAttrString inits(AttrMinimizeWithInits);
  struct Case
  {
    const char* name;
    double centre[4];
    double minimum[4];
  } cases[] = {{"inside", {0.5, -0.25, 1.5, 0.0}, {0.5, -0.25, 1.5, 0.0}},
               {"beyond two sides", {0.5, -0.25, 3.0, -4.0}, {0.5, -0.25, 2.0, -1.0}}};
  for (bool valuesOnly : {false, true})
    for (const Case& c : cases)
      for (bool withStarts : {true, false})
      {
        const std::string what = std::string(c.name) + (valuesOnly ? ", values" : "") + (withStarts ? ", starts" : "");
        const Quadratic f(c.centre, valuesOnly);
        const KORMathAttrList options(withStarts ? &inits : nullptr);
        KORMathSetOfPointsND points(4);
        const double first[] = {-1.0, 2.0, 0.0, 1.0};
        const double second[] = {-0.9, 1.9, 0.1, 0.9};
        points.AddPoint(first);
        points.AddPoint(second);
        EXPECT_EQ(f.Minimize(box, points, &options), 0) << what;
        // Both starts descend to the one minimum.
        ASSERT_EQ(points.GetNumberOfPoints(), 1) << what;
        for (int i = 0; i < 4; ++i)
          EXPECT_NEAR(points.GetPoint(0)[i], c.minimum[i], valuesOnly ? 1e-5 : 1e-9) << what << " " << i;
      }
}

TEST(KORMathFunctionRNMinimize, LimitValueAndBadInput)
{
  const double centre[] = {0.0, 0.0, 3.0, 0.0}; // minimum 3 (x2 - 3)^2 = 3 at x2 = 2
  const Quadratic f(centre, false);
  const double mins[] = {-1.0, -1.0, -1.0, -1.0};
  const double maxs[] = {2.0, 2.0, 2.0, 2.0};
  const KORMathIntervalND box(4, mins, maxs);
  const KORMathAttrString inits(AttrMinimizeWithInits);
  KORMathAttrDoubleValue limit(AttrLimitValue, 2.9);
  KORMathAttrList options(inits);
  options.AddAttribute(limit);
  const double start[] = {1.0, 1.0, 1.0, 1.0};
  for (const auto& [value, count] : {std::pair{2.9, 0L}, std::pair{3.1, 1L}})
  {
    limit.SetValue(value);
    KORMathSetOfPointsND points(4);
    points.AddPoint(start);
    EXPECT_EQ(f.Minimize(box, points, &options), 0);
    EXPECT_EQ(points.GetNumberOfPoints(), count) << value;
  }
  KORMathSetOfPointsND wrongSet(3);
  EXPECT_EQ(f.Minimize(box, wrongSet, &options), 1);
  KORMathSetOfPointsND points(4);
  EXPECT_EQ(f.Minimize(KORMathIntervalND(3), points, &options), 1);
  const double inverted[] = {1.0, 1.0, 1.0, 3.0};
  EXPECT_EQ(f.Minimize(KORMathIntervalND(4, inverted, maxs), points, &options), 1);
}

namespace
{
// The squared distance from the line (t, 0, 3) to the unit sphere (cos v cos u, cos v sin u, sin v),
// in closed form through the points: nearest at t = 0 and the pole v = pi / 2, whatever u. At u = 2 pi
// the flat longitude keeps a Hessian row of rounding residue, as a distance search meets at a pole.
class LineToSphere : public KORMathFunctionRN
{
public:
  LineToSphere()
    : KORMathFunctionRN(3)
  {
  }
  using KORMathFunctionRN::Eval;
  double Eval(const double* iX) const override
  {
    double f = 0.0;
    Eval(iX, OptionValue, &f, nullptr, nullptr);
    return f;
  }
  void Eval(const double* iX, long iMask, double* oF, double* oGradient, double* oHessian) const override
  {
    const double cu = std::cos(iX[1]), su = std::sin(iX[1]), cv = std::cos(iX[2]), sv = std::sin(iX[2]);
    // The gap C - S and its partials in t, u, v; the second partials of S.
    const double gap[3] = {iX[0] - cv * cu, -cv * su, 3.0 - sv};
    const double d[3][3] = {{1.0, 0.0, 0.0}, {cv * su, -cv * cu, 0.0}, {sv * cu, sv * su, -cv}};
    const double suu[3] = {-cv * cu, -cv * su, 0.0}, suv[3] = {sv * su, -sv * cu, 0.0};
    const double svv[3] = {-cv * cu, -cv * su, -sv};
    const double zero[3] = {0.0, 0.0, 0.0};
    const double* second[3][3] = {{zero, zero, zero}, {zero, suu, suv}, {zero, suv, svv}};
    const auto dot = [](const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    if ((iMask & OptionValue) && oF)
      *oF = dot(gap, gap);
    for (int i = 0; i < 3; ++i)
    {
      if ((iMask & OptionFirstDeriv) && oGradient)
        oGradient[i] = 2.0 * dot(gap, d[i]);
      for (int j = 0; (iMask & OptionSecondDeriv) && oHessian && j < 3; ++j)
        oHessian[3 * i + j] = 2.0 * (dot(d[i], d[j]) - dot(gap, second[i][j]));
    }
  }
};
} // namespace

// From a thousandth of the span below the pole, the descent reaches it: the flat longitude and its
// rounding residue do not stop it.
TEST(KORMathFunctionRNMinimize, TheDistanceToASphereDescendsToItsPole)
{
  const LineToSphere f;
  const double mins[] = {-2.0, 0.0, -0.5 * M_PI};
  const double maxs[] = {2.0, 2.0 * M_PI, 0.5 * M_PI};
  const KORMathAttrString inits(AttrMinimizeWithInits);
  const KORMathAttrList options(inits);
  for (const double u : {0.0, 2.0 * M_PI, 1.0})
  {
    const double start[] = {0.0, u, 0.5 * M_PI - 1e-3 * M_PI};
    KORMathSetOfPointsND points(3);
    points.AddPoint(start);
    EXPECT_EQ(f.Minimize(KORMathIntervalND(3, mins, maxs), points, &options), 0);
    ASSERT_EQ(points.GetNumberOfPoints(), 1) << u;
    EXPECT_NEAR(points.GetPoint(0)[0], 0.0, 1e-6) << u;
    EXPECT_NEAR(points.GetPoint(0)[2], 0.5 * M_PI, 1e-6) << u;
    EXPECT_NEAR(f.Eval(points.GetPoint(0)), 4.0, 1e-12) << u;
  }
}

namespace
{
// Rosenbrock's valley (1 - x)^2 + 100 (y - x^2)^2, shifted to have its minimum at (1, 1) + offset,
// with a count of evaluations; it has neither closed-form derivatives nor a copy.
class ShiftedRosenbrock : public KORMathFunctionRN
{
public:
  explicit ShiftedRosenbrock(double iOffset)
    : KORMathFunctionRN(2)
    , _offset(iOffset)
  {
  }
  KORMathFunctionRN* Duplicate() const override { return nullptr; }
  int IsOption(long iMask) const override { return (iMask & ~OptionValue) == 0; }
  using KORMathFunctionRN::Eval;
  double Eval(const double* iX) const override
  {
    ++_evaluations;
    const double x = iX[0] - _offset, y = iX[1] - _offset;
    return (1.0 - x) * (1.0 - x) + 100.0 * (y - x * x) * (y - x * x);
  }
  mutable long _evaluations = 0;

private:
  double _offset;
};
} // namespace

// From the origin of its frame the quasi-Newton descent follows the curved valley to its minimum.
TEST(KORMathFunctionRNMinimizeBFGS, RosenbrockReachesItsMinimum)
{
  const KORMathAttrString inits(AttrMinimizeWithInits);
  const KORMathAttrString bfgs(AttrBFGS);
  KORMathAttrList options(inits);
  options.AddAttribute(bfgs);
  for (const double offset : {0.0, 7.25, -40.0})
  {
    const ShiftedRosenbrock f(offset);
    const double mins[] = {offset - 100.0, offset - 100.0};
    const double maxs[] = {offset + 100.0, offset + 100.0};
    KORMathSetOfPointsND points(2);
    const double start[] = {offset, offset};
    points.AddPoint(start);
    EXPECT_EQ(f.Minimize(KORMathIntervalND(2, mins, maxs), points, &options), 0) << offset;
    ASSERT_EQ(points.GetNumberOfPoints(), 1) << offset;
    EXPECT_NEAR(points.GetPoint(0)[0], offset + 1.0, 1e-6) << offset;
    EXPECT_NEAR(points.GetPoint(0)[1], offset + 1.0, 1e-6) << offset;
    // At most 500 iterations of a few evaluations each.
    EXPECT_LT(f._evaluations, 500 * 80) << offset;
  }
}

// A minimum beyond bounds: the descent stops on the bound, the free variables at their own optimum
// given the held ones; without "MinimizeWithInits" the box's samples start the descents.
TEST(KORMathFunctionRNMinimizeBFGS, QuadraticStopsOnTheBound)
{
  const double mins[] = {-1.0, -1.0, -1.0, -1.0};
  const double maxs[] = {2.0, 2.0, 2.0, 2.0};
  const KORMathIntervalND box(4, mins, maxs);
  const KORMathAttrString inits(AttrMinimizeWithInits);
  const KORMathAttrString bfgs(AttrBFGS);
  struct Case
  {
    const char* name;
    double centre[4];
    double minimum[4];
  } cases[] = {{"inside", {0.5, -0.25, 1.5, 0.0}, {0.5, -0.25, 1.5, 0.0}},
               {"beyond two sides", {0.5, -0.25, 3.0, -4.0}, {0.5, -0.25, 2.0, -1.0}},
               // (x0 - 3)(x1 - 0) couples a held x0 = 2 to x1: 4 x1 - 1 = 0 at the bound.
               {"coupled beyond", {3.0, 0.0, 0.0, 0.0}, {2.0, 0.25, 0.0, 0.0}}};
  for (const bool withStarts : {true, false})
    for (const Case& c : cases)
    {
      const Quadratic f(c.centre, true);
      KORMathAttrList options(bfgs);
      if (withStarts)
        options.AddAttribute(inits);
      KORMathSetOfPointsND points(4);
      const double start[] = {0.0, 0.0, 0.0, 0.0};
      points.AddPoint(start);
      EXPECT_EQ(f.Minimize(box, points, &options), 0) << c.name;
      ASSERT_GE(points.GetNumberOfPoints(), 1) << c.name;
      for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(points.GetPoint(0)[i], c.minimum[i], 1e-7) << c.name << " " << i << " " << withStarts;
    }
}
