#include "KORSaveAllCmd.h"

#include "KORApplicationFrame.h"
#include "KORDialogState.h"
#include "KORDictionary.h"
#include "KORDocument.h"
#include "KORFileMenuDocuments.h"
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
[[maybe_unused]] const KORMetaClass* const SaveAllCmdMeta = fct_RetrieveMetaObject("KORSaveAllCmd", 1, nullptr, "KORNull", "FileMenu");

const int SaveAllCmdBehavior = 0x40;

KORDialogAgent* SaveAllCmdAgent(const char* iName) { return new KORDialogAgent(iName, 0, 3); }

bool SaveAllCmdNamesAScratchDocument(const std::string& iName)
{
  return iName.find("Provocation.starter") != std::string::npos || iName.find("ccp_dummy") != std::string::npos;
}
} // namespace

KORSaveAllCmd::KORSaveAllCmd()
  : KORStateCommand("KORSaveAllCmd", SaveAllCmdBehavior, 0), _firstBox(new KORSaveMessage(0x100200)),
    _secondBox(new KORSaveMessage(0x200200)), _window(new KORSaveAllWnd(KORSaveAllWnd::SaveAll)),
    _agentOK(SaveAllCmdAgent("AgentOK")), _agentCancel(SaveAllCmdAgent("AgentCANCEL")),
    _agentPreOK(SaveAllCmdAgent("AgentPreOK")), _agentPreCancel(SaveAllCmdAgent("AgentPreCANCEL")),
    _agentPostOK(SaveAllCmdAgent("AgentPostOK")), _agentPostCancel(SaveAllCmdAgent("AgentOK")),
    _agentSimple(SaveAllCmdAgent("AgentSimple")), _agentComplex(SaveAllCmdAgent("AgentComplex")),
    _agentToTheEnd(SaveAllCmdAgent("AgentTotheEnd")), _agentEndPanel(SaveAllCmdAgent("AgentEndPanel"))
{
  KORTraceFileCommandLine("==> KORSaveAllCmd::KORSaveAllCmd");
}

KORSaveAllCmd::~KORSaveAllCmd()
{
  if (_cancelled)
    return;
  // Ended without Cancel: what Cancel would have freed.
  for (KORDialogAgent* agent : {_agentOK, _agentCancel, _agentPreOK, _agentPreCancel, _agentPostOK, _agentPostCancel,
                                _agentSimple, _agentComplex, _agentToTheEnd, _agentEndPanel})
    delete agent;
  KORSaveAllDeleteEntries(_entries);
}

void KORSaveAllCmd::BuildGraph()
{
  _agentOK->AcceptOnNotify(_window, _window->GetDiaOKNotification());
  _agentCancel->AcceptOnNotify(_window, _window->GetDiaCANCELNotification());
  _agentCancel->AcceptOnNotify(_window, _window->GetWindCloseNotification());
  _agentPreOK->AcceptOnNotify(_firstBox, _firstBox->GetNfyOKNotification());
  // Closing the list of documents gives up the command: nothing is saved.
  _agentPreCancel->AcceptOnNotify(_firstBox, _firstBox->GetNfyCancelNotification());
  _agentPreCancel->AcceptOnNotify(_firstBox, _firstBox->GetWindCloseNotification());
  _agentPostOK->AcceptOnNotify(_secondBox, _secondBox->GetNfyOKNotification());
  _agentPostCancel->AcceptOnNotify(_secondBox, _secondBox->GetNfyCancelNotification());
  _agentPostCancel->AcceptOnNotify(_secondBox, _secondBox->GetWindCloseNotification());

  KORDialogState* begin = GetInitialState("Begin");
  begin->AddDialogAgent(_agentSimple);
  begin->AddDialogAgent(_agentComplex);
  KORDialogState* prePanel = AddDialogState("PrePanel");
  prePanel->AddDialogAgent(_agentPreOK);
  prePanel->AddDialogAgent(_agentPreCancel);
  KORDialogState* withPanel = AddDialogState("WithPanel");
  withPanel->AddDialogAgent(_agentOK);
  withPanel->AddDialogAgent(_agentCancel);
  KORDialogState* postPanel = AddDialogState("PostPanel");
  postPanel->AddDialogAgent(_agentToTheEnd);
  postPanel->AddDialogAgent(_agentEndPanel);
  KORDialogState* postWarning = AddDialogState("PostWarning");
  postWarning->AddDialogAgent(_agentPostOK);
  postWarning->AddDialogAgent(_agentPostCancel);

  AddTransition(begin, nullptr, IsOutputSetCondition(_agentSimple), Action(&KORSaveAllCmd::SimpleSaveAll));
  AddTransition(begin, prePanel, IsOutputSetCondition(_agentComplex), Action(&KORSaveAllCmd::ShowDocumentList));
  AddTransition(prePanel, withPanel, IsOutputSetCondition(_agentPreOK), Action(&KORSaveAllCmd::ShowWindow));
  AddTransition(prePanel, nullptr, IsOutputSetCondition(_agentPreCancel), Action(&KORSaveAllCmd::HideFirstBox));
  AddTransition(withPanel, nullptr, IsOutputSetCondition(_agentCancel), Action(&KORSaveAllCmd::HideWindow));
  AddTransition(withPanel, postPanel, IsOutputSetCondition(_agentOK), Action(&KORSaveAllCmd::CheckUnsaved));
  AddTransition(postPanel, nullptr, IsOutputSetCondition(_agentToTheEnd), Action(&KORSaveAllCmd::ComplexSaveAll));
  AddTransition(postPanel, postWarning, IsOutputSetCondition(_agentEndPanel), Action(&KORSaveAllCmd::ShowWarning));
  AddTransition(postWarning, nullptr, IsOutputSetCondition(_agentPostOK), Action(&KORSaveAllCmd::ComplexSaveAll));
  AddTransition(postWarning, withPanel, IsOutputSetCondition(_agentPostCancel), Action(&KORSaveAllCmd::BackToWindow));
}

KORStatusChangeRC KORSaveAllCmd::Activate(KORCommand*, KORNotification*)
{
  KORTraceFileCommandLine("==> KORSaveAllCmd::Activate");
  const KORSession* session = KORSession::GetPtrSession();
  if (!session || session->ListDocuments().empty())
  {
    // Nothing to work on: the command goes without a trace on the screen.
    Cancel(nullptr, nullptr);
    RequestDelayedDestruction();
    return 0;
  }
  KORSaveAllDeleteEntries(_entries);
  _entries = new KORListPtrKORSaveDocEntry();
  _simple.RemoveAll();
  for (KORDocument* document : session->ListDocuments())
  {
    if (!document->IsSaved())
    {
      if (!SaveAllCmdNamesAScratchDocument(document->StorageName()))
        _entries->Append(new KORSaveDocEntry(document));
    }
    else if (IsToBeSaved(document))
    {
      if (document->ComputeReadOnly())
        _entries->Append(new KORSaveDocEntry(document));
      else
        _simple.Append(document);
    }
  }
  if (_entries->Size() == 0 && _simple.Size() > 0)
  {
    KORTraceFileCommandLine(("NbDocsToSave" + std::to_string(_simple.Size())).c_str());
    _agentSimple->Accept(nullptr, 0);
  }
  else if (_entries->Size() > 0)
    _agentComplex->Accept(nullptr, 0);
  else
  {
    Cancel(nullptr, nullptr);
    RequestDelayedDestruction();
  }
  return 0;
}

KORStatusChangeRC KORSaveAllCmd::Cancel(KORCommand*, KORNotification*)
{
  if (_cancelled)
    return 0;
  _cancelled = true;
  for (KORCommand* command : std::initializer_list<KORCommand*>{
         _agentOK, _agentCancel, _agentPreOK, _agentPreCancel, _agentPostOK, _agentPostCancel, _agentSimple,
         _agentComplex, _agentToTheEnd, _agentEndPanel, _firstBox, _secondBox, _window})
    command->RequestDelayedDestruction();
  for (KORSaveMessage* box : {_firstBox, _secondBox})
    box->SetVisibility(4);
  _window->SetVisibility(4);
  KORSaveAllDeleteEntries(_entries);
  _simple.RemoveAll();
  return 0;
}

bool KORSaveAllCmd::SimpleSaveAll(void*)
{
  KORTraceFileCommandLine("==> KORSaveAllCmd::SimpleSaveAll");
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
    frame->SetBusyCursor();
  if (!KORSaveAllCanReport())
    return false;
  KORSaveReport report(nullptr);
  KORSaveAllSimpleList(_simple, report);
  if (_simple.Size() > 0 && (report.HasErrors() || report.HasWarnings()))
    report.DisplayProblems();
  return true;
}

bool KORSaveAllCmd::ShowDocumentList(void*)
{
  _firstBox->SetDocumentList(*_entries);
  _firstBox->SetVisibility(2);
  return true;
}

bool KORSaveAllCmd::ShowWindow(void*)
{
  _firstBox->SetVisibility(4);
  if (_window->SetEntries(_entries) != S_OK)
    return false;
  _window->SetVisibility(2);
  return true;
}

bool KORSaveAllCmd::HideFirstBox(void*)
{
  _firstBox->SetVisibility(4);
  return true;
}

bool KORSaveAllCmd::HideWindow(void*)
{
  _window->SetVisibility(4);
  return true;
}

bool KORSaveAllCmd::CheckUnsaved(void*)
{
  if (KORSaveAllWnd::HasUnsavedEntries())
    _agentEndPanel->Accept(nullptr, 0);
  else
    _agentToTheEnd->Accept(nullptr, 0);
  return true;
}

bool KORSaveAllCmd::ShowWarning(void*)
{
  _secondBox->SetWarningText();
  _secondBox->SetVisibility(2);
  return true;
}

bool KORSaveAllCmd::BackToWindow(void*)
{
  _secondBox->SetVisibility(4);
  for (KORDialogAgent* agent : {_agentOK, _agentCancel, _agentPostOK, _agentPostCancel})
    agent->InitializeAcquisition();
  return true;
}

bool KORSaveAllCmd::ComplexSaveAll(void*)
{
  KORTraceFileCommandLine("==> KORSaveAllCmd::ComplexSaveAll");
  _window->SetVisibility(4);
  _secondBox->SetVisibility(4);
  if (!KORSaveAllCanReport() || !_entries)
    return false;
  KORSaveReport report(nullptr);
  KORSaveAllRenameBeforeSave(*_entries, report);
  KORSaveAllSimpleList(_simple, report);
  KORSaveAllEntries(*_entries, report);
  if (report.HasErrors() || report.HasWarnings())
    report.DisplayProblems();
  KORSaveAllRefreshAfterSave();
  return true;
}

extern "C" KORCommand* fctCreateKORSaveAllCmd() { return new (std::nothrow) KORSaveAllCmd(); }
