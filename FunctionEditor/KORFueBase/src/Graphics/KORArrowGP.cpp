#include "KORArrowGP.h"

#include "KORRender.h"

#include <cmath>

KORArrowGP::KORArrowGP(const KORMathPoint2Df& iOrigin, const KORMathDirection2Df& iDirection, int iLength)
  : _origin(iOrigin), _direction(iDirection), _length(iLength)
{
}

void KORArrowGP::ComputeOutline(float iRatio)
{
  const float dx = _direction.GetX();
  const float dy = _direction.GetY();
  // The direction turned a quarter turn clockwise, made a unit vector (null stays null).
  const float norm = std::sqrt(dx * dx + dy * dy);
  const float nx = norm > 0.f ? dy / norm : 0.f;
  const float ny = norm > 0.f ? -dx / norm : 0.f;
  const float a = static_cast<float>(_length);
  const float r = iRatio;
  const KORMathPoint2Df p1(_origin.GetX() + a * r * dx, _origin.GetY() + a * r * dy);
  _outline[0] = _origin;
  _outline[1] = p1;
  _outline[2] = KORMathPoint2Df(p1.GetX() + r * nx, p1.GetY() + r * ny);
  _outline[3] = KORMathPoint2Df(_origin.GetX() + (a + 3.f) * r * dx, _origin.GetY() + (a + 3.f) * r * dy);
  _outline[4] = KORMathPoint2Df(p1.GetX() - r * nx, p1.GetY() - r * ny);
  _outline[5] = p1;
}

void KORArrowGP::ImmediateDraw(KORRender& iRender, const KORViewpoint*, const KORViewport*)
{
  ComputeOutline(iRender.GetMMFromModelRatio());
  float points[12];
  for (int i = 0; i < 6; ++i)
  {
    points[2 * i] = _outline[i].GetX();
    points[2 * i + 1] = _outline[i].GetY();
  }
  iRender.Draw2DPolyline(points, 6, 0);
}
