#include "KORMathBandLeastSquares.h"
#include "KORMathInputError.h"
#include "KORMathNxNFullSymMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

// Quadratic fit on x = -2 .. 2 to p(x) + e q(x), q(x) = x^3 - 3.4 x orthogonal to 1, x, x^2 on these
// points: the fit is p and the residual is |e| |q| = |e| sqrt(14.4), for both right-hand sides.
TEST(BandLeastSquares, PolynomialFitAgainstClosedForm)
{
  const double p[3] = {1.5, -2.0, 0.25};
  const double e[2] = {0.0, -0.7};
  KORMathBandLeastSquares fit(3, 3, 2);
  for (double x = -2.0; x <= 2.0; x += 1.0)
  {
    const double row[3] = {1.0, x, x * x};
    const double exact = p[0] + p[1] * x + p[2] * x * x;
    const double q = x * x * x - 3.4 * x;
    const double rhs[2] = {exact + e[0] * q, exact + e[1] * q};
    fit.AddRow(0, 3, row, rhs);
  }
  std::vector<double> solution(6);
  ASSERT_EQ(fit.Solve(solution.data()), 0);
  for (long r = 0; r < 2; ++r)
  {
    for (long k = 0; k < 3; ++k)
      EXPECT_NEAR(solution[r * 3 + k], p[k], 1e-14) << r << k;
    EXPECT_NEAR(fit.GetResidualNorm(r), std::fabs(e[r]) * std::sqrt(14.4), 1e-14) << r;
  }
}

// A rectangular band system (60 rows, 30 columns, width 4) with rows of sizes 1e-8 to 1e8 given out of
// order and b = A x: the solution comes back with nothing left over.
TEST(BandLeastSquares, GradedBandSystemWithExactSolution)
{
  const long n = 30;
  const long width = 4;
  std::vector<double> x(n);
  for (long i = 0; i < n; ++i)
    x[i] = std::sin(1.0 + i) * (1 + i % 3);
  KORMathBandLeastSquares system(n, width, 1);
  for (long k = 59; k >= 0; --k)
  {
    const long first = k / 2 < n - width ? k / 2 : n - width - (k % 3);
    const double size = std::pow(10.0, static_cast<double>(k % 17) - 8.0);
    double row[4];
    double b = 0.0;
    for (long j = 0; j < width; ++j)
    {
      row[j] = size * (1.0 + 0.5 * std::cos(3.0 * k + j) + (j == k % width ? 2.0 : 0.0));
      b += row[j] * x[first + j];
    }
    system.AddRow(first, width, row, &b);
  }
  std::vector<double> solution(n);
  ASSERT_EQ(system.Solve(solution.data()), 0);
  for (long i = 0; i < n; ++i)
    EXPECT_NEAR(solution[i], x[i], 1e-12) << i;
  EXPECT_LT(system.GetResidualNorm(0), 1e-12);
}

// The Lauchli matrix [1 1 1; d 0 0; 0 d 0; 0 0 d], d = 1e-9: A^T A rounds to a singular matrix, the
// normal equations fail, while the rotations solve A x = b to the condition of A itself.
TEST(BandLeastSquares, KeepsTheConditionThatNormalEquationsSquare)
{
  const double d = 1e-9;
  const double x[3] = {1.0, 2.0, 3.0};
  KORMathBandLeastSquares lauchli(3, 3, 1);
  const double top[3] = {1.0, 1.0, 1.0};
  const double sum = 6.0;
  lauchli.AddRow(0, 3, top, &sum);
  for (long i = 0; i < 3; ++i)
  {
    const double b = d * x[i];
    lauchli.AddRow(i, 1, &d, &b);
  }
  double solution[3];
  ASSERT_EQ(lauchli.Solve(solution), 0);
  for (long i = 0; i < 3; ++i)
    EXPECT_NEAR(solution[i], x[i], 1e-6) << i;

  KORMathNxNFullSymMatrix normal(3);
  for (long i = 0; i < 3; ++i)
    for (long j = i; j < 3; ++j)
      normal.SetCoef(i, j, 1.0 + (i == j ? d * d : 0.0));
  double normalRhs[3] = {6.0 + d * d * x[0], 6.0 + d * d * x[1], 6.0 + d * d * x[2]};
  EXPECT_NE(normal.SolveCholesky(normalRhs), 0);
}

// Dependent columns and columns no row reaches are rank deficient (5), a non-finite coefficient is
// reported (1), rows outside the matrix or wider than the band are refused; Reset starts afresh.
TEST(BandLeastSquares, RankDeficiencyAndBadInputReported)
{
  const double one = 1.0;
  const double pair[2] = {1.0, 3.0};
  KORMathBandLeastSquares system(3, 2, 1);
  double solution[3];
  system.AddRow(0, 1, &one, &one);
  for (double x : {1.0, 2.0, 3.0})
  {
    // Column 2 = 3 column 1 in every row.
    const double scaled[2] = {x, 3.0 * x};
    system.AddRow(1, 2, scaled, &one);
  }
  EXPECT_EQ(system.Solve(solution), 5);

  KORMathBandLeastSquares untouched(3, 2, 1);
  untouched.AddRow(0, 2, pair, &one);
  untouched.AddRow(0, 1, &one, &one);
  EXPECT_EQ(untouched.Solve(solution), 5);
  untouched.AddRow(2, 1, &one, &one);
  ASSERT_EQ(untouched.Solve(solution), 0);
  EXPECT_NEAR(solution[2], 1.0, 1e-15);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  untouched.AddRow(1, 1, &nan, &one);
  EXPECT_EQ(untouched.Solve(solution), 1);
  untouched.Reset();
  EXPECT_EQ(untouched.Solve(solution), 5);

  EXPECT_THROW(system.AddRow(2, 2, pair, &one), KORMathInputError);
  EXPECT_THROW(system.AddRow(0, 3, pair, &one), KORMathInputError);
  EXPECT_THROW(system.AddRow(-1, 1, pair, &one), KORMathInputError);
  EXPECT_THROW(KORMathBandLeastSquares(3, 0, 1), KORMathInputError);
}
