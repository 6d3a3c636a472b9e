#include "PCurves/KORPParabolaEquationY.h"

#include "KORMathScalarFunctions.h"

#include <cmath>

// With q = s^2 + 4 p^2 and c = sqrt(2 p): Y = c s / q^(1/4) and its derivatives, for reals and
// intervals alike.
template <class T>
T KORPParabolaEquationY::Order(const T& iS, int iOrder) const
{
  const T s2 = KORMathSquare(iS);
  const T q = s2 + 4.0 * _p2;
  const T quarter = KORMathSqrt(KORMathSqrt(q));
  const double c = std::sqrt(2.0 * _p);
  switch (iOrder)
  {
  case 0:
    return c * iS / quarter;
  case 1:
    return c * (s2 + 8.0 * _p2) / (2.0 * q * quarter);
  case 2:
    return -c * iS * (s2 + 24.0 * _p2) / (4.0 * KORMathSquare(q) * quarter);
  default:
    return 3.0 * c * (s2 * (s2 + 48.0 * _p2) - 64.0 * _p2 * _p2) / (8.0 * q * KORMathSquare(q) * quarter);
  }
}

template double KORPParabolaEquationY::Order<double>(const double&, int) const;
template KORMathInterval KORPParabolaEquationY::Order<KORMathInterval>(const KORMathInterval&, int) const;

KORPParabolaEquationY::KORPParabolaEquationY(double iFocalParam) : _p(iFocalParam), _p2(iFocalParam * iFocalParam)
{
}

const char* KORPParabolaEquationY::IsA() const { return "KORPParabolaEquationY"; }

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
