#include "KORMathFractionXY.h"
#include "KORMathFractionXYDel.h"
#include "KORMathIntervalND.h"
#include "KORMathLinearX.h"
#include "KORMathLinearXY.h"
#include "KORMathByPartsXY.h"
#include "KORMathByPartsXYDel.h"
#include "KORMathPolynomX.h"
#include "KORMathPolynomXY.h"
#include "KORMathSingleMemoryXY.h"
#include "KORMathSingleMemoryXYDel.h"
#include "KORMathSquareDistXYs.h"
#include "KORMathSumXYsDel.h"
#include "KORMathTestQuadric.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
using ClosedXY = std::function<long double(long double, long double)>;
using OwnedXY = std::unique_ptr<KORMathFunctionXY>;
using OwnedX = std::unique_ptr<KORMathFunctionX>;

// 1 - x + 2 y + x y - 0.5 x^2 y^2 + 0.25 x^3 y, degrees (3, 2), K[k][l] at 3 k + l.
const double kCubicByQuadratic[] = {1.0, 2.0, 0.0, -1.0, 1.0, 0.0, 0.0, 0.0, -0.5, 0.0, 0.25, 0.0};
long double CubicByQuadratic(long double x, long double y)
{
  return 1 - x + 2 * y + x * y - 0.5L * x * x * y * y + 0.25L * x * x * x * y;
}

// A user kind with values only: every partial is the base's numerical one.
class Wave : public KORMathFunctionXY
{
public:
  using KORMathFunctionXY::Eval;
  double Eval(const double& iX, const double& iY) const override { return std::sin(iX) * std::cos(2.0 * iY); }
  KORMathFunctionXY* Duplicate() const override { return new Wave; }
};

struct KindXY
{
  std::string name;
  OwnedXY function;
  ClosedXY truth;
  bool intervals;
};

std::vector<KindXY> KindsXY()
{
  std::vector<KindXY> kinds;
  const auto add = [&kinds](const char* iName, KORMathFunctionXY* iFunction, ClosedXY iTruth, bool iIntervals = true)
  { kinds.push_back({iName, OwnedXY(iFunction), std::move(iTruth), iIntervals}); };
  const double square[] = {1.0, 0.0, 1.0}; // 1 + t^2
  add("polynomial", new KORMathPolynomXY(3, 2, kCubicByQuadratic), CubicByQuadratic);
  add("linear", new KORMathLinearXY(1.5, -2.0, 0.5),
      [](long double x, long double y) { return 1.5L * x - 2 * y + 0.5L; });
  add("sum", new KORMathSumXYsDel(new KORMathTrigonometricX(2.0, -1.0, 0.5, 3.0), new KORMathPolynomX(2, square)),
      [](long double x, long double y) { return 2 * std::cos(3 * x) - std::sin(3 * x) + 0.5L + 1 + y * y; });
  {
    // Left of x = 0.5: (x + 1)^2 + (y + 1); right: 2.25 + 3 (x - 0.5) + (y + 1)^2; each in its local parameters.
    const double breaksX[] = {-1.0, 0.5, 2.0};
    const double breaksY[] = {-1.0, 2.0};
    const double left[] = {0.0, 1.0, 0.0, 0.0, 1.0, 0.0};   // degrees (2, 1): lx^2 + ly
    const double right[] = {2.25, 0.0, 1.0, 3.0, 0.0, 0.0}; // degrees (1, 2): 2.25 + ly^2 + 3 lx
    const KORMathFunctionXY* pieces[] = {new KORMathPolynomXY(2, 1, left), new KORMathPolynomXY(1, 2, right)};
    add("piecewise", new KORMathPiecewiseXYDel(2, breaksX, 1, breaksY, pieces),
        [](long double x, long double y)
        { return x < 0.5L ? (x + 1) * (x + 1) + (y + 1) : 2.25L + 3 * (x - 0.5L) + (y + 1) * (y + 1); });
  }
  const double numerator[] = {1.0, 0.0, 0.0, 1.0};   // 1 + x y, degrees (1, 1)
  const double denominator[] = {2.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0}; // 2 + y^2 + x^2, degrees (2, 2)
  const ClosedXY quotient = [](long double x, long double y) { return (1 + x * y) / (2 + x * x + y * y); };
  const auto newFraction = [&]
  { return new KORMathFractionXYDel(new KORMathPolynomXY(1, 1, numerator), new KORMathPolynomXY(2, 2, denominator)); };
  add("fraction", newFraction(), quotient);
  add("memory", new KORMathSingleMemoryXYDel(newFraction(), -1.0, 0.0), quotient);
  {
    // C1(x) = (cos x, x), C2(y) = (y^2, sin y).
    const KORMathTrigonometricX cosine(1.0, 0.0, 0.0, 1.0), sine(0.0, 1.0, 0.0, 1.0);
    const KORMathLinearX identity(0.0, 1.0);
    const double parabola[] = {0.0, 0.0, 1.0};
    const KORMathPolynomX squared(2, parabola);
    const KORMathFunctionX* first[] = {&cosine, &identity};
    const KORMathFunctionX* second[] = {&squared, &sine};
    add("square distance", KORMathSquareDistXYs(2, first, second).DeepDuplicate(),
        [](long double x, long double y)
        {
          const long double dx = std::cos(x) - y * y, dy = x - std::sin(y);
          return dx * dx + dy * dy;
        });
  }
  {
    // F(a, b, c) = a^2 + b c + c^3 on X = x + y^2, Y = sin x + y, Z = 0.5 x - y + 1.
    static const KORMathTestQuadric quadric;
    static const double xCoefficients[] = {0.0, 0.0, 1.0, 1.0, 0.0, 0.0};
    static const KORMathPolynomXY inner0(1, 2, xCoefficients);
    static const KORMathTrigonometricX sine(0.0, 1.0, 0.0, 1.0);
    static const KORMathLinearX identity(0.0, 1.0);
    static const KORMathSumXYs inner1(&sine, &identity);
    static const KORMathLinearXY inner2(0.5, -1.0, 1.0);
    add("implicit composed with a patch", quadric.CreateCompositionXY(&inner0, &inner1, &inner2),
        [](long double x, long double y)
        { return KORMathTestQuadric::Truth(x + y * y, std::sin(x) + y, 0.5L * x - y + 1); });
  }
  add("values only", new Wave, [](long double x, long double y) { return std::sin(x) * std::cos(2 * y); }, false);
  return kinds;
}

// A partial derivative of the closed form by nested central differences in extended precision.
long double Partial(const ClosedXY& iF, long double x, long double y, int iOrderX, int iOrderY)
{
  if (iOrderX == 0 && iOrderY == 0)
    return iF(x, y);
  const long double h = 1e-3L;
  const bool alongX = iOrderX > 0;
  const auto at = [&](long double iStep)
  {
    return alongX ? Partial(iF, x + iStep, y, iOrderX - 1, iOrderY) : Partial(iF, x, y + iStep, iOrderX, iOrderY - 1);
  };
  return (at(-2 * h) - 8 * at(-h) + 8 * at(h) - at(2 * h)) / (12 * h);
}

double Tolerance(int iOrder, long double iValue)
{
  const double scale = 1.0 + std::fabs(static_cast<double>(iValue));
  const double relative[] = {1e-13, 1e-9, 1e-7, 2e-4};
  return relative[iOrder] * scale;
}
} // namespace

TEST(KORMathFunctionXYKinds, ValuesAndPartialsMatchTheClosedForms)
{
  for (const KindXY& kind : KindsXY())
  {
    SCOPED_TRACE(kind.name);
    const KORMathFunctionXY& f = *kind.function;
    for (auto [x, y] : {std::pair{-0.7, 0.3}, std::pair{0.3, -0.4}, std::pair{1.1, 0.8}})
    {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      // Orders (0, 0), (1, 0), (0, 1), (2, 0), (1, 1), (0, 2), (3, 0), (2, 1), (1, 2), (0, 3).
      const int orders[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
      const double actual[10] = {f.Eval(x, y),
                                 f.EvalFirstDerivX(x, y),
                                 f.EvalFirstDerivY(x, y),
                                 f.EvalSecondDerivX2(x, y),
                                 f.EvalSecondDerivXY(x, y),
                                 f.EvalSecondDerivY2(x, y),
                                 f.EvalThirdDerivX3(x, y),
                                 f.EvalThirdDerivX2Y(x, y),
                                 f.EvalThirdDerivXY2(x, y),
                                 f.EvalThirdDerivY3(x, y)};
      long double expected[10];
      for (int k = 0; k < 10; ++k)
      {
        expected[k] = Partial(kind.truth, x, y, orders[k][0], orders[k][1]);
        EXPECT_NEAR(actual[k], static_cast<double>(expected[k]), Tolerance(orders[k][0] + orders[k][1], expected[k]))
            << "order " << orders[k][0] << ", " << orders[k][1];
      }
      // The masked form gives the same in one call.
      double masked[6];
      f.Eval(x, y, 7, &masked[0], &masked[1], &masked[2], &masked[3], &masked[4], &masked[5]);
      for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(masked[k], actual[k], Tolerance(orders[k][0] + orders[k][1], expected[k])) << k;
      // Derivatives and iso-parametric functions as functions of their own.
      const OwnedXY derivX(f.CreateDerivX()), derivY(f.CreateDerivY());
      EXPECT_NEAR(derivX->Eval(x, y), actual[1], Tolerance(1, expected[1]));
      EXPECT_NEAR(derivX->EvalFirstDerivY(x, y), static_cast<double>(expected[4]), Tolerance(2, expected[4]));
      EXPECT_NEAR(derivY->Eval(x, y), actual[2], Tolerance(1, expected[2]));
      EXPECT_NEAR(derivY->EvalFirstDerivY(x, y), static_cast<double>(expected[5]), Tolerance(2, expected[5]));
      const OwnedX alongY(f.CreateIsoparX(x)), alongX(f.CreateIsoparY(y));
      EXPECT_NEAR(alongY->Eval(y), actual[0], Tolerance(0, expected[0]));
      EXPECT_NEAR(alongY->EvalFirstDeriv(y), static_cast<double>(expected[2]), Tolerance(1, expected[2]));
      EXPECT_NEAR(alongX->Eval(x), actual[0], Tolerance(0, expected[0]));
      EXPECT_NEAR(alongX->EvalSecondDeriv(x), static_cast<double>(expected[3]), Tolerance(2, expected[3]));
      // A deep copy evaluates alike and owns what it needs.
      const OwnedXY copy(f.DeepDuplicate());
      EXPECT_DOUBLE_EQ(copy->Eval(x, y), actual[0]);
    }
  }
}

TEST(KORMathFunctionXYKinds, IntervalFormsEncloseDenseSamples)
{
  const KORMathInterval rectangles[][2] = {{KORMathInterval(-0.9, 0.4), KORMathInterval(-0.5, 0.7)},
                                           {KORMathInterval(0.2, 1.3), KORMathInterval(0.1, 0.9)},
                                           {KORMathInterval(-0.95, 1.9), KORMathInterval(-0.9, 1.0)}};
  for (const KindXY& kind : KindsXY())
  {
    if (!kind.intervals)
      continue;
    SCOPED_TRACE(kind.name);
    const KORMathFunctionXY& f = *kind.function;
    EXPECT_TRUE(f.IsOption(KORMathFunctionXY::OptionAll));
    for (const auto& [u, v] : rectangles)
    {
      SCOPED_TRACE(testing::Message() << "[" << u.GetLow() << ", " << u.GetHigh() << "] x [" << v.GetLow() << ", "
                                      << v.GetHigh() << "]");
      KORMathInterval range[6];
      f.Eval(u, v, 0x70, &range[0], &range[1], &range[2], &range[3], &range[4], &range[5]);
      EXPECT_EQ(range[0], f.Eval(u, v));
      EXPECT_EQ(range[1], f.EvalFirstDerivX(u, v));
      EXPECT_EQ(range[5], f.EvalSecondDerivY2(u, v));
      const KORMathInterval image = f.ComputeOptimalImage(u, v);
      const double slack = 1e-12 * (1.0 + range[0].Norm());
      EXPECT_GE(image.GetLow(), range[0].GetLow() - slack);
      EXPECT_LE(image.GetHigh(), range[0].GetHigh() + slack);
      double low = INFINITY, high = -INFINITY;
      const int n = 60;
      for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
        {
          const double x = u.GetLow() + u.Width() * i / n, y = v.GetLow() + v.Width() * j / n;
          const double value = static_cast<double>(kind.truth(x, y));
          low = std::fmin(low, value);
          high = std::fmax(high, value);
          ASSERT_TRUE(image.IsContaining(value, 1e-13)) << x << ", " << y;
          double partials[6];
          f.Eval(x, y, 7, &partials[0], &partials[1], &partials[2], &partials[3], &partials[4], &partials[5]);
          for (int k = 0; k < 6; ++k)
            ASSERT_TRUE(range[k].IsContaining(partials[k], 1e-12)) << k << " at " << x << ", " << y;
        }
      // Tight: the sampled range up to the sampling step.
      EXPECT_NEAR(image.GetLow(), low, 2e-3 * (1.0 + image.Width()));
      EXPECT_NEAR(image.GetHigh(), high, 2e-3 * (1.0 + image.Width()));
    }
  }
}

// Many random rectangles of every size: the interval form and the optimal image enclose the exact
// values at the nodes of a grid, and stay within a small factor of the sampled range (the interval
// form only for the polynomial kinds, whose Bernstein hull is tight).
TEST(KORMathFunctionXYKinds, ImagesOfRandomRectanglesEncloseSamplesAndStayTight)
{
  std::mt19937 generator(15);
  std::uniform_real_distribution<double> place(0.0, 1.0);
  std::uniform_real_distribution<double> logSize(-4.0, 0.0);
  const std::vector<std::string> polynomials = {"polynomial", "linear", "piecewise"};
  for (const KindXY& kind : KindsXY())
  {
    if (!kind.intervals)
      continue;
    SCOPED_TRACE(kind.name);
    const KORMathFunctionXY& f = *kind.function;
    const bool polynomial = std::find(polynomials.begin(), polynomials.end(), kind.name) != polynomials.end();
    double worstNatural = 0.0, worstOptimal = 0.0;
    for (int trial = 0; trial < 120; ++trial)
    {
      // Inside [-0.95, 1.9] x [-0.9, 1.0], where every kind is defined.
      const double width = 2.85 * std::pow(10.0, logSize(generator)), height = 1.9 * std::pow(10.0, logSize(generator));
      const double x0 = -0.95 + (2.85 - width) * place(generator), y0 = -0.9 + (1.9 - height) * place(generator);
      const KORMathInterval u(x0, x0 + width), v(y0, y0 + height);
      const KORMathInterval natural = f.Eval(u, v);
      const KORMathInterval optimal = f.ComputeOptimalImage(u, v);
      long double low = INFINITY, high = -INFINITY;
      const int n = 12;
      for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
        {
          const double x = std::min(u.GetHigh(), u.GetLow() + u.Width() * i / n);
          const double y = std::min(v.GetHigh(), v.GetLow() + v.Width() * j / n);
          const long double value = kind.truth(x, y);
          low = std::min(low, value);
          high = std::max(high, value);
          // Long double truth against double bounds: a bound may sit within the truth's own rounding.
          const long double slack = 1e-17L * (1 + std::fabs(value));
          ASSERT_TRUE(natural.GetLow() <= value + slack && value - slack <= natural.GetHigh()) << x << ", " << y;
          ASSERT_TRUE(optimal.GetLow() <= value + slack && value - slack <= optimal.GetHigh()) << x << ", " << y;
        }
      const double range = static_cast<double>(high - low);
      if (range < 1e-9)
        continue;
      worstNatural = std::max(worstNatural, natural.Width() / range);
      worstOptimal = std::max(worstOptimal, optimal.Width() / range);
    }
    EXPECT_LT(worstOptimal, 1.5);
    if (polynomial)
    {
      EXPECT_LT(worstNatural, 2.0);
    }
  }
}

TEST(KORMathFunctionXYKinds, OptimalImagesOfPolynomialsAndRationalPatchesAreExact)
{
  // 1 - (x - 0.3)^2 - 2 (y + 0.2)^2 + x y, concave: its maximum where the gradient vanishes,
  // (1.6 / 7, -1 / 7), its minimum at the corner (-1, 1).
  const double p[] = {0.83, -0.8, -2.0, 0.6, 1.0, 0.0, -1.0, 0.0, 0.0};
  const KORMathPolynomXY f(2, 2, p);
  const long double x0 = 1.6L / 7, y0 = -1.0L / 7;
  const long double top = 1 - (x0 - 0.3L) * (x0 - 0.3L) - 2 * (y0 + 0.2L) * (y0 + 0.2L) + x0 * y0;
  const KORMathInterval image = f.ComputeOptimalImage(KORMathInterval(-1.0, 1.0), KORMathInterval(-1.0, 1.0));
  EXPECT_GE(image.GetHigh(), static_cast<double>(top));
  EXPECT_LT(image.GetHigh() - static_cast<double>(top), 1e-12);
  const double corner = f.Eval(-1.0, 1.0);
  EXPECT_LE(image.GetLow(), corner);
  EXPECT_LT(corner - image.GetLow(), 1e-12);

  // 2 x (1 + y) / (1 + x^2) on [0, 2] x [0, 1]: the circle's y-coordinate scaled; maximum 2 at (1, 1),
  // inside in x. Both polynomials of degrees (2, 1).
  const double numerator[] = {0.0, 0.0, 2.0, 2.0, 0.0, 0.0};
  const double denominator[] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0};
  const KORMathPolynomXY n(2, 1, numerator), d(2, 1, denominator);
  const KORMathSingleMemoryXY memory(&d, -1.0, 0.0);
  const KORMathFractionXY rational(&n, &memory);
  const KORMathInterval arc = rational.ComputeOptimalImage(KORMathInterval(0.0, 2.0), KORMathInterval(0.0, 1.0));
  EXPECT_GE(arc.GetHigh(), 2.0);
  EXPECT_LT(arc.GetHigh() - 2.0, 1e-12);
  EXPECT_LE(arc.GetLow(), 0.0);
  EXPECT_GT(arc.GetLow(), -1e-12);
}

TEST(KORMathFunctionXYKinds, GridFormLaysNodesOutRowByRow)
{
  const KORMathPolynomXY polynomial(3, 2, kCubicByQuadratic);
  const Wave wave;
  const double mins[] = {-0.5, 1.0}, maxs[] = {0.7, 2.1};
  const KORMathIntervalND box(2, mins, maxs);
  for (const KORMathFunctionXY* f : {static_cast<const KORMathFunctionXY*>(&polynomial),
                                     static_cast<const KORMathFunctionXY*>(&wave)})
  {
    SCOPED_TRACE(f->IsA());
    const long counts[] = {2, 3};
    double values[6], du[6], dv[6], duu[6], duv[6], dvv[6];
    f->Eval(box, counts, 7, values, du, dv, duu, duv, dvv);
    for (long i = 0; i < 2; ++i)
      for (long j = 0; j < 3; ++j)
      {
        const double x = i == 0 ? -0.5 : 0.7;
        const double y = j == 2 ? 2.1 : 1.0 + j * ((2.1 - 1.0) / 2.0);
        const long k = i * 3 + j;
        EXPECT_DOUBLE_EQ(values[k], f->Eval(x, y)) << i << ", " << j;
        EXPECT_DOUBLE_EQ(du[k], f->EvalFirstDerivX(x, y));
        EXPECT_DOUBLE_EQ(dv[k], f->EvalFirstDerivY(x, y));
        EXPECT_DOUBLE_EQ(duv[k], f->EvalSecondDerivXY(x, y));
      }
    // One node in a direction is the low end; unasked outputs stay; null outputs are skipped.
    const long single[] = {1, 2};
    double only[2] = {0.0, 0.0}, untouched[2] = {7.0, 7.0};
    f->Eval(box, single, 1, only, untouched, nullptr, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(only[0], f->Eval(-0.5, 1.0));
    EXPECT_DOUBLE_EQ(only[1], f->Eval(-0.5, 2.1));
    EXPECT_EQ(untouched[0], 7.0);
  }
}

// The squared distance's grid form evaluates each curve once per node of its axis: node for node it
// gives the point form's very values, in every dimension (above three, the node-by-node form) and for
// grids of up to 64 nodes per axis and beyond.
TEST(KORMathFunctionXYKinds, SquareDistanceGridGivesThePointFormsValues)
{
  const KORMathTrigonometricX cosine(1.0, 0.0, 0.0, 1.0), sine(0.0, 1.0, 0.0, 1.0);
  const KORMathLinearX identity(0.0, 1.0), slope(0.5, -2.0);
  const double cubic[] = {0.3, -1.0, 0.5, 2.0};
  const KORMathPolynomX polynomial(3, cubic);
  const KORMathFunctionX* first[] = {&cosine, &identity, &polynomial, &sine};
  const KORMathFunctionX* second[] = {&polynomial, &sine, &slope, &cosine};
  const double mins[] = {-0.5, 1.0}, maxs[] = {0.7, 2.1};
  const KORMathIntervalND box(2, mins, maxs);
  struct Case
  {
    long dimension, countX, countY, mask;
  };
  const Case cases[] = {{1, 10, 10, 1}, {2, 3, 4, 3}, {3, 10, 10, 1}, {3, 7, 5, 7}, {3, 1, 3, 7},
                        {3, 64, 2, 3}, {3, 65, 3, 1}, {4, 4, 3, 7}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << "dimension " << c.dimension << ", " << c.countX << " x " << c.countY
                                    << ", mask " << c.mask);
    const KORMathSquareDistXYs distance(c.dimension, first, second);
    const long counts[] = {c.countX, c.countY};
    const std::size_t nodes = static_cast<std::size_t>(c.countX * c.countY);
    std::vector<double> grid(6 * nodes, 7.0);
    double* out[6];
    for (std::size_t k = 0; k < 6; ++k)
      out[k] = grid.data() + k * nodes;
    distance.Eval(box, counts, c.mask, out[0], out[1], out[2], out[3], out[4], out[5]);
    for (long i = 0; i < c.countX; ++i)
      for (long j = 0; j < c.countY; ++j)
      {
        const double x = c.countX < 2        ? mins[0]
                         : i == c.countX - 1 ? maxs[0]
                                             : mins[0] + i * ((maxs[0] - mins[0]) / (c.countX - 1));
        const double y = j == c.countY - 1 ? maxs[1] : mins[1] + j * ((maxs[1] - mins[1]) / (c.countY - 1));
        double point[6] = {7.0, 7.0, 7.0, 7.0, 7.0, 7.0};
        distance.Eval(x, y, c.mask, &point[0], &point[1], &point[2], &point[3], &point[4], &point[5]);
        const std::size_t node = static_cast<std::size_t>(i * c.countY + j);
        for (std::size_t k = 0; k < 6; ++k)
          EXPECT_EQ(out[k][node], point[k]) << "node " << i << ", " << j << ", output " << k;
      }
  }
  // Independent truth: two lines in space, (t, 0, 0) and (1, s, 2), at distance^2 (x - 1)^2 + y^2 + 4.
  const KORMathLinearX zero(0.0, 0.0), one(1.0, 0.0), two(2.0, 0.0);
  const KORMathFunctionX* lineA[] = {&identity, &zero, &zero};
  const KORMathFunctionX* lineB[] = {&one, &identity, &two};
  const long counts[] = {5, 4};
  double values[20];
  KORMathSquareDistXYs(3, lineA, lineB).Eval(box, counts, 1, values, nullptr, nullptr, nullptr, nullptr, nullptr);
  for (long i = 0; i < 5; ++i)
    for (long j = 0; j < 4; ++j)
    {
      const double x = -0.5 + i * 0.3, y = 1.0 + j * (1.1 / 3.0);
      EXPECT_NEAR(values[i * 4 + j], (x - 1.0) * (x - 1.0) + y * y + 4.0, 1e-13);
    }
}

TEST(KORMathFunctionXYKinds, OptionsAreASubsetTest)
{
  const Wave wave;
  EXPECT_TRUE(wave.IsOption(1 | 2 | 4 | 8));
  EXPECT_FALSE(wave.IsOption(0x10));
  EXPECT_EQ(wave.ComputeOptimalImage(KORMathInterval(0.0, 1.0), KORMathInterval(0.0, 1.0)),
            KORMathInterval::WholeLine());
  const KORMathPolynomXY polynomial(3, 2, kCubicByQuadratic);
  EXPECT_TRUE(polynomial.IsOption(0x70));
  EXPECT_FALSE(polynomial.IsOption(0x80));
  // A derivative serves one order less in intervals; a fraction only what both parts serve.
  const OwnedXY derivative(polynomial.CreateDerivX());
  const OwnedXY waveDerivative(wave.CreateDerivY());
  EXPECT_FALSE(waveDerivative->IsOption(0x10));
  EXPECT_TRUE(waveDerivative->IsOption(7));
  const KORMathFractionXY mixed(&polynomial, &wave);
  EXPECT_TRUE(mixed.IsOption(7));
  EXPECT_FALSE(mixed.IsOption(0x20));
  // Compositions along curves need the curves' interval forms too.
  const KORMathTrigonometricX cosine(1.0, 0.0, 0.0, 1.0);
  const OwnedX alongCosine(polynomial.CreateCompositionX(&cosine, &cosine));
  EXPECT_TRUE(alongCosine->IsOption(0x70));
  const OwnedX alongWave(wave.CreateCompositionX(&cosine, &cosine));
  EXPECT_FALSE(alongWave->IsOption(0x10));
}

TEST(KORMathFunctionXYKinds, SingleMemoryComputesASharedDenominatorOnce)
{
  // The denominator counts the point evaluations that reach it.
  class Counted : public KORMathPolynomXY
  {
  public:
    using KORMathPolynomXY::KORMathPolynomXY;
    using KORMathPolynomXY::Eval;
    void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
              double* oFxy, double* oFyy) const override
    {
      ++calls;
      KORMathPolynomXY::Eval(iX, iY, iMask, oF, oFx, oFy, oFxx, oFxy, oFyy);
    }
    mutable int calls = 0;
  };
  const double w[] = {2.0, 0.5, 0.25, 0.0};
  const Counted denominator(1, 1, w);
  const KORMathSingleMemoryXY shared(&denominator, -1.0, 0.0);
  const double cx[] = {1.0, 1.0, 0.0, 0.0}, cy[] = {0.0, 0.0, 1.0, 0.0}, cz[] = {3.0, 0.0, 0.0, 1.0};
  const KORMathPolynomXY nx(1, 1, cx), ny(1, 1, cy), nz(1, 1, cz);
  const KORMathFractionXY fx(&nx, &shared), fy(&ny, &shared), fz(&nz, &shared);
  double values[3], du[3], dv[3];
  int k = 0;
  for (const KORMathFractionXY* f : {&fx, &fy, &fz})
  {
    f->Eval(0.4, 0.6, 3, &values[k], &du[k], &dv[k], nullptr, nullptr, nullptr);
    ++k;
  }
  EXPECT_EQ(denominator.calls, 1);
  const double d = 2.0 + 0.5 * 0.6 + 0.25 * 0.4;
  EXPECT_DOUBLE_EQ(values[2], (3.0 + 0.4 * 0.6) / d);
  EXPECT_NEAR(du[0], (0.0 * d - 1.6 * 0.25) / (d * d), 1e-15);
  // An order not known at the remembered point is computed, never guessed; a new point starts over.
  const KORMathFractionXY plain(&nz, &denominator);
  EXPECT_NEAR(fz.EvalSecondDerivXY(0.4, 0.6), plain.EvalSecondDerivXY(0.4, 0.6), 1e-15);
  EXPECT_EQ(denominator.calls, 3); // once for the missing order, once for the plain fraction
  fx.Eval(0.5, 0.6);
  EXPECT_EQ(denominator.calls, 4);
  EXPECT_DOUBLE_EQ(shared.Eval(0.5, 0.6), denominator.Eval(0.5, 0.6));
  EXPECT_EQ(denominator.calls, 4);
}

TEST(KORMathFunctionXYKinds, PiecewiseLocatesPiecesAndIsRedefinedInPlace)
{
  // 0.25 + u + v on [0, 1] x [0, 2], then constants 10 and 20 after u = 1 (local parameters).
  const double breaksX[] = {0.0, 1.0, 3.0};
  const double breaksY[] = {0.0, 2.0};
  const double plane[] = {0.25, 1.0, 1.0, 0.0};
  const KORMathFunctionXY* pieces[] = {new KORMathPolynomXY(1, 1, plane), new KORMathLinearXY(0.0, 0.0, 10.0)};
  KORMathPiecewiseXYDel f(2, breaksX, 1, breaksY, pieces);
  EXPECT_DOUBLE_EQ(f.Eval(0.5, 1.0), 1.75);
  EXPECT_DOUBLE_EQ(f.Eval(1.0, 1.0), 10.0); // a breakpoint belongs to the piece that starts there
  EXPECT_DOUBLE_EQ(f.Eval(-1.0, 3.0), 2.25); // beyond the ends the end pieces extend
  EXPECT_DOUBLE_EQ(f.Eval(5.0, 1.0), 10.0);
  // The range is the union of the pieces' ranges; no derivative enclosure across pieces.
  const KORMathInterval image = f.ComputeOptimalImage(KORMathInterval(0.5, 2.0), KORMathInterval(0.0, 1.0));
  EXPECT_NEAR(image.GetLow(), 0.75, 1e-12);
  EXPECT_NEAR(image.GetHigh(), 10.0, 1e-12);
  EXPECT_EQ(f.EvalFirstDerivX(KORMathInterval(0.5, 2.0), KORMathInterval(0.0, 1.0)), KORMathInterval::WholeLine());
  const KORMathInterval slope = f.EvalFirstDerivX(KORMathInterval(0.1, 0.5), KORMathInterval(0.0, 1.0));
  EXPECT_TRUE(slope.IsContaining(1.0));
  EXPECT_LT(slope.Width(), 1e-13);
  // Redefinition: the kept piece stays, the new ones are taken over, the dropped one is deleted.
  const double newX[] = {0.0, 1.0, 2.0, 3.0};
  const KORMathFunctionXY* kept = f.GetFunction(0, 0);
  const KORMathFunctionXY* redefined[] = {kept, new KORMathLinearXY(0.0, 0.0, 20.0),
                                          new KORMathLinearXY(0.0, 0.0, 30.0)};
  f.Extrapol(3, newX, 1, breaksY, redefined);
  ASSERT_EQ(f.GetNumberOfPiecesX(), 3);
  EXPECT_EQ(f.GetFunction(0, 0), kept);
  EXPECT_DOUBLE_EQ(f.Eval(1.5, 0.0), 20.0);
  EXPECT_DOUBLE_EQ(f.Eval(2.5, 0.0), 30.0);
  EXPECT_EQ(f.GetFunction(3, 0), nullptr);
}

TEST(KORMathFunctionXYKinds, FormalCombinations)
{
  const KORMathPolynomXY a(3, 2, kCubicByQuadratic);
  const double q[] = {0.0, 1.0, 1.0, 0.0}; // y + x
  const KORMathPolynomXY b(1, 1, q);
  const KORMathFunctionXY* both[] = {&a, &b};
  const double coefficients[] = {2.0, -3.0};
  const OwnedXY sum(a.FormalCombination(2, both, coefficients, 0.5));
  ASSERT_TRUE(sum);
  for (auto [x, y] : {std::pair{-0.7, 0.3}, std::pair{1.1, 0.8}})
    EXPECT_NEAR(sum->Eval(x, y), 2.0 * a.Eval(x, y) - 3.0 * (x + y) + 0.5, 1e-14);
  const KORMathLinearXY l1(1.0, 2.0, 3.0), l2(-1.0, 0.5, 0.0);
  const KORMathFunctionXY* lines[] = {&l1, &l2};
  const OwnedXY line(l1.FormalCombination(2, lines, coefficients, 1.0));
  ASSERT_TRUE(line);
  EXPECT_STREQ(line->IsA(), "KORMathLinearXY");
  EXPECT_DOUBLE_EQ(line->Eval(1.0, 1.0), 2.0 * 6.0 - 3.0 * (-0.5) + 1.0);
  const Wave wave;
  const KORMathFunctionXY* mixed[] = {&a, &wave};
  EXPECT_EQ(a.FormalCombination(2, mixed, coefficients, 0.0), nullptr);
  EXPECT_EQ(wave.FormalCombination(1, mixed, coefficients, 0.0), nullptr);
}

TEST(KORMathFunctionXYKinds, PiecewiseAnswersStayTrueAsItLearns)
{
  // Piece (i, j) is the constant 10 i + j on a 4 x 3 grid of uneven breakpoints.
  const double breaksX[] = {-1.0, 0.0, 0.5, 2.0, 2.25};
  const double breaksY[] = {0.0, 1.0, 1.5, 4.0};
  std::vector<const KORMathFunctionXY*> pieces;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j)
      pieces.push_back(new KORMathLinearXY(0.0, 0.0, 10.0 * i + j));
  KORMathPiecewiseXYDel f(4, breaksX, 3, breaksY, pieces.data());
  // The piece of t: how many inner breakpoints lie at or below it.
  const auto pieceOf = [](const double* iBreaks, int iCount, double iT)
  { return static_cast<int>(std::count_if(iBreaks + 1, iBreaks + iCount, [iT](double b) { return b <= iT; })); };
  // Jumps between far pieces, stays in one, and sits on breakpoints and beyond the ends.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> alongX(-2.0, 3.0), alongY(-1.0, 5.0);
  std::vector<std::pair<double, double>> points = {{0.5, 1.5}, {0.5, 1.0}, {-1.0, 0.0}, {2.25, 4.0}, {0.4999, 1.4999},
                                                   {0.5, 1.5}, {9.0, -9.0}, {-9.0, 9.0}, {2.0, 0.0}, {1.9999, 0.9999}};
  for (int k = 0; k < 200; ++k)
    points.emplace_back(alongX(random), alongY(random));
  for (const auto& [x, y] : points)
  {
    const double expected = 10.0 * pieceOf(breaksX, 4, x) + pieceOf(breaksY, 3, y);
    EXPECT_EQ(f.Eval(x, y), expected) << x << ", " << y;
    double value = 0.0, dx = 1.0;
    f.Eval(x, y, KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv, &value, &dx, nullptr, nullptr,
           nullptr, nullptr);
    EXPECT_EQ(value, expected);
    EXPECT_EQ(dx, 0.0);
  }
  // Every piece serves the interval forms; a copy answers the same.
  EXPECT_TRUE(f.IsOption(KORMathFunctionXY::OptionIntervalValue));
  EXPECT_TRUE(KORMathPiecewiseXY(f).IsOption(KORMathFunctionXY::OptionIntervalValue));
  // Redefined with one piece that serves values only, after the last piece was located: what was
  // learnt of the old pieces no longer answers.
  EXPECT_EQ(f.Eval(2.2, 3.0), 32.0);
  const double oneX[] = {0.0, 1.0}, oneY[] = {0.0, 1.0};
  const KORMathFunctionXY* wave[] = {new Wave};
  f.Extrapol(1, oneX, 1, oneY, wave);
  EXPECT_FALSE(f.IsOption(KORMathFunctionXY::OptionIntervalValue));
  EXPECT_FALSE(f.IsOption(KORMathFunctionXY::OptionIntervalValue | KORMathFunctionXY::OptionValue));
  EXPECT_TRUE(f.IsOption(KORMathFunctionXY::OptionValue));
  EXPECT_DOUBLE_EQ(f.Eval(2.2, 3.0), std::sin(2.2) * std::cos(6.0));
}
