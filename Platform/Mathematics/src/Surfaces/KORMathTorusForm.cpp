#include "KORMathTorusForm.h"

#include "KORMathConstants.h"

#include <cmath>

KORMathTorusForm::KORMathTorusForm(const KORMathAxis& iAxis, double iMajorRadius, double iMinorRadius,
                                   double iInverseUScale, double iInverseVScale)
  : _terms{iAxis.GetOrigin() - KORMathPoint(),
           iAxis.GetFirstDirection(),
           iAxis.GetSecondDirection(),
           iAxis.GetThirdDirection(),
           iMajorRadius,
           iMinorRadius,
           iInverseUScale,
           iInverseVScale}
{
}

KORMathPoint KORMathTorusForm::EvalPoint(double iU, double iV) const
{
  return KORMathPoint() + _terms.Point(_terms.ValuesAt(iU, iV));
}

void KORMathTorusForm::EvalFirstDeriv(double iU, double iV, KORMathVector& oDu, KORMathVector& oDv) const
{
  const Frame f = _terms.ValuesAt(iU, iV);
  oDu = _terms.DerivU(f);
  oDv = _terms.DerivV(f);
}

void KORMathTorusForm::EvalSecondDeriv(double iU, double iV, KORMathVector& oDuu, KORMathVector& oDuv,
                                       KORMathVector& oDvv) const
{
  const Frame f = _terms.ValuesAt(iU, iV);
  oDuu = _terms.DerivUU(f);
  oDuv = _terms.DerivUV(f);
  oDvv = _terms.DerivVV(f);
}

void KORMathTorusForm::EvalThirdDeriv(double iU, double iV, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                      KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  const Frame f = _terms.ValuesAt(iU, iV);
  oDuuu = _terms.DerivUUU(f);
  oDuuv = _terms.DerivUUV(f);
  oDuvv = _terms.DerivUVV(f);
  oDvvv = _terms.DerivVVV(f);
}

KORMathVector KORMathTorusForm::EvalNormal(double iU, double iV) const
{
  // (cos(p) D + sin(p) K) from r cos(p) and r sin(p).
  const Frame f = _terms.ValuesAt(iU, iV);
  const double r = _terms.minorRadius;
  return (f.rCosPhi / r) * f.d + (f.rSinPhi / r) * _terms.k;
}

KORMathTorusForm::Place KORMathTorusForm::Invert(const KORMathPoint& iPoint, double& oTheta, double& oPhi) const
{
  const double R = _terms.majorRadius;
  const KORMathVector D = iPoint - (KORMathPoint() + _terms.o);
  const double z = D * _terms.k;
  const KORMathVector horizontal = D - z * _terms.k;
  const double q = horizontal.SquareNorm();
  oTheta = 0.0;
  oPhi = 0.0;
  if (q < KOREpsilon)
  {
    oPhi = std::atan2(z, -R);
    return Place::OnAxis;
  }
  oTheta = std::atan2(horizontal * _terms.j, horizontal * _terms.i);
  if (std::fabs(z) < KOREpsg && std::fabs(R * R - q) < q * KOREpsilon)
    return Place::OnCentres;
  oPhi = std::atan2(z, std::sqrt(q) - R);
  return Place::Regular;
}
