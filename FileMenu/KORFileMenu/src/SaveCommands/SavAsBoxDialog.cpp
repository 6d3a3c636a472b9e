#include "SavAsBoxDialog.h"

#include "KORApplicationFrame.h"
#include "KORDialogNotification.h"
#include "KORDocument.h"
#include "KORExportTypeManagers.h"
#include "KORFMNotify.h"
#include "KORFileAccess.h"
#include "KORFileMenuDocuments.h"
#include "KORFileMenuNames.h"
#include "KORFrmEditor.h"
#include "KORGetEnv.h"
#include "KORIDataObject.h"
#include "KORIExecLogEnv.h"
#include "KORIExportTypeManager.h"
#include "KORIPersistent.h"
#include "KORISaveLoadError.h"
#include "KORListPtrKORDocument.h"
#include "KORMRUManager.h"
#include "KOROleDocument.h"
#include "KORSaveBoxRow.h"
#include "KORSaveCommandTexts.h"
#include "KORSaveLoadError.h"
#include "KORSession.h"
#include "KORStreamArea.h"
#include "KORString.h"
#include "KORVAApplication.h"
#include "TraceFileCommand.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <optional>

namespace
{
const char* const SavAsFallbackTitle = "Save As";

void SavAsTrace(const char* iText) { KORTraceFileCommandLine(iText); }

// The file-name part of a path ("\" and "/" both separate).
KORUnicodeString SavAsFileNameOf(const std::string& iPath)
{
  const size_t separator = iPath.find_last_of("\\/");
  return KORUnicodeString(separator == std::string::npos ? iPath : iPath.substr(separator + 1));
}

KORUnicodeString SavAsBaseNameOf(const KORUnicodeString& iPath)
{
  KORUnicodeString path = iPath, name, directory;
  ExploseUnicodeName(path, name, directory);
  return name;
}

KORUnicodeString SavAsDirectoryOf(const KORUnicodeString& iPath)
{
  KORUnicodeString path = iPath, name, directory;
  ExploseUnicodeName(path, name, directory);
  return directory;
}

// The extension typed in the file name (the folders' dots are no extension); empty when none.
std::optional<std::string> SavAsTypedExtension(const std::string& iPath)
{
  const std::string name = SavAsFileNameOf(iPath).GetText();
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos)
    return std::nullopt;
  return name.substr(dot + 1);
}

KORIPersistent_var SavAsPersistence(KORDocument* iDocument) { return KORIPersistent_var(iDocument); }

KORFrmEditor* SavAsEditorOf(const KORApplicationFrame* iFrame, const KORDocument* iDocument)
{
  if (!iFrame)
    return nullptr;
  for (const auto& editor : iFrame->GetEditors())
    if (editor->GetDocument() == iDocument)
      return editor.get();
  return nullptr;
}
} // namespace

SavAsBoxDialog::SavAsBoxDialog(KORDialog* iParent, const std::string& iName, unsigned long iStyle,
                               KORDocument* iDocument, int iFromClose)
  : KORFrmFile(iParent, iName.c_str(), iStyle), _parent(GetDialogParent()), _frame(KORApplicationFrame::GetFrame()),
    _FromClose(iFromClose)
{
  const char* environment = KORGetEnv("Environment");
  _assemblyEnvironment = KORUnicodeString(environment);
  KORDocument* document = iDocument;
  if (!document)
  {
    KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
    document = editor ? editor->GetDocument() : nullptr;
  }
  if (document)
    SetDocument(document);
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &SavAsBoxDialog::cb_ok, nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &SavAsBoxDialog::cb_cancel, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &SavAsBoxDialog::cb_cancel, nullptr);
  SetVisibility(2);
}

SavAsBoxDialog::~SavAsBoxDialog()
{
  _DocumentsNotToSave = nullptr;
  _document = nullptr;
}

std::string SavAsBoxDialog::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("SavAsBoxDialog") : KORFrmFile::GetResourceFilename(iLevel - 1);
}

KORNotification* SavAsBoxDialog::GetSavedNotification() const
{
  static KORDialogNotification notification("SavAsBoxDialogSavedNotification");
  return &notification;
}

KORNotification* SavAsBoxDialog::GetCancelledNotification() const
{
  static KORDialogNotification notification("SavAsBoxDialogCancelledNotification");
  return &notification;
}

void SavAsBoxDialog::SetFilters(const std::vector<KORUnicodeString>& iNames)
{
  _filterNames = iNames;
  _filterPatterns.clear();
  for (const KORUnicodeString& name : iNames)
    _filterPatterns.push_back(KORUnicodeString("*.") + name);
  SetFilterStrings(_filterNames.data(), _filterPatterns.data(), static_cast<int>(_filterNames.size()));
}

void SavAsBoxDialog::SetDocument(KORDocument* iDocument)
{
  _document = iDocument;
  if (!iDocument)
    return;
  KORSaveBoxRow row = KORFillSaveBox(*this, *iDocument, _assemblyEnvironment);
  _Extension = row.currentFormat;
  _Format = row.type;
  _formats = std::move(row.formats);
  SetFilters(std::vector<KORUnicodeString>(_formats.begin(), _formats.end()));
}

bool SavAsBoxDialog::IsExportFormat(const KORUnicodeString& iFormat) const
{
  return _document && iFormat != KORUnicodeString(_document->GetType()) && _formats.Locate(iFormat) > 0;
}

void SavAsBoxDialog::GetInformationForClose(int& oSaved, KORUnicodeString& oName, int& oExported,
                                            KORUnicodeString& oFormat)
{
  oSaved = _SavedForClose;
  oName = _TargetName;
  oExported = _ExportedForClose;
  oFormat = _Format;
  _SavedForClose = 0;
  _ExportedForClose = 0;
}

bool SavAsBoxDialog::SaveFailed() const
{
  const KORSession* session = KORSession::GetPtrSession();
  return _writeFailed || (session && session->GetErrorFlag());
}

void SavAsBoxDialog::NoteWritten(HRESULT iWritten)
{
  if (SUCCEEDED(iWritten))
    return;
  _writeFailed = true;
  if (KORSession* session = KORSession::GetPtrSession())
    session->SetErrorFlag(1);
}

// Panels.

KORFMNotify* SavAsBoxDialog::MakePanel(KORDialog* iParent, const char* iName, unsigned long iStyle,
                                       const char* iTitleKey, const KORUnicodeString& iFallbackTitle,
                                       const std::vector<PanelText>& iText, const KORUnicodeString& iFallbackText,
                                       Callback iOnOK, Callback iOnYes, Callback iOnNo, Callback iOnCancel,
                                       Callback iOnClose)
{
  auto* panel = new KORFMNotify(iParent, iName, iStyle);
  KORUnicodeString title, text;
  bool found = panel->GetResourceValueFromKey(iTitleKey, title) != 0;
  for (const PanelText& part : iText)
  {
    if (!part.key)
    {
      text += part.literal;
      continue;
    }
    KORUnicodeString value;
    found = found && panel->GetResourceValueFromKey(part.key, value) != 0;
    text += value;
  }
  if (!found)
  {
    SavAsTrace("!!! Problem in reading msgcatalog : KORFMNotify !!!");
    title = iFallbackTitle;
    text = iFallbackText;
  }
  panel->SetTitle(title);
  panel->SetText(text);
  const std::pair<KORNotification*, Callback> routes[] = {{panel->GetNfyOKNotification(), iOnOK},
                                                           {panel->GetNfyYesNotification(), iOnYes},
                                                           {panel->GetNfyNoNotification(), iOnNo},
                                                           {panel->GetNfyCancelNotification(), iOnCancel},
                                                           {panel->GetWindCloseNotification(), iOnClose}};
  for (const auto& [notification, callback] : routes)
    if (callback)
      AddAnalyseNotificationCB(panel, notification, callback, nullptr);
  return panel;
}

void SavAsBoxDialog::ClosePanel(KORFMNotify*& ioPanel)
{
  if (!ioPanel)
    return;
  ioPanel->SetVisibility(4);
  ioPanel->RequestDelayedDestruction();
  ioPanel = nullptr;
}

void SavAsBoxDialog::info_cancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ClosePanel(_OverwritePanel);
  ClosePanel(_MessagePanel);
  ClosePanel(_InfoPanel);
  _pendingList.reset();
}

void SavAsBoxDialog::cb_cancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ClosePanel(_MessagePanel);
  SetVisibility(4);
  SendNotification(_parent, GetCancelledNotification());
}

// The user's OK: the checks of the name chosen.

bool SavAsBoxDialog::TestExtensionValidity(const KORUnicodeString& iExtension)
{
  if (_filterNames.empty())
    return true;
  for (const KORUnicodeString& name : _filterNames)
  {
    if (name != iExtension)
      continue;
    _Format = name;
    _Extension = name;
    return true;
  }
  return false;
}

void SavAsBoxDialog::cb_ok(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_frame)
    _frame->SetBusyCursor();
  if (!_document)
    return;
  // The filter the user chose in the dialog is the format.
  if (_filterNames.size() > 1)
  {
    const int index = GetActiveFilterIndex();
    if (index >= 0 && index < static_cast<int>(_filterNames.size()))
      _Format = _Extension = _filterNames[static_cast<size_t>(index)];
  }
  GetSelection(_TargetName);
  KORUnicodeString baseName = SavAsBaseNameOf(_TargetName);
  KORUnicodeString directory = SavAsDirectoryOf(_TargetName);
  // A folder chosen as such has no base name.
  std::error_code error;
  if (!_TargetName.IsNull() && std::filesystem::is_directory(_TargetName.GetText(), error))
  {
    directory = _TargetName;
    baseName = KORUnicodeString();
  }
  KORUnicodeString folder = directory;
  GetOnlyPath(folder);
  const bool accessible = !folder.IsNull() && KORFileAccess(folder.ConvertToChar(), 2) == 0;

  if (KORIExecLogEnv::IsLogActive())
  {
    MySave();
    return;
  }

  if (!accessible)
  {
    SavAsTrace("Premier traitement d'erreur");
    ClosePanel(_MessagePanel);
    _MessagePanel = MakePanel(this, "OverWrite", 0x8100200, "SaveAsTitle", SavAsFallbackTitle,
                              {{"DirectoryText", {}}, {nullptr, directory}, {"InaccessibleText", {}}},
                              KORUnicodeString("The directory: ") + directory +
                                KORUnicodeString(" does not exist or is unaccessible. Try another name."),
                              &SavAsBoxDialog::info_cancel, nullptr, nullptr, nullptr, &SavAsBoxDialog::info_cancel);
    _MessagePanel->SetVisibility(2);
    return;
  }
  if (baseName.IsNull())
  {
    SavAsTrace("Premier traitement d'erreur");
    SetDirectory(directory);
    SetFileName(SavAsBaseNameOf(KORUnicodeString(_document->StorageName())));
    return;
  }

  // The extension: one of the formats typed stays (and chooses the format); otherwise the expected
  // one is appended.
  const std::optional<std::string> typed = SavAsTypedExtension(_TargetName.GetText());
  KORUnicodeString extension;
  if (typed && TestExtensionValidity(KORUnicodeString(*typed)))
  {
    extension = KORUnicodeString(*typed);
  }
  else
  {
    extension = _Extension;
    _TargetName += KORUnicodeString(".") + _Extension;
  }
  const KORUnicodeString name = _TargetName;
  const KORUnicodeString shownName = KORSaveCommandPanelName(name);
  const bool sameName = KORUnicodeString(_document->StorageName()) == _TargetName;

  const KORSession* session = KORSession::GetPtrSession();
  if (session && session->ListDocuments().size() > 1)
  {
    for (const KORDocument* other : session->ListDocuments())
    {
      if (other == _document || KORUnicodeString(other->StorageName()) != _TargetName)
        continue;
      ClosePanel(_MessagePanel);
      _MessagePanel = MakePanel(this, "OverWrite", 0x8100200, "SaveAsTitle", SavAsFallbackTitle,
                                {{"ItemText", {}}, {nullptr, shownName}, {"ExistsInSessionText", {}}},
                                KORUnicodeString("The item: ") + shownName +
                                  KORUnicodeString(" already exists in session. Try another name."),
                                &SavAsBoxDialog::info_cancel, nullptr, nullptr, nullptr, &SavAsBoxDialog::info_cancel);
      _MessagePanel->SetVisibility(2);
      return;
    }
  }

  if (extension != _Extension)
  {
    if (_frame)
      _frame->SetMessage(KORSaveCommandMessage("ConvertNotImplMsg"), 0);
    return;
  }
  const bool readOnly = sameName ? _document->DocReadOnly() != 0 : KORFileAccess(name.ConvertToChar(), 2) == -1;
  KORUnicodeString existing = name;
  if (!ExistUnicodeName(existing))
  {
    MySave();
    return;
  }
  ClosePanel(_MessagePanel);
  if (readOnly)
  {
    _MessagePanel = MakePanel(this, "OverWriteRO", 0x8100200, "SaveAsTitle", SavAsFallbackTitle,
                              {{"ItemText", {}}, {nullptr, shownName}, {"ExistsText2", {}}},
                              KORUnicodeString("The item: ") + shownName +
                                KORUnicodeString(
                                  " already exists and is ReadOnly.\n Save it with another name or in another directory"),
                              &SavAsBoxDialog::info_cancel, nullptr, nullptr, nullptr, &SavAsBoxDialog::info_cancel);
  }
  else
  {
    _MessagePanel = MakePanel(this, "OverWrite", 0x2800200, "SaveAsTitle", SavAsFallbackTitle,
                              {{"ItemText", {}}, {nullptr, shownName}, {"ExistsText", {}}},
                              KORUnicodeString("The item: ") + shownName +
                                KORUnicodeString(" already exists .\nDo you want it to be overwriten ?"),
                              nullptr, &SavAsBoxDialog::OKforSave, &SavAsBoxDialog::info_cancel, nullptr,
                              &SavAsBoxDialog::info_cancel);
  }
  _MessagePanel->SetVisibility(2);
}

void SavAsBoxDialog::OKforSave(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ClosePanel(_MessagePanel);
  _OverWrite = 1;
  MySave();
}

// The save.

void SavAsBoxDialog::MySave()
{
  if (_frame)
    _frame->SetBusyCursor();
  if (!_document)
    return;
  _writeFailed = false;
  // Only what this save leaves counts: an error an earlier read left is no failure of the save.
  if (KORSession* session = KORSession::GetPtrSession())
  {
    if (KORISaveLoadError* pending = session->GetSaveLoadError())
      pending->SetError(nullptr);
    session->SetErrorFlag(0);
  }

  if (KORIExecLogEnv::IsLogActive())
  {
    // The journal records the automation call that does the save.
    KORVAApplication* application = _frame ? _frame->GetApplication() : nullptr;
    KORVADocument* automation = application ? application->GetActiveDocument() : nullptr;
    if (application && (!automation || automation->GetDocument() != _document))
      automation = application->GetDocumentObject(_document);
    // Without an automation object nothing saves: a failure, never a success.
    if (IsExportFormat(_Format))
    {
      if (_FromClose)
        _ExportedForClose = 1;
      else
        NoteWritten(automation ? automation->ExportData(_TargetName.GetText(), _Format.GetText()) : E_FAIL);
    }
    else if (_FromClose)
      _SavedForClose = 1;
    else
      NoteWritten(automation ? automation->SaveAs(_TargetName.GetText()) : E_FAIL);
    ManageErrors();
    return;
  }

  // An export is written by its manager or the data object alone: a native save under the same name
  // would overwrite it.
  if (IsExportFormat(_Format))
  {
    if (!ExportThroughManagers() && !ExportThroughDataObject())
    {
      // Nothing wrote the format: a failure, never a native file under the export's name.
      NoteWritten(E_FAIL);
    }
    ManageErrors();
    return;
  }
  SaveLevels();
}

int SavAsBoxDialog::ExportThroughManagers()
{
  const std::string type = _document->GetType();
  for (const std::string& format : KORExportTypeManagers::ListFormats(type.c_str()))
  {
    if (KORUnicodeString(format) != _Format)
      continue;
    KORIExportTypeManager* manager = KORExportTypeManagers::Create(type.c_str(), format.c_str());
    if (!manager)
      continue;
    const HRESULT written = manager->Export(_document, _TargetName.ConvertToChar());
    manager->Release();
    // A manager that failed without telling the session would be reported as a success.
    NoteWritten(written == S_OK ? S_OK : E_FAIL);
    return 1;
  }
  return 0;
}

int SavAsBoxDialog::ExportThroughDataObject()
{
  KORIDataObject_var data(_document);
  if (!data || data->QueryExportFormat(_Format) != S_OK)
    return 0;
  SavAsTrace("Sauvegarde autre format");
  auto area = std::make_unique<KORStreamArea>(_TargetName);
  const HRESULT written = data->ExportData(_Format, area.get());
  area.reset();
  // An export that failed without telling the session would be reported as a success.
  NoteWritten(written == S_OK ? S_OK : E_FAIL);
  return 1;
}

void SavAsBoxDialog::SaveLevels()
{
  if (!SavAsPersistence(_document))
    return;
  SavAsTrace("Traitement niveaux de sauvegarde");
  auto list = std::make_unique<KORListPtrKORDocument>();
  KORListPtrKORDocument* listPointer = list.get();
  GetListDocumentToSave(_document, listPointer);
  if (_DocumentsNotToSave)
  {
    // The document itself is always saved.
    for (KORDocument* left : *_DocumentsNotToSave)
      if (left != _document)
        list->RemoveValue(left);
  }
  const bool several = list->Size() > 1;

  bool dirtyPointed = false;
  bool embeddedPointed = false;
  _overwriteList = KORUnicodeString();
  KORSession* session = KORSession::GetPtrSession();
  const KORUnicodeString targetDirectory = SavAsDirectoryOf(_TargetName);
  std::vector<KORDocument*> pointed;
  if (session)
    pointed = session->GetListOfPointedDocument(_document);
  for (KORDocument* document : pointed)
  {
    if (dirtyPointed && embeddedPointed)
      break;
    if (IsToBeSaved(document) && !document->DocReadOnly() && !list->Locate(document))
      dirtyPointed = true;
    if (document->IsEmbedded())
      embeddedPointed = true;
    if (document->IsSaved())
      continue;
    // A new document saved beside the target would overwrite a file of that name.
    KORUnicodeString path = targetDirectory + SavAsFileNameOf(document->StorageName());
    if (ExistUnicodeName(path) && document->GetType() != "feat")
      _overwriteList += (_overwriteList.IsNull() ? KORUnicodeString("\n") : KORUnicodeString(",\n")) + path;
  }

  bool referencedByOthers = false;
  for (const KORDocument* pointing : _document->IsPointedBy(1))
  {
    const std::string& name = pointing->StorageName();
    if (name.find("ccp_dummy") == std::string::npos && name.find("Provocation.starter") == std::string::npos)
    {
      referencedByOthers = true;
      break;
    }
  }

  _pendingList = std::move(list);
  if (!several && !dirtyPointed && !embeddedPointed && !referencedByOthers)
  {
    LaunchFinalSaveOperations(nullptr, nullptr, nullptr, nullptr, 0);
    return;
  }

  SavAsTrace("Declenchement du panel d'information");
  const KORUnicodeString name = SavAsBaseNameOf(_TargetName);
  const KORUnicodeString storageName(_document->StorageName());
  const KORUnicodeString lineFeed("\n");
  std::vector<PanelText> text{{nullptr, name + lineFeed}};
  KORUnicodeString fallback = name + lineFeed;
  if (several)
  {
    text.insert(text.end(), {{"SeveralDocToSaveMessage", {}}, {nullptr, lineFeed}});
    fallback += KORUnicodeString(" activates other document save operations.") + lineFeed;
  }
  if (dirtyPointed)
  {
    text.insert(text.end(), {{"DirtyPointedDocMessage", {}}, {nullptr, lineFeed}});
    fallback += KORUnicodeString(" points at a modified document that won't be saved.") + lineFeed;
  }
  if (embeddedPointed)
  {
    text.insert(text.end(), {{"EmbeddedPointedDocMessage", {}}, {nullptr, lineFeed}});
    fallback += KORUnicodeString(" has a link on an OLE embedded object : possible data loss.") + lineFeed;
  }
  if (referencedByOthers)
  {
    text.insert(text.end(), {{nullptr, storageName}, {"PointedByDocInSessionMessage", {}}, {nullptr, lineFeed}});
    fallback += storageName +
                KORUnicodeString(
                  " is referenced by other documents in session. Save As will update the links on the new name.") +
                lineFeed;
  }
  text.push_back({"ProceedMessage", {}});
  fallback += KORUnicodeString("Do you want to proceed ?");

  ClosePanel(_InfoPanel);
  const bool askOverwrite = !_overwriteList.IsNull() && several;
  if (askOverwrite)
    SavAsTrace("SavAsBoxDialog::File already exists on disc");
  _InfoPanel = MakePanel(this, "MyNotifyWindow", 0x8200200, "SaveTitle", "Save", text, fallback,
                         askOverwrite ? &SavAsBoxDialog::OKforOverWrite : &SavAsBoxDialog::LaunchFinalSaveOperations,
                         nullptr, nullptr, &SavAsBoxDialog::info_cancel, &SavAsBoxDialog::info_cancel);
  _InfoPanel->SetVisibility(2);
}

void SavAsBoxDialog::OKforOverWrite(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_InfoPanel)
    return;
  const bool one = _overwriteList.SearchSubString(KORUnicodeString(",")) < 0;
  const KORUnicodeString list = KORSaveCommandPanelName(_overwriteList);
  ClosePanel(_OverwritePanel);
  _OverwritePanel = MakePanel(
    _InfoPanel, "OverWriteDoc", 0x8200200, "SaveTitle", "Save",
    {{one ? "ItemText" : "ItemsText", {}}, {nullptr, list}, {one ? "ExistsText" : "ExistText", {}}},
    one ? KORUnicodeString("The item ") + list + KORUnicodeString(" already exists.\nDo you want it to be overwritten?")
        : KORUnicodeString("The items ") + list +
            KORUnicodeString(" already exist.\nDo you want them to be overwritten?"),
    &SavAsBoxDialog::LaunchFinalSaveOperations, nullptr, nullptr, &SavAsBoxDialog::info_cancel,
    &SavAsBoxDialog::info_cancel);
  _OverwritePanel->SetVisibility(2);
}

void SavAsBoxDialog::TestPath(KORDocument* iDocument) { TestValidPath(iDocument, _TargetName); }

void SavAsBoxDialog::LaunchFinalSaveOperations(KORCallbackEvent, void*, KORNotification*, KORCallbackData,
                                               KORCallback)
{
  ClosePanel(_OverwritePanel);
  ClosePanel(_InfoPanel);
  if (_frame)
    _frame->SetBusyCursor();
  std::unique_ptr<KORListPtrKORDocument> list = std::move(_pendingList);
  if (!list || !_document)
    return;
  FinalSave(*list);
}

void SavAsBoxDialog::FinalSave(const KORListPtrKORDocument& iList)
{
  KORFrmEditor* editor = SavAsEditorOf(_frame, _document);
  if (editor && KORGetEnv("PURGE_ON_SAVE"))
    editor->GetNoEngine()->Empty();

  const std::string oldName = _document->StorageName();
  const std::string target = _TargetName.GetText();
  if (oldName == target)
  {
    // Those the document takes along first, the document last.
    for (int rank = iList.Size(); rank >= 1 && !SaveFailed(); --rank)
    {
      KORIPersistent_var persistent = SavAsPersistence(iList[rank]);
      if (!persistent)
        continue;
      TestPath(iList[rank]);
      NoteWritten(persistent->Save());
      if (!SaveFailed())
        MarkSaveTransaction(iList[rank]);
    }
    if (!SaveFailed() && editor && editor->GetOleDocument())
      editor->GetOleDocument()->NotifySave();
  }
  else
  {
    const bool embedded = _document->IsEmbedded() != 0;
    // The documents pointing at it save the new name.
    _document->SetStorageName(target.c_str());
    _document->UpdateDocumentLinks(oldName.c_str());
    for (int rank = iList.Size(); rank >= 2 && !SaveFailed(); --rank)
    {
      KORIPersistent_var persistent = SavAsPersistence(iList[rank]);
      if (!persistent)
        continue;
      TestPath(iList[rank]);
      NoteWritten(persistent->Save());
      if (!SaveFailed())
        MarkSaveTransaction(iList[rank]);
    }
    _document->SetStorageName(oldName.c_str());
    if (!SaveFailed())
    {
      KORIPersistent_var persistent = SavAsPersistence(iList[1]);
      if (persistent)
        NoteWritten(persistent->SaveAs(target.c_str(), embedded ? 0 : 1));
    }
    // A document that does not live under the new name (a failure, an embedded one) takes back the
    // links the rename moved.
    if (_document->StorageName() != target)
      _document->UpdateDocumentLinks(target.c_str());
    if (embedded)
    {
      ManageErrors();
      return;
    }
    if (!SaveFailed())
      MarkSaveTransaction(_document);
  }
  if (!SaveFailed())
    UpdateWindowsAndRecentFiles();
  ManageErrors();
}

void SavAsBoxDialog::UpdateWindowsAndRecentFiles()
{
  SavAsTrace("Traitement window & MRU");
  KORUnicodeString windowName = SavAsBaseNameOf(_TargetName);
  windowName = windowName.IsNull() ? KORSaveCommandMessage("NoWinName")
                                   : windowName + KORUnicodeString(".") + _Extension;
  KORFrmEditor* editor = SavAsEditorOf(_frame, _document);
  if (editor && editor == KORFrmEditor::GetCurrentEditor())
  {
    editor->SetWindowsBaseName(windowName);
    editor->ROTRegister(_TargetName);
  }
  if (KORMRUManager* recentFiles = KORMRUManager::GetMRUManager())
    recentFiles->SetMRU(_TargetName);
  _document->SetReadOnly(0);
  _document->SetReadOnly(_document->ComputeReadOnly());
}

void SavAsBoxDialog::ManageErrors()
{
  KORSession* session = KORSession::GetPtrSession();
  std::optional<KORSaveLoadError> error;
  if (const KORISaveLoadError* pending = session ? session->GetSaveLoadError() : nullptr)
    if (const KORSaveLoadError* pendingError = pending->GetError())
      error = *pendingError;
  if (!error && SaveFailed())
  {
    error.emplace(29, "ERR_0029", "KORFMSaveLoadError");
    error->SetParameters(1, _TargetName.ConvertToChar());
  }

  KORApplicationFrame* frame = _frame;
  if (!error)
  {
    SavAsTrace("Envoi de la notification de succes");
    _StatusText = _TargetName + KORSaveCommandMessage(_OverWrite ? "OverWriteMsg" : "SavedMsg");
    const KORUnicodeString status = _StatusText;
    SetVisibility(4);
    SendNotification(_parent, GetSavedNotification());
    // The parent may have deleted the dialog: only what was copied is used below.
    if (frame)
    {
      frame->SetMessage(status, 3);
      frame->SetMessage(status, 0);
    }
    return;
  }

  SavAsTrace("Erreur detectee");
  _StatusText =
    KORSaveCommandMessage("SaveProblemMsg") + SavAsBaseNameOf(_TargetName) + KORSaveCommandMessage("SaveAbortMsg");
  ClosePanel(_MessagePanel);
  auto* panel = new KORFMNotify(this, "ErrorPanel", 0x10100200);
  KORUnicodeString title;
  if (!panel->GetResourceValueFromKey("SaveAsTitle", title))
    title = KORUnicodeString(SavAsFallbackTitle);
  panel->SetTitle(title);
  panel->SetText(KORUnicodeString(error->GetNLSMessage()));
  AddAnalyseNotificationCB(panel, panel->GetNfyOKNotification(), &SavAsBoxDialog::info_cancel, nullptr);
  AddAnalyseNotificationCB(panel, panel->GetWindCloseNotification(), &SavAsBoxDialog::info_cancel, nullptr);
  _MessagePanel = panel;
  if (frame)
  {
    frame->SetMessage(_StatusText, 3);
    frame->SetMessage(_StatusText, 0);
  }
  panel->SetVisibility(2);
}
