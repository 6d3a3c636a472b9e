#include "KORBoxNotify.h"
#include "KORFMNotify.h"

#include "TraceFileCommand.h"

KORFMNotify::KORFMNotify(KORDialog* iParent, const std::string& iName, unsigned long iStyle)
  : KORFrmNotify(iParent, iName.c_str(), iStyle)
{
}

std::string KORFMNotify::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("KORFMNotify") : KORFrmNotify::GetResourceFilename(iLevel - 1);
}

KORBoxNotify::KORBoxNotify(KORDialog* iParent, const std::string& iName, TypeMode iMode)
  : KORFrmNotify(iParent, iName.c_str(), 0x8100200), _parentDialog(iParent)
{
  const std::string prefix = Prefix(iMode);
  if (!prefix.empty())
  {
    KORUnicodeString title, text;
    if (GetResourceValueFromKey((prefix + "Title").c_str(), title) &&
        GetResourceValueFromKey((prefix + "Text").c_str(), text))
    {
      SetTitle(title);
      SetText(text);
    }
    else
    {
      KORTraceFileCommandLine("!!! Problem in reading msgcatalog : KORBoxNotify !!!");
    }
  }
  AddAnalyseNotificationCB(this, GetNfyOKNotification(), &KORBoxNotify::cb_OK_Warning, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &KORBoxNotify::cb_OK_Warning, nullptr);
}

std::string KORBoxNotify::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("KORBoxNotify") : KORFrmNotify::GetResourceFilename(iLevel - 1);
}

const char* KORBoxNotify::Prefix(int iMode)
{
  static const char* const prefixes[] = {"New", "Open", "Close", "Save", "SaveAs", "Exit",
                                         "",    "NewFrom", "SaveAll", "SaveAllAs"};
  return iMode >= 0 && iMode <= SaveAllAs ? prefixes[iMode] : "";
}

void KORBoxNotify::cb_OK_Warning(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  SetVisibility(4);
  RequestDelayedDestruction();
}
