#include "KORCylinderImplicitEquation.h"

#include "KORMathIntervalND.h"

#include <cstring>

KORCylinderImplicitEquation::KORCylinderImplicitEquation(const KORMathPoint& iOrigin, const KORMathVector& iAxis,
                                                         double iRadius)
  : KORMathFunctionRN(3), _scale(1.0 / (iRadius * iRadius * iAxis.SquareNorm()))
{
  iOrigin.GetCoord(_origin);
  iAxis.GetCoord(_axis);
}

KORMathFunctionRN* KORCylinderImplicitEquation::Duplicate() const { return new KORCylinderImplicitEquation(*this); }

const char* KORCylinderImplicitEquation::IsA() const { return "KORCylinderImplicitEquation"; }

int KORCylinderImplicitEquation::IsAKindOf(const char* iClassName) const
{
  return iClassName &&
         (!std::strcmp(iClassName, "KORCylinderImplicitEquation") || !std::strcmp(iClassName, "KORMathFunctionRN"));
}

int KORCylinderImplicitEquation::IsOption(long iMask) const { return (iMask & ~0xFEL) == 0; }

double KORCylinderImplicitEquation::Eval(const double* iX) const
{
  double f = 0.0;
  Eval(iX, 1, &f, nullptr, nullptr);
  return f;
}

void KORCylinderImplicitEquation::Eval(const double* iX, long iMask, double* oF, double* oGradient,
                                       double* oHessian) const
{
  const double d[3] = {iX[0] - _origin[0], iX[1] - _origin[1], iX[2] - _origin[2]};
  if ((iMask & 1) && oF)
  {
    const double c0 = d[1] * _axis[2] - d[2] * _axis[1];
    const double c1 = d[2] * _axis[0] - d[0] * _axis[2];
    const double c2 = d[0] * _axis[1] - d[1] * _axis[0];
    *oF = _scale * (c0 * c0 + c1 * c1 + c2 * c2) - 1.0;
  }
  if ((iMask & 2) && oGradient)
  {
    const double along = d[0] * _axis[0] + d[1] * _axis[1] + d[2] * _axis[2];
    for (int i = 0; i < 3; ++i)
      oGradient[i] = 2.0 * _scale * (d[i] - along * _axis[i]);
  }
  if ((iMask & 4) && oHessian)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        oHessian[3 * i + j] = EvalSecondDeriv(i, j, iX);
}

KORMathInterval KORCylinderImplicitEquation::Eval(const KORMathIntervalND& iBox) const
{
  KORMathInterval d[3];
  for (int i = 0; i < 3; ++i)
    d[i] = iBox.GetInterval(i) - _origin[i];
  const KORMathInterval c0 = d[1] * _axis[2] - d[2] * _axis[1];
  const KORMathInterval c1 = d[2] * _axis[0] - d[0] * _axis[2];
  const KORMathInterval c2 = d[0] * _axis[1] - d[1] * _axis[0];
  return _scale * (c0.Square() + c1.Square() + c2.Square()) - 1.0;
}

double KORCylinderImplicitEquation::EvalFirstDeriv(long iI, const double* iX) const
{
  double gradient[3];
  Eval(iX, 2, nullptr, gradient, nullptr);
  return gradient[iI];
}

KORMathInterval KORCylinderImplicitEquation::EvalFirstDeriv(long iI, const KORMathIntervalND& iBox) const
{
  KORMathInterval d[3];
  for (int i = 0; i < 3; ++i)
    d[i] = iBox.GetInterval(i) - _origin[i];
  const KORMathInterval along = d[0] * _axis[0] + d[1] * _axis[1] + d[2] * _axis[2];
  return 2.0 * _scale * (d[iI] - along * _axis[iI]);
}

double KORCylinderImplicitEquation::EvalSecondDeriv(long iI, long iJ, const double*) const
{
  if (iI != iJ)
    return -2.0 * _scale * _axis[iI] * _axis[iJ];
  double others = 0.0;
  for (int k = 0; k < 3; ++k)
    if (k != iI)
      others += _axis[k] * _axis[k];
  return 2.0 * _scale * others;
}

KORMathInterval KORCylinderImplicitEquation::EvalSecondDeriv(long iI, long iJ, const KORMathIntervalND&) const
{
  return KORMathInterval(EvalSecondDeriv(iI, iJ, static_cast<const double*>(nullptr)));
}

double KORCylinderImplicitEquation::EvalThirdDeriv(long, long, long, const double*) const { return 0.0; }

KORMathInterval KORCylinderImplicitEquation::EvalThirdDeriv(long, long, long, const KORMathIntervalND&) const
{
  return KORMathInterval(0.0);
}
