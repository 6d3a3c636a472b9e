#include "KORRectangleRep.h"

#include "KOR2DBoundingBox.h"
#include "KOR2DLineGP.h"
#include "KORRender.h"

#include <algorithm>

KORRectangleRep::KORRectangleRep(const KORMathPoint2Df& iCorner1, const KORMathPoint2Df& iCorner2, int iValue)
  : _value(iValue)
{
  const float x1 = iCorner1.GetX();
  const float y1 = iCorner1.GetY();
  const float x2 = iCorner2.GetX();
  const float y2 = iCorner2.GetY();
  const float points[10] = {x1, y1, x2, y1, x2, y2, x1, y2, x1, y1};
  _gp = new KOR2DLineGP(points, 5, 0, 0);
  SetBoundingElement(KOR2DBoundingBox(std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)));
}

KORRectangleRep::~KORRectangleRep() { KORGraphicPrimitive::Destroy(_gp); }

void KORRectangleRep::DrawShading(KORRender& iRender, int)
{
  if (!iRender.AcceptRepresentation(this))
    return;
  iRender.SetCurrentAttribute(GetGraphicAttributeSet());
  iRender.Draw2DPrimitive(_gp);
}
