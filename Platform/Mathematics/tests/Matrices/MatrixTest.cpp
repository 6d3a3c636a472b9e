#include "KORMathInputError.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathNxNFullMatrix.h"
#include "KORMathNxNFullSymMatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace
{
KORMathMxNMatrix RandomMatrix(long iRows, long iColumns, unsigned iSeed)
{
  std::mt19937 generator(iSeed);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  KORMathMxNMatrix matrix(iRows, iColumns);
  for (long i = 0; i < iRows; ++i)
    for (long j = 0; j < iColumns; ++j)
      matrix.SetCoef(i, j, value(generator));
  return matrix;
}

// A rank-deficient matrix: the product of an m x r and an r x n matrix.
KORMathMxNMatrix LowRankMatrix(long iRows, long iColumns, long iRank, unsigned iSeed)
{
  return RandomMatrix(iRows, iRank, iSeed) * RandomMatrix(iRank, iColumns, iSeed + 1);
}

// Condition number about 1e10: slow convergence of the rotations.
KORMathMxNMatrix Hilbert(long iOrder)
{
  KORMathMxNMatrix matrix(iOrder, iOrder);
  for (long i = 0; i < iOrder; ++i)
    for (long j = 0; j < iOrder; ++j)
      matrix.SetCoef(i, j, 1.0 / static_cast<double>(i + j + 1));
  return matrix;
}

KORMathMxNMatrix Transposed(KORMathMxNMatrix iMatrix)
{
  iMatrix.Transpose();
  return iMatrix;
}

double MaxDifference(const KORMathMxNMatrix& iA, const KORMathMxNMatrix& iB)
{
  EXPECT_EQ(iA.GetNumberOfRows(), iB.GetNumberOfRows());
  EXPECT_EQ(iA.GetNumberOfColumns(), iB.GetNumberOfColumns());
  double difference = 0.0;
  for (long i = 0; i < iA.GetNumberOfRows(); ++i)
    for (long j = 0; j < iA.GetNumberOfColumns(); ++j)
      difference = std::max(difference, std::fabs(iA.GetCoef(i, j) - iB.GetCoef(i, j)));
  return difference;
}

KORMathMxNMatrix Identity(long iOrder)
{
  KORMathMxNMatrix identity(iOrder, iOrder);
  for (long i = 0; i < iOrder; ++i)
    identity.SetCoef(i, i, 1.0);
  return identity;
}

void ExpectOrthogonal(const KORMathMxNMatrix& iQ)
{
  EXPECT_LT(MaxDifference(Transposed(iQ) * iQ, Identity(iQ.GetNumberOfColumns())), 1e-13);
}
} // namespace

TEST(SquareMatrix, SolveAndInverseAgainstResidualsAndProducts)
{
  const KORMathNxNFullMatrix a(RandomMatrix(6, 6, 7));
  std::vector<double> b(12);
  for (size_t k = 0; k < b.size(); ++k)
    b[k] = std::cos(static_cast<double>(k));
  std::vector<double> x(12);
  ASSERT_EQ(a.Solve(b.data(), x.data(), 2), 0);
  for (long k = 0; k < 2; ++k)
  {
    std::vector<double> residual(6);
    a.Multiply(&x[k * 6], residual.data());
    for (long i = 0; i < 6; ++i)
      EXPECT_NEAR(residual[i], b[k * 6 + i], 1e-12);
  }
  std::vector<double> inPlace(b.begin(), b.begin() + 6);
  ASSERT_EQ(a.Solve(inPlace.data()), 0);
  EXPECT_EQ(inPlace, std::vector<double>(x.begin(), x.begin() + 6));

  KORMathNxNFullMatrix inverse(a);
  ASSERT_EQ(inverse.Inverse(), 0);
  EXPECT_LT(MaxDifference(a * inverse, Identity(6)), 1e-12);
  EXPECT_LT(MaxDifference(inverse * a, Identity(6)), 1e-12);
}

TEST(SquareMatrix, DeterminantByClosedForm)
{
  const double triangular[] = {2, 7, -1, 0, -3, 5, 0, 0, 0.5};
  EXPECT_DOUBLE_EQ(KORMathNxNMatrix(3, triangular).Determinant(), -3.0);
  // Rows swapped once: the sign changes.
  const double swapped[] = {0, -3, 5, 2, 7, -1, 0, 0, 0.5};
  EXPECT_DOUBLE_EQ(KORMathNxNMatrix(3, swapped).Determinant(), 3.0);
  const double rotation[] = {std::cos(0.3), -std::sin(0.3), std::sin(0.3), std::cos(0.3)};
  EXPECT_NEAR(KORMathNxNMatrix(2, rotation).Determinant(), 1.0, 1e-15);
}

TEST(SquareMatrix, SingularMatrixGivesDiagnosticFiveNotNaN)
{
  // Third row = 0.1 first + 0.3 second: dependent only up to rounding.
  const double dependent[] = {0.7, 0.2, 0.9, 0.3, 0.6, 0.1,
                              0.7 * 0.1 + 0.3 * 0.3, 0.2 * 0.1 + 0.6 * 0.3, 0.9 * 0.1 + 0.1 * 0.3};
  const double zeroRow[] = {1, 2, 3, 0, 0, 0, 4, 5, 6};
  for (const double* coefficients : {dependent, zeroRow})
  {
    const KORMathNxNFullMatrix a(3, coefficients);
    double x[] = {1, 2, 3};
    EXPECT_EQ(a.Solve(x), 5);
    EXPECT_EQ(x[0], 1.0);
    EXPECT_EQ(x[2], 3.0);
    KORMathNxNMatrix inverse(a);
    EXPECT_EQ(inverse.Inverse(), 5);
    EXPECT_EQ(inverse.GetCoef(0, 0), a.GetCoef(0, 0));
    EXPECT_EQ(a.Determinant(), 0.0);
  }
}

TEST(RectangularMatrix, LeastSquaresWithSeveralRightHandSides)
{
  // Overdetermined: the residual is orthogonal to the columns (normal equations).
  const KORMathMxNMatrix a = RandomMatrix(8, 3, 11);
  const KORMathMxNMatrix b = RandomMatrix(8, 2, 12);
  KORMathMxNMatrix x;
  ASSERT_EQ(a.Solve(b, x), 0);
  ASSERT_EQ(x.GetNumberOfRows(), 3);
  ASSERT_EQ(x.GetNumberOfColumns(), 2);
  KORMathMxNMatrix residual = a * x;
  residual *= -1.0;
  for (long i = 0; i < 8; ++i)
    for (long j = 0; j < 2; ++j)
      residual.SetCoef(i, j, residual.GetCoef(i, j) + b.GetCoef(i, j));
  EXPECT_LT((Transposed(a) * residual).SchurNorm(), 1e-13);

  // Underdetermined: an exact solution, and the one of least norm (no component in the null space).
  const KORMathMxNMatrix wide = RandomMatrix(3, 6, 13);
  const double rhs[] = {1, -2, 0.5};
  double solution[6];
  ASSERT_EQ(wide.Solve(rhs, solution), 0);
  double image[3];
  wide.Multiply(solution, image);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(image[i], rhs[i], 1e-13);
  KORMathMxNMatrix u, v;
  double sigma[3];
  ASSERT_EQ(wide.SVD(u, sigma, v), 0);
  for (long column = 3; column < 6; ++column)
  {
    double component = 0.0;
    for (long i = 0; i < 6; ++i)
      component += v.GetCoef(i, column) * solution[i];
    EXPECT_NEAR(component, 0.0, 1e-13);
  }
}

TEST(RectangularMatrix, GeneralisedInverseSatisfiesPenroseConditions)
{
  const KORMathMxNMatrix cases[] = {RandomMatrix(7, 4, 21), RandomMatrix(3, 5, 22), LowRankMatrix(6, 5, 2, 23)};
  for (const KORMathMxNMatrix& a : cases)
  {
    KORMathMxNMatrix inverse;
    ASSERT_EQ(a.Inverse(inverse), 0);
    ASSERT_EQ(inverse.GetNumberOfRows(), a.GetNumberOfColumns());
    const KORMathMxNMatrix aai = a * inverse;
    const KORMathMxNMatrix iaa = inverse * a;
    EXPECT_LT(MaxDifference(aai * a, a), 1e-12);
    EXPECT_LT(MaxDifference(iaa * inverse, inverse), 1e-12);
    EXPECT_LT(MaxDifference(Transposed(aai), aai), 1e-12);
    EXPECT_LT(MaxDifference(Transposed(iaa), iaa), 1e-12);
  }
  // In place, the size turns round.
  KORMathMxNMatrix tall = RandomMatrix(5, 2, 24);
  const KORMathMxNMatrix original = tall;
  ASSERT_EQ(tall.Inverse(), 0);
  EXPECT_LT(MaxDifference(tall * original, Identity(2)), 1e-13);
}

namespace
{
// Rows non-zero in three consecutive columns, as B-spline values at increasing parameters.
KORMathMxNMatrix ThreeColumnBand(long iRows, long iColumns, unsigned iSeed)
{
  std::mt19937 generator(iSeed);
  std::uniform_real_distribution<double> value(0.1, 1.0);
  KORMathMxNMatrix matrix(iRows, iColumns);
  for (long i = 0; i < iRows; ++i)
  {
    const long first = std::min(i * (iColumns - 2) / iRows, iColumns - 3);
    for (long j = first; j < first + 3; ++j)
      matrix.SetCoef(i, j, value(generator));
  }
  return matrix;
}
} // namespace

TEST(RectangularMatrix, BandGeneralisedInverseIsTheSingularValuesOne)
{
  // Orthogonal columns (a, b) on rows 2j, 2j + 1: the inverse is (a, b) / (a^2 + b^2) there.
  KORMathMxNMatrix pairs(8, 4);
  for (long j = 0; j < 4; ++j)
  {
    pairs.SetCoef(2 * j, j, j + 1.0);
    pairs.SetCoef(2 * j + 1, j, 2.0);
  }
  KORMathMxNMatrix inverse;
  ASSERT_EQ(pairs.BandGeneralizedInverse(inverse), 0);
  ASSERT_EQ(inverse.GetNumberOfRows(), 4);
  for (long j = 0; j < 4; ++j)
  {
    const double squared = (j + 1.0) * (j + 1.0) + 4.0;
    EXPECT_NEAR(inverse.GetCoef(j, 2 * j), (j + 1.0) / squared, 1e-15);
    EXPECT_NEAR(inverse.GetCoef(j, 2 * j + 1), 2.0 / squared, 1e-15);
  }
  // A column 1e-14 times the others is under the cut-off: dropped as the singular values drop it,
  // not inverted into coefficients of 1e14.
  KORMathMxNMatrix graded = pairs;
  graded.SetCoef(2, 1, 2e-14);
  graded.SetCoef(3, 1, 2e-14);
  // Banded, full rank; the same with an empty column (rank deficient); wide.
  KORMathMxNMatrix banded = ThreeColumnBand(14, 7, 41), empty = banded;
  for (long i = 0; i < 14; ++i)
    empty.SetCoef(i, 3, 0.0);
  const KORMathMxNMatrix cases[] = {graded, banded, empty, Transposed(banded)};
  for (const KORMathMxNMatrix& a : cases)
  {
    KORMathMxNMatrix fast, reference;
    ASSERT_EQ(a.BandGeneralizedInverse(fast), 0);
    ASSERT_EQ(a.GeneralizedInverse(reference), 0);
    EXPECT_LT(MaxDifference(fast, reference), 1e-13);
    const KORMathMxNMatrix aai = a * fast;
    EXPECT_LT(MaxDifference(aai * a, a), 1e-12);
    EXPECT_LT(MaxDifference(Transposed(aai), aai), 1e-12);
  }
  KORMathMxNMatrix dropped;
  ASSERT_EQ(graded.BandGeneralizedInverse(dropped), 0);
  EXPECT_EQ(dropped.GetCoef(1, 2), 0.0);
  EXPECT_EQ(dropped.GetCoef(1, 3), 0.0);
}

TEST(SVD, ReconstructsWithOrthonormalFactorsAndDecreasingValues)
{
  const KORMathMxNMatrix cases[] = {RandomMatrix(5, 3, 31), RandomMatrix(3, 5, 32), RandomMatrix(5, 6, 33),
                                    LowRankMatrix(4, 4, 2, 34), Hilbert(8), KORMathMxNMatrix(2, 3)};
  for (const KORMathMxNMatrix& a : cases)
  {
    const long m = a.GetNumberOfRows();
    const long n = a.GetNumberOfColumns();
    const long count = std::min(m, n);
    KORMathMxNMatrix u, v;
    std::vector<double> sigma(static_cast<size_t>(count));
    ASSERT_EQ(a.SVD(u, sigma.data(), v), 0);
    ASSERT_EQ(u.GetNumberOfRows(), m);
    ASSERT_EQ(u.GetNumberOfColumns(), m);
    ASSERT_EQ(v.GetNumberOfRows(), n);
    ASSERT_EQ(v.GetNumberOfColumns(), n);
    ExpectOrthogonal(u);
    ExpectOrthogonal(v);
    for (long k = 1; k < count; ++k)
      EXPECT_GE(sigma[k - 1], sigma[k]);
    KORMathMxNMatrix s(m, n);
    for (long k = 0; k < count; ++k)
      s.SetCoef(k, k, sigma[k]);
    EXPECT_LT(MaxDifference(u * s * Transposed(v), a), 1e-13);
  }
}

TEST(SVD, LastRightSingularVectorSpansTheNullSpace)
{
  // A 5 x 6 matrix and a rank-9 10 x 10 matrix: the last column of V is a null vector.
  const KORMathMxNMatrix cases[] = {RandomMatrix(5, 6, 41), LowRankMatrix(10, 10, 9, 42)};
  for (const KORMathMxNMatrix& a : cases)
  {
    const long n = a.GetNumberOfColumns();
    KORMathMxNMatrix u, v;
    std::vector<double> sigma(static_cast<size_t>(n));
    ASSERT_EQ(a.SVD(u, sigma.data(), v), 0);
    std::vector<double> last(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i)
      last[i] = v.GetCoef(i, n - 1);
    std::vector<double> image(static_cast<size_t>(a.GetNumberOfRows()));
    a.Multiply(last.data(), image.data());
    for (const double value : image)
      EXPECT_NEAR(value, 0.0, 1e-13);
  }
}

TEST(RectangularMatrix, BlocksProductsAndNorms)
{
  KORMathMxNFullMatrix a(3, 4);
  const double values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  a.SetCoefs(0, 3, values);
  a.SetCoefs(4, 11, values + 4);
  EXPECT_EQ(a.GetCoef(2, 1), 10.0);
  double read[3];
  a.GetCoefs(5, 7, read);
  EXPECT_EQ(read[2], 8.0);

  KORMathMxNMatrix block;
  a.Extract(1, 2, 2, 2, block);
  EXPECT_EQ(std::vector<double>(block.GetCoefs(), block.GetCoefs() + 4), (std::vector<double>{7, 8, 11, 12}));
  KORMathMxNMatrix target(4, 4);
  target.SetSubMatrix(2, 1, block);
  EXPECT_EQ(target.GetCoef(3, 2), 12.0);
  EXPECT_EQ(target.GetCoef(1, 1), 0.0);

  KORMathNxNFullSymMatrix gram;
  a.TransposeProduct(gram);
  const KORMathMxNMatrix product = Transposed(a) * a;
  for (long i = 0; i < 4; ++i)
    for (long j = 0; j < 4; ++j)
      EXPECT_EQ(gram.GetCoef(i, j), product.GetCoef(i, j));

  const double pythagorean[] = {3, 0, 0, 4};
  EXPECT_DOUBLE_EQ(KORMathMxNMatrix(2, 2, pythagorean).SchurNorm(), 5.0);
  EXPECT_DOUBLE_EQ((2.0 * KORMathMxNMatrix(2, 2, pythagorean)).SchurNorm(), 10.0);
  EXPECT_STREQ(a.IsA(), "KORMathMxNFullMatrix");
  EXPECT_TRUE(KORMathNxNFullMatrix(2).IsAKindOf("KORMathMxNMatrix"));
}

TEST(RectangularMatrix, SizesThatDoNotFitRaiseInputError)
{
  const KORMathMxNMatrix a(2, 3);
  KORMathMxNMatrix out;
  EXPECT_THROW(a * a, KORMathInputError);
  EXPECT_THROW(a.Extract(1, 1, 2, 2, out), KORMathInputError);
  EXPECT_THROW(out.SetSubMatrix(0, 0, a), KORMathInputError);
  const double values[3] = {};
  EXPECT_THROW(out.SetCoefs(0, 2, values), KORMathInputError);
  EXPECT_THROW(KORMathNxNMatrix{a}, KORMathInputError);
}
