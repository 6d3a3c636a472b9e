#include "KORMathDraftRule.h"

#include "KORMathConstants.h"

#include <cmath>

KORMathDraftRule::KORMathDraftRule(const KORMathVector& iDirection, double iAngle)
  : _direction(iDirection)
  , _sin(std::sin(iAngle))
  , _cos(std::cos(iAngle))
  , _tan(_sin / _cos)
  , _inverseCos(1.0 / _cos)
{
}

KORMathDraftRule::Code KORMathDraftRule::Eval(const KORMathVector& iFirst, const KORMathVector* iSecond,
                                              KORMathVector& oNormal, KORMathVector& oRule,
                                              KORMathVector* oRuleDeriv, bool& oSingular, double iBand) const
{
  oSingular = false;
  const KORMathVector cross = iFirst ^ _direction;
  const double m = cross.Norm();
  const double length = iFirst.Norm();
  if (m == 0.0 || !(length > 0.0))
    return AlongDirection;
  const double u = 1.0 / length;
  const double s = m * u;
  const KORMathVector n = cross / m;
  const KORMathVector b = u * (iFirst ^ n);
  const double w = -_sin / s;
  if (w > 1.0 || w < -1.0)
  {
    if (std::fabs(w) - 1.0 >= iBand)
      return TooSteep;
    // At the draft angle within the band the rule runs along the tangent, against D.
    oRule = iFirst * _direction > 0.0 ? -u * iFirst : u * iFirst;
    oNormal = w * b;
    oSingular = true;
    return Found;
  }
  const double h = std::sqrt((1.0 - w) * (w + 1.0));
  oNormal = w * b + h * n;
  oRule = (_sin * oNormal - _direction) * _inverseCos;
  if (h < KOREpsg)
    oSingular = true;
  if (!oRuleDeriv || !iSecond || oSingular)
    return Found;
  const double c = u * (iFirst * _direction);
  const double k = (*iSecond * oNormal) * _tan * u / s;
  *oRuleDeriv = k * ((c / s) * _direction + (c * w / h) * n - (u / s) * iFirst);
  return Found;
}

KORMathVector KORMathDraftRule::Difference(const KORMathVector& iAt, const KORMathVector& iNear,
                                           const KORMathVector& iFar, double iStep)
{
  return (-3.0 * iAt + 4.0 * iNear - iFar) / (2.0 * iStep);
}
