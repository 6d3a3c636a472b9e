#include "KORMathAxis.h"

#include "KORClassNameMacros.h"


const KORMathAxis KORMathOIJK;

KORMathAxis::KORMathAxis(const KORMathPoint& iOrigin, const KORMathVector& iFirst, const KORMathVector& iSecond,
                         const KORMathVector& iThird)
  : _origin(iOrigin), _first(iFirst), _second(iSecond), _third(iThird)
{
}

KORImplementRootIsA(KORMathAxis)

void KORMathAxis::GetDirections(KORMathDirection& oFirst, KORMathDirection& oSecond, KORMathDirection& oThird) const
{
  oFirst = _first;
  oSecond = _second;
  oThird = _third;
}

void KORMathAxis::SetDirections(const KORMathVector& iFirst, const KORMathVector& iSecond, const KORMathVector& iThird)
{
  _first = iFirst;
  _second = iSecond;
  _third = iThird;
}

KORMathPoint KORMathAxis::EvalPoint(double iX, double iY, double iZ) const
{
  return _origin + iX * _first + iY * _second + iZ * _third;
}
