#include "Smoothing/KORLissQuinticRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace
{
// The arc's band, right-hand sides and counts, with room around them that must stay untouched.
struct LissRowsState
{
  static constexpr size_t kPoles = 11;
  static constexpr size_t kFirstPole = 3;
  std::vector<double> band = std::vector<double>(6 * kPoles);
  std::vector<double> right = std::vector<double>(3 * kPoles);
  std::vector<long> hits = std::vector<long>(kPoles);

  KORLissQuinticRows::Arc Arc(const double* iBlock, double iKnot)
  {
    return {iBlock, iKnot, band.data() + 6 * kFirstPole, right.data() + kFirstPole, kPoles, hits.data() + kFirstPole};
  }
};

std::vector<uint64_t> LissBits(const LissRowsState& iState)
{
  std::vector<uint64_t> bits(iState.band.size() + iState.right.size());
  std::memcpy(bits.data(), iState.band.data(), iState.band.size() * sizeof(double));
  std::memcpy(bits.data() + iState.band.size(), iState.right.data(), iState.right.size() * sizeof(double));
  for (long h : iState.hits)
    bits.push_back(static_cast<uint64_t>(h));
  return bits;
}

// Scalar rows one after the other: Horner from the first coefficient, then every entry of the arc's
// band (i <= j) and right-hand side takes its product in turn.
void LissScalarRows(LissRowsState& ioState, const double* iBlock, double iKnot, const double* iPoints,
                    const double* iParams, long iCount)
{
  const size_t first = LissRowsState::kFirstPole, poles = LissRowsState::kPoles;
  for (long row = 0; row < iCount; ++row)
  {
    const double local = iParams[row] - iKnot;
    double values[6];
    for (size_t r = 0; r < 6; ++r)
      values[r] = iBlock[r];
    for (size_t k = 1; k < 6; ++k)
      for (size_t r = 0; r < 6; ++r)
        values[r] = values[r] * local + iBlock[6 * k + r];
    for (size_t i = 0; i < 6; ++i)
    {
      ioState.hits[first + i] += values[i] != 0.0;
      for (size_t j = i; j < 6; ++j)
        ioState.band[(first + i) * 6 + j - i] += values[i] * values[j];
      for (size_t c = 0; c < 3; ++c)
        ioState.right[c * poles + first + i] += values[i] * iPoints[3 * row + c];
    }
  }
}

// A value of the given kind: zero, ordinary, tiny (down to subnormal) or huge (products overflow).
double LissValue(std::mt19937_64& ioRandom, int iKind)
{
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  switch (iKind)
  {
  case 0:
    return 0.0;
  case 1:
    return std::ldexp(mantissa(ioRandom), -1040 + static_cast<int>(ioRandom() % 60));
  case 2:
    return std::ldexp(mantissa(ioRandom), 300 + static_cast<int>(ioRandom() % 220));
  default:
    return std::ldexp(mantissa(ioRandom), static_cast<int>(ioRandom() % 40) - 20);
  }
}
} // namespace

// Both register forms and the scalar rows give the same bits: band, right-hand sides, counts, and the
// entries around the arc untouched. Random coefficients, parameters, points and starting sums, with zeros,
// tiny and huge magnitudes mixed in (infinities and NaN included).
TEST(KORLissQuinticRowsTest, WideAndPairFormsKeepTheScalarBits)
{
  std::mt19937_64 random(71);
  const bool wide = KORLissQuinticRows::HasWide();
  for (int trial = 0; trial < 400; ++trial)
  {
    // Trials 0-99 ordinary values only; then one kind in four of each other kind.
    const auto kind = [&] { return trial < 100 ? 3 : static_cast<int>(random() % 4); };
    std::vector<double> block(36);
    for (double& value : block)
      value = LissValue(random, kind());
    const long count = 1 + static_cast<long>(random() % 40);
    std::vector<double> params(static_cast<size_t>(count)), points(3 * static_cast<size_t>(count));
    const double knot = LissValue(random, 3);
    for (double& t : params)
      t = random() % 7 == 0 ? knot : knot + LissValue(random, kind());
    for (double& value : points)
      value = LissValue(random, kind());
    LissRowsState start;
    for (double& value : start.band)
      value = random() % 5 == 0 ? 0.0 : LissValue(random, 3);
    for (double& value : start.right)
      value = LissValue(random, 3);
    for (long& h : start.hits)
      h = static_cast<long>(random() % 9);

    LissRowsState scalar = start, pairs = start, wideState = start;
    LissScalarRows(scalar, block.data(), knot, points.data(), params.data(), count);
    KORLissQuinticRows::AddPairs(pairs.Arc(block.data(), knot), points.data(), params.data(), 0, count);
    EXPECT_EQ(LissBits(pairs), LissBits(scalar)) << "trial " << trial;
    if (!wide)
      continue;
    ASSERT_TRUE(KORLissQuinticRows::AddWide(wideState.Arc(block.data(), knot), points.data(), params.data(), 0, count));
    EXPECT_EQ(LissBits(wideState), LissBits(scalar)) << "trial " << trial;
  }
  if (!wide)
    GTEST_SKIP() << "no four-double registers on this processor: the pair form alone was compared";
}

// A sub-range of rows adds those rows only, in both forms.
TEST(KORLissQuinticRowsTest, AddsOnlyTheGivenRows)
{
  std::vector<double> block(36);
  for (size_t i = 0; i < block.size(); ++i)
    block[i] = std::sin(1.7 * static_cast<double>(i) + 0.3);
  const double params[5] = {0.1, 0.25, 0.5, 0.75, 0.9};
  double points[15];
  for (size_t i = 0; i < 15; ++i)
    points[i] = 3.0 + std::cos(0.9 * static_cast<double>(i));
  LissRowsState scalar, added;
  LissScalarRows(scalar, block.data(), 0.0, points + 3, params + 1, 3);
  KORLissQuinticRows::Add(added.Arc(block.data(), 0.0), points, params, 1, 4);
  EXPECT_EQ(LissBits(added), LissBits(scalar));
  EXPECT_NE(scalar.band[6 * LissRowsState::kFirstPole], 0.0);
}
