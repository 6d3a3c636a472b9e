#include "KORFEPopup.h"

KORFEPopup::KORFEPopup(KORDialog* iParent, const KORString& iName, unsigned long iStyle)
  : KORDlgDialog(iParent, iName.CastToCharPtr(), iStyle)
{
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &KORFEPopup::DoApplyAndExit, nullptr);
  AddAnalyseNotificationCB(this, GetDiaAPPLYNotification(), &KORFEPopup::DoApply, nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &KORFEPopup::DoCancel, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &KORFEPopup::DoCloseWindow, nullptr);
}

KORFEPopup::~KORFEPopup() = default;

void KORFEPopup::ApplyAndExit() { CloseWindow(); }

void KORFEPopup::Apply() {}

void KORFEPopup::Cancel() { CloseWindow(); }

void KORFEPopup::CloseWindow() { RequestDelayedDestruction(); }

void KORFEPopup::DoApplyAndExit(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ApplyAndExit();
}

void KORFEPopup::DoApply(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) { Apply(); }

void KORFEPopup::DoCancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) { Cancel(); }

void KORFEPopup::DoCloseWindow(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  CloseWindow();
}
