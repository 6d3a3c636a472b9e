#include "KORMathNxNBandMatrix.h"

#include "KORMatrixDiagnostics.h"
#include "KORMatrixInputError.h"

#include <algorithm>
#include <cmath>

KORMathNxNBandMatrix::KORMathNxNBandMatrix(long iOrder, long iLower, long iUpper)
{
  if (iOrder < 0 || iLower < 0 || iUpper < 0)
    KORRaiseMatrixInputError("KORMathNxNBandMatrix::KORMathNxNBandMatrix");
  _order = iOrder;
  _lower = iLower;
  _upper = iUpper;
  _coefficients.assign(static_cast<size_t>(_order * Width()), 0.0);
}

double KORMathNxNBandMatrix::GetCoef(long iRow, long iColumn) const
{
  const long offset = iColumn - iRow;
  return offset >= -_lower && offset <= _upper ? _coefficients[Index(iRow, iColumn)] : 0.0;
}

void KORMathNxNBandMatrix::SetCoef(long iRow, long iColumn, double iValue)
{
  const long offset = iColumn - iRow;
  if (offset < -_lower || offset > _upper)
  {
    if (iValue != 0.0)
      KORRaiseMatrixInputError("KORMathNxNBandMatrix::SetCoef");
    return;
  }
  _coefficients[Index(iRow, iColumn)] = iValue;
  _state = -1;
}

long KORMathNxNBandMatrix::Factor()
{
  _factor = _coefficients;
  _multipliers.assign(static_cast<size_t>(_order * std::max(1L, _lower)), 0.0);
  _pivots.assign(static_cast<size_t>(_order), 0);
  _state = KORMatrixDiagnostic::Singular;
  for (long k = 0; k < _order; ++k)
  {
    const long lastRow = std::min(_order - 1, k + _lower);
    const long lastColumn = std::min(_order - 1, k + _lower + _upper);
    long pivot = k;
    for (long r = k + 1; r <= lastRow; ++r)
      if (std::fabs(_factor[Index(r, k)]) > std::fabs(_factor[Index(pivot, k)]))
        pivot = r;
    // Rows may be of very different sizes: only a vanishing column is singular.
    const double largest = std::fabs(_factor[Index(pivot, k)]);
    if (!(largest > 0.0) || !std::isfinite(largest))
      return _state;
    _pivots[k] = pivot;
    if (pivot != k)
      for (long j = k; j <= lastColumn; ++j)
        std::swap(_factor[Index(k, j)], _factor[Index(pivot, j)]);
    for (long r = k + 1; r <= lastRow; ++r)
    {
      const double multiplier = _factor[Index(r, k)] / _factor[Index(k, k)];
      _multipliers[k * _lower + (r - k - 1)] = multiplier;
      _factor[Index(r, k)] = 0.0;
      for (long j = k + 1; j <= lastColumn; ++j)
        _factor[Index(r, j)] -= multiplier * _factor[Index(k, j)];
    }
  }
  _state = KORMatrixDiagnostic::Success;
  return _state;
}

long KORMathNxNBandMatrix::Solve(double* ioB) { return Solve(ioB, 1); }

long KORMathNxNBandMatrix::Solve(double* ioB, long iCount)
{
  if (iCount < 1 || !ioB)
    KORRaiseMatrixInputError("KORMathNxNBandMatrix::Solve");
  if (_state < 0)
    Factor();
  if (_state != KORMatrixDiagnostic::Success)
    return _state;
  for (long k = 0; k < _order; ++k)
  {
    const long lastRow = std::min(_order - 1, k + _lower);
    for (double* b = ioB; b < ioB + iCount * _order; b += _order)
    {
      std::swap(b[k], b[_pivots[k]]);
      for (long r = k + 1; r <= lastRow; ++r)
        b[r] -= _multipliers[k * _lower + (r - k - 1)] * b[k];
    }
  }
  for (long i = _order - 1; i >= 0; --i)
  {
    const long lastColumn = std::min(_order - 1, i + _lower + _upper);
    for (double* b = ioB; b < ioB + iCount * _order; b += _order)
    {
      double sum = b[i];
      for (long j = i + 1; j <= lastColumn; ++j)
        sum -= _factor[Index(i, j)] * b[j];
      b[i] = sum / _factor[Index(i, i)];
    }
  }
  return KORMatrixDiagnostic::Success;
}
