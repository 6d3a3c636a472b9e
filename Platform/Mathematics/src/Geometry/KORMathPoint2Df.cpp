#include "KORMathPoint2Df.h"

#include "KORIsClassName.h"

int KORMathPoint2Df::IsAKindOf(const char* iName) const { return KORIsClassName(iName, "KORMathPoint2Df") ? 1 : 0; }

void KORMathPoint2Df::SetCoord(float iX, float iY)
{
  _x = iX;
  _y = iY;
}

void KORMathPoint2Df::GetCoord(float& oX, float& oY) const
{
  oX = _x;
  oY = _y;
}
