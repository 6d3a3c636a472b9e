#include "KORMathNxNMatrix.h"

#include "KORClassNameMacros.h"
#include "KORLUDecomposition.h"
#include "KORMatrixDiagnostics.h"

#include <algorithm>
#include <cstring>

KORMathNxNMatrix::KORMathNxNMatrix(const KORMathMxNMatrix& iSquare) : KORMathMxNMatrix(iSquare)
{
  Require(_rows == _columns, "KORMathNxNMatrix::KORMathNxNMatrix");
}

KORImplementIsA(KORMathNxNMatrix, KORMathMxNMatrix)

long KORMathNxNMatrix::Solve(const double* iB, double* oX, long iCount) const
{
  const KORLUDecomposition decomposition(_coefficients.data(), _rows);
  if (decomposition.IsSingular())
    return KORMatrixDiagnostic::Singular;
  decomposition.Solve(iB, oX, iCount);
  return KORMatrixDiagnostic::Success;
}

long KORMathNxNMatrix::Inverse(KORMathMxNMatrix& oInverse) const
{
  const KORLUDecomposition decomposition(_coefficients.data(), _rows);
  if (decomposition.IsSingular())
    return KORMatrixDiagnostic::Singular;
  // Column j of the inverse solves A x = e_j.
  std::vector<double> column(static_cast<size_t>(_rows));
  std::vector<double> inverse(_coefficients.size());
  for (long j = 0; j < _rows; ++j)
  {
    std::fill(column.begin(), column.end(), 0.0);
    column[j] = 1.0;
    decomposition.Solve(column.data());
    for (long i = 0; i < _rows; ++i)
      inverse[i * _rows + j] = column[i];
  }
  oInverse.Resize(_rows, _rows);
  oInverse.SetCoefs(0, _rows * _rows - 1, inverse.data());
  return KORMatrixDiagnostic::Success;
}

double KORMathNxNMatrix::Determinant() const
{
  return KORLUDecomposition(_coefficients.data(), _rows).Determinant();
}
