#include "KORExitBox.h"

#include "KORApplicationFrame.h"
#include "KORBrpGraph.h"
#include "KORBrpGraphSection.h"
#include "KORCloseBox.h"
#include "KORDocument.h"
#include "KORFileMenuSessionDocuments.h"
#include "KORFrmEditor.h"
#include "KORIDBConnection.h"
#include "KORIExecLogEnv.h"
#include "KORRoll.h"
#include "KORSession.h"
#include "UndoJournal.h"

#include <string>
#include <vector>

namespace
{
constexpr int ExitBoxActivateAgain = 1;
} // namespace

KORExitBox::KORExitBox() : KORCommand("KORExitBox", 0) {}

KORExitBox::~KORExitBox() = default;

KORStatusChangeRC KORExitBox::Cancel(KORCommand*, KORNotification*) { return 0; }

KORStatusChangeRC KORExitBox::Activate(KORCommand*, KORNotification*)
{
  if (KORIExecLogEnv::IsLogActive() && !_journalDone)
  {
    // The journal ends with the quit, once however many closes the exit runs.
    _journalDone = 1;
    KORIExecLogEnv::InsertLogItem("Quit", "KORVAApplication");
    KORIExecLogEnv::CloseLog();
    UndoJournal::End();
  }
  if (!_continue)
  {
    StopExit();
    return 0;
  }
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  if (!editor)
  {
    EndSession();
    return 0;
  }
  // An editor still current after its close ended (the close did not remove it) would be closed
  // again forever: the exit stops as after a cancel.
  if (editor == _lastEditor)
  {
    StopExit();
    return 0;
  }
  _lastEditor = editor;
  KORDocument* document = editor->GetDocument();
  if (document && !_closed.Locate(document))
    _closed.Append(document);
  auto* close = new KORCloseBox(nullptr);
  close->SetTitleKey("ExitTitle");
  close->SetKeepDocument(1);
  AddCallback(close, KORCloseBox::CloseCancelled(), &KORExitBox::CloseWasCancelled, nullptr);
  AddCallback(close, KORCloseBox::CloseDeleted(), &KORExitBox::CloseEnded, nullptr);
  return 0;
}

void KORExitBox::CloseWasCancelled(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  _continue = 0;
}

void KORExitBox::CloseEnded(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  RequestStatusChange(ExitBoxActivateAgain);
}

void KORExitBox::EndSession()
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (KORSession* session = KORSession::GetPtrSession())
  {
    // The session's documents are kept past it and then released here, the references being the
    // exit's: a document left referenced by nobody would never be freed.
    const std::vector<KORDocument*> documents = session->ListDocuments();
    const std::string name = session->GetName();
    if (KORSession::Delete_Session(name.c_str(), 0, 1) == 0)
    {
      for (KORDocument* document : documents)
      {
        KORBrpGraph* graph = KORFindDocumentNamingGraph(document);
        document->Release();
        if (graph)
          graph->Release();
      }
    }
  }
  _closed.RemoveAll();
  if (KORRoll* roll = KORRoll::GetMain())
    roll->SessionEnd();
  if (!frame)
  {
    RequestDelayedDestruction();
    return;
  }
  if (KORIDBConnection* connection = frame->GetDBConnection())
    connection->Disconnect();
  frame->Destroy();
  RequestDelayedDestruction();
}

void KORExitBox::StopExit()
{
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
    frame->SetBusyCursor();
  // The last document is the one whose close stopped the exit: it stays open.
  KORDocument* kept = _closed[_closed.Size()];
  for (KORDocument* document : _closed)
  {
    if (document != kept)
      KORDiscardDocument(document);
  }
  _closed.RemoveAll();
  RequestDelayedDestruction();
}

extern "C" KORCommand* fctCreateKORExitBox() { return new KORExitBox; }
