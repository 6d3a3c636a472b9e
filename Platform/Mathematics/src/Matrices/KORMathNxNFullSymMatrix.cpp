#include "KORMathNxNFullSymMatrix.h"

#include "KORLUDecomposition.h"
#include "KORMatrixDiagnostics.h"

#include <algorithm>

KORMathNxNFullSymMatrix::KORMathNxNFullSymMatrix(const KORMathNxNBandSymMatrix& iBand)
  : KORMathNxNFullSymMatrix(iBand.GetDimension())
{
  const long order = GetDimension();
  for (long i = 0; i < order; ++i)
    for (long j = i; j < std::min(order, i + iBand.GetHalfBandWidth()); ++j)
      SetCoef(i, j, iBand.GetCoef(i, j));
}

KORMathNxNFullSymMatrix& KORMathNxNFullSymMatrix::operator*=(double iScalar)
{
  _upper *= iScalar;
  return *this;
}

std::vector<double> KORMathNxNFullSymMatrix::GetDense() const
{
  const long order = GetDimension();
  std::vector<double> dense(static_cast<size_t>(order * order));
  for (long i = 0; i < order; ++i)
    for (long j = 0; j < order; ++j)
      dense[i * order + j] = GetCoef(i, j);
  return dense;
}

double KORMathNxNFullSymMatrix::Determinant() const
{
  return KORLUDecomposition(GetDense().data(), GetDimension()).Determinant();
}

long KORMathNxNFullSymMatrix::Solve(const double* iB, double* oX, long iCount) const
{
  const long order = GetDimension();
  const KORLUDecomposition decomposition(GetDense().data(), order);
  if (decomposition.IsSingular())
    return KORMatrixDiagnostic::Singular;
  decomposition.Solve(iB, oX, iCount);
  return KORMatrixDiagnostic::Success;
}

long KORMathNxNFullSymMatrix::InverseCholesky()
{
  return InverseCholesky(*this);
}

long KORMathNxNFullSymMatrix::InverseCholesky(KORMathNxNFullSymMatrix& oInverse) const
{
  const long order = GetDimension();
  KORMathNxNBandSymMatrix factor(_upper);
  const long diagnostic = factor.Cholesky();
  if (diagnostic != KORMatrixDiagnostic::Success)
    return diagnostic;
  KORMathNxNFullSymMatrix inverse(order);
  std::vector<double> column(static_cast<size_t>(order));
  for (long j = 0; j < order; ++j)
  {
    std::fill(column.begin(), column.end(), 0.0);
    column[j] = 1.0;
    factor.SolveCholesky(column.data());
    for (long i = 0; i <= j; ++i)
      inverse.SetCoef(i, j, column[i]);
  }
  oInverse = std::move(inverse);
  return KORMatrixDiagnostic::Success;
}

KORMathNxNFullSymMatrix operator*(double iScalar, const KORMathNxNFullSymMatrix& iA)
{
  KORMathNxNFullSymMatrix product(iA);
  return product *= iScalar;
}

KORMathNxNFullSymMatrix operator*(const KORMathNxNFullSymMatrix& iA, double iScalar)
{
  return iScalar * iA;
}
