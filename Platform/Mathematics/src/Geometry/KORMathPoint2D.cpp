#include "KORMathPoint2D.h"

#include "KORClassNameMacros.h"


KORImplementRootIsA(KORMathPoint2D)

void KORMathPoint2D::GetCoord(double& oX, double& oY) const
{
  oX = _x;
  oY = _y;
}

void KORMathPoint2D::SetCoord(double iX, double iY)
{
  _x = iX;
  _y = iY;
}

double KORMathPoint2D::DistanceTo(const KORMathPoint2D& iOther) const { return (iOther - *this).Norm(); }

double KORMathPoint2D::SquareDistanceTo(const KORMathPoint2D& iOther) const { return (iOther - *this).SquareNorm(); }

KORMathPoint2D& KORMathPoint2D::operator+=(const KORMathVector2D& iV) { return *this = *this + iV; }
KORMathPoint2D& KORMathPoint2D::operator-=(const KORMathVector2D& iV) { return *this = *this - iV; }
