#ifndef KOROffsetRoots_h
#define KOROffsetRoots_h

#include "KORMathConstants.h"
#include "KORMathNxNFullMatrix.h"

// The root and null tests that the offset-point systems share: oNorm := |F|^2; a root when it is below
// 1e-20 (1 + |x|^2 + |J|^2), |J| the Frobenius norm of the Jacobian when given; null below KORSquareEpsg.
inline bool KOROffsetIsRoot(long iDimension, const double* iX, const double* iF, double& oNorm,
                            const KORMathNxNFullMatrix* iJacobian)
{
  oNorm = 0.;
  double size = 1.;
  for (long i = 0; i < iDimension; ++i)
  {
    oNorm += iF[i] * iF[i];
    size += iX[i] * iX[i];
  }
  if (iJacobian)
  {
    const double m = iJacobian->SchurNorm();
    size += m * m;
  }
  return oNorm < 1e-20 * size;
}

inline bool KOROffsetIsNull(long iDimension, const double* iF, double& oNorm)
{
  oNorm = 0.;
  for (long i = 0; i < iDimension; ++i)
    oNorm += iF[i] * iF[i];
  return oNorm < KORSquareEpsg;
}

// Makes a square matrix of the order n, allocating only when its order differs.
inline void KOROffsetSizeJacobian(KORMathNxNFullMatrix& ioJacobian, long iOrder)
{
  if (ioJacobian.GetDimension() != iOrder || ioJacobian.GetNumberOfColumns() != iOrder)
    ioJacobian.Resize(iOrder);
}

#endif
