#include "KORCloseBox.h"

#include "KORApplicationFrame.h"
#include "KORCloseNotification.h"
#include "KORCommandHeader.h"
#include "KORDiaNoEngine.h"
#include "KORDlgWindow.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORFMNotify.h"
#include "KORFileMenuNames.h"
#include "KORFileMenuSessionDocuments.h"
#include "KORFrmEditor.h"
#include "KORIExecLogEnv.h"
#include "KORIPersistent.h"
#include "KORVAApplication.h"
#include "KORVADocument.h"
#include "SaveBox.h"
#include "TraceFileCommand.h"

namespace
{
constexpr unsigned long CloseBoxQuestionStyle = 0x1000200;
constexpr int CloseBoxHidden = 4;
constexpr int CloseBoxShown = 2;
constexpr int CloseBoxActivateAgain = 1;

void CloseBoxTrace(const char* iText) { KORTraceFileCommandLine(iText); }
} // namespace

KORCloseBox::KORCloseBox(KORDocument* iDocument) : KORCommand("KORCloseBox", 0), _document(iDocument) {}

KORCloseBox::~KORCloseBox()
{
  // The panel and the Save command may outlive the close: neither may call it back.
  const KOREventLoop& loop = KOREventLoop::Current();
  if (_save && loop.IsAlive(_save))
    RemoveSubscriberCallbacks(_save);
  if (_panel && loop.IsAlive(_panel))
  {
    RemoveSubscriberCallbacks(_panel);
    _panel->SetVisibility(CloseBoxHidden);
    _panel->RequestDelayedDestruction();
  }
}

const char* KORCloseBox::CloseCancelled() { return "KORCloseBoxCloseCancelledEvt"; }

const char* KORCloseBox::CloseDeleted() { return "KORCloseBoxCloseDeletedEvt"; }

KORStatusChangeRC KORCloseBox::Desactivate(KORCommand*, KORNotification*)
{
  _deactivated = 1;
  return 0;
}

KORStatusChangeRC KORCloseBox::Cancel(KORCommand*, KORNotification*)
{
  _cancelled = 1;
  return 0;
}

KORStatusChangeRC KORCloseBox::Activate(KORCommand*, KORNotification*)
{
  // Once ended, a late activation finds nothing to do. While the question waits for its answer or
  // the Save command runs, an activation (the framework giving the focus back, in whatever order)
  // must not close: the close waits for the answer or the save's end, which activates it again.
  if (_ended || _panel || _waitingForSave)
    return 0;
  if (_asked)
  {
    CloseAndRemove();
    return 0;
  }
  if (!_document)
  {
    _editor = KORFrmEditor::GetCurrentEditor();
    _document = _editor ? _editor->GetDocument() : nullptr;
  }
  else
  {
    _editor = KORFindEditorOf(_document);
  }
  if (!_editor && !_document)
  {
    End();
    return 0;
  }
  if (KORIExecLogEnv::IsLogActive())
    KORIExecLogEnv::LogForbidden();
  _asked = 1;
  KORIPersistent_var persistent(_document);
  _dirty = persistent && persistent->IsDirty() ? 1 : 0;
  if (!_dirty)
  {
    CloseAndRemove();
    return 0;
  }
  const KORCommandHeader* save = KORCommandHeader::GetHeaderFromList("FileSave");
  if (!save || !save->GetAvailability())
  {
    CloseBoxTrace("!!! Incoherence: the document is dirty and Command Save is not available !!!");
    CloseAndRemove();
    return 0;
  }
  AskQuestion();
  return 0;
}

void KORCloseBox::AskQuestion()
{
  const KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  _panel = new KORFMNotify(frame ? frame->GetMainWindow() : nullptr, "Panel2", CloseBoxQuestionStyle);
  KORUnicodeString title;
  KORUnicodeString text;
  if (_panel->GetResourceValueFromKey(_titleKey.CastToCharPtr(), title) &&
      _panel->GetResourceValueFromKey("confirmText", text))
  {
    KORUnicodeString path(_document ? _document->StorageName().c_str() : "");
    KORUnicodeString name;
    KORUnicodeString directory;
    ExploseUnicodeName(path, name, directory);
    _panel->SetTitle(title);
    _panel->SetText(text + name + KORUnicodeString(" ?"));
  }
  else
  {
    CloseBoxTrace("!!! Problem in reading msgcatalog : KORFMNotify !!!");
  }
  AddAnalyseNotificationCB(_panel, _panel->GetWindCloseNotification(), &KORCloseBox::AnswerCancel, nullptr);
  AddAnalyseNotificationCB(_panel, _panel->GetNfyCancelNotification(), &KORCloseBox::AnswerCancel, nullptr);
  AddAnalyseNotificationCB(_panel, _panel->GetNfyNoNotification(), &KORCloseBox::AnswerNo, nullptr);
  AddAnalyseNotificationCB(_panel, _panel->GetNfyYesNotification(), &KORCloseBox::AnswerYes, nullptr);
  _panel->SetVisibility(CloseBoxShown);
}

void KORCloseBox::HidePanel()
{
  if (!_panel)
    return;
  RemoveSubscriberCallbacks(_panel);
  _panel->SetVisibility(CloseBoxHidden);
  _panel->RequestDelayedDestruction();
  _panel = nullptr;
}

void KORCloseBox::AnswerCancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  HidePanel();
  Dispatch(CloseCancelled());
  End();
}

void KORCloseBox::AnswerNo(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  HidePanel();
  CloseAndRemove();
}

void KORCloseBox::AnswerYes(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  HidePanel();
  if (_editor)
  {
    CloseBoxTrace("On purge les logs");
    _editor->GetNoEngine()->Empty();
  }
  _waitingForSave = 1;
  _save = new SaveBox(_document, 1);
  AddCallback(_save, SaveBox::HasBeenDeleted(), &KORCloseBox::BackToClose, nullptr);
  AddCallback(_save, SaveBox::SaveCancelled(), &KORCloseBox::StopClose, nullptr);
}

void KORCloseBox::BackToClose(KORCallbackEvent, void*, KORNotification* iNotification, KORCallbackData, KORCallback)
{
  // The Save command's end is heard once, whatever it sends afterwards.
  if (_save)
    RemoveSubscriberCallbacks(_save);
  _save = nullptr;
  if (iNotification && std::string(iNotification->GetName()) == "KORCloseNotification")
  {
    const auto* told = static_cast<const KORCloseNotification*>(iNotification);
    if (told->IsSaved())
    {
      _saved = 1;
      _fileName = told->GetFileName();
    }
    if (told->IsExported(_exportText))
    {
      _exported = 1;
      _fileName = told->GetFileName();
    }
  }
  _waitingForSave = 0;
  // A save that ended without writing the document (no editor to save from, for one) must not let the
  // close drop the changes the user asked to keep: the close is then cancelled like a refused save.
  KORIPersistent_var persistent(_document);
  if (_closeWanted && !_saved && !_exported && persistent && persistent->IsDirty())
    StopClose(nullptr, nullptr, nullptr, nullptr, 0);
  RequestStatusChange(CloseBoxActivateAgain);
}

void KORCloseBox::StopClose(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_closeWanted)
    return;
  _closeWanted = 0;
  Dispatch(CloseCancelled());
}

void KORCloseBox::CloseAndRemove()
{
  if (KORIExecLogEnv::IsLogActive())
  {
    // The journal must hold the steps: they are replayed as calls on the document's automation object.
    KORIExecLogEnv::LogAuthorized();
    const KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
    KORVAApplication* application = frame ? frame->GetApplication() : nullptr;
    if (application && _document)
      application->SetActiveDocument(_document);
    if (KORVADocument* automation = application ? application->GetActiveDocument() : nullptr)
    {
      if (_saved)
        automation->SaveAs(_fileName.ConvertToChar());
      if (_exported)
        automation->ExportData(_fileName.ConvertToChar(), _exportText.ConvertToChar());
      if (_closeWanted)
        automation->Close();
    }
    _saved = 0;
    _exported = 0;
    End();
    return;
  }
  if (_closeWanted)
  {
    if (_editor)
    {
      _editor->GetNoEngine()->Empty();
      _editor->ReleaseWorkingObjects();
      _editor->CloseWindows();
    }
    if (_keepDocument)
    {
      // The document stays loaded; only its editors go.
      while (KORFrmEditor* editor = KORFindEditorOf(_document))
      {
        editor->CloseWindows();
        KORApplicationFrame::GetFrame()->DeleteEditor(editor);
      }
    }
    else
    {
      KORDiscardDocument(_document);
    }
    _editor = nullptr;
  }
  End();
}

void KORCloseBox::End()
{
  _ended = 1;
  RequestDelayedDestruction();
  Dispatch(CloseDeleted());
}

void KORCloseBox::Dispatch(const char* iEvent) { GetCallbackManager()->DispatchCallbacks(iEvent, nullptr, this); }

extern "C" KORCommand* fctCreateKORCloseBox() { return new KORCloseBox(nullptr); }
