#include "KORRulerRep.h"

#include "KOR2DBoundingBox.h"
#include "KOR2DLineGP.h"
#include "KOR2DMarkerGP.h"
#include "KORFunctionDescriptionGP.h"
#include "KORRender.h"

#include <algorithm>
#include <cstdio>

KORRulerRep::KORRulerRep(KORRuler* iRuler, float iX, float iY, double iValue)
  : _ruler(iRuler), _x(iX), _y(iY), _value(iValue)
{
  CreateGP();
}

KORRulerRep::~KORRulerRep() { ReleaseGP(); }

void KORRulerRep::Modify(float iX, float iY, double iValue)
{
  _x = iX;
  _y = iY;
  _value = iValue;
  CreateGP();
}

void KORRulerRep::ReleaseGP()
{
  KORGraphicPrimitive::Destroy(_line);
  KORGraphicPrimitive::Destroy(_marker);
  KORGraphicPrimitive::Destroy(_text);
  _line = nullptr;
  _marker = nullptr;
  _text = nullptr;
}

void KORRulerRep::CreateGP()
{
  ReleaseGP();
  const float line[4] = {_x, 0.f, _x, _y};
  _line = new KOR2DLineGP(line, 2, 0, 0);
  const float point[2] = {_x, _y};
  _marker = new KOR2DMarkerGP(point, 1, 1);
  char text[96];
  std::snprintf(text, sizeof(text), "x = %g, y = %g", static_cast<double>(_x), _value);
  _text = new KORFunctionDescriptionGP(_x, _y, text, BASE_LEFT, 0);
  SetBoundingElement(KOR2DBoundingBox(_x, _x, std::min(0.f, _y), std::max(0.f, _y)));
  UpdateParentsBounding();
}

void KORRulerRep::DrawShading(KORRender& iRender, int)
{
  if (!iRender.AcceptRepresentation(this))
    return;
  iRender.SetCurrentAttribute(GetGraphicAttributeSet());
  iRender.Draw2DPrimitive(_line);
  iRender.Draw2DPrimitive(_marker);
  iRender.Draw2DPrimitive(_text);
}
