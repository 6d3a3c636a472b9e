#include "KORDialogNotification.h"
#include "KORDlgFile.h"
#include "KORDlgNotify.h"
#include "KOREventLoop.h"
#include "KORUserEvent.h"

KORDlgNotify::KORDlgNotify(KORDialog* iParent, const char* iName, unsigned long iStyle)
  : KORDialog(iParent, iName, iStyle)
{
  KORDialog::SetVisibility(4);
}

void KORDlgNotify::SetVisibility(int iVisibility)
{
  const bool asked = iVisibility == 2 && GetVisibility() != 2;
  KORDialog::SetVisibility(iVisibility);
  if (asked)
    KOREventLoop::Current().Ask(this, GetTitle().GetText(), _text.GetText());
}

int KORDlgNotify::DisplayBlocked()
{
  KOREventLoop& loop = KOREventLoop::Current();
  KORDialog::SetVisibility(2);
  KORUserEvent answer;
  const bool answered = loop.AskBlocked(this, GetTitle().GetText(), _text.GetText(), answer);
  KORDialog::SetVisibility(4);
  if (!answered)
    return 0;
  int code = 0;
  if (answer.kind == KORUserEvent::OK && HasOK())
    code = 1;
  else if (answer.kind == KORUserEvent::Cancel && HasCancel())
    code = 2;
  else if (answer.kind == KORUserEvent::Yes && HasYesNo())
    code = 3;
  else if (answer.kind == KORUserEvent::No && HasYesNo())
    code = 4;
  else if (answer.kind == KORUserEvent::Close)
    code = 5;
  if (!code)
    loop.AddFailure(GetName() + " has no button for the scripted answer");
  return code;
}

int KORDlgNotify::HasOK() const { return (GetStyle() & 0x300000) ? 1 : 0; }

int KORDlgNotify::HasCancel() const { return (GetStyle() & 0x1200000) ? 1 : 0; }

int KORDlgNotify::HasYesNo() const { return (GetStyle() & 0x1800000) ? 1 : 0; }

KORNotification* KORDlgNotify::GetNfyOKNotification() const
{
  static KORDialogNotification notification("KORDlgNfyOKNotification");
  return &notification;
}

KORNotification* KORDlgNotify::GetNfyCancelNotification() const
{
  static KORDialogNotification notification("KORDlgNfyCancelNotification");
  return &notification;
}

KORNotification* KORDlgNotify::GetNfyYesNotification() const
{
  static KORDialogNotification notification("KORDlgNfyYesNotification");
  return &notification;
}

KORNotification* KORDlgNotify::GetNfyNoNotification() const
{
  static KORDialogNotification notification("KORDlgNfyNoNotification");
  return &notification;
}

bool KORDlgNotify::HandleUserEvent(const KORUserEvent& iEvent)
{
  KORNotification* notification = nullptr;
  if (iEvent.kind == KORUserEvent::OK && HasOK())
    notification = GetNfyOKNotification();
  else if (iEvent.kind == KORUserEvent::Cancel && HasCancel())
    notification = GetNfyCancelNotification();
  else if (iEvent.kind == KORUserEvent::Yes && HasYesNo())
    notification = GetNfyYesNotification();
  else if (iEvent.kind == KORUserEvent::No && HasYesNo())
    notification = GetNfyNoNotification();
  if (!notification)
    return KORDialog::HandleUserEvent(iEvent);
  Send(notification);
  return true;
}

KORDlgFile::KORDlgFile(KORDialog* iParent, const char* iName, unsigned long iStyle)
  : KORDlgDialog(iParent, iName, iStyle)
{
}

void KORDlgFile::SetVisibility(int iVisibility)
{
  const bool asked = iVisibility == 2 && GetVisibility() != 2;
  KORDlgDialog::SetVisibility(iVisibility);
  if (asked)
    KOREventLoop::Current().Ask(this, GetTitle().GetText(), _directory.GetText());
}

void KORDlgFile::SetFilterStrings(const KORUnicodeString* iNames, const KORUnicodeString* iPatterns, int iCount)
{
  _filterNames.clear();
  _filterPatterns.clear();
  if (!iNames || !iPatterns || iCount <= 0)
    return;
  _filterNames.assign(iNames, iNames + iCount);
  _filterPatterns.assign(iPatterns, iPatterns + iCount);
}

void KORDlgFile::GetSelection(KORUnicodeString& oName) const
{
  oName = _selection.empty() ? KORUnicodeString() : _selection.front();
}

void KORDlgFile::GetSelection(KORUnicodeString* oNames, int iSize) const
{
  for (int i = 0; oNames && i < iSize && i < GetSelectionCount(); ++i)
    oNames[i] = _selection[i];
}

bool KORDlgFile::HandleUserEvent(const KORUserEvent& iEvent)
{
  if (iEvent.kind == KORUserEvent::OK)
  {
    if (iEvent.files.empty() || iEvent.filterIndex < 0 ||
        (GetFilterCount() > 0 && iEvent.filterIndex >= GetFilterCount()))
      return false;
    _selection.assign(iEvent.files.begin(), iEvent.files.end());
    _activeFilter = iEvent.filterIndex;
  }
  else if (iEvent.kind == KORUserEvent::Apply)
  {
    return false;
  }
  return KORDlgDialog::HandleUserEvent(iEvent);
}
