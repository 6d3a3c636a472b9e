#include "KORMathDirection2D.h"

#include "KORClassNameMacros.h"


KORImplementIsA(KORMathDirection2D, KORMathVector2D)

void KORMathDirection2D::SetX(double iX) { SetCoord(iX, GetY()); }
void KORMathDirection2D::SetY(double iY) { SetCoord(GetX(), iY); }

void KORMathDirection2D::SetCoord(double iX, double iY)
{
  KORMathVector2D::SetCoord(iX, iY);
  MakeUnit();
}
