#ifndef KORMathNxNFullSymMatrix_h
#define KORMathNxNFullSymMatrix_h

#include "KORMathNxNBandSymMatrix.h"

// A dense symmetric matrix of order n, stored as its upper triangle: (i, j) and (j, i) are one
// coefficient. The Cholesky services behave as those of KORMathNxNBandSymMatrix (kept factor, fixed
// unknowns by a mask where 0 marks a fixed unknown) and never produce non-finite values: a matrix that
// is not positive definite answers the diagnostic 5. Solve and Determinant do not need a definite matrix.
class KORMathNxNFullSymMatrix
{
public:
  // A zero matrix.
  explicit KORMathNxNFullSymMatrix(long iOrder = 0) : _upper(iOrder, iOrder > 0 ? iOrder : 1) {}
  // The same coefficients as a band matrix.
  explicit KORMathNxNFullSymMatrix(const KORMathNxNBandSymMatrix& iBand);

  long GetDimension() const { return _upper.GetDimension(); }
  void Reset() { _upper.Reset(); }
  double GetCoef(long iRow, long iColumn) const { return _upper.GetCoef(iRow, iColumn); }
  void SetCoef(long iRow, long iColumn, double iValue) { _upper.SetCoef(iRow, iColumn, iValue); }

  // oY := A iX (n values each).
  void Multiply(const double* iX, double* oY) const { _upper.Multiply(iX, oY); }
  KORMathNxNFullSymMatrix& operator*=(double iScalar);
  // The Schur (Frobenius) norm of the whole symmetric matrix.
  double SchurNorm() const { return _upper.SchurNorm(); }
  // Exactly 0 for a singular matrix (a pivot negligible against the size of its row).
  double Determinant() const;

  // Solutions of A x = b by LU with pivoting (A need not be definite), iCount right-hand sides of n
  // values one after another; oX may be iB. 0, or 5 when the matrix is singular (oX then untouched).
  long Solve(const double* iB, double* oX, long iCount = 1) const;

  // The matrix replaced by its inverse through its Cholesky factor; unchanged on failure.
  long InverseCholesky();
  long InverseCholesky(KORMathNxNFullSymMatrix& oInverse) const;
  // Replaces b by the solution of A x = b through the Cholesky factor (made on first use and kept);
  // every unknown is free.
  long SolveCholesky(double* ioB) { return _upper.SolveCholesky(ioB, nullptr); }
  // The same with the unknowns that iMask marks 0 fixed at their value in ioB.
  long SolveCholesky(double* ioB, const long* iMask) { return _upper.SolveCholesky(ioB, iMask); }

private:
  // Every coefficient, row by row.
  std::vector<double> GetDense() const;

  // The upper triangle as a band as wide as the matrix.
  KORMathNxNBandSymMatrix _upper;
};

KORMathNxNFullSymMatrix operator*(double iScalar, const KORMathNxNFullSymMatrix& iA);
KORMathNxNFullSymMatrix operator*(const KORMathNxNFullSymMatrix& iA, double iScalar);

#endif
