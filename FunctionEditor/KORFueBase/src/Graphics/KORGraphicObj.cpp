#include "KORGraphicObj.h"

#include "KOR2DViewer.h"
#include "KORFETraces.h"
#include "KORTrace.h"

#include <string>

namespace
{
void RunTrace(const std::string& iText)
{
  if (KORFERunTrace)
    KORFERunTrace->TraPutLN(iText.c_str());
}
} // namespace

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

void KORGraphicObj::Undisplay(KOR2DViewer*) { RunTrace("Pas de Undisplay pour un KORGraphicObj"); }

void KORGraphicObj::DumpAttributes()
{
  RunTrace("  Color.red = " + std::to_string(_color.red));
  RunTrace("  Color.green = " + std::to_string(_color.green));
  RunTrace("  Color.blue = " + std::to_string(_color.blue));
  RunTrace(", Visibility = " + std::to_string(_visibility));
  RunTrace(", Picking = " + std::to_string(_picking));
  RunTrace(", LineType = " + std::to_string(_lineType));
  RunTrace(", LineThickness = " + std::to_string(_lineThickness));
}

void KORGraphicObj::Dump()
{
  RunTrace(std::string("KORGraphicNamedLines : Name = ") + _name.ConvertToChar());
  DumpAttributes();
}

const char* KORGraphicObj::GetClassNameW() { return "KORGraphicObj"; }

void KORGraphicObj::AutoTest()
{
  RunTrace("KORGraphicObj::AutoTest  Debut ");
  Undisplay(nullptr);
  BuildDisplay(nullptr);
  Update();
  RunTrace("KORGraphicObj::AutoTest Fin");
}

void KORGraphicObj::Update() { RunTrace("KORGraphicObj::BuildDisplay : No Update for a KORGraphicObj"); }

void KORGraphicObj::BuildDisplay(KOR2DViewer*) { RunTrace("KORGraphicObj::BuildDisplay : No Display for a KORGraphicObj"); }
