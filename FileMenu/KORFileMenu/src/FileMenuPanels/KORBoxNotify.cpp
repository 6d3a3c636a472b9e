#include "KORBoxNotify.h"

#include "KORString.h"
#include "TraceFileCommand.h"

namespace
{
// The resource prefix of a mode, null for none.
const char* BoxNotifyPrefix(int iMode)
{
  static const char* const prefixes[] = {"New",  "Open",    "Close",   "Save",   "SaveAs",
                                         "Exit", nullptr,   "NewFrom", "SaveAll", "SaveAllAs"};
  return iMode >= 0 && iMode <= 9 ? prefixes[iMode] : nullptr;
}
} // namespace

KORBoxNotify::KORBoxNotify(KORDialog* iParent, const KORString& iName, TypeMode iMode)
  : KORFrmNotify(iParent, iName.CastToCharPtr(), 0x8100200), _parentDialog(iParent)
{
  if (const char* prefix = BoxNotifyPrefix(static_cast<int>(iMode)))
  {
    const std::string kind = prefix;
    KORUnicodeString title, text;
    if (GetResourceValueFromKey((kind + "Title").c_str(), title) && GetResourceValueFromKey((kind + "Text").c_str(), text))
    {
      SetTitle(title);
      SetText(text);
    }
    else
      KORTraceFileCommandLine("!!! Problem in reading msgcatalog : KORBoxNotify !!!");
  }
  AddAnalyseNotificationCB(this, GetNfyOKNotification(), &KORBoxNotify::cb_OK_Warning, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &KORBoxNotify::cb_OK_Warning, nullptr);
}

std::string KORBoxNotify::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("KORBoxNotify") : KORFrmNotify::GetResourceFilename(iLevel - 1);
}

void KORBoxNotify::cb_OK_Warning(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  RequestDelayedDestruction();
}
