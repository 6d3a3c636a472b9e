#include "KORMathArctanCosX.h"
#include "KORMathCombinationX.h"
#include "KORMathCombinationXDel.h"
#include "KORMathFractionX.h"
#include "KORMathFractionXDel.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathLinearX.h"
#include "KORMathPeriodicXDel.h"
#include "KORMathByPartsX.h"
#include "KORMathByPartsXDel.h"
#include "KORMathPointsToCubic.h"
#include "KORMathPolynomX.h"
#include "KORMathProdXDel.h"
#include "KORMathQuinticX.h"
#include "KORMathSingleMemoryX.h"
#include "KORMathSingleMemoryXDel.h"
#include "KORMathSumSquareX.h"
#include "KORMathTrigonometricX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
using Closed = std::function<long double(long double)>;
using Owned = std::unique_ptr<KORMathFunctionX>;

const double kSquare[] = {1.0, 0.0, 1.0};    // 1 + t^2
const double kParabola[] = {0.0, 1.0, -1.0}; // t - t^2
const double kQuintic[] = {1.0, -1.0, 0.5, 0.25, -0.3, 0.1};

// A kind of the table: the function (owning what it is made of) and the closed form of its value.
struct Kind
{
  std::string name;
  Owned function;
  Closed truth;
  std::vector<KORMathInterval> domains;
};

std::vector<Kind> Kinds()
{
  std::vector<Kind> kinds;
  const auto add = [&kinds](const char* iName, KORMathFunctionX* iFunction, Closed iTruth,
                            std::vector<KORMathInterval> iDomains) {
    kinds.push_back({iName, Owned(iFunction), std::move(iTruth), std::move(iDomains)});
  };
  const std::vector<KORMathInterval> usual = {KORMathInterval(-0.9, 0.4), KORMathInterval(0.2, 1.3),
                                              KORMathInterval(-2.0, 2.5)};
  add(
      "polynomial", new KORMathPolynomX(2, kSquare), [](long double t) { return 1 + t * t; }, usual);
  add(
      "quintic", new KORMathQuinticX(kQuintic),
      [](long double t)
      { return 1 - t + 0.5L * t * t + 0.25L * t * t * t - 0.3L * t * t * t * t + 0.1L * std::pow(t, 5); },
      usual);
  add(
      "linear", new KORMathLinearX(1.5, -2.0), [](long double t) { return 1.5L - 2 * t; }, usual);
  add(
      "trigonometric", new KORMathTrigonometricX(2.0, -1.0, 0.5, 3.0),
      [](long double t) { return 2 * std::cos(3 * t) - std::sin(3 * t) + 0.5L; }, usual);
  add(
      "trigonometric, negative frequency", new KORMathTrigonometricX(0.5, 1.5, -0.2, -2.0),
      [](long double t) { return 0.5L * std::cos(-2 * t) + 1.5L * std::sin(-2 * t) - 0.2L; }, usual);
  add(
      "arc tangent of cosine", new KORMathArctanCosX(2.0, 0.5, 1.3, 0.2, -1.0),
      [](long double t) { return 2 * std::atan(0.5L * std::cos(1.3L * t + 0.2L)) - 1; }, usual);
  add(
      "fraction", new KORMathFractionXDel(new KORMathPolynomX(2, kSquare), new KORMathLinearX(3.0, 1.0)),
      [](long double t) { return (1 + t * t) / (3 + t); }, usual);
  {
    const KORMathFunctionX* parts[] = {new KORMathTrigonometricX(0.0, 1.0, 0.0, 1.0), new KORMathPolynomX(2, kSquare)};
    const double weights[] = {2.0, -1.0};
    add(
        "combination", new KORMathCombinationXDel(2, parts, weights, 0.5),
        [](long double t) { return 2 * std::sin(t) - (1 + t * t) + 0.5L; }, usual);
  }
  add(
      "product", new KORMathProdXDel(new KORMathTrigonometricX(1.0, 0.0, 0.0, 1.0), new KORMathLinearX(1.0, 1.0)),
      [](long double t) { return (1 + t) * std::cos(t); }, usual);
  {
    // (t + 1)^2 up to 0.5, then 2.25 cos(t - 0.5): pieces in their local parameters, a kink between.
    const double breaks[] = {-1.0, 0.5, 2.0};
    const double square[] = {0.0, 0.0, 1.0};
    const KORMathFunctionX* pieces[] = {new KORMathPolynomX(2, square), new KORMathTrigonometricX(2.25, 0.0, 0.0, 1.0)};
    add("piecewise", new KORMathPiecewiseXDel(2, breaks, pieces),
        [](long double t) { return t < 0.5L ? (t + 1) * (t + 1) : 2.25L * std::cos(t - 0.5L); },
        {KORMathInterval(-0.9, 0.4), KORMathInterval(0.2, 1.3), KORMathInterval(-1.5, 2.5)});
  }
  add("periodic", new KORMathPeriodicXDel(new KORMathPolynomX(2, kParabola), 1.0, 0.0),
      [](long double t)
      {
        const long double f = t - std::floor(t);
        return f - f * f;
      },
      {KORMathInterval(0.1, 0.45), KORMathInterval(-0.7, -0.2), KORMathInterval(0.6, 1.3), KORMathInterval(-1.2, 2.2)});
  add(
      "memory", new KORMathSingleMemoryXDel(new KORMathTrigonometricX(0.0, 1.0, 0.0, 2.0), -1.0),
      [](long double t) { return std::sin(2 * t); }, usual);
  {
    const KORMathTrigonometricX cosine(1.0, 0.0, 0.0, 1.0);
    const KORMathLinearX identity(0.0, 1.0);
    add(
        "sum of squares", KORMathSumSquareX(&cosine, &identity).DeepDuplicate(),
        [](long double t) { return std::cos(t) * std::cos(t) + t * t; }, usual);
  }
  add(
      "composition",
      KORMathFunctionX::CreateCompositionXDel(new KORMathTrigonometricX(0.0, 1.0, 0.0, 1.0),
                                              new KORMathPolynomX(2, kParabola)),
      [](long double t) { return std::sin(t - t * t); }, usual);
  return kinds;
}

// The k-th derivative of the closed form by central differences in extended precision.
long double Derivative(const Closed& iF, long double iT, int iOrder)
{
  const long double h = iOrder == 3 ? 2e-3L : 1e-3L;
  switch (iOrder)
  {
  case 1:
    return (iF(iT - 2 * h) - 8 * iF(iT - h) + 8 * iF(iT + h) - iF(iT + 2 * h)) / (12 * h);
  case 2:
    return (-iF(iT - 2 * h) + 16 * iF(iT - h) - 30 * iF(iT) + 16 * iF(iT + h) - iF(iT + 2 * h)) / (12 * h * h);
  default:
    return (iF(iT - 3 * h) - 8 * iF(iT - 2 * h) + 13 * iF(iT - h) - 13 * iF(iT + h) + 8 * iF(iT + 2 * h) -
            iF(iT + 3 * h)) /
           (8 * h * h * h);
  }
}

// A user kind with values only: everything else comes from the base.
class Cosine : public KORMathFunctionX
{
public:
  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override { return std::cos(iT); }
  KORMathFunctionX* Duplicate() const override { return new Cosine; }
};
} // namespace

TEST(KORMathFunctionXKinds, ValuesAndDerivativesMatchTheClosedForms)
{
  for (const Kind& kind : Kinds())
  {
    SCOPED_TRACE(kind.name);
    const KORMathFunctionX& f = *kind.function;
    for (double t : {-0.7, 0.3, 1.1})
    {
      const double expected[] = {static_cast<double>(kind.truth(t)), static_cast<double>(Derivative(kind.truth, t, 1)),
                                 static_cast<double>(Derivative(kind.truth, t, 2)),
                                 static_cast<double>(Derivative(kind.truth, t, 3))};
      EXPECT_NEAR(f.Eval(t), expected[0], 1e-13) << t;
      EXPECT_NEAR(f.EvalFirstDeriv(t), expected[1], 1e-9) << t;
      EXPECT_NEAR(f.EvalSecondDeriv(t), expected[2], 1e-7) << t;
      EXPECT_NEAR(f.EvalThirdDeriv(t), expected[3], 2e-4 * (1.0 + std::fabs(expected[3]))) << t;
      double value = 0.0, first = 0.0, second = 0.0;
      f.Eval(t, 7, &value, &first, &second);
      EXPECT_DOUBLE_EQ(value, f.Eval(t));
      EXPECT_NEAR(first, expected[1], 1e-9);
      EXPECT_NEAR(second, expected[2], 1e-7);
      // The derivative as a function of its own.
      const Owned derivative(f.CreateDeriv());
      EXPECT_NEAR(derivative->Eval(t), expected[1], 1e-9);
      EXPECT_NEAR(derivative->EvalFirstDeriv(t), expected[2], 1e-7);
    }
  }
}

TEST(KORMathFunctionXKinds, IntervalFormsEncloseDenseSamples)
{
  for (const Kind& kind : Kinds())
  {
    SCOPED_TRACE(kind.name);
    const KORMathFunctionX& f = *kind.function;
    EXPECT_TRUE(f.IsOption(KORMathFunctionX::OptionAll));
    for (const KORMathInterval& domain : kind.domains)
    {
      SCOPED_TRACE(domain.GetLow());
      const KORMathInterval value = f.Eval(domain);
      const KORMathInterval first = f.EvalFirstDeriv(domain);
      const KORMathInterval second = f.EvalSecondDeriv(domain);
      const KORMathInterval image = f.ComputeOptimalImage(domain);
      EXPECT_TRUE(image.IsIncludedIn(value));
      double low = INFINITY, high = -INFINITY;
      for (int i = 0; i <= 2000; ++i)
      {
        const double t = domain.GetLow() + domain.Width() * i / 2000.0;
        // Samples away from the pieces' breakpoint, where the derivatives jump.
        const bool smooth = kind.name != "piecewise" || std::fabs(t - 0.5) > 1e-2;
        const double v = static_cast<double>(kind.truth(t));
        low = std::fmin(low, v);
        high = std::fmax(high, v);
        EXPECT_TRUE(image.IsContaining(v, 1e-14)) << t;
        if (smooth && kind.name != "periodic")
        {
          EXPECT_TRUE(first.IsContaining(f.EvalFirstDeriv(t), 1e-12)) << t;
          EXPECT_TRUE(second.IsContaining(f.EvalSecondDeriv(t), 1e-12)) << t;
        }
      }
      // Tight: the sampled range up to the sampling step.
      EXPECT_NEAR(image.GetLow(), low, 1e-3 * (1.0 + image.Width()));
      EXPECT_NEAR(image.GetHigh(), high, 1e-3 * (1.0 + image.Width()));
    }
  }
}

TEST(KORMathFunctionXKinds, TrigonometricImageIsTheClosedFormRangeAndNoWiderThanTheSearch)
{
  // a cos(k t) + b sin(k t) + c = R cos(k t - phase) + c, R = hypot(a, b): extrema R + c and c - R where
  // k t - phase is a multiple of pi inside, else at the ends.
  struct Case
  {
    double a, b, c, k, low, high;
  } cases[] = {{2.0, -1.0, 0.5, 3.0, 0.0, 2.0}, {0.5, 1.5, -0.2, -2.0, -0.3, 0.4}, {1.0, 0.0, 0.0, 1.0, 0.1, 0.2},
               {0.0, 1.0, 3.0, 1.0, -10.0, 10.0}, {1e-3, 2e-3, 1e3, 5.0, 1.0, 1.0 + 1e-9}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " on " << c.low << ", " << c.high);
    const KORMathTrigonometricX f(c.a, c.b, c.c, c.k);
    const KORMathInterval domain(c.low, c.high);
    const KORMathInterval image = f.ComputeOptimalImage(domain);
    const double amplitude = std::hypot(c.a, c.b);
    const double phase = std::atan2(c.b, c.a);
    const auto value = [&](double iT) { return amplitude * std::cos(c.k * iT - phase) + c.c; };
    double lowest = std::min(value(c.low), value(c.high));
    double highest = std::max(value(c.low), value(c.high));
    const double first = std::min(c.k * c.low, c.k * c.high) - phase;
    const double last = std::max(c.k * c.low, c.k * c.high) - phase;
    for (double m = std::ceil(first / M_PI); m * M_PI <= last; m += 1.0)
    {
      const double extremum = std::fmod(std::fabs(m), 2.0) == 0.0 ? c.c + amplitude : c.c - amplitude;
      lowest = std::min(lowest, extremum);
      highest = std::max(highest, extremum);
    }
    const double slack = 1e-13 * (std::fabs(c.c) + amplitude);
    EXPECT_LE(image.GetLow(), lowest + slack);
    EXPECT_GE(image.GetHigh(), highest - slack);
    EXPECT_NEAR(image.GetLow(), lowest, slack);
    EXPECT_NEAR(image.GetHigh(), highest, slack);
    const KORMathInterval searched = f.KORMathFunctionX::ComputeOptimalImage(domain);
    EXPECT_LE(image.Width(), searched.Width() + slack);
  }
}

TEST(KORMathFunctionXKinds, OptionsAreASubsetTest)
{
  const Cosine cosine;
  EXPECT_TRUE(cosine.IsOption(1 | 2 | 4 | 8));
  EXPECT_FALSE(cosine.IsOption(0x10));
  EXPECT_FALSE(cosine.IsOption(0x70));
  // Without interval forms the only guaranteed enclosure is the whole line.
  EXPECT_EQ(cosine.ComputeOptimalImage(KORMathInterval(0.0, 1.0)), KORMathInterval::WholeLine());
  const KORMathPolynomX p(2, kSquare);
  EXPECT_TRUE(p.IsOption(0x70));
  EXPECT_TRUE(p.IsOption(0x20));
  const Owned withCosine(KORMathFunctionX::CreateCompositionX(&p, &cosine));
  EXPECT_TRUE(withCosine->IsOption(7));
  EXPECT_FALSE(withCosine->IsOption(0x10));
  const KORMathFractionX fraction(&p, &cosine);
  EXPECT_FALSE(fraction.IsOption(0x20));
  EXPECT_TRUE(fraction.IsOption(3));
}

TEST(KORMathFunctionXKinds, PiecewiseLocatesAsTheBinarySearchOnEvenAndUnevenBreakpoints)
{
  // The piece is guessed from t's share of the range where the breakpoints are even: every t, on
  // and next to breakpoints, before, after and NaN, gets the piece of the plain search.
  const KORMathLinearX line(0.0, 1.0);
  const std::vector<double> even = {-3.7, -3.2, -2.7, -2.2, -1.7, -1.2, -0.7, -0.2, 0.3};
  const std::vector<double> uneven = {-3.7, -3.69, -3.1, -1.0, -0.95, -0.94, 0.2, 0.25, 0.3};
  for (const std::vector<double>* breaks : {&even, &uneven})
  {
    const long count = static_cast<long>(breaks->size()) - 1;
    const std::vector<const KORMathFunctionX*> pieces(static_cast<std::size_t>(count), &line);
    const KORMathPiecewiseX f(count, breaks->data(), pieces.data());
    const auto searched = [&](double iT) {
      if (!(iT < (*breaks)[static_cast<std::size_t>(count) - 1]))
        return count - 1;
      return static_cast<long>(std::upper_bound(breaks->begin() + 1, breaks->begin() + count, iT) -
                               (breaks->begin() + 1));
    };
    std::vector<double> ts = {-1e300, -5.0, 1.0, 1e300, std::nan("")};
    for (double b : *breaks)
      for (double t : {b, std::nextafter(b, -1e300), std::nextafter(b, 1e300), b + 1e-3, b - 1e-3})
        ts.push_back(t);
    for (int i = 0; i <= 997; ++i)
      ts.push_back(-3.8 + 4.2 * i / 997.0);
    for (double t : ts)
      EXPECT_EQ(f.LocatePiece(t), searched(t)) << t;
  }
}

TEST(KORMathFunctionXKinds, PiecewiseLocatesPiecesAndExtendsInPlace)
{
  // The composite law's case: u on [0, 1], 1 + 2u on [1, 2].
  const KORMathLinearX first(0.0, 1.0), second(1.0, 2.0), third(3.0, -1.0), before(-1.0, 0.5);
  const double breaks[] = {0.0, 1.0, 2.0};
  const KORMathFunctionX* pieces[] = {&first, &second};
  KORMathPiecewiseX f(2, breaks, pieces);
  EXPECT_DOUBLE_EQ(f.Eval(0.5), 0.5);
  EXPECT_DOUBLE_EQ(f.Eval(1.5), 2.0);
  EXPECT_DOUBLE_EQ(f.Eval(1.0), 1.0); // a breakpoint belongs to the piece that starts there
  EXPECT_DOUBLE_EQ(f.Eval(-1.0), -1.0);
  EXPECT_DOUBLE_EQ(f.Eval(3.0), 5.0);
  EXPECT_EQ(f.LocatePiece(1.0), 1);
  // An arc after the end, then one before the start.
  const double after[] = {2.0, 3.5};
  const KORMathFunctionX* afterPieces[] = {&third};
  f.Extrapol(1, after, afterPieces);
  const double ahead[] = {-2.0, 0.0};
  const KORMathFunctionX* aheadPieces[] = {&before};
  f.Extrapol(1, ahead, aheadPieces);
  ASSERT_EQ(f.GetNumberOfPieces(), 4);
  const double expectedBreaks[] = {-2.0, 0.0, 1.0, 2.0, 3.5};
  for (int i = 0; i < 5; ++i)
    EXPECT_DOUBLE_EQ(f.GetBreakPoint(i), expectedBreaks[i]);
  EXPECT_DOUBLE_EQ(f.Eval(-1.0), -0.5);
  EXPECT_DOUBLE_EQ(f.Eval(0.5), 0.5);
  EXPECT_DOUBLE_EQ(f.Eval(2.5), 2.5);
  // A full redefinition replaces every piece.
  const double whole[] = {-2.0, 3.5};
  f.Extrapol(1, whole, afterPieces);
  ASSERT_EQ(f.GetNumberOfPieces(), 1);
  EXPECT_DOUBLE_EQ(f.Eval(0.0), 1.0);
}

TEST(KORMathFunctionXKinds, OwningFormsDeleteWhatTheyOwnOnce)
{
  // Run under AddressSanitizer: a double delete or a leak fails the run.
  const double breaks[] = {0.0, 1.0, 2.0, 3.0};
  const KORMathFunctionX* pieces[] = {new KORMathLinearX(0.0, 1.0), new KORMathLinearX(1.0, 1.0),
                                      new KORMathPolynomX(2, kSquare)};
  KORMathPiecewiseXDel owning(3, breaks, pieces);
  // The replaced middle pieces are deleted, the new one is taken over.
  const double middle[] = {1.0, 2.0};
  const KORMathFunctionX* replacement[] = {new KORMathLinearX(5.0, 0.0)};
  owning.Extrapol(1, middle, replacement);
  EXPECT_DOUBLE_EQ(owning.Eval(1.5), 5.0);
  const Owned copies[] = {Owned(owning.Duplicate()), Owned(owning.DeepDuplicate())};
  for (const Owned& copy : copies)
    EXPECT_DOUBLE_EQ(copy->Eval(2.5), owning.Eval(2.5));
  // Deep copies of referring forms own their copies; shallow ones share.
  const KORMathPolynomX numerator(2, kSquare);
  const KORMathLinearX denominator(3.0, 1.0);
  const KORMathFractionX fraction(&numerator, &denominator);
  const Owned deep(fraction.DeepDuplicate());
  const Owned shallow(fraction.Duplicate());
  EXPECT_STREQ(deep->IsA(), "KORMathFractionXDel");
  EXPECT_EQ(static_cast<const KORMathFractionX*>(shallow.get())->GetNumerator(), &numerator);
  EXPECT_NE(static_cast<const KORMathFractionX*>(deep.get())->GetNumerator(), &numerator);
  EXPECT_DOUBLE_EQ(deep->Eval(0.7), fraction.Eval(0.7));
  const Owned memory(KORMathSingleMemoryX(&fraction, 0.0).DeepDuplicate());
  const Owned wrapper(deep->CreateDeriv());
  const Owned derivative(wrapper->DeepDuplicate());
  EXPECT_NEAR(derivative->Eval(0.7), fraction.EvalFirstDeriv(0.7), 1e-6);
  EXPECT_DOUBLE_EQ(memory->Eval(0.3), fraction.Eval(0.3));
  EXPECT_GT(owning.GetSize(), static_cast<int>(sizeof(KORMathPiecewiseXDel)));
}

TEST(KORMathFunctionXKinds, MemoryComputesEachOrderOncePerAbscissa)
{
  // A denominator that counts its evaluations.
  struct Counted : KORMathPolynomX
  {
    explicit Counted(int* ioCalls)
      : KORMathPolynomX(2, kSquare)
      , calls(ioCalls)
    {
    }
    using KORMathPolynomX::Eval;
    void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override
    {
      ++*calls;
      KORMathPolynomX::Eval(iT, iMask, oF, oD1, oD2);
    }
    KORMathFunctionX* Duplicate() const override { return new Counted(calls); }
    int* calls;
  };
  int calls = 0;
  const Counted denominator(&calls);
  const KORMathSingleMemoryX memory(&denominator, -1.0);
  const KORMathLinearX x(1.0, 2.0), y(-1.0, 0.5);
  const KORMathFractionX fx(&x, &memory), fy(&y, &memory);
  double value = 0.0, first = 0.0;
  fx.Eval(0.25, 3, &value, &first, nullptr);
  fy.Eval(0.25, 3, &value, &first, nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_DOUBLE_EQ(value, (-1.0 + 0.125) / (1.0 + 0.0625));
  // An order not yet known at the abscissa is computed, not taken from another order.
  double second = 0.0;
  fy.Eval(0.25, 4, nullptr, nullptr, &second);
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(second,
              static_cast<double>(Derivative([](long double t) { return (-1 + 0.5L * t) / (1 + t * t); }, 0.25, 2)),
              1e-8);
  fx.Eval(0.5, 1, &value, nullptr, nullptr);
  EXPECT_EQ(calls, 3);
  memory.Reset();
  fx.Eval(0.5, 1, &value, nullptr, nullptr);
  EXPECT_EQ(calls, 4);
}

TEST(KORMathFunctionXKinds, HermitePiecesMeetTheirEndConditions)
{
  struct Case
  {
    double y0, d0, s0, y1, d1, s1, h;
  } cases[] = {{1.0, -2.0, 0.5, 3.0, 0.25, -1.0, 1.5},
               {0.0, 1.0, 0.0, 0.0, -1.0, 0.0, 0.2},
               {2.0, 0.0, 0.0, 2.0, 0.0, 0.0, 4.0}};
  for (const Case& c : cases)
  {
    const KORMathQuinticX q = KORMathHermiteQuintic(c.y0, c.d0, c.s0, c.y1, c.d1, c.s1, c.h);
    const double ends[2][4] = {{0.0, c.y0, c.d0, c.s0}, {c.h, c.y1, c.d1, c.s1}};
    for (const auto& e : ends)
    {
      EXPECT_NEAR(q.Eval(e[0]), e[1], 1e-12);
      EXPECT_NEAR(q.EvalFirstDeriv(e[0]), e[2], 1e-11);
      EXPECT_NEAR(q.EvalSecondDeriv(e[0]), e[3], 1e-10);
    }
    // The midpoint rule the interpolators rely on.
    const double h = c.h;
    EXPECT_NEAR(q.Eval(h / 2), (c.y0 + c.y1) / 2 + 5.0 / 32.0 * h * (c.d0 - c.d1) + h * h / 64.0 * (c.s0 + c.s1),
                1e-12);
    EXPECT_NEAR(q.EvalFirstDeriv(h / 2),
                15.0 / 8.0 * (c.y1 - c.y0) / h - 7.0 / 16.0 * (c.d0 + c.d1) + h / 32.0 * (c.s1 - c.s0), 1e-11);
    // The basis combined with the data is the same quintic.
    for (double t : {0.0, 0.3 * h, 0.75 * h, h})
    {
      double b[6];
      KORMathHermiteQuinticBasis(t / h, h, b);
      EXPECT_NEAR(b[0] * c.y0 + b[1] * c.d0 + b[2] * c.s0 + b[3] * c.y1 + b[4] * c.d1 + b[5] * c.s1, q.Eval(t), 1e-12);
    }
    const KORMathPolynomX cubic = KORMathPointsToCubic(c.y0, c.d0, c.y1, c.d1, c.h);
    EXPECT_NEAR(cubic.Eval(0.0), c.y0, 1e-12);
    EXPECT_NEAR(cubic.EvalFirstDeriv(0.0), c.d0, 1e-12);
    EXPECT_NEAR(cubic.Eval(c.h), c.y1, 1e-12);
    EXPECT_NEAR(cubic.EvalFirstDeriv(c.h), c.d1, 1e-11);
  }
}

// The paired form (two coordinates per register, as the sweeps' quintic reduction uses it) gives each
// lane the scalar quintic's bits, over lengths from tiny to long.
TEST(KORMathFunctionXKinds, PairedHermiteQuinticsAreTheScalarOnes)
{
  using Pair = double __attribute__((vector_size(16)));
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> value(-3.0, 3.0), exponent(-4.0, 1.0);
  for (int k = 0; k < 300; ++k)
  {
    double data[2][6];
    for (auto& row : data)
      for (double& v : row)
        v = value(random);
    const double h = std::pow(10.0, exponent(random));
    const auto pair = [&data](int i) { return Pair{data[0][i], data[1][i]}; };
    Pair high[3];
    KORMathHermiteQuinticHigh(pair(0), pair(1), pair(2), pair(3), pair(4), pair(5), h, high);
    for (int l = 0; l < 2; ++l)
    {
      double scalar[6];
      KORMathHermiteQuintic(data[l][0], data[l][1], data[l][2], data[l][3], data[l][4], data[l][5], h, scalar);
      for (int p = 0; p < 3; ++p)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(high[p][l]), std::bit_cast<std::uint64_t>(scalar[3 + p]))
          << "case " << k << " lane " << l << " power " << 3 + p;
    }
  }
}

TEST(KORMathFunctionXKinds, CubicInterpolationReproducesACubic)
{
  // A not-a-knot spline through samples of a cubic is that cubic, whatever the spacing.
  const auto cubic = [](double t) { return t * t * t - 2.0 * t + 0.5; };
  const double x[] = {-1.0, -0.2, 0.5, 0.6, 1.7, 3.0};
  double y[6];
  for (int i = 0; i < 6; ++i)
    y[i] = cubic(x[i]);
  const Owned f(KORMathFunctionX::CreateCubicInterpolation(6, x, y));
  ASSERT_TRUE(f);
  for (double t : {-0.9, 0.0, 0.55, 1.2, 2.9})
  {
    EXPECT_NEAR(f->Eval(t), cubic(t), 1e-11);
    EXPECT_NEAR(f->EvalFirstDeriv(t), 3.0 * t * t - 2.0, 1e-10);
  }
  // Decreasing abscissae give the same function; others none.
  const double xr[] = {3.0, 1.7, 0.6, 0.5, -0.2, -1.0};
  const double yr[] = {y[5], y[4], y[3], y[2], y[1], y[0]};
  const Owned reversed(KORMathFunctionX::CreateCubicInterpolation(6, xr, yr));
  ASSERT_TRUE(reversed);
  EXPECT_NEAR(reversed->Eval(1.2), cubic(1.2), 1e-11);
  const double zigzag[] = {0.0, 1.0, 0.5};
  EXPECT_EQ(KORMathFunctionX::CreateCubicInterpolation(3, zigzag, y), nullptr);
  EXPECT_EQ(KORMathFunctionX::CreateCubicInterpolation(1, x, y), nullptr);
  // Two points: the line through them.
  const Owned line(KORMathFunctionX::CreateCubicInterpolation(2, x, y));
  EXPECT_NEAR(line->Eval(-0.6), (y[0] + y[1]) / 2.0, 1e-12);
}
