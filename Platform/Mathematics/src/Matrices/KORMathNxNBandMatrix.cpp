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

namespace
{
// The elimination and the substitutions on rows reached through their start (Row(r)[j] is (r, j)):
// the same operations as indexing each entry. kLower, kUpper -1: the band at run time; a fixed band
// lets the compiler unroll the short loops without changing a sum.
template <long kLower, long kUpper>
bool EliminateBand(long iOrder, long iLower, long iUpper, double* ioFactor, double* oMultipliers, long* oPivots)
{
  const long lower = kLower >= 0 ? kLower : iLower;
  const long upper = kUpper >= 0 ? kUpper : iUpper;
  const long width = 2 * lower + upper + 1;
  const auto row = [&](long iRow) { return ioFactor + iRow * width + lower - iRow; };
  for (long k = 0; k < iOrder; ++k)
  {
    const long lastRow = std::min(iOrder - 1, k + lower);
    const long lastColumn = std::min(iOrder - 1, k + lower + upper);
    long pivot = k;
    for (long r = k + 1; r <= lastRow; ++r)
      if (std::fabs(row(r)[k]) > std::fabs(row(pivot)[k]))
        pivot = r;
    // Rows may be of very different sizes: only a vanishing column is singular.
    const double largest = std::fabs(row(pivot)[k]);
    if (!(largest > 0.0) || !std::isfinite(largest))
      return false;
    oPivots[k] = pivot;
    double* const rowK = row(k);
    if (pivot != k)
    {
      double* const rowPivot = row(pivot);
      for (long j = k; j <= lastColumn; ++j)
        std::swap(rowK[j], rowPivot[j]);
    }
    double* const multipliers = oMultipliers + k * lower;
    for (long r = k + 1; r <= lastRow; ++r)
    {
      double* const rowR = row(r);
      const double multiplier = rowR[k] / rowK[k];
      multipliers[r - k - 1] = multiplier;
      rowR[k] = 0.0;
      for (long j = k + 1; j <= lastColumn; ++j)
        rowR[j] -= multiplier * rowK[j];
    }
  }
  return true;
}

template <long kLower, long kUpper>
void SubstituteBand(long iOrder, long iLower, long iUpper, const double* iFactor, const double* iMultipliers,
                    const long* iPivots, double* ioB, long iCount)
{
  const long lower = kLower >= 0 ? kLower : iLower;
  const long upper = kUpper >= 0 ? kUpper : iUpper;
  const long width = 2 * lower + upper + 1;
  double* const end = ioB + iCount * iOrder;
  for (long k = 0; k < iOrder; ++k)
  {
    const long lastRow = std::min(iOrder - 1, k + lower);
    const long pivot = iPivots[k];
    const double* const multipliers = iMultipliers + k * lower;
    for (double* b = ioB; b < end; b += iOrder)
    {
      std::swap(b[k], b[pivot]);
      const double bk = b[k];
      for (long r = k + 1; r <= lastRow; ++r)
        b[r] -= multipliers[r - k - 1] * bk;
    }
  }
  for (long i = iOrder - 1; i >= 0; --i)
  {
    const long lastColumn = std::min(iOrder - 1, i + lower + upper);
    const double* const rowI = iFactor + i * width + lower - i;
    for (double* b = ioB; b < end; b += iOrder)
    {
      double sum = b[i];
      for (long j = i + 1; j <= lastColumn; ++j)
        sum -= rowI[j] * b[j];
      b[i] = sum / rowI[i];
    }
  }
}

// The band of the quintic interpolation's rows.
bool IsThreeThree(long iLower, long iUpper) { return iLower == 3 && iUpper == 3; }
} // namespace

long KORMathNxNBandMatrix::Factor()
{
  _factor = _coefficients;
  _multipliers.assign(static_cast<size_t>(_order * std::max(1L, _lower)), 0.0);
  _pivots.assign(static_cast<size_t>(_order), 0);
  const bool solved =
    IsThreeThree(_lower, _upper)
      ? EliminateBand<3, 3>(_order, _lower, _upper, _factor.data(), _multipliers.data(), _pivots.data())
      : EliminateBand<-1, -1>(_order, _lower, _upper, _factor.data(), _multipliers.data(), _pivots.data());
  _state = solved ? KORMatrixDiagnostic::Success : KORMatrixDiagnostic::Singular;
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
  if (IsThreeThree(_lower, _upper))
    SubstituteBand<3, 3>(_order, _lower, _upper, _factor.data(), _multipliers.data(), _pivots.data(), ioB, iCount);
  else
    SubstituteBand<-1, -1>(_order, _lower, _upper, _factor.data(), _multipliers.data(), _pivots.data(), ioB,
                           iCount);
  return KORMatrixDiagnostic::Success;
}
