#include "KOREditorPopup.h"

#include "KOR2DViewer.h"
#include "KORDlgCheckButton.h"
#include "KORDlgEditor.h"
#include "KORDlgFrame.h"
#include "KORDlgIconBox.h"
#include "KORDlgLabel.h"
#include "KORDlgPushButton.h"
#include "KORDlgRadioButton.h"
#include "KORDlgTabContainer.h"
#include "KORDlgTabPage.h"
#include "KORFEColorEditor.h"
#include "KORFEColorEditorNotification.h"
#include "KORFETraces.h"
#include "KORGraphicFunction.h"
#include "KORMathPoint2Df.h"
#include "KORRectangleRep.h"
#include "KORTrace.h"
#include "KORXAxis.h"
#include "KORXYPlotDocument.h"
#include "KORYAxis.h"

#include <cstdint>
#include <vector>

namespace
{
constexpr int kPopupSet = 0x40000;
constexpr int kPopupUnset = 0x80000;

// Widgets sharing vertical lines 0 and 1, stacked on horizontal lines 0/1, 2/3, ...
void PopupColumn(KORDialog* iParent, const std::vector<KORDialog*>& iWidgets)
{
  for (size_t i = 0; i < iWidgets.size(); ++i)
  {
    iParent->SetVerticalAttachment(0, 1, {iWidgets[i]});
    iParent->SetVerticalAttachment(1, 3, {iWidgets[i]});
    iParent->SetHorizontalAttachment(static_cast<int>(2 * i), 1, {iWidgets[i]});
    iParent->SetHorizontalAttachment(static_cast<int>(2 * i + 1), 3, {iWidgets[i]});
  }
}

void PopupRow(KORDialog* iParent, const std::vector<KORDialog*>& iWidgets)
{
  for (size_t i = 0; i < iWidgets.size(); ++i)
  {
    iParent->SetHorizontalAttachment(0, 1, {iWidgets[i]});
    iParent->SetHorizontalAttachment(1, 3, {iWidgets[i]});
    iParent->SetVerticalAttachment(static_cast<int>(2 * i), 1, {iWidgets[i]});
    iParent->SetVerticalAttachment(static_cast<int>(2 * i + 1), 3, {iWidgets[i]});
  }
}

struct PopupEntry
{
  const char* button;
  const char* icon;
};
constexpr PopupEntry kPointTypes[6] = {{"CrossPB", "S_Xcross"},         {"PlusPB", "S_Plus"},
                                  {"ConcentricPB", "S_Circle"},    {"CoincidentPB", "S_Coincident"},
                                  {"FullcirclePB", "S_FullCircle"}, {"FullsquarePB", "S_FullSquare"}};
constexpr PopupEntry kLineTypes[4] = {
  {"SolidPB", "S_Thick2"}, {"DottedPB", "S_Dotted"}, {"DashedPB", "S_Dashed"}, {"DotdashPB", "S_Dotdash"}};
constexpr PopupEntry kThicknesses[6] = {{"Thick1PB", "S_Thick1"}, {"Thick2PB", "S_Thick2"}, {"Thick3PB", "S_Thick3"},
                                   {"Thick4PB", "S_Thick4"}, {"Thick5PB", "S_Thick5"}, {"Thick6PB", "S_Thick6"}};

KORCallbackData PopupData(intptr_t iValue) { return reinterpret_cast<KORCallbackData>(iValue); }
int PopupIndex(KORCallbackData iData) { return static_cast<int>(reinterpret_cast<intptr_t>(iData)); }

bool IsChecked(const KORDlgCheckButton* iButton) { return iButton && iButton->GetState() == kPopupSet; }

// The resource text of the key, else iFallback.
KORUnicodeString PopupText(const KORDialog* iDialog, const char* iKey, const char* iFallback)
{
  KORUnicodeString text;
  return iDialog->GetResourceValueFromKey(iKey, text) ? text : KORUnicodeString(iFallback);
}
} // namespace

KOREditorPopup::KOREditorPopup(KORGraphicFunction* iCurve, KORDialog* iFather)
  : KORFEPopup(iFather, "EditPopup", 0x40e00), _curve(iCurve)
{
  if (_curve)
  {
    _current.line = _curve->GetColorLine();
    _current.point = _curve->GetColorPoint();
    _current.lineType = _curve->GetLineType();
    _current.pointType = _curve->GetPointType();
    _current.thickness = _curve->GetLineThickness();
    _current.name = _curve->GetName();
    _current.visibility = _curve->GetVisibility();
    if (KORYAxis* axis = _curve->GetYAxis())
    {
      _current.axisVisibility = axis->GetVisibility();
      _current.axisName = axis->GetName();
    }
  }
  _atOpening = _current;
  SetDefaultButton(0);
  // The swatch viewers are no place to draw curves in: the current viewer stays the plot's.
  KOR2DViewer* current = KOR2DViewer::GetCurrentViewer();
  BuildWidgets();
  KOR2DViewer::SetCurrentViewer(current);
  Subscribe();
  SetVisibility(2);
}

KOREditorPopup::~KOREditorPopup()
{
  if (KORFEDebugTrace)
    KORFEDebugTrace->TraPrint("Destructor of KOREditorPopup\n");
  if (_colorEditor)
    _colorEditor->RequestDelayedDestruction();
  if (_colorWindow)
    _colorWindow->RequestDelayedDestruction();
  // The swatches are the viewers' overlays, not theirs to delete.
  if (_pointViewer)
    _pointViewer->RemoveRep(_pointSwatch);
  if (_lineViewer)
    _lineViewer->RemoveRep(_lineSwatch);
  delete _pointSwatch;
  delete _lineSwatch;
}

std::string KOREditorPopup::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("KOREditorPopup") : KORFEPopup::GetResourceFilename(iLevel - 1);
}

void KOREditorPopup::BuildWidgets()
{
  auto* tabs = new KORDlgTabContainer(this, "TabContainer");
  Attach4Sides(tabs);
  auto* attributes = new KORDlgTabPage(tabs, "Attributes");
  auto* yAxis = new KORDlgTabPage(tabs, "YAxis");

  auto* nameFrame = new KORDlgFrame(attributes, "NameFrame");
  _nameEditor = new KORDlgEditor(nameFrame, "FctNameEditor");
  _nameEditor->SetText(_current.name);
  _nameEditor->SetVisibleTextWidth(30);
  nameFrame->Attach4Sides(_nameEditor);

  auto* pointOrLine = new KORDlgFrame(attributes, "PointOrLineFrame", 0x80000);
  PopupColumn(attributes, {nameFrame, pointOrLine});

  auto* viewFrame = new KORDlgFrame(pointOrLine, "ViewFrame");
  viewFrame->SetDefaultOrientation(0);
  _pointCheck = new KORDlgCheckButton(viewFrame, "Point");
  _pointCheck->SetState(_current.visibility & 4 ? kPopupSet : kPopupUnset);
  _lineCheck = new KORDlgCheckButton(viewFrame, "Line");
  _lineCheck->SetState(_current.visibility & 2 ? kPopupSet : kPopupUnset);
  PopupColumn(viewFrame, {_pointCheck, _lineCheck});

  auto* lineFrame = new KORDlgFrame(pointOrLine, "LineFrame");
  auto* pointFrame = new KORDlgFrame(pointOrLine, "PointFrame");
  for (int i = 0; i < 3; ++i)
    pointOrLine->SetVerticalAttachment(i, 1, {i == 0 ? viewFrame : i == 1 ? lineFrame : pointFrame});

  // Points: type and colour.
  auto* pointTypeFrame = new KORDlgFrame(pointFrame, "PointTypeFrame", 0x80000);
  auto* pointColour = new KORDlgFrame(pointFrame, "couleur", 0x80000);
  PopupColumn(pointFrame, {pointTypeFrame, pointColour});
  auto* pointColorPB = new KORDlgPushButton(pointColour, "PointColorPB");
  auto* pointViewerFrame = new KORDlgFrame(pointColour, "pointviewerframe", 0x80000);
  PopupRow(pointColour, {pointColorPB, pointViewerFrame});
  _pointViewer = new KOR2DViewer(pointViewerFrame, "pontviewer", 45, 25);
  pointViewerFrame->Attach4Sides(_pointViewer);
  auto* pointTypeLabel = new KORDlgLabel(pointTypeFrame, "PointTypeLabel", 0x80000);
  _pointTypeBox = new KORDlgIconBox(pointTypeFrame, "PointTypeIB");
  PopupRow(pointTypeFrame, {pointTypeLabel, _pointTypeBox});

  // Lines: type, colour and thickness.
  auto* lineTypeFrame = new KORDlgFrame(lineFrame, "LineTypeFrame", 0x80000);
  auto* lineColour = new KORDlgFrame(lineFrame, "couleur", 0x80000);
  auto* thicknessFrame = new KORDlgFrame(lineFrame, "ThicknessFrame", 0x80000);
  PopupColumn(lineFrame, {lineTypeFrame, lineColour, thicknessFrame});
  auto* lineColorPB = new KORDlgPushButton(lineColour, "LineColorPB");
  auto* lineViewerFrame = new KORDlgFrame(lineColour, "linecolorframe", 0x80000);
  PopupRow(lineColour, {lineColorPB, lineViewerFrame});
  _lineViewer = new KOR2DViewer(lineViewerFrame, "lineviewer", 45, 25);
  lineViewerFrame->Attach4Sides(_lineViewer);
  auto* lineTypeLabel = new KORDlgLabel(lineTypeFrame, "LineTypeLabel", 0x80000);
  _lineTypeBox = new KORDlgIconBox(lineTypeFrame, "LineTypeIB");
  PopupRow(lineTypeFrame, {lineTypeLabel, _lineTypeBox});
  auto* thickLabel = new KORDlgLabel(thicknessFrame, "ThickLabel", 0x80000);
  _thicknessBox = new KORDlgIconBox(thicknessFrame, "ThickIB");
  PopupRow(thicknessFrame, {thickLabel, _thicknessBox});

  // The Y axis page.
  auto* axisFrame = new KORDlgFrame(yAxis, "AxisFrame");
  auto* legend = new KORDlgFrame(yAxis, "Legend");
  PopupRow(yAxis, {axisFrame, legend});
  _principalRB = new KORDlgRadioButton(axisFrame, "PrincipalAxisRB");
  _secondaryRB = new KORDlgRadioButton(axisFrame, "SecondaryAxisRB");
  (_current.axisVisibility & 2 ? _secondaryRB : _principalRB)->SetState(kPopupSet);
  PopupColumn(axisFrame, {_principalRB, _secondaryRB});
  auto* axisLabel = new KORDlgLabel(legend, "nameAxeLabel");
  _axisNameEditor = new KORDlgEditor(legend, "nameAxeEditor");
  _axisNameEditor->SetText(_current.axisName);
  PopupRow(legend, {axisLabel, _axisNameEditor});

  struct Box
  {
    KORDlgIconBox* box;
    const PopupEntry* entries;
    int count;
    int value;
  };
  for (const Box& b : {Box{_pointTypeBox, kPointTypes, 6, _current.pointType},
                       Box{_lineTypeBox, kLineTypes, 4, _current.lineType},
                       Box{_thicknessBox, kThicknesses, 6, _current.thickness}})
  {
    for (int i = 0; i < b.count; ++i)
      (new KORDlgPushButton(b.box, b.entries[i].button))->SetIconName(b.entries[i].icon);
    b.box->SetSelect(b.value >= 1 && b.value <= b.count ? b.value - 1 : -1);
  }

  _pointSwatch = new KORRectangleRep(KORMathPoint2Df(0.f, 0.f), KORMathPoint2Df(45.f, 45.f), 1);
  _pointSwatch->SetColorRGBA(_current.point.red, _current.point.green, _current.point.blue, 255);
  _pointViewer->AddRepOverlay(_pointSwatch);
  _lineSwatch = new KORRectangleRep(KORMathPoint2Df(0.f, 0.f), KORMathPoint2Df(45.f, 45.f), 1);
  _lineSwatch->SetColorRGBA(_current.line.red, _current.line.green, _current.line.blue, 255);
  _lineViewer->AddRepOverlay(_lineSwatch);
}

void KOREditorPopup::Subscribe()
{
  AddAnalyseNotificationCB(_nameEditor, _nameEditor->GetEditModifyNotification(), &KOREditorPopup::SetFctName,
                           nullptr);
  auto* pointPB = static_cast<KORDlgPushButton*>(_pointViewer->GetDialogParent()->GetDialogParent()->GetChildren()[0]);
  auto* linePB = static_cast<KORDlgPushButton*>(_lineViewer->GetDialogParent()->GetDialogParent()->GetChildren()[0]);
  AddAnalyseNotificationCB(pointPB, pointPB->GetPushBActivateNotification(), &KOREditorPopup::LaunchColorEditor,
                           PopupData(0));
  AddAnalyseNotificationCB(linePB, linePB->GetPushBActivateNotification(), &KOREditorPopup::LaunchColorEditor,
                           PopupData(1));
  struct Box
  {
    KORDlgIconBox* box;
    void (KOREditorPopup::*handler)(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  };
  for (const Box& b : {Box{_pointTypeBox, &KOREditorPopup::SetPointType}, Box{_lineTypeBox, &KOREditorPopup::SetLineType},
                       Box{_thicknessBox, &KOREditorPopup::SetThickness}})
  {
    const std::vector<KORDialog*>& entries = b.box->GetChildren();
    for (size_t i = 0; i < entries.size(); ++i)
    {
      auto* button = static_cast<KORDlgPushButton*>(entries[i]);
      AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(), b.handler,
                               PopupData(static_cast<intptr_t>(i)));
    }
  }
  AddAnalyseNotificationCB(_pointCheck, _pointCheck->GetChkBModifyNotification(), &KOREditorPopup::SetPointOrLine,
                           _pointCheck);
  AddAnalyseNotificationCB(_lineCheck, _lineCheck->GetChkBModifyNotification(), &KOREditorPopup::SetPointOrLine,
                           _lineCheck);
  AddAnalyseNotificationCB(_axisNameEditor, _axisNameEditor->GetEditModifyNotification(), &KOREditorPopup::SetAxisName,
                           nullptr);
  // Setting one radio button unsets the other: either change is seen on the principal one.
  AddAnalyseNotificationCB(_principalRB, _principalRB->GetRadBModifyNotification(), &KOREditorPopup::SetSecondaryAxis,
                           nullptr);
  AddAnalyseNotificationCB(_secondaryRB, _secondaryRB->GetRadBModifyNotification(), &KOREditorPopup::SetSecondaryAxis,
                           nullptr);
}

void KOREditorPopup::Unlock()
{
  if (_unlocked)
    return;
  _unlocked = true;
  if (KORXYPlotDocument* document = _curve ? _curve->GetEditor() : nullptr)
    document->SetLockState(0);
}

void KOREditorPopup::ApplyAndExit()
{
  Unlock();
  CloseWindow();
}

void KOREditorPopup::Cancel()
{
  if (_curve)
  {
    _curve->SetColorLine(_atOpening.line, 0);
    _curve->SetColorPoint(_atOpening.point, 0);
    _curve->SetLineThickness(_atOpening.thickness, 0);
    _curve->SetName(_atOpening.name, 0);
    _curve->SetPointType(_atOpening.pointType, 0);
    _curve->SetLineType(_atOpening.lineType, 0);
    _curve->SetVisibility(_atOpening.visibility, 0);
    if (KORYAxis* axis = _curve->GetYAxis())
    {
      axis->SetName(_atOpening.axisName, 0);
      axis->SetVisibility(_atOpening.axisVisibility, 0);
    }
  }
  _current = _atOpening;
  Unlock();
  CloseWindow();
}

void KOREditorPopup::CloseWindow()
{
  // The window's close box also ends the pop-up: the document must not stay locked.
  Unlock();
  KORFEPopup::CloseWindow();
}

void KOREditorPopup::SetFctName(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_curve)
    return;
  _current.name = _nameEditor->GetText();
  _curve->SetName(_current.name, 0);
  _current.name = _curve->GetName();
  _nameEditor->SetText(_current.name);
}

void KOREditorPopup::SetPointType(KORCallbackEvent, void*, KORNotification*, KORCallbackData iData, KORCallback)
{
  _current.pointType = PopupIndex(iData) + 1;
  _pointTypeBox->SetSelect(PopupIndex(iData));
  if (_curve)
    _curve->SetPointType(_current.pointType, 0);
}

void KOREditorPopup::SetLineType(KORCallbackEvent, void*, KORNotification*, KORCallbackData iData, KORCallback)
{
  _current.lineType = PopupIndex(iData) + 1;
  _lineTypeBox->SetSelect(PopupIndex(iData));
  if (_curve)
    _curve->SetLineType(_current.lineType, 0);
}

void KOREditorPopup::SetThickness(KORCallbackEvent, void*, KORNotification*, KORCallbackData iData, KORCallback)
{
  _current.thickness = PopupIndex(iData) + 1;
  _thicknessBox->SetSelect(PopupIndex(iData));
  if (_curve)
    _curve->SetLineThickness(_current.thickness, 0);
}

void KOREditorPopup::SetPointOrLine(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  const bool point = IsChecked(_pointCheck);
  const bool line = IsChecked(_lineCheck);
  const int v = _atOpening.visibility;
  int visibility = v & ~6;
  if (point && line)
  {
    visibility = v | 6;
    _pointCheck->SetSensitivity(8);
    _lineCheck->SetSensitivity(8);
  }
  else if (line)
  {
    visibility = (v & ~4) | 2;
    _lineCheck->SetSensitivity(16);
  }
  else if (point)
  {
    visibility = (v & ~2) | 4;
    _pointCheck->SetSensitivity(16);
  }
  _current.visibility = visibility;
  if (_curve)
    _curve->SetVisibility(visibility, 0);
}

void KOREditorPopup::SetAxisName(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORYAxis* axis = _curve ? _curve->GetYAxis() : nullptr;
  if (!axis)
    return;
  _current.axisName = _axisNameEditor->GetText();
  axis->SetName(_current.axisName, 0);
  axis->Update();
}

void KOREditorPopup::SetSecondaryAxis(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORYAxis* axis = _curve ? _curve->GetYAxis() : nullptr;
  if (!axis)
    return;
  const int opening = _atOpening.axisVisibility;
  if (_principalRB->GetState() == kPopupSet)
    _current.axisVisibility = opening & ~2;
  else if (_secondaryRB->GetState() == kPopupSet)
    _current.axisVisibility = opening | 2;
  else
    return;
  axis->SetVisibility(_current.axisVisibility, 0);
  if (KORXYPlotDocument* document = _curve->GetEditor())
  {
    document->Reframe();
    if (KORXAxis* xAxis = document->GetXAxis())
      xAxis->Update();
  }
}

void KOREditorPopup::LaunchColorEditor(KORCallbackEvent, void*, KORNotification*, KORCallbackData iData, KORCallback)
{
  if (_colorWindow || !_curve)
    return;
  const int data = PopupIndex(iData);
  const KORUnicodeString windowName = PopupText(this, "ColorWindow", "ColorWindow");
  _colorWindow = new KORDlgDialog(this, windowName.ConvertToChar(), 0x40e00);
  const KORUnicodeString editorName = PopupText(this, "ColorEditor", "ColorEditor");
  KOR2DViewer* current = KOR2DViewer::GetCurrentViewer();
  _colorEditor = new KORFEColorEditor(_colorWindow, editorName.ConvertToChar(), 0);
  KOR2DViewer::SetCurrentViewer(current);
  _colorWindow->SetFather(this);
  _colorAtWindowOpening = data == 1 ? _curve->GetColorLine() : _curve->GetColorPoint();
  _colorEditor->SetColor(_colorAtWindowOpening.red, _colorAtWindowOpening.green, _colorAtWindowOpening.blue);
  AddCallback(_colorEditor, KORFEColorEditorNotification::ClassName(),
              data == 1 ? &KOREditorPopup::SetColorLine : &KOREditorPopup::SetColorPoint, nullptr);
  AddAnalyseNotificationCB(_colorWindow, _colorWindow->GetDiaOKNotification(), &KOREditorPopup::CloseColorEditor,
                           nullptr);
  AddAnalyseNotificationCB(_colorWindow, _colorWindow->GetDiaCANCELNotification(), &KOREditorPopup::CancelColorEditor,
                           iData);
  _colorWindow->SetVisibility(2);
}

void KOREditorPopup::ColorSwatch(int iData, const KORFEColor& iColor)
{
  KORRectangleRep* swatch = iData == 1 ? _lineSwatch : _pointSwatch;
  KOR2DViewer* viewer = iData == 1 ? _lineViewer : _pointViewer;
  swatch->SetColorRGBA(iColor.red, iColor.green, iColor.blue, 255);
  viewer->Draw();
}

void KOREditorPopup::SetColorPoint(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_colorEditor || !_curve)
    return;
  int h = 0, s = 0, l = 0;
  _colorEditor->GetColor(_current.point.red, _current.point.green, _current.point.blue, h, s, l);
  ColorSwatch(0, _current.point);
  _curve->SetColorPoint(_current.point, 0);
}

void KOREditorPopup::SetColorLine(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_colorEditor || !_curve)
    return;
  int h = 0, s = 0, l = 0;
  _colorEditor->GetColor(_current.line.red, _current.line.green, _current.line.blue, h, s, l);
  ColorSwatch(1, _current.line);
  _curve->SetColorLine(_current.line, 0);
}

void KOREditorPopup::CloseColorEditor(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  CloseColorEditor2();
}

void KOREditorPopup::CancelColorEditor(KORCallbackEvent, void*, KORNotification*, KORCallbackData iData, KORCallback)
{
  const int data = PopupIndex(iData);
  if (_curve && _colorEditor)
  {
    if (data == 1)
    {
      _current.line = _colorAtWindowOpening;
      _curve->SetColorLine(_colorAtWindowOpening, 0);
    }
    else
    {
      _current.point = _colorAtWindowOpening;
      _curve->SetColorPoint(_colorAtWindowOpening, 0);
    }
    ColorSwatch(data, _colorAtWindowOpening);
  }
  CloseColorEditor2();
}

void KOREditorPopup::CloseColorEditor2()
{
  if (!_colorEditor)
    return;
  _colorWindow->SetVisibility(4);
  RemoveSubscriberCallbacks(_colorEditor);
  _colorEditor->RequestDelayedDestruction();
  RemoveSubscriberCallbacks(_colorWindow);
  _colorWindow->RequestDelayedDestruction();
  _colorEditor = nullptr;
  _colorWindow = nullptr;
}
