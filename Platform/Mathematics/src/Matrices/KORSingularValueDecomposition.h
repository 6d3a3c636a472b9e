#ifndef KORSingularValueDecomposition_h
#define KORSingularValueDecomposition_h

#include <vector>

// A = U S V^T of an m x n matrix of any shape by one-sided Jacobi rotations (Hestenes) applied to the
// taller of A and A^T: the columns of B W are made orthogonal and their norms are the singular values.
// The k = min(m, n) singular values are in decreasing order. The thin factors (m x k, n x k) serve the
// generalised inverse; the complete orthonormal bases (m x m, n x n) are built on request, their last
// columns spanning the null spaces of A^T and of A.
class KORSingularValueDecomposition
{
public:
  // iMatrix: iRows x iColumns coefficients, row by row.
  KORSingularValueDecomposition(const double* iMatrix, long iRows, long iColumns);

  // False for non-finite coefficients or when the rotations did not converge.
  bool IsValid() const { return _valid; }
  const std::vector<double>& GetSingularValues() const { return _sigma; }
  // Complete bases, row by row: U is m x m, V is n x n.
  std::vector<double> GetU() const;
  std::vector<double> GetV() const;

  // The n x m generalised inverse, row by row: singular values at or below iRelativeCutOff times the
  // largest one count as 0.
  void PseudoInverse(double iRelativeCutOff, double* oInverse) const;

private:
  // Decomposes a tall matrix (rows >= columns) given column by column.
  void DecomposeTall(std::vector<double> ioColumns, long iRows, long iColumns, std::vector<double>& oLeft,
                     std::vector<double>& oRight);

  long _rows;
  long _columns;
  bool _valid = true;
  std::vector<double> _sigma;
  // Column by column: k columns of length m (left) and n (right); a left or right column that no
  // singular value defines is zero.
  std::vector<double> _left;
  std::vector<double> _right;
};

#endif
