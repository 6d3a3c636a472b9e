#include "KORMathInputError.h"
#include "KORMathNxNBandSymMatrix.h"
#include "KORMathNxNFullSymMatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// A = [4 2 0; 2 5 1; 0 1 3] and, with x0 fixed at 1 and b = (1, 3, 4), the free system
// [5 1; 1 3] (x1, x2) = (3 - 2, 4 - 0), solved by hand: x1 = -1/14, x2 = 19/14.
template <class Matrix>
void FillSmallCase(Matrix& ioMatrix)
{
  ioMatrix.SetCoef(0, 0, 4);
  ioMatrix.SetCoef(0, 1, 2);
  ioMatrix.SetCoef(1, 1, 5);
  ioMatrix.SetCoef(2, 1, 1);
  ioMatrix.SetCoef(2, 2, 3);
}

// An SPD matrix of half band width 3 (diagonally dominant), built in both storages.
template <class Matrix>
void FillPentadiagonal(Matrix& ioMatrix, long iOrder)
{
  for (long i = 0; i < iOrder; ++i)
  {
    ioMatrix.SetCoef(i, i, 6.0 + std::sin(static_cast<double>(i)));
    if (i + 1 < iOrder)
      ioMatrix.SetCoef(i, i + 1, -1.5 + 0.1 * i);
    if (i + 2 < iOrder)
      ioMatrix.SetCoef(i, i + 2, 0.7);
  }
}

template <class Matrix>
void ExpectSolves(const Matrix& iMatrix, const std::vector<double>& iX, const std::vector<double>& iB)
{
  std::vector<double> image(iB.size());
  iMatrix.Multiply(iX.data(), image.data());
  for (size_t i = 0; i < iB.size(); ++i)
    EXPECT_NEAR(image[i], iB[i], 1e-13);
}
} // namespace

TEST(Cholesky, FixedUnknownsAgainstHandSolvedCase)
{
  const long mask[] = {0, 1, 1};
  const std::vector<double> expected = {1.0, -1.0 / 14.0, 19.0 / 14.0};

  KORMathNxNFullSymMatrix full(3);
  FillSmallCase(full);
  std::vector<double> x = {1, 3, 4};
  ASSERT_EQ(full.SolveCholesky(x.data(), mask), 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(x[i], expected[i], 1e-15);
  EXPECT_EQ(x[0], 1.0);

  // The band matrix factorised once with its mask, then solved with the right-hand side alone.
  KORMathNxNBandSymMatrix band(3, 2);
  FillSmallCase(band);
  ASSERT_EQ(band.Cholesky(mask), 0);
  std::vector<double> y = {1, 3, 4};
  ASSERT_EQ(band.SolveCholesky(y.data()), 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(y[i], expected[i], 1e-15);

  // Without a mask every unknown is solved again.
  std::vector<double> z = {1, 3, 4};
  ASSERT_EQ(full.SolveCholesky(z.data()), 0);
  ExpectSolves(full, z, {1, 3, 4});
}

TEST(Cholesky, BandAndDenseAgreeAndTheBandFactorIsReusable)
{
  const long order = 9;
  KORMathNxNBandSymMatrix band(order, 3);
  KORMathNxNFullSymMatrix full(order);
  FillPentadiagonal(band, order);
  FillPentadiagonal(full, order);
  EXPECT_DOUBLE_EQ(band.SchurNorm(), full.SchurNorm());

  std::vector<std::vector<double>> rightHandSides;
  for (int k = 0; k < 3; ++k)
  {
    std::vector<double> b(order);
    for (long i = 0; i < order; ++i)
      b[i] = std::cos(1.0 + k * order + i);
    rightHandSides.push_back(b);
  }
  for (const std::vector<double>& b : rightHandSides)
  {
    std::vector<double> xBand = b;
    std::vector<double> xFull = b;
    ASSERT_EQ(band.SolveCholesky(xBand.data()), 0);
    ASSERT_EQ(full.SolveCholesky(xFull.data()), 0);
    ExpectSolves(band, xBand, b);
    for (long i = 0; i < order; ++i)
      EXPECT_NEAR(xBand[i], xFull[i], 1e-14);
  }
  // Solving left the coefficients as they were.
  KORMathNxNBandSymMatrix fresh(order, 3);
  FillPentadiagonal(fresh, order);
  for (long i = 0; i < order; ++i)
    for (long j = 0; j < order; ++j)
      EXPECT_EQ(band.GetCoef(i, j), fresh.GetCoef(i, j));
  EXPECT_EQ(KORMathNxNFullSymMatrix(band).GetCoef(2, 4), 0.7);
}

TEST(Cholesky, NotPositiveDefiniteGivesDiagnosticNotNaN)
{
  const double cases[][3] = {{1, 2, 1}, {1, 1, 1}, {0, 0, 0}, {0.1, 0.3, 0.9}};
  for (const auto& coefficients : cases)
  {
    KORMathNxNFullSymMatrix full(2);
    full.SetCoef(0, 0, coefficients[0]);
    full.SetCoef(0, 1, coefficients[1]);
    full.SetCoef(1, 1, coefficients[2]);
    double b[] = {1, 2};
    EXPECT_EQ(full.SolveCholesky(b), 5) << coefficients[1];
    EXPECT_EQ(b[0], 1.0);
    EXPECT_EQ(b[1], 2.0);
    const KORMathNxNFullSymMatrix before(full);
    EXPECT_EQ(full.InverseCholesky(), 5);
    EXPECT_EQ(full.GetCoef(0, 1), before.GetCoef(0, 1));
  }
  // Fixing the unknown that makes the matrix indefinite leaves a definite free part.
  KORMathNxNBandSymMatrix band(2, 2);
  band.SetCoef(0, 0, -1);
  band.SetCoef(0, 1, 2);
  band.SetCoef(1, 1, 4);
  EXPECT_EQ(band.Cholesky(), 5);
  double b[] = {1, 2};
  EXPECT_EQ(band.SolveCholesky(b), 5);
  const long mask[] = {0, 1};
  ASSERT_EQ(band.SolveCholesky(b, mask), 0);
  EXPECT_DOUBLE_EQ(b[1], 0.0);
}

TEST(Cholesky, InverseDeterminantAndIndefiniteSolve)
{
  const long order = 6;
  KORMathNxNFullSymMatrix a(order);
  FillPentadiagonal(a, order);
  KORMathNxNFullSymMatrix inverse;
  ASSERT_EQ(a.InverseCholesky(inverse), 0);
  std::vector<double> column(order), image(order);
  for (long j = 0; j < order; ++j)
  {
    for (long i = 0; i < order; ++i)
      column[i] = inverse.GetCoef(i, j);
    a.Multiply(column.data(), image.data());
    for (long i = 0; i < order; ++i)
      EXPECT_NEAR(image[i], i == j ? 1.0 : 0.0, 1e-14);
  }

  // A saddle-point system [H C^T; C 0]: symmetric, not definite, regular.
  KORMathNxNFullSymMatrix saddle(3);
  saddle.SetCoef(0, 0, 2);
  saddle.SetCoef(1, 1, 3);
  saddle.SetCoef(0, 2, 1);
  saddle.SetCoef(1, 2, 1);
  EXPECT_DOUBLE_EQ(saddle.Determinant(), -5.0);
  const std::vector<double> b = {1, -1, 2};
  std::vector<double> x = b;
  ASSERT_EQ(saddle.Solve(x.data(), x.data()), 0);
  ExpectSolves(saddle, x, b);

  KORMathNxNFullSymMatrix singular(2);
  singular.SetCoef(0, 0, 0.1);
  singular.SetCoef(0, 1, 0.3);
  singular.SetCoef(1, 1, 0.9);
  EXPECT_EQ(singular.Determinant(), 0.0);
  EXPECT_EQ((3.0 * singular).GetCoef(1, 0), 0.3 * 3.0);
}

TEST(Cholesky, CoefficientOutsideTheBandRaisesInputError)
{
  KORMathNxNBandSymMatrix band(5, 2);
  EXPECT_EQ(band.GetCoef(0, 3), 0.0);
  band.SetCoef(0, 3, 0.0);
  EXPECT_THROW(band.SetCoef(3, 0, 1.0), KORMathInputError);
}

// Fixed unknowns at both ends and side by side inside, several within one band: the band solve keeps
// them and solves the free ones as the dense solver does.
TEST(Cholesky, ScatteredFixedUnknownsAgainstTheDenseSolver)
{
  const long order = 12;
  const std::vector<std::vector<long>> masks = {
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    {0, 0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1},
    {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0},
  };
  for (const std::vector<long>& mask : masks)
  {
    KORMathNxNBandSymMatrix band(order, 3);
    KORMathNxNFullSymMatrix full(order);
    FillPentadiagonal(band, order);
    FillPentadiagonal(full, order);
    std::vector<double> b(order);
    for (long i = 0; i < order; ++i)
      b[i] = 3.0 + std::cos(0.7 * i);
    std::vector<double> xBand = b, xFull = b;
    ASSERT_EQ(band.SolveCholesky(xBand.data(), mask.data()), 0);
    ASSERT_EQ(full.SolveCholesky(xFull.data(), mask.data()), 0);
    // The free rows hold: the fixed values moved to the right-hand side.
    std::vector<double> image(order);
    band.Multiply(xBand.data(), image.data());
    for (long i = 0; i < order; ++i)
    {
      EXPECT_NEAR(xBand[i], xFull[i], 1e-14) << i;
      if (mask[i] == 0)
        EXPECT_EQ(xBand[i], b[i]) << i;
      else
        EXPECT_NEAR(image[i], b[i], 1e-13) << i;
    }
  }
}

// The upper band set at once gives the coefficients SetCoef gives, also from a band array wider than
// the matrix's half band (an order below the width); a narrower array is refused.
TEST(Cholesky, UpperBandSetAtOnce)
{
  for (const long order : {2L, 7L})
  {
    const long width = 4, stored = 5;
    std::vector<double> values(static_cast<size_t>(order * stored), 0.0);
    KORMathNxNBandSymMatrix oneByOne(order, width);
    for (long i = 0; i < order; ++i)
      for (long j = i; j < std::min(order, i + width); ++j)
      {
        const double value = 1.0 / (1.0 + i + 2.0 * j) + (i == j ? 4.0 : 0.0);
        values[static_cast<size_t>(i * stored + j - i)] = value;
        oneByOne.SetCoef(i, j, value);
      }
    // Factorised before: the factor of the former coefficients must not serve after the change.
    KORMathNxNBandSymMatrix atOnce(order, width);
    for (long i = 0; i < order; ++i)
      atOnce.SetCoef(i, i, 1.0);
    ASSERT_EQ(atOnce.Cholesky(), 0);
    atOnce.SetUpperBand(values.data(), stored);
    for (long i = 0; i < order; ++i)
      for (long j = 0; j < order; ++j)
        EXPECT_EQ(atOnce.GetCoef(i, j), oneByOne.GetCoef(i, j)) << order << " " << i << " " << j;
    std::vector<double> x(static_cast<size_t>(order), 1.0), y = x;
    ASSERT_EQ(atOnce.SolveCholesky(x.data()), 0);
    ASSERT_EQ(oneByOne.SolveCholesky(y.data()), 0);
    EXPECT_EQ(x, y);
  }
  KORMathNxNBandSymMatrix band(5, 3);
  const double narrow[10] = {};
  EXPECT_THROW(band.SetUpperBand(narrow, 2), KORMathInputError);
  EXPECT_THROW(band.SetUpperBand(nullptr, 3), KORMathInputError);
}
