#include "KORMathPoint.h"

#include "KORClassNameMacros.h"
#include "KORMathPointf.h"

KORMathPoint::KORMathPoint(const double iCoord[3]) : _x(iCoord[0]), _y(iCoord[1]), _z(iCoord[2]) {}

KORMathPoint::KORMathPoint(const KORMathPointf& iPoint) : _x(iPoint.GetX()), _y(iPoint.GetY()), _z(iPoint.GetZ()) {}

KORImplementRootIsA(KORMathPoint)

void KORMathPoint::GetCoord(double& oX, double& oY, double& oZ) const
{
  oX = _x;
  oY = _y;
  oZ = _z;
}

void KORMathPoint::GetCoord(double oCoord[3]) const { GetCoord(oCoord[0], oCoord[1], oCoord[2]); }

void KORMathPoint::SetCoord(double iX, double iY, double iZ)
{
  _x = iX;
  _y = iY;
  _z = iZ;
}

void KORMathPoint::SetCoord(const double iCoord[3]) { SetCoord(iCoord[0], iCoord[1], iCoord[2]); }

double KORMathPoint::DistanceTo(const KORMathPoint& iOther) const { return (iOther - *this).Norm(); }

double KORMathPoint::SquareDistanceTo(const KORMathPoint& iOther) const { return (iOther - *this).SquareNorm(); }

KORMathPoint& KORMathPoint::operator+=(const KORMathVector& iV) { return *this = *this + iV; }
KORMathPoint& KORMathPoint::operator-=(const KORMathVector& iV) { return *this = *this - iV; }
