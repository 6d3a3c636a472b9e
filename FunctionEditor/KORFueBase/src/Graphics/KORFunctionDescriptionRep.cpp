#include "KORFunctionDescriptionRep.h"

#include "KOR2DBoundingBox.h"
#include "KOR2DLineGP.h"
#include "KOR2DMarkerGP.h"
#include "KORFunctionDescriptionGP.h"
#include "KORGraphicFunction.h"
#include "KORRender.h"
#include "KORXYPlotDocument.h"

KORFunctionDescriptionGP::KORFunctionDescriptionGP(float iX, float iY, const KORUnicodeString& iText,
                                                   AnchorPoint iAnchor, int iMode)
  : _x(iX), _y(iY), _text(iText), _anchor(iAnchor), _mode(iMode)
{
}

void KORFunctionDescriptionGP::ImmediateDraw(KORRender& iRender, const KORViewpoint*, const KORViewport*)
{
  iRender.DrawAnnotationText2D(_text, _x, _y, _anchor, _mode);
}

KORFunctionDescriptionRep::KORFunctionDescriptionRep(KORGraphicFunction* iFunction, double iX, double iY,
                                                     double iWidth, double iHeight)
  : _function(iFunction), _x(iX), _y(iY), _width(iWidth), _height(iHeight)
{
  CreateGP();
}

KORFunctionDescriptionRep::~KORFunctionDescriptionRep() { ReleaseGP(); }

KORGraphicFunction* KORFunctionDescriptionRep::GetFunction() { return _function; }

void KORFunctionDescriptionRep::Update(double iX, double iY, double iWidth, double iHeight)
{
  if (iX >= 0.0)
    _x = iX;
  if (iY >= 0.0)
    _y = iY;
  if (iWidth >= 0.0)
    _width = iWidth;
  if (iHeight >= 0.0)
    _height = iHeight;
  CreateGP();
}

const char* KORFunctionDescriptionRep::GetClassNameW() { return "KORFunctionDescriptionRep"; }

void KORFunctionDescriptionRep::ReleaseGP()
{
  KORGraphicPrimitive::Destroy(_text);
  KORGraphicPrimitive::Destroy(_line);
  KORGraphicPrimitive::Destroy(_marker);
  _text = nullptr;
  _line = nullptr;
  _marker = nullptr;
}

void KORFunctionDescriptionRep::CreateGP()
{
  ReleaseGP();
  if (!_function)
    return;
  const float x = static_cast<float>(_x);
  const float y = static_cast<float>(_y);
  const float line[4] = {x + 3.f, y + 8.f, x + 43.f, y + 8.f};
  _line = new KOR2DLineGP(line, 2, 0, 0);
  const float marker[2] = {x + 23.f, y + 8.f};
  _marker = new KOR2DMarkerGP(marker, 1, _function->GetPointType());
  KORXYPlotDocument* editor = _function->GetEditor();
  const int active = editor && editor->GetActiveFunction() == _function ? 1 : 0;
  _text = new KORFunctionDescriptionGP(x + 50.f, y + 3.f, _function->GetName(), BASE_LEFT, active);
  SetBoundingElement(KOR2DBoundingBox(x, x + 52.f, y + 1.f, y + 14.f));
  UpdateParentsBounding();
}

void KORFunctionDescriptionRep::DrawShading(KORRender& iRender, int)
{
  if (!_function || !_text || !iRender.AcceptRepresentation(this))
    return;
  const KORFEColor display = _function->GetColor();
  iRender.SetCurrentColor(display.red, display.green, display.blue);
  iRender.Draw2DPrimitive(_text);
  const int visibility = _function->GetVisibility();
  if (visibility & KORGraphicObj::VisibilityLines)
  {
    const int type = _function->GetLineType();
    const int thickness = _function->GetLineThickness();
    iRender.SetCurrentLineType(type >= 0 && type <= 63 ? type : 1);
    iRender.SetCurrentThickness(thickness >= 0 && thickness < 16 ? thickness : 1);
    const KORFEColor line = _function->GetColorLine();
    iRender.SetCurrentColor(line.red, line.green, line.blue);
    iRender.Draw2DPrimitive(_line);
  }
  if (visibility & KORGraphicObj::VisibilityPoints)
  {
    const KORFEColor point = _function->GetColorPoint();
    iRender.SetCurrentColor(point.red, point.green, point.blue);
    iRender.Draw2DPrimitive(_marker);
  }
}
