#include "KORSiFiShuttleCommand.h"

#include "KORApplicationFrame.h"
#include "KORDialogAgent.h"
#include "KORDialogState.h"
#include "KORDictionary.h"
#include "KORDlgWindow.h"
#include "KOREventLoop.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORISiList.h"
#include "KORISiShuttle.h"
#include "KORISiShuttleFactory.h"
#include "KORISiTemporaryObject.h"
#include "KORSiFiShuttleDialog.h"
#include "KORSiFiShuttle_SiDrivableObject.h"
#include "KORSiMuExitCommand.h"
#include "KORSiMuInitCommand.h"
#include "KORSiMuListSelectionFrame.h"
#include "KORSiMuServices.h"

KORISiShuttle* KORSiFiShuttleCommand::_Argument = nullptr;

namespace
{
// The command, entered in the dictionary when the library loads.
struct KORSiFiShuttleCommandRegistration
{
  KORSiFiShuttleCommandRegistration()
  {
    fct_RetrieveMetaObject("KORSiFiShuttleCommand", 1, nullptr, "KORNull", "FittingSimulation");
  }
};
const KORSiFiShuttleCommandRegistration shuttleCommandRegistration;

KORFeatureDocument* KORShuttleCommandDocument()
{
  KORDocument* document = KORSiMuCurrentDocument();
  KORBaseUnknown* implementation = document ? document->GetImpl(0) : nullptr;
  return implementation && implementation->IsAKindOf("KORFeatureDocument")
           ? static_cast<KORFeatureDocument*>(implementation)
           : nullptr;
}

// The document's shuttle container as its factory, made on demand; one reference, or null.
KORISiShuttleFactory* KORShuttleCommandFactory(KORDocument* iDocument)
{
  if (!iDocument)
    return nullptr;
  return static_cast<KORISiShuttleFactory*>(
    KORSiMuFindContainers(iDocument, KORISiShuttleFactory::ClassName(), "KORSiFiContShuttle", 1));
}

void KORShuttleCommandSetTemporary(KORBaseUnknown* iObject, int iTemporary)
{
  if (KORISiTemporaryObject_var temporary(iObject); temporary)
    temporary->SetTemporary(iTemporary);
}
} // namespace

extern "C" KORCommand* fctCreateKORSiFiShuttleCommand()
{
  return new KORSiFiShuttleCommand(0);
}

KORSiFiShuttleCommand::KORSiFiShuttleCommand(int iArgument)
  : KORStateCommand("KORSiFiShuttleCommand", 0, ShuttleCommandInit(iArgument))
{
}

KORSiFiShuttleCommand::~KORSiFiShuttleCommand()
{
  delete _okAgent;
  delete _cancelAgent;
  // A command ended without its own ending still closes the undo step it opened.
  CloseOwnStep(false);
  if (_dialog && KOREventLoop::Current().IsAlive(_dialog))
  {
    _dialog->Desactivate(this, nullptr);
    _dialog->Clean();
    _dialog->RequestDelayedDestruction();
  }
  if (_shuttle)
    _shuttle->Release();
}

int KORSiFiShuttleCommand::ShuttleCommandInit(int iArgument)
{
  if (KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor())
  {
    if (KORISiShuttleFactory* factory = KORShuttleCommandFactory(editor->GetDocument()))
      factory->Release();
    editor->GetNoEngine()->SetAvailability(0);
  }
  return iArgument ? 3 : KORSiMuInitCommand();
}

KORISiShuttle* KORSiFiShuttleCommand::CreateShuttle()
{
  KORISiShuttleFactory* factory = KORShuttleCommandFactory(KORSiMuCurrentDocument());
  if (!factory)
    return nullptr;
  KORISiShuttle* shuttle = factory->NewShuttle(KORUnicodeString(), nullptr);
  factory->Release();
  return shuttle;
}

void KORSiFiShuttleCommand::OpenOwnStep()
{
  KORFeatureDocument* document = KORShuttleCommandDocument();
  // Inside a step someone else opened, the changes are theirs to keep or undo.
  if (!document || document->IsUndoStepOpen())
    return;
  // Held until the step is closed, whatever editor is current by then.
  document->AddRef();
  _stepDocument = document;
  _stepsBefore = document->GetUndoStepCount();
  document->OpenUndoStep();
}

void KORSiFiShuttleCommand::CloseOwnStep(bool iUndo)
{
  KORFeatureDocument* document = _stepDocument;
  _stepDocument = nullptr;
  if (!document)
    return;
  document->CloseUndoStep();
  if (iUndo && document->GetUndoStepCount() > _stepsBefore)
  {
    document->Undo();
    // A change outside any step ends what could be redone: the given-up command leaves nothing to redo.
    KORBaseUnknown* implementation = _shuttle ? _shuttle->GetImpl(0) : nullptr;
    if (implementation && implementation->IsAKindOf("KORFeature"))
      document->RecordChange(static_cast<KORFeature*>(implementation));
  }
  document->Release();
}

void KORSiFiShuttleCommand::BuildGraph()
{
  // Every change the command makes, the shuttle's creation first, is one step of the undo record.
  OpenOwnStep();
  if (_Argument)
  {
    _shuttle = _Argument;
    _Argument = nullptr;
  }
  else
  {
    _shuttle = CreateShuttle();
    KORShuttleCommandSetTemporary(_shuttle, 1);
  }
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  KORDlgWindow* mainWindow = frame ? frame->GetMainWindow() : nullptr;
  if (!_shuttle || !mainWindow)
  {
    Cancel(nullptr, nullptr);
    RequestDelayedDestruction();
    return;
  }
  _dialog = new KORSiFiShuttleDialog(mainWindow, _shuttle);

  _okAgent = new KORDialogAgent("OKAgent");
  _okAgent->AcceptOnNotify(_dialog, _dialog->GetDiaOKNotification());
  _cancelAgent = new KORDialogAgent("CancelAgent");
  _cancelAgent->AcceptOnNotify(_dialog, _dialog->GetDiaCANCELNotification());
  _cancelAgent->AcceptOnNotify(_dialog, _dialog->GetWindCloseNotification());

  KORDialogState* state0 = GetInitialState("state0");
  state0->AddDialogAgent(_okAgent);
  state0->AddDialogAgent(_cancelAgent);
  AddTransition(state0, nullptr, IsOutputSetCondition(_okAgent), Action(&KORSiFiShuttleCommand::a_OK));
  AddTransition(state0, nullptr, IsOutputSetCondition(_cancelAgent));
  _dialog->GetListFrame()->AddTransitionTo(this, state0, state0, 1);
}

bool KORSiFiShuttleCommand::a_OK(void*)
{
  _validated = 1;
  if (KORSiFiShuttle_SiDrivableObject* drivable = KORSiFiShuttle_SiDrivableObject::Of(_shuttle))
    drivable->ClearSavedPositions();
  KORShuttleCommandSetTemporary(_shuttle, 0);
  const int count = _shuttle ? _shuttle->GetNbProductLists() : 0;
  for (int i = 0; i < count; ++i)
  {
    KORISiList* list = _shuttle->GetProductList(i);
    KORShuttleCommandSetTemporary(list, 0);
    if (list)
      list->Release();
  }
  return true;
}

KORStatusChangeRC KORSiFiShuttleCommand::Cancel(KORCommand*, KORNotification*)
{
  if (_cancelled)
    return 0;
  _cancelled = true;
  KORSiMuExitCommand();
  if (!_validated)
  {
    if (KORSiFiShuttle_SiDrivableObject* drivable = KORSiFiShuttle_SiDrivableObject::Of(_shuttle))
      drivable->RestorePositions();
    ExecuteUndoAtEnd();
  }
  CloseOwnStep(!_validated);
  if (_dialog)
  {
    _dialog->SetVisibility(4);
    if (KORSiFiShuttle_SiDrivableObject* drivable = KORSiFiShuttle_SiDrivableObject::Of(_shuttle))
      drivable->SetAxisOnlyMode(0);
  }
  if (KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor())
    editor->GetNoEngine()->SetAvailability(1);
  return 0;
}
