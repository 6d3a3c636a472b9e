#include "Numerics/KORFFitConventions.h"
#include "Solvers/KORFFitBandSolver.h"
#include "Solvers/KORFFitDenseSolver.h"

#include "KORMathNxNBandSymMatrix.h"
#include "KORMathNxNFullMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// A symmetric positive definite band matrix of order 12 and band 4 (diagonally dominant), in the
// kernel's storage and in the mathematics library's.
void KORFFitBandCase(std::vector<double>& oKernel, KORMathNxNBandSymMatrix& oLibrary)
{
  const long n = 12;
  const long b = 4;
  oKernel.assign(static_cast<std::size_t>(n * b), 0.);
  oLibrary = KORMathNxNBandSymMatrix(n, b);
  for (long i = 0; i < n; ++i)
    for (long l = 0; l < b && i + l < n; ++l)
    {
      const double value = l == 0 ? 10. + i : std::sin(1. + i + 3. * l);
      oKernel[static_cast<std::size_t>(i * b + l)] = value;
      oLibrary.SetCoef(i, i + l, value);
    }
}
} // namespace

TEST(FFitBandSolver, SolvesWithFixedUnknownsAsTheLibrarySolverDoes)
{
  std::vector<double> band;
  KORMathNxNBandSymMatrix library;
  KORFFitBandCase(band, library);
  const long n = 12;
  unsigned char fixed[12] = {};
  long mask[12];
  for (long i = 0; i < n; ++i)
  {
    fixed[i] = (i == 0 || i == 5 || i == 11) ? 1 : 0;
    mask[i] = fixed[i] ? 0 : 1;
  }
  // Two right-hand sides; the fixed rows hold the known values.
  std::vector<double> x(2 * n);
  for (long i = 0; i < 2 * n; ++i)
    x[static_cast<std::size_t>(i)] = std::cos(0.7 * i) + (i % n == 5 ? 4. : 0.);
  std::vector<double> expected = x;
  ASSERT_EQ(library.SolveCholesky(expected.data(), mask), 0);
  ASSERT_EQ(library.SolveCholesky(expected.data() + n, mask), 0);

  FRFWLBMOV(band.data(), n, 4, fixed, 0, 2, n, x.data());
  FRFWLBFAC(band.data(), n, 4, fixed, 0, KORFFitBandPivot);
  FRFWLBSUB(band.data(), n, 4, fixed, 0, 2, n, x.data());
  for (long i = 0; i < 2 * n; ++i)
    EXPECT_NEAR(x[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)], 1e-13) << i;
}

TEST(FFitBandSolver, DiagonalAllFixedAndSingularBands)
{
  double diagonal[] = {2., 4., 8.};
  double x[] = {1., 1., 1.};
  FRFWLBFAC(diagonal, 3, 1, nullptr, 0, KORFFitBandPivot);
  FRFWLBSUB(diagonal, 3, 1, nullptr, 0, 1, 3, x);
  EXPECT_DOUBLE_EQ(x[0], 0.5);
  EXPECT_DOUBLE_EQ(x[1], 0.25);
  EXPECT_DOUBLE_EQ(x[2], 0.125);

  double band[] = {1., 2., 3., 0.};
  double values[] = {7., -3.};
  const unsigned char all[] = {1, 1};
  FRFWLBMOV(band, 2, 2, all, 0, 1, 2, values);
  FRFWLBFAC(band, 2, 2, all, 0, KORFFitBandPivot);
  FRFWLBSUB(band, 2, 2, all, 0, 1, 2, values);
  EXPECT_EQ(values[0], 7.);
  EXPECT_EQ(values[1], -3.);

  // Rank one: the second pivot is zero and becomes the floor; the result stays finite.
  double singular[] = {1., 1., 1., 0.};
  double rhs[] = {1., 1.};
  FRFWLBFAC(singular, 2, 2, nullptr, 0, KORFFitBandPivot);
  EXPECT_EQ(singular[2], KORFFitBandPivot);
  FRFWLBSUB(singular, 2, 2, nullptr, 0, 1, 2, rhs);
  EXPECT_TRUE(std::isfinite(rhs[0]) && std::isfinite(rhs[1]));
}

TEST(FFitDenseSolver, CompletePivotingAgainstTheLibrarySolver)
{
  const long n = 7;
  std::vector<double> columnMajor(static_cast<std::size_t>(n * n));
  KORMathNxNFullMatrix matrix(n);
  for (long i = 0; i < n; ++i)
    for (long j = 0; j < n; ++j)
    {
      const double value = std::sin(1.3 * i + 0.7 * j * j) + (i == (j + 3) % n ? 3. : 0.);
      columnMajor[static_cast<std::size_t>(j * n + i)] = value;
      matrix.SetCoef(i, j, value);
    }
  double rhs[7];
  for (long i = 0; i < n; ++i)
    rhs[i] = 1. + i;
  double expected[7];
  ASSERT_EQ(matrix.Solve(rhs, expected), 0);
  double solution[7];
  int error = -1;
  ASSERT_EQ(FRFWLGAUS(n, columnMajor.data(), rhs, solution, error), 0);
  for (long i = 0; i < n; ++i)
    EXPECT_NEAR(solution[i], expected[i], 1e-12);

  const double singular[] = {1., 2., 2., 4.};
  EXPECT_EQ(FRFWLGAUS(2, singular, rhs, solution, error), 1);
  EXPECT_EQ(error, KORFFitSingularSystem);
  EXPECT_EQ(FRFWLGAUS(21, columnMajor.data(), rhs, solution, error), 1);
  EXPECT_EQ(error, KORFFitSystemTooLarge);
  EXPECT_EQ(FRFWLGAUS(0, columnMajor.data(), rhs, solution, error), 1);
  EXPECT_EQ(error, KORFFitInputTooSmall);
}

TEST(FFitDenseSolver, EndTangentsOfThePolynomialThroughThePoints)
{
  // The parabola t^2 at 0, 1, 2, with a second coordinate 3t - 1.
  const double points[] = {0., -1., 1., 2., 4., 5.};
  const double parameters[] = {0., 1., 2.};
  double start[2];
  double end[2];
  int error = -1;
  ASSERT_EQ(FRFWSTGNP(2, 3, points, parameters, 3, start, end, error), 0);
  EXPECT_NEAR(start[0], 0., 1e-14);
  EXPECT_NEAR(end[0], 4., 1e-14);
  EXPECT_NEAR(start[1], 3., 1e-14);
  EXPECT_NEAR(end[1], 3., 1e-14);
  // Two points: the chord slope at both ends.
  const double chord[] = {1., 4.};
  const double chordParameters[] = {2., 5.};
  ASSERT_EQ(FRFWSTGNP(1, 2, chord, chordParameters, 3, start, end, error), 0);
  EXPECT_DOUBLE_EQ(start[0], 1.);
  EXPECT_DOUBLE_EQ(end[0], 1.);

  const double seven[7] = {};
  const double sevenParameters[7] = {0., 1., 2., 3., 4., 5., 6.};
  EXPECT_EQ(FRFWSTGNP(1, 7, seven, sevenParameters, 1, start, end, error), 1);
  EXPECT_EQ(error, KORFFitTooManyTangentPoints);
  const double same[] = {1., 1.};
  EXPECT_EQ(FRFWSTGNP(1, 2, chord, same, 1, start, end, error), 1);
  EXPECT_EQ(error, KORFFitEqualEndParameters);
  EXPECT_EQ(KORFFitLastTraceStage(), KORFFitEqualEndParameters);
  EXPECT_STREQ(KORFFitLastTraceTag(), "FRFWSTGNP  ");
}
