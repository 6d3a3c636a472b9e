#include "KORConeImplicitEquation.h"

#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathIntervalND.h"

#include <cmath>
#include <cstring>

KORConeImplicitEquation::KORConeImplicitEquation(const KORMathPoint& iOrigin, const KORMathVector& iAxis,
                                                 double iStartRadius, double iCosAlpha, double iSinAlpha)
  : KORMathFunctionRN(3)
{
  if (std::fabs(iCosAlpha) < KOREpsilon)
    KORGeoThrowInputError(0x20008, "Cos(Angle) ", KOREpsilon);
  if (std::fabs(iSinAlpha) < KOREpsilon)
    KORGeoThrowInputError(0x20008, "Sin(Angle) ", KOREpsilon);
  iOrigin.GetCoord(_origin);
  iAxis.GetCoord(_axis);
  const double g = 1.0 / std::sqrt(std::fabs(iCosAlpha * iSinAlpha));
  if (std::fabs(iStartRadius) >= KOREpsilon)
  {
    _q = iSinAlpha * g / iStartRadius;
    _p = iCosAlpha * g / iStartRadius;
    _c0 = iSinAlpha * g;
  }
  else
  {
    _q = iSinAlpha * g;
    _p = iCosAlpha * g;
    _c0 = 0.0;
  }
  _h1 = -2.0 * (_p * _p + _q * _q);
  _h2 = 2.0 * _q * _q;
}

KORMathFunctionRN* KORConeImplicitEquation::Duplicate() const { return new KORConeImplicitEquation(*this); }

const char* KORConeImplicitEquation::IsA() const { return "KORConeImplicitEquation"; }

int KORConeImplicitEquation::IsAKindOf(const char* iClassName) const
{
  return iClassName &&
         (!std::strcmp(iClassName, "KORConeImplicitEquation") || !std::strcmp(iClassName, "KORMathFunctionRN"));
}

int KORConeImplicitEquation::IsOption(long iMask) const { return (iMask & ~0xFFL) == 0; }

double KORConeImplicitEquation::Eval(const double* iX) const
{
  double f = 0.0;
  Eval(iX, 1, &f, nullptr, nullptr);
  return f;
}

void KORConeImplicitEquation::Eval(const double* iX, long iMask, double* oF, double* oGradient,
                                   double* oHessian) const
{
  if (iMask == 4)
  {
    if (oHessian)
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          oHessian[3 * i + j] = EvalSecondDeriv(i, j, iX);
    return;
  }
  const double d[3] = {iX[0] - _origin[0], iX[1] - _origin[1], iX[2] - _origin[2]};
  const double along = d[0] * _axis[0] + d[1] * _axis[1] + d[2] * _axis[2];
  if ((iMask & 1) && oF)
  {
    double radial = 0.0;
    for (int i = 0; i < 3; ++i)
      radial += (d[i] - along * _axis[i]) * (d[i] - along * _axis[i]);
    const double height = _p * along + _c0;
    *oF = _q * _q * radial - height * height;
  }
  if ((iMask & 2) && oGradient)
    for (int i = 0; i < 3; ++i)
      oGradient[i] = 2.0 * _q * _q * d[i] + (_h1 * along - 2.0 * _p * _c0) * _axis[i];
  if ((iMask & 4) && oHessian)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        oHessian[3 * i + j] = EvalSecondDeriv(i, j, iX);
}

KORMathInterval KORConeImplicitEquation::Eval(const KORMathIntervalND& iBox) const
{
  KORMathInterval d[3];
  for (int i = 0; i < 3; ++i)
    d[i] = iBox.GetInterval(i) - _origin[i];
  const KORMathInterval along = d[0] * _axis[0] + d[1] * _axis[1] + d[2] * _axis[2];
  KORMathInterval radial(0.0);
  for (int i = 0; i < 3; ++i)
    radial += (d[i] - along * _axis[i]).Square();
  return (_q * _q) * radial - (_p * along + _c0).Square();
}

double KORConeImplicitEquation::EvalFirstDeriv(long iI, const double* iX) const
{
  double gradient[3];
  Eval(iX, 2, nullptr, gradient, nullptr);
  return gradient[iI];
}

KORMathInterval KORConeImplicitEquation::EvalFirstDeriv(long iI, const KORMathIntervalND& iBox) const
{
  KORMathInterval d[3];
  for (int i = 0; i < 3; ++i)
    d[i] = iBox.GetInterval(i) - _origin[i];
  const KORMathInterval along = d[0] * _axis[0] + d[1] * _axis[1] + d[2] * _axis[2];
  return (2.0 * _q * _q) * d[iI] + (_h1 * along - 2.0 * _p * _c0) * _axis[iI];
}

double KORConeImplicitEquation::EvalSecondDeriv(long iI, long iJ, const double*) const
{
  return _h1 * _axis[iI] * _axis[iJ] + (iI == iJ ? _h2 : 0.0);
}

KORMathInterval KORConeImplicitEquation::EvalSecondDeriv(long iI, long iJ, const KORMathIntervalND&) const
{
  return KORMathInterval(EvalSecondDeriv(iI, iJ, static_cast<const double*>(nullptr)));
}

double KORConeImplicitEquation::EvalThirdDeriv(long, long, long, const double*) const { return 0.0; }

KORMathInterval KORConeImplicitEquation::EvalThirdDeriv(long, long, long, const KORMathIntervalND&) const
{
  return KORMathInterval(0.0);
}
