#include "KORMathTorusForm.h"

#include "KORMathConstants.h"

#include <cmath>

KORMathTorusForm::KORMathTorusForm(const KORMathAxis& iAxis, double iMajorRadius, double iMinorRadius,
                                   double iInverseUScale, double iInverseVScale)
  : _origin(iAxis.GetOrigin()), _i(iAxis.GetFirstDirection()), _j(iAxis.GetSecondDirection()),
    _k(iAxis.GetThirdDirection()), _majorRadius(iMajorRadius), _minorRadius(iMinorRadius), _a(iInverseUScale),
    _b(iInverseVScale)
{
}

KORMathTorusForm::Frame KORMathTorusForm::FrameAt(double iU, double iV) const
{
  const double theta = iU * _a;
  const double phi = iV * _b;
  const double cosTheta = std::cos(theta);
  const double sinTheta = std::sin(theta);
  Frame frame;
  frame.cosPhi = std::cos(phi);
  frame.sinPhi = std::sin(phi);
  frame.d = cosTheta * _i + sinTheta * _j;
  frame.e = -sinTheta * _i + cosTheta * _j;
  frame.rho = _majorRadius + _minorRadius * frame.cosPhi;
  return frame;
}

KORMathPoint KORMathTorusForm::EvalPoint(double iU, double iV) const
{
  const Frame f = FrameAt(iU, iV);
  return _origin + f.rho * f.d + (_minorRadius * f.sinPhi) * _k;
}

void KORMathTorusForm::EvalFirstDeriv(double iU, double iV, KORMathVector& oDu, KORMathVector& oDv) const
{
  const Frame f = FrameAt(iU, iV);
  const double r = _minorRadius;
  oDu = (_a * f.rho) * f.e;
  oDv = (_b * r) * (f.cosPhi * _k - f.sinPhi * f.d);
}

void KORMathTorusForm::EvalSecondDeriv(double iU, double iV, KORMathVector& oDuu, KORMathVector& oDuv,
                                       KORMathVector& oDvv) const
{
  const Frame f = FrameAt(iU, iV);
  const double r = _minorRadius;
  oDuu = (-_a * _a * f.rho) * f.d;
  oDuv = (-_a * _b * r * f.sinPhi) * f.e;
  oDvv = (-_b * _b * r) * (f.cosPhi * f.d + f.sinPhi * _k);
}

void KORMathTorusForm::EvalThirdDeriv(double iU, double iV, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                      KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  const Frame f = FrameAt(iU, iV);
  const double r = _minorRadius;
  oDuuu = (-_a * _a * _a * f.rho) * f.e;
  oDuuv = (_a * _a * _b * r * f.sinPhi) * f.d;
  oDuvv = (-_a * _b * _b * r * f.cosPhi) * f.e;
  oDvvv = (_b * _b * _b * r) * (f.sinPhi * f.d - f.cosPhi * _k);
}

KORMathVector KORMathTorusForm::EvalNormal(double iU, double iV) const
{
  const Frame f = FrameAt(iU, iV);
  return f.cosPhi * f.d + f.sinPhi * _k;
}

KORMathTorusForm::Place KORMathTorusForm::Invert(const KORMathPoint& iPoint, double& oTheta, double& oPhi) const
{
  const double R = _majorRadius;
  const KORMathVector D = iPoint - _origin;
  const double z = D * _k;
  const KORMathVector horizontal = D - z * _k;
  const double q = horizontal.SquareNorm();
  oTheta = 0.0;
  oPhi = 0.0;
  if (q < KOREpsilon)
  {
    oPhi = std::atan2(z, -R);
    return Place::OnAxis;
  }
  oTheta = std::atan2(horizontal * _j, horizontal * _i);
  if (std::fabs(z) < KOREpsg && std::fabs(R * R - q) < q * KOREpsilon)
    return Place::OnCentres;
  oPhi = std::atan2(z, std::sqrt(q) - R);
  return Place::Regular;
}
