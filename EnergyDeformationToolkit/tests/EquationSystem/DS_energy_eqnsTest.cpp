#include "DS_energy_eqns.h"

#include "DMErrorFrame.h"
#include "KORMathNxNMatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace
{
constexpr int kSolveAll = 0x7F; // every part new, lambda matrix cleared first

// A quadratic energy with constraint and lambda rows, kept in full so that the truth can be computed
// independently: the KKT system of the whole problem solved by LU.
struct EqnsProblem
{
  EqnsProblem(int iN, int iD, unsigned iSeed) : n(iN), d(iD), K(static_cast<size_t>(iN * iN)), f(static_cast<size_t>(iN * iD))
  {
    std::mt19937 random(iSeed);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    // Banded, diagonally dominant: SPD, shaped like the stiffness of a net.
    for (int i = 0; i < n; ++i)
    {
      Set(i, i, 8.0 + unit(random));
      for (int j = i + 1; j < std::min(n, i + 4); ++j)
        Set(i, j, unit(random));
    }
    for (double& value : f)
      value = 3.0 * unit(random) + 1.5;
    x0.assign(static_cast<size_t>(n * d), 0.0);
    for (double& value : x0)
      value = unit(random);
    random_ = random;
  }

  void Set(int i, int j, double v)
  {
    K[static_cast<size_t>(i * n + j)] = v;
    K[static_cast<size_t>(j * n + i)] = v;
  }

  // A constraint row over the given points, random coefficients and right-hand sides.
  void AddRow(const std::vector<int>& iPoints)
  {
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<double> row(static_cast<size_t>(n + d), 0.0);
    for (int p : iPoints)
      row[static_cast<size_t>(p)] = unit(random_) + (unit(random_) > 0 ? 1.0 : -1.0);
    for (int k = 0; k < d; ++k)
      row[static_cast<size_t>(n + k)] = 2.0 * unit(random_);
    rows.push_back(row);
  }

  // A lambda row mixing every coordinate of the given points.
  void AddLambdaRow(const std::vector<int>& iPoints)
  {
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<double> row(static_cast<size_t>(n * d), 0.0);
    for (int p : iPoints)
      for (int a = 0; a < d; ++a)
        row[static_cast<size_t>(p + a * n)] = unit(random_);
    lambdaRows.push_back(row);
    lambdaRhs.push_back(unit(random_));
  }

  int M() const { return static_cast<int>(rows.size()); }
  int C() const { return static_cast<int>(lambdaRows.size()); }

  void Assemble(DS_energy_eqns& ioEqns, int iZoneFixedFirst = -1, int iZoneFixedCount = 0) const
  {
    ioEqns.size_arrays(n, d, M(), C());
    ioEqns.clear_stiffness();
    ioEqns.clear_load();
    ioEqns.clear_solution();
    ioEqns.clear_cstrn_rows();
    ioEqns.clear_lambda_rows();
    ioEqns.clear_lambda_rhs();
    ioEqns.clear_lambda_matrix();
    for (int i = 0; i < n; ++i)
      for (int j = i; j < n; ++j)
        ioEqns.add_stiffness(i, j, K[static_cast<size_t>(i * n + j)]);
    for (int k = 0; k < d; ++k)
      for (int i = 0; i < n; ++i)
        ioEqns.add_load(i, k, f[static_cast<size_t>(i + k * n)]);
    for (int r = 0; r < M(); ++r)
    {
      for (int j = 0; j < n; ++j)
        ioEqns.add_cstrn_coef(r, j, rows[static_cast<size_t>(r)][static_cast<size_t>(j)]);
      for (int k = 0; k < d; ++k)
        ioEqns.add_cstrn_rhs(r, k, rows[static_cast<size_t>(r)][static_cast<size_t>(n + k)]);
    }
    for (int r = 0; r < C(); ++r)
    {
      for (int a = 0; a < d; ++a)
        for (int j = 0; j < n; ++j)
          ioEqns.add_lambda_coef(a, r, j, lambdaRows[static_cast<size_t>(r)][static_cast<size_t>(j + a * n)]);
      ioEqns.add_lambda_rhs(r, lambdaRhs[static_cast<size_t>(r)]);
    }
    std::copy(x0.begin(), x0.end(), ioEqns.x);
    ioEqns.reset_dof_states(0);
    ioEqns.zone_fixed_count = iZoneFixedCount;
    for (int z = 0; z < iZoneFixedCount; ++z)
      ioEqns.dof_state[iZoneFixedFirst + z] = ~n;
  }

  // The KKT solution: blockdiag(K) X + A' mu = F, A X = b, zone-fixed points held at x0.
  std::vector<double> Kkt(int iZoneFixedFirst = -1, int iZoneFixedCount = 0) const
  {
    const int nd = n * d;
    const int equations = M() * d + C() + iZoneFixedCount * d;
    const int size = nd + equations;
    KORMathNxNMatrix kkt(size);
    std::vector<double> rhs(static_cast<size_t>(size), 0.0);
    for (int k = 0; k < d; ++k)
      for (int i = 0; i < n; ++i)
      {
        rhs[static_cast<size_t>(i + k * n)] = f[static_cast<size_t>(i + k * n)];
        for (int j = 0; j < n; ++j)
          kkt.SetCoef(i + k * n, j + k * n, K[static_cast<size_t>(i * n + j)]);
      }
    int e = nd;
    auto addEquation = [&](const std::vector<double>& iCoefs, double iRhs) {
      for (int t = 0; t < nd; ++t)
      {
        kkt.SetCoef(e, t, iCoefs[static_cast<size_t>(t)]);
        kkt.SetCoef(t, e, iCoefs[static_cast<size_t>(t)]);
      }
      rhs[static_cast<size_t>(e++)] = iRhs;
    };
    for (const std::vector<double>& row : rows)
      for (int k = 0; k < d; ++k)
      {
        std::vector<double> coefs(static_cast<size_t>(nd), 0.0);
        for (int j = 0; j < n; ++j)
          coefs[static_cast<size_t>(j + k * n)] = row[static_cast<size_t>(j)];
        addEquation(coefs, row[static_cast<size_t>(n + k)]);
      }
    for (int r = 0; r < C(); ++r)
      addEquation(lambdaRows[static_cast<size_t>(r)], lambdaRhs[static_cast<size_t>(r)]);
    for (int z = 0; z < iZoneFixedCount; ++z)
      for (int k = 0; k < d; ++k)
      {
        std::vector<double> coefs(static_cast<size_t>(nd), 0.0);
        const int at = iZoneFixedFirst + z + k * n;
        coefs[static_cast<size_t>(at)] = 1.0;
        addEquation(coefs, x0[static_cast<size_t>(at)]);
      }
    std::vector<double> solution(static_cast<size_t>(size), 0.0);
    EXPECT_EQ(kkt.Solve(rhs.data(), solution.data()), 0);
    solution.resize(static_cast<size_t>(nd));
    return solution;
  }

  double RowResidual(const std::vector<double>& iRow, const double* iX, int k) const
  {
    double value = -iRow[static_cast<size_t>(n + k)];
    for (int j = 0; j < n; ++j)
      value += iRow[static_cast<size_t>(j)] * iX[j + k * n];
    return value;
  }

  int n;
  int d;
  std::vector<double> K;
  std::vector<double> f;
  std::vector<double> x0;
  std::vector<std::vector<double>> rows;
  std::vector<std::vector<double>> lambdaRows;
  std::vector<double> lambdaRhs;
  std::mt19937 random_;
};

double MaxDifference(const double* iA, const std::vector<double>& iB)
{
  double largest = 0.0;
  for (size_t i = 0; i < iB.size(); ++i)
    largest = std::max(largest, std::fabs(iA[i] - iB[i]));
  return largest;
}

std::vector<double> Copy(const double* iValues, int iCount)
{
  return std::vector<double>(iValues, iValues + iCount);
}
} // namespace

// Constraint and lambda rows against the KKT solve, with and without zone-fixed points; a solve repeated
// without re-assembly gives the same x (the zone-fixed corrections never accumulate in f or g) and the
// energy reads the assembled load.
TEST(DS_energy_eqns, MatchesKktSolveAndRepeatsWithoutReassembly)
{
  struct Case
  {
    int zoneFixedFirst;
    int zoneFixedCount;
  };
  for (const Case& testCase : {Case{-1, 0}, Case{12, 2}})
  {
    SCOPED_TRACE(testCase.zoneFixedCount);
    EqnsProblem problem(30, 3, 7u);
    problem.AddRow({0, 1, 2});
    problem.AddRow({3, 4, 5, 6});
    problem.AddRow({10, 11, 13, 14}); // touches the zone-fixed point 13 in the second case
    problem.AddRow({20, 21, 29});
    problem.AddRow({25, 26, 27});
    problem.AddLambdaRow({7, 8, 9, 12}); // touches the zone-fixed point 12 in the second case
    problem.AddLambdaRow({15, 16, 17, 18});
    DS_energy_eqns eqns(30, 3, 0, 0, 3);
    problem.Assemble(eqns, testCase.zoneFixedFirst, testCase.zoneFixedCount);
    ASSERT_EQ(eqns.solve(kSolveAll), 0);
    EXPECT_EQ(eqns.fixed_count, 5);
    EXPECT_EQ(eqns.free_count, 25 - testCase.zoneFixedCount);
    EXPECT_EQ(eqns.lfixed_count, 2);
    const std::vector<double> truth = problem.Kkt(testCase.zoneFixedFirst, testCase.zoneFixedCount);
    EXPECT_LT(MaxDifference(eqns.x, truth), 1e-10);
    for (const std::vector<double>& row : problem.rows)
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(problem.RowResidual(row, eqns.x, k), 0.0, 1e-12);
    for (int r = 0; r < 2; ++r)
    {
      double value = -problem.lambdaRhs[static_cast<size_t>(r)];
      for (int t = 0; t < 90; ++t)
        value += problem.lambdaRows[static_cast<size_t>(r)][static_cast<size_t>(t)] * eqns.x[t];
      EXPECT_NEAR(value, 0.0, 1e-12);
    }
    const std::vector<double> first = Copy(eqns.x, 90);
    ASSERT_EQ(eqns.solve(0x22), 0); // load and lambda right-hand side "new", nothing re-assembled
    EXPECT_LT(MaxDifference(eqns.x, first), 1e-13);
    EXPECT_LT(MaxDifference(eqns.x_prev, first), 1e-13);
    // x'Kx - f'x with the load as assembled.
    double* energy = eqns.load_energy();
    ASSERT_NE(energy, nullptr);
    for (int k = 0; k < 3; ++k)
    {
      double expected = 0.0;
      for (int i = 0; i < 30; ++i)
      {
        for (int j = 0; j < 30; ++j)
          expected += eqns.x[i + k * 30] * problem.K[static_cast<size_t>(i * 30 + j)] * eqns.x[j + k * 30];
        expected -= problem.f[static_cast<size_t>(i + k * 30)] * eqns.x[i + k * 30];
      }
      EXPECT_NEAR(energy[k], expected, 1e-10 * (1.0 + std::fabs(expected)));
    }
    DM_free(energy);
  }
}

// The stiffness and the reduced stiffness are kept by their bands: local rows keep the storage far below a
// dense triangle; rows tying the two ends of a long banded system reach far past the band (the reduced rows
// and their fill must widen to hold that); an entry added far off the band after a solve widens it; a copy
// reuses the factor.
TEST(DS_energy_eqns, BandedStorageHoldsFarReachingRowsAndLateEntries)
{
  const int n = 120, d = 2;
  const std::size_t dense = sizeof(double) * static_cast<std::size_t>(n) * (n + 1) / 2;
  EqnsProblem local(n, d, 29u);
  local.AddRow({10, 11, 13});
  local.AddRow({60, 62, 63});
  DS_energy_eqns banded(n, d, 0, 0, 3);
  local.Assemble(banded);
  ASSERT_EQ(banded.solve(kSolveAll), 0);
  EXPECT_LT(MaxDifference(banded.x, local.Kkt()), 1e-10);
  EXPECT_LT(banded.system_bytes(), dense / 3);

  EqnsProblem problem(n, d, 23u);
  problem.AddRow({0, 1, n - 1});
  problem.AddRow({2, n / 2, n - 2});
  problem.AddRow({40, 41, 42});
  DS_energy_eqns eqns(n, d, 0, 0, 3);
  problem.Assemble(eqns);
  ASSERT_EQ(eqns.solve(kSolveAll), 0);
  EXPECT_EQ(eqns.stiffness_band(), 4); // widened by doubling to hold the band of 3
  EXPECT_LT(MaxDifference(eqns.x, problem.Kkt()), 1e-10);
  EXPECT_EQ(eqns.stiffness_at(0, n - 1), 0.0);

  // A spring between the two ends, added after the solve: the band widens, entries kept.
  const double before = eqns.stiffness_at(5, 7);
  problem.Set(0, n - 1, 0.5);
  problem.Set(0, 0, problem.K[0] + 0.5);
  problem.Set(n - 1, n - 1, problem.K[static_cast<size_t>(n * n - 1)] + 0.5);
  eqns.add_stiffness(0, n - 1, 0.5);
  eqns.add_stiffness(0, 0, 0.5);
  eqns.add_stiffness(n - 1, n - 1, 0.5);
  EXPECT_EQ(eqns.stiffness_band(), n - 1);
  EXPECT_EQ(eqns.stiffness_at(5, 7), before);
  EXPECT_EQ(eqns.stiffness_at(n - 1, 0), 0.5);
  ASSERT_EQ(eqns.solve(0x01), 0);
  const std::vector<double> truth = problem.Kkt();
  EXPECT_LT(MaxDifference(eqns.x, truth), 1e-10);

  DS_energy_eqns copy(eqns);
  EXPECT_EQ(copy.stiffness_band(), n - 1);
  EXPECT_EQ(copy.stiffness_at(0, n - 1), 0.5);
  copy.clear_solution();
  ASSERT_EQ(copy.solve(0x02), 0); // reuses the copied reduction and factor
  EXPECT_LT(MaxDifference(copy.x, truth), 1e-10);
}

TEST(DS_energy_eqns, WithoutRowsSolvesTheStiffness)
{
  EqnsProblem problem(30, 3, 11u);
  DS_energy_eqns eqns(30, 3, 0, 0, 3);
  problem.Assemble(eqns);
  ASSERT_EQ(eqns.solve(kSolveAll), 0);
  EXPECT_EQ(eqns.fixed_count, 0);
  EXPECT_EQ(eqns.free_count, 30);
  EXPECT_EQ(eqns.lfixed_count, 0);
  EXPECT_LT(MaxDifference(eqns.x, problem.Kkt()), 1e-12);
  // The same system used as a plain symmetric solver: K into Kr, f into the reduced right-hand side.
  DS_energy_eqns dense(30, 3, 0, 0, 3);
  ASSERT_TRUE(dense.shape_reduced_stiffness(nullptr));
  for (int i = 0; i < 30; ++i)
    for (int j = i; j < 30; ++j)
      *dense.reduced_stiffness_elem(i, j) = problem.K[static_cast<size_t>(i * 30 + j)];
  std::copy(problem.f.begin(), problem.f.end(), dense.reduced_rhs);
  ASSERT_TRUE(dense.factor_reduced_stiffness());
  dense.forward_substitute();
  dense.back_substitute();
  EXPECT_LT(MaxDifference(dense.reduced_rhs, problem.Kkt()), 1e-12);
}

// Dependent rows: the rank, the conflict count and which row holds.
TEST(DS_energy_eqns, DependentRowsAreDroppedOrCountedAsConflicts)
{
  struct Case
  {
    double rhsShift; // second row = first row, one right-hand side shifted by this
    int conflicts;
  };
  for (const Case& testCase : {Case{0.0, 0}, Case{1e-3, 1}, Case{0.5, 1}})
  {
    SCOPED_TRACE(testCase.rhsShift);
    EqnsProblem problem(30, 3, 5u);
    problem.AddRow({4, 5, 6, 7});
    problem.rows.push_back(problem.rows[0]);
    problem.rows[1][30 + 1] += testCase.rhsShift;
    DS_energy_eqns eqns(30, 3, 0, 0, 3);
    problem.Assemble(eqns);
    EXPECT_EQ(eqns.solve(kSolveAll), testCase.conflicts);
    EXPECT_EQ(eqns.fixed_count, 1);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(problem.RowResidual(problem.rows[0], eqns.x, k), 0.0, 1e-12);
    // The single row alone gives the same solution.
    EqnsProblem single = problem;
    single.rows.pop_back();
    EXPECT_LT(MaxDifference(eqns.x, single.Kkt()), 1e-10);
  }
}

// A row that is a combination of earlier ones up to a small share of its size is judged by that share, not by
// the size of what is left: nearly dependent rows are dropped or counted as conflicts at any scale, rows that
// are clearly independent are kept however small they are.
TEST(DS_energy_eqns, NearlyDependentRowsAreJudgedByTheirShare)
{
  struct Case
  {
    double scale;   // every row multiplied by this
    double perturb; // third row = first row with one coefficient shrunk by this share
    double rhsShift; // and one right-hand side shifted by this (times the scale)
    int conflicts;
    int rank;
  };
  const Case cases[] = {
      {1.0, 1e-11, 0.5, 1, 2}, {1e6, 1e-13, 0.5, 1, 2}, {1e-3, 1e-11, 0.5, 1, 2}, {1.0, 1e-11, 0.0, 0, 2},
      {1.0, 1e-6, 0.5, 0, 3},  {1e-5, 1e-3, 0.5, 0, 3}, {1e6, 1e-4, 0.5, 0, 3},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.scale << " " << c.perturb << " " << c.rhsShift);
    EqnsProblem problem(30, 3, 21u);
    problem.AddRow({4, 5, 6, 7});
    problem.AddRow({10, 11, 12});
    problem.rows.push_back(problem.rows[0]);
    problem.rows[2][5] *= 1.0 - c.perturb;
    problem.rows[2][30 + 1] += c.rhsShift;
    for (std::vector<double>& row : problem.rows)
      for (double& value : row)
        value *= c.scale;
    DS_energy_eqns eqns(30, 3, 0, 0, 3);
    problem.Assemble(eqns);
    EXPECT_EQ(eqns.solve(kSolveAll), c.conflicts);
    EXPECT_EQ(eqns.fixed_count, c.rank);
    // The rows kept hold (to rounding of the sizes involved); a dropped row leaves the solution of the others.
    const double largest = std::fabs(*std::max_element(eqns.x, eqns.x + 90, [](double a, double b) {
      return std::fabs(a) < std::fabs(b);
    }));
    for (int r = 0; r < c.rank; ++r)
      for (int k = 0; k < 3; ++k)
        EXPECT_LT(std::fabs(problem.RowResidual(problem.rows[static_cast<size_t>(r)], eqns.x, k)),
                  1e-12 * c.scale * (1.0 + largest));
    if (c.rank == 2)
    {
      EqnsProblem two = problem;
      two.rows.pop_back();
      EXPECT_LT(MaxDifference(eqns.x, two.Kkt()), 1e-8);
    }
  }
}

TEST(DS_energy_eqns, RowOnZoneFixedPointsIsMoved)
{
  EqnsProblem problem(30, 3, 9u);
  problem.AddRow({2, 3});
  problem.AddRow({20, 21}); // both zone-fixed
  DS_energy_eqns eqns(30, 3, 0, 0, 3);
  problem.Assemble(eqns, 20, 2);
  EXPECT_EQ(eqns.solve(kSolveAll), 0);
  EXPECT_EQ(eqns.moved_row_count, 1);
  EXPECT_EQ(eqns.fixed_count, 1);
  EXPECT_EQ(eqns.pivot_col[1], 30);
  for (int k = 0; k < 3; ++k)
    for (int z = 20; z < 22; ++z)
      EXPECT_EQ(eqns.x[z + k * 30], problem.x0[static_cast<size_t>(z + k * 30)]);
  EqnsProblem free = problem;
  free.rows.pop_back();
  EXPECT_LT(MaxDifference(eqns.x, free.Kkt(20, 2)), 1e-10);
}

// New right-hand sides replayed through the stored reduction equal a full solve; mask 0 (and 0x80 alone)
// change nothing.
TEST(DS_energy_eqns, ReplayedRightHandSidesEqualAFullSolve)
{
  EqnsProblem problem(30, 3, 13u);
  problem.AddRow({0, 1, 2, 3});
  problem.AddRow({2, 3, 4});
  problem.AddRow({17, 18, 19, 22});
  problem.AddLambdaRow({8, 9, 10});
  DS_energy_eqns eqns(30, 3, 0, 0, 3);
  problem.Assemble(eqns);
  ASSERT_EQ(eqns.solve(kSolveAll), 0);
  EqnsProblem moved = problem;
  std::mt19937 random(3u);
  std::uniform_real_distribution<double> unit(-2.0, 2.0);
  for (std::vector<double>& row : moved.rows)
    for (int k = 0; k < 3; ++k)
      row[static_cast<size_t>(30 + k)] = unit(random);
  eqns.clear_cstrn_rhs();
  for (int r = 0; r < moved.M(); ++r)
    for (int k = 0; k < 3; ++k)
      eqns.add_cstrn_rhs(r, k, moved.rows[static_cast<size_t>(r)][static_cast<size_t>(30 + k)]);
  ASSERT_EQ(eqns.solve(0x08), 0);
  DS_energy_eqns full(30, 3, 0, 0, 3);
  moved.Assemble(full);
  ASSERT_EQ(full.solve(kSolveAll), 0);
  EXPECT_LT(MaxDifference(eqns.x, Copy(full.x, 90)), 1e-12);
  EXPECT_LT(MaxDifference(eqns.x, moved.Kkt()), 1e-10);

  const std::vector<double> x = Copy(eqns.x, 90);
  const std::vector<double> prev = Copy(eqns.x_prev, 90);
  for (int mask : {0, 0x80, 0xC0})
  {
    EXPECT_EQ(eqns.solve(mask), 0);
    EXPECT_EQ(MaxDifference(eqns.x, x), 0.0);
    EXPECT_EQ(MaxDifference(eqns.x_prev, prev), 0.0);
    EXPECT_EQ(eqns.fixed_count, 3);
  }
}

// A singular free block, non-finite input, or a reuse of a reduction that does not exist: -1, x stays.
TEST(DS_energy_eqns, RefusedSolveLeavesTheSolution)
{
  static constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  static constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case
  {
    const char* name;
    int mask;
    void (*spoil)(DS_energy_eqns&);
  };
  const Case cases[] = {
    {"zero point", kSolveAll,
     [](DS_energy_eqns& e) {
       for (int j = 0; j < 30; ++j)
         *e.stiffness_elem(6, j) = 0.0;
     }},
    {"tiny pivot", kSolveAll,
     [](DS_energy_eqns& e) {
       for (int j = 0; j < 30; ++j)
         *e.stiffness_elem(6, j) = 0.0;
       *e.stiffness_elem(6, 6) = 5e-12; // below 1e-12 x the largest diagonal (about 8)
     }},
    {"nan load", kSolveAll, [](DS_energy_eqns& e) { e.load[40] = nan; }},
    {"inf stiffness", kSolveAll, [](DS_energy_eqns& e) { *e.stiffness_elem(3, 4) = inf; }},
    {"nan row", kSolveAll, [](DS_energy_eqns& e) { e.add_cstrn_coef(0, 1, nan); }},
    {"nan lambda rhs", kSolveAll, [](DS_energy_eqns& e) { e.add_lambda_rhs(0, nan); }},
    {"no reduction yet", 0x03, [](DS_energy_eqns&) {}},
  };
  for (const Case& testCase : cases)
  {
    SCOPED_TRACE(testCase.name);
    EqnsProblem problem(30, 3, 17u);
    problem.AddRow({0, 1, 2});
    problem.AddLambdaRow({10, 11});
    DS_energy_eqns eqns(30, 3, 0, 0, 3);
    problem.Assemble(eqns);
    testCase.spoil(eqns);
    const std::vector<double> x = Copy(eqns.x, 90);
    EXPECT_EQ(eqns.solve(testCase.mask), -1);
    EXPECT_EQ(MaxDifference(eqns.x, x), 0.0);
    // Reusing the refused reduction is refused too.
    EXPECT_EQ(eqns.solve(0x02), -1);
    EXPECT_EQ(MaxDifference(eqns.x, x), 0.0);
  }
}

// The least-squares move is the minimum-norm one: x - C+ (C x - e), C+ = C'(CC')^-1 for independent rows.
TEST(DS_energy_eqns, LeastSquaresMoveIsTheMinimumNormMove)
{
  EqnsProblem problem(12, 3, 21u);
  problem.AddRow({0, 1, 2, 5});
  problem.AddRow({3, 4, 5});
  problem.AddRow({7, 8, 9, 10, 11});
  problem.AddRow({1, 6, 11});
  DS_energy_eqns eqns(12, 3, 0, 0, 3);
  problem.Assemble(eqns);
  const int n = 12, m = 4;
  KORMathNxNMatrix gram(m);
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < m; ++j)
    {
      double sum = 0.0;
      for (int t = 0; t < n; ++t)
        sum += problem.rows[static_cast<size_t>(i)][static_cast<size_t>(t)] *
               problem.rows[static_cast<size_t>(j)][static_cast<size_t>(t)];
      gram.SetCoef(i, j, sum);
    }
  std::vector<double> expected = problem.x0;
  double largestMove = 0.0;
  std::vector<double> moveSq(static_cast<size_t>(n), 0.0);
  for (int k = 0; k < 3; ++k)
  {
    std::vector<double> residual(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i)
      residual[static_cast<size_t>(i)] = problem.RowResidual(problem.rows[static_cast<size_t>(i)], problem.x0.data(), k);
    std::vector<double> mu(static_cast<size_t>(m));
    ASSERT_EQ(gram.Solve(residual.data(), mu.data()), 0);
    for (int t = 0; t < n; ++t)
    {
      double move = 0.0;
      for (int i = 0; i < m; ++i)
        move += problem.rows[static_cast<size_t>(i)][static_cast<size_t>(t)] * mu[static_cast<size_t>(i)];
      expected[static_cast<size_t>(t + k * n)] -= move;
      moveSq[static_cast<size_t>(t)] += move * move;
    }
  }
  for (double value : moveSq)
    largestMove = std::max(largestMove, std::sqrt(value));
  double residual = -1.0;
  const double move = eqns.least_squares_solve(&residual);
  EXPECT_LT(MaxDifference(eqns.x, expected), 1e-10);
  EXPECT_NEAR(move, largestMove, 1e-10);
  EXPECT_LT(residual, 1e-12);
  EXPECT_LT(MaxDifference(eqns.x_prev, problem.x0), 1e-15);

  // No rows: nothing moves.
  DS_energy_eqns empty(12, 3, 0, 0, 3);
  residual = -1.0;
  EXPECT_EQ(empty.least_squares_solve(&residual), 0.0);
  EXPECT_EQ(residual, 0.0);
}
