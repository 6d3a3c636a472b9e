#include "KORMathDirection.h"

#include "KORClassNameMacros.h"


KORMathDirection::KORMathDirection(const double iCoord[3]) : KORMathVector(iCoord) { MakeUnit(); }

KORImplementIsA(KORMathDirection, KORMathVector)

void KORMathDirection::SetX(double iX) { SetCoord(iX, GetY(), GetZ()); }
void KORMathDirection::SetY(double iY) { SetCoord(GetX(), iY, GetZ()); }
void KORMathDirection::SetZ(double iZ) { SetCoord(GetX(), GetY(), iZ); }

void KORMathDirection::SetCoord(double iX, double iY, double iZ)
{
  KORMathVector::SetCoord(iX, iY, iZ);
  MakeUnit();
}

void KORMathDirection::SetCoord(const double iCoord[3]) { SetCoord(iCoord[0], iCoord[1], iCoord[2]); }
