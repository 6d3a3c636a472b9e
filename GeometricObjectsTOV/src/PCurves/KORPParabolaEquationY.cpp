#include "PCurves/KORPParabolaEquationY.h"

#include "PCurves/KORPConicPowers.h"

#include <cmath>
#include <cstring>

namespace
{
// With q = s^2 + 4 p^2 and c = sqrt(2 p): Y = c s / q^(1/4) and its derivatives, for reals and
// intervals alike.
template <class T>
T ParabolaYOrder(const T& iS, double iP2, double iC, int iOrder)
{
  const T s2 = KORPConicSquare(iS);
  const T q = s2 + 4.0 * iP2;
  const T quarter = KORPConicSqrt(KORPConicSqrt(q));
  switch (iOrder)
  {
  case 0:
    return iC * iS / quarter;
  case 1:
    return iC * (s2 + 8.0 * iP2) / (2.0 * q * quarter);
  case 2:
    return -iC * iS * (s2 + 24.0 * iP2) / (4.0 * KORPConicSquare(q) * quarter);
  default:
    return 3.0 * iC * (s2 * (s2 + 48.0 * iP2) - 64.0 * iP2 * iP2) / (8.0 * q * KORPConicSquare(q) * quarter);
  }
}
} // namespace

KORPParabolaEquationY::KORPParabolaEquationY(double iFocalParam) : _p(iFocalParam), _p2(iFocalParam * iFocalParam)
{
}

const char* KORPParabolaEquationY::IsA() const { return "KORPParabolaEquationY"; }

int KORPParabolaEquationY::IsAKindOf(const char* iClassName) const
{
  return iClassName && (std::strcmp(iClassName, IsA()) == 0 || KORMathFunctionX::IsAKindOf(iClassName));
}

int KORPParabolaEquationY::IsOption(long iMask) const { return (iMask & ~OptionAll) == 0; }

double KORPParabolaEquationY::Eval(const double& iS) const
{
  return ParabolaYOrder(iS, _p2, std::sqrt(2.0 * _p), 0);
}

double KORPParabolaEquationY::EvalFirstDeriv(const double& iS) const
{
  return ParabolaYOrder(iS, _p2, std::sqrt(2.0 * _p), 1);
}

double KORPParabolaEquationY::EvalSecondDeriv(const double& iS) const
{
  return ParabolaYOrder(iS, _p2, std::sqrt(2.0 * _p), 2);
}

double KORPParabolaEquationY::EvalThirdDeriv(const double& iS) const
{
  return ParabolaYOrder(iS, _p2, std::sqrt(2.0 * _p), 3);
}

KORMathInterval KORPParabolaEquationY::Eval(const KORMathInterval& iS) const
{
  return ParabolaYOrder(iS, _p2, std::sqrt(2.0 * _p), 0);
}

KORMathInterval KORPParabolaEquationY::EvalFirstDeriv(const KORMathInterval& iS) const
{
  return ParabolaYOrder(iS, _p2, std::sqrt(2.0 * _p), 1);
}

KORMathInterval KORPParabolaEquationY::EvalSecondDeriv(const KORMathInterval& iS) const
{
  return ParabolaYOrder(iS, _p2, std::sqrt(2.0 * _p), 2);
}

KORMathInterval KORPParabolaEquationY::EvalThirdDeriv(const KORMathInterval& iS) const
{
  return ParabolaYOrder(iS, _p2, std::sqrt(2.0 * _p), 3);
}

KORMathFunctionX* KORPParabolaEquationY::Duplicate() const { return new KORPParabolaEquationY(_p); }

KORMathFunctionX* KORPParabolaEquationY::DeepDuplicate() const { return Duplicate(); }

// y^4 (s^2 + 4 p^2) = 4 p^2 s^4 solved for s^2 >= 0.
double KORPParabolaEquationY::ParamOfOrdinate(double iY, double iFocalParam, double iResolution)
{
  if (std::fabs(iY) <= iResolution)
    return 0.0;
  const double d = iY * iY * iY * iY;
  const double e = iFocalParam * iFocalParam;
  const double s = std::sqrt((d + std::sqrt(d * (d + 64.0 * e * e))) / (8.0 * e));
  return iY < 0.0 ? -s : s;
}
