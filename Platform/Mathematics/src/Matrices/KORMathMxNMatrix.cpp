#include "KORMathMxNMatrix.h"

#include "KORClassNameMacros.h"
#include "KORMathBandLeastSquares.h"
#include "KORMathNxNFullSymMatrix.h"
#include "KORMatrixDiagnostics.h"
#include "KORMatrixInputError.h"
#include "KORSingularValueDecomposition.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

KORMathMxNMatrix::KORMathMxNMatrix(long iRows, long iColumns)
{
  Resize(iRows, iColumns);
}

KORMathMxNMatrix::KORMathMxNMatrix(long iRows, long iColumns, const double* iCoefficients)
  : KORMathMxNMatrix(iRows, iColumns)
{
  std::copy_n(iCoefficients, _coefficients.size(), _coefficients.begin());
}

KORImplementRootIsA(KORMathMxNMatrix)

void KORMathMxNMatrix::Require(bool iCondition, const char* iOperation)
{
  if (!iCondition)
    KORRaiseMatrixInputError(iOperation);
}

void KORMathMxNMatrix::Assign(long iRows, long iColumns, std::vector<double> iCoefficients)
{
  _rows = iRows;
  _columns = iColumns;
  _coefficients = std::move(iCoefficients);
}

void KORMathMxNMatrix::Reset()
{
  std::fill(_coefficients.begin(), _coefficients.end(), 0.0);
}

void KORMathMxNMatrix::Resize(long iRows, long iColumns)
{
  Require(iRows >= 0 && iColumns >= 0, "KORMathMxNMatrix::Resize");
  Assign(iRows, iColumns, std::vector<double>(static_cast<size_t>(iRows * iColumns), 0.0));
}

void KORMathMxNMatrix::SetCoefs(long iFirst, long iLast, const double* iValues)
{
  Require(iFirst >= 0 && iFirst <= iLast + 1 && iLast < _rows * _columns, "KORMathMxNMatrix::SetCoefs");
  std::copy(iValues, iValues + (iLast - iFirst + 1), _coefficients.begin() + iFirst);
}

void KORMathMxNMatrix::GetCoefs(long iFirst, long iLast, double* oValues) const
{
  Require(iFirst >= 0 && iFirst <= iLast + 1 && iLast < _rows * _columns, "KORMathMxNMatrix::GetCoefs");
  std::copy(_coefficients.begin() + iFirst, _coefficients.begin() + iLast + 1, oValues);
}

void KORMathMxNMatrix::Extract(long iRow, long iColumn, long iRows, long iColumns, KORMathMxNMatrix& oBlock) const
{
  Require(iRow >= 0 && iColumn >= 0 && iRows >= 0 && iColumns >= 0 && iRow + iRows <= _rows &&
            iColumn + iColumns <= _columns,
          "KORMathMxNMatrix::Extract");
  KORMathMxNMatrix block(iRows, iColumns);
  for (long i = 0; i < iRows; ++i)
    std::copy_n(&_coefficients[(iRow + i) * _columns + iColumn], iColumns, &block._coefficients[i * iColumns]);
  oBlock.Assign(iRows, iColumns, std::move(block._coefficients));
}

void KORMathMxNMatrix::SetSubMatrix(long iRow, long iColumn, const KORMathMxNMatrix& iBlock)
{
  Require(iRow >= 0 && iColumn >= 0 && iRow + iBlock._rows <= _rows && iColumn + iBlock._columns <= _columns,
          "KORMathMxNMatrix::SetSubMatrix");
  for (long i = 0; i < iBlock._rows; ++i)
    std::copy_n(&iBlock._coefficients[i * iBlock._columns], iBlock._columns,
                &_coefficients[(iRow + i) * _columns + iColumn]);
}

void KORMathMxNMatrix::Transpose()
{
  std::vector<double> transposed(_coefficients.size());
  for (long i = 0; i < _rows; ++i)
    for (long j = 0; j < _columns; ++j)
      transposed[j * _rows + i] = _coefficients[i * _columns + j];
  Assign(_columns, _rows, std::move(transposed));
}

void KORMathMxNMatrix::Multiply(const double* iX, double* oY) const
{
  // The product is made aside, oY may be iX; a small one (an arc's basis) on the stack.
  constexpr long onStack = 16;
  double small[onStack];
  std::vector<double> large;
  double* product = small;
  if (_rows > onStack)
  {
    large.resize(static_cast<size_t>(_rows));
    product = large.data();
  }
  for (long i = 0; i < _rows; ++i)
    product[i] = std::inner_product(iX, iX + _columns, &_coefficients[i * _columns], 0.0);
  std::copy(product, product + _rows, oY);
}

void KORMathMxNMatrix::Multiply(const KORMathMxNMatrix& iRight, KORMathMxNMatrix& oProduct) const
{
  Require(_columns == iRight._rows, "KORMathMxNMatrix::Multiply");
  const long columns = iRight._columns;
  std::vector<double> product(static_cast<size_t>(_rows * columns), 0.0);
  for (long i = 0; i < _rows; ++i)
    for (long k = 0; k < _columns; ++k)
    {
      const double factor = _coefficients[i * _columns + k];
      if (factor == 0.0)
        continue;
      const double* right = &iRight._coefficients[k * columns];
      double* row = &product[i * columns];
      for (long j = 0; j < columns; ++j)
        row[j] += factor * right[j];
    }
  oProduct.Assign(_rows, columns, std::move(product));
}

void KORMathMxNMatrix::TransposeProduct(KORMathNxNFullSymMatrix& oGram) const
{
  KORMathNxNFullSymMatrix gram(_columns);
  for (long i = 0; i < _columns; ++i)
    for (long j = i; j < _columns; ++j)
    {
      double sum = 0.0;
      for (long k = 0; k < _rows; ++k)
        sum += _coefficients[k * _columns + i] * _coefficients[k * _columns + j];
      gram.SetCoef(i, j, sum);
    }
  oGram = std::move(gram);
}

KORMathMxNMatrix& KORMathMxNMatrix::operator*=(double iScalar)
{
  for (double& coefficient : _coefficients)
    coefficient *= iScalar;
  return *this;
}

double KORMathMxNMatrix::SchurNorm() const
{
  // Scaled sum: no overflow or underflow of the squares.
  double scale = 0.0;
  for (const double coefficient : _coefficients)
    scale = std::max(scale, std::fabs(coefficient));
  if (scale == 0.0 || !std::isfinite(scale))
    return scale;
  double sum = 0.0;
  for (const double coefficient : _coefficients)
    sum += (coefficient / scale) * (coefficient / scale);
  return scale * std::sqrt(sum);
}

long KORMathMxNMatrix::Solve(const double* iB, double* oX, long iCount) const
{
  KORMathMxNMatrix inverse;
  const long diagnostic = GeneralizedInverse(inverse);
  if (diagnostic != KORMatrixDiagnostic::Success)
    return diagnostic;
  std::vector<double> solutions(static_cast<size_t>(_columns * iCount));
  for (long k = 0; k < iCount; ++k)
    inverse.Multiply(iB + k * _rows, &solutions[k * _columns]);
  std::copy(solutions.begin(), solutions.end(), oX);
  return KORMatrixDiagnostic::Success;
}

long KORMathMxNMatrix::Solve(const KORMathMxNMatrix& iB, KORMathMxNMatrix& oX) const
{
  Require(iB._rows == _rows, "KORMathMxNMatrix::Solve");
  const long count = iB._columns;
  KORMathMxNMatrix rightHandSides(iB);
  rightHandSides.Transpose();
  std::vector<double> solutions(static_cast<size_t>(_columns * count));
  const long diagnostic = Solve(rightHandSides.GetCoefs(), solutions.data(), count);
  if (diagnostic != KORMatrixDiagnostic::Success)
    return diagnostic;
  KORMathMxNMatrix result(count, _columns, solutions.data());
  result.Transpose();
  oX.Assign(_columns, count, std::move(result._coefficients));
  return KORMatrixDiagnostic::Success;
}

long KORMathMxNMatrix::Inverse(KORMathMxNMatrix& oInverse) const
{
  return GeneralizedInverse(oInverse);
}

long KORMathMxNMatrix::Inverse()
{
  KORMathMxNMatrix inverse;
  const long diagnostic = Inverse(inverse);
  if (diagnostic != KORMatrixDiagnostic::Success)
    return diagnostic;
  Assign(inverse._rows, inverse._columns, std::move(inverse._coefficients));
  return KORMatrixDiagnostic::Success;
}

long KORMathMxNMatrix::GeneralizedInverse(KORMathMxNMatrix& oInverse, double iRelativeCutOff) const
{
  const KORSingularValueDecomposition decomposition(_coefficients.data(), _rows, _columns);
  if (!decomposition.IsValid())
    return KORMatrixDiagnostic::NoConvergence;
  std::vector<double> inverse(_coefficients.size());
  decomposition.PseudoInverse(iRelativeCutOff, inverse.data());
  oInverse.Assign(_columns, _rows, std::move(inverse));
  return KORMatrixDiagnostic::Success;
}

long KORMathMxNMatrix::BandGeneralizedInverse(KORMathMxNMatrix& oInverse, double iConditionLimit,
                                              double iRelativeCutOff) const
{
  const long m = _rows, n = _columns;
  if (m < n || n == 0)
    return GeneralizedInverse(oInverse, iRelativeCutOff);
  // The band: where each row starts and how wide the widest row is.
  std::vector<long> first(static_cast<size_t>(m), 0), count(static_cast<size_t>(m), 0);
  long width = 1;
  for (long i = 0; i < m; ++i)
  {
    const double* row = _coefficients.data() + i * n;
    long low = 0, high = n - 1;
    while (low < n && row[low] == 0.0)
      ++low;
    while (high > low && row[high] == 0.0)
      --high;
    first[i] = low < n ? low : 0;
    count[i] = low < n ? high - low + 1 : 0;
    width = std::max(width, count[i]);
  }
  // A wide band, or so many rows that carrying one right-hand side per row costs more than the
  // rotations of the singular values.
  if (2 * width > n || width * m > 4 * n * n)
    return GeneralizedInverse(oInverse, iRelativeCutOff);

  // Column r of the inverse is the least-squares solution for the r-th unit vector. Rows folded in
  // the order of their first columns cost at most a rotation per band column.
  std::vector<long> order(static_cast<size_t>(m));
  std::iota(order.begin(), order.end(), 0L);
  std::stable_sort(order.begin(), order.end(), [&](long iA, long iB) { return first[iA] < first[iB]; });
  KORMathBandLeastSquares band(n, width, m);
  std::vector<double> unit(static_cast<size_t>(m), 0.0);
  for (long i : order)
  {
    unit[i] = 1.0;
    band.AddRow(first[i], count[i], _coefficients.data() + i * n + first[i], unit.data());
    unit[i] = 0.0;
  }
  std::vector<double> columns(static_cast<size_t>(n * m));
  if (band.Solve(columns.data()) != KORMatrixDiagnostic::Success)
    return GeneralizedInverse(oInverse, iRelativeCutOff);
  // sigma_max <= |A|_F and 1 / sigma_min = |A+|_2 <= |A+|_F: with a margin for the rounding, every
  // singular value is then kept by the cut-off and the inverse is the plain least-squares one.
  double normA = 0.0, normInverse = 0.0;
  for (double value : _coefficients)
    normA += value * value;
  for (double value : columns)
    normInverse += value * value;
  const double bound = std::sqrt(normA * normInverse);
  if (!(bound < iConditionLimit && bound * iRelativeCutOff < 1e-2))
    return GeneralizedInverse(oInverse, iRelativeCutOff);
  KORMathMxNMatrix inverse(m, n, columns.data());
  inverse.Transpose();
  oInverse.Assign(n, m, std::move(inverse._coefficients));
  return KORMatrixDiagnostic::Success;
}

long KORMathMxNMatrix::SVD(KORMathMxNMatrix& oU, double* oSigma, KORMathMxNMatrix& oV) const
{
  const KORSingularValueDecomposition decomposition(_coefficients.data(), _rows, _columns);
  if (!decomposition.IsValid())
    return KORMatrixDiagnostic::NoConvergence;
  const std::vector<double>& sigma = decomposition.GetSingularValues();
  std::copy(sigma.begin(), sigma.end(), oSigma);
  oU.Assign(_rows, _rows, decomposition.GetU());
  oV.Assign(_columns, _columns, decomposition.GetV());
  return KORMatrixDiagnostic::Success;
}

KORMathMxNMatrix operator*(const KORMathMxNMatrix& iA, const KORMathMxNMatrix& iB)
{
  KORMathMxNMatrix product;
  iA.Multiply(iB, product);
  return product;
}

KORMathMxNMatrix operator*(double iScalar, const KORMathMxNMatrix& iA)
{
  KORMathMxNMatrix product(iA);
  return product *= iScalar;
}

KORMathMxNMatrix operator*(const KORMathMxNMatrix& iA, double iScalar)
{
  return iScalar * iA;
}
