#include "KORFEAxis.h"

#include "KOR2DViewer.h"
#include "KORFEAxisRange.h"
#include "KORFEAxisRep.h"
#include "KORFETraces.h"
#include "KORGraphicAttributeSet.h"
#include "KORRawColldouble.h"
#include "KORTrace.h"

#include <cmath>
#include <string>

namespace
{
void AxisDebugLine(const char* iText)
{
  if (KORFEDebugTrace)
    KORFEDebugTrace->TraPutLN(iText);
}
}

KORFEAxis::KORFEAxis(KORUnicodeString iName, KORUnicodeString iUnit, KORRawColldouble* iValues)
  : _unit(iUnit), _values(iValues ? iValues : new KORRawColldouble), _explicitValues(iValues ? 1 : 0)
{
  _name = iName;
  // Every bit but "lines shown".
  _visibility = -3;
}

KORFEAxis::~KORFEAxis()
{
  KORFEAxis::Undisplay(nullptr);
  KORFEAxisRep* rep = _rep;
  delete rep; // its destructor calls ResetRep
  _rep = nullptr;
  delete _values;
}

void KORFEAxis::SetUnit(const KORUnicodeString& iUnit, int iSilent)
{
  _unit = iUnit;
  UpdateDisplay();
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

KORUnicodeString KORFEAxis::GetUnit() { return _unit; }

void KORFEAxis::SetValuesToDisplay(KORRawColldouble* iValues, int iSilent)
{
  if (iValues != _values)
  {
    delete _values;
    _values = iValues ? iValues : new KORRawColldouble;
  }
  _explicitValues = iValues ? 1 : 0;
  UpdateDisplay();
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

KORRawColldouble* KORFEAxis::GetValuesToDisplay() { return _values; }
double KORFEAxis::GetMin() { return _min; }
double KORFEAxis::GetMax() { return _max; }

void KORFEAxis::SetScaleCoefficients(double iMagnitude, double iOffset, double iMinToDisplay, double iMaxToDisplay,
                                     int iSilent)
{
  const bool changed = iMagnitude != _magnitude || iOffset != _offset || iMinToDisplay != _minToDisplay ||
                       iMaxToDisplay != _maxToDisplay;
  _magnitude = iMagnitude;
  _offset = iOffset;
  _minToDisplay = iMinToDisplay;
  _maxToDisplay = iMaxToDisplay;
  if (changed)
    UpdateDisplay();
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

void KORFEAxis::SetScaleCoefficients(double iMagnitude, double iOffset, int iSilent)
{
  const bool changed = iMagnitude != _magnitude || iOffset != _offset;
  _magnitude = iMagnitude;
  _offset = iOffset;
  if (changed)
    UpdateDisplay();
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

double KORFEAxis::GetScaleMagnitude() { return _magnitude; }
double KORFEAxis::GetScaleOffset() { return _offset; }
double KORFEAxis::GetMinToDisplay() { return _minToDisplay; }
double KORFEAxis::GetMaxToDisplay() { return _maxToDisplay; }

void KORFEAxis::ResetRep()
{
  if (_rep && GetViewer())
    GetViewer()->RemoveRep(_rep);
  _rep = nullptr;
}

void KORFEAxis::UpdateDisplay() { AxisDebugLine("FEAxis::UpdateDisplay : ne fais rien, appeler un de ses fils"); }

KORFEAxisRep* KORFEAxis::GetRep() { return nullptr; }

void KORFEAxis::Update() { AxisDebugLine("FEAxis::Update : ne fais rien, appeler un de ses fils"); }

void KORFEAxis::BuildDisplay(KOR2DViewer* iViewer)
{
  KOR2DViewer* viewer = iViewer ? iViewer : (GetViewer() ? GetViewer() : KOR2DViewer::GetCurrentViewer());
  if (!viewer)
    return;
  if (_rep)
    _rep->Update();
  KORFEAxisRep* rep = _rep ? _rep : GetRep();
  if (!rep)
    return;
  KORGraphicAttributeSet set;
  set.SetColorRGBA(static_cast<unsigned>(_color.red), static_cast<unsigned>(_color.green),
                   static_cast<unsigned>(_color.blue), 255u);
  set.SetLineType(_lineType >= 0 && _lineType <= 63 ? _lineType : 1);
  set.SetThickness(_lineThickness < 16 ? _lineThickness : 1);
  rep->SetGraphicAttributeSet(set);
  SetViewer(viewer);
  viewer->AddRep(rep);
  viewer->Draw();
}

void KORFEAxis::Undisplay(KOR2DViewer* iViewer)
{
  if (!GetViewer())
    return;
  KOR2DViewer* viewer = iViewer ? iViewer : GetViewer();
  if (_rep)
    viewer->RemoveRep(_rep);
  SetViewer(nullptr);
}

void KORFEAxis::AutoTest()
{
  AxisDebugLine("FEAxis::AutoTest : Debut ");
  Update();
  UpdateDisplay();
  if (KORFEAxisRep* rep = GetRep())
    rep->AutoTest();
  AxisDebugLine("FEAxis::AutoTest : Fin ");
}

void KORFEAxis::Dump()
{
  if (!KORFERunTrace)
    return;
  std::string line = std::string(GetClassNameW()) + " : " + _name.GetText();
  line += _unit.IsNull() ? std::string(", no unit defined") : " in " + _unit.GetText();
  KORFERunTrace->TraPutLN(line.c_str());
  if (!_values || _values->Size() == 0)
  {
    KORFERunTrace->TraPutLN("  no value to display defined");
    return;
  }
  KORFERunTrace->traput("  Valeurs a afficher : ");
  for (double value : *_values)
    KORFERunTrace->_traputf(" ", static_cast<float>(value));
  KORFERunTrace->TraPutLN("");
}

void KORFEAxis::SetDataRange(double iMin, double iMax)
{
  _min = iMin;
  _max = iMax;
}

void KORFEAxis::FillValuesFromRange(double iMin, double iMax)
{
  if (_explicitValues)
    return;
  _values->RemoveAll();
  if (!std::isfinite(iMin) || !std::isfinite(iMax) || !(iMax > iMin))
    return;
  const double step = KORFEAxisRange::Step(iMin, iMax);
  const double first = std::ceil(iMin / step - 1e-9);
  const double last = std::floor(iMax / step + 1e-9);
  for (double n = first; n <= last && _values->Size() < 1000; n += 1.0)
  {
    const double value = n * step;
    // Keep an exact zero rather than a rounding residue.
    _values->Append(std::fabs(value) < 1e-12 * step ? 0.0 : value);
  }
}

void KORFEAxis::RefreshRep()
{
  if (!_rep)
    return;
  _rep->Update();
  if (GetViewer())
    GetViewer()->Draw();
}
