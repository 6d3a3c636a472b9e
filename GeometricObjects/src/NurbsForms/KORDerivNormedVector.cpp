#include "KORDerivNormedVector.h"

#include "KORMathVector.h"

#include <cmath>

double KORDerivNormedVector(const KORMathVector& iV, const KORMathVector& iDV, KORMathVector& oDerivative)
{
  const double norm = iV.Norm();
  if (norm == 0.0)
  {
    oDerivative = KORMathVector(0.0, 0.0, 0.0);
    return 0.0;
  }
  const double inverse = 1.0 / norm;
  oDerivative = inverse * (iDV - ((iV * iDV) * inverse * inverse) * iV);
  return inverse;
}

void KORDerivNormedVector(const double* iV, const double* iDV, double* oDerivative)
{
  KORMathVector derivative;
  KORDerivNormedVector(KORMathVector(iV[0], iV[1], iV[2]), KORMathVector(iDV[0], iDV[1], iDV[2]), derivative);
  oDerivative[0] = derivative.GetX();
  oDerivative[1] = derivative.GetY();
  oDerivative[2] = derivative.GetZ();
}

double KORSecondDerivNormedVector(const KORMathVector& iV, const KORMathVector& iDV, const KORMathVector& iD2V,
                                  KORMathVector& oSecondDerivative)
{
  const double norm = iV.Norm();
  if (norm == 0.0)
  {
    oSecondDerivative = KORMathVector(0.0, 0.0, 0.0);
    return 0.0;
  }
  const double inverse = 1.0 / norm;
  const double squareInverse = inverse * inverse;
  const double dot = iV * iDV;
  const double p = dot * squareInverse;
  const double q = (3.0 * dot * dot * squareInverse - iDV.SquareNorm() - iV * iD2V) * squareInverse;
  oSecondDerivative = inverse * (iD2V - 2.0 * p * iDV + q * iV);
  return inverse;
}

void KORSecondDerivNormedVector(const double* iV, const double* iDV, const double* iD2V, double* oSecondDerivative)
{
  KORMathVector derivative;
  KORSecondDerivNormedVector(KORMathVector(iV[0], iV[1], iV[2]), KORMathVector(iDV[0], iDV[1], iDV[2]),
                             KORMathVector(iD2V[0], iD2V[1], iD2V[2]), derivative);
  oSecondDerivative[0] = derivative.GetX();
  oSecondDerivative[1] = derivative.GetY();
  oSecondDerivative[2] = derivative.GetZ();
}
