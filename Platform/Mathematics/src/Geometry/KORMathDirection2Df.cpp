#include "KORMathDirection2Df.h"

#include "KORClassNameMacros.h"


#include <cmath>

KORMathDirection2Df::KORMathDirection2Df(float iX, float iY) { SetCoord(iX, iY); }

KORImplementRootIsA(KORMathDirection2Df)

void KORMathDirection2Df::SetCoord(float iX, float iY)
{
  // Normalised in double so that float vectors near the underflow limit still give a unit result.
  const double norm = std::hypot(static_cast<double>(iX), static_cast<double>(iY));
  _x = norm > 0. ? static_cast<float>(iX / norm) : 0.f;
  _y = norm > 0. ? static_cast<float>(iY / norm) : 0.f;
}

void KORMathDirection2Df::GetCoord(float& oX, float& oY) const
{
  oX = _x;
  oY = _y;
}
