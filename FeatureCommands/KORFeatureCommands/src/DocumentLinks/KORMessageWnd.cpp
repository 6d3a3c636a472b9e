#include "KORMessageWnd.h"

extern "C" KORCommand* fctCreateKORMessageWnd() { return new KORMessageWnd(); }

KORMessageWnd::KORMessageWnd() : KORFrmNotify(nullptr, "MessageWnd", 0x100200)
{
  SetText(GetResourceValueFromKey("Text"));
  AddAnalyseNotificationCB(this, GetNfyOKNotification(), &KORMessageWnd::Close, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &KORMessageWnd::Close, nullptr);
  SetVisibility(2);
}

std::string KORMessageWnd::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("KORMessageWnd") : KORFrmNotify::GetResourceFilename(iLevel - 1);
}

void KORMessageWnd::Close(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  SetVisibility(4);
  RequestDelayedDestruction();
}
