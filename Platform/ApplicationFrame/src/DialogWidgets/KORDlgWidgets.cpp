#include "KORDialogNotification.h"
#include "KORDlgCheckButton.h"
#include "KORDlgDialog.h"
#include "KORDlgEditor.h"
#include "KORDlgPushButton.h"
#include "KORDlgRadioButton.h"
#include "KORUserEvent.h"

namespace
{
// "1" or "0" from a test's Modify of a button; anything else is refused.
bool ReadButtonState(const KORUserEvent& iEvent, int& oState)
{
  if (iEvent.text != "1" && iEvent.text != "0")
    return false;
  oState = iEvent.text == "1" ? 0x40000 : 0x80000;
  return true;
}
} // namespace

KORDlgDialog::KORDlgDialog(KORDialog* iParent, const char* iName, unsigned long iStyle)
  : KORDialog(iParent, iName, iStyle)
{
  KORDialog::SetVisibility(4);
}

KORNotification* KORDlgDialog::GetDiaOKNotification() const
{
  static KORDialogNotification notification("KORDlgDiaOKNotification");
  return &notification;
}

KORNotification* KORDlgDialog::GetDiaAPPLYNotification() const
{
  static KORDialogNotification notification("KORDlgDiaAPPLYNotification");
  return &notification;
}

KORNotification* KORDlgDialog::GetDiaCANCELNotification() const
{
  static KORDialogNotification notification("KORDlgDiaCANCELNotification");
  return &notification;
}

bool KORDlgDialog::HandleUserEvent(const KORUserEvent& iEvent)
{
  switch (iEvent.kind)
  {
  case KORUserEvent::OK:
    Send(GetDiaOKNotification());
    return true;
  case KORUserEvent::Apply:
    Send(GetDiaAPPLYNotification());
    return true;
  case KORUserEvent::Cancel:
    Send(GetDiaCANCELNotification());
    return true;
  default:
    return KORDialog::HandleUserEvent(iEvent);
  }
}

KORNotification* KORDlgPushButton::GetPushBActivateNotification() const
{
  static KORDialogNotification notification("KORDlgPushBActivateNotification");
  return &notification;
}

bool KORDlgPushButton::HandleUserEvent(const KORUserEvent& iEvent)
{
  if (iEvent.kind != KORUserEvent::Activate)
    return false;
  Send(GetPushBActivateNotification());
  return true;
}

KORNotification* KORDlgCheckButton::GetChkBModifyNotification() const
{
  static KORDialogNotification notification("KORDlgChkBModifyNotification");
  return &notification;
}

bool KORDlgCheckButton::HandleUserEvent(const KORUserEvent& iEvent)
{
  if (iEvent.kind != KORUserEvent::Modify || !ReadButtonState(iEvent, _state))
    return false;
  Send(GetChkBModifyNotification());
  return true;
}

KORNotification* KORDlgRadioButton::GetRadBModifyNotification() const
{
  static KORDialogNotification notification("KORDlgRadBModifyNotification");
  return &notification;
}

bool KORDlgRadioButton::HandleUserEvent(const KORUserEvent& iEvent)
{
  int state = 0;
  if (iEvent.kind != KORUserEvent::Modify || !ReadButtonState(iEvent, state))
    return false;
  if (state == 0x40000 && GetDialogParent())
  {
    for (KORDialog* sibling : GetDialogParent()->GetChildren())
    {
      if (sibling != this && dynamic_cast<KORDlgRadioButton*>(sibling))
        static_cast<KORDlgRadioButton*>(sibling)->_state = 0x80000;
    }
  }
  _state = state;
  Send(GetRadBModifyNotification());
  return true;
}

KORNotification* KORDlgEditor::GetEditModifyNotification() const
{
  static KORDialogNotification notification("KORDlgEditModifyNotification");
  return &notification;
}

bool KORDlgEditor::HandleUserEvent(const KORUserEvent& iEvent)
{
  if (iEvent.kind != KORUserEvent::Modify)
    return false;
  _text = iEvent.text;
  Send(GetEditModifyNotification());
  return true;
}
