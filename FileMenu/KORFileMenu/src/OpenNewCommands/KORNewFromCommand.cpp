#include "KORNewFromCommand.h"

#include "FileMenuOperations/KORFileMenuPanels.h"
#include "KORApplicationFrame.h"
#include "KORDialogState.h"
#include "KORDlgWindow.h"
#include "KORDocument.h"
#include "KORDocumentServices.h"
#include "KORFMNewFromBox.h"
#include "KORFileMenuMethods.h"
#include "KORFileMenuNames.h"
#include "KORFrmEditor.h"
#include "KORIExecLogEnv.h"
#include "KORListPtrKORDocument.h"
#include "KORListValKORUnicodeString.h"
#include "KORPanelAcquisition.h"
#include "KORSaveLoadError.h"
#include "KORVAApplication.h"
#include "OpenEnv.h"

#include <vector>

KORCommand* fctCreateKORNewFromCommand() { return new KORNewFromCommand(); }

KORNewFromCommand::KORNewFromCommand() : KORStateCommand("KORNewFromCommand")
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  _dialog = new KORFMNewFromBox(frame ? frame->GetMainWindow() : nullptr, "NewFrom", 0x2000200);
  OpenEnv* environment = OpenEnv::GetEnv() ? OpenEnv::GetEnv() : OpenEnv::CreateEnv();
  _dialog->SetDirectory(*environment->GetDir());
}

KORNewFromCommand::~KORNewFromCommand()
{
  delete _agent;
  if (_dialog)
    _dialog->RequestDelayedDestruction();
}

void KORNewFromCommand::BuildGraph()
{
  _agent = new KORPanelAcquisition("newFromDialogAcq", _dialog);
  _agent->AcceptOnEvent(_dialog->GetDiaCANCELNotification());
  _agent->AcceptOnEvent(_dialog->GetDiaOKNotification());
  KORDialogState* state = GetInitialState("newFromState");
  state->AddDialogAgent(_agent);
  AddTransition(state, nullptr, IsLastModifiedAgentCondition(_agent, _dialog->GetDiaCANCELNotification()));
  AddTransition(state, nullptr, IsLastModifiedAgentCondition(_agent, _dialog->GetDiaOKNotification()),
                Action(&KORNewFromCommand::OpenNewFrom));
  _dialog->SetVisibility(2);
}

KORStatusChangeRC KORNewFromCommand::Activate(KORCommand*, KORNotification*) { return 0; }

KORStatusChangeRC KORNewFromCommand::Desactivate(KORCommand*, KORNotification*) { return 0; }

KORStatusChangeRC KORNewFromCommand::Cancel(KORCommand*, KORNotification*) { return 0; }

bool KORNewFromCommand::OpenNewFrom(void*)
{
  const int count = _dialog->GetSelectionCount();
  if (count <= 0)
    return true;
  std::vector<KORUnicodeString> chosen(static_cast<std::size_t>(count));
  _dialog->GetSelection(chosen.data(), count);
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (frame)
    frame->SetBusyCursor();

  if (KORIExecLogEnv::IsLogActive())
  {
    KORVAApplication* application = frame ? frame->GetApplication() : nullptr;
    HRESULT result = E_FAIL;
    for (const KORUnicodeString& file : chosen)
      result = application ? application->GetDocuments()->NewFrom(file.GetText()) : E_FAIL;
    return SUCCEEDED(result);
  }

  KORListValKORUnicodeString files;
  for (const KORUnicodeString& file : chosen)
    files.Append(file);
  KORListPtrKORDocument documents;
  const long result = KORDocumentServices::NewFrom(files, documents, 1);
  if (result == 1)
  {
    const KORSaveLoadError partial(1111, "ERR_1111", "KORFMSaveLoadError");
    KORFileMenuShowMessage(KORBoxNotify::NewFrom, KORUnicodeString(partial.GetNLSMessage()));
  }
  if (result < 0 || result == 1 || !frame)
  {
    // The command stays in its state: the user chooses again or cancels.
    _dialog->SetVisibility(4);
    _dialog->SetVisibility(2);
    return false;
  }
  for (int rank = 1; rank <= documents.Size(); ++rank)
  {
    KORDocument* document = documents[rank];
    KORFrmEditor* editor = frame->CreateEditor(document);
    if (!editor)
      return false;
    KORFileMenuMethods::CreateEditorsWindow(editor);
    KORUnicodeString storage(document->StorageName());
    KORUnicodeString name;
    KORUnicodeString directory;
    ExploseUnicodeName(storage, name, directory);
    // The window shows the name without its extension.
    const int afterDot = FindLastPosition(name, ".");
    if (afterDot > 0)
      name = name.SubString(0, afterDot - 1);
    editor->SetWindowsBaseName(name.IsNull() ? KORFileMenuMethods::ReadFM_MsgCatalog("NoWinName", "") : name);
    editor->ROTRegister(storage);
  }
  return true;
}
