#include "Marching/KORMarchingQuinticLanes.h"

#include "KORMathHermiteQuintic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <bit>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace
{
using QuinticLanes = KORMarchingQuinticLanes;

// A value of the given kind: ordinary, zero, tiny (down to subnormal), huge (products overflow), infinite
// or NaN.
double QuinticLanesValue(std::mt19937_64& ioRandom, int iKind)
{
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  switch (iKind)
  {
  case 1:
    return 0.0;
  case 2:
    return std::ldexp(mantissa(ioRandom), -1040 + static_cast<int>(ioRandom() % 60));
  case 3:
    return std::ldexp(mantissa(ioRandom), 300 + static_cast<int>(ioRandom() % 220));
  case 4:
    return ioRandom() % 2 ? HUGE_VAL : -HUGE_VAL;
  case 5:
    return std::numeric_limits<double>::quiet_NaN();
  default:
    return std::ldexp(mantissa(ioRandom), static_cast<int>(ioRandom() % 8) - 4);
  }
}

// Every value's bits, a NaN's as the one quiet NaN: where two NaNs meet, which one a sum gives is the
// compiler's choice of operand order, in scalar code too.
std::vector<std::uint64_t> QuinticLanesBits(const std::vector<double>& iValues)
{
  std::vector<std::uint64_t> bits(iValues.size());
  for (std::size_t i = 0; i < iValues.size(); ++i)
    bits[i] = std::isnan(iValues[i]) ? std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN())
                                     : std::bit_cast<std::uint64_t>(iValues[i]);
  return bits;
}

// Six rows of 1 + count x stride values (the point rows of a piece's ends, the marching parameter first).
struct QuinticLanesPiece
{
  std::vector<double> rows[6];
  long stride, count;

  QuinticLanes::Ends Ends() const
  {
    return {{rows[0].data(), rows[1].data(), rows[2].data(), rows[3].data(), rows[4].data(), rows[5].data()},
            1,
            stride,
            count};
  }
};
} // namespace

// Each routine gives the same bits in four-double registers and in pairs: the quintics, the squared sums,
// the closest parameters and the distances there, over random pieces of 1 to 23 points with zeros, tiny,
// huge, infinite and NaN values mixed in (the first trials ordinary values only, so that the searches run
// their full course).
TEST(KORMarchingQuinticLanesTest, WideAndPairFormsGiveTheSameBits)
{
  if (!QuinticLanes::HasWide())
    GTEST_SKIP() << "no four-double registers on this processor: only the pair form runs";
  std::mt19937_64 random(76);
  using Form = QuinticLanes::Form;
  for (int trial = 0; trial < 600; ++trial)
  {
    const auto kind = [&] { return trial < 200 || random() % 4 != 0 ? 0 : 1 + static_cast<int>(random() % 5); };
    QuinticLanesPiece piece{{}, 3 + static_cast<long>(trial % 2), 1 + static_cast<long>(random() % 23)};
    for (std::vector<double>& row : piece.rows)
    {
      row.resize(static_cast<std::size_t>(1 + piece.count * piece.stride));
      for (double& value : row)
        value = QuinticLanesValue(random, kind());
    }
    const double length = trial % 50 == 7 ? 0.0 : std::fabs(QuinticLanesValue(random, trial % 5 == 0 ? kind() : 0));
    const std::size_t groups = static_cast<std::size_t>(QuinticLanes::Groups(piece.count));
    std::vector<double> wide(QuinticLanes::kGroupQuintics * groups, -1.0), pairs = wide;
    QuinticLanes::Quintics(piece.Ends(), length, wide.data(), Form::Wide);
    QuinticLanes::Quintics(piece.Ends(), length, pairs.data(), Form::Pairs);
    ASSERT_EQ(QuinticLanesBits(wide), QuinticLanesBits(pairs)) << "quintics, trial " << trial;

    std::vector<double> x(static_cast<std::size_t>(piece.count * piece.stride));
    for (double& value : x)
      value = QuinticLanesValue(random, kind());
    std::vector<double> wideSquares(QuinticLanes::kGroupSquares * groups, -1.0), pairSquares = wideSquares;
    QuinticLanes::Squares(wide.data(), x.data(), piece.stride, piece.count, wideSquares.data(), Form::Wide);
    QuinticLanes::Squares(wide.data(), x.data(), piece.stride, piece.count, pairSquares.data(), Form::Pairs);
    ASSERT_EQ(QuinticLanesBits(wideSquares), QuinticLanesBits(pairSquares)) << "squares, trial " << trial;

    const double start = length * std::uniform_real_distribution<double>(-0.2, 1.2)(random);
    std::vector<double> wideSigmas(QuinticLanes::kGroup * groups, -1.0), pairSigmas = wideSigmas;
    QuinticLanes::Closest(wideSquares.data(), piece.count, start, length, wideSigmas.data(), Form::Wide);
    QuinticLanes::Closest(wideSquares.data(), piece.count, start, length, pairSigmas.data(), Form::Pairs);
    ASSERT_EQ(QuinticLanesBits(wideSigmas), QuinticLanesBits(pairSigmas)) << "closest, trial " << trial;

    // At the closest parameters, and at values of every kind.
    for (double& sigma : pairSigmas)
      if (random() % 3 == 0)
        sigma = QuinticLanesValue(random, kind());
    std::vector<double> wideDistances(QuinticLanes::kGroup * groups, -1.0), pairDistances = wideDistances;
    QuinticLanes::Distances(wideSquares.data(), pairSigmas.data(), piece.count, wideDistances.data(), Form::Wide);
    QuinticLanes::Distances(wideSquares.data(), pairSigmas.data(), piece.count, pairDistances.data(), Form::Pairs);
    ASSERT_EQ(QuinticLanesBits(wideDistances), QuinticLanesBits(pairDistances)) << "distances, trial " << trial;
  }
}

// Two pieces searched side by side, each on its own length, end on the parameters each gives alone, in
// both forms (the tuning measures two lengths of a piece this way).
TEST(KORMarchingQuinticLanesTest, TwoPiecesSearchedTogetherEndAsAlone)
{
  std::mt19937_64 random(3);
  long searched = 0;
  for (int trial = 0; trial < 200; ++trial)
  {
    const long count = 1 + static_cast<long>(random() % 23);
    QuinticLanesPiece piece{{}, 3, count};
    for (std::vector<double>& row : piece.rows)
    {
      row.resize(static_cast<std::size_t>(1 + count * 3));
      for (double& value : row)
        value = QuinticLanesValue(random, 0);
    }
    std::vector<double> x(static_cast<std::size_t>(count * 3));
    for (double& value : x)
      value = QuinticLanesValue(random, 0);
    const std::size_t groups = static_cast<std::size_t>(QuinticLanes::Groups(count));
    const double lengths[2] = {0.5 + std::fabs(QuinticLanesValue(random, 0)),
                               0.5 + std::fabs(QuinticLanesValue(random, 0))};
    std::vector<double> squares[2], alone[2], together[2];
    for (int k = 0; k < 2; ++k)
    {
      std::vector<double> quintics(QuinticLanes::kGroupQuintics * groups);
      QuinticLanes::Quintics(piece.Ends(), lengths[k], quintics.data());
      squares[k].resize(QuinticLanes::kGroupSquares * groups);
      QuinticLanes::Squares(quintics.data(), x.data(), 3, count, squares[k].data());
    }
    for (const QuinticLanes::Form form : {QuinticLanes::Form::Chosen, QuinticLanes::Form::Pairs})
    {
      QuinticLanes::Piece pieces[2];
      for (int k = 0; k < 2; ++k)
      {
        alone[k].assign(static_cast<std::size_t>(count), -1.0);
        together[k] = alone[k];
        const double start = 0.3 * lengths[k];
        QuinticLanes::Closest(squares[k].data(), count, start, lengths[k], alone[k].data(), form);
        pieces[k] = {squares[k].data(), count, start, lengths[k], together[k].data()};
      }
      QuinticLanes::Closest(pieces, 2, form);
      for (int k = 0; k < 2; ++k)
      {
        ASSERT_EQ(QuinticLanesBits(together[k]), QuinticLanesBits(alone[k])) << "trial " << trial << " piece " << k;
        for (const double sigma : alone[k])
          searched += sigma != 0.3 * lengths[k];
      }
    }
  }
  // Most points' slopes change sign across the piece: the searches ran.
  EXPECT_GT(searched, 1000);
}

// The quintics are the scalar Hermite quintics of each point and coordinate, bit for bit, in the form this
// processor runs and in pairs; a zero length keeps the Taylor quadratic.
TEST(KORMarchingQuinticLanesTest, QuinticsAreTheScalarHermiteQuintics)
{
  std::mt19937_64 random(7);
  for (const double length : {0.0, 0.37, 2.5})
    for (const QuinticLanes::Form form : {QuinticLanes::Form::Chosen, QuinticLanes::Form::Pairs})
    {
      QuinticLanesPiece piece{{}, 4, 7};
      for (std::vector<double>& row : piece.rows)
      {
        row.resize(static_cast<std::size_t>(1 + piece.count * piece.stride));
        for (double& value : row)
          value = QuinticLanesValue(random, 0);
      }
      std::vector<double> quintics(QuinticLanes::kGroupQuintics * 2);
      QuinticLanes::Quintics(piece.Ends(), length, quintics.data(), form);
      for (long j = 0; j < piece.count; ++j)
        for (long c = 0; c < 3; ++c)
        {
          const auto at = static_cast<std::size_t>(1 + j * piece.stride + c);
          double expected[6];
          KORMathHermiteQuintic(piece.rows[0][at], piece.rows[1][at], piece.rows[2][at], piece.rows[3][at],
                                piece.rows[4][at], piece.rows[5][at], length, expected);
          for (int p = 0; p < 6; ++p)
          {
            const double got = quintics[static_cast<std::size_t>(QuinticLanes::Lane(j, QuinticLanes::kGroupQuintics) +
                                                                 4 * (6 * c + p))];
            EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected[p]))
              << "length " << length << " point " << j << " coordinate " << c << " power " << p;
          }
        }
    }
}

// Points off a straight piece, in a tilted frame off the origin: each closest parameter is the foot of the
// point on the line, and a point beyond an end keeps the start.
TEST(KORMarchingQuinticLanesTest, ClosestFindsEachPointsFoot)
{
  const double origin[3] = {3.0, -2.0, 5.0};
  const double direction[3] = {2.0 / 3.0, 1.0 / 3.0, -2.0 / 3.0};
  const double normal[3] = {1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0};
  const double length = 1.7;
  constexpr long count = 19;
  QuinticLanesPiece piece{{}, 3, count};
  for (std::vector<double>& row : piece.rows)
    row.assign(1 + 3 * count, 0.0);
  for (long j = 0; j < count; ++j)
    for (long c = 0; c < 3; ++c)
    {
      const auto at = static_cast<std::size_t>(1 + 3 * j + c);
      piece.rows[0][at] = origin[c];
      piece.rows[1][at] = direction[c];
      piece.rows[3][at] = origin[c] + length * direction[c];
      piece.rows[4][at] = direction[c];
    }
  std::vector<double> feet(count), x(3 * count);
  for (long j = 0; j < count; ++j)
  {
    feet[static_cast<std::size_t>(j)] = length * (static_cast<double>(j) - 1.5) / (count - 4.0);
    for (long c = 0; c < 3; ++c)
      x[static_cast<std::size_t>(3 * j + c)] =
        origin[c] + feet[static_cast<std::size_t>(j)] * direction[c] + 0.01 * static_cast<double>(j % 5) * normal[c];
  }
  const double start = 0.4 * length;
  for (const QuinticLanes::Form form : {QuinticLanes::Form::Chosen, QuinticLanes::Form::Pairs})
  {
    std::vector<double> quintics(QuinticLanes::kGroupQuintics * 5), squares(QuinticLanes::kGroupSquares * 5);
    std::vector<double> sigmas(QuinticLanes::kGroup * 5);
    QuinticLanes::Quintics(piece.Ends(), length, quintics.data(), form);
    QuinticLanes::Squares(quintics.data(), x.data(), 3, count, squares.data(), form);
    QuinticLanes::Closest(squares.data(), count, start, length, sigmas.data(), form);
    std::vector<double> distances(sigmas.size());
    QuinticLanes::Distances(squares.data(), sigmas.data(), count, distances.data(), form);
    for (long j = 0; j < count; ++j)
    {
      const double foot = feet[static_cast<std::size_t>(j)];
      const double expected = foot <= 0.0 || foot >= length ? start : foot;
      EXPECT_NEAR(sigmas[static_cast<std::size_t>(j)], expected, 1e-12) << "point " << j;
      // The squared distance to the line's point there: the offset's, and the slide's beyond an end.
      const double offset = 0.01 * static_cast<double>(j % 5), slide = expected - foot;
      EXPECT_NEAR(distances[static_cast<std::size_t>(j)], offset * offset + slide * slide, 1e-12) << "point " << j;
    }
  }
}
