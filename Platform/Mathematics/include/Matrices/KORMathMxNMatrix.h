#ifndef KORMathMxNMatrix_h
#define KORMathMxNMatrix_h

#include <vector>

class KORMathNxNFullSymMatrix;

// A dense real matrix of m rows and n columns. Rows and columns are numbered from 0; the coefficients
// are stored row by row, coefficient (i, j) at linear index i x n + j.
// Solvers answer a diagnostic: 0 success, 1 no convergence or non-finite coefficients, 5 singular
// matrix (square solvers only). Sizes or indices that do not fit raise KORMathInputError.
class KORMathMxNMatrix
{
public:
  // Singular values at or below this fraction of the largest one count as 0 in the generalised inverse
  // and in the least-squares solve.
  static constexpr double DefaultSingularValueCutOff = 1e-12;

  // A zero matrix.
  explicit KORMathMxNMatrix(long iRows = 0, long iColumns = 0);
  // iCoefficients: iRows x iColumns values, row by row.
  KORMathMxNMatrix(long iRows, long iColumns, const double* iCoefficients);
  KORMathMxNMatrix(const KORMathMxNMatrix&) = default;
  KORMathMxNMatrix(KORMathMxNMatrix&&) = default;
  KORMathMxNMatrix& operator=(const KORMathMxNMatrix&) = default;
  KORMathMxNMatrix& operator=(KORMathMxNMatrix&&) = default;
  virtual ~KORMathMxNMatrix() = default;

  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* iClassName) const;

  void GetSizeOfMatrix(long& oRows, long& oColumns) const
  {
    oRows = _rows;
    oColumns = _columns;
  }
  long GetNumberOfRows() const { return _rows; }
  long GetNumberOfColumns() const { return _columns; }
  // Every coefficient to 0; the size is kept.
  void Reset();
  // New size, every coefficient 0.
  void Resize(long iRows, long iColumns);

  double GetCoef(long iRow, long iColumn) const { return _coefficients[iRow * _columns + iColumn]; }
  void SetCoef(long iRow, long iColumn, double iValue) { _coefficients[iRow * _columns + iColumn] = iValue; }
  // The coefficients of linear indices iFirst to iLast (both included).
  void SetCoefs(long iFirst, long iLast, const double* iValues);
  void GetCoefs(long iFirst, long iLast, double* oValues) const;
  // All coefficients, row by row.
  const double* GetCoefs() const { return _coefficients.data(); }

  // oBlock := the iRows x iColumns block whose first coefficient is (iRow, iColumn).
  void Extract(long iRow, long iColumn, long iRows, long iColumns, KORMathMxNMatrix& oBlock) const;
  // Copies iBlock into this matrix with its first coefficient at (iRow, iColumn).
  void SetSubMatrix(long iRow, long iColumn, const KORMathMxNMatrix& iBlock);
  // In place: an m x n matrix becomes n x m.
  void Transpose();

  // oY (m values) := A iX (n values).
  void Multiply(const double* iX, double* oY) const;
  // oProduct := A iRight.
  void Multiply(const KORMathMxNMatrix& iRight, KORMathMxNMatrix& oProduct) const;
  // oGram := A^T A (n x n).
  void TransposeProduct(KORMathNxNFullSymMatrix& oGram) const;
  KORMathMxNMatrix& operator*=(double iScalar);
  // The Schur (Frobenius) norm: square root of the sum of the squared coefficients.
  double SchurNorm() const;

  // Least-squares solutions of A x = b for iCount right-hand sides: iB holds the iCount vectors of m
  // values one after another, oX receives iCount vectors of n values. A rank-deficient system gives
  // the solution of minimum norm.
  virtual long Solve(const double* iB, double* oX, long iCount = 1) const;
  // The same with the right-hand sides as the columns of iB (m x count); oX becomes n x count.
  long Solve(const KORMathMxNMatrix& iB, KORMathMxNMatrix& oX) const;
  // oInverse (n x m) := the generalised inverse: the least-squares inverse when rows outnumber
  // columns, the minimum-norm inverse when columns outnumber rows.
  virtual long Inverse(KORMathMxNMatrix& oInverse) const;
  // The matrix replaced by its inverse; unchanged on failure.
  long Inverse();
  // Generalised inverse by singular values, those at or below iRelativeCutOff times the largest one
  // counting as 0.
  long GeneralizedInverse(KORMathMxNMatrix& oInverse, double iRelativeCutOff = DefaultSingularValueCutOff) const;
  // The same inverse, faster for a tall matrix whose rows are non-zero in a narrow band of columns
  // (B-spline collocation): by a Givens QR of the band when |A|_F |A+|_F, a bound on the condition
  // number, stays under iConditionLimit (and far enough from the cut-off that no singular value is
  // dropped), by singular values otherwise. The two agree to rounding, the rounding growing with
  // the condition.
  long BandGeneralizedInverse(KORMathMxNMatrix& oInverse, double iConditionLimit = 1e4,
                              double iRelativeCutOff = DefaultSingularValueCutOff) const;
  // A = U diag(oSigma) V^T with U m x m and V n x n orthogonal and the min(m, n) singular values in
  // decreasing order: the last columns of V span the null space.
  long SVD(KORMathMxNMatrix& oU, double* oSigma, KORMathMxNMatrix& oV) const;

protected:
  // Checks that a size or an index range fits; raises the input error naming iOperation otherwise.
  static void Require(bool iCondition, const char* iOperation);
  // Takes a new size and its coefficients (row by row).
  void Assign(long iRows, long iColumns, std::vector<double> iCoefficients);

  long _rows = 0;
  long _columns = 0;
  std::vector<double> _coefficients;
};

KORMathMxNMatrix operator*(const KORMathMxNMatrix& iA, const KORMathMxNMatrix& iB);
KORMathMxNMatrix operator*(double iScalar, const KORMathMxNMatrix& iA);
KORMathMxNMatrix operator*(const KORMathMxNMatrix& iA, double iScalar);

#endif
