#ifndef KORMathNxNBandMatrix_h
#define KORMathNxNBandMatrix_h

#include "KORUnsetAllocator.h"

#include <vector>

// A square matrix of order n whose non-zero coefficients (i, j) satisfy -lower <= j - i <= upper,
// solved by LU with partial pivoting in the band (room is kept for the fill-in of row exchanges).
// Unlike the normal equations of a least-squares problem, it keeps the condition of the matrix itself.
// The factor is made on first solve and kept until a coefficient changes. Rows are stored as far as they
// were set (the others read as zeros), so rows given whole and in order are written once.
// Diagnostics: 0 success, 5 singular.
class KORMathNxNBandMatrix
{
public:
  // A zero matrix.
  KORMathNxNBandMatrix(long iOrder = 0, long iLower = 0, long iUpper = 0);

  long GetDimension() const { return _order; }
  // 0 outside the band.
  double GetCoef(long iRow, long iColumn) const;
  // Setting a non-zero value outside the band raises KORMathInputError.
  void SetCoef(long iRow, long iColumn, double iValue);
  // Coefficients (iRow, iFirstColumn) to (iRow, iFirstColumn + iCount - 1) in one call, as many SetCoef.
  void SetRow(long iRow, long iFirstColumn, long iCount, const double* iValues);
  // The whole band of row iRow: iValues[k] is the coefficient of column iRow - lower + k, k from 0 to
  // lower + upper; the values of columns outside the matrix are not read. Rows given in order away from
  // the matrix's first and last rows are written at once, with no other store.
  void SetBandRow(long iRow, const double* iValues)
  {
    if (iRow != _storedRows || iRow < _lower || iRow + _upper >= _order || !iValues || _factorOnly)
    {
      SetBandRowAnywhere(iRow, iValues);
      return;
    }
    double* const row = _coefficients.data() + iRow * Width();
    for (long k = 0; k <= _lower + _upper; ++k)
      row[k] = iValues[k];
    _storedRows = iRow + 1;
    _state = -1;
  }

  // Replaces b (n values) by the solution of A x = b.
  long Solve(double* ioB);
  // The same for iCount right-hand sides, the r-th at ioB[r n .. r n + n - 1], in one pass over the
  // factor: once it outgrows the caches, a pass per right-hand side costs more than the arithmetic.
  long Solve(double* ioB, long iCount);
  // Solve for a matrix needed only for its solutions from now on: the factor is made in the coefficients'
  // place instead of a copy of them. Later solves use the factor; reading or setting a coefficient raises
  // KORMathInputError.
  long SolveInPlace(double* ioB, long iCount);

private:
  long Width() const { return 2 * _lower + _upper + 1; }
  // Storage of (i, j) for -lower <= j - i <= lower + upper.
  long Index(long iRow, long iColumn) const { return iRow * Width() + (iColumn - iRow + _lower); }
  // The storage of row iRow, rows from the stored ones to it made zero first (iWhole: all but row iRow,
  // which the caller writes whole).
  double* StoredRow(long iRow, bool iWhole = false);
  void CheckCoefficientsKept(const char* iMethod) const;
  void SetBandRowAnywhere(long iRow, const double* iValues);
  long Factor();

  // Rows 0 to _storedRows - 1 are set; the others read as zeros and are written before they are read. The
  // fill-in room after a row's band is the factor's: it is emptied when the factor is made.
  using Doubles = std::vector<double, KORUnsetAllocator<double>>;
  long _order = 0;
  long _lower = 0;
  long _upper = 0;
  long _storedRows = 0;
  Doubles _coefficients;
  Doubles _factor;
  // Multipliers of the elimination, lower per row, and the row exchanged at each step (each read one
  // written by the elimination first).
  Doubles _multipliers;
  std::vector<long, KORUnsetAllocator<long>> _pivots;
  long _state = -1;
  // Set by SolveInPlace: the factor took the coefficients' place.
  bool _factorOnly = false;
};

#endif
