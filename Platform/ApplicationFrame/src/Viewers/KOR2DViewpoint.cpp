#include "KOR2DViewpoint.h"

void KOR2DViewpoint::ComputeWindow(int iWidth, int iHeight, float iMMInSupportUnit, float, int iPixelX, int iPixelY,
                                   KORMathPoint2Df& oCorner1, KORMathPoint2Df& oCorner2) const
{
  // Model units per pixel.
  const float unit = iMMInSupportUnit * _ratio;
  const float x0 = _origin.GetX() - static_cast<float>(iPixelX) * unit;
  const float y0 = _origin.GetY() - static_cast<float>(iPixelY) * unit;
  oCorner1 = KORMathPoint2Df(x0, y0);
  oCorner2 = KORMathPoint2Df(x0 + static_cast<float>(iWidth) * unit, y0 + static_cast<float>(iHeight) * unit);
}
