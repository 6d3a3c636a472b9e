#include "KORCCP_Command.h"

#include "KORApplicationFrame.h"
#include "KORCCP_Actor.h"
#include "KORDialogState.h"
#include "KORIExecLogEnv.h"
#include "KORTrace.h"
#include "KORVAApplication.h"
#include "TraceFileCommand.h"

#include <string>

KORCCP_Command::KORCCP_Command(const char* iClassName, const char* iCommandName, const char* iInitialState,
                               int iCCPType, Journaling iJournaling)
  : KORStateCommand(iCommandName, 0, 0), _className(iClassName), _initialState(iInitialState), _ccpType(iCCPType),
    _journaling(iJournaling), _actor(std::make_unique<KORCCP_Actor>(0, nullptr))
{
  SetRepeatMode(0);
}

KORCCP_Command::~KORCCP_Command() = default;

void KORCCP_Command::TraceEnter(const char* iStep) const
{
  KORTraceFileCommandLine((std::string("==> ") + _className + "::" + iStep).c_str());
}

void KORCCP_Command::TraceLeave(const char* iStep) const
{
  KORTraceFileCommandLine((std::string("<== ") + _className + "::" + iStep).c_str());
}

void KORCCP_Command::TraceFailure(const char* iMessage)
{
  if (TraceFileCommand && TraceFileCommand->IsActive())
    KORTraceFileCommandLine((std::string("!!! ") + iMessage + " !!!").c_str());
}

void KORCCP_Command::BuildGraph()
{
  TraceEnter("BuildGraph");
  KORDialogState* initial = GetInitialState(_initialState);
  AddTransition(initial, nullptr, nullptr, Action(&KORCCP_Command::FinalAction));
  TraceLeave("BuildGraph");
}

bool KORCCP_Command::RunJournaled() const
{
  if (_journaling == Journaling::None || !KORIExecLogEnv::IsLogActive())
    return false;
  KORTraceFileCommandLine("Mode Journaling");
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  KORVAApplication* application = frame ? frame->GetApplication() : nullptr;
  KORVADocument* document = application ? application->GetActiveDocument() : nullptr;
  KORVASelection* selection = document ? document->GetSelection() : nullptr;
  if (!selection)
    return true;
  if (_journaling == Journaling::Copy)
    selection->Copy();
  else if (_journaling == Journaling::Cut)
    selection->Cut();
  else
    selection->Paste();
  return true;
}

KORStatusChangeRC KORCCP_Command::Activate(KORCommand*, KORNotification*)
{
  TraceEnter("Activate");
  _actor->SetCCPType(_ccpType);
  if (RunJournaled())
    return 0;
  Run();
  return 0;
}

KORStatusChangeRC KORCCP_Command::Desactivate(KORCommand*, KORNotification*)
{
  TraceEnter("Desactivate");
  return 0;
}

KORStatusChangeRC KORCCP_Command::Cancel(KORCommand*, KORNotification*)
{
  TraceEnter("Cancel");
  return 0;
}

bool KORCCP_Command::FinalAction(void*)
{
  TraceEnter("FinalAction");
  return true;
}
