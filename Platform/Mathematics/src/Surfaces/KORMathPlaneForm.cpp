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

KORMathPlaneForm::Coordinate KORMathPlaneForm::GetCoordinate(int iM) const
{
  double du[3];
  double dv[3];
  double origin[3];
  GetDerivU().GetCoord(du);
  GetDerivV().GetCoord(dv);
  _origin.GetCoord(origin);
  return {du[iM], dv[iM], origin[iM]};
}

KORMathPlaneForm::Implicit KORMathPlaneForm::GetImplicit() const
{
  const KORMathVector normal = _first ^ _second;
  return {normal, -(normal * (_origin - KORMathPoint()))};
}
