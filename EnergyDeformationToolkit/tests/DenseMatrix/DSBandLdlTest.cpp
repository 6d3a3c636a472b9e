#include "DSBandLdl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// A symmetric positive definite band (diagonally dominant) of n rows and half band `band` in upper rows,
// its entries a function of (i, j) and a seed so that rows can be changed and inserted.
std::vector<double> bandMatrix(int n, int band, double seed)
{
  std::vector<double> m(static_cast<size_t>(n * (band + 1)), 0.0);
  for (int i = 0; i < n; ++i)
  {
    m[static_cast<size_t>(i * (band + 1))] = 2.0 * band + 3.0 + std::sin(seed + 0.7 * i);
    for (int b = 1; b <= band && i + b < n; ++b)
      m[static_cast<size_t>(i * (band + 1) + b)] = std::cos(seed + 1.3 * i + 0.4 * b);
  }
  return m;
}

// A x for x given row by row with `cols` columns.
std::vector<double> bandTimes(const std::vector<double>& m, int n, int band, int cols, const std::vector<double>& x)
{
  std::vector<double> r(static_cast<size_t>(n * cols), 0.0);
  for (int i = 0; i < n; ++i)
    for (int b = 0; b <= band && i + b < n; ++b)
    {
      const double a = m[static_cast<size_t>(i * (band + 1) + b)];
      for (int c = 0; c < cols; ++c)
      {
        r[static_cast<size_t>(i * cols + c)] += a * x[static_cast<size_t>((i + b) * cols + c)];
        if (b > 0)
          r[static_cast<size_t>((i + b) * cols + c)] += a * x[static_cast<size_t>(i * cols + c)];
      }
    }
  return r;
}

bool sameBits(const double* a, const double* b, int count)
{
  return std::memcmp(a, b, static_cast<size_t>(count) * sizeof(double)) == 0;
}
} // namespace

TEST(DSBandLdl, SolvesABandToItsKnownSolution)
{
  // x_i = 1 + i / 7 - c: the right-hand sides are A x, the solve gives x back.
  for (int band : {0, 1, 4})
  {
    const int n = 40, cols = 3;
    const std::vector<double> m = bandMatrix(n, band, 0.3);
    std::vector<double> x(static_cast<size_t>(n * cols));
    for (int i = 0; i < n; ++i)
      for (int c = 0; c < cols; ++c)
        x[static_cast<size_t>(i * cols + c)] = 1.0 + i / 7.0 - c;
    const std::vector<double> rhs = bandTimes(m, n, band, cols, x);
    DSBandLdl ldl;
    ASSERT_TRUE(ldl.Solve(n, band, cols, 1e-12, m.data(), rhs.data())) << band;
    for (int k = 0; k < n * cols; ++k)
      EXPECT_NEAR(ldl.Solution()[k], x[static_cast<size_t>(k)], 1e-12) << band << " " << k;
    EXPECT_EQ(ldl.FirstChanged(), 0);
    EXPECT_EQ(ldl.LastChanged(), n - 1);
  }
}

TEST(DSBandLdl, RefusesAPivotNotAboveTheTolerance)
{
  // [[1, 1], [1, 1]] has a zero second pivot; a NaN pivot is refused as well.
  const std::vector<double> singular = {1.0, 1.0, 1.0, 0.0};
  const std::vector<double> rhs = {1.0, 1.0};
  DSBandLdl ldl;
  EXPECT_FALSE(ldl.Solve(2, 1, 1, 1e-12, singular.data(), rhs.data()));
  const std::vector<double> nan = {std::nan(""), 0.0, 1.0, 0.0};
  EXPECT_FALSE(ldl.Solve(2, 1, 1, 1e-12, nan.data(), rhs.data()));
}

TEST(DSBandLdl, ASolveAgainAfterRowsChangedIsAFreshSolveBitForBit)
{
  // Rows [first, last] of the new system are new (shift of them inserted), the rows before are the old ones
  // and the rows after are the old ones moved down: the answer is a fresh solve's, bit for bit, and the rows
  // reported changed hold every row that differs from the old solution.
  struct Case
  {
    int band, first, last, shift;
  };
  const Case cases[] = {{4, 30, 38, 1}, {4, 0, 6, 1}, {4, 112, 119, 1}, {1, 50, 52, 2}, {0, 10, 10, 1},
                        {3, 60, 70, 0}};
  for (const Case& t : cases)
  {
    const int oldN = 120 - t.shift, n = 120, cols = 4;
    const std::vector<double> oldM = bandMatrix(oldN, t.band, 0.1);
    std::vector<double> oldRhs(static_cast<size_t>(oldN * cols));
    for (size_t k = 0; k < oldRhs.size(); ++k)
      oldRhs[k] = std::sin(0.37 * static_cast<double>(k));
    // The new system: the old rows around the change, new rows inside it.
    const int w = t.band + 1;
    std::vector<double> m(static_cast<size_t>(n * w));
    std::vector<double> rhs(static_cast<size_t>(n * cols));
    const std::vector<double> fresh = bandMatrix(n, t.band, 2.9);
    for (int i = 0; i < n; ++i)
    {
      const bool changed = i >= t.first && i <= t.last;
      const int from = i < t.first ? i : i - t.shift;
      for (int b = 0; b < w; ++b)
        m[static_cast<size_t>(i * w + b)] = changed ? fresh[static_cast<size_t>(i * w + b)]
                                                    : (i + b < n ? oldM[static_cast<size_t>(from * w + b)] : 0.0);
      for (int c = 0; c < cols; ++c)
        rhs[static_cast<size_t>(i * cols + c)] =
            changed ? std::cos(1.1 * i + c) : oldRhs[static_cast<size_t>(from * cols + c)];
    }
    DSBandLdl kept;
    ASSERT_TRUE(kept.Solve(oldN, t.band, cols, 1e-12, oldM.data(), oldRhs.data()));
    const std::vector<double> before(kept.Solution(), kept.Solution() + oldN * cols);
    ASSERT_TRUE(kept.Resolve(n, t.band, cols, 1e-12, m.data(), rhs.data(), t.first, t.last, t.shift));
    DSBandLdl scratch;
    ASSERT_TRUE(scratch.Solve(n, t.band, cols, 1e-12, m.data(), rhs.data()));
    EXPECT_TRUE(sameBits(kept.Solution(), scratch.Solution(), n * cols)) << t.first;
    for (int i = 0; i < n; ++i)
    {
      if (i >= kept.FirstChanged() && i <= kept.LastChanged())
        continue;
      const int from = i < t.first ? i : i - t.shift;
      ASSERT_TRUE(from >= 0 && from < oldN) << t.first << " " << i;
      EXPECT_TRUE(sameBits(kept.Solution() + i * cols, before.data() + from * cols, cols)) << t.first << " " << i;
    }
  }
}
