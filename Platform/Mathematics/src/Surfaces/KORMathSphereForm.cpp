#include "KORMathSphereForm.h"

#include "KORMathConstants.h"

#include <cmath>

KORMathSphereForm::KORMathSphereForm(const KORMathPoint& iCentre, const KORMathVector& iA, const KORMathVector& iB,
                                     const KORMathVector& iW, double iRadius, double iUnit)
  : _centre(iCentre), _a(iA), _b(iB), _w(iW), _radius(iRadius), _unit(iUnit)
{
}

KORMathSphereForm::Frame KORMathSphereForm::FrameAt(double iU, double iV) const
{
  const double theta = iU / _unit;
  const double phi = iV / _unit;
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  return {c * _a + s * _b, -s * _a + c * _b, std::cos(phi), std::sin(phi)};
}

KORMathPoint KORMathSphereForm::EvalPoint(double iU, double iV) const
{
  const Frame f = FrameAt(iU, iV);
  return _centre + f.cosPhi * f.x + f.sinPhi * _w;
}

void KORMathSphereForm::EvalFirstDeriv(double iU, double iV, KORMathVector& oDu, KORMathVector& oDv) const
{
  const Frame f = FrameAt(iU, iV);
  oDu = (f.cosPhi / _unit) * f.y;
  oDv = (-f.sinPhi * f.x + f.cosPhi * _w) / _unit;
}

void KORMathSphereForm::EvalSecondDeriv(double iU, double iV, KORMathVector& oDuu, KORMathVector& oDuv,
                                        KORMathVector& oDvv) const
{
  const Frame f = FrameAt(iU, iV);
  const double s2 = _unit * _unit;
  oDuu = (-f.cosPhi / s2) * f.x;
  oDuv = (-f.sinPhi / s2) * f.y;
  oDvv = (-f.cosPhi * f.x - f.sinPhi * _w) / s2;
}

void KORMathSphereForm::EvalThirdDeriv(double iU, double iV, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                       KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  const Frame f = FrameAt(iU, iV);
  const double s3 = _unit * _unit * _unit;
  oDuuu = (-f.cosPhi / s3) * f.y;
  oDuuv = (f.sinPhi / s3) * f.x;
  oDuvv = oDuuu;
  oDvvv = (f.sinPhi * f.x - f.cosPhi * _w) / s3;
}

KORMathVector KORMathSphereForm::EvalNormal(double iU, double iV) const
{
  const double phi = iV / _unit;
  if (std::fabs(phi - KORPIBY2) < KOREpsilon)
    return _w;
  if (std::fabs(phi + KORPIBY2) < KOREpsilon)
    return -_w;
  const Frame f = FrameAt(iU, iV);
  return f.cosPhi * f.x + f.sinPhi * _w;
}

bool KORMathSphereForm::Invert(const KORMathPoint& iPoint, double& oTheta, double& oPhi) const
{
  const KORMathVector d = iPoint - _centre;
  const double r = _radius;
  const KORMathVector n = d / d.Norm();
  const double y = (n * _w) / r;
  const KORMathVector w = n - (y / r) * _w;
  const double x = w.Norm();
  oTheta = 0.0;
  if (x <= KOREpsilon)
  {
    oPhi = y > 0.0 ? KORPIBY2 : -KORPIBY2;
    return false;
  }
  oPhi = std::atan2(y, x);
  oTheta = std::atan2((w * _b) / r, (w * _a) / r);
  return true;
}
