#include "KORMathAxis2D.h"

#include "KORClassNameMacros.h"


KORMathAxis2D::KORMathAxis2D(const KORMathPoint2D& iOrigin, const KORMathVector2D& iFirst,
                             const KORMathVector2D& iSecond)
  : _origin(iOrigin), _first(iFirst), _second(iSecond)
{
}

KORImplementRootIsA(KORMathAxis2D)

void KORMathAxis2D::GetDirections(KORMathDirection2D& oFirst, KORMathDirection2D& oSecond) const
{
  oFirst = _first;
  oSecond = _second;
}

void KORMathAxis2D::SetDirections(const KORMathVector2D& iFirst, const KORMathVector2D& iSecond)
{
  _first = iFirst;
  _second = iSecond;
}

KORMathPoint2D KORMathAxis2D::EvalPoint(double iX, double iY) const { return _origin + iX * _first + iY * _second; }
