#include "KORGraduationGP.h"

#include "KORRender.h"

KORGraduationGP::KORGraduationGP(KORMathPoint2Df* iPoints, const KORMathDirection2Df& iDirection, int iCount,
                                 int iAnchorH, int iAnchorV)
  : _direction(iDirection), _anchorH(iAnchorH), _anchorV(iAnchorV)
{
  if (iCount > 0 && iPoints)
    _points.assign(iPoints, iPoints + iCount);
}

void KORGraduationGP::SetAnchorPoint(int iHorizontal, int iVertical)
{
  _anchorH = iHorizontal;
  _anchorV = iVertical;
}

void KORGraduationGP::GetAnchorPoint(int& oHorizontal, int& oVertical)
{
  oHorizontal = _anchorH;
  oVertical = _anchorV;
}

void KORGraduationGP::TickSegments(float iHalf, std::vector<float>& oPoints) const
{
  // The axis direction turned a quarter turn: (dx, dy, 0) x (0, 0, 1) = (dy, -dx).
  const float tx = _direction.GetY() * iHalf;
  const float ty = -_direction.GetX() * iHalf;
  oPoints.clear();
  oPoints.reserve(_points.size() * 4);
  for (const KORMathPoint2Df& p : _points)
  {
    oPoints.insert(oPoints.end(), {p.GetX() - tx, p.GetY() - ty, p.GetX() + tx, p.GetY() + ty});
  }
}

void KORGraduationGP::ImmediateDraw(KORRender& iRender, const KORViewpoint*, const KORViewport*)
{
  if (_points.empty())
    return;
  std::vector<float> segments;
  TickSegments(iRender.GetMMFromModelRatio(), segments);
  // Last argument 2: the points go by pairs, one segment each.
  iRender.Draw2DPolyline(segments.data(), static_cast<int>(segments.size() / 2), 2);
}
