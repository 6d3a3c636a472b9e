#include "KORGraphicObj.h"

#include "KOR2DViewer.h"
#include "KORFETraces.h"
#include "KORTrace.h"

#include <string>

// Also used by the graphic function.
void GraphicRunTrace(const std::string& iText)
{
  if (KORFERunTrace)
    KORFERunTrace->TraPutLN(iText.c_str());
}

KORGraphicObj::KORGraphicObj() = default;

KORGraphicObj::KORGraphicObj(KORGraphicObj& iOther)
  : _color(iOther._color), _visibility(iOther._visibility), _picking(iOther._picking), _lineType(iOther._lineType),
    _lineThickness(iOther._lineThickness), _name(iOther._name)
{
}

KORGraphicObj::~KORGraphicObj()
{
  // The derived objects have taken their reps out already; only the viewer is forgotten here.
  _viewer = nullptr;
}

void KORGraphicObj::Changed(int iSilent)
{
  Update();
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

void KORGraphicObj::SetColor(KORFEColor iColor, int iSilent)
{
  if (!iColor.IsValid())
    return;
  _color = iColor;
  Changed(iSilent);
}

KORFEColor KORGraphicObj::GetColor() { return _color; }

void KORGraphicObj::SetVisibility(int iVisibility, int iSilent)
{
  _visibility = iVisibility;
  Changed(iSilent);
}

int KORGraphicObj::GetVisibility() { return _visibility; }

void KORGraphicObj::SetPicking(int iPicking, int iSilent)
{
  _picking = iPicking;
  Changed(iSilent);
}

int KORGraphicObj::GetPicking() { return _picking; }

void KORGraphicObj::SetLineType(int iType, int iSilent)
{
  _lineType = iType;
  Changed(iSilent);
}

int KORGraphicObj::GetLineType() { return _lineType; }

void KORGraphicObj::SetLineThickness(int iThickness, int iSilent)
{
  if (iThickness < 1 || iThickness > 6)
    return;
  _lineThickness = iThickness;
  Changed(iSilent);
}

int KORGraphicObj::GetLineThickness() { return _lineThickness; }

void KORGraphicObj::SetName(KORUnicodeString iName, int iSilent)
{
  _name = iName;
  Changed(iSilent);
}

KORUnicodeString KORGraphicObj::GetName() { return _name; }

void KORGraphicObj::Display(KOR2DViewer* iViewer)
{
  KOR2DViewer* viewer = iViewer ? iViewer : KOR2DViewer::GetCurrentViewer();
  if (!viewer)
    return;
  if (_viewer)
    Undisplay(_viewer);
  _viewer = viewer;
  BuildDisplay(viewer);
}

void KORGraphicObj::Undisplay(KOR2DViewer*) { GraphicRunTrace("Pas de Undisplay pour un KORGraphicObj"); }

void KORGraphicObj::DumpAttributes()
{
  GraphicRunTrace("  Color.red = " + std::to_string(_color.red));
  GraphicRunTrace("  Color.green = " + std::to_string(_color.green));
  GraphicRunTrace("  Color.blue = " + std::to_string(_color.blue));
  GraphicRunTrace(", Visibility = " + std::to_string(_visibility));
  GraphicRunTrace(", Picking = " + std::to_string(_picking));
  GraphicRunTrace(", LineType = " + std::to_string(_lineType));
  GraphicRunTrace(", LineThickness = " + std::to_string(_lineThickness));
}

void KORGraphicObj::Dump()
{
  GraphicRunTrace(std::string("KORGraphicNamedLines : Name = ") + _name.ConvertToChar());
  DumpAttributes();
}

const char* KORGraphicObj::GetClassNameW() { return "KORGraphicObj"; }

void KORGraphicObj::AutoTest()
{
  GraphicRunTrace("KORGraphicObj::AutoTest  Debut ");
  Undisplay(nullptr);
  BuildDisplay(nullptr);
  Update();
  GraphicRunTrace("KORGraphicObj::AutoTest Fin");
}

void KORGraphicObj::Update() { GraphicRunTrace("KORGraphicObj::BuildDisplay : No Update for a KORGraphicObj"); }

void KORGraphicObj::BuildDisplay(KOR2DViewer*) { GraphicRunTrace("KORGraphicObj::BuildDisplay : No Display for a KORGraphicObj"); }
