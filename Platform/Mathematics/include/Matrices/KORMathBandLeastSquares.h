#ifndef KORMathBandLeastSquares_h
#define KORMathBandLeastSquares_h

#include <vector>

// Least squares min |A x - b| for a matrix A of n columns given row by row, each row non-zero in at
// most w consecutive columns, with k right-hand sides. Each row is folded at once into a banded upper
// triangle R by Givens rotations (A = Q R; A^T A is never formed), so the solve keeps the condition of
// A instead of squaring it, and the memory is n (w + k) values whatever the number of rows.
// Rows may come in any order; in the order of their first columns each costs at most w rotations.
// Diagnostics of Solve: 0 success, 1 a coefficient was not finite, 5 rank deficient (a column is,
// to rounding, a combination of the others).
class KORMathBandLeastSquares
{
public:
  // No rows yet.
  explicit KORMathBandLeastSquares(long iColumns = 0, long iBandWidth = 1, long iRightHandSides = 1);

  long GetNumberOfColumns() const { return _columns; }
  long GetBandWidth() const { return _width; }
  long GetNumberOfRightHandSides() const { return _rightHandSides; }
  // Forgets every row.
  void Reset();
  // The row whose coefficients iCoefficients[0 .. iCount - 1] stand in the columns iFirstColumn ..
  // iFirstColumn + iCount - 1 (iCount at most the band width), and whose right-hand sides are
  // iRightHandSides[0 .. k - 1]. A row outside the matrix raises KORMathInputError.
  void AddRow(long iFirstColumn, long iCount, const double* iCoefficients, const double* iRightHandSides);

  // Writes the least-squares solution of right-hand side r to oSolutions[r n .. r n + n - 1].
  long Solve(double* oSolutions) const;
  // |A x - b| at the least-squares solution for right-hand side iIndex, over the rows added.
  double GetResidualNorm(long iIndex) const;

private:
  double& Triangle(long iRow, long iOffset) { return _triangle[iRow * _width + iOffset]; }
  double Triangle(long iRow, long iOffset) const { return _triangle[iRow * _width + iOffset]; }
  // Rotates the row held in _row (its first coefficient in column iColumn) into the triangle.
  void Fold(long iColumn);
  // Row iRow of R and all before it exist (zero when new).
  void Reach(long iRow);
  bool RowIsZero() const;
  void ShiftRow();

  long _columns = 0;
  long _width = 1;
  long _rightHandSides = 1;
  // Row i of R: R(i, i + j) at i w + j; as many rows as the folding has reached.
  std::vector<double> _triangle;
  // Q^T b: row i of each right-hand side at i k + r.
  std::vector<double> _transformed;
  // Squares of the parts of Q^T b that no row of R carries: the squared residuals.
  std::vector<double> _residuals;
  // Squared norms of the columns of A, the scale of the rank test.
  std::vector<double> _columnNorms;
  // The row being folded: w coefficients, then k right-hand sides.
  std::vector<double> _row;
  bool _finite = true;
};

#endif
