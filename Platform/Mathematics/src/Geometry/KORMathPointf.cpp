#include "KORMathPointf.h"

#include "KORClassNameMacros.h"


#include <cmath>

KORImplementRootIsA(KORMathPointf)

void KORMathPointf::SetCoord(float iX, float iY, float iZ)
{
  _x = iX;
  _y = iY;
  _z = iZ;
}

void KORMathPointf::GetCoord(float& oX, float& oY, float& oZ) const
{
  oX = _x;
  oY = _y;
  oZ = _z;
}

float KORMathPointf::DistanceTo(const KORMathPointf& iOther) const
{
  const float dx = iOther._x - _x;
  const float dy = iOther._y - _y;
  const float dz = iOther._z - _z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
