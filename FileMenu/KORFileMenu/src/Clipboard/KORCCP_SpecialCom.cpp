#include "KORCCP_SpecialCom.h"

#include "KORApplicationFrame.h"
#include "KORCCP_Actor.h"
#include "KORCCP_AgentSpecial.h"
#include "KORDialogState.h"
#include "KORDlgWindow.h"
#include "KORGetObjectClipboard.h"
#include "KORICutAndPastable.h"
#include "KORListPtrKORFormat.h"
#include "KORPanelAcquisition.h"
#include "TraceFileCommand.h"

KORCCP_SpecialCom::KORCCP_SpecialCom()
  : KORCCP_Command("KORCCP_SpecialCom", "SpecialCom", "CCP_Special", 12, Journaling::None)
{
}

KORCCP_SpecialCom::~KORCCP_SpecialCom() { delete _agent; }

void KORCCP_SpecialCom::BuildGraph()
{
  TraceEnter("BuildGraph");
  const KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  delete _agent;
  _agent = new KORCCP_AgentSpecial(frame ? frame->GetMainWindow() : nullptr);
  KORPanelAcquisition* acquisition = _agent->GetDialogAgent();
  KORDialogState* initial = GetInitialState(GetInitialStateName());
  KORDialogState* selector = AddDialogState("PasteSpecialSelector");
  selector->AddDialogAgent(acquisition);
  AddTransition(initial, selector, nullptr, Action(&KORCCP_SpecialCom::SetAvailableFormats));
  AddTransition(selector, nullptr, IsLastModifiedAgentCondition(acquisition, _agent->GetOKNotification()),
                Action(&KORCCP_SpecialCom::FinalAction));
  AddTransition(selector, nullptr, IsLastModifiedAgentCondition(acquisition, _agent->GetCANCELNotification()),
                Action(&KORCCP_SpecialCom::CancelChoice));
  AddTransition(selector, nullptr, IsLastModifiedAgentCondition(acquisition, _agent->GetCLOSENotification()),
                Action(&KORCCP_SpecialCom::CancelChoice));
  AddTransition(selector, selector, IsLastModifiedAgentCondition(acquisition, nullptr),
                Action(&KORCCP_SpecialCom::LoopChoice));
  TraceLeave("BuildGraph");
}

void KORCCP_SpecialCom::Run()
{
  KORCCP_Actor* actor = GetActor();
  KORICutAndPastable* edited = nullptr;
  if (!actor->Initialization())
    TraceFailure("ERROR Initialization failed");
  else if (!(edited = actor->GetEditedObject()))
    TraceFailure("ERROR Nothing To Edit");
  else if (!actor->CanPaste())
    TraceFailure("ERROR Nothing can be Pasted");
  else if (KORGetObjectClipboard())
  {
    const KORBaseUnknown* implementation = edited->GetImpl();
    if (_agent && implementation)
      _agent->SetExplanationFile(implementation->IsA());
  }
  else
    TraceFailure("ERROR No Key in Clipboard");
}

bool KORCCP_SpecialCom::SetAvailableFormats(void*)
{
  KORICutAndPastable* edited = GetActor()->GetEditedObject();
  if (!edited || !_agent)
    return false;
  KORListPtrKORFormat pasteFormats;
  KORListPtrKORFormat linkFormats;
  edited->ListPasteFormats(pasteFormats);
  edited->ListLinkFormats(linkFormats);
  _agent->SetData(pasteFormats, linkFormats, KORGetObjectClipboard());
  return true;
}

bool KORCCP_SpecialCom::FinalAction(void*)
{
  TraceEnter("FinalAction");
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
    frame->SetBusyCursor();
  KORFormat* paste = nullptr;
  KORFormat* link = nullptr;
  if (!_agent || !_agent->GetResult(paste, link))
  {
    TraceFailure("ERROR Paste Failed");
    return false;
  }
  KORCCP_Actor* actor = GetActor();
  actor->SetBestFormat(paste ? paste : link);
  if (!actor->ReadCSO(0))
    TraceFailure("WARNING No current element selected at Paste Time");
  if (paste)
  {
    if (!actor->CanPaste())
    {
      TraceFailure("ERROR Can Paste Failed");
      return false;
    }
    if (!actor->Paste(actor->GetObjectCSO()))
    {
      TraceFailure("ERROR Paste Failed");
      return false;
    }
    return true;
  }
  if (!actor->CanLink())
  {
    TraceFailure("ERROR Can Link Failed");
    return false;
  }
  if (!actor->Link(actor->GetObjectCSO()))
  {
    TraceFailure("ERROR Link Failed");
    return false;
  }
  return true;
}

bool KORCCP_SpecialCom::CancelChoice(void*)
{
  TraceEnter("CancelChoice");
  return true;
}

bool KORCCP_SpecialCom::LoopChoice(void*)
{
  TraceEnter("LoopChoice");
  return true;
}

KORCommand* fctCreateKORCCP_SpecialCom() { return new KORCCP_SpecialCom; }
