#include "KORSiFiShuttleDialog.h"

#include "KORDlgCheckButton.h"
#include "KORDlgEditor.h"
#include "KORDlgSelectorList.h"
#include "KORDlgFrame.h"
#include "KORDlgLabel.h"
#include "KORDlgPushButton.h"
#include "KORDlgRadioButton.h"
#include "KORISiList.h"
#include "KORISiListFactory.h"
#include "KORISiShuttle.h"
#include "KORMathAxis.h"
#include "KORMathTransformation.h"
#include "KORSiFiShuttle_3DCompassSnap.h"
#include "KORSiFiShuttle_SiDrivableObject.h"
#include "KORSiFiShuttle_SiShuttle.h"
#include "KORSiLaNameChangeFrame2.h"
#include "KORSiMuListSelectionFrame.h"
#include "KORSiMuManipController.h"
#include "KORSiMuObjectChangeNotification.h"
#include "KORSiMuServices.h"

#include <cstdlib>

namespace
{
constexpr int KORShuttleDialogChecked = 0x40000;
constexpr int KORShuttleDialogUnchecked = 0x80000;

KORSiFiShuttle_SiDrivableObject* KORShuttleDialogDrivable(KORISiShuttle* iShuttle)
{
  return KORSiFiShuttle_SiDrivableObject::Of(iShuttle);
}

void KORShuttleDialogAxisOnly(KORISiShuttle* iShuttle, int iOn)
{
  if (KORSiFiShuttle_SiDrivableObject* drivable = KORShuttleDialogDrivable(iShuttle))
    drivable->SetAxisOnlyMode(iOn);
}
} // namespace

KORSiFiShuttleDialog::KORSiFiShuttleDialog(KORDialog* iParent, KORISiShuttle* iShuttle)
  : KORDlgDialog(iParent, "ShuttleEdition", 0x1001c00), _shuttle(iShuttle)
{
  if (_shuttle)
    _shuttle->AddRef();
  KORShuttleDialogAxisOnly(_shuttle, 0);
  SetTitle(GetResourceValueFromKey("Window"));

  _def = new KORDlgFrame(this, "Def", 0);
  if (std::getenv("TRQ_FIT"))
    _anchors = new KORDlgFrame(this, "Anchors", 0);

  _nameFrame = new KORSiLaNameChangeFrame2(_def, "name", 0x80000, _shuttle);
  _listFrame = new KORSiMuListSelectionFrame(_def, "List", 0x80000, 0x402, "");
  if (_shuttle)
  {
    KORISiList* first = _shuttle->GetProductList(0);
    _listFrame->SetList(first);
    if (first)
      first->Release();
    _listFrame->SetListFactory(_shuttle);
  }
  _listFrame->Activate(this, nullptr);

  if (_anchors)
    BuildAnchorsFrame();

  _moveLabel = new KORDlgLabel(_def, "lmove", 0);
  _moveFrame = new KORDlgFrame(_def, "fmove", 0x80000);
  _shuttleRadio = new KORDlgRadioButton(_moveFrame, "Shuttle", 0);
  _axisRadio = new KORDlgRadioButton(_moveFrame, "Axis", 0);
  _shuttleRadio->SetState(KORShuttleDialogChecked);
  _axisRadio->SetState(KORShuttleDialogUnchecked);
  if (KORSiFiShuttle_SiShuttle::IsUsedInExperiment(_shuttle))
    _axisRadio->SetSensitivity(16);

  _def->SetHorizontalAttachment(0, 1, {_nameFrame->GetLabel(), _nameFrame->GetEditor()});
  _def->SetHorizontalAttachment(1, 1, {_listFrame->GetLabel(), _listFrame->GetLines()});
  _def->SetHorizontalAttachment(2, 1, {_moveLabel, _moveFrame});
  _moveFrame->SetVerticalAttachment(0, 1, {_shuttleRadio, _axisRadio});
  Attach4Sides(_def);
  if (_anchors)
    Attach4Sides(_anchors);

  AddCallback(_listFrame, "KORSiMuObjectChangeNotification", &KORSiFiShuttleDialog::OnListChanged, nullptr);
  AddAnalyseNotificationCB(_shuttleRadio, _shuttleRadio->GetRadBModifyNotification(),
                           &KORSiFiShuttleDialog::OnMoveMode, nullptr);
  AddAnalyseNotificationCB(_axisRadio, _axisRadio->GetRadBModifyNotification(), &KORSiFiShuttleDialog::OnMoveMode,
                           nullptr);
  SetVisibility(2);
}

void KORSiFiShuttleDialog::BuildAnchorsFrame()
{
  _newButton = new KORDlgPushButton(_anchors, "New", 0);
  _deleteButton = new KORDlgPushButton(_anchors, "Delete", 0);
  _axesCheck = new KORDlgCheckButton(_anchors, "Axises are visible", 0);
  _axesCheck->SetState(_shuttle && _shuttle->GetAxisVisibility() ? KORShuttleDialogChecked : KORShuttleDialogUnchecked);
  _anchors->SetVerticalAttachment(0, 1, {_newButton, _deleteButton, _axesCheck});
  AddAnalyseNotificationCB(_newButton, _newButton->GetPushBActivateNotification(), &KORSiFiShuttleDialog::OnNew,
                           nullptr);
  AddAnalyseNotificationCB(_deleteButton, _deleteButton->GetPushBActivateNotification(),
                           &KORSiFiShuttleDialog::OnDelete, nullptr);
  AddAnalyseNotificationCB(_axesCheck, _axesCheck->GetChkBModifyNotification(), &KORSiFiShuttleDialog::OnAxes,
                           nullptr);
}

KORSiFiShuttleDialog::~KORSiFiShuttleDialog()
{
  if (_shuttle)
    _shuttle->Release();
}

std::string KORSiFiShuttleDialog::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("KORSiFiShuttleDialog") : KORDlgDialog::GetResourceFilename(iLevel);
}

KORStatusChangeRC KORSiFiShuttleDialog::Activate(KORCommand* iFromClient, KORNotification* iNotification)
{
  if (_listFrame)
    _listFrame->Activate(iFromClient, iNotification);
  return 0;
}

KORStatusChangeRC KORSiFiShuttleDialog::Desactivate(KORCommand* iFromClient, KORNotification* iNotification)
{
  if (_listFrame)
    _listFrame->Desactivate(iFromClient, iNotification);
  return 0;
}

void KORSiFiShuttleDialog::Clean()
{
  KORShuttleDialogAxisOnly(_shuttle, 0);
  for (KORDlgFrame* frame : {static_cast<KORDlgFrame*>(_nameFrame), static_cast<KORDlgFrame*>(_listFrame)})
  {
    if (!frame)
      continue;
    RemoveSubscriberCallbacks(frame);
    frame->SetFather(nullptr);
    frame->RequestDelayedDestruction();
  }
  if (_nameFrame)
    _nameFrame->Clean();
  if (_listFrame)
    _listFrame->Clean();
  _nameFrame = nullptr;
  _listFrame = nullptr;
}

void KORSiFiShuttleDialog::OnListChanged(KORCallbackEvent, void*, KORNotification* iNotification, KORCallbackData,
                                         KORCallback)
{
  // Subscribed to that class of notification only.
  const auto* change = static_cast<const KORSiMuObjectChangeNotification*>(iNotification);
  KORISiList_var list(change ? change->GetObject() : nullptr);
  if (_shuttle && list)
    _shuttle->SetProductList(list, 0);
}

void KORSiFiShuttleDialog::ChooseMoveMode()
{
  KORShuttleDialogAxisOnly(_shuttle, _axisRadio->GetState() == KORShuttleDialogChecked ? 1 : 0);
}

void KORSiFiShuttleDialog::OnMoveMode(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ChooseMoveMode();
}

void KORSiFiShuttleDialog::NewAnchor()
{
  KORSiMuManipController* controller = KORSiMuManipController::GetManipController(_shuttle);
  if (!controller || !_shuttle)
    return;
  KORMathAxis compass;
  controller->GetPosition(compass);
  const KORMathTransformation placed(KORMathAxis(), compass);
  KORMathTransformation anchor0;
  KORMathTransformation inverse;
  if (!_shuttle->GetAnchor(anchor0, 0) || !anchor0.Inverse(inverse))
    return;
  _shuttle->SetAnchor(inverse * placed, -1);
  if (KORSiFiShuttle_3DCompassSnap* snap = KORSiFiShuttle_3DCompassSnap::Of(_shuttle))
    snap->SetSelectedAnchor(_shuttle->GetNbAnchors() - 1);
  KORSiMuModifyModelEvent(_shuttle, nullptr);
}

void KORSiFiShuttleDialog::OnNew(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  NewAnchor();
}

void KORSiFiShuttleDialog::DeleteAnchor()
{
  if (!_shuttle)
    return;
  int selected = -1;
  if (KORSiFiShuttle_3DCompassSnap* snap = KORSiFiShuttle_3DCompassSnap::Of(_shuttle))
  {
    selected = snap->GetSelectedAnchor();
    snap->SetSelectedAnchor(-1);
  }
  if (selected >= 0)
    _shuttle->RemoveAnchor(selected);
  KORSiMuModifyModelEvent(_shuttle, nullptr);
}

void KORSiFiShuttleDialog::OnDelete(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  DeleteAnchor();
}

void KORSiFiShuttleDialog::ShowAxes(int iVisible)
{
  if (!_shuttle)
    return;
  _shuttle->SetAxisVisibility(iVisible);
  KORSiMuModifyModelEvent(_shuttle, nullptr);
}

void KORSiFiShuttleDialog::OnAxes(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ShowAxes(_axesCheck->GetState() == KORShuttleDialogChecked ? 1 : 0);
}
