#include "DSDenseMatrixRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace
{
// A full symmetric matrix and its packed form (entries (i, j), i <= j, row by row).
struct LdlTestSystem
{
  explicit LdlTestSystem(int iN) : n(iN), full(static_cast<size_t>(iN * iN)) {}
  void Set(int i, int j, double iValue)
  {
    full[static_cast<size_t>(i * n + j)] = iValue;
    full[static_cast<size_t>(j * n + i)] = iValue;
  }
  double At(int i, int j) const { return full[static_cast<size_t>(i * n + j)]; }
  std::vector<double> Packed() const
  {
    std::vector<double> packed;
    for (int i = 0; i < n; ++i)
      for (int j = i; j < n; ++j)
        packed.push_back(At(i, j));
    return packed;
  }
  // Factors and solves K x = f for the columns of f; returns the count of the solve.
  int Solve(double iTol, std::vector<double>& ioRhs, int* oRank, int* oLeft, std::vector<int>* oOrder = nullptr) const
  {
    std::vector<double> packed = Packed();
    std::vector<int> order(static_cast<size_t>(n));
    *oLeft = DS_packed_ldl_factor(n, iTol, packed.data(), order.data(), oRank);
    if (oOrder)
      *oOrder = order;
    return DS_packed_ldl_solve(n, static_cast<int>(ioRhs.size()) / n, iTol, packed.data(), order.data(), *oRank,
                               ioRhs.data());
  }
  double ResidualOf(const std::vector<double>& iX, const std::vector<double>& iF, int iColumn) const
  {
    double largest = 0.0;
    for (int i = 0; i < n; ++i)
    {
      double value = -iF[static_cast<size_t>(iColumn * n + i)];
      for (int j = 0; j < n; ++j)
        value += At(i, j) * iX[static_cast<size_t>(iColumn * n + j)];
      largest = std::max(largest, std::fabs(value));
    }
    return largest;
  }
  int n;
  std::vector<double> full;
};

double LdlTestNoise(std::uint64_t& ioState)
{
  ioState = ioState * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<double>(ioState >> 11) / static_cast<double>(1ULL << 52) - 1.0;
}
} // namespace

TEST(DSPackedLdl, FullRankSystemsAreSolvedInTheirOwnOrder)
{
  std::uint64_t state = 3;
  // Symmetric positive definite: B'B + I, and an indefinite one with a zero first pivot.
  LdlTestSystem spd(7);
  std::vector<double> b(49);
  for (double& value : b)
    value = LdlTestNoise(state);
  for (int i = 0; i < 7; ++i)
    for (int j = i; j < 7; ++j)
    {
      double sum = i == j ? 1.0 : 0.0;
      for (int k = 0; k < 7; ++k)
        sum += b[static_cast<size_t>(k * 7 + i)] * b[static_cast<size_t>(k * 7 + j)];
      spd.Set(i, j, sum);
    }
  std::vector<double> f(14);
  for (double& value : f)
    value = LdlTestNoise(state);
  std::vector<double> x = f;
  int rank = 0;
  int left = 0;
  std::vector<int> order;
  EXPECT_EQ(spd.Solve(1e-12, x, &rank, &left, &order), 0);
  EXPECT_EQ(rank, 7);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_LT(spd.ResidualOf(x, f, 0), 1e-12);
  EXPECT_LT(spd.ResidualOf(x, f, 1), 1e-12);

  LdlTestSystem indefinite(3);
  indefinite.Set(0, 0, 0.0);
  indefinite.Set(0, 1, 1.0);
  indefinite.Set(1, 1, 2.0);
  indefinite.Set(1, 2, 1.0);
  indefinite.Set(2, 2, -1.0);
  indefinite.Set(0, 2, 3.0);
  std::vector<double> g = {1.0, -2.0, 0.5};
  std::vector<double> y = g;
  EXPECT_EQ(indefinite.Solve(1e-12, y, &rank, &left, &order), 0);
  EXPECT_EQ(rank, 3);
  EXPECT_EQ(order[0], 1);
  EXPECT_LT(indefinite.ResidualOf(y, g, 0), 1e-12);
}

TEST(DSPackedLdl, RankDeficiencyIsReportedThroughRankAndCounts)
{
  // Rank 2: p p' + q q'. A right-hand side in its range is met; one off it is counted.
  const double p[] = {1.0, 2.0, 0.0, -1.0};
  const double q[] = {0.5, -1.0, 3.0, 1.0};
  LdlTestSystem k(4);
  for (int i = 0; i < 4; ++i)
    for (int j = i; j < 4; ++j)
      k.Set(i, j, p[i] * p[j] + q[i] * q[j]);
  std::vector<double> inRange(4);
  for (int i = 0; i < 4; ++i)
    inRange[static_cast<size_t>(i)] = 2.0 * p[i] - q[i];
  std::vector<double> x = inRange;
  int rank = 0;
  int left = 0;
  EXPECT_EQ(k.Solve(1e-9, x, &rank, &left), 0);
  EXPECT_EQ(rank, 2);
  EXPECT_EQ(left, 0);
  EXPECT_LT(k.ResidualOf(x, inRange, 0), 1e-12);
  std::vector<double> offRange = {1.0, 0.0, 0.0, 0.0};
  EXPECT_GT(k.Solve(1e-9, offRange, &rank, &left), 0);

  // Every diagonal entry below tol: rank 0, the significant off-diagonal entries are counted and the
  // solve leaves every unknown 0, counting the significant right-hand-side entries.
  LdlTestSystem small(3);
  small.Set(0, 1, 1.0);
  small.Set(1, 2, -2.0);
  small.Set(0, 2, 1e-14);
  small.Set(1, 1, 1e-13);
  std::vector<double> rhs = {1.0, 0.0, -5.0, 1e-15, 2.0, 0.0};
  EXPECT_EQ(small.Solve(1e-10, rhs, &rank, &left), 3);
  EXPECT_EQ(rank, 0);
  EXPECT_EQ(left, 2);
  EXPECT_EQ(rhs, std::vector<double>(6, 0.0));

  // A NaN pivot is never used.
  LdlTestSystem broken(2);
  broken.Set(0, 0, std::numeric_limits<double>::quiet_NaN());
  broken.Set(1, 1, 1.0);
  std::vector<double> one = {0.0, 3.0};
  EXPECT_EQ(broken.Solve(1e-10, one, &rank, &left), 0);
  EXPECT_EQ(rank, 1);
  EXPECT_EQ(one[1], 3.0);
}

TEST(DSPackedLdl, HypotAndCountAbove)
{
  struct Case
  {
    double a;
    double b;
    double expected;
  };
  for (const Case& entry : {Case{3, 4, 5}, Case{0, 0, 0}, Case{-3, 0, 3}, Case{0, -2, 2}, Case{1e300, 1e300, std::sqrt(2.0) * 1e300},
                            Case{3e-300, -4e-300, 5e-300}})
    EXPECT_NEAR(DS_hypot(entry.a, entry.b), entry.expected, 1e-15 * entry.expected) << entry.a << ", " << entry.b;
  const double values[] = {0.5, -2.0, 1e-9, 0.1, -0.1};
  int count = -1;
  double largest = -1.0;
  DS_count_above(values, 5, 0.1, &count, &largest);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(largest, 2.0);
  DS_count_above(values, 0, 0.1, &count, &largest);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(largest, 0.0);
}
