#include "KORCommRoll.h"

#include "KORApplication.h"
#include "KORApplicationFrame.h"
#include "KORAutosaveServices.h"
#include "KORCommandHeader.h"
#include "KORDirectory.h"
#include "KORDlgWindow.h"
#include "KORDocument.h"
#include "KORFMNotify.h"
#include "KORFileServices.h"
#include "KORFrmEditor.h"
#include "KORGetAppArgFM.h"
#include "KORIBackup.h"
#include "KORRoll.h"
#include "KORSession.h"
#include "KORSessionExtension.h"
#include "KORSettingRepository.h"
#include "KORString.h"
#include "KORUnicodeString.h"

#include <cstdlib>
#include <string>

namespace
{
const std::string* KORRollWorkSpace()
{
  KORRoll* roll = KORRoll::GetMain();
  return roll && !roll->GetRollWS().empty() ? &roll->GetRollWS() : nullptr;
}

bool KORIsRollFile(const KORUnicodeString& iName) { return !iName.GetText().empty() && iName.GetText()[0] != '.'; }

void KORStartByName(const char* iName, void* iArgument)
{
  KORCommandHeader* header = KORCommandHeader::GetHeaderFromList(iName);
  // The header list keeps a header made here for the rest of the session.
  if (!header)
    header = new KORCommandHeader(iName);
  if (KORApplication* application = KORApplication::MainApplication())
    application->StartCommand(header, iArgument);
}
} // namespace

KORCommRoll::KORCommRoll() : KORCommand("KORCommRoll", 0) { KORSessionExtension::Register(); }

// A window still shown belongs to the frame's main window, which deletes it; its callbacks to this
// command end with the command.
KORCommRoll::~KORCommRoll() = default;

int KORCommRoll::ReadTimeRollSetting() { return KORRoll::ReadTimeRollSetting(); }

KORStatusChangeRC KORCommRoll::Activate(KORCommand*, KORNotification*)
{
  _batch = KORGetAppArgFM("BATCH") == 1;
  bool warmStart = false;
  if (KORRollWorkSpace())
  {
    if (ReadTimeRollSetting() == 0)
    {
      RequestDelayedDestruction();
      rmAllRollFiles();
      LaunchDefaultDocument();
      return 0;
    }
    warmStart = ExistRollFile() == 1;
  }
  if (warmStart)
  {
    if (_batch)
      LaunchFinalRolloutOperations(nullptr, nullptr, nullptr);
    else
      ShowNotify("WarmStartAgreementWarning", "WarmStart", "Do you want to recover previous session data ?", 0x8200200,
                 true);
    return 0;
  }
  if (_batch)
  {
    RequestDelayedDestruction();
    rmAllRollFiles();
  }
  else
    ShowNotify("NoWarmStartWarning", "WarmStart", "No warm start available.", 0x8100200, false);
  return 0;
}

KORStatusChangeRC KORCommRoll::Cancel(KORCommand*, KORNotification*)
{
  RequestDelayedDestruction();
  return 0;
}

void KORCommRoll::ShowNotify(const char* iTextKey, const char* iTitle, const char* iText, unsigned long iStyle,
                             bool iQuestion)
{
  ForgetNotify();
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  const bool error = iStyle == 0x10100200;
  _notify = new KORFMNotify(frame ? frame->GetMainWindow() : nullptr,
                            KORString(error ? "ErrorWarmStart" : "WarningWarmStart"), iStyle);
  KORUnicodeString title;
  KORUnicodeString text;
  if (!_notify->GetResourceValueFromKey("WarmStartTitle", title) || !_notify->GetResourceValueFromKey(iTextKey, text))
  {
    KORAutosaveTrace("Problem while reading NLS catalog .\n");
    title = iTitle;
    text = iText;
  }
  _notify->SetTitle(title);
  _notify->SetText(text);
  _okRestores = iQuestion;
  AddAnalyseNotificationCB(_notify, _notify->GetNfyOKNotification(), &KORCommRoll::OnOK, nullptr);
  if (iQuestion)
    AddAnalyseNotificationCB(_notify, _notify->GetNfyCancelNotification(), &KORCommRoll::OnCancel, nullptr);
  AddAnalyseNotificationCB(_notify, _notify->GetWindCloseNotification(), &KORCommRoll::OnCancel, nullptr);
  _notify->SetVisibility(2);
}

void KORCommRoll::ForgetNotify()
{
  if (!_notify)
    return;
  RemoveSubscriberCallbacks(_notify);
  _notify->SetVisibility(4);
  _notify->RequestDelayedDestruction();
  _notify = nullptr;
}

void KORCommRoll::OnOK(KORCallbackEvent, void*, KORNotification* iNotification, KORCallbackData, KORCallback)
{
  if (_okRestores)
    LaunchFinalRolloutOperations(nullptr, iNotification, nullptr);
  else
    info_cancel(nullptr, iNotification, nullptr);
}

void KORCommRoll::OnCancel(KORCallbackEvent, void*, KORNotification* iNotification, KORCallbackData, KORCallback)
{
  info_cancel(nullptr, iNotification, nullptr);
}

void KORCommRoll::LaunchFinalRolloutOperations(KORCommand*, KORNotification*, void*)
{
  ForgetNotify();
  KORSession* session = KORSession::GetPtrSession();
  if (!session)
    session = KORSession::Create_Session("test session");
  bool failed = true;
  if (KORIBackup* backup = KORAutosaveSessionBackup())
  {
    failed = backup->Rollout() != 0;
    backup->Release();
  }
  session = KORSession::GetPtrSession();
  if (!failed && session && !_batch)
  {
    const std::vector<KORDocument*> documents = session->ListDocuments();
    KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
    // A document that had an editor names the interface of its editor; here the frame makes it.
    for (KORDocument* document : documents)
    {
      if (document->GetClsIdEditor() == IID{})
        continue;
      KORFrmEditor* editor = frame ? frame->CreateEditor(document) : nullptr;
      if (!editor)
      {
        failed = true;
        break;
      }
      editor->CreateDefaultWindow();
      editor->ActivateWindow();
    }
    if (!failed && documents.size() >= 2)
    {
      failed = true;
      for (std::size_t i = 1; i < documents.size(); ++i)
      {
        if (documents[i]->GetType() != "starter")
          continue;
        session->RemoveDocument(documents[i]);
        failed = false;
        break;
      }
    }
  }
  if (failed)
  {
    KORSession::Delete_Session("test session", 0, 0);
    if (_batch)
    {
      rmAllRollFiles();
      RequestDelayedDestruction();
    }
    else
      ShowNotify("WarmStartErrorMessage", "WarmStart", "Warm Start operations failed.", 0x10100200, false);
    return;
  }
  if (KORRoll* roll = KORRoll::GetMain())
    roll->RollOutEnd(0);
  RequestDelayedDestruction();
}

void KORCommRoll::info_cancel(KORCommand*, KORNotification*, void*)
{
  ForgetNotify();
  if (rmAllRollFiles() == 0)
    KORAutosaveTrace("Roll files could not all be deleted\n");
  RequestDelayedDestruction();
  LaunchDefaultDocument();
}

int KORCommRoll::rmAllRollFiles()
{
  const std::string* workSpace = KORRollWorkSpace();
  if (!workSpace)
    return 0;
  KORDirectory* directory = nullptr;
  if (KOROpenDirectory(workSpace->c_str(), directory) != 0)
  {
    KORAutosaveTrace("Unexpected error when opening %s\n", workSpace->c_str());
    return 0;
  }
  int result = 1;
  KORUnicodeString name;
  while (KORReadDirectory(directory, name) == 0)
  {
    if (!KORIsRollFile(name))
      continue;
    KORUnicodeString path;
    KORMakePath(KORUnicodeString(*workSpace), name, path);
    if (KORDeleteFile(path.ConvertToChar()) == -1)
      result = 0;
  }
  if (KORCloseDirectory(directory) == -1)
    result = 0;
  return result;
}

int KORCommRoll::ExistRollFile()
{
  const std::string* workSpace = KORRollWorkSpace();
  KORDirectory* directory = nullptr;
  if (!workSpace || KOROpenDirectory(workSpace->c_str(), directory) != 0)
    return 0;
  int found = 0;
  KORUnicodeString name;
  while (!found && KORReadDirectory(directory, name) == 0)
    found = KORIsRollFile(name) ? 1 : 0;
  KORCloseDirectory(directory);
  return found;
}

void KORCommRoll::LaunchDefaultDocument()
{
  KORStartByName("FileNew", const_cast<char*>("Product"));
  KORStartByName("SelectActiveObjectBatch", const_cast<char*>(""));
}

KORCommand* fctCreateKORCommRoll() { return new KORCommRoll; }
