#ifndef KORMathNxNBandSymMatrix_h
#define KORMathNxNBandSymMatrix_h

#include <vector>

// A symmetric matrix of order n whose non-zero coefficients lie in a band around the diagonal: the
// half band width w counts the diagonal, so (i, j) may be non-zero only when |i - j| < w. Only the
// upper half of the band is stored.
// The Cholesky factor is kept beside the coefficients: solving leaves the matrix as it was, and
// further right-hand sides reuse the factor until a coefficient changes.
// Unknowns can be fixed by a mask (one value per unknown, 0 for a fixed unknown): a fixed unknown keeps
// the value of its right-hand side and only the free ones are solved for.
// Diagnostics: 0 success, 5 the (free part of the) matrix is not positive definite.
class KORMathNxNBandSymMatrix
{
public:
  // A zero matrix.
  explicit KORMathNxNBandSymMatrix(long iOrder = 0, long iHalfBandWidth = 1);

  long GetDimension() const { return _order; }
  long GetHalfBandWidth() const { return _halfBandWidth; }
  // Every coefficient to 0.
  void Reset();
  // (i, j) and (j, i) are the same coefficient; 0 outside the band.
  double GetCoef(long iRow, long iColumn) const;
  // Setting a non-zero value outside the band raises KORMathInputError.
  void SetCoef(long iRow, long iColumn, double iValue);
  // Sets the upper half of the band at once, as SetCoef on each of its coefficients: row i, column j
  // (i <= j < i + w, j < n) is iBand[i iWidth + j - i], with iWidth at least w.
  void SetUpperBand(const double* iBand, long iWidth);

  // oY := A iX (n values each).
  void Multiply(const double* iX, double* oY) const;
  KORMathNxNBandSymMatrix& operator*=(double iScalar);
  // The Schur (Frobenius) norm of the whole symmetric matrix.
  double SchurNorm() const;

  // Factorises A = U^T U with the unknowns that iMask marks 0 fixed (null: every unknown free).
  long Cholesky(const long* iMask = nullptr);
  // Replaces b by the solution, with the factor already made (by Cholesky, with its mask) or, when
  // there is none, a factor without fixed unknowns.
  long SolveCholesky(double* ioB);
  // The same with the unknowns that iMask marks 0 fixed at their value in ioB.
  long SolveCholesky(double* ioB, const long* iMask);

private:
  enum class FactorState
  {
    None,
    Factored,
    Failed
  };

  // Storage index of (i, j) for i <= j < i + w.
  long Index(long iRow, long iColumn) const { return iRow * _halfBandWidth + (iColumn - iRow); }
  bool IsFixed(long iUnknown) const { return !_fixed.empty() && _fixed[iUnknown]; }
  bool HasMask(const long* iMask) const;
  void Invalidate() { _state = FactorState::None; }

  long _order = 0;
  long _halfBandWidth = 1;
  std::vector<double> _coefficients;
  std::vector<double> _factor;
  // One flag per unknown of the factor, empty when none is fixed.
  std::vector<char> _fixed;
  // The fixed unknowns in increasing order: a solve moves only their columns.
  std::vector<long> _fixedList;
  FactorState _state = FactorState::None;
};

#endif
