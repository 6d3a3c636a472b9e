#include "KORMathPoint2Df.h"

#include "KORClassNameMacros.h"


KORImplementRootIsA(KORMathPoint2Df)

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
