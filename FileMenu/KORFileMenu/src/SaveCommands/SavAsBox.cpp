#include "SavAsBox.h"

#include "KORApplicationFrame.h"
#include "KORBoxNotify.h"
#include "KOREventLoop.h"
#include "KORFileMenuActiveDocument.h"
#include "KORDlgWindow.h"
#include "KORFrmEditor.h"
#include "KORSaveCommandTexts.h"
#include "KORString.h"
#include "SavAsBoxDialog.h"
#include "TraceFileCommand.h"

#include <string>

KORCommand* fctCreateSavAsBox() { return new SavAsBox; }

SavAsBox::SavAsBox() : KORCommand("SavAsBox", 0), _frame(KORApplicationFrame::GetFrame())
{
  KORTraceFileCommandLine("==> SavAsBox::SavAsBox");
}

SavAsBox::~SavAsBox()
{
  // The frame's end may have deleted the dialog with the main window already.
  if (_dialog && KOREventLoop::Current().IsAlive(_dialog))
    delete _dialog;
  _dialog = nullptr;
  _warning = nullptr;
  _frame = nullptr;
}

const char* SavAsBox::SaveCancelled() { return "SavAsBoxSaveCancelledEvt"; }

const char* SavAsBox::HasBeenDeleted() { return "SavAsBoxHasBeenDeletedEvt"; }

KORStatusChangeRC SavAsBox::Activate(KORCommand*, KORNotification*)
{
  if (_active)
    return 0;
  _active = 1;
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  KORDocument* document = editor ? editor->GetDocument() : nullptr;
  // An editor working on a part of another document saves the document really edited.
  KORDocument* edited = nullptr;
  if (document && !IsActiveDocument(editor, document, edited) && edited)
  {
    KORTraceFileCommandLine("Sauvegarde du document edite en contexte");
    document = edited;
  }
  KORDlgWindow* mainWindow = _frame ? _frame->GetMainWindow() : nullptr;
  if (!document)
  {
    _warning = new KORBoxNotify(mainWindow, "warnDlg", KORBoxNotify::SaveAs);
    _warning->SetVisibility(2);
    return 0;
  }
  KORTraceFileCommandLine("Appel a save as box dialog");
  if (_frame)
    _frame->SetBusyCursor();
  _dialog = new SavAsBoxDialog(mainWindow, "Panel1", 0x1801200, document, 0);
  AddAnalyseNotificationCB(_dialog, _dialog->GetSavedNotification(), &SavAsBox::ByeOK, nullptr);
  AddAnalyseNotificationCB(_dialog, _dialog->GetCancelledNotification(), &SavAsBox::ByeKO, nullptr);
  return 0;
}

KORStatusChangeRC SavAsBox::Cancel(KORCommand*, KORNotification*)
{
  _active = 0;
  RequestDelayedDestruction();
  return 0;
}

void SavAsBox::End(const char* iMessageKey, const char* iEvent)
{
  if (_frame)
    _frame->SetMessage(KORSaveCommandMessage(iMessageKey), 0);
  if (_dialog)
    _dialog->SetVisibility(4);
  GetCallbackManager()->DispatchCallbacks(iEvent, nullptr, this);
  RequestDelayedDestruction();
}

void SavAsBox::ByeOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  End("DocSavedMsg", HasBeenDeleted());
}

void SavAsBox::ByeKO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  End("DocNotSavedMsg", SaveCancelled());
}
