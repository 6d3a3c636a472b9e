#ifndef KORMathNxNMatrix_h
#define KORMathNxNMatrix_h

#include "KORMathMxNMatrix.h"

// A square matrix of order n. Its solve and inverse are exact (LU with pivoting) and report a singular
// matrix by the diagnostic 5 instead of a least-squares answer.
class KORMathNxNMatrix : public KORMathMxNMatrix
{
public:
  // A zero matrix.
  explicit KORMathNxNMatrix(long iOrder = 0) : KORMathMxNMatrix(iOrder, iOrder) {}
  // iCoefficients: iOrder x iOrder values, row by row.
  KORMathNxNMatrix(long iOrder, const double* iCoefficients) : KORMathMxNMatrix(iOrder, iOrder, iCoefficients) {}
  // A copy of a square matrix; any other raises KORMathInputError.
  explicit KORMathNxNMatrix(const KORMathMxNMatrix& iSquare);

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;

  long GetDimension() const { return _rows; }
  // New order, every coefficient 0.
  void Resize(long iOrder) { KORMathMxNMatrix::Resize(iOrder, iOrder); }

  // Solutions of A x = b for iCount right-hand sides of n values one after another; oX may be iB.
  // 0, or 5 when the matrix is singular (oX then untouched).
  long Solve(const double* iB, double* oX, long iCount = 1) const override;
  // The same in place.
  long Solve(double* ioB, long iCount = 1) const { return Solve(ioB, ioB, iCount); }
  using KORMathMxNMatrix::Solve;
  // 0, or 5 when the matrix is singular (oInverse then untouched).
  long Inverse(KORMathMxNMatrix& oInverse) const override;
  using KORMathMxNMatrix::Inverse;
  // Exactly 0 for a singular matrix (a pivot negligible against the size of its row).
  double Determinant() const;
};

#endif
