#include "KORTorusImplicitEquation.h"

#include "KORMathIntervalND.h"
#include "KORTorusTrigFunctions.h"

KORTorusImplicitEquation::KORTorusImplicitEquation(const KORMathPoint& iCentre, const KORMathDirection& iAxis,
                                                   double iMajorRadius, double iMinorRadius)
  : KORMathFunctionRN(3)
  , _centre{iCentre.GetX(), iCentre.GetY(), iCentre.GetZ()}
  , _axis{iAxis.GetX(), iAxis.GetY(), iAxis.GetZ()}
  , _ratio(iMajorRadius / iMinorRadius)
  , _inverseRatio(iMinorRadius / iMajorRadius)
  , _w(1.0 / (iMajorRadius * iMinorRadius))
{
}

KORMathFunctionRN* KORTorusImplicitEquation::Duplicate() const { return new KORTorusImplicitEquation(*this); }

const char* KORTorusImplicitEquation::IsA() const { return "KORTorusImplicitEquation"; }

int KORTorusImplicitEquation::IsAKindOf(const char* iClassName) const
{
  return KORTorusFunctionIsNamed(iClassName, "KORTorusImplicitEquation") ||
         KORMathFunctionRN::IsAKindOf(iClassName);
}

int KORTorusImplicitEquation::IsOption(long iMask) const { return (iMask & ~0xFFL) == 0 ? 1 : 0; }

void KORTorusImplicitEquation::Local(const double* iX, double oD[3], double& oZ, double& oSquare) const
{
  oZ = 0.0;
  oSquare = 0.0;
  for (int i = 0; i < 3; ++i)
  {
    oD[i] = iX[i] - _centre[i];
    oZ += oD[i] * _axis[i];
    oSquare += oD[i] * oD[i];
  }
}

void KORTorusImplicitEquation::Local(const KORMathIntervalND& iBox, KORMathInterval oD[3], KORMathInterval& oZ,
                                     KORMathInterval& oSquare) const
{
  oZ = KORMathInterval(0.0);
  oSquare = KORMathInterval(0.0);
  for (int i = 0; i < 3; ++i)
  {
    oD[i] = iBox.GetInterval(i) - _centre[i];
    oZ += oD[i] * _axis[i];
    oSquare += oD[i].Square();
  }
}

// With E = w z^2 - r / R, F = w |K x D|^2 = w (|D|^2 - z^2) and H = R / r:
// f = E (E + 2 (F + H)) + (H - F)^2.

double KORTorusImplicitEquation::Eval(const double* iX) const
{
  double d[3];
  double z = 0.0;
  double square = 0.0;
  Local(iX, d, z, square);
  const double e = _w * z * z - _inverseRatio;
  const double f = _w * (square - z * z);
  return e * (e + 2.0 * (f + _ratio)) + (_ratio - f) * (_ratio - f);
}

double KORTorusImplicitEquation::EvalFirstDeriv(long iI, const double* iX) const
{
  double d[3];
  double z = 0.0;
  double square = 0.0;
  Local(iX, d, z, square);
  return 4.0 * _w * ((_w * square - _inverseRatio - _ratio) * d[iI] + 2.0 * _ratio * z * _axis[iI]);
}

double KORTorusImplicitEquation::EvalSecondDeriv(long iI, long iJ, const double* iX) const
{
  double d[3];
  double z = 0.0;
  double square = 0.0;
  Local(iX, d, z, square);
  if (iI == iJ)
    return 4.0 * _w *
           (_w * square - _inverseRatio - _ratio + 2.0 * _ratio * _axis[iI] * _axis[iI] + 2.0 * _w * d[iI] * d[iI]);
  return 8.0 * _w * (_ratio * _axis[iI] * _axis[iJ] + _w * d[iI] * d[iJ]);
}

double KORTorusImplicitEquation::EvalThirdDeriv(long iI, long iJ, long iK, const double* iX) const
{
  double d[3];
  double z = 0.0;
  double square = 0.0;
  Local(iX, d, z, square);
  // 8 w^2 (delta_ik D_j + delta_jk D_i + delta_ij D_k).
  double sum = 0.0;
  if (iI == iK)
    sum += d[iJ];
  if (iJ == iK)
    sum += d[iI];
  if (iI == iJ)
    sum += d[iK];
  return 8.0 * _w * _w * sum;
}

void KORTorusImplicitEquation::Eval(const double* iX, long iMask, double* oF, double* oGradient,
                                    double* oHessian) const
{
  if ((iMask & OptionValue) && oF)
    *oF = Eval(iX);
  if ((iMask & OptionFirstDeriv) && oGradient)
    for (long i = 0; i < 3; ++i)
      oGradient[i] = EvalFirstDeriv(i, iX);
  if ((iMask & OptionSecondDeriv) && oHessian)
    for (long i = 0; i < 3; ++i)
      for (long j = 0; j < 3; ++j)
        oHessian[3 * i + j] = EvalSecondDeriv(i, j, iX);
}

KORMathInterval KORTorusImplicitEquation::Eval(const KORMathIntervalND& iBox) const
{
  KORMathInterval d[3];
  KORMathInterval z;
  KORMathInterval square;
  Local(iBox, d, z, square);
  const KORMathInterval z2 = z.Square();
  const KORMathInterval e = _w * z2 - _inverseRatio;
  const KORMathInterval f = _w * (square - z2);
  return e * (e + 2.0 * (f + _ratio)) + (_ratio - f).Square();
}

KORMathInterval KORTorusImplicitEquation::EvalFirstDeriv(long iI, const KORMathIntervalND& iBox) const
{
  KORMathInterval d[3];
  KORMathInterval z;
  KORMathInterval square;
  Local(iBox, d, z, square);
  return 4.0 * _w * ((_w * square - _inverseRatio - _ratio) * d[iI] + (2.0 * _ratio * _axis[iI]) * z);
}

KORMathInterval KORTorusImplicitEquation::EvalSecondDeriv(long iI, long iJ, const KORMathIntervalND& iBox) const
{
  KORMathInterval d[3];
  KORMathInterval z;
  KORMathInterval square;
  Local(iBox, d, z, square);
  if (iI == iJ)
    return 4.0 * _w *
           (_w * square - _inverseRatio - _ratio + 2.0 * _ratio * _axis[iI] * _axis[iI] + 2.0 * _w * d[iI].Square());
  return 8.0 * _w * (_ratio * _axis[iI] * _axis[iJ] + _w * d[iI] * d[iJ]);
}

KORMathInterval KORTorusImplicitEquation::EvalThirdDeriv(long iI, long iJ, long iK, const KORMathIntervalND& iBox) const
{
  KORMathInterval d[3];
  KORMathInterval z;
  KORMathInterval square;
  Local(iBox, d, z, square);
  KORMathInterval sum(0.0);
  if (iI == iK)
    sum += d[iJ];
  if (iJ == iK)
    sum += d[iI];
  if (iI == iJ)
    sum += d[iK];
  return (8.0 * _w * _w) * sum;
}
