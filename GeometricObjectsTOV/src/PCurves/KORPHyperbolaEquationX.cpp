#include "PCurves/KORPHyperbolaEquationX.h"

#include "KORMathScalarFunctions.h"

// With q = (s^2 + B^2) / B^2: X = A q^(1/2) and its derivatives, for reals and intervals alike.
template <class T>
T KORPHyperbolaEquationX::Order(const T& iS, int iOrder) const
{
  const T q = (KORMathSquare(iS) + _b2) / _b2;
  const T root = KORMathSqrt(q);
  switch (iOrder)
  {
  case 0:
    return _a * root;
  case 1:
    return _a * iS / (_b2 * root);
  case 2:
    return _a / (_b2 * q * root);
  default:
    return -3.0 * _a * iS / (_b2 * _b2 * KORMathSquare(q) * root);
  }
}

template double KORPHyperbolaEquationX::Order<double>(const double&, int) const;
template KORMathInterval KORPHyperbolaEquationX::Order<KORMathInterval>(const KORMathInterval&, int) const;

KORPHyperbolaEquationX::KORPHyperbolaEquationX(double _a, double iB) : _a(_a), _b(iB), _b2(iB * iB) {}

const char* KORPHyperbolaEquationX::IsA() const { return "KORPHyperbolaEquationX"; }

