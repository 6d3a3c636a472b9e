#include "DMErrorFrame.h"
#include "DSDenseMatrixRoutines.h"
#include "DS_dense_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
// A matrix of row pointers over its own storage.
struct SvdTestMatrix
{
  SvdTestMatrix(int iRows, int iCols) : rows(iRows), cols(iCols), values(static_cast<size_t>(iRows * iCols)), row(iRows)
  {
    for (int r = 0; r < iRows; ++r)
      row[static_cast<size_t>(r)] = values.data() + r * iCols;
  }
  SvdTestMatrix(const SvdTestMatrix& iOther) : SvdTestMatrix(iOther.rows, iOther.cols) { values = iOther.values; }
  SvdTestMatrix& operator=(const SvdTestMatrix&) = delete;
  double& operator()(int r, int c) { return row[static_cast<size_t>(r)][c]; }
  double operator()(int r, int c) const { return row[static_cast<size_t>(r)][c]; }
  int rows;
  int cols;
  std::vector<double> values;
  std::vector<double*> row;
};

// Deterministic values in [-1, 1].
struct SvdTestNoise
{
  double Next()
  {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / static_cast<double>(1ULL << 52) - 1.0;
  }
  std::uint64_t state;
};

double LargestMagnitude(const SvdTestMatrix& iA)
{
  double largest = 0.0;
  for (const double value : iA.values)
    largest = std::max(largest, std::fabs(value));
  return largest;
}

// Decomposes a copy of iA; checks U diag(w) V' = A, V'V = I, U'U = I on the columns of non-zero
// values, and w >= 0.
void CheckDecomposition(const SvdTestMatrix& iA, const char* iWhat, std::vector<double>* oW = nullptr)
{
  SvdTestMatrix u = iA;
  SvdTestMatrix v(iA.cols, iA.cols);
  std::vector<double> w(static_cast<size_t>(iA.cols));
  DS_svd_decompose(iA.rows, iA.cols, u.row.data(), w.data(), v.row.data());
  const double scale = LargestMagnitude(iA);
  const double wMax = *std::max_element(w.begin(), w.end());
  for (int r = 0; r < iA.rows; ++r)
    for (int c = 0; c < iA.cols; ++c)
    {
      double product = 0.0;
      for (int k = 0; k < iA.cols; ++k)
        product += u(r, k) * w[static_cast<size_t>(k)] * v(c, k);
      EXPECT_NEAR(product, iA(r, c), 1e-13 * scale) << iWhat << " entry " << r << ", " << c;
    }
  for (int i = 0; i < iA.cols; ++i)
  {
    EXPECT_GE(w[static_cast<size_t>(i)], 0.0) << iWhat;
    for (int j = 0; j < iA.cols; ++j)
    {
      double vv = 0.0;
      double uu = 0.0;
      for (int k = 0; k < iA.cols; ++k)
        vv += v(k, i) * v(k, j);
      for (int k = 0; k < iA.rows; ++k)
        uu += u(k, i) * u(k, j);
      EXPECT_NEAR(vv, i == j ? 1.0 : 0.0, 1e-13) << iWhat << " V'V " << i << ", " << j;
      const bool significant = w[static_cast<size_t>(i)] > 1e-12 * wMax && w[static_cast<size_t>(j)] > 1e-12 * wMax;
      if (significant)
      {
        EXPECT_NEAR(uu, i == j ? 1.0 : 0.0, 1e-13) << iWhat << " U'U " << i << ", " << j;
      }
    }
  }
  if (oW)
    *oW = w;
}
} // namespace

TEST(DSSvd, DecompositionReproducesTheMatrixWithOrthonormalFactors)
{
  SvdTestNoise noise{7};
  struct Shape
  {
    int rows;
    int cols;
    double scale;
  };
  for (const Shape& shape : {Shape{6, 4, 1.0}, Shape{4, 4, 3.0}, Shape{12, 3, 1e-150}, Shape{9, 9, 1e150},
                             Shape{3, 5, 1.0}, Shape{1, 1, 2.0}, Shape{7, 1, 1.0}, Shape{1, 6, 1.0}})
  {
    SvdTestMatrix a(shape.rows, shape.cols);
    for (double& value : a.values)
      value = shape.scale * noise.Next();
    CheckDecomposition(a, ("random " + std::to_string(shape.rows) + "x" + std::to_string(shape.cols)).c_str());
  }
  // Rank deficient: the last column is the sum of the first two; and a zero matrix.
  SvdTestMatrix deficient(5, 4);
  for (int r = 0; r < 5; ++r)
  {
    for (int c = 0; c < 3; ++c)
      deficient(r, c) = noise.Next();
    deficient(r, 3) = deficient(r, 0) + deficient(r, 1);
  }
  std::vector<double> w;
  CheckDecomposition(deficient, "rank 3", &w);
  EXPECT_EQ(std::count_if(w.begin(), w.end(), [&](double iW) { return iW < 1e-14 * LargestMagnitude(deficient); }), 1);
  CheckDecomposition(SvdTestMatrix(3, 3), "zero");
}

TEST(DSSvd, DiagonalMatrixGivesItsMagnitudesInItsOrder)
{
  const double diagonal[] = {-3.0, 0.5, 7.0, -0.25};
  SvdTestMatrix a(4, 4);
  for (int i = 0; i < 4; ++i)
    a(i, i) = diagonal[i];
  std::vector<double> w;
  CheckDecomposition(a, "diagonal", &w);
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(w[static_cast<size_t>(i)], std::fabs(diagonal[i]), 1e-15);
}

TEST(DSSvd, BackSubstitutionAndPseudoProductGiveTheMinimumNormSolution)
{
  SvdTestNoise noise{11};
  // A 5 x 4 matrix of rank 3 whose null space is (1, 1, 0, -1).
  SvdTestMatrix a(5, 4);
  for (int r = 0; r < 5; ++r)
  {
    for (int c = 0; c < 3; ++c)
      a(r, c) = 2.0 + noise.Next();
    a(r, 3) = a(r, 0) + a(r, 1);
  }
  SvdTestMatrix u = a;
  SvdTestMatrix v(4, 4);
  std::vector<double> w(4);
  DS_svd_decompose(5, 4, u.row.data(), w.data(), v.row.data());
  const double wMax = *std::max_element(w.begin(), w.end());
  for (double& value : w)
    if (value < 1e-12 * wMax)
      value = 0.0;
  ASSERT_EQ(std::count(w.begin(), w.end(), 0.0), 1);

  // Two right-hand sides off the range of A.
  SvdTestMatrix b(2, 5);
  for (double& value : b.values)
    value = noise.Next();
  SvdTestMatrix x(2, 4);
  DS_svd_pseudo_product(5, 4, 2, u.row.data(), w.data(), v.row.data(), b.row.data(), x.row.data());
  // Back substitution of U'b gives the same move.
  SvdTestMatrix projected(2, 4);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 5; ++k)
        projected(j, i) += u(k, i) * b(j, k);
  DS_svd_back_substitute(2, 4, projected.row.data(), w.data(), v.row.data());
  const double nullVector[] = {1.0, 1.0, 0.0, -1.0};
  for (int j = 0; j < 2; ++j)
  {
    // Least squares: A'(Ax - b) = 0; minimum norm: x orthogonal to the null space.
    std::vector<double> residual(5);
    for (int r = 0; r < 5; ++r)
    {
      residual[static_cast<size_t>(r)] = -b(j, r);
      for (int c = 0; c < 4; ++c)
        residual[static_cast<size_t>(r)] += a(r, c) * x(j, c);
    }
    for (int c = 0; c < 4; ++c)
    {
      double normal = 0.0;
      for (int r = 0; r < 5; ++r)
        normal += a(r, c) * residual[static_cast<size_t>(r)];
      EXPECT_NEAR(normal, 0.0, 1e-12) << j << ", " << c;
      EXPECT_NEAR(projected(j, c), x(j, c), 1e-12) << j << ", " << c;
    }
    double along = 0.0;
    for (int c = 0; c < 4; ++c)
      along += x(j, c) * nullVector[c];
    EXPECT_NEAR(along, 0.0, 1e-12) << j;
  }
}

TEST(DSSvd, ScratchThatCannotBeHadLeavesTheInputAndReportsNothingElse)
{
  SvdTestMatrix a(3, 3);
  a(0, 0) = 1.0;
  a(1, 1) = 2.0;
  a(2, 2) = 3.0;
  SvdTestMatrix v(3, 3);
  std::vector<double> w(3, -1.0);
  DM_fail_allocation_after(1);
  DS_svd_decompose(3, 3, a.row.data(), w.data(), v.row.data());
  EXPECT_EQ(w, std::vector<double>(3, -1.0));
  EXPECT_EQ(a(1, 1), 2.0);
  EXPECT_EQ(DM_error_depth(), 0);
  SvdTestMatrix out(3, 3);
  out(0, 0) = 9.0;
  DM_fail_allocation_after(1);
  DS_svd_pseudo_product(3, 3, 3, a.row.data(), w.data(), v.row.data(), a.row.data(), out.row.data());
  EXPECT_EQ(out(0, 0), 9.0);
  DM_fail_allocation_after(0);
}

TEST(DSSvd, DenseMatrixSharesOneBlockAndEmptiesOnZeroShape)
{
  DS_dense_matrix matrix;
  matrix.size(3, 2);
  ASSERT_NE(matrix.row, nullptr);
  EXPECT_EQ(matrix.cols, 3);
  EXPECT_EQ(matrix.rows, 2);
  EXPECT_EQ(matrix.row[1], matrix.data + 3);
  matrix.row[1][2] = 4.0;
  double* const held = matrix.data;
  matrix.size(3, 2);
  EXPECT_EQ(matrix.data, held);
  matrix.size(0, 5);
  EXPECT_EQ(matrix.row, nullptr);
  EXPECT_EQ(matrix.data, nullptr);
  EXPECT_EQ(matrix.rows, 0);
  EXPECT_EQ(matrix.cols, 0);
}
