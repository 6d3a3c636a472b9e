#include "KORMathInterval.h"
#include "KORMathInterval2D.h"
#include "KORMathIntervalND.h"
#include "Intervals/KORDirectedRounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace
{
constexpr double Inf = std::numeric_limits<double>::infinity();

// Quadruple precision holds every sum, difference and product of two doubles exactly: an
// independent check of the outward rounding.
using Exact = __float128;

struct ExactCase
{
  const char* name;
  KORMathInterval result;
  KORMathInterval expected;
};

KORMathInterval I(double iLow, double iHigh)
{
  return KORMathInterval(iLow, iHigh);
}

// Enclosure of sampled values and closeness of the bounds to the sampled extremes.
void ExpectTightEnclosure(const KORMathInterval& iRange, const KORMathInterval& iDomain, double (*iFunction)(double),
                          double iTightness)
{
  double low = Inf;
  double high = -Inf;
  for (int k = 0; k <= 20000; ++k)
  {
    const double x = std::min(iDomain.GetHigh(), iDomain.GetLow() + iDomain.Width() * k / 20000.0);
    const double value = iFunction(x);
    EXPECT_TRUE(iRange.IsContaining(value)) << "x = " << x;
    low = std::min(low, value);
    high = std::max(high, value);
  }
  EXPECT_NEAR(iRange.GetLow(), low, iTightness);
  EXPECT_NEAR(iRange.GetHigh(), high, iTightness);
}
} // namespace

TEST(Interval, ExactResultsStayExact)
{
  const ExactCase cases[] = {
    {"sum", I(1, 2) + I(3, 4), I(4, 6)},
    {"difference", I(1, 2) - I(3, 4), I(-3, -1)},
    {"product of mixed signs", I(-1, 2) * I(3, 4), I(-4, 8)},
    {"product of two mixed", I(-2, 3) * I(-5, 1), I(-15, 10)},
    {"quotient", I(1, 2) / I(4, 8), I(0.125, 0.5)},
    {"negative quotient", I(1, 2) / I(-4, -2), I(-1, -0.25)},
    {"square is not a product", I(-1, 2).Square(), I(0, 4)},
    {"product of the same interval", I(-1, 2) * I(-1, 2), I(-2, 4)},
    {"square of a negative interval", I(-3, -2).Square(), I(4, 9)},
    {"odd power", I(-2, 1).Power(3), I(-8, 1)},
    {"even power across 0", I(-2, 1).Power(4), I(0, 16)},
    {"negative power", I(2, 4).Power(-2), I(0.0625, 0.25)},
    {"zeroth power", I(-3, 5).Power(0), I(1, 1)},
    {"square root", I(4, 9).Sqrt(), I(2, 3)},
    {"square root of the non-negative part", I(-1, 4).Sqrt(), I(0, 2)},
    {"scalar operations", 2.0 * I(1, 3) - 1.0, I(1, 5)},
    {"zero times unbounded", I(0, 0) * KORMathInterval::WholeLine(), I(0, 0)},
  };
  for (const ExactCase& item : cases)
  {
    EXPECT_EQ(item.result.GetLow(), item.expected.GetLow()) << item.name;
    EXPECT_EQ(item.result.GetHigh(), item.expected.GetHigh()) << item.name;
  }
}

TEST(Interval, RoundedBoundsEncloseTheExactRange)
{
  std::mt19937 generator(12345);
  std::uniform_real_distribution<double> value(-1e3, 1e3);
  for (int trial = 0; trial < 2000; ++trial)
  {
    const KORMathInterval a(value(generator) / 7.0, value(generator) / 3.0);
    const KORMathInterval b(value(generator) / 11.0, value(generator) / 13.0);
    const KORMathInterval sum = a + b;
    const KORMathInterval difference = a - b;
    const KORMathInterval product = a * b;
    for (const double x : {a.GetLow(), a.GetHigh()})
      for (const double y : {b.GetLow(), b.GetHigh()})
      {
        const Exact ex = x;
        const Exact ey = y;
        EXPECT_TRUE(sum.GetLow() <= ex + ey && ex + ey <= sum.GetHigh());
        EXPECT_TRUE(difference.GetLow() <= ex - ey && ex - ey <= difference.GetHigh());
        EXPECT_TRUE(product.GetLow() <= ex * ey && ex * ey <= product.GetHigh());
      }
    // Bounds one ulp apart at most from the rounded results.
    EXPECT_LE(product.GetHigh(), std::nextafter(std::max({a.GetLow() * b.GetLow(), a.GetLow() * b.GetHigh(),
                                                          a.GetHigh() * b.GetLow(), a.GetHigh() * b.GetHigh()}),
                                                Inf));
    if (b.IsContaining(0.0))
      continue;
    // x / y lies in [q1, q2] iff q1 y <= x <= q2 y for y > 0 (reversed for y < 0), exact in quadruple.
    const KORMathInterval quotient = a / b;
    for (const double x : {a.GetLow(), a.GetHigh()})
      for (const double y : {b.GetLow(), b.GetHigh()})
      {
        const Exact low = Exact(quotient.GetLow()) * y;
        const Exact high = Exact(quotient.GetHigh()) * y;
        EXPECT_TRUE(y > 0 ? (low <= x && x <= high) : (high <= x && x <= low));
      }
    const double square = std::fabs(a.GetHigh());
    const KORMathInterval root = KORMathInterval(square).Sqrt();
    EXPECT_TRUE(Exact(root.GetLow()) * root.GetLow() <= square && square <= Exact(root.GetHigh()) * root.GetHigh());
  }
}

// The products of ends of ordinary magnitude skip the checks of MulBounds: their bounds must be the
// checked ones bit for bit, and the tightest, over magnitudes from 2^-450 to 2^450 (across the limits
// of the unchecked range), both signs, zeros of either sign and exact products.
TEST(Interval, UncheckedProductsMatchTheCheckedBoundsBitForBit)
{
  std::mt19937 generator(2024);
  std::uniform_real_distribution<double> exponent(-450.0, 450.0);
  std::uniform_int_distribution<int> kind(0, 9);
  const auto draw = [&]() -> double
  {
    switch (kind(generator))
    {
    case 0:
      return 0.0;
    case 1:
      return -0.0;
    case 2:
      return std::ldexp(1.0, static_cast<int>(exponent(generator)) / 8); // exact products
    case 3:
      return static_cast<double>(static_cast<int>(exponent(generator))); // small integers
    default:
    {
      const double magnitude = std::exp2(exponent(generator));
      return kind(generator) % 2 ? magnitude : -magnitude;
    }
    }
  };
  const auto same = [](double iA, double iB)
  { return std::bit_cast<std::uint64_t>(iA) == std::bit_cast<std::uint64_t>(iB); };
  for (int trial = 0; trial < 20000; ++trial)
  {
    const double a = draw(), b = draw();
    double checkedDown = 0.0, checkedUp = 0.0;
    KORDirectedRounding::MulBounds(a, b, checkedDown, checkedUp);
    ASSERT_TRUE(same(KORDirectedRounding::MulDown(a, b), checkedDown)) << a << " * " << b;
    ASSERT_TRUE(same(KORDirectedRounding::MulUp(a, b), checkedUp)) << a << " * " << b;
    const Exact exact = Exact(a) * Exact(b);
    if (std::fabs(checkedDown) >= KORDirectedRounding::TinyMagnitude && std::isfinite(checkedDown))
    {
      EXPECT_TRUE(Exact(checkedDown) <= exact && exact < Exact(KORDirectedRounding::NextUp(checkedDown)));
      EXPECT_TRUE(Exact(KORDirectedRounding::NextDown(checkedUp)) < exact && exact <= Exact(checkedUp));
    }

    const KORMathInterval first(a, draw()), second(b, draw());
    double low = Inf, high = -Inf;
    for (const double x : {first.GetLow(), first.GetHigh()})
      for (const double y : {second.GetLow(), second.GetHigh()})
      {
        double down = 0.0, up = 0.0;
        KORDirectedRounding::MulBounds(x, y, down, up);
        low = std::min(low, down);
        high = std::max(high, up);
      }
    const KORMathInterval product = first * second;
    ASSERT_TRUE(same(product.GetLow(), low) && same(product.GetHigh(), high))
      << "[" << first.GetLow() << ", " << first.GetHigh() << "] * [" << second.GetLow() << ", " << second.GetHigh()
      << "]";
  }
}

// The remainder of a rounded quotient without a fused multiply-add is exact (checked in quadruple
// precision, where a - q b is exact), so that the quotient bounds keep their bits; Square keeps those of
// Power(2).
TEST(Interval, QuotientRemaindersAndSquaresKeepTheirBits)
{
  std::mt19937 generator(27);
  std::uniform_real_distribution<double> exponent(-390.0, 390.0);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  const auto draw = [&]()
  {
    const double magnitude = std::ldexp(mantissa(generator), static_cast<int>(exponent(generator)));
    return generator() % 2 ? magnitude : -magnitude;
  };
  const auto same = [](double iA, double iB)
  { return std::bit_cast<std::uint64_t>(iA) == std::bit_cast<std::uint64_t>(iB); };
  for (int trial = 0; trial < 20000; ++trial)
  {
    // Every fourth dividend is an exact multiple of the divisor: a zero remainder.
    const double b = draw();
    const double a = trial % 4 == 0 ? b * std::ldexp(static_cast<double>(trial % 97 + 1), trial % 7) : draw();
    const double q = a / b;
    if (!KORDirectedRounding::IsSplitSafe(q) || std::fabs(a) < KORDirectedRounding::TinyMagnitude)
      continue;
    const double exact = static_cast<double>(Exact(a) - Exact(q) * Exact(b));
    const double remainder = KORDirectedRounding::DivisionRemainder(a, b, q);
    ASSERT_EQ(remainder, exact) << a << " / " << b;
    ASSERT_TRUE(same(remainder, std::fma(-q, b, a))) << a << " / " << b;
    const double down = KORDirectedRounding::DivDown(a, b), up = KORDirectedRounding::DivUp(a, b);
    ASSERT_TRUE(exact == 0.0 ? same(down, q) && same(up, q) : KORDirectedRounding::NextUp(down) == up);
    const Exact low = Exact(b > 0.0 ? down : up) * Exact(b), high = Exact(b > 0.0 ? up : down) * Exact(b);
    ASSERT_TRUE(low <= Exact(a) && Exact(a) <= high) << a << " / " << b;
  }
  const double tiny = std::numeric_limits<double>::denorm_min();
  for (const KORMathInterval& x : {I(-3.0, 2.0), I(0.1, 0.3), I(-0.7, -0.2), I(0.0, 0.0), I(-0.0, 1e-300),
                                   I(tiny, 2.0 * tiny), I(-1e200, 1e200), I(-Inf, 3.0), I(2.0, Inf)})
  {
    const KORMathInterval square = x.Square(), power = x.Power(2);
    EXPECT_TRUE(same(square.GetLow(), power.GetLow()) && same(square.GetHigh(), power.GetHigh()))
      << "[" << x.GetLow() << ", " << x.GetHigh() << "]";
  }
}

// The one-ulp steps of the outward rounding agree with std::nextafter bit for bit, at zero of either
// sign, subnormals, the ends of the finite range, infinities and NaN included.
TEST(Interval, UlpStepsMatchNextafter)
{
  const double tiny = std::numeric_limits<double>::denorm_min();
  for (const double x : {0.0, -0.0, tiny, -tiny, DBL_MIN, -DBL_MIN, 1.0, -1.0, 0.1, -3e300, DBL_MAX, -DBL_MAX, Inf,
                         -Inf, std::nan("")})
  {
    SCOPED_TRACE(x);
    for (const auto& [step, towards] : {std::pair{&KORDirectedRounding::NextDown, -Inf},
                                        std::pair{&KORDirectedRounding::NextUp, Inf}})
    {
      const double expected = std::nextafter(x, towards);
      const double found = step(x);
      if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(found));
      else
        EXPECT_EQ(std::bit_cast<std::uint64_t>(found), std::bit_cast<std::uint64_t>(expected));
    }
  }
}

TEST(Interval, DivisionByAnIntervalHoldingZeroIsTheWholeLine)
{
  for (const KORMathInterval& divisor : {I(-1, 1), I(0, 1), I(-2, 0), I(0, 0)})
  {
    const KORMathInterval quotient = I(1, 2) / divisor;
    EXPECT_EQ(quotient.GetLow(), -Inf);
    EXPECT_EQ(quotient.GetHigh(), Inf);
  }
}

TEST(Interval, SineAndCosineFindInteriorExtremaByPeriod)
{
  struct Case
  {
    KORMathInterval domain;
    bool sine;
    double low;
    double high;
  };
  const double far = 20.0 * KORPI;
  const Case cases[] = {
    {I(2, 3), true, std::sin(3.0), std::sin(2.0)},
    {I(1, 2), true, std::sin(1.0), 1.0},
    {I(4, 5), true, -1.0, std::sin(4.0)},
    {I(0, KORPI), true, 0.0, 1.0},
    {I(-0.1, 0.1), false, std::cos(0.1), 1.0},
    {I(3, 3.3), false, -1.0, std::cos(3.3)},
    {I(0.5, 2.5), false, std::cos(2.5), std::cos(0.5)},
    {I(far + 1.5, far + 1.7), true, std::sin(far + 1.7), 1.0},
    {I(-far - 1.7, -far - 1.5), true, -1.0, std::sin(-far - 1.7)},
    {I(0, 7), true, -1.0, 1.0},
    {I(-1e9, 1e9), false, -1.0, 1.0},
  };
  for (const Case& item : cases)
  {
    const KORMathInterval range = item.sine ? item.domain.Sin() : item.domain.Cos();
    EXPECT_NEAR(range.GetLow(), item.low, 1e-15) << item.domain.GetLow();
    EXPECT_NEAR(range.GetHigh(), item.high, 1e-15) << item.domain.GetLow();
    // Sampling misses an interior extremum by up to the square of its step.
    if (item.domain.Width() < 10.0)
      ExpectTightEnclosure(range, item.domain,
                           item.sine ? +[](double x) { return std::sin(x); } : +[](double x) { return std::cos(x); },
                           1e-7);
  }
}

// Random intervals of every width, near and far from 0: sampled values of sine, cosine and integer powers
// lie inside their images (period arithmetic must not lose an extremum, nor rounding an end).
TEST(Interval, ElementaryImagesOfRandomIntervalsEncloseSamples)
{
  std::mt19937 generator(77);
  std::uniform_real_distribution<double> logWidth(-8.0, 1.2);
  std::uniform_real_distribution<double> logOffset(-3.0, 4.0);
  std::uniform_int_distribution<int> exponent(-3, 5);
  std::bernoulli_distribution negative(0.5);
  for (int trial = 0; trial < 3000; ++trial)
  {
    const double low = (negative(generator) ? -1.0 : 1.0) * std::pow(10.0, logOffset(generator));
    const KORMathInterval domain(low, low + std::pow(10.0, logWidth(generator)));
    const long power = exponent(generator);
    const KORMathInterval sine = domain.Sin(), cosine = domain.Cos(), raised = domain.Power(power);
    for (int k = 0; k <= 200; ++k)
    {
      const double x = std::min(domain.GetHigh(), domain.GetLow() + domain.Width() * k / 200.0);
      ASSERT_TRUE(sine.IsContaining(std::sin(x))) << x;
      ASSERT_TRUE(cosine.IsContaining(std::cos(x))) << x;
      const long double exact = std::pow(static_cast<long double>(x), static_cast<long double>(power));
      ASSERT_TRUE(raised.GetLow() <= exact && exact <= raised.GetHigh()) << x << " ^ " << power;
    }
  }
}

TEST(Interval, MeasuresAndSetOperations)
{
  const KORMathInterval a(3, -2);
  EXPECT_EQ(a, I(-2, 3));
  EXPECT_EQ(a.Width(), 5.0);
  EXPECT_EQ(a.Middle(), 0.5);
  EXPECT_EQ(a.Norm(), 3.0);
  EXPECT_EQ(a.DistanceTo(0.0), 0.0);
  EXPECT_EQ(a.DistanceTo(5.0), 2.0);
  EXPECT_EQ(a.DistanceTo(-4.0), 2.0);
  EXPECT_TRUE(I(-1, 1).IsIncludedIn(a));
  EXPECT_FALSE(I(-1, 4).IsIncludedIn(a));
  EXPECT_EQ(a.Hull(I(5, 6)), I(-2, 6));
  EXPECT_EQ(a.Intersection(I(1, 6)), I(1, 3));
  EXPECT_TRUE(a.Intersection(I(4, 6)).IsEmpty());
  EXPECT_TRUE((a + KORMathInterval::Empty()).IsEmpty());
  KORMathInterval grown = KORMathInterval::Empty();
  grown.ExtendToPoint(2.0);
  grown.ExtendToPoint(-1.0);
  EXPECT_EQ(grown, I(-1, 2));
}

TEST(Interval, PeriodicServicesWorkModuloThePeriod)
{
  // An angle range across 2 pi: [3 pi / 2, 5 pi / 2].
  const KORMathInterval range(1.5 * KORPI, 2.5 * KORPI);
  EXPECT_NEAR(range.PeriodicResidue(-0.5 * KORPI), 1.5 * KORPI, 1e-15);
  EXPECT_NEAR(range.PeriodicResidue(0.25 * KORPI), 2.25 * KORPI, 1e-15);
  EXPECT_NEAR(range.PeriodicResidue(0.25 * KORPI + 6.0 * KORPI), 2.25 * KORPI, 1e-14);
  struct Case
  {
    double angle;
    double tolerance;
    bool inside;
  };
  const Case cases[] = {{0.1, 0.0, true},         {-0.1, 0.0, true},        {KORPI, 0.0, false},
                        {0.5 * KORPI + 0.01, 0.0, false}, {0.5 * KORPI + 0.01, 0.02, true},
                        {1.5 * KORPI - 0.01, 0.02, true}, {14.0 * KORPI + 0.2, 0.0, true}};
  for (const Case& item : cases)
    EXPECT_EQ(range.InPeriodicTrim(item.angle, KOR2PI, item.tolerance), item.inside) << item.angle;
  EXPECT_TRUE(I(0, 7).InPeriodicTrim(100.0, KOR2PI, 0.0));

  // pi / 2 + 0.3 is 0.3 past the high end taken one period back; pi + 0.1 is nearer the low end, pi - 0.1
  // nearer the high end.
  EXPECT_NEAR(range.ClosestPeriodicEndpoint(0.5 * KORPI + 0.3, KOR2PI), 0.5 * KORPI, 1e-14);
  EXPECT_NEAR(range.ClosestPeriodicEndpoint(KORPI + 0.1, KOR2PI), 1.5 * KORPI, 1e-14);
  EXPECT_NEAR(range.ClosestPeriodicEndpoint(KORPI - 0.1, KOR2PI), 0.5 * KORPI, 1e-14);
}

TEST(IntervalND, BoxServices)
{
  const double mins[] = {0, -1, 2};
  const double maxs[] = {1, 1, 6};
  const KORMathIntervalND box(3, mins, maxs);
  EXPECT_EQ(box.Width(), 4.0);

  const double inside[] = {0.5, 0, 3};
  const double justOutside[] = {1.0005, 0, 3};
  EXPECT_TRUE(box.ContainsPoint(inside));
  EXPECT_FALSE(box.ContainsPoint(justOutside));
  EXPECT_TRUE(box.ContainsPoint(justOutside, 0.001));
  EXPECT_TRUE(box.IsContaining(justOutside, 0.001));

  const double far[] = {-2, 0.5, 9};
  double nearest[3];
  box.GetNearestPoint(far, nearest);
  EXPECT_EQ(std::vector<double>(nearest, nearest + 3), (std::vector<double>{0, 0.5, 6}));

  KORMathIntervalND grown(box);
  grown.ExtendToPoint(far);
  EXPECT_EQ(grown.GetMin(0), -2.0);
  EXPECT_EQ(grown.GetMax(2), 9.0);
  EXPECT_EQ(grown.GetMax(0), 1.0);
}

TEST(IntervalND, SegmentExitGivesFractionAndBound)
{
  const double mins[] = {0, 0};
  const double maxs[] = {1, 2};
  const KORMathIntervalND box(2, mins, maxs);
  struct Case
  {
    double next[2];
    bool outside;
    double fraction;
    long bound;
  };
  const double start[] = {0.5, 1.0};
  const Case cases[] = {
    {{0.7, 1.5}, false, 1.0, -1},
    {{1.5, 1.0}, true, 0.5, 1},  // x max at half way
    {{0.5, -1.0}, true, 0.5, 2}, // y min
    {{-1.5, 3.0}, true, 0.25, 0}, // x min reached before y max (fraction 0.5)
    {{0.5, 5.0}, true, 0.25, 3},
  };
  for (const Case& item : cases)
  {
    double fraction = -1.0;
    long bound = -2;
    EXPECT_EQ(box.Intersection(start, item.next, fraction, bound), item.outside);
    EXPECT_DOUBLE_EQ(fraction, item.fraction);
    EXPECT_EQ(bound, item.bound);
  }
}

TEST(Interval2D, BoxOfTwoIntervals)
{
  KORMathInterval2D box(0, 2, -1, 0);
  EXPECT_EQ(box.Width(), 2.0);
  EXPECT_TRUE(box.IsContaining(1, -0.5));
  EXPECT_FALSE(box.IsContaining(1, 0.5));
  EXPECT_TRUE(box.Intersection(KORMathInterval2D(3, 4, -1, 0)).IsEmpty());
  box.ExtendToPoint(3, 1);
  EXPECT_EQ(box.GetIntervalX(), I(0, 3));
  EXPECT_EQ(box.GetIntervalY(), I(-1, 1));
}
