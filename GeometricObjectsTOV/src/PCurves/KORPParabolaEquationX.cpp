#include "PCurves/KORPParabolaEquationX.h"

#include "KORMathScalarFunctions.h"

// With q = s^2 + 4 p^2: X = s^2 / q^(1/2) and its derivatives, for reals and intervals alike.
template <class T>
T KORPParabolaEquationX::Order(const T& iS, int iOrder) const
{
  const T s2 = KORMathSquare(iS);
  const T q = s2 + 4.0 * _p2;
  const T root = KORMathSqrt(q);
  switch (iOrder)
  {
  case 0:
    return s2 / root;
  case 1:
    return iS * (s2 + 8.0 * _p2) / (q * root);
  case 2:
    return -4.0 * _p2 * (s2 - 8.0 * _p2) / (KORMathSquare(q) * root);
  default:
    return 12.0 * _p2 * iS * (s2 - 16.0 * _p2) / (q * KORMathSquare(q) * root);
  }
}

template double KORPParabolaEquationX::Order<double>(const double&, int) const;
template KORMathInterval KORPParabolaEquationX::Order<KORMathInterval>(const KORMathInterval&, int) const;

KORPParabolaEquationX::KORPParabolaEquationX(double iFocalParam) : _p(iFocalParam), _p2(iFocalParam * iFocalParam)
{
}

const char* KORPParabolaEquationX::IsA() const { return "KORPParabolaEquationX"; }

