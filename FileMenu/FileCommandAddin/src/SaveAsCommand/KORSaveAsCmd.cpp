#include "KORSaveAsCmd.h"

#include "KORApplicationFrame.h"
#include "KORDialogAgent.h"
#include "KORDialogState.h"
#include "KORDictionary.h"
#include "KORDlgWindow.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORExportTypeManagers.h"
#include "KORFMNotify.h"
#include "KORFileCommandServices.h"
#include "KORFileMenuActiveDocument.h"
#include "KORFileMenuMethods.h"
#include "KORFileMenuNames.h"
#include "KORFileMenuSessionDocuments.h"
#include "KORFrmEditor.h"
#include "KORIDataObject.h"
#include "KORIExportTypeManager.h"
#include "KORIPersistent.h"
#include "KORListPtrKORDocument.h"
#include "KORListValKORUnicodeString.h"
#include "KORMRUManager.h"
#include "KORMetaClass.h"
#include "KORSaveAsBox.h"
#include "KORSaveReport.h"
#include "KORStreamArea.h"
#include "TraceFileCommand.h"

namespace
{
const KORMetaClass* const saveAsCmdClasses[] = {
  fct_RetrieveMetaObject("KORSaveAsCmd", Implementation, nullptr, "KORNull", "FileMenu"),
  fct_RetrieveMetaObject("KORSaveAsCmdSaveCancelledEvt", Implementation, nullptr, "KORNull", "FileMenu"),
  fct_RetrieveMetaObject("KORSaveAsCmdHasBeenDeletedEvt", Implementation, nullptr, "KORNull", "FileMenu")};

KORDialogAgent* SaveAsCmdAgent(const char* iName) { return new KORDialogAgent(iName, 0, 3); }

// The data object writes the document in the format into a stream area holding the target; what it
// left pending, or a failure it did not explain, goes to the report.
void KORSaveAsDataObjectExport(KORIDataObject* iData, const KORUnicodeString& iFormat, const KORUnicodeString& iTarget,
                               KORSaveReport& ioReport)
{
  // Without the session's errors the export cannot be checked: it is not made, and the user is told.
  if (ResetSaveErrors() != S_OK)
  {
    ioReport.AddProblem(MakeSaveFailure(iTarget));
    return;
  }
  auto area = std::make_unique<KORStreamArea>(iTarget);
  const HRESULT written = iData->ExportData(iFormat, area.get());
  area.reset();
  if (!FileSaveErrors(&ioReport, iTarget) && written != S_OK)
    ioReport.AddProblem(MakeSaveFailure(iTarget));
}
} // namespace

KORCommand* fctCreateKORSaveAsCmd() { return new KORSaveAsCmd(); }

KORSaveAsCmd::KORSaveAsCmd() : KORStateCommand("SaveAsBox", 0x40, 0)
{
  KORTraceFileCommandLine("==> KORSaveAsCmd::KORSaveAsCmd");
  const KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  _box = new KORSaveAsBox(frame ? frame->GetMainWindow() : nullptr, "SaveAs", 0x1801200);
}

KORSaveAsCmd::~KORSaveAsCmd()
{
  // Ended without Cancel (the frame closing): what the loop was not asked to delete goes now.
  for (KORDialogAgent* agent : {_saveAsOK, _saveAsCancel, _newPathOK, _newPathKO, _specialSaveFormat, _formatKORVA,
                                _impactOK, _impactKO})
    delete agent;
  if (_box && KOREventLoop::Current().IsAlive(_box))
    delete _box;
}

void KORSaveAsCmd::BuildGraph()
{
  _saveAsOK = SaveAsCmdAgent("SaveAsOK");
  _saveAsOK->AcceptOnNotify(_box, _box->GetDiaOKNotification());
  _saveAsCancel = SaveAsCmdAgent("SaveAsCANCEL");
  _saveAsCancel->AcceptOnNotify(_box, _box->GetDiaCANCELNotification());
  _saveAsCancel->AcceptOnNotify(_box, _box->GetWindCloseNotification());
  _newPathOK = SaveAsCmdAgent("NewPathOK");
  _newPathKO = SaveAsCmdAgent("NewPathKO");
  _specialSaveFormat = SaveAsCmdAgent("_SpecialSaveFormat");
  _formatKORVA = SaveAsCmdAgent("FormatKORVA");
  _impactOK = SaveAsCmdAgent("ImpactOK");
  _impactKO = SaveAsCmdAgent("ImpactKO");

  KORDialogState* begin = GetInitialState("Begin");
  begin->AddDialogAgent(_saveAsOK);
  begin->AddDialogAgent(_saveAsCancel);
  KORDialogState* analysePath = AddDialogState("AnalysePath");
  analysePath->AddDialogAgent(_newPathOK);
  analysePath->AddDialogAgent(_newPathKO);
  KORDialogState* analyseFormat = AddDialogState("AnalyseFormat");
  analyseFormat->AddDialogAgent(_specialSaveFormat);
  analyseFormat->AddDialogAgent(_formatKORVA);
  KORDialogState* analyseImpact = AddDialogState("AnalyseImpact");
  analyseImpact->AddDialogAgent(_impactOK);
  analyseImpact->AddDialogAgent(_impactKO);

  AddTransition(begin, nullptr, IsOutputSetCondition(_saveAsCancel), Action(&KORSaveAsCmd::EndAction));
  AddTransition(begin, analysePath, IsOutputSetCondition(_saveAsOK), Action(&KORSaveAsCmd::AnalysePathAction));
  AddTransition(analysePath, analyseFormat, IsOutputSetCondition(_newPathOK),
                Action(&KORSaveAsCmd::AnalyseFormatAction));
  AddTransition(analysePath, begin, IsOutputSetCondition(_newPathKO));
  AddTransition(analyseFormat, nullptr, IsOutputSetCondition(_specialSaveFormat), Action(&KORSaveAsCmd::EndAction));
  AddTransition(analyseFormat, analyseImpact, IsOutputSetCondition(_formatKORVA),
                Action(&KORSaveAsCmd::AnalyseImpactAction));
  AddTransition(analyseImpact, nullptr, IsOutputSetCondition(_impactOK), Action(&KORSaveAsCmd::SaveDocumentsAction));
  AddTransition(analyseImpact, nullptr, IsOutputSetCondition(_impactKO), Action(&KORSaveAsCmd::EndAction));
}

KORStatusChangeRC KORSaveAsCmd::Activate(KORCommand*, KORNotification*)
{
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  KORDocument* document = editor ? editor->GetDocument() : nullptr;
  KORDocument* edited = nullptr;
  if (document && !IsActiveDocument(editor, document, edited) && edited)
  {
    KORTraceFileCommandLine("Sauvegarde du document edite en contexte");
    document = edited;
  }
  // Nothing to save: the command ends rather than wait on a box nobody sees.
  if (!document)
  {
    EndAction(nullptr);
    return 0;
  }
  _document = document;
  KORTraceFileCommandLine("Appel a save as box dialog");
  if (_box->SetDocument(document) == S_OK)
    _box->SetVisibility(2);
  else
    EndAction(nullptr);
  return 0;
}

KORStatusChangeRC KORSaveAsCmd::Cancel(KORCommand*, KORNotification*)
{
  _report.reset();
  _saveList.reset();
  ReleaseWidgets();
  return 0;
}

void KORSaveAsCmd::ReleaseWidgets()
{
  if (_box)
    _box->RequestDelayedDestruction();
  _box = nullptr;
  for (KORDialogAgent** agent : {&_saveAsOK, &_saveAsCancel, &_newPathOK, &_newPathKO, &_specialSaveFormat,
                                 &_formatKORVA, &_impactOK, &_impactKO})
  {
    if (*agent)
      (*agent)->RequestDelayedDestruction();
    *agent = nullptr;
  }
}

KORSaveReport& KORSaveAsCmd::Report()
{
  if (!_report)
    _report = std::make_unique<KORSaveReport>(_box);
  return *_report;
}

void KORSaveAsCmd::HideBox()
{
  if (!_box)
    return;
  _box->SetVisibility(4);
  _box->RequestDelayedDestruction();
  _box = nullptr;
}

void KORSaveAsCmd::AskWarnings(Answer iOnOK, Answer iOnCancel)
{
  KORFMNotify* panel = Report().ShowWarningPanels();
  Report().Clear();
  if (!panel)
    return;
  AddAnalyseNotificationCB(panel, panel->GetNfyOKNotification(), iOnOK, nullptr);
  AddAnalyseNotificationCB(panel, panel->GetNfyCancelNotification(), iOnCancel, nullptr);
  // A panel closed by its close box is a Cancel: otherwise the command would wait for ever.
  AddAnalyseNotificationCB(panel, panel->GetWindCloseNotification(), iOnCancel, nullptr);
}

bool KORSaveAsCmd::AnalysePathAction(void*)
{
  _newPathKO->InitializeAcquisition();
  _target = KORUnicodeString();
  _box->GetSelection(_target);
  KORUnicodeString format;
  KORListValKORUnicodeString formats;
  _box->GetFormat(format);
  _box->GetFormats(formats);
  if (CheckSaveAsPath(_document, _target, format, formats, &Report()) != S_OK)
    return false;
  if (Report().HasErrors())
  {
    Report().ShowErrorPanels();
    Report().Clear();
    _saveAsCancel->InitializeAcquisition();
    _saveAsOK->InitializeAcquisition();
    _newPathKO->Accept();
    return true;
  }
  if (Report().HasWarnings())
  {
    AskWarnings(&KORSaveAsCmd::NewPathOK, &KORSaveAsCmd::NewPathKO);
    return true;
  }
  _newPathOK->Accept();
  return true;
}

void KORSaveAsCmd::NewPathOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_newPathOK)
    _newPathOK->Accept();
}

void KORSaveAsCmd::NewPathKO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_newPathKO)
    return;
  _saveAsCancel->InitializeAcquisition();
  _saveAsOK->InitializeAcquisition();
  _newPathKO->Accept();
}

bool KORSaveAsCmd::AnalyseFormatAction(void*)
{
  KORUnicodeString format;
  _box->GetFormat(format);
  KORListValKORUnicodeString exports;
  ListExportFormats(format, exports, _document);
  if (exports.Size() > 0)
  {
    const std::string& type = _document->GetType();
    if (KORIExportTypeManager* manager = KORExportTypeManagers::Create(type.c_str(), exports[1].ConvertToChar()))
    {
      if (ResetSaveErrors() == S_OK)
      {
        const HRESULT written = manager->Export(_document, _target.ConvertToChar());
        // What the export left pending is its report; a failure it did not explain is one all the same.
        if (!FileSaveErrors(&Report(), _target) && written != S_OK)
          Report().AddProblem(MakeSaveFailure(_target));
      }
      else
      {
        // Without the session's errors the export cannot be checked: it is not made, and the user is told.
        Report().AddProblem(MakeSaveFailure(_target));
      }
      manager->Release();
      if (Report().HasErrors())
        Report().DisplayProblems();
      _specialSaveFormat->Accept();
      return true;
    }
  }
  if (KORIDataObject_var data(_document); data && data->QueryExportFormat(format) == S_OK)
  {
    KORSaveAsDataObjectExport(data, format, _target, Report());
    if (Report().HasErrors())
      Report().DisplayProblems();
    _specialSaveFormat->Accept();
    return true;
  }
  if (!KORIPersistent_var(_document))
    return false;
  _formatKORVA->Accept();
  return true;
}

bool KORSaveAsCmd::AnalyseImpactAction(void*)
{
  _saveList = std::make_unique<KORListPtrKORDocument>(2);
  KORListPtrKORDocument* list = _saveList.get();
  if (AnalyseSaveAsImpact(_document, _target, list, &Report()) != S_OK)
    return false;
  if (!Report().HasWarnings())
  {
    _impactOK->Accept();
    return true;
  }
  AskWarnings(&KORSaveAsCmd::ImpactOK, &KORSaveAsCmd::ImpactKO);
  return true;
}

void KORSaveAsCmd::ImpactOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_impactOK)
    _impactOK->Accept();
}

void KORSaveAsCmd::ImpactKO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_impactKO)
    _impactKO->Accept();
}

bool KORSaveAsCmd::SaveDocumentsAction(void*)
{
  HideBox();
  const HRESULT saved = SaveDocumentsAs(_document, _target, _saveList.get(), &Report());
  // A document that could not be saved under the target is neither renamed nor listed as recent.
  const bool underTarget = _document->StorageName() == _target.GetText() ||
                           (_document->IsEmbedded() && !Report().HasErrors());
  if (saved == S_OK && underTarget)
  {
    KORUnicodeString baseName, directory;
    ExploseUnicodeName(_target, baseName, directory);
    const KORUnicodeString windowName =
      baseName.IsNull() ? KORFileMenuMethods::ReadFM_MsgCatalog("NoWinName", "")
                        : baseName + KORUnicodeString(".") + KORUnicodeString(_document->GetType());
    KORFrmEditor* editor = KORFindEditorOf(_document);
    if (editor && editor == KORFrmEditor::GetCurrentEditor())
    {
      editor->SetWindowsBaseName(windowName);
      editor->ROTRegister(_target);
    }
    if (KORMRUManager* recentFiles = KORMRUManager::GetMRUManager())
      recentFiles->SetMRU(_target);
    _document->SetReadOnly(0);
    _document->SetReadOnly(_document->ComputeReadOnly());
  }
  if (Report().HasErrors())
    Report().DisplayProblems();
  RequestDelayedDestruction();
  return true;
}

bool KORSaveAsCmd::EndAction(void*)
{
  HideBox();
  RequestDelayedDestruction();
  return true;
}
