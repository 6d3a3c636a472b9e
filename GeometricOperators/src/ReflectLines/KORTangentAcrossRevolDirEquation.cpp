#include "KORTangentAcrossRevolDirEquation.h"

#include "KORClassNameMacros.h"


namespace
{
double RevolDot(const double* iA, const double* iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }
} // namespace

KORTangentAcrossRevolDirEquation::KORTangentAcrossRevolDirEquation(const KORMathFunctionX* iX,
                                                                   const KORMathFunctionX* iY,
                                                                   const KORMathFunctionX* iZ,
                                                                   const double iOrigin[3], const double iAxis[3])
  : _coordinates{iX, iY, iZ}, _origin{iOrigin[0], iOrigin[1], iOrigin[2]}, _axis{iAxis[0], iAxis[1], iAxis[2]}
{
}

KORImplementIsA(KORTangentAcrossRevolDirEquation, KORMathFunctionX)

int KORTangentAcrossRevolDirEquation::IsOption(long iMask) const
{
  return (iMask & ~(OptionValue | OptionFirstDeriv)) == 0;
}

void KORTangentAcrossRevolDirEquation::EvalFoot(double iT, double oW[3], double oFirst[3], double* oSecond) const
{
  double point[3];
  for (int i = 0; i < 3; ++i)
    _coordinates[i]->Eval(iT, oSecond ? 0x7 : 0x3, &point[i], &oFirst[i], oSecond ? oSecond + i : nullptr);
  const double along[3] = {point[0] - _origin[0], point[1] - _origin[1], point[2] - _origin[2]};
  const double height = RevolDot(along, _axis);
  for (int i = 0; i < 3; ++i)
    oW[i] = height * _axis[i] - along[i];
}

void KORTangentAcrossRevolDirEquation::EvalG(double iT, double oG[3], double* oDG) const
{
  double w[3], first[3], second[3];
  EvalFoot(iT, w, first, oDG ? second : nullptr);
  const double firstA = RevolDot(first, _axis);
  const double firstW = RevolDot(first, w);
  for (int i = 0; i < 3; ++i)
    oG[i] = firstA * w[i] - firstW * _axis[i];
  if (!oDG)
    return;
  double dw[3];
  for (int i = 0; i < 3; ++i)
    dw[i] = firstA * _axis[i] - first[i];
  const double secondA = RevolDot(second, _axis);
  const double change = RevolDot(second, w) + RevolDot(first, dw);
  for (int i = 0; i < 3; ++i)
    oDG[i] = secondA * w[i] + firstA * dw[i] - change * _axis[i];
}

double KORTangentAcrossRevolDirEquation::Eval(const double& iT) const
{
  double g[3];
  EvalG(iT, g, nullptr);
  return RevolDot(g, g);
}

double KORTangentAcrossRevolDirEquation::EvalFirstDeriv(const double& iT) const
{
  double g[3], dg[3];
  EvalG(iT, g, dg);
  return 2.0 * RevolDot(g, dg);
}

KORMathFunctionX* KORTangentAcrossRevolDirEquation::Duplicate() const { return nullptr; }
