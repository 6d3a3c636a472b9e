#include "SaveBox.h"

#include "KORApplicationFrame.h"
#include "KORCloseNotification.h"
#include "KORDiaNoEngine.h"
#include "KORDlgWindow.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORFMNotify.h"
#include "KORFileMenuActiveDocument.h"
#include "KORFileMenuDocuments.h"
#include "KORFileMenuNames.h"
#include "KORFrmEditor.h"
#include "KORGetEnv.h"
#include "KORIExecLogEnv.h"
#include "KORIPersistent.h"
#include "KORISaveLoadError.h"
#include "KORListPtrKORDocument.h"
#include "KOROleDocument.h"
#include "KORSaveCommandTexts.h"
#include "KORSaveLoadError.h"
#include "KORSession.h"
#include "KORString.h"
#include "KORUnicodeString.h"
#include "KORVAApplication.h"
#include "SavAsBoxDialog.h"
#include "TraceFileCommand.h"

#include <memory>
#include <string>

namespace
{
constexpr unsigned long SaveBoxOkOnlyStyle = 0x8100200;
constexpr unsigned long SaveBoxOkCancelStyle = 0x8200200;
constexpr unsigned long SaveBoxDialogStyle = 0x1801200;
constexpr int SaveBoxStatusMessage = 3;

void SaveBoxTrace(const std::string& iText) { KORTraceFileCommandLine(iText.c_str()); }

KORUnicodeString SaveBoxMessage(const char* iKey) { return KORSaveCommandMessage(iKey); }

KORDialog* SaveBoxMainWindow(const KORApplicationFrame* iFrame)
{
  return iFrame ? iFrame->GetMainWindow() : nullptr;
}

// The resource texts of the keys, in order; false at the first key missing.
bool SaveBoxReadResources(const KORFMNotify& iPanel, std::initializer_list<std::pair<const char*, KORUnicodeString*>> iKeys)
{
  for (const auto& [key, text] : iKeys)
  {
    if (!iPanel.GetResourceValueFromKey(key, *text))
      return false;
  }
  return true;
}
} // namespace

SaveBox::SaveBox(KORDocument* iDocument, int iFromClose) : SaveBox(0, iDocument, iFromClose) {}

SaveBox::SaveBox(KORCommandMode iMode, KORDocument* iDocument, int iFromClose)
  : KORCommand("SaveBox", iMode), _Document(iDocument), _frame(KORApplicationFrame::GetFrame()), _FromClose(iFromClose)
{
  SaveBoxTrace("==> SaveBox::SaveBox");
}

SaveBox::~SaveBox()
{
  SaveBoxTrace("==> SaveBox::~SaveBox");
  // The panels and the dialog may outlive the command: none of them may call it back.
  const KOREventLoop& loop = KOREventLoop::Current();
  for (KORCommand* publisher : {static_cast<KORCommand*>(_errorPanel), static_cast<KORCommand*>(_confirmPanel),
                                static_cast<KORCommand*>(_dialog)})
  {
    if (publisher && loop.IsAlive(publisher))
      RemoveSubscriberCallbacks(publisher);
  }
  if (_dialog && loop.IsAlive(_dialog))
    _dialog->RequestDelayedDestruction();
  delete _pendingList;
}

const char* SaveBox::SaveCancelled() { return "SaveBoxSaveCancelledEvt"; }

const char* SaveBox::HasBeenDeleted() { return "SaveBoxHasBeenDeletedEvt"; }

KORStatusChangeRC SaveBox::Cancel(KORCommand*, KORNotification*)
{
  SaveBoxTrace("==> SaveBox::Cancel");
  _activated = 0;
  return 0;
}

KORStatusChangeRC SaveBox::Activate(KORCommand*, KORNotification*)
{
  SaveBoxTrace("==> SaveBox::Activate");
  if (_activated)
  {
    End();
    return 0;
  }
  _activated = 1;
  _writeFailed = false;
  _session = KORSession::GetPtrSession();
  if (_session)
  {
    if (KORISaveLoadError* errors = _session->GetSaveLoadError())
      errors->SetError(nullptr);
    _session->SetErrorFlag(0);
  }
  _editor = KORFrmEditor::GetCurrentEditor();
  if (!_Document)
  {
    KORDocument* document = _editor ? _editor->GetDocument() : nullptr;
    KORDocument* edited = document;
    if (!IsActiveDocument(_editor, document, edited))
    {
      SaveBoxTrace("Sauvegarde du document edite en contexte");
      document = edited;
    }
    _Document = document;
  }
  if (!_editor || !_Document)
  {
    End();
    return 0;
  }
  if (_Document->ComputeReadOnly())
  {
    SaveBoxTrace("+_+_+_+ ReadOnly +_+_+_+");
    ShowReadOnlyPanel();
    return 0;
  }
  SaveBoxTrace("+_+_+_+ ReadWrite +_+_+_+");
  if (!_Document->IsSaved())
  {
    SaveBoxTrace("First save on this document");
    CreateDialogBox(KORString("Panel1"));
    return 0;
  }
  SaveBoxTrace("It is not the first save on this document");
  KORIPersistent_var persistent(_Document);
  if (persistent && persistent->IsDirty())
  {
    SaveBoxTrace("The document is dirty");
    if (KORIExecLogEnv::IsLogActive())
      SaveThroughAutomation();
    else
      BuildListAndSave();
    return 0;
  }
  SaveBoxTrace("Cannot Save: No Doc or Doc Not Dirty");
  if (_frame)
    _frame->SetMessage(SaveBoxMessage(persistent ? "NoDirtyDocMsg" : "NoDocMsg"), SaveBoxStatusMessage);
  if (!persistent)
    ManageErrors(true);
  End();
  return 0;
}

void SaveBox::End()
{
  // No panel of the command may outlive it: nobody would answer it.
  CloseConfirmationPanel();
  if (_errorPanel)
  {
    RemoveSubscriberCallbacks(_errorPanel);
    _errorPanel->SetVisibility(4);
    _errorPanel->RequestDelayedDestruction();
    _errorPanel = nullptr;
  }
  RequestDelayedDestruction();
  Dispatch(HasBeenDeleted(), nullptr);
}

void SaveBox::Dispatch(const char* iEvent, KORNotification* iNotification)
{
  GetCallbackManager()->DispatchCallbacks(iEvent, iNotification, this);
}

// The journal must hold the call: the document's own automation object saves it.
void SaveBox::SaveThroughAutomation()
{
  KORVAApplication* application = _frame ? _frame->GetApplication() : nullptr;
  KORVADocument* automation = application ? application->GetDocumentObject(_Document) : nullptr;
  const HRESULT result = automation ? automation->Save() : E_FAIL;
  // A save that was not done is reported as a failure, never as a success.
  if (FAILED(result))
    NoteWriteFailed();
  InformFrame();
}

void SaveBox::BuildListAndSave()
{
  auto list = std::make_unique<KORListPtrKORDocument>();
  KORListPtrKORDocument* filled = list.get();
  GetListDocumentToSave(_Document, filled);
  if (_DocumentsNotToSave)
  {
    for (KORDocument* excluded : *_DocumentsNotToSave)
      list->RemoveValue(excluded);
  }
  const bool several = list->Size() > 1;
  bool dirtyPointed = false;
  bool embeddedPointed = false;
  if (_session)
  {
    for (KORDocument* pointed : _session->GetListOfPointedDocument(_Document))
    {
      if (IsToBeSaved(pointed) && !list->Locate(pointed))
        dirtyPointed = true;
      if (pointed->IsEmbedded())
        embeddedPointed = true;
      if (dirtyPointed && embeddedPointed)
        break;
    }
  }
  if ((several || dirtyPointed || embeddedPointed) && _Confirm == 1)
  {
    delete _pendingList;
    _pendingList = list.release();
    ShowConfirmationPanel(several, dirtyPointed, embeddedPointed);
    return;
  }
  LaunchFinalSaveOperations(nullptr, nullptr, nullptr, list.release(), 0);
}

void SaveBox::ShowReadOnlyPanel()
{
  SaveBoxTrace("==> SaveBox::ShowReadOnlyPanel");
  _errorPanel = new KORFMNotify(SaveBoxMainWindow(_frame), "WarningReadOnly", SaveBoxOkOnlyStyle);
  const KORUnicodeString name(_Document->StorageName());
  KORUnicodeString title;
  KORUnicodeString text;
  if (SaveBoxReadResources(*_errorPanel, {{"SaveTitle", &title}, {"ReadOnlyText", &text}}))
  {
    text = text + KORUnicodeString("\n (") + name + KORUnicodeString(")");
  }
  else
  {
    SaveBoxTrace("!!! Problem while reading catalog :: KORFMNotify !!!");
    title = KORUnicodeString("Save");
    text = KORUnicodeString("This item is ReadOnly.\n(") + name + KORUnicodeString(")");
  }
  _errorPanel->SetTitle(title);
  _errorPanel->SetText(text);
  SubscribeToErrorPanel(false);
  _errorPanel->SetVisibility(2);
}

void SaveBox::SubscribeToErrorPanel(bool iEnded)
{
  KORFMNotify* panel = _errorPanel;
  if (!iEnded)
  {
    AddAnalyseNotificationCB(panel, panel->GetNfyOKNotification(), &SaveBox::info_cancel, nullptr);
    AddAnalyseNotificationCB(panel, panel->GetWindCloseNotification(), &SaveBox::info_cancel, nullptr);
    return;
  }
  // The command is gone when the user answers: the panel only closes itself.
  auto close = [panel](KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) {
    panel->SetVisibility(4);
    panel->RequestDelayedDestruction();
  };
  panel->AddCallbackFunction(panel, panel->GetNfyOKNotification()->GetName(), close, nullptr);
  panel->AddCallbackFunction(panel, panel->GetWindCloseNotification()->GetName(), close, nullptr);
}

void SaveBox::ShowConfirmationPanel(bool iSeveral, bool iDirtyPointed, bool iEmbeddedPointed)
{
  SaveBoxTrace("==> SaveBox::ShowConfirmationPanel");
  _confirmPanel = new KORFMNotify(SaveBoxMainWindow(_frame), "MyNotifyWindow", SaveBoxOkCancelStyle);
  KORUnicodeString full(_Document->StorageName());
  KORUnicodeString name;
  KORUnicodeString directory;
  ExploseUnicodeName(full, name, directory);

  struct Line
  {
    bool applies;
    const char* key;
    const char* fixed;
  };
  const Line lines[] = {
    {iSeveral, "SeveralDocToSaveMessage", " activates other document save operations."},
    {iDirtyPointed, "DirtyPointedDocMessage", " points at a modified document that won't be saved."},
    {iEmbeddedPointed, "EmbeddedPointedDocMessage", " has a link on an OLE embedded object : possible data loss."},
  };
  KORUnicodeString title;
  KORUnicodeString question;
  KORUnicodeString texts[3];
  bool found = _confirmPanel->GetResourceValueFromKey("SaveTitle", title) != 0;
  for (int i = 0; found && i < 3; ++i)
    found = !lines[i].applies || _confirmPanel->GetResourceValueFromKey(lines[i].key, texts[i]);
  found = found && _confirmPanel->GetResourceValueFromKey("ProceedMessage", question);
  if (!found)
  {
    SaveBoxTrace("!!! Problem in reading msgcatalog : KORFMNotify !!!");
    title = KORUnicodeString("Save");
    for (int i = 0; i < 3; ++i)
      texts[i] = KORUnicodeString(lines[i].fixed);
    question = KORUnicodeString("Do you want to proceed ?");
  }
  KORUnicodeString text = name + KORUnicodeString("\n");
  for (int i = 0; i < 3; ++i)
  {
    if (lines[i].applies)
      text = text + texts[i] + KORUnicodeString("\n");
  }
  text = text + question;
  _confirmPanel->SetTitle(title);
  _confirmPanel->SetText(text);
  AddAnalyseNotificationCB(_confirmPanel, _confirmPanel->GetWindCloseNotification(), &SaveBox::DialogWasCancelled,
                           nullptr);
  AddAnalyseNotificationCB(_confirmPanel, _confirmPanel->GetNfyCancelNotification(), &SaveBox::DialogWasCancelled,
                           nullptr);
  AddAnalyseNotificationCB(_confirmPanel, _confirmPanel->GetNfyOKNotification(), &SaveBox::LaunchFinalSaveOperations,
                           _pendingList);
  _confirmPanel->SetVisibility(2);
}

void SaveBox::CloseConfirmationPanel()
{
  if (!_confirmPanel)
    return;
  RemoveSubscriberCallbacks(_confirmPanel);
  _confirmPanel->SetVisibility(4);
  _confirmPanel->RequestDelayedDestruction();
  _confirmPanel = nullptr;
}

void SaveBox::LaunchFinalSaveOperations(KORCallbackEvent, void*, KORNotification*, KORCallbackData iList, KORCallback)
{
  SaveBoxTrace("==> SaveBox::LaunchFinalSaveOperations");
  std::unique_ptr<KORListPtrKORDocument> list(static_cast<KORListPtrKORDocument*>(iList));
  if (list.get() == _pendingList)
    _pendingList = nullptr;
  if (_confirmPanel)
  {
    CloseConfirmationPanel();
    if (_frame)
      _frame->SetBusyCursor();
  }
  if (KORGetEnv("PURGE_ON_SAVE") && _editor)
  {
    if (KORDiaNoEngine* engine = _editor->GetNoEngine())
      engine->Empty();
  }
  KOROleDocument* ole = _editor ? _editor->GetOleDocument() : nullptr;
  for (int i = list ? list->Size() : 0; i >= 1; --i)
  {
    KORDocument* document = (*list)[i];
    HRESULT written = S_OK;
    if (document == _Document && document->IsEmbedded())
    {
      if (ole)
        written = ole->SaveEmbed();
    }
    else if (KORIPersistent_var persistent(document); persistent)
    {
      KORUnicodeString name(document->StorageName());
      KORUnicodeString path;
      GetPath(name, path);
      if (path.GetText().empty())
      {
        // A pulled-in document without a folder goes beside the main document.
        KORUnicodeString main(_Document->StorageName());
        KORUnicodeString target;
        ReplaceName(main, name, target);
        written = persistent->SaveAs(target.ConvertToChar(), 0);
      }
      else
      {
        written = persistent->Save();
      }
      if (i == 1 && ole && SUCCEEDED(written))
        ole->NotifySave();
    }
    // The write's own answer counts as much as the session's flag, which only a session can hold.
    if (FAILED(written))
      NoteWriteFailed();
    if (_writeFailed || (_session && _session->GetErrorFlag()))
    {
      SaveBoxTrace("pb de sauvegarde : numero " + std::to_string(i));
      _Document = document;
      break;
    }
    MarkSaveTransaction(document);
  }
  list.reset();
  InformFrame();
}

void SaveBox::NoteWriteFailed()
{
  _writeFailed = true;
  if (_session)
    _session->SetErrorFlag(1);
}

void SaveBox::InformFrame()
{
  SaveBoxTrace("==> SaveBox::InformFrame");
  KORUnicodeString name;
  KORUnicodeString type;
  GetUnicodeName(_Document, name, type);
  KORISaveLoadError* errors = _session ? _session->GetSaveLoadError() : nullptr;
  const bool failed = _writeFailed || (_session && (_session->GetErrorFlag() || (errors && errors->GetError())));
  KORUnicodeString text;
  if (failed)
  {
    text = SaveBoxMessage("SaveProblemMsg") + name + SaveBoxMessage("SaveAbortMsg");
    Dispatch(SaveCancelled(), nullptr);
    ManageErrors();
  }
  else
  {
    text = name + SaveBoxMessage("SavedMsg");
    Dispatch(HasBeenDeleted(), nullptr);
    RequestDelayedDestruction();
  }
  if (_frame)
  {
    _frame->SetMessage(text, SaveBoxStatusMessage);
    _frame->SetMessage(text, 0);
  }
}

void SaveBox::ManageErrors(bool iEnded)
{
  SaveBoxTrace("==> SaveBox::ManageErrors");
  if (_errorPanel)
  {
    Dispatch(HasBeenDeleted(), nullptr);
    return;
  }
  KORISaveLoadError* errors = _session ? _session->GetSaveLoadError() : nullptr;
  const KORSaveLoadError* pending = errors ? errors->GetError() : nullptr;
  KORSaveLoadError unknown(29, "ERR_0029", "KORFMSaveLoadError");
  if (!pending)
  {
    unknown.SetParameters(1, _Document ? _Document->StorageName().c_str() : "");
    pending = &unknown;
  }
  _errorPanel = new KORFMNotify(SaveBoxMainWindow(_frame), "WarningSaveAborted", SaveBoxOkOnlyStyle);
  KORUnicodeString title;
  if (!_errorPanel->GetResourceValueFromKey("SaveTitle", title))
    title = KORUnicodeString("Save");
  _errorPanel->SetTitle(title);
  _errorPanel->SetText(KORUnicodeString(pending->GetNLSMessage()));
  SubscribeToErrorPanel(iEnded);
  _errorPanel->SetVisibility(2);
  if (iEnded)
    _errorPanel = nullptr;
}

void SaveBox::info_cancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  SaveBoxTrace("==> SaveBox::info_cancel");
  if (_errorPanel)
  {
    RemoveSubscriberCallbacks(_errorPanel);
    _errorPanel->SetVisibility(4);
    _errorPanel->RequestDelayedDestruction();
    _errorPanel = nullptr;
  }
  CreateDialogBox(KORString("Panel2"));
}

void SaveBox::CreateDialogBox(const KORString& iName)
{
  SaveBoxTrace("==> SaveBox::CreateDialogBox");
  if (_frame)
    _frame->SetBusyCursor();
  if (_dialog)
  {
    RemoveSubscriberCallbacks(_dialog);
    _dialog->RequestDelayedDestruction();
  }
  _dialog = new SavAsBoxDialog(SaveBoxMainWindow(_frame), iName.GetText(), SaveBoxDialogStyle, _Document, _FromClose);
  _dialog->_DocumentsNotToSave = _DocumentsNotToSave;
  // The dialog tells its outcome once its own checks and save are done, never on the raw buttons.
  AddAnalyseNotificationCB(_dialog, _dialog->GetSavedNotification(), &SaveBox::Bye, nullptr);
  AddAnalyseNotificationCB(_dialog, _dialog->GetCancelledNotification(), &SaveBox::DialogWasCancelled, nullptr);
}

void SaveBox::Bye(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  SaveBoxTrace("==> SaveBox::Bye");
  CloseConfirmationPanel();
  int saved = 0;
  int exported = 0;
  KORUnicodeString name;
  KORUnicodeString format;
  if (_dialog)
  {
    _dialog->SetVisibility(4);
    _dialog->GetInformationForClose(saved, name, exported, format);
  }
  std::unique_ptr<KORCloseNotification> notification;
  if (saved || exported)
    notification = std::make_unique<KORCloseNotification>(static_cast<unsigned char>(saved), name, exported, format);
  RequestDelayedDestruction();
  Dispatch(HasBeenDeleted(), notification.get());
}

void SaveBox::DialogWasCancelled(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  SaveBoxTrace("==> SaveBox::DialogWasCancelled");
  CloseConfirmationPanel();
  delete _pendingList;
  _pendingList = nullptr;
  if (_dialog)
    _dialog->SetVisibility(4);
  Dispatch(SaveCancelled(), nullptr);
  RequestDelayedDestruction();
  Dispatch(HasBeenDeleted(), nullptr);
}

extern "C" KORCommand* fctCreateSaveBox() { return new SaveBox(nullptr, 0); }
