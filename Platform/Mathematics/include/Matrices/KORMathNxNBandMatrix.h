#ifndef KORMathNxNBandMatrix_h
#define KORMathNxNBandMatrix_h

#include <vector>

// A square matrix of order n whose non-zero coefficients (i, j) satisfy -lower <= j - i <= upper,
// solved by LU with partial pivoting in the band (room is kept for the fill-in of row exchanges).
// Unlike the normal equations of a least-squares problem, it keeps the condition of the matrix itself.
// The factor is made on first solve and kept until a coefficient changes.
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

  // Replaces b (n values) by the solution of A x = b.
  long Solve(double* ioB);
  // The same for iCount right-hand sides, the r-th at ioB[r n .. r n + n - 1], in one pass over the
  // factor: once it outgrows the caches, a pass per right-hand side costs more than the arithmetic.
  long Solve(double* ioB, long iCount);

private:
  long Width() const { return 2 * _lower + _upper + 1; }
  // Storage of (i, j) for -lower <= j - i <= lower + upper.
  long Index(long iRow, long iColumn) const { return iRow * Width() + (iColumn - iRow + _lower); }
  long Factor();

  long _order = 0;
  long _lower = 0;
  long _upper = 0;
  std::vector<double> _coefficients;
  std::vector<double> _factor;
  // Multipliers of the elimination, lower per row, and the row exchanged at each step.
  std::vector<double> _multipliers;
  std::vector<long> _pivots;
  long _state = -1;
};

#endif
