#include "KORMathSphereForm.h"

#include "KORMathConstants.h"

#include <cmath>

KORMathSphereForm::KORMathSphereForm(const KORMathPoint& iCentre, const KORMathVector& iA, const KORMathVector& iB,
                                     const KORMathVector& iW, double iRadius, double iUnit)
  : _terms{iCentre - KORMathPoint(), iA, iB, iW, 1.0 / iUnit}, _radius(iRadius), _unit(iUnit)
{
}

KORMathPoint KORMathSphereForm::EvalPoint(double iU, double iV) const
{
  return KORMathPoint() + _terms.Point(_terms.ValuesAt(iU, iV));
}

void KORMathSphereForm::EvalFirstDeriv(double iU, double iV, KORMathVector& oDu, KORMathVector& oDv) const
{
  const auto at = _terms.ValuesAt(iU, iV);
  oDu = _terms.DerivU(at);
  oDv = _terms.DerivV(at);
}

void KORMathSphereForm::EvalSecondDeriv(double iU, double iV, KORMathVector& oDuu, KORMathVector& oDuv,
                                        KORMathVector& oDvv) const
{
  const auto at = _terms.ValuesAt(iU, iV);
  oDuu = _terms.DerivUU(at);
  oDuv = _terms.DerivUV(at);
  oDvv = _terms.DerivVV(at);
}

void KORMathSphereForm::EvalThirdDeriv(double iU, double iV, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                       KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  const auto at = _terms.ValuesAt(iU, iV);
  oDuuu = _terms.DerivUUU(at);
  oDuuv = _terms.DerivUUV(at);
  oDuvv = _terms.DerivUVV(at);
  oDvvv = _terms.DerivVVV(at);
}

KORMathVector KORMathSphereForm::EvalNormal(double iU, double iV) const
{
  const double phi = iV / _unit;
  if (std::fabs(phi - KORPIBY2) < KOREpsilon)
    return _terms.k;
  if (std::fabs(phi + KORPIBY2) < KOREpsilon)
    return -_terms.k;
  return _terms.Point(_terms.ValuesAt(iU, iV)) - _terms.c;
}

bool KORMathSphereForm::Invert(const KORMathPoint& iPoint, double& oTheta, double& oPhi) const
{
  const KORMathVector d = iPoint - (KORMathPoint() + _terms.c);
  const double r = _radius;
  const KORMathVector n = d / d.Norm();
  const double y = (n * _terms.k) / r;
  const KORMathVector w = n - (y / r) * _terms.k;
  const double x = w.Norm();
  oTheta = 0.0;
  if (x <= KOREpsilon)
  {
    oPhi = y > 0.0 ? KORPIBY2 : -KORPIBY2;
    return false;
  }
  oPhi = std::atan2(y, x);
  oTheta = std::atan2((w * _terms.b) / r, (w * _terms.a) / r);
  return true;
}
