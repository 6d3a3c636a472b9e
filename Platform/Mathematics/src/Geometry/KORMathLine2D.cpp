#include "KORMathLine2D.h"

#include "KORClassNameMacros.h"


KORMathLine2D::KORMathLine2D(const KORMathPoint2D& iOrigin, const KORMathVector2D& iDirection, double iLength)
  : _origin(iOrigin), _direction(iDirection), _length(iLength)
{
}

KORMathLine2D::KORMathLine2D(const KORMathPoint2D& iStart, const KORMathPoint2D& iEnd)
  : _origin(iStart), _direction(iEnd - iStart), _length((iEnd - iStart).Norm())
{
}

KORImplementRootIsA(KORMathLine2D)

KORMathPoint2D KORMathLine2D::EvalPoint(double iParam) const { return _origin + (iParam * _length) * _direction; }

double KORMathLine2D::GetParam(const KORMathPoint2D& iPoint) const
{
  if (_length == 0.)
    return 0.;
  return ((iPoint - _origin) * _direction) / _length;
}
