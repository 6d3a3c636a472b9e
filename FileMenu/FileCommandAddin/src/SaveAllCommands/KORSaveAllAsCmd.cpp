#include "KORSaveAllAsCmd.h"

#include "KORDialogState.h"
#include "KORDictionary.h"
#include "KORDocument.h"
#include "KORListPtrKORSaveDocEntry.h"
#include "KORSaveAllSteps.h"
#include "KORSaveAllWnd.h"
#include "KORSaveDocEntry.h"
#include "KORSaveMessage.h"
#include "KORSaveReport.h"
#include "KORSession.h"
#include "TraceFileCommand.h"

#include <initializer_list>
#include <new>
#include <string>

namespace
{
[[maybe_unused]] const KORMetaClass* const SaveAllAsCmdMeta =
  fct_RetrieveMetaObject("KORSaveAllAsCmd", 1, nullptr, "KORNull", "FileMenu");

KORDialogAgent* SaveAllAsCmdAgent(const char* iName) { return new KORDialogAgent(iName, 0, 3); }

// Feature catalogs and scratch documents are not offered.
bool SaveAllAsCmdListed(const std::string& iName)
{
  for (const char* hidden : {"feat", "Provocation.starter", "ccp_dummy"})
    if (iName.find(hidden) != std::string::npos)
      return false;
  return true;
}
} // namespace

KORSaveAllAsCmd::KORSaveAllAsCmd()
  : KORStateCommand("KORSaveAllCmd", 0x40, 0), _window(new KORSaveAllWnd(KORSaveAllWnd::SaveAllAs)),
    _box(new KORSaveMessage(0x200200)), _agentOK(SaveAllAsCmdAgent("AgentOK")),
    _agentCancel(SaveAllAsCmdAgent("AgentCANCEL")), _agentPopUpOK(SaveAllAsCmdAgent("AgentPopUpOK")),
    _agentPopCancel(SaveAllAsCmdAgent("AgentPopCancel")), _agentToTheEnd(SaveAllAsCmdAgent("AgentToTheEnd")),
    _agentEndPopUp(SaveAllAsCmdAgent("AgentEndPopUp"))
{
  KORTraceFileCommandLine("==> KORSaveAllAsCmd::KORSaveAllAsCmd");
}

KORSaveAllAsCmd::~KORSaveAllAsCmd()
{
  if (_cancelled)
    return;
  for (KORDialogAgent* agent : {_agentOK, _agentCancel, _agentPopUpOK, _agentPopCancel, _agentToTheEnd, _agentEndPopUp})
    delete agent;
  KORSaveAllDeleteEntries(_entries);
}

void KORSaveAllAsCmd::BuildGraph()
{
  _agentOK->AcceptOnNotify(_window, _window->GetDiaOKNotification());
  _agentCancel->AcceptOnNotify(_window, _window->GetDiaCANCELNotification());
  _agentCancel->AcceptOnNotify(_window, _window->GetWindCloseNotification());
  _agentPopUpOK->AcceptOnNotify(_box, _box->GetNfyOKNotification());
  _agentPopCancel->AcceptOnNotify(_box, _box->GetNfyCancelNotification());
  _agentPopCancel->AcceptOnNotify(_box, _box->GetWindCloseNotification());

  KORDialogState* begin = GetInitialState("Begin");
  begin->AddDialogAgent(_agentOK);
  begin->AddDialogAgent(_agentCancel);
  KORDialogState* postPanel = AddDialogState("PostPanel");
  postPanel->AddDialogAgent(_agentToTheEnd);
  postPanel->AddDialogAgent(_agentEndPopUp);
  KORDialogState* postPopUp = AddDialogState("PostPopUp");
  postPopUp->AddDialogAgent(_agentPopUpOK);
  postPopUp->AddDialogAgent(_agentPopCancel);

  AddTransition(begin, nullptr, IsOutputSetCondition(_agentCancel), Action(&KORSaveAllAsCmd::HideWindow));
  AddTransition(begin, postPanel, IsOutputSetCondition(_agentOK), Action(&KORSaveAllAsCmd::CheckUnsaved));
  AddTransition(postPanel, nullptr, IsOutputSetCondition(_agentToTheEnd), Action(&KORSaveAllAsCmd::ComplexSaveAll));
  AddTransition(postPanel, postPopUp, IsOutputSetCondition(_agentEndPopUp), Action(&KORSaveAllAsCmd::ShowWarning));
  AddTransition(postPopUp, nullptr, IsOutputSetCondition(_agentPopUpOK), Action(&KORSaveAllAsCmd::ComplexSaveAll));
  AddTransition(postPopUp, begin, IsOutputSetCondition(_agentPopCancel), Action(&KORSaveAllAsCmd::BackToWindow));
}

KORStatusChangeRC KORSaveAllAsCmd::Activate(KORCommand*, KORNotification*)
{
  KORTraceFileCommandLine("==> KORSaveAllAsCmd::Activate");
  const KORSession* session = KORSession::GetPtrSession();
  if (!session || session->ListDocuments().empty())
  {
    Cancel(nullptr, nullptr);
    RequestDelayedDestruction();
    return 0;
  }
  KORSaveAllDeleteEntries(_entries);
  _entries = new KORListPtrKORSaveDocEntry();
  for (KORDocument* document : session->ListDocuments())
    if (SaveAllAsCmdListed(document->StorageName()))
      _entries->Append(new KORSaveDocEntry(document));
  // A window that cannot be filled is not shown; the command waits in Begin.
  if (_entries->Size() > 0 && _window->SetEntries(_entries) == S_OK)
    _window->SetVisibility(2);
  return 0;
}

KORStatusChangeRC KORSaveAllAsCmd::Cancel(KORCommand*, KORNotification*)
{
  if (_cancelled)
    return 0;
  _cancelled = true;
  for (KORCommand* command : std::initializer_list<KORCommand*>{_agentOK, _agentCancel, _agentPopUpOK, _agentPopCancel,
                                                                _agentToTheEnd, _agentEndPopUp, _box, _window})
    command->RequestDelayedDestruction();
  _box->SetVisibility(4);
  _window->SetVisibility(4);
  KORSaveAllDeleteEntries(_entries);
  return 0;
}

bool KORSaveAllAsCmd::HideWindow(void*)
{
  _window->SetVisibility(4);
  return true;
}

bool KORSaveAllAsCmd::CheckUnsaved(void*)
{
  if (KORSaveAllWnd::HasUnsavedEntries())
  {
    _agentEndPopUp->Accept(nullptr, 0);
    _agentToTheEnd->InitializeAcquisition();
  }
  else
    _agentToTheEnd->Accept(nullptr, 0);
  return true;
}

bool KORSaveAllAsCmd::ShowWarning(void*)
{
  _box->SetWarningText();
  _box->SetVisibility(2);
  return true;
}

bool KORSaveAllAsCmd::BackToWindow(void*)
{
  _box->SetVisibility(4);
  for (KORDialogAgent* agent : {_agentOK, _agentCancel, _agentPopUpOK, _agentPopCancel})
    agent->InitializeAcquisition();
  return true;
}

bool KORSaveAllAsCmd::ComplexSaveAll(void*)
{
  KORTraceFileCommandLine("==> KORSaveAllCmd::ComplexSaveAll");
  _window->SetVisibility(4);
  _box->SetVisibility(4);
  if (!KORSaveAllCanReport() || !_entries)
    return false;
  KORSaveReport report(nullptr);
  KORSaveAllRenameBeforeSave(*_entries, report);
  KORSaveAllEntries(*_entries, report);
  if (report.HasErrors() || report.HasWarnings())
    report.DisplayProblems();
  KORSaveAllRefreshAfterSave();
  return true;
}

extern "C" KORCommand* fctCreateKORSaveAllAsCmd() { return new (std::nothrow) KORSaveAllAsCmd(); }
