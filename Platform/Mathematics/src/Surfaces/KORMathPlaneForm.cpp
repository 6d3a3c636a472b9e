#include "KORMathPlaneForm.h"

KORMathPlaneForm::KORMathPlaneForm(const KORMathPoint& iOrigin, const KORMathVector& iFirst,
                                   const KORMathVector& iSecond, double iScaleU, double iScaleV)
  : _origin(iOrigin), _first(iFirst), _second(iSecond), _scaleU(iScaleU), _scaleV(iScaleV)
{
}

KORMathPoint KORMathPlaneForm::EvalPoint(double iU, double iV) const
{
  return _origin + (_scaleU * iU) * _first + (_scaleV * iV) * _second;
}

void KORMathPlaneForm::Invert(const KORMathPoint& iPoint, double& oU, double& oV) const
{
  const KORMathVector w = iPoint - _origin;
  oU = (w * _first) / _scaleU;
  oV = (w * _second) / _scaleV;
}
