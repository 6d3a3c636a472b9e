#include "KORDialogEditor.h"

#include "KOR2DRep.h"
#include "KOR2DViewer.h"
#include "KORDialogAddConstraint.h"
#include "KORDialogAddFunction.h"
#include "KORDlgContainer.h"
#include "KORDlgLabel.h"
#include "KORDlgNotify.h"
#include "KORDlgPushButton.h"
#include "KOREditorDocument.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORInterval.h"
#include "KORListPtrKORPrimaryFunction.h"

#include <cstring>

namespace
{
struct EditorButtonEntry
{
  const char* name;
  const char* icon;
};
constexpr EditorButtonEntry kPiecesButtons[3] = {
  {"AddFunction", "addfunction"}, {"AddConstraint", "addconstraint"}, {"AddPConstraint", "cbdelet"}};
constexpr EditorButtonEntry kPointButtons[2] = {{"AddPoint", "point"}, {"Delete", "cbdelet"}};
} // namespace

KORDialogEditor::KORDialogEditor(KORGraphicFunction* iCurve, KOREditorDocument* iDocument, KORDlgContainer* iZone)
  : KORDlgFrame(iZone, "NewFunction", 0x80000), _curve(iCurve), _document(iDocument)
{
  if (_document)
  {
    _viewer = _document->GetViewer();
    _polynomial = _document->IsPolynomeDefine();
    _sine = _document->IsSinusDefine();
    _exponential = _document->IsExponentialDefine();
  }
  auto* name = new KORDlgLabel(this, "Name", 0x80000);
  auto* icon = new KORDlgFrame(this, "Icon", 0x80000);
  SetVerticalAttachment(0, 1, {name, icon});
  SetVerticalAttachment(1, 3, {name, icon});

  KORFunction* function = _curve ? _curve->GetFunction() : nullptr;
  const char* className = function ? function->GetClassNameW() : nullptr;
  if (className && std::strcmp(className, "KORFunction") == 0)
    _kind = Pieces;
  else if (className && std::strcmp(className, "KORFunctionPtPt") == 0)
    _kind = PointByPoint;
  if (_kind == Other)
    return;

  const EditorButtonEntry* entries = _kind == Pieces ? kPiecesButtons : kPointButtons;
  const int count = _kind == Pieces ? 3 : 2;
  for (int i = 0; i < count; ++i)
  {
    _buttons[i] = new KORDlgPushButton(icon, entries[i].name);
    _buttons[i]->SetIconName(entries[i].icon);
  }
  if (_kind == Pieces)
  {
    AddAnalyseNotificationCB(_buttons[0], _buttons[0]->GetPushBActivateNotification(), &KORDialogEditor::AddFunctionCB,
                             nullptr);
    AddAnalyseNotificationCB(_buttons[1], _buttons[1]->GetPushBActivateNotification(),
                             &KORDialogEditor::AddConstraintCB, nullptr);
    AddAnalyseNotificationCB(_buttons[2], _buttons[2]->GetPushBActivateNotification(), &KORDialogEditor::DeleteCB,
                             nullptr);
    BuildIntervals();
  }
  else
  {
    // "AddPoint" has no handler yet.
    AddAnalyseNotificationCB(_buttons[1], _buttons[1]->GetPushBActivateNotification(), &KORDialogEditor::DeleteCB,
                             nullptr);
  }
}

void KORDialogEditor::BuildIntervals()
{
  _intervals = new KORListPtrKORInterval;
  _constraintReps = new std::vector<KOR2DRep*>;
  KORFunction* function = _curve->GetFunction();
  KORListPtrKORPrimaryFunction* pieces = function->GetPrimaryFunctions();
  const int count = function->GetNumberOfPrimaryFunction();
  for (int i = 1; pieces && i <= count; ++i)
    _intervals->Append(new KORInterval(_intervals, (*pieces)[i]));
  if (_viewer)
    _viewer->Draw();
}

KORDialogEditor::~KORDialogEditor()
{
  if (_kind == Pieces)
  {
    ExitAddFunction();
    ExitAddConstraint();
    RemoveButtonSubscriptions();
    for (int i = _intervals->Size(); i >= 1; --i)
    {
      KORInterval* interval = (*_intervals)[i];
      _intervals->RemovePosition(i);
      if (interval)
        interval->Erase();
    }
    for (auto it = _constraintReps->rbegin(); it != _constraintReps->rend(); ++it)
    {
      if (_viewer)
        _viewer->RemoveRep(*it);
    }
    delete _constraintReps;
    _constraintReps = nullptr;
    if (_viewer)
      _viewer->Draw();
    delete _intervals;
    _intervals = nullptr;
  }
  else if (_kind == PointByPoint)
    RemoveButtonSubscriptions();
  if (_instructionBox)
  {
    RemoveSubscriberCallbacks(_instructionBox);
    delete _instructionBox;
    _instructionBox = nullptr;
  }
}

void KORDialogEditor::RemoveButtonSubscriptions()
{
  for (KORDlgPushButton* button : _buttons)
  {
    if (button)
      RemoveAnalyseNotificationCB(button, button->GetPushBActivateNotification(), nullptr);
  }
}

KORListPtrKORInterval* KORDialogEditor::GetInterval() { return _intervals; }

KORGraphicFunction* KORDialogEditor::GetGraphicFunction() { return _curve; }

void KORDialogEditor::AddFunctionCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_addFunction)
    return;
  ExitAddConstraint();
  OpenAddFunction();
}

void KORDialogEditor::OpenAddFunction()
{
  _addFunction = new KORDialogAddFunction(_curve, this, _polynomial, _sine, _exponential);
  AddAnalyseNotificationCB(_addFunction, _addFunction->GetDiaCANCELNotification(), &KORDialogEditor::ExitAddFunctionCB,
                           nullptr);
  AddAnalyseNotificationCB(_addFunction, _addFunction->GetDiaOKNotification(), &KORDialogEditor::NextAddFunction,
                           nullptr);
}

void KORDialogEditor::AddConstraintCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_addConstraint)
    return;
  ExitAddFunction();
  _addConstraint = new KORDialogAddConstraint(this);
  AddAnalyseNotificationCB(_addConstraint, _addConstraint->GetWindCloseNotification(),
                           &KORDialogEditor::ExitAddConstraintCB, nullptr);
}

void KORDialogEditor::DeleteCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  // One instruction box at a time.
  if (_instructionBox)
    return;
  _instructionBox = new KORDlgNotify(this, "Delete", 0x100200);
  _instructionBox->SetText("Click the objet to delete");
  AddAnalyseNotificationCB(_instructionBox, _instructionBox->GetNfyOKNotification(), &KORDialogEditor::DeleteInfoPopup,
                           nullptr);
  _instructionBox->SetVisibility(2);
}

void KORDialogEditor::DeleteInfoPopup(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_instructionBox)
    return;
  RemoveAnalyseNotificationCB(_instructionBox, _instructionBox->GetNfyOKNotification(), nullptr);
  // The box is inside its own notification: the loop deletes it after the event.
  _instructionBox->RequestDelayedDestruction();
  _instructionBox = nullptr;
}

void KORDialogEditor::ExitAddFunction()
{
  if (!_addFunction)
    return;
  RemoveAnalyseNotificationCB(_addFunction, _addFunction->GetDiaCANCELNotification(), nullptr);
  RemoveAnalyseNotificationCB(_addFunction, _addFunction->GetDiaOKNotification(), nullptr);
  KORDialogAddFunction* dialog = _addFunction;
  _addFunction = nullptr;
  delete dialog;
}

void KORDialogEditor::ExitAddFunctionCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ExitAddFunction();
}

void KORDialogEditor::NextAddFunction(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ExitAddFunction();
  OpenAddFunction();
}

void KORDialogEditor::ExitAddConstraint()
{
  if (!_addConstraint)
    return;
  RemoveAnalyseNotificationCB(_addConstraint, _addConstraint->GetWindCloseNotification(), nullptr);
  KORDialogAddConstraint* dialog = _addConstraint;
  _addConstraint = nullptr;
  delete dialog;
}

void KORDialogEditor::ExitAddConstraintCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ExitAddConstraint();
}
