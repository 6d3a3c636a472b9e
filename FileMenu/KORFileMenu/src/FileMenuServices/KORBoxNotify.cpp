#include "KORBoxNotify.h"

namespace
{
constexpr unsigned long KORBoxNotifyStyle = 0x8100200;
}

KORBoxNotify::KORBoxNotify(KORDialog* iParent, const KORString& iName, TypeMode iMode)
  : KORFrmNotify(iParent, iName.CastToCharPtr(), KORBoxNotifyStyle), _mode(iMode)
{
  const std::string kind = KindOf(iMode);
  KORUnicodeString text;
  if (GetResourceValueFromKey((kind + "Title").c_str(), text))
    SetTitle(text);
  if (GetResourceValueFromKey((kind + "Text").c_str(), text))
    SetText(text);
  AddAnalyseNotificationCB(this, GetNfyOKNotification(), &KORBoxNotify::CloseBox, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &KORBoxNotify::CloseBox, nullptr);
}

const char* KORBoxNotify::KindOf(int iMode)
{
  static const char* const kinds[] = {"New", "Open", "Close", "Save", "SaveAs", "Exit", "", "NewFrom", "SaveAll",
                                      "SaveAllAs"};
  return iMode >= 0 && iMode <= SaveAllAs ? kinds[iMode] : "";
}

void KORBoxNotify::CloseBox(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  SetVisibility(4);
  RequestDelayedDestruction();
}
