#include "PCurves/KORPHyperbolaEquationX.h"

#include "PCurves/KORPConicPowers.h"

#include <cstring>

namespace
{
// With q = (s^2 + B^2) / B^2: X = A q^(1/2) and its derivatives, for reals and intervals alike.
template <class T>
T HyperbolaXOrder(const T& iS, double iA, double iB2, int iOrder)
{
  const T q = (KORPConicSquare(iS) + iB2) / iB2;
  const T root = KORPConicSqrt(q);
  switch (iOrder)
  {
  case 0:
    return iA * root;
  case 1:
    return iA * iS / (iB2 * root);
  case 2:
    return iA / (iB2 * q * root);
  default:
    return -3.0 * iA * iS / (iB2 * iB2 * KORPConicSquare(q) * root);
  }
}
} // namespace

KORPHyperbolaEquationX::KORPHyperbolaEquationX(double iA, double iB) : _a(iA), _b(iB), _b2(iB * iB) {}

const char* KORPHyperbolaEquationX::IsA() const { return "KORPHyperbolaEquationX"; }

int KORPHyperbolaEquationX::IsAKindOf(const char* iClassName) const
{
  return iClassName && (std::strcmp(iClassName, IsA()) == 0 || KORMathFunctionX::IsAKindOf(iClassName));
}

int KORPHyperbolaEquationX::IsOption(long iMask) const { return (iMask & ~OptionAll) == 0; }

double KORPHyperbolaEquationX::Eval(const double& iS) const { return HyperbolaXOrder(iS, _a, _b2, 0); }

double KORPHyperbolaEquationX::EvalFirstDeriv(const double& iS) const { return HyperbolaXOrder(iS, _a, _b2, 1); }

double KORPHyperbolaEquationX::EvalSecondDeriv(const double& iS) const { return HyperbolaXOrder(iS, _a, _b2, 2); }

double KORPHyperbolaEquationX::EvalThirdDeriv(const double& iS) const { return HyperbolaXOrder(iS, _a, _b2, 3); }

KORMathInterval KORPHyperbolaEquationX::Eval(const KORMathInterval& iS) const
{
  return HyperbolaXOrder(iS, _a, _b2, 0);
}

KORMathInterval KORPHyperbolaEquationX::EvalFirstDeriv(const KORMathInterval& iS) const
{
  return HyperbolaXOrder(iS, _a, _b2, 1);
}

KORMathInterval KORPHyperbolaEquationX::EvalSecondDeriv(const KORMathInterval& iS) const
{
  return HyperbolaXOrder(iS, _a, _b2, 2);
}

KORMathInterval KORPHyperbolaEquationX::EvalThirdDeriv(const KORMathInterval& iS) const
{
  return HyperbolaXOrder(iS, _a, _b2, 3);
}

KORMathFunctionX* KORPHyperbolaEquationX::Duplicate() const { return new KORPHyperbolaEquationX(_a, _b); }

KORMathFunctionX* KORPHyperbolaEquationX::DeepDuplicate() const { return Duplicate(); }
