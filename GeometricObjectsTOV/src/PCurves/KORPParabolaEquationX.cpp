#include "PCurves/KORPParabolaEquationX.h"

#include "PCurves/KORPConicPowers.h"

#include <cstring>

namespace
{
// With q = s^2 + 4 p^2: X = s^2 / q^(1/2) and its derivatives, for reals and intervals alike.
template <class T>
T ParabolaXOrder(const T& iS, double iP2, int iOrder)
{
  const T s2 = KORPConicSquare(iS);
  const T q = s2 + 4.0 * iP2;
  const T root = KORPConicSqrt(q);
  switch (iOrder)
  {
  case 0:
    return s2 / root;
  case 1:
    return iS * (s2 + 8.0 * iP2) / (q * root);
  case 2:
    return -4.0 * iP2 * (s2 - 8.0 * iP2) / (KORPConicSquare(q) * root);
  default:
    return 12.0 * iP2 * iS * (s2 - 16.0 * iP2) / (q * KORPConicSquare(q) * root);
  }
}
} // namespace

KORPParabolaEquationX::KORPParabolaEquationX(double iFocalParam) : _p(iFocalParam), _p2(iFocalParam * iFocalParam)
{
}

const char* KORPParabolaEquationX::IsA() const { return "KORPParabolaEquationX"; }

int KORPParabolaEquationX::IsAKindOf(const char* iClassName) const
{
  return iClassName && (std::strcmp(iClassName, IsA()) == 0 || KORMathFunctionX::IsAKindOf(iClassName));
}

int KORPParabolaEquationX::IsOption(long iMask) const { return (iMask & ~OptionAll) == 0; }

double KORPParabolaEquationX::Eval(const double& iS) const { return ParabolaXOrder(iS, _p2, 0); }

double KORPParabolaEquationX::EvalFirstDeriv(const double& iS) const { return ParabolaXOrder(iS, _p2, 1); }

double KORPParabolaEquationX::EvalSecondDeriv(const double& iS) const { return ParabolaXOrder(iS, _p2, 2); }

double KORPParabolaEquationX::EvalThirdDeriv(const double& iS) const { return ParabolaXOrder(iS, _p2, 3); }

KORMathInterval KORPParabolaEquationX::Eval(const KORMathInterval& iS) const { return ParabolaXOrder(iS, _p2, 0); }

KORMathInterval KORPParabolaEquationX::EvalFirstDeriv(const KORMathInterval& iS) const
{
  return ParabolaXOrder(iS, _p2, 1);
}

KORMathInterval KORPParabolaEquationX::EvalSecondDeriv(const KORMathInterval& iS) const
{
  return ParabolaXOrder(iS, _p2, 2);
}

KORMathInterval KORPParabolaEquationX::EvalThirdDeriv(const KORMathInterval& iS) const
{
  return ParabolaXOrder(iS, _p2, 3);
}

KORMathFunctionX* KORPParabolaEquationX::Duplicate() const { return new KORPParabolaEquationX(_p); }

KORMathFunctionX* KORPParabolaEquationX::DeepDuplicate() const { return Duplicate(); }
