#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathLinearX.h"
#include "KORMathMinimizeXY.h"
#include "KORMathPolynomXY.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSquareDistXYs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace
{
constexpr double kPi = std::numbers::pi;

// (x - a)^2 + 2 (y - b)^2: over a rectangle its minimum is (a, b) clamped into it.
KORMathPolynomXY Bowl(double iA, double iB)
{
  const double k[] = {iA * iA + 2.0 * iB * iB, -4.0 * iB, 2.0, -2.0 * iA, 0.0, 0.0, 1.0, 0.0, 0.0};
  return KORMathPolynomXY(2, 2, k);
}

// (1 - x)^2 + 100 (y - x^2)^2, minimum 0 at (1, 1).
KORMathPolynomXY Rosenbrock()
{
  double k[5 * 3] = {};
  k[0] = 1.0;        // 1
  k[3] = -2.0;       // -2 x
  k[6] = 1.0;        // x^2
  k[2] = 100.0;      // 100 y^2
  k[7] = -200.0;     // -200 x^2 y
  k[12] = 100.0;     // 100 x^4
  return KORMathPolynomXY(4, 2, k);
}

// The function's values only (no derivative, no interval form): the derivative-free descents.
class ValuesOnly : public KORMathFunctionXY
{
public:
  explicit ValuesOnly(const KORMathFunctionXY& iFunction) : _function(iFunction) {}
  int IsOption(long iMask) const override { return (iMask & ~OptionValue) == 0; }
  KORMathFunctionXY* Duplicate() const override { return new ValuesOnly(*this); }
  using KORMathFunctionXY::Eval;
  double Eval(const double& iX, const double& iY) const override { return _function.Eval(iX, iY); }

private:
  const KORMathFunctionXY& _function;
};

// The function's values and derivatives at points, without interval forms: grid search and Newton.
class PointsOnly : public KORMathFunctionXY
{
public:
  explicit PointsOnly(const KORMathFunctionXY& iFunction) : _function(iFunction) {}
  KORMathFunctionXY* Duplicate() const override { return new PointsOnly(*this); }
  using KORMathFunctionXY::Eval;
  double Eval(const double& iX, const double& iY) const override { return _function.Eval(iX, iY); }
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override
  {
    _function.Eval(iX, iY, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
  }

private:
  const KORMathFunctionXY& _function;
};

// sin x sin y + c x with its derivatives and, optionally, its interval forms.
class SineProduct : public KORMathFunctionXY
{
public:
  explicit SineProduct(bool iIntervals, double iSlope = 0.0) : _intervals(iIntervals), _slope(iSlope) {}
  int IsOption(long iMask) const override
  {
    return (iMask & ~(_intervals ? OptionAll : OptionValue | OptionFirstDeriv | OptionSecondDeriv)) == 0;
  }
  KORMathFunctionXY* Duplicate() const override { return new SineProduct(*this); }
  using KORMathFunctionXY::Eval;
  using KORMathFunctionXY::EvalFirstDerivX;
  using KORMathFunctionXY::EvalFirstDerivY;
  using KORMathFunctionXY::EvalSecondDerivX2;
  using KORMathFunctionXY::EvalSecondDerivXY;
  using KORMathFunctionXY::EvalSecondDerivY2;
  double Eval(const double& x, const double& y) const override { return std::sin(x) * std::sin(y) + _slope * x; }
  double EvalFirstDerivX(const double& x, const double& y) const override
  {
    return std::cos(x) * std::sin(y) + _slope;
  }
  double EvalFirstDerivY(const double& x, const double& y) const override { return std::sin(x) * std::cos(y); }
  double EvalSecondDerivX2(const double& x, const double& y) const override { return -std::sin(x) * std::sin(y); }
  double EvalSecondDerivXY(const double& x, const double& y) const override { return std::cos(x) * std::cos(y); }
  double EvalSecondDerivY2(const double& x, const double& y) const override { return -std::sin(x) * std::sin(y); }
  KORMathInterval Eval(const KORMathInterval& x, const KORMathInterval& y) const override
  {
    return x.Sin() * y.Sin() + _slope * x;
  }
  KORMathInterval EvalFirstDerivX(const KORMathInterval& x, const KORMathInterval& y) const override
  {
    return x.Cos() * y.Sin() + _slope;
  }
  KORMathInterval EvalFirstDerivY(const KORMathInterval& x, const KORMathInterval& y) const override
  {
    return x.Sin() * y.Cos();
  }
  KORMathInterval EvalSecondDerivX2(const KORMathInterval& x, const KORMathInterval& y) const override
  {
    return -(x.Sin() * y.Sin());
  }
  KORMathInterval EvalSecondDerivXY(const KORMathInterval& x, const KORMathInterval& y) const override
  {
    return x.Cos() * y.Cos();
  }
  KORMathInterval EvalSecondDerivY2(const KORMathInterval& x, const KORMathInterval& y) const override
  {
    return -(x.Sin() * y.Sin());
  }

private:
  bool _intervals;
  double _slope;
};

struct Point
{
  double x;
  double y;
};

std::vector<Point> PointsXY(const KORMathSetOfPointsND& iSet)
{
  std::vector<Point> points;
  for (long i = 0; i < iSet.GetNumberOfPoints(); ++i)
    points.push_back({iSet.GetPoint(i)[0], iSet.GetPoint(i)[1]});
  return points;
}

// The points, in any order, within the tolerance.
void ExpectPointsXY(const KORMathSetOfPointsND& iSet, std::vector<Point> iExpected, double iTolerance,
                  const std::string& iWhat)
{
  std::vector<Point> points = PointsXY(iSet);
  ASSERT_EQ(points.size(), iExpected.size()) << iWhat;
  for (const Point& expected : iExpected)
  {
    const auto near = [&](const Point& iP)
    { return std::fabs(iP.x - expected.x) <= iTolerance && std::fabs(iP.y - expected.y) <= iTolerance; };
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), near))
        << iWhat << ": no point near (" << expected.x << ", " << expected.y << ")";
  }
}

// The search modes: interval search (the polynomial's interval forms), grid search, points without
// interval forms, values only.
enum class Mode
{
  Interval,
  Grid,
  Points,
  Values
};

struct Search
{
  Mode mode;
  const char* name;
  double tolerance;
};

const Search kSearches[] = {{Mode::Interval, "interval", 1e-9},
                            {Mode::Grid, "grid", 1e-9},
                            {Mode::Points, "points", 1e-8},
                            {Mode::Values, "values", 2e-5}};

KORMathDiagnostic MinimizeIn(const KORMathFunctionXY& iFunction, Mode iMode, const KORMathInterval2D& iBox,
                      KORMathSetOfPointsND& oSolutions, KORMathAttrList iOptions)
{
  const KORMathAttrString grid(AttrGridGlobalOptimum);
  if (iMode == Mode::Grid)
    iOptions.AddAttribute(grid);
  const ValuesOnly values(iFunction);
  const PointsOnly points(iFunction);
  const KORMathFunctionXY& searched =
      iMode == Mode::Values ? static_cast<const KORMathFunctionXY&>(values)
                            : (iMode == Mode::Points ? static_cast<const KORMathFunctionXY&>(points) : iFunction);
  return searched.Minimize(iBox, oSolutions, &iOptions);
}
} // namespace

TEST(KORMathMinimizeXY, BowlInsideOnASideAndInACorner)
{
  const KORMathInterval2D box(0.0, 1.0, 0.0, 1.0);
  struct Case
  {
    const char* name;
    double a, b;
    bool interiorKept; // a minimum that InteriorExtremum keeps: inside, or on a side with flat slopes
  } cases[] = {{"inside", 0.3, 0.6, true},
               {"held by a side", 1.5, 0.4, false},
               {"held in a corner", -1.0, 2.0, false},
               {"flat on a side", 1.0, 0.25, true}};
  const KORMathAttrString interior(AttrInteriorExtremum);
  for (const Search& search : kSearches)
    for (const Case& c : cases)
      for (bool interiorOnly : {false, true})
      {
        KORMathAttrList options;
        if (interiorOnly)
          options.AddAttribute(interior);
        KORMathSetOfPointsND solutions(2);
        const std::string what = std::string(search.name) + ", " + c.name + (interiorOnly ? ", interior" : "");
        EXPECT_EQ(MinimizeIn(Bowl(c.a, c.b), search.mode, box, solutions, options), 0) << what;
        if (interiorOnly && !c.interiorKept)
          ExpectPointsXY(solutions, {}, 0.0, what);
        else
          ExpectPointsXY(solutions, {{std::clamp(c.a, 0.0, 1.0), std::clamp(c.b, 0.0, 1.0)}}, search.tolerance, what);
      }
}

TEST(KORMathMinimizeXY, RosenbrockAbsoluteMinimum)
{
  const KORMathAttrString absolute(AttrAbsoluteExtremum);
  const KORMathAttrList options(absolute);
  for (const Search& search : kSearches)
  {
    KORMathSetOfPointsND solutions(2);
    EXPECT_EQ(MinimizeIn(Rosenbrock(), search.mode, KORMathInterval2D(-2.0, 2.0, -1.0, 3.0), solutions, options), 0);
    ExpectPointsXY(solutions, {{1.0, 1.0}}, search.mode == Mode::Values ? 1e-3 : 1e-7, search.name);
  }
}

TEST(KORMathMinimizeXY, AllInteriorMinimaOfSineProduct)
{
  // sin x sin y on (0, 3 pi) x (0, 2 pi): minima -1 where one of x, y is an odd multiple of pi/2 and
  // the other of 3 pi/2 ...; the saddles (k pi, l pi) and the zero sides are no interior minima.
  const KORMathInterval2D box(0.0, 3.0 * kPi, 0.0, 2.0 * kPi);
  const std::vector<Point> minima = {{kPi / 2, 3 * kPi / 2}, {3 * kPi / 2, kPi / 2}, {5 * kPi / 2, 3 * kPi / 2}};
  const KORMathAttrString interior(AttrInteriorExtremum);
  const KORMathAttrString grid(AttrGridGlobalOptimum);
  const KORMathAttrIntegerValue samplesX(AttrSamplingPointsX, 20);
  const KORMathAttrIntegerValue samplesY(AttrSamplingPointsY, 20);
  const KORMathAttrString absolute(AttrAbsoluteExtremum);
  const SineProduct withIntervals(true);
  const SineProduct atPoints(false);

  KORMathAttrList options(interior);
  KORMathSetOfPointsND found(2);
  EXPECT_EQ(withIntervals.Minimize(box, found, &options), 0);
  ExpectPointsXY(found, minima, 1e-9, "interval search");

  // Without interval forms the grid counts decide; 20 x 20 sees every basin.
  options.AddAttribute(grid);
  options.AddAttribute(samplesX);
  options.AddAttribute(samplesY);
  found.Reset();
  EXPECT_EQ(atPoints.Minimize(box, found, &options), 0);
  ExpectPointsXY(found, minima, 1e-9, "grid search");

  options.AddAttribute(absolute);
  for (const KORMathFunctionXY* function : {static_cast<const KORMathFunctionXY*>(&withIntervals),
                                            static_cast<const KORMathFunctionXY*>(&atPoints)})
  {
    found.Reset();
    EXPECT_EQ(function->Minimize(box, found, &options), 0);
    ASSERT_EQ(found.GetNumberOfPoints(), 1);
    EXPECT_NEAR(function->Eval(found.GetPoint(0)[0], found.GetPoint(0)[1]), -1.0, 1e-15);
  }
}

TEST(KORMathMinimizeXY, ConstantFunctions)
{
  const KORMathInterval2D box(0.0, 1.0, 0.0, 1.0);
  const double constant[] = {3.5};
  const double nearlyFlat[] = {1.0, 1e-4, 1e-4, 0.0}; // 1 + 1e-4 (x + y)
  const KORMathAttrDoubleValue tolerance(AttrTolForCst, 1e-3);
  struct Case
  {
    const char* name;
    KORMathPolynomXY f;
    const KORMathAttribute* option;
    KORMathDiagnostic diagnostic;
  } cases[] = {{"constant", KORMathPolynomXY(0, 0, constant), nullptr, 2},
               {"flat within TolForCst", KORMathPolynomXY(1, 1, nearlyFlat), &tolerance, 2},
               {"not flat by default", KORMathPolynomXY(1, 1, nearlyFlat), nullptr, 0}};
  for (const Case& c : cases)
  {
    const KORMathAttrList options(c.option);
    KORMathSetOfPointsND solutions(2);
    EXPECT_EQ(c.f.Minimize(box, solutions, &options), c.diagnostic) << c.name;
    // The low corner: alone for a constant, the minimum of the slope otherwise.
    ExpectPointsXY(solutions, {{0.0, 0.0}}, 1e-12, c.name);
  }
  // sin(7 pi x) vanishes at every node of the 8 x 8 grid but is no constant.
  class Comb : public KORMathFunctionXY
  {
  public:
    KORMathFunctionXY* Duplicate() const override { return new Comb; }
    using KORMathFunctionXY::Eval;
    double Eval(const double& x, const double&) const override { return std::sin(7.0 * kPi * x); }
  } comb;
  KORMathSetOfPointsND solutions(2);
  EXPECT_EQ(comb.Minimize(box, solutions), 0);
  EXPECT_GT(solutions.GetNumberOfPoints(), 0);
}

TEST(KORMathMinimizeXY, LimitValueReadAtEveryCall)
{
  // sin x sin y + 0.05 x: the three interior minima rise with x, about -0.92, -0.76 and -0.61.
  const SineProduct f(true, 0.05);
  const KORMathInterval2D box(0.0, 3.0 * kPi, 0.0, 2.0 * kPi);
  const KORMathAttrString interior(AttrInteriorExtremum);
  KORMathAttrDoubleValue limit(AttrLimitValue, 0.0);
  KORMathAttrList options(interior);
  options.AddAttribute(limit);
  for (const auto& [value, count] : std::vector<std::pair<double, long>>{{0.0, 3}, {-0.7, 2}, {-0.9, 1}, {-2.0, 0}})
  {
    limit.SetValue(value);
    KORMathSetOfPointsND found(2);
    EXPECT_EQ(f.Minimize(box, found, &options), 0);
    ASSERT_EQ(found.GetNumberOfPoints(), count) << value;
    for (long i = 0; i < count; ++i)
    {
      const double* p = found.GetPoint(i);
      EXPECT_LE(f.Eval(p[0], p[1]), value);
      EXPECT_NEAR(f.EvalFirstDerivX(p[0], p[1]), 0.0, 1e-12);
      EXPECT_NEAR(f.EvalFirstDerivY(p[0], p[1]), 0.0, 1e-12);
    }
  }
}

TEST(KORMathMinimizeXY, SquaredDistanceOfSkewLines)
{
  // Lines P + s U and Q + t V: the common perpendicular from the 2 x 2 normal equations.
  struct Case
  {
    double p[3], u[3], q[3], v[3];
  } cases[] = {{{0, 0, 0}, {1, 1, 0}, {0, 1, 2}, {1, -1, 1}}, {{1, -2, 0.5}, {0.3, 1, -2}, {-1, 0, 3}, {2, 0.5, 1}}};
  for (const Case& c : cases)
  {
    const KORMathLinearX x1(c.p[0], c.u[0]), y1(c.p[1], c.u[1]), z1(c.p[2], c.u[2]);
    const KORMathLinearX x2(c.q[0], c.v[0]), y2(c.q[1], c.v[1]), z2(c.q[2], c.v[2]);
    const KORMathFunctionX* first[] = {&x1, &y1, &z1};
    const KORMathFunctionX* second[] = {&x2, &y2, &z2};
    const KORMathSquareDistXYs distance(3, first, second);
    double uu = 0, uv = 0, vv = 0, wu = 0, wv = 0;
    for (int i = 0; i < 3; ++i)
    {
      const double w = c.p[i] - c.q[i];
      uu += c.u[i] * c.u[i];
      uv += c.u[i] * c.v[i];
      vv += c.v[i] * c.v[i];
      wu += w * c.u[i];
      wv += w * c.v[i];
    }
    const double determinant = uu * vv - uv * uv;
    const double s = (uv * wv - vv * wu) / determinant;
    const double t = (uu * wv - uv * wu) / determinant;

    const KORMathAttrString absolute(AttrAbsoluteExtremum);
    const KORMathAttrString interior(AttrInteriorExtremum);
    const KORMathAttrDoubleValue limit(AttrLimitValue, 1e6);
    KORMathAttrList options(absolute);
    options.AddAttribute(interior);
    options.AddAttribute(limit);
    KORMathSetOfPointsND found(2);
    EXPECT_EQ(distance.Minimize(KORMathInterval2D(-5.0, 5.0, -5.0, 5.0), found, &options), 0);
    ExpectPointsXY(found, {{s, t}}, 1e-10, "skew lines");
  }
}

TEST(KORMathMinimizeXY, MaximizeKeepsMaximaNotBelowTheLimit)
{
  // 1 - (x - 0.3)^2 - 2 (y - 0.6)^2, maximum 1 at (0.3, 0.6).
  KORMathPolynomXY f = Bowl(0.3, 0.6);
  f *= -1.0;
  f += 1.0;
  const KORMathInterval2D box(0.0, 1.0, 0.0, 1.0);
  KORMathAttrDoubleValue limit(AttrLimitValue, 0.5);
  const KORMathAttrList options(limit);
  KORMathSetOfPointsND found(2);
  EXPECT_EQ(f.Maximize(box, found, &options), 0);
  ExpectPointsXY(found, {{0.3, 0.6}}, 1e-10, "limit 0.5");
  limit.SetValue(1.5);
  found.Reset();
  EXPECT_EQ(f.Maximize(box, found, &options), 0);
  EXPECT_EQ(found.GetNumberOfPoints(), 0);
}

namespace
{
// A search step of its own, as a subclass builds one: it records how it was called and works
// through the protected services.
class OwnStep : public KORMathMinimizeXY
{
public:
  using KORMathMinimizeXY::KORMathMinimizeXY;
  KORMathDiagnostic FMinimize(const KORMathInterval2D& iBox, KORMathSetOfPointsND& ioSolutions, long iFlags,
                              double& ioBest, long iSamplesX, long iSamplesY) override
  {
    flags.push_back(iFlags);
    if (!(iFlags & FlagIntervalSearch))
      return KORMathMinimizeXY::FMinimize(iBox, ioSolutions, iFlags, ioBest, iSamplesX, iSamplesY);
    intervalNewton = MinimizeIntervalNewton(iBox);
    return DMinimize(iBox, iFlags | FlagIntervalSearch, ioBest, 2, 2);
  }
  std::vector<long> flags;
  int intervalNewton = 0;
};
} // namespace

TEST(KORMathMinimizeXY, SubclassSearchStep)
{
  const KORMathPolynomXY f = Bowl(0.3, 0.6);
  const KORMathInterval2D box(0.0, 1.0, 0.0, 1.0);
  const KORMathAttrString interior(AttrInteriorExtremum);
  const KORMathAttrString absolute(AttrAbsoluteExtremum);
  const KORMathAttrString grid(AttrGridGlobalOptimum);
  KORMathAttrList options(interior);
  options.AddAttribute(absolute);

  OwnStep step(&f);
  KORMathSetOfPointsND found(2);
  EXPECT_EQ(step.Minimize(box, found, &options), 0);
  ExpectPointsXY(found, {{0.3, 0.6}}, 1e-10, "own step");
  ASSERT_EQ(step.flags.size(), 1u);
  EXPECT_EQ(step.flags[0], KORMathMinimizeXY::FlagInterior | KORMathMinimizeXY::FlagIntervalSearch |
                               KORMathMinimizeXY::FlagAbsolute);
  EXPECT_EQ(step.intervalNewton, 1);

  options.AddAttribute(grid);
  found.Reset();
  EXPECT_EQ(step.Minimize(box, found, &options), 0);
  ExpectPointsXY(found, {{0.3, 0.6}}, 1e-10, "own step, grid");
  ASSERT_EQ(step.flags.size(), 2u);
  EXPECT_EQ(step.flags[1] & KORMathMinimizeXY::FlagIntervalSearch, 0);

  // Without interval forms the interval Newton steps give up.
  const ValuesOnly values(f);
  OwnStep valuesStep(&values);
  options.RemoveAttribute(AttrGridGlobalOptimum);
  found.Reset();
  EXPECT_EQ(valuesStep.Minimize(box, found, &options), 0);
  EXPECT_EQ(valuesStep.intervalNewton, -1);
  ExpectPointsXY(found, {{0.3, 0.6}}, 2e-5, "values, own step");
}

TEST(KORMathMinimizeXY, LocalMinimizationAndBoundedNewton)
{
  const SineProduct f(false);
  KORMathMinimizeXY minimizer(&f);
  const KORMathInterval2D box(0.0, 3.0 * kPi, 0.0, 2.0 * kPi);
  struct Case
  {
    const char* name;
    Point start;
    Point minimum;
  } cases[] = {{"in a basin", {kPi / 2 + 0.4, 3 * kPi / 2 - 0.3}, {kPi / 2, 3 * kPi / 2}},
               {"at a saddle", {kPi, kPi}, {kPi / 2, 3 * kPi / 2}}};
  for (const Case& c : cases)
  {
    const double start[2] = {c.start.x, c.start.y};
    double reached[2] = {};
    EXPECT_EQ(minimizer.LocalMinimization(box, start, reached), 0) << c.name;
    // From the saddle any neighbouring basin will do: the value tells.
    EXPECT_NEAR(f.Eval(reached[0], reached[1]), -1.0, 1e-14) << c.name;
    if (std::string(c.name) == "in a basin")
    {
      EXPECT_NEAR(reached[0], c.minimum.x, 1e-9);
      EXPECT_NEAR(reached[1], c.minimum.y, 1e-9);
    }
  }
  // Kept in the bounds: the bowl's minimum outside them gives the nearest corner.
  const KORMathPolynomXY bowl = Bowl(2.0, -1.0);
  KORMathMinimizeXY onBowl(&bowl);
  double point[2] = {0.5, 0.5};
  EXPECT_EQ(onBowl.MinimizeNewton(point, KORMathInterval2D(0.0, 1.0, 0.0, 1.0)), 1);
  EXPECT_EQ(point[0], 1.0);
  EXPECT_EQ(point[1], 0.0);
}

TEST(KORMathMinimizeXY, GridMaximizeGivesTheHighestMaximumFirst)
{
  // sin x sin y + 0.1 x on (0, 3 pi) x (0, 2 pi), searched at points on a 9 x 6 grid as the curvature
  // analysis asks: maxima where sin y = sin x = +-1 up to the tilt, cos x = -+0.1. The highest is at
  // x = 2 pi + acos(-0.1), y = pi / 2, value sqrt(0.99) + 0.1 x.
  const SineProduct f(false, 0.1);
  const KORMathInterval2D box(0.0, 3.0 * kPi, 0.0, 2.0 * kPi);
  const KORMathAttrString grid(AttrGridGlobalOptimum);
  const KORMathAttrIntegerValue samplesX(AttrSamplingPointsX, 9);
  const KORMathAttrIntegerValue samplesY(AttrSamplingPointsY, 6);
  const KORMathAttrDoubleValue constant(AttrTolForCst, 0.5);
  KORMathAttrList options(grid);
  options.AddAttribute(samplesX);
  options.AddAttribute(samplesY);
  options.AddAttribute(constant);
  KORMathSetOfPointsND found(2);
  EXPECT_EQ(f.Maximize(box, found, &options), 0);
  ASSERT_GE(found.GetNumberOfPoints(), 1);
  const double x = 2.0 * kPi + std::acos(-0.1);
  EXPECT_NEAR(found.GetPoint(0)[0], x, 1e-9);
  EXPECT_NEAR(found.GetPoint(0)[1], kPi / 2, 1e-9);
  EXPECT_NEAR(f.Eval(found.GetPoint(0)[0], found.GetPoint(0)[1]), std::sqrt(0.99) + 0.1 * x, 1e-14);
  for (long i = 1; i < found.GetNumberOfPoints(); ++i)
    EXPECT_LE(f.Eval(found.GetPoint(i)[0], found.GetPoint(i)[1]), f.Eval(found.GetPoint(0)[0], found.GetPoint(0)[1]));

  // Flat within TolForCst: diagnostic 2 and the low corner alone.
  const SineProduct flat(false, 0.0);
  const KORMathAttrDoubleValue wide(AttrTolForCst, 3.0);
  options.AddAttribute(wide);
  found.Reset();
  EXPECT_EQ(flat.Maximize(box, found, &options), 2);
  ExpectPointsXY(found, {{0.0, 0.0}}, 1e-12, "flat");
}
