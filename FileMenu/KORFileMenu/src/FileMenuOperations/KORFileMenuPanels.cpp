#include "KORFileMenuPanels.h"

#include "KORApplicationFrame.h"
#include "KORDlgWindow.h"
#include "KORFMNotify.h"
#include "KORFileMenuMethods.h"
#include "TraceFileCommand.h"

#include <memory>
#include <string>

KORUnicodeString KORFileMenuText(const char* iKey, const char* iFallback, const char* iTraceText)
{
  KORUnicodeString text = KORFileMenuMethods::ReadFM_MsgCatalog(iKey, "");
  if (!text.IsNull())
    return text;
  KORTraceFileCommandLine((std::string("!!! ") + iTraceText + " !!!").c_str());
  return KORUnicodeString(iFallback);
}

void KORFileMenuShowMessage(KORBoxNotify::TypeMode iMode, const KORUnicodeString& iText)
{
  const KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (!frame)
    return;
  // The panel asks for its own destruction when answered.
  auto* box = new KORBoxNotify(frame->GetMainWindow(), "warnDlg", iMode);
  box->SetText(iText);
  box->SetVisibility(2);
}

int KORFileMenuAsk(const char* iName, unsigned long iStyle, const KORUnicodeString& iTitle,
                   const KORUnicodeString& iText)
{
  const KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (!frame)
    return 0;
  auto* panel = new KORFMNotify(frame->GetMainWindow(), iName, iStyle);
  panel->SetTitle(iTitle);
  panel->SetText(iText);
  const int answer = panel->DisplayBlocked();
  panel->SetVisibility(4);
  panel->RequestDelayedDestruction();
  return answer;
}

KORUnicodeString KORFileMenuPathInText(const KORUnicodeString& iPath)
{
  constexpr int inlineLength = 60;
  return iPath.GetLengthInChar() > inlineLength ? KORUnicodeString("\n") + iPath + KORUnicodeString("\n") : iPath;
}
