#include "KORMathDirection2D.h"

#include "KORIsClassName.h"

int KORMathDirection2D::IsAKindOf(const char* iName) const
{
  return KORIsClassName(iName, "KORMathDirection2D") ? 1 : KORMathVector2D::IsAKindOf(iName);
}

void KORMathDirection2D::SetX(double iX) { SetCoord(iX, GetY()); }
void KORMathDirection2D::SetY(double iY) { SetCoord(GetX(), iY); }

void KORMathDirection2D::SetCoord(double iX, double iY)
{
  KORMathVector2D::SetCoord(iX, iY);
  MakeUnit();
}
