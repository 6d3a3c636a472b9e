#include "KORRestoreRollBox.h"

#include "KORApplicationFrame.h"
#include "KORAutosaveServices.h"
#include "KORCloseBox.h"
#include "KORDocument.h"
#include "KORFrmEditor.h"
#include "KORIBackup.h"
#include "KORRoll.h"
#include "KORSession.h"
#include "KORSessionExtension.h"
#include "KORTrace.h"

#include <algorithm>
#include <vector>

KORRestoreRollBox::KORRestoreRollBox() : KORCommand("KORRestoreRollBox", 0)
{
  KORSessionExtension::Register();
  // The roll trace lives as long as the process, as the roll manager's other state.
  if (!TraceRoll)
    TraceRoll = new KORTrace("RollSession", "To follow roll actions", 0, "STDERR", 1024);
}

KORStatusChangeRC KORRestoreRollBox::Activate(KORCommand*, KORNotification*)
{
  if (_state == CloseCancelled)
  {
    RequestDelayedDestruction();
    return 0;
  }
  if (!KORFrmEditor::GetCurrentEditor() && _state == Initial)
    _state = Restoring;
  if (_state == Restoring)
  {
    const KORStatusChangeRC result = Restore();
    if (result != 0)
      return result;
  }
  KORFrmEditor* current = KORFrmEditor::GetCurrentEditor();
  if (current && _state != Restoring)
  {
    // Documents are still open: the current one is closed first, and the command waits.
    auto* close = new KORCloseBox(nullptr);
    close->SetTitleKey("CurrentSessionCloseTitle");
    AddCallback(close, KORCloseBox::CloseCancelled(), &KORRestoreRollBox::RestoreEnvironnementCancelled, nullptr);
    AddCallback(close, KORCloseBox::CloseDeleted(), &KORRestoreRollBox::RetrieveFocus, nullptr);
    return 0;
  }
  KORAutosaveTrace(_state == Restoring || current ? "Restore of the session succeeded\n"
                                                  : "Nothing restored\n");
  RequestDelayedDestruction();
  return 0;
}

KORStatusChangeRC KORRestoreRollBox::Restore()
{
  KORSession* session = KORSession::GetPtrSession();
  if (session)
    for (KORDocument* document : session->ListDocuments())
      KORAutosaveTrace("Open document %s\n", (document->StorageName() + " (" + document->GetType() + ")").c_str());
  // The restored documents follow those open now; the session's own starter, which the restore goes
  // through, moves behind them.
  const std::size_t before =
    session ? static_cast<std::size_t>(std::count_if(session->ListDocuments().begin(), session->ListDocuments().end(),
                                                     [](const KORDocument* d) { return d->GetType() != "starter"; }))
            : 0;
  if (!session)
    session = KORSession::Create_Session("test session");
  KORIBackup* backup = KORAutosaveSessionBackup();
  if (!backup)
  {
    RequestDelayedDestruction();
    return 1;
  }
  if (backup->Rollout() != 0)
    _state = NothingRestored;
  backup->Release();
  if (_state == NothingRestored)
    return 0;
  // A copy: removing the starter below changes the session's list.
  const std::vector<KORDocument*> documents = session->ListDocuments();
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  for (std::size_t i = before; i < documents.size(); ++i)
  {
    if (documents[i]->GetClsIdEditor() == IID{})
      continue;
    KORFrmEditor* editor = frame ? frame->CreateEditor(documents[i]) : nullptr;
    if (!editor)
    {
      _state = NothingRestored;
      return 0;
    }
    editor->CreateDefaultWindow();
    editor->ActivateWindow();
  }
  for (std::size_t i = before; i < documents.size(); ++i)
  {
    if (documents[i]->GetType() == "starter")
    {
      session->RemoveDocument(documents[i]);
      return 0;
    }
  }
  _state = NothingRestored;
  return 0;
}

KORStatusChangeRC KORRestoreRollBox::Cancel(KORCommand*, KORNotification*) { return 0; }

void KORRestoreRollBox::RestoreEnvironnementCancelled(KORCallbackEvent, void*, KORNotification*, KORCallbackData,
                                                      KORCallback)
{
  _state = CloseCancelled;
}

void KORRestoreRollBox::RetrieveFocus(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  RequestStatusChange(1);
}

KORCommand* fctCreateKORRestoreRollBox() { return new KORRestoreRollBox; }
