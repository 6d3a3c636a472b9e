#include "KORBoxNotify.h"

#include "TraceFileCommand.h"

#include <iterator>
#include <string>

KORBoxNotify::KORBoxNotify(KORDialog* iParent, const KORString& iName, TypeMode iMode)
  : KORFrmNotify(iParent, iName.CastToCharPtr(), 0x8100200), _parentDialog(iParent), _mode(iMode)
{
  const std::string kind = KindOf(iMode);
  if (!kind.empty())
  {
    KORUnicodeString title;
    KORUnicodeString text;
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
  return iLevel == 0 ? std::string("KORBoxNotify") : KORFrmNotify::GetResourceFilename(iLevel);
}

const char* KORBoxNotify::KindOf(int iMode)
{
  static const char* const kinds[] = {"New", "Open", "Close", "Save", "SaveAs", "Exit", "", "NewFrom", "SaveAll",
                                      "SaveAllAs"};
  return iMode >= 0 && iMode < static_cast<int>(std::size(kinds)) ? kinds[iMode] : "";
}

void KORBoxNotify::cb_OK_Warning(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  RequestDelayedDestruction();
}
