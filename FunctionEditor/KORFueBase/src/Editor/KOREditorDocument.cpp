#include "KOREditorDocument.h"

#include "KOR2DIndication.h"
#include "KOR2DManipulator.h"
#include "KOR2DViewer.h"
#include "KORConstraint.h"
#include "KORDialogEditor.h"
#include "KORDlgCheckButton.h"
#include "KORDlgContainer.h"
#include "KORDlgFrame.h"
#include "KORDlgNotify.h"
#include "KORDlgPushButton.h"
#include "KORFETraces.h"
#include "KORFunction.h"
#include "KORFunctionPtPt.h"
#include "KORGraphicFunction.h"
#include "KORInterval.h"
#include "KORListPtrKORConstraint.h"
#include "KORListPtrKORPrimaryFunction.h"
#include "KORPrimaryFunction.h"
#include "KORRuler.h"
#include "KORRulerRep.h"
#include "KORTrace.h"
#include "KORYAxis.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kDocSet = 0x40000;
constexpr int kDocUnset = 0x80000;
constexpr unsigned long kNoticeStyle = 0x8000200;
} // namespace

KOREditorDocument::KOREditorDocument(KORCommand* iFather, KORDlgWindow* iWindow, const KORString& iName)
  : KORXYPlotDocument(iFather, iWindow, iName, 1)
{
  if (KORFERunTrace)
    KORFERunTrace->TraPrint("***WARNING*** This object and its functionalities are being implemented for LEV3 level***\n");
  BuildTools();
}

KOREditorDocument::~KOREditorDocument()
{
  delete _editorFrame;
  _editorFrame = nullptr;
  delete[] _savedVisibilities;
  _savedVisibilities = nullptr;
  // The curves this document made: out of the plot first, then deleted.
  for (auto it = _ownedCurves.rbegin(); it != _ownedCurves.rend(); ++it)
  {
    RemFunction(*it);
    delete *it;
  }
  _ownedCurves.clear();
}

void KOREditorDocument::BuildTools()
{
  KORDialog* parent = GetDialogFrame() ? static_cast<KORDialog*>(GetDialogFrame()) : this;
  _createFrame = new KORDlgFrame(parent, "Create", 0x40000);
  _modeFrame = new KORDlgFrame(parent, "Mode", 0x40000);
  _zone = new KORDlgContainer(parent, "ZoneDialog", 0x40000);
  parent->SetVerticalAttachment(0, 1, {_createFrame, _modeFrame, _zone});
  parent->SetVerticalAttachment(1, 4, {_createFrame, _modeFrame, _zone});
  parent->SetHorizontalAttachment(0, 1, {_createFrame});
  parent->SetHorizontalAttachment(1, 1, {_modeFrame});
  parent->SetHorizontalAttachment(2, 1, {_zone});
  parent->SetHorizontalAttachment(3, 4, {_zone});

  using Handler = void (KOREditorDocument::*)(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  auto push = [this](int iOn, KORDlgFrame* iParent, const char* iName, const char* iIcon, Handler iHandler) {
    if (!iOn)
      return static_cast<KORDlgPushButton*>(nullptr);
    auto* button = new KORDlgPushButton(iParent, iName);
    button->SetIconName(iIcon);
    AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(), iHandler, nullptr);
    return button;
  };
  auto check = [this](int iOn, const char* iName, const char* iIcon, Handler iHandler) {
    if (!iOn)
      return static_cast<KORDlgCheckButton*>(nullptr);
    auto* button = new KORDlgCheckButton(_modeFrame, iName);
    button->SetIconName(iIcon);
    AddAnalyseNotificationCB(button, button->GetChkBModifyNotification(), iHandler, nullptr);
    return button;
  };
  _newCurve = push(IsNewCurveDefine(), _createFrame, "NewCurve", "newcurve", &KOREditorDocument::NewCurveCB);
  _newCurvePt = push(IsNewCurvePtPtDefine(), _createFrame, "NewCurvePt", "pointbypoint", &KOREditorDocument::NewCurvePtPtCB);
  _derivate = push(IsDerivateDefine(), _createFrame, "Derivate", "dfx2", &KOREditorDocument::DerivateCB);
  _integral = push(IsIntegralDefine(), _createFrame, "Integral", "integf", &KOREditorDocument::IntegralCB);
  _value = push(IsValueDefine(), _modeFrame, "Value", "fdxo", &KOREditorDocument::ValueCB);
  _minMax = push(IsMinMaxDefine(), _modeFrame, "MinMax", "minmax", &KOREditorDocument::MinMaxCB);
  _delCurve = check(IsDelCurveDefine(), "DelCurve", "cbdelet", &KOREditorDocument::DeleteCB);
  _editor = check(IsEditorDefine(), "Editor", "editor", &KOREditorDocument::EditorCB);
}

int KOREditorDocument::IsIntegralDefine() { return 1; }
int KOREditorDocument::IsDerivateDefine() { return 1; }
int KOREditorDocument::IsValueDefine() { return 1; }
int KOREditorDocument::IsMinMaxDefine() { return 1; }
int KOREditorDocument::IsNewCurveDefine() { return 1; }
int KOREditorDocument::IsNewCurvePtPtDefine() { return 1; }
int KOREditorDocument::IsDelCurveDefine() { return 1; }
int KOREditorDocument::IsEditorDefine() { return 1; }
int KOREditorDocument::IsPolynomeDefine() { return 1; }
int KOREditorDocument::IsSinusDefine() { return 1; }
int KOREditorDocument::IsExponentialDefine() { return 1; }
int KOREditorDocument::IsPointByPointDefine() { return 1; }

int KOREditorDocument::DocumentState() { return _state; }

void KOREditorDocument::Notice(const char* iName) { _notices.push_back(new KORDlgNotify(this, iName, kNoticeStyle)); }

void KOREditorDocument::SetCheck(KORDlgCheckButton* iButton, int iState)
{
  if (iButton)
    iButton->SetState(iState);
}

void KOREditorDocument::CloseModes()
{
  if (_state != 0)
    ExitEditor();
  if (_deleteMode)
    ExitDelete();
}

// Tools.

void KOREditorDocument::NewCurveCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  NewCurve();
}

void KOREditorDocument::NewCurvePtPtCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  NewCurvePtPt();
}

void KOREditorDocument::DerivateCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  AddDerivedCurve(false);
}

void KOREditorDocument::IntegralCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  AddDerivedCurve(true);
}

void KOREditorDocument::ValueCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  CloseModes();
  Value();
}

void KOREditorDocument::DeleteCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_delCurve && _delCurve->GetState() == kDocSet)
    DeleteMode();
  else
    ExitDelete();
}

void KOREditorDocument::EditorCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_editor && _editor->GetState() == kDocSet)
    EditorMode();
  else
    ExitEditor();
}

KORGraphicFunction* KOREditorDocument::AddCurve(KORFunction* iFunction, const KORUnicodeString& iAxisName)
{
  auto* axis = new KORYAxis(iAxisName, "", nullptr);
  auto* curve = new KORGraphicFunction(iFunction, axis, this);
  _ownedCurves.push_back(curve);
  return curve;
}

void KOREditorDocument::AddDerivedCurve(bool iIntegral)
{
  CloseModes();
  KORGraphicFunction* active = GetActiveFunction();
  if (!active)
  {
    Notice(iIntegral ? "integrate" : "derivate");
    return;
  }
  const KORUnicodeString name = KORUnicodeString(iIntegral ? "I( " : "d( ") + active->GetName() + " )";
  KORFunction* function = active->GetFunction();
  KORFunction* made = function ? (iIntegral ? function->GetIntegrative() : function->GetDerivative()) : nullptr;
  if (!made)
    return;
  KORGraphicFunction* curve = AddCurve(made, "");
  curve->SetName(name, 0);
  Reframe();
}

void KOREditorDocument::NewCurve() { AddNewCurve(new KORFunction(1)); }

void KOREditorDocument::NewCurvePtPt() { AddNewCurve(new KORFunctionPtPt()); }

void KOREditorDocument::AddNewCurve(KORFunction* iFunction)
{
  CloseModes();
  AddCurve(iFunction, "New Curve");
  Reframe();
  if (IsEditorDefine() == 1)
  {
    SetCheck(_editor, kDocSet);
    EditorMode();
  }
}

// Extrema.

void KOREditorDocument::MinMaxCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  CloseModes();
  // One box at a time.
  if (_extremumBox)
    DeleteInfoPopup(nullptr, nullptr, nullptr, nullptr, 0);
  KORGraphicFunction* active = GetActiveFunction();
  KORUnicodeString text;
  if (active && active->GetFunction())
  {
    char min[64];
    char max[64];
    std::snprintf(min, sizeof min, "%g", active->GetFunction()->GetYMin());
    std::snprintf(max, sizeof max, "%g", active->GetFunction()->GetYMax());
    text = active->GetName() + "Min : " + min + "Max : " + max;
    _extremumBox = new KORDlgNotify(this, "MinMax", 0x100200);
  }
  else
  {
    text = "There is no active function \n Cannot display extremum of the curve";
    _extremumBox = new KORDlgNotify(this, "MinMax", 0x8100200);
  }
  AddAnalyseNotificationCB(_extremumBox, _extremumBox->GetNfyOKNotification(), &KOREditorDocument::DeleteInfoPopup,
                           nullptr);
  _extremumBox->SetTitle("Extremum");
  _extremumBox->SetText(text);
  _extremumBox->SetVisibility(2);
}

void KOREditorDocument::DeleteInfoPopup(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_extremumBox)
    return;
  RemoveAnalyseNotificationCB(_extremumBox, _extremumBox->GetNfyOKNotification(), nullptr);
  // The box may be inside its own notification: the loop deletes it after the event.
  _extremumBox->RequestDelayedDestruction();
  _extremumBox = nullptr;
}

// Value pick.

void KOREditorDocument::Value()
{
  if (!GetActiveFunction())
  {
    Notice("Value");
    return;
  }
  _clickMode = ClickMode::Ruler;
}

void KOREditorDocument::ActivateRuler(KORCommand* iManipulator, KORNotification* iNotification, void* iCurve)
{
  auto* curve = static_cast<KORGraphicFunction*>(iCurve);
  if (!curve || !iManipulator || !GetGraphicFunctions()->Locate(curve) || !curve->GetFunction())
    return;
  auto* indication =
    static_cast<KOR2DIndication*>(iManipulator->SendCommandSpecificObject(KOR2DIndication::ClassName(), iNotification));
  if (!indication)
    return;
  const float x = static_cast<float>(indication->GetPoint().GetX());
  delete indication;

  auto* ruler = new KORRuler(curve, x);
  curve->GetRulers()->Append(ruler);
  auto* manipulator = new KOR2DManipulator("RulerManip", ruler->GetRep(), this, 2, 0);
  AddCallbackFunction(
    manipulator, manipulator->GetManipulateNotification()->GetName(),
    [](KORCallbackEvent, void* iSender, KORNotification* iN, KORCallbackData iData, KORCallback) {
      KORRuler::ManipulateRuler(static_cast<KORCommand*>(iSender), iN, reinterpret_cast<void**>(iData));
    },
    ruler);
  AddCallbackFunction(
    manipulator, manipulator->GetEditNotification()->GetName(),
    [](KORCallbackEvent, void* iSender, KORNotification* iN, KORCallbackData iData, KORCallback) {
      KORRuler::EditRuler(static_cast<KORCommand*>(iSender), iN, reinterpret_cast<void**>(iData));
    },
    ruler);
  KORYAxis* axis = curve->GetYAxis();
  const float y =
    static_cast<float>(curve->GetFunction()->Evaluate(x, 0) * (axis ? axis->GetScaleMagnitude() : 1.));
  KOR2DManipulator::Position position = manipulator->GetPosition();
  position.origin = KORMathPoint2D(x, y);
  manipulator->SetPosition(position);
  // A value pick places one ruler.
  _clickMode = ClickMode::Normal;
}

// Delete mode.

void KOREditorDocument::DeleteMode()
{
  if (_state != 0)
    ExitEditor();
  if (!GetActiveFunction())
  {
    Notice("DelCurve");
    _deleteMode = 0;
    SetCheck(_delCurve, kDocUnset);
    return;
  }
  _deleteMode = 1;
  SetLockState(1);
  _clickMode = ClickMode::Delete;
}

void KOREditorDocument::ExitDelete()
{
  if (_clickMode == ClickMode::Delete)
    _clickMode = ClickMode::Normal;
  SetLockState(0);
  SetCheck(_delCurve, kDocUnset);
  _deleteMode = 0;
}

void KOREditorDocument::RemoveRulers(KORGraphicFunction* iCurve)
{
  KORListPtrKORRuler* rulers = iCurve->GetRulers();
  if (!rulers)
    return;
  for (int i = rulers->Size(); i >= 1; --i)
  {
    KORRuler* ruler = (*rulers)[i];
    rulers->RemovePosition(i);
    if (!ruler)
      continue;
    KORRulerRep* rep = ruler->GetRep();
    if (KOR2DManipulator* manipulator = rep ? KOR2DManipulator::FindManipulator(rep) : nullptr)
    {
      RemoveCallbacksOn(manipulator, manipulator->GetEditNotification()->GetName(), ruler);
      RemoveCallbacksOn(manipulator, manipulator->GetManipulateNotification()->GetName(), ruler);
      manipulator->RemoveRepToManipulate(rep);
      KOR2DManipulator::Destroy(manipulator);
    }
    ruler->Erase();
  }
}

void KOREditorDocument::DeleteFunctionCB(KORCommand*, KORNotification*, void* iCurve)
{
  auto* curve = static_cast<KORGraphicFunction*>(iCurve);
  // A curve that is no longer in the document (deleted by an earlier click) is left alone.
  if (!curve || !GetGraphicFunctions()->Locate(curve))
    return;
  KORYAxis* axis = curve->GetYAxis();
  RemFunction(curve);
  RemoveRulers(curve);
  if (axis)
    axis->DetachFunction(curve, 1);
  if (axis && axis->GetAttachedFunction()->Size() == 0)
    axis->Undisplay(nullptr);
  if (KOR2DViewer* viewer = GetViewer())
    viewer->Draw();
  if (KOR2DViewer* viewer = GetCaptionViewer())
    viewer->Draw();
  // The click is still being handled by the curve's manipulator: the curve goes after it.
  std::erase(_ownedCurves, curve);
  curve->RequestDelayedDestruction();
}

// Editor mode.

void KOREditorDocument::EditorMode()
{
  if (_editorFrame)
    return;
  _state = 1;
  if (_deleteMode)
    ExitDelete();
  if (_clickMode == ClickMode::Ruler)
    _clickMode = ClickMode::Normal;
  KORGraphicFunction* active = GetActiveFunction();
  if (!active)
  {
    Notice("Editor");
    _state = 0;
    SetCheck(_editor, kDocUnset);
    return;
  }
  SetLockState(1);
  KORListPtrKORGraphicFunction* curves = GetGraphicFunctions();
  if (curves->Size() > 1)
  {
    _savedCount = curves->Size();
    _savedVisibilities = new int[_savedCount];
    for (int i = 1; i <= _savedCount; ++i)
    {
      KORGraphicFunction* curve = (*curves)[i];
      const int visibility = curve->GetVisibility();
      _savedVisibilities[i - 1] = visibility;
      if (i > 1)
        curve->SetVisibility(visibility & ~1, 0);
    }
  }
  _editorFrame = new KORDialogEditor(active, this, _zone);
}

void KOREditorDocument::ExitEditor()
{
  if (_savedVisibilities)
  {
    KORListPtrKORGraphicFunction* curves = GetGraphicFunctions();
    const int count = std::min(_savedCount, curves->Size());
    for (int i = 1; i <= count; ++i)
      (*curves)[i]->SetVisibility(_savedVisibilities[i - 1], 0);
    delete[] _savedVisibilities;
    _savedVisibilities = nullptr;
    _savedCount = 0;
  }
  delete _editorFrame;
  _editorFrame = nullptr;
  SetLockState(0);
  SetCheck(_editor, kDocUnset);
  _state = 0;
  Refresh();
}

// Clicks, refresh and end.

void KOREditorDocument::ChangeActiveFunction(KORCommand* iManipulator, KORNotification* iNotification, void* iCurve)
{
  switch (_clickMode)
  {
  case ClickMode::Ruler:
    ActivateRuler(iManipulator, iNotification, iCurve);
    return;
  case ClickMode::Delete:
    DeleteFunctionCB(iManipulator, iNotification, iCurve);
    return;
  case ClickMode::Normal:
    KORXYPlotDocument::ChangeActiveFunction(iManipulator, iNotification, iCurve);
    return;
  }
}

void KOREditorDocument::DisplayEditorMarks()
{
  KORListPtrKORInterval* intervals = _editorFrame->GetInterval();
  if (!intervals)
    return;
  for (KORInterval* interval : *intervals)
  {
    interval->Update();
    interval->Display(interval->GetViewer() ? interval->GetViewer() : GetViewer());
  }
  KORGraphicFunction* curve = _editorFrame->GetGraphicFunction();
  KORFunction* function = curve ? curve->GetFunction() : nullptr;
  KORListPtrKORPrimaryFunction* pieces = function ? function->GetPrimaryFunctions() : nullptr;
  const int count = pieces ? function->GetNumberOfPrimaryFunction() : 0;
  for (int i = 1; i <= count; ++i)
  {
    KORPrimaryFunction* piece = (*pieces)[i];
    KORListPtrKORConstraint* constraints = piece ? piece->GetConstraints() : nullptr;
    if (!constraints)
      continue;
    std::stable_sort(constraints->begin(), constraints->end(),
                     [](KORConstraint* a, KORConstraint* b) { return KORConstraint::CompareKind(a, b) < 0; });
    for (KORConstraint* constraint : *constraints)
    {
      if (!constraint)
        continue;
      constraint->Update();
      constraint->Display(constraint->GetViewer() ? constraint->GetViewer() : GetViewer());
    }
  }
}

void KOREditorDocument::Refresh()
{
  if (_inRefresh)
    return;
  _inRefresh = true;
  KORXYPlotDocument::Refresh();
  if (_state != 0 && _editorFrame)
    DisplayEditorMarks();
  Reframe();
  _inRefresh = false;
}

void KOREditorDocument::Reframe()
{
  if (_inReframe)
    return;
  _inReframe = true;
  if (_state == 0)
    KORXYPlotDocument::Reframe();
  else
  {
    // The frame is computed without the editor mode's marks, which the refresh then puts back.
    _state = 0;
    KORXYPlotDocument::Reframe();
    _state = 1;
    Refresh();
  }
  _inReframe = false;
}

void KOREditorDocument::EndEditorDocument()
{
  CloseModes();
  SendNotification(this, GetFECloseNotification());
}
