#include "KORMathNxNBandMatrix.h"

#include "KORMatrixDiagnostics.h"
#include "KORMatrixInputError.h"

#include <algorithm>
#include <cmath>
#include <cstring>

KORMathNxNBandMatrix::KORMathNxNBandMatrix(long iOrder, long iLower, long iUpper)
{
  if (iOrder < 0 || iLower < 0 || iUpper < 0)
    KORRaiseMatrixInputError("KORMathNxNBandMatrix::KORMathNxNBandMatrix");
  _order = iOrder;
  _lower = iLower;
  _upper = iUpper;
  // Left unset: the rows are written as they are set, zero or given whole.
  _coefficients.resize(static_cast<size_t>(_order * Width()));
}

void KORMathNxNBandMatrix::CheckCoefficientsKept(const char* iMethod) const
{
  if (_factorOnly)
    KORRaiseMatrixInputError(iMethod);
}

double* KORMathNxNBandMatrix::StoredRow(long iRow, bool iWhole)
{
  double* const row = _coefficients.data() + iRow * Width();
  if (iRow < _storedRows)
    return row;
  std::fill(_coefficients.data() + _storedRows * Width(), iWhole ? row : row + Width(), 0.0);
  _storedRows = iRow + 1;
  return row;
}

double KORMathNxNBandMatrix::GetCoef(long iRow, long iColumn) const
{
  CheckCoefficientsKept("KORMathNxNBandMatrix::GetCoef");
  const long offset = iColumn - iRow;
  return offset >= -_lower && offset <= _upper && iRow < _storedRows ? _coefficients[Index(iRow, iColumn)] : 0.0;
}

void KORMathNxNBandMatrix::SetCoef(long iRow, long iColumn, double iValue)
{
  CheckCoefficientsKept("KORMathNxNBandMatrix::SetCoef");
  const long offset = iColumn - iRow;
  if (offset < -_lower || offset > _upper)
  {
    if (iValue != 0.0)
      KORRaiseMatrixInputError("KORMathNxNBandMatrix::SetCoef");
    return;
  }
  StoredRow(iRow)[iColumn - iRow + _lower] = iValue;
  _state = -1;
}

void KORMathNxNBandMatrix::SetRow(long iRow, long iFirstColumn, long iCount, const double* iValues)
{
  CheckCoefficientsKept("KORMathNxNBandMatrix::SetRow");
  if (iCount <= 0)
    return;
  if (!iValues || iRow < 0 || iRow >= _order || iFirstColumn < 0 || iFirstColumn + iCount > _order)
    KORRaiseMatrixInputError("KORMathNxNBandMatrix::SetRow");
  // The part inside the band lies side by side; outside it only zeros are taken, checked before any
  // coefficient changes.
  if (iFirstColumn >= iRow - _lower && iFirstColumn + iCount <= iRow + _upper + 1)
  {
    std::copy(iValues, iValues + iCount, StoredRow(iRow) + (iFirstColumn - iRow + _lower));
    _state = -1;
    return;
  }
  const long from = std::max(0L, iRow - _lower - iFirstColumn);
  const long to = std::min(iCount, iRow + _upper + 1 - iFirstColumn);
  for (long k = 0; k < iCount; ++k)
    if ((k < from || k >= to) && iValues[k] != 0.0)
      KORRaiseMatrixInputError("KORMathNxNBandMatrix::SetRow");
  if (to <= from)
    return;
  std::copy(iValues + from, iValues + to, StoredRow(iRow) + (iFirstColumn + from - iRow + _lower));
  _state = -1;
}

void KORMathNxNBandMatrix::SetBandRowAnywhere(long iRow, const double* iValues)
{
  CheckCoefficientsKept("KORMathNxNBandMatrix::SetBandRow");
  if (!iValues || iRow < 0 || iRow >= _order)
    KORRaiseMatrixInputError("KORMathNxNBandMatrix::SetBandRow");
  double* const row = StoredRow(iRow, true);
  // Columns 0 to n - 1 of the band (the fill-in room after it is the factor's).
  const long from = std::max(0L, _lower - iRow);
  const long to = std::min(_lower + _upper + 1, _order - iRow + _lower);
  for (long k = 0; k <= _lower + _upper; ++k)
    row[k] = k >= from && k < to ? iValues[k] : 0.0;
  _state = -1;
}

namespace
{
// The count of a short loop: kCount when fixed (>= 0), else iCount; a fixed count lets the compiler
// unroll the loop without changing a sum.
template <long kCount>
constexpr long Count(long iCount)
{
  return kCount >= 0 ? kCount : iCount;
}

// Two columns in one register: each lane does the scalar operation, so every value is the same.
typedef double KORBandPair __attribute__((vector_size(2 * sizeof(double))));

// ioRow[j] -= iMultiplier * iPivotRow[j] for j < kColumns (even), two columns at a time.
template <long kColumns>
void SubtractPairs(double* ioRow, const double* iPivotRow, double iMultiplier)
{
  const KORBandPair multiplier = {iMultiplier, iMultiplier};
  for (long j = 0; j < kColumns; j += 2)
  {
    KORBandPair row;
    KORBandPair pivot;
    std::memcpy(&row, ioRow + j, sizeof row);
    std::memcpy(&pivot, iPivotRow + j, sizeof pivot);
    row -= multiplier * pivot;
    std::memcpy(ioRow + j, &row, sizeof row);
  }
}

// Step k of the elimination on rows reached through their start (Row(r)[j] is (r, j)): rows k + 1 to
// k + rows, columns k to k + columns. False when the column vanishes.
template <long kRows, long kColumns, typename TRow>
bool EliminateStep(long k, long iRows, long iColumns, const TRow& iRow, double* oMultipliers, long* oPivots)
{
  const long rows = Count<kRows>(iRows);
  const long columns = Count<kColumns>(iColumns);
  long pivot = k;
  for (long r = k + 1; r <= k + rows; ++r)
    if (std::fabs(iRow(r)[k]) > std::fabs(iRow(pivot)[k]))
      pivot = r;
  // Rows may be of very different sizes: only a vanishing column is singular.
  const double largest = std::fabs(iRow(pivot)[k]);
  if (!(largest > 0.0) || !std::isfinite(largest))
    return false;
  oPivots[k] = pivot;
  double* const rowK = iRow(k);
  if (pivot != k)
  {
    double* const rowPivot = iRow(pivot);
    for (long j = k; j <= k + columns; ++j)
      std::swap(rowK[j], rowPivot[j]);
  }
  for (long r = k + 1; r <= k + rows; ++r)
  {
    double* const rowR = iRow(r);
    const double multiplier = rowR[k] / rowK[k];
    oMultipliers[r - k - 1] = multiplier;
    rowR[k] = 0.0;
    if constexpr (kColumns > 0 && kColumns % 2 == 0)
      SubtractPairs<kColumns>(rowR + k + 1, rowK + k + 1, multiplier);
    else
      for (long j = k + 1; j <= k + columns; ++j)
        rowR[j] -= multiplier * rowK[j];
  }
  return true;
}

// The elimination and the substitutions, the same operations as indexing each entry. kLower, kUpper
// -1: the band at run time; with a fixed band, the steps away from the last rows run fixed counts.
template <long kLower, long kUpper>
bool EliminateBand(long iOrder, long iLower, long iUpper, double* ioFactor, double* oMultipliers, long* oPivots)
{
  const long lower = Count<kLower>(iLower);
  const long upper = Count<kUpper>(iUpper);
  const long width = 2 * lower + upper + 1;
  const auto row = [&](long iRow) { return ioFactor + iRow * width + lower - iRow; };
  constexpr bool fixed = kLower >= 0 && kUpper >= 0;
  // The fill-in room after each row's band starts empty.
  for (double* room = ioFactor + lower + upper + 1; room < ioFactor + iOrder * width; room += width)
    for (long k = 0; k < Count<kLower>(iLower); ++k)
      room[k] = 0.0;
  // Steps whose rows and columns all lie inside the matrix.
  const long inner = fixed ? std::max(0L, iOrder - lower - upper) : 0;
  for (long k = 0; k < inner; ++k)
    if (!EliminateStep<kLower, kLower + kUpper>(k, lower, lower + upper, row, oMultipliers + k * lower, oPivots))
      return false;
  for (long k = inner; k < iOrder; ++k)
  {
    const long lastRow = std::min(iOrder - 1, k + lower);
    const long lastColumn = std::min(iOrder - 1, k + lower + upper);
    if (!EliminateStep<-1, -1>(k, lastRow - k, lastColumn - k, row, oMultipliers + k * lower, oPivots))
      return false;
  }
  return true;
}

// Forward step k on one right-hand side: the exchange, then rows k + 1 to k + rows.
template <long kRows>
void ForwardStep(long k, long iRows, long iPivot, const double* iMultipliers, double* ioB)
{
  std::swap(ioB[k], ioB[iPivot]);
  const double bk = ioB[k];
  for (long r = k + 1; r <= k + Count<kRows>(iRows); ++r)
    ioB[r] -= iMultipliers[r - k - 1] * bk;
}

// Backward step i on one right-hand side: columns i + 1 to i + columns.
template <long kColumns>
void BackwardStep(long i, long iColumns, const double* iRowI, double* ioB)
{
  double sum = ioB[i];
  for (long j = i + 1; j <= i + Count<kColumns>(iColumns); ++j)
    sum -= iRowI[j] * ioB[j];
  ioB[i] = sum / iRowI[i];
}

template <long kLower, long kUpper>
void SubstituteBand(long iOrder, long iLower, long iUpper, const double* iFactor, const double* iMultipliers,
                    const long* iPivots, double* ioB, long iCount)
{
  const long lower = Count<kLower>(iLower);
  const long upper = Count<kUpper>(iUpper);
  const long width = 2 * lower + upper + 1;
  constexpr bool fixed = kLower >= 0 && kUpper >= 0;
  double* const end = ioB + iCount * iOrder;
  const long innerRows = fixed ? std::max(0L, iOrder - lower) : 0;
  for (long k = 0; k < iOrder; ++k)
  {
    const long pivot = iPivots[k];
    const double* const multipliers = iMultipliers + k * lower;
    if (k < innerRows)
      for (double* b = ioB; b < end; b += iOrder)
        ForwardStep<kLower>(k, lower, pivot, multipliers, b);
    else
      for (double* b = ioB; b < end; b += iOrder)
        ForwardStep<-1>(k, std::min(iOrder - 1, k + lower) - k, pivot, multipliers, b);
  }
  const long innerColumns = fixed ? std::max(0L, iOrder - lower - upper) : 0;
  for (long i = iOrder - 1; i >= 0; --i)
  {
    const double* const rowI = iFactor + i * width + lower - i;
    if (i < innerColumns)
      for (double* b = ioB; b < end; b += iOrder)
        BackwardStep<fixed ? kLower + kUpper : -1>(i, lower + upper, rowI, b);
    else
      for (double* b = ioB; b < end; b += iOrder)
        BackwardStep<-1>(i, std::min(iOrder - 1, i + lower + upper) - i, rowI, b);
  }
}

// The band of the quintic interpolation's rows.
bool IsThreeThree(long iLower, long iUpper) { return iLower == 3 && iUpper == 3; }
} // namespace

long KORMathNxNBandMatrix::Factor()
{
  if (_order > 0)
    StoredRow(_order - 1);
  if (_factorOnly)
    _factor = std::move(_coefficients);
  else
    _factor = _coefficients;
  _multipliers.resize(static_cast<size_t>(_order * std::max(1L, _lower)));
  _pivots.resize(static_cast<size_t>(_order));
  const bool solved =
    IsThreeThree(_lower, _upper)
      ? EliminateBand<3, 3>(_order, _lower, _upper, _factor.data(), _multipliers.data(), _pivots.data())
      : EliminateBand<-1, -1>(_order, _lower, _upper, _factor.data(), _multipliers.data(), _pivots.data());
  _state = solved ? KORMatrixDiagnostic::Success : KORMatrixDiagnostic::Singular;
  return _state;
}

long KORMathNxNBandMatrix::Solve(double* ioB) { return Solve(ioB, 1); }

long KORMathNxNBandMatrix::SolveInPlace(double* ioB, long iCount)
{
  if (iCount < 1 || !ioB)
    KORRaiseMatrixInputError("KORMathNxNBandMatrix::Solve");
  _factorOnly = true;
  const long state = Solve(ioB, iCount);
  // A factor made before by copy leaves the coefficients behind.
  Doubles().swap(_coefficients);
  _storedRows = 0;
  return state;
}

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
