#include "KORMathInputError.h"
#include "KORMathNxNBandMatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// A band matrix with zeros on its diagonal (row exchanges needed) and rows of sizes 1e-8 to 1e12
// gives back the vector it was multiplied with; a matrix with a vanishing column answers 5.
TEST(BandLU, SolvesThroughRowExchangesAndUnevenRows)
{
  const long n = 7;
  KORMathNxNBandMatrix matrix(n, 2, 1);
  std::vector<std::vector<double>> dense(n, std::vector<double>(n, 0.0));
  for (long i = 0; i < n; ++i)
  {
    const double rowSize = std::pow(10.0, 3.0 * static_cast<double>(i) - 8.0);
    for (long j = std::max(0L, i - 2); j <= std::min(n - 1, i + 1); ++j)
    {
      const double value = i == j ? 0.0 : rowSize * (1.0 + 0.3 * static_cast<double>(i) - 0.7 * static_cast<double>(j));
      matrix.SetCoef(i, j, value);
      dense[i][j] = value;
    }
  }
  const std::vector<double> x = {1.0, -2.0, 0.5, 3.0, -1.5, 0.25, 2.0};
  std::vector<double> b(n, 0.0);
  for (long i = 0; i < n; ++i)
    for (long j = 0; j < n; ++j)
      b[i] += dense[i][j] * x[j];
  for (int pass = 0; pass < 2; ++pass)
  {
    std::vector<double> solution = b;
    ASSERT_EQ(matrix.Solve(solution.data()), 0);
    for (long i = 0; i < n; ++i)
      EXPECT_NEAR(solution[i], x[i], 1e-10) << i;
  }
  // Several right-hand sides in one pass give, to the bit, what one solve each gives.
  std::vector<double> several(3 * n);
  for (long r = 0; r < 3; ++r)
    for (long i = 0; i < n; ++i)
      several[r * n + i] = b[i] + static_cast<double>(r) * dense[i][std::max(0L, i - 1)];
  std::vector<double> single = several;
  ASSERT_EQ(matrix.Solve(several.data(), 3), 0);
  for (long r = 0; r < 3; ++r)
  {
    ASSERT_EQ(matrix.Solve(single.data() + r * n), 0);
    for (long i = 0; i < n; ++i)
      EXPECT_EQ(several[r * n + i], single[r * n + i]) << r << i;
  }
  EXPECT_THROW(matrix.Solve(several.data(), 0), KORMathInputError);
  EXPECT_EQ(matrix.GetCoef(0, 3), 0.0);
  EXPECT_THROW(matrix.SetCoef(0, 3, 1.0), KORMathInputError);

  KORMathNxNBandMatrix singular(3, 1, 1);
  singular.SetCoef(0, 1, 1.0);
  singular.SetCoef(1, 2, 2.0);
  singular.SetCoef(2, 2, 3.0);
  double rhs[3] = {1.0, 2.0, 3.0};
  EXPECT_EQ(singular.Solve(rhs), 5);
}

// The band of three below and three above (the quintic interpolation's) is solved by its own unrolled
// loops: the same matrix kept with one more zero diagonal, solved by the general loops, gives the same
// factor and solutions to the bit, row exchanges included.
TEST(BandLU, ThreeThreeBandSolvesAsTheGeneralLoops)
{
  const long n = 23;
  KORMathNxNBandMatrix fixed(n, 3, 3);
  KORMathNxNBandMatrix general(n, 3, 4);
  for (long i = 0; i < n; ++i)
    for (long j = std::max(0L, i - 3); j <= std::min(n - 1, i + 3); ++j)
    {
      // Small diagonals force exchanges; the sizes vary over the rows.
      const double value = (i == j ? 0.01 : 1.0) * std::sin(1.7 * static_cast<double>(i) + 0.3 * static_cast<double>(j)) *
                           std::pow(10.0, static_cast<double>(i % 5) - 2.0);
      fixed.SetCoef(i, j, value);
      general.SetCoef(i, j, value);
    }
  std::vector<double> b(3 * n);
  for (long k = 0; k < 3 * n; ++k)
    b[k] = std::cos(0.37 * static_cast<double>(k)) - 0.2;
  std::vector<double> fromFixed = b, fromGeneral = b;
  ASSERT_EQ(fixed.Solve(fromFixed.data(), 3), 0);
  ASSERT_EQ(general.Solve(fromGeneral.data(), 3), 0);
  for (long k = 0; k < 3 * n; ++k)
    EXPECT_EQ(fromFixed[k], fromGeneral[k]) << k;
}

// A row set at once is the row set coefficient by coefficient: inside the band, across its edges with
// zeros outside it; a non-zero outside the band is refused before anything changes.
TEST(BandLU, SetRowIsSetCoefByCoefficient)
{
  const long n = 9;
  KORMathNxNBandMatrix byRow(n, 2, 3);
  KORMathNxNBandMatrix byCoefficient(n, 2, 3);
  for (long i = 0; i < n; ++i)
  {
    // Columns i - 4 to i + 5 within the matrix, zero outside the band.
    const long first = std::max(0L, i - 4);
    const long last = std::min(n - 1, i + 5);
    std::vector<double> values;
    for (long j = first; j <= last; ++j)
    {
      const double value = j - i >= -2 && j - i <= 3 ? std::cos(1.3 * i - 0.7 * j) + (i == j ? 3.0 : 0.0) : 0.0;
      values.push_back(value);
      byCoefficient.SetCoef(i, j, value);
    }
    byRow.SetRow(i, first, static_cast<long>(values.size()), values.data());
  }
  for (long i = 0; i < n; ++i)
    for (long j = 0; j < n; ++j)
      EXPECT_EQ(byRow.GetCoef(i, j), byCoefficient.GetCoef(i, j)) << i << " " << j;
  std::vector<double> a(n), b(n);
  for (long i = 0; i < n; ++i)
    a[i] = b[i] = std::sin(0.9 * i);
  ASSERT_EQ(byRow.Solve(a.data()), 0);
  ASSERT_EQ(byCoefficient.Solve(b.data()), 0);
  EXPECT_EQ(a, b);

  const double outside[4] = {5.0, 1.0, 1.0, 0.0};
  EXPECT_THROW(byRow.SetRow(4, 1, 4, outside), KORMathInputError);
  EXPECT_EQ(byRow.GetCoef(4, 2), byCoefficient.GetCoef(4, 2));
  EXPECT_THROW(byRow.SetRow(4, 7, 4, outside + 1), KORMathInputError);
  EXPECT_THROW(byRow.SetRow(-1, 0, 1, outside), KORMathInputError);
}

// Rows given whole are the rows given coefficient by coefficient, in order or not, the values of columns
// outside the matrix unread (NaN here) and rows never given zero; a solve made over the rows gives the
// solve's bits, keeps its factor for later solves, and refuses the rows afterwards.
TEST(BandLU, WholeRowsAndTheSolveInPlace)
{
  const double nan = std::nan("");
  for (const long lower : {1L, 2L, 3L})
    for (const long upper : {1L, 3L})
    {
      const long n = 13;
      const long band = lower + upper + 1;
      KORMathNxNBandMatrix whole(n, lower, upper);
      KORMathNxNBandMatrix byCoefficient(n, lower, upper);
      auto value = [](long i, long j) { return (i == j ? 0.02 : 1.0) * std::cos(1.1 * i - 0.6 * j) * (1.0 + i % 3); };
      // Rows in order, then the last rows backwards; row 7 is left out and reads as zeros.
      std::vector<long> order;
      for (long i = 0; i < n - 3; ++i)
        order.push_back(i);
      for (long i = n - 1; i >= n - 3; --i)
        order.push_back(i);
      for (const long i : order)
      {
        if (i == 7)
          continue;
        std::vector<double> row(static_cast<size_t>(band));
        for (long k = 0; k < band; ++k)
        {
          const long j = i - lower + k;
          row[static_cast<size_t>(k)] = j < 0 || j >= n ? nan : value(i, j);
          if (j >= 0 && j < n)
            byCoefficient.SetCoef(i, j, value(i, j));
        }
        whole.SetBandRow(i, row.data());
      }
      for (long i = 0; i < n; ++i)
        for (long j = 0; j < n; ++j)
          EXPECT_EQ(whole.GetCoef(i, j), byCoefficient.GetCoef(i, j)) << i << " " << j;
      EXPECT_EQ(whole.GetCoef(7, 7), 0.0);
      // Row 7 given now: the matrix is regular.
      for (long j = std::max(0L, 7 - lower); j <= std::min(n - 1, 7 + upper); ++j)
      {
        whole.SetCoef(7, j, value(7, j) + 1.0);
        byCoefficient.SetCoef(7, j, value(7, j) + 1.0);
      }
      std::vector<double> b(2 * n);
      for (long k = 0; k < 2 * n; ++k)
        b[k] = std::sin(0.7 * k) + 0.1;
      std::vector<double> solved = b, inPlace = b;
      ASSERT_EQ(byCoefficient.Solve(solved.data(), 2), 0);
      ASSERT_EQ(whole.SolveInPlace(inPlace.data(), 2), 0);
      EXPECT_EQ(inPlace, solved) << lower << " " << upper;
      std::vector<double> again = b;
      ASSERT_EQ(whole.Solve(again.data(), 2), 0);
      EXPECT_EQ(again, solved);
      EXPECT_THROW(whole.GetCoef(0, 0), KORMathInputError);
      EXPECT_THROW(whole.SetCoef(0, 0, 1.0), KORMathInputError);
      EXPECT_THROW(whole.SetBandRow(0, b.data()), KORMathInputError);
    }
  KORMathNxNBandMatrix matrix(4, 1, 1);
  const double row[3] = {1.0, 2.0, 3.0};
  EXPECT_THROW(matrix.SetBandRow(4, row), KORMathInputError);
  EXPECT_THROW(matrix.SetBandRow(-1, row), KORMathInputError);
  EXPECT_THROW(matrix.SetBandRow(0, nullptr), KORMathInputError);
  // A matrix of zero rows is singular, solved in place or not.
  double rhs[4] = {1.0, 2.0, 3.0, 4.0};
  EXPECT_EQ(matrix.SolveInPlace(rhs, 1), 5);
}
