#ifndef KORMath3x3Matrix_h
#define KORMath3x3Matrix_h

#include "KORMathConstants.h"
#include "KORMathVector.h"

// A 3 x 3 real matrix; coefficients indexed (row, column) from 0. Default: the identity. Predicates
// compare with a tolerance relative to the size of the coefficients (KORSqrtEpsg by default).
class KORMath3x3Matrix
{
public:
  KORMath3x3Matrix();
  // The scalar matrix iDiagonal * identity.
  explicit KORMath3x3Matrix(double iDiagonal);
  KORMath3x3Matrix(const KORMathVector& iFirstColumn, const KORMathVector& iSecondColumn,
                   const KORMathVector& iThirdColumn);
  // Coefficients row by row.
  KORMath3x3Matrix(double iA00, double iA01, double iA02, double iA10, double iA11, double iA12, double iA20,
                   double iA21, double iA22);
  // The outer product iU iV^T.
  static KORMath3x3Matrix OuterProduct(const KORMathVector& iU, const KORMathVector& iV);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  double GetCoef(int iRow, int iColumn) const { return _a[iRow][iColumn]; }
  void SetCoef(int iRow, int iColumn, double iValue) { _a[iRow][iColumn] = iValue; }
  KORMathVector GetFirstColumn() const { return GetColumn(0); }
  KORMathVector GetSecondColumn() const { return GetColumn(1); }
  KORMathVector GetThirdColumn() const { return GetColumn(2); }
  void GetColumns(KORMathVector& oFirst, KORMathVector& oSecond, KORMathVector& oThird) const;
  void SetFirstColumn(const KORMathVector& iColumn) { SetColumn(0, iColumn); }
  void SetSecondColumn(const KORMathVector& iColumn) { SetColumn(1, iColumn); }
  void SetThirdColumn(const KORMathVector& iColumn) { SetColumn(2, iColumn); }
  KORMathVector GetColumn(int iColumn) const;
  void SetColumn(int iColumn, const KORMathVector& iValue);
  KORMathVector GetRow(int iRow) const;

  double Determinant() const;
  KORMath3x3Matrix Transpose() const;
  // False (oInverse untouched) for a singular matrix: |det| at most KOREpsg times the product of the
  // column norms.
  bool Inverse(KORMath3x3Matrix& oInverse) const;

  bool IsIdentity(double iTolerance = KORSqrtEpsg) const;
  // M^T M = I.
  bool IsIsometry(double iTolerance = KORSqrtEpsg) const;
  // M = k I: true with oRatio = k; oRatio = 1 when false.
  bool IsScaling(double& oRatio, double iTolerance = KORSqrtEpsg) const;
  // M^T M = k^2 I: true with oRatio = k, negative when M reverses orientation; oRatio = 1 when false.
  bool IsSimilitude(double& oRatio, double iTolerance = KORSqrtEpsg) const;

  // Real eigenvalues in increasing order, each repeated as often as its eigenvectors are independent,
  // with unit eigenvectors; oCount (0 to 3) tells how many.
  void EigenVectors(long& oCount, double oValues[3], KORMathVector oVectors[3]) const;

  KORMath3x3Matrix& operator+=(const KORMath3x3Matrix& iOther);
  KORMath3x3Matrix& operator-=(const KORMath3x3Matrix& iOther);
  KORMath3x3Matrix& operator*=(double iFactor);
  bool operator==(const KORMath3x3Matrix& iOther) const = default;

  // Largest absolute coefficient.
  double MaxNorm() const;

private:
  double _a[3][3];
};

KORMath3x3Matrix operator+(const KORMath3x3Matrix& iA, const KORMath3x3Matrix& iB);
KORMath3x3Matrix operator-(const KORMath3x3Matrix& iA, const KORMath3x3Matrix& iB);
KORMath3x3Matrix operator*(const KORMath3x3Matrix& iA, const KORMath3x3Matrix& iB);
KORMath3x3Matrix operator*(double iFactor, const KORMath3x3Matrix& iA);
KORMathVector operator*(const KORMath3x3Matrix& iA, const KORMathVector& iV);

#endif
