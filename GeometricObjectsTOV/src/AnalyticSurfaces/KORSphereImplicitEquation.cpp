#include "KORSphereImplicitEquation.h"

#include "KORMathIntervalND.h"

#include <cstring>

KORSphereImplicitEquation::KORSphereImplicitEquation(const KORMathPoint& iCentre, double iRadius)
  : KORMathFunctionRN(3), _q(1.0 / (iRadius * iRadius))
{
  iCentre.GetCoord(_centre);
}

KORMathFunctionRN* KORSphereImplicitEquation::Duplicate() const { return new KORSphereImplicitEquation(*this); }

const char* KORSphereImplicitEquation::IsA() const { return "KORSphereImplicitEquation"; }

int KORSphereImplicitEquation::IsAKindOf(const char* iClassName) const
{
  return iClassName &&
         (!std::strcmp(iClassName, "KORSphereImplicitEquation") || !std::strcmp(iClassName, "KORMathFunctionRN"));
}

int KORSphereImplicitEquation::IsOption(long iMask) const { return (iMask & ~0xFEL) == 0; }

double KORSphereImplicitEquation::Eval(const double* iX) const
{
  double f = 0.0;
  Eval(iX, 1, &f, nullptr, nullptr);
  return f;
}

void KORSphereImplicitEquation::Eval(const double* iX, long iMask, double* oF, double* oGradient,
                                     double* oHessian) const
{
  if ((iMask & 1) && oF)
  {
    double sum = 0.0;
    for (int i = 0; i < 3; ++i)
      sum += (iX[i] - _centre[i]) * (iX[i] - _centre[i]);
    *oF = _q * sum - 1.0;
  }
  if ((iMask & 2) && oGradient)
    for (int i = 0; i < 3; ++i)
      oGradient[i] = 2.0 * _q * (iX[i] - _centre[i]);
  if ((iMask & 4) && oHessian)
    for (int i = 0; i < 9; ++i)
      oHessian[i] = i % 4 == 0 ? 2.0 * _q : 0.0;
}

KORMathInterval KORSphereImplicitEquation::Eval(const KORMathIntervalND& iBox) const
{
  KORMathInterval sum(0.0);
  for (int i = 0; i < 3; ++i)
    sum += (iBox.GetInterval(i) - _centre[i]).Square();
  return _q * sum - 1.0;
}

double KORSphereImplicitEquation::EvalFirstDeriv(long iI, const double* iX) const
{
  return 2.0 * _q * (iX[iI] - _centre[iI]);
}

KORMathInterval KORSphereImplicitEquation::EvalFirstDeriv(long iI, const KORMathIntervalND& iBox) const
{
  return 2.0 * _q * (iBox.GetInterval(iI) - _centre[iI]);
}

double KORSphereImplicitEquation::EvalSecondDeriv(long iI, long iJ, const double*) const
{
  return iI == iJ ? 2.0 * _q : 0.0;
}

KORMathInterval KORSphereImplicitEquation::EvalSecondDeriv(long iI, long iJ, const KORMathIntervalND&) const
{
  return KORMathInterval(iI == iJ ? 2.0 * _q : 0.0);
}

double KORSphereImplicitEquation::EvalThirdDeriv(long, long, long, const double*) const { return 0.0; }

KORMathInterval KORSphereImplicitEquation::EvalThirdDeriv(long, long, long, const KORMathIntervalND&) const
{
  return KORMathInterval(0.0);
}
