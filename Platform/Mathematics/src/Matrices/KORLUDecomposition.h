#ifndef KORLUDecomposition_h
#define KORLUDecomposition_h

#include <vector>

// P A = L U of a square matrix by Gaussian elimination with scaled partial pivoting. The matrix is
// declared singular when a pivot is negligible against the original size of its row, so a singular
// matrix is reported instead of producing huge or non-finite solutions.
class KORLUDecomposition
{
public:
  // iMatrix: iOrder x iOrder coefficients, row by row.
  KORLUDecomposition(const double* iMatrix, long iOrder);

  bool IsSingular() const { return _singular; }
  // Replaces b by the solution of A x = b; only for a regular matrix.
  void Solve(double* ioB) const;
  // Solutions for iCount right-hand sides of n values one after another; oX may be iB.
  void Solve(const double* iB, double* oX, long iCount) const;
  // Exactly 0 for a singular matrix.
  double Determinant() const;

private:
  void Factor();

  long _order;
  std::vector<double> _lu;
  std::vector<long> _permutation;
  int _permutationSign = 1;
  bool _singular = false;
};

#endif
