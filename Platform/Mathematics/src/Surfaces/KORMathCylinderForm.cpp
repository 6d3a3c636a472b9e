#include "KORMathCylinderForm.h"

#include <cmath>

KORMathCylinderForm::KORMathCylinderForm(const KORMathPoint& iCentre, const KORMathVector& iU, const KORMathVector& iV,
                                         double iRadius, double iUnitU, double iUnitV)
  : _centre(iCentre), _u(iU), _v(iV), _w(iU ^ iV), _radius(iRadius), _unitU(iUnitU), _unitV(iUnitV)
{
}

KORMathPoint KORMathCylinderForm::EvalPoint(double iU, double iV) const
{
  const double t = Angle(iU);
  return _centre + (_radius * std::cos(t)) * _u + (_radius * std::sin(t)) * _v + (iV * _unitV) * _w;
}

void KORMathCylinderForm::EvalFirstDeriv(double iU, KORMathVector& oDu, KORMathVector& oDv) const
{
  const double t = Angle(iU);
  oDu = _unitU * (-std::sin(t) * _u + std::cos(t) * _v);
  oDv = _unitV * _w;
}

void KORMathCylinderForm::EvalSecondDeriv(double iU, KORMathVector& oDuu, KORMathVector& oDuv,
                                          KORMathVector& oDvv) const
{
  const double k = _unitU / _radius;
  const double t = iU * k;
  oDuu = (-k * _unitU) * (std::cos(t) * _u + std::sin(t) * _v);
  oDuv = KORMathVector();
  oDvv = KORMathVector();
}

void KORMathCylinderForm::EvalThirdDeriv(double iU, KORMathVector& oDuuu, KORMathVector& oDuuv, KORMathVector& oDuvv,
                                         KORMathVector& oDvvv) const
{
  const double k = _unitU / _radius;
  const double t = iU * k;
  oDuuu = (k * k * _unitU) * (std::sin(t) * _u - std::cos(t) * _v);
  oDuuv = KORMathVector();
  oDuvv = KORMathVector();
  oDvvv = KORMathVector();
}

KORMathVector KORMathCylinderForm::EvalNormal(double iU) const
{
  const double t = Angle(iU);
  return std::cos(t) * _u + std::sin(t) * _v;
}

void KORMathCylinderForm::Invert(const KORMathPoint& iPoint, double& oU, double& oV) const
{
  const KORMathVector d = iPoint - _centre;
  oV = (d * _w) / _unitV;
  oU = (_radius / _unitU) * std::atan2(d * _v, d * _u);
}

KORMathCylinderForm::Coordinate KORMathCylinderForm::GetCoordinate(int iM) const
{
  double centre[3];
  double u[3];
  double v[3];
  double w[3];
  _centre.GetCoord(centre);
  _u.GetCoord(u);
  _v.GetCoord(v);
  (_unitV * _w).GetCoord(w);
  return {_radius * u[iM], _radius * v[iM], centre[iM], _unitU / _radius, w[iM]};
}
