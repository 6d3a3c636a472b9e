#include "KORMathNxNBandSymMatrix.h"

#include "KORMathConstants.h"
#include "KORMatrixDiagnostics.h"
#include "KORMatrixInputError.h"

#include <algorithm>
#include <cmath>

KORMathNxNBandSymMatrix::KORMathNxNBandSymMatrix(long iOrder, long iHalfBandWidth)
{
  if (iOrder < 0 || iHalfBandWidth < 1)
    KORRaiseMatrixInputError("KORMathNxNBandSymMatrix::KORMathNxNBandSymMatrix");
  _order = iOrder;
  // A band wider than the matrix holds nothing more.
  _halfBandWidth = std::max(1L, std::min(iHalfBandWidth, iOrder));
  _coefficients.assign(static_cast<size_t>(_order * _halfBandWidth), 0.0);
}

void KORMathNxNBandSymMatrix::Reset()
{
  std::fill(_coefficients.begin(), _coefficients.end(), 0.0);
  Invalidate();
}

double KORMathNxNBandSymMatrix::GetCoef(long iRow, long iColumn) const
{
  const long row = std::min(iRow, iColumn);
  const long column = std::max(iRow, iColumn);
  return column - row < _halfBandWidth ? _coefficients[Index(row, column)] : 0.0;
}

void KORMathNxNBandSymMatrix::SetCoef(long iRow, long iColumn, double iValue)
{
  const long row = std::min(iRow, iColumn);
  const long column = std::max(iRow, iColumn);
  if (column - row >= _halfBandWidth)
  {
    if (iValue != 0.0)
      KORRaiseMatrixInputError("KORMathNxNBandSymMatrix::SetCoef");
    return;
  }
  _coefficients[Index(row, column)] = iValue;
  Invalidate();
}

void KORMathNxNBandSymMatrix::SetUpperBand(const double* iBand, long iWidth)
{
  if (!iBand || iWidth < _halfBandWidth)
    KORRaiseMatrixInputError("KORMathNxNBandSymMatrix::SetUpperBand");
  for (long i = 0; i < _order; ++i)
  {
    const long count = std::min(_order - i, _halfBandWidth);
    std::copy(iBand + i * iWidth, iBand + i * iWidth + count, _coefficients.begin() + Index(i, i));
  }
  Invalidate();
}

void KORMathNxNBandSymMatrix::Multiply(const double* iX, double* oY) const
{
  std::vector<double> product(static_cast<size_t>(_order), 0.0);
  for (long i = 0; i < _order; ++i)
  {
    product[i] += _coefficients[Index(i, i)] * iX[i];
    for (long j = i + 1; j < std::min(_order, i + _halfBandWidth); ++j)
    {
      const double coefficient = _coefficients[Index(i, j)];
      product[i] += coefficient * iX[j];
      product[j] += coefficient * iX[i];
    }
  }
  std::copy(product.begin(), product.end(), oY);
}

KORMathNxNBandSymMatrix& KORMathNxNBandSymMatrix::operator*=(double iScalar)
{
  for (double& coefficient : _coefficients)
    coefficient *= iScalar;
  Invalidate();
  return *this;
}

double KORMathNxNBandSymMatrix::SchurNorm() const
{
  double sum = 0.0;
  for (long i = 0; i < _order; ++i)
    for (long j = i; j < std::min(_order, i + _halfBandWidth); ++j)
    {
      const double coefficient = _coefficients[Index(i, j)];
      sum += (i == j ? 1.0 : 2.0) * coefficient * coefficient;
    }
  return std::sqrt(sum);
}

bool KORMathNxNBandSymMatrix::HasMask(const long* iMask) const
{
  for (long i = 0; i < _order; ++i)
    if ((iMask && iMask[i] == 0) != IsFixed(i))
      return false;
  return true;
}

long KORMathNxNBandSymMatrix::Cholesky(const long* iMask)
{
  _fixed.clear();
  _fixedList.clear();
  if (iMask && std::any_of(iMask, iMask + _order, [](long iFlag) { return iFlag == 0; }))
    for (long i = 0; i < _order; ++i)
    {
      _fixed.push_back(iMask[i] == 0 ? 1 : 0);
      if (iMask[i] == 0)
        _fixedList.push_back(i);
    }

  // The factor of the matrix whose fixed rows and columns are those of the identity.
  _factor.assign(_coefficients.size(), 0.0);
  _state = FactorState::Failed;
  for (long i = 0; i < _order; ++i)
  {
    if (IsFixed(i))
    {
      _factor[Index(i, i)] = 1.0;
      continue;
    }
    const long last = std::min(_order, i + _halfBandWidth);
    for (long j = i; j < last; ++j)
    {
      if (j != i && IsFixed(j))
        continue;
      double sum = _coefficients[Index(i, j)];
      for (long k = std::max(0L, j - _halfBandWidth + 1); k < i; ++k)
        sum -= _factor[Index(k, i)] * _factor[Index(k, j)];
      if (j > i)
      {
        _factor[Index(i, j)] = sum / _factor[Index(i, i)];
        continue;
      }
      // A pivot that is not clearly positive against its diagonal coefficient: not positive definite.
      if (!(sum > KOREpsg * _coefficients[Index(i, i)]) || !std::isfinite(sum))
        return KORMatrixDiagnostic::NotPositiveDefinite;
      _factor[Index(i, i)] = std::sqrt(sum);
    }
  }
  _state = FactorState::Factored;
  return KORMatrixDiagnostic::Success;
}

long KORMathNxNBandSymMatrix::SolveCholesky(double* ioB)
{
  if (_state == FactorState::None)
    Cholesky(nullptr);
  if (_state != FactorState::Factored)
    return KORMatrixDiagnostic::NotPositiveDefinite;

  // Fixed unknowns keep their value: their columns move to the right-hand side of the free rows.
  // The fixed columns within each row's band, in increasing order as a scan of the band meets them.
  if (!_fixedList.empty())
  {
    const long* fixed = _fixedList.data();
    const long fixedCount = static_cast<long>(_fixedList.size());
    long low = 0;
    for (long i = 0; i < _order; ++i)
    {
      if (IsFixed(i))
        continue;
      const long first = std::max(0L, i - _halfBandWidth + 1);
      const long last = std::min(_order, i + _halfBandWidth);
      while (low < fixedCount && fixed[low] < first)
        ++low;
      for (long k = low; k < fixedCount && fixed[k] < last; ++k)
        ioB[i] -= GetCoef(i, fixed[k]) * ioB[fixed[k]];
    }
  }
  // U^T y = b, then U x = y.
  for (long i = 0; i < _order; ++i)
  {
    double sum = ioB[i];
    for (long k = std::max(0L, i - _halfBandWidth + 1); k < i; ++k)
      sum -= _factor[Index(k, i)] * ioB[k];
    ioB[i] = sum / _factor[Index(i, i)];
  }
  for (long i = _order - 1; i >= 0; --i)
  {
    double sum = ioB[i];
    for (long j = i + 1; j < std::min(_order, i + _halfBandWidth); ++j)
      sum -= _factor[Index(i, j)] * ioB[j];
    ioB[i] = sum / _factor[Index(i, i)];
  }
  return KORMatrixDiagnostic::Success;
}

long KORMathNxNBandSymMatrix::SolveCholesky(double* ioB, const long* iMask)
{
  if (_state == FactorState::None || !HasMask(iMask))
    Cholesky(iMask);
  return SolveCholesky(ioB);
}
