#include "OpenBox.h"

#include "BrokenLinksWng.h"
#include "FileMenuOperations/KORFileMenuPanels.h"
#include "KOROpenNewShared.h"
#include "KORApplicationFrame.h"
#include "KORCommandHeader.h"
#include "KORDlgWindow.h"
#include "KORDocument.h"
#include "KORFMFileOpen.h"
#include "KORFileMenuMethods.h"
#include "KORFileMenuNames.h"
#include "KORFileMenuSessionDocuments.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORGetEnv.h"
#include "KORIExchangeDocument.h"
#include "KORIExecLogEnv.h"
#include "KORIPersistent.h"
#include "KORISaveLoadError.h"
#include "KORListValKORUnicodeString.h"
#include "KORMRUManager.h"
#include "KORMetaClass.h"
#include "KORSaveLoadError.h"
#include "KORSession.h"
#include "KORStorageManager.h"
#include "KORTrace.h"
#include "KORVAApplication.h"
#include "KORVisSettings.h"
#include "OpenEnv.h"
#include "TraceFileCommand.h"

#include <algorithm>
#include <ctime>
#include <memory>

namespace
{
// The text shown in front of the filters, read from the catalog once.
const KORUnicodeString& KORAllLabel()
{
  static const KORUnicodeString label = KORFileMenuMethods::ReadFM_MsgCatalog("AllLabel", "");
  return label;
}

bool KORSaveLoadErrorModeDefined()
{
  static const bool defined = KORGetEnv("SAVE_LOAD_ERROR_MODE") != nullptr;
  return defined;
}

// Set by the first file read in the process, which replaces the start-up document.
bool KORStartupDocumentReplaced = false;

// The load timing trace, on when the variable of its name is set; made on first use, kept to the end of
// the process.
const KORTrace& KORFileOpenTimer()
{
  static const KORTrace timer("FileOpenTimer", "FILE OPEN TIMER", KORGetEnv("FileOpenTimer") ? 1 : 0, "STDERR", 1024);
  return timer;
}

// "date <iWhen> load de <name>" then the local time as "\n     <h>h<m>mn<s>s\n".
void KORTimeFileOpen(const char* iWhen, const std::string& iName)
{
  const KORTrace& timer = KORFileOpenTimer();
  if (!timer.IsActive())
    return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  timer.TraPrint("date %s load de %s", iWhen, iName.c_str());
  timer.TraPrint("\n     %d", local.tm_hour);
  timer.TraPrint("h%d", local.tm_min);
  timer.TraPrint("mn%d", local.tm_sec);
  timer.TraPrint("s\n");
}

// The document brings in what it took over from its file, when it is an exchange document.
void KORImportExchangeDocument(KORDocument* iDocument)
{
  void* answer = nullptr;
  if (iDocument->QueryInterface(KORIExchangeDocument::ClassId(), &answer) != S_OK || !answer)
    return;
  auto* exchange = static_cast<KORIExchangeDocument*>(answer);
  exchange->ImportAfterOpen();
  exchange->Release();
}

bool KORHasEditor(const std::string& iType)
{
  const std::vector<std::string> types = KORMetaClass::ListOfSupportedClass("KORIEditor");
  return std::find(types.begin(), types.end(), iType) != types.end();
}

void KORMakeEditorCurrent(KORFrmEditor* iEditor)
{
  KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout();
  if (!iEditor || !layout)
    return;
  const std::vector<KORFrmWindow*> windows = layout->GetWindowsOf(iEditor);
  if (!windows.empty())
    layout->SetCurrentWindow(windows.front());
}

// The start-up document goes when the first file of the process is read.
void KORReplaceStartupDocument(const KORDocument* iRead)
{
  if (KORStartupDocumentReplaced)
    return;
  KORStartupDocumentReplaced = true;
  const KORSession* session = KORSession::GetPtrSession();
  if (!session)
    return;
  for (KORDocument* document : session->ListDocuments())
  {
    if (document == iRead || !document->GetCreationMode())
      continue;
    KORTraceFileCommandLine("Destruction of default Document");
    if (KORFrmEditor* editor = KORFindEditorOf(document))
      editor->GetNoEngine()->Empty();
    KORDiscardDocument(document);
    return;
  }
}

void KORShowSessionBrokenLinks()
{
  KORSession* session = KORSession::GetPtrSession();
  const KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (!session || !frame || session->GetBrokenLinks().empty())
    return;
  KORListValKORUnicodeString lines;
  for (const std::string& link : session->GetBrokenLinks())
    lines.Append(KORUnicodeString(link));
  new BrokenLinksWng(frame->GetMainWindow(), "BrokenLinksWng", KORBoxNotify::Open, &lines);
  session->GetBrokenLinks().clear();
}

// The error shown for a result code; iName is the file's name where the message takes one.
std::unique_ptr<KORSaveLoadError> KORErrorOfResult(int iResult, const KORUnicodeString& iName)
{
  const char* catalog = "KORFMSaveLoadError";
  std::unique_ptr<KORSaveLoadError> error;
  switch (iResult)
  {
  case OpenBox::CannotRead:
    return std::make_unique<KORSaveLoadError>(13, "ERR_0013", catalog);
  case OpenBox::NoEditor:
    return std::make_unique<KORSaveLoadError>(1155, "ERR_1155", catalog);
  case OpenBox::NoFile:
    error = std::make_unique<KORSaveLoadError>(2, "ERR_0002", catalog);
    break;
  case OpenBox::NoDocument:
    error = std::make_unique<KORSaveLoadError>(11, "ERR_0011", catalog);
    break;
  case OpenBox::SameDocumentOtherFile:
    return std::make_unique<KORSaveLoadError>(22, "ERR_0022", catalog);
  default:
    return std::make_unique<KORSaveLoadError>(1127, "ERR_1127", catalog);
  }
  error->SetParameters(1, iName.ConvertToChar());
  return error;
}
} // namespace

KORCommand* fctCreateOpenBox(KORUnicodeString* iFiles) { return new OpenBox(iFiles); }

namespace
{
// A menu's header gives the files to open as one text.
const bool openBoxHeaderEntry = (KORCommandHeader::RegisterArgumentEntry(
                                   "KORFileMenu", "OpenBox", &KORStartWithText<KORUnicodeString, &fctCreateOpenBox>),
                                 true);
} // namespace

OpenBox::OpenBox(const KORUnicodeString* iFiles) : KORCommand("OpenBox", 0)
{
  KOROpenNewTraceStep("OpenBox::OpenBox");
  if (iFiles)
    _fileList = *iFiles;
}

OpenBox::~OpenBox()
{
  KOROpenNewTraceStep("OpenBox::~OpenBox");
  if (_dialog)
    _dialog->RequestDelayedDestruction();
  if (_manager)
    KORStorageManager::RemoveStorageManager(_manager);
}

std::vector<std::string> OpenBox::OpenableTypes()
{
  const int newerRelease = KORVADR4();
  const char* ep2 = KORGetEnv("KOREP2IsActive");
  const bool ep2Active = ep2 && std::string(ep2) == "TRUE";
  std::vector<std::string> types;
  for (const std::string& type : KORMetaClass::ListOfSupportedClass("KORIEditor"))
  {
    if (type == "KORDocument")
      continue;
    if (newerRelease && ep2Active && (type == "catalog" || type == "library"))
      continue;
    if (!newerRelease && (type == "bmp" || type == "jpg" || type == "picture" || type == "rgb" || type == "tif"))
      continue;
    types.push_back(type);
  }
  std::sort(types.begin(), types.end());
  return types;
}

std::vector<KORUnicodeString> OpenBox::SplitFileList(const std::string& iList, const std::vector<std::string>& iTypes,
                                                     bool& oBadName)
{
  oBadName = false;
  std::vector<KORUnicodeString> names;
  const std::string text = iList + " ";
  std::size_t start = 0;
  std::size_t lastDot = std::string::npos;
  for (std::size_t position = 0; position < text.size(); ++position)
  {
    if (text[position] == '.')
      lastDot = position;
    if (text[position] != ' ' || lastDot == std::string::npos || lastDot < start)
      continue;
    // A blank after a dot of the current name ends an extension.
    const std::string extension = text.substr(lastDot + 1, position - lastDot - 1);
    if (std::find(iTypes.begin(), iTypes.end(), extension) != iTypes.end())
    {
      names.emplace_back(text.substr(start, position - start));
      start = position + 1;
    }
    else
      oBadName = true;
  }
  return names;
}

void OpenBox::DropBrokenLinks()
{
  if (KORSession* session = KORSession::GetPtrSession())
    session->GetBrokenLinks().clear();
}

KORStatusChangeRC OpenBox::Activate(KORCommand*, KORNotification*)
{
  KOROpenNewTraceStep("OpenBox::Activate");
  DropBrokenLinks();
  if (_fileList.IsNull())
    ShowDialog();
  else
    OpenList();
  return 0;
}

void OpenBox::ShowDialog()
{
  if (_shown)
    return;
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (!_dialog)
    _dialog = new KORFMFileOpen(frame ? frame->GetMainWindow() : nullptr, "panel", 0x3001200);
  OpenEnv* environment = OpenEnv::GetEnv() ? OpenEnv::GetEnv() : OpenEnv::CreateEnv();
  _dialog->SetDirectory(*environment->GetDir());

  _filterNames.assign(1, KORAllLabel() + " (*.*)");
  _filterPatterns.assign(1, "*.*");
  for (const std::string& type : OpenableTypes())
  {
    const std::string pattern = "*." + type;
    _filterNames.emplace_back(type + " (" + pattern + ")");
    _filterPatterns.emplace_back(pattern);
  }
  _dialog->SetFilterStrings(_filterNames.data(), _filterPatterns.data(), static_cast<int>(_filterNames.size()));
  AddAnalyseNotificationCB(_dialog, _dialog->GetDiaOKNotification(), &OpenBox::ok, nullptr);
  AddAnalyseNotificationCB(_dialog, _dialog->GetDiaCANCELNotification(), &OpenBox::cancel, nullptr);
  _shown = 1;
  _dialog->SetVisibility(2);
}

void OpenBox::OpenList()
{
  bool badName = false;
  _files = SplitFileList(_fileList.GetText(), OpenableTypes(), badName);
  if (!_files.empty())
    ok(nullptr, nullptr, nullptr, nullptr, 0);
  if (!badName)
    return;
  const KORSaveLoadError error(18, "ERR_0018", "KORFMSaveLoadError");
  KORFileMenuShowMessage(KORBoxNotify::Open, KORUnicodeString(error.GetNLSMessage()));
}

KORStatusChangeRC OpenBox::Cancel(KORCommand*, KORNotification*)
{
  KOROpenNewTraceStep("OpenBox::Cancel");
  _shown = 0;
  RequestDelayedDestruction();
  return 0;
}

void OpenBox::ok(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KOROpenNewTraceStep("OpenBox::ok");
  _interrupted = 0;
  // Each choice in the dialog is read from its first file: a choice made again after a file that
  // could not be found starts anew.
  if (_dialog)
  {
    if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
      frame->SetBusyCursor();
    _files.assign(static_cast<std::size_t>(_dialog->GetSelectionCount()), KORUnicodeString());
    _dialog->GetSelection(_files.data(), static_cast<int>(_files.size()));
    _next = 0;
  }
  lecture();
  if (!_interrupted)
  {
    if (_dialog)
      _dialog->SetVisibility(4);
    _shown = 0;
    RequestDelayedDestruction();
    return;
  }
  if (!_dialog)
  {
    RequestDelayedDestruction();
    return;
  }
  // The user chooses again.
  _dialog->SetVisibility(4);
  _dialog->SetVisibility(2);
}

void OpenBox::cancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KOROpenNewTraceStep("OpenBox::cancel");
  if (_dialog)
    _dialog->SetVisibility(4);
  _shown = 0;
  RequestDelayedDestruction();
}

int OpenBox::lecture()
{
  KOROpenNewTraceStep("OpenBox::lecture");
  OpenEnv* environment = OpenEnv::GetEnv() ? OpenEnv::GetEnv() : OpenEnv::CreateEnv();
  if (_files.empty())
    return _result;
  KOROpenNewSession();
  for (; _next < _files.size(); ++_next)
  {
    KORTraceFileCommandLine("Loop on file");
    KORUnicodeString path = _files[_next];
    KORUnicodeString name;
    KORUnicodeString directory;
    ExploseUnicodeName(path, name, directory);
    if (!directory.IsNull() && environment)
      environment->ModifDir(directory);
    _readOnly = _dialog ? _dialog->GetReadOnlyState() : 0;
    if (_readOnly)
      KORTraceFileCommandLine("FileMenu::lecture -- ReadOnly");
    OpenPath(path, _readOnly);
    if (_interrupted)
    {
      KORTraceFileCommandLine("Loop interruption");
      break;
    }
  }
  return _result;
}

int OpenBox::OpenPath(KORUnicodeString iPath, int iReadOnly)
{
  KOROpenNewTraceStep("OpenBox::OpenPath");
  _result = Done;
  _path = iPath;
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (KORIExecLogEnv::IsLogActive())
  {
    KORTraceFileCommandLine("Journaling case");
    KORVAApplication* application = frame ? frame->GetApplication() : nullptr;
    _result = application && SUCCEEDED(application->GetDocuments()->Open(iPath.GetText())) ? Done : CannotRead;
    return _result;
  }

  if (KORFileExtensionOf(iPath).IsNull() && _dialog)
  {
    KORTraceFileCommandLine("Search for extension (with combo)");
    const int active = _dialog->GetActiveFilterIndex();
    if (active > 0 && active < static_cast<int>(_filterPatterns.size()))
      iPath += KORUnicodeString(".") + _filterPatterns[active].SubString(2, _filterPatterns[active].GetLengthInByte());
    _path = iPath;
  }
  if (!ExistUnicodeName(iPath))
  {
    _result = NoFile;
    _interrupted = 1;
    ManageErrors();
    return _result;
  }

  KORTraceFileCommandLine("File on disc exists");
  if (_manager)
    KORStorageManager::RemoveStorageManager(_manager);
  _manager = KORStorageManager::CreateStorageManager(iPath.ConvertToChar());
  const std::vector<std::string> identifiers = _manager ? _manager->GetListIdUnderlyingDoc() : std::vector<std::string>();
  if (identifiers.empty())
  {
    _result = NoDocument;
    ManageErrors();
    return _result;
  }
  _documentType = identifiers.front();
  _reload = 1;

  int otherFile = 0;
  KORDocument* found = KORFindLoadedDocument(iPath, otherFile);
  if (found && otherFile)
  {
    _result = SameDocumentOtherFile;
    ManageErrors();
  }
  KORFrmEditor* editor = found ? KORFindEditorOf(found) : nullptr;
  if (found)
  {
    KORTraceFileCommandLine("Document is already in session");
    if (editor && editor->GetWindowCount() > 0)
      KORMakeEditorCurrent(editor);
    if (!found->IsPointedBy(1).empty() || found->DocReadOnly() || !found->IsDirty())
      _reload = 0;
    else
    {
      const KORUnicodeString title =
        KORFileMenuText("OpenTitle", "Open", "Problem in reading msgcatalog : KORFMNotify");
      const KORUnicodeString text = KORFileMenuText(
        "AlreadyOpenText",
        " is already open.\nReopening will cause any changes you made to be discarded. Do you want to reopen ?",
        "Problem in reading msgcatalog : KORFMNotify");
      constexpr int no = 4;
      if (KORFileMenuAsk("warnOpn", 0x2800200, title, iPath + text) == no)
        _reload = 0;
    }
  }

  if (found && !_reload && (!editor || editor->GetWindowCount() == 0))
  {
    const int readOnly = iReadOnly ? 1 : found->DocReadOnly();
    if (readOnly)
      KORTraceFileCommandLine("FileMenu::OpenPath -- ReadOnly");
    _result = ShownAgain;
    if (frame)
    {
      if (!editor)
        editor = frame->CreateEditor(found);
      KORFileMenuMethods::CreateEditorsWindow(editor);
      KORTitleEditorWindows(editor, iPath, readOnly);
    }
    if (found->IsDirty())
      KORFileMenuShowMessage(KORBoxNotify::Open,
                             KORFileMenuText("DocHasBeenModified", "This document has been modified since last load",
                                             "1- Problem in reading msgcatalog : KORBoxNotify"));
    if (KORMRUManager* recent = KORMRUManager::GetMRUManager())
      recent->SetMRU(iPath);
  }

  if (_reload)
  {
    KORTraceFileCommandLine("Readable document");
    // The other file's document was reported; its file is now read like any other.
    if (_result == SameDocumentOtherFile)
      _result = Done;
    // The loaded document, with its changes, goes only once the file was read.
    KORReadAgain(found, [this] { return ReadFile() == Done; });
  }
  if (_result == ShownAgain)
  {
    _result = Done;
    _reload = 1;
  }
  return _result;
}

void OpenBox::ResolveApplication()
{
  if (_documentType.GetText() != "KORProduct")
    return;
  const std::string key = _documentType.GetText() + "Setting";
  const std::string application = KORRememberedApplication(_documentType.GetText(), "Product");
  KORTraceFileCommandLine("Setting lu par l'open de document composite en mode par default");
  KORTraceFileCommandLine((" Setting : " + key).c_str());
  KORTraceFileCommandLine(("    rendant l'application : " + application).c_str());
  KORTraceFileCommandLine("Recovery of application alias");
  // No alias is registered here: the document keeps its type and the default identifiers.
  KORRememberApplication(_documentType.GetText(), application);
  KORTraceFileCommandLine("Mise a jour setting lors de l'open de document composite");
  KORTraceFileCommandLine((" Setting : " + key).c_str());
  KORTraceFileCommandLine(("    rendant l'application : " + application).c_str());
}

int OpenBox::ReadFile()
{
  KOROpenNewTraceStep("OpenBox::ReadFile");
  ResolveApplication();
  if (_manager)
    KORStorageManager::RemoveStorageManager(_manager);
  _manager = KORStorageManager::CreateStorageManager(_path.ConvertToChar());
  KORDocument* document = nullptr;
  if (!_manager)
  {
    KOROpenNewTraceProblem("FAILED TO CREATE A DOCUMENT FROM THE FILE");
    _result = CannotRead;
  }
  else
  {
    const std::vector<KORDocument*> toLoad = _manager->ProvideDocToLoad();
    if (toLoad.empty())
    {
      KOROpenNewTraceProblem("Wrong File");
      _result = CannotRead;
    }
    else
      document = toLoad.front();
  }

  KORSession* session = KOROpenNewSession();
  if (document)
  {
    document->SetSaveFlag(1);
    if (!KORHasEditor(document->GetType()))
      _result = CannotRead;
    void* answer = nullptr;
    if (_result == Done && document->QueryInterface("KORIPersistent", &answer) == S_OK && answer)
    {
      auto* persistent = static_cast<KORIPersistent*>(answer);
      session->SetErrorFlag(0);
      session->GetSaveLoadError()->SetError(nullptr);
      KORTraceFileCommandLine("KORIpersistent : load");
      const std::string name = document->StorageName();
      KORTimeFileOpen("avant", name);
      persistent->Load(_path.ConvertToChar(), static_cast<short>(_readOnly));
      KORTimeFileOpen("apres", name);
      persistent->Release();
      if (session->GetSaveLoadError()->GetError() || (session->GetErrorFlag() && !KORSaveLoadErrorModeDefined()))
      {
        KOROpenNewTraceProblem("Load KO");
        _result = LoadError;
      }
    }
    else if (_result == Done)
      _result = CannotRead;
  }

  if (document && _result == Done)
  {
    KORReplaceStartupDocument(document);
    KORTraceFileCommandLine("file rights management");
    _readOnly = _readOnly || document->DocReadOnly() ? 1 : 0;
    document->SetReadOnly(_readOnly);
    if (_readOnly)
      KORTraceFileCommandLine("FileMenu::OpenPath -- ReadOnly");
    KORTraceFileCommandLine("Editor initialization");
    KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
    if (!frame)
    {
      KOROpenNewTraceProblem("No editor");
      _result = NoEditor;
    }
    else
    {
      KORFrmEditor* editor = frame->CreateEditor(document);
      KORFileMenuMethods::CreateEditorsWindow(editor);
      KORTraceFileCommandLine("Window name update");
      KORTitleEditorWindows(editor, _path, _readOnly);
      KORImportExchangeDocument(document);
    }
  }
  if (_result != Done)
  {
    KOROpenNewTraceProblem("Erreur ReadFile");
    if (document)
      KORDiscardDocument(document);
  }
  ManageErrors();
  _interrupted = 0;
  return _result;
}

void OpenBox::ManageErrors()
{
  KOROpenNewTraceStep("OpenBox::ManageErrors");
  KORSession* session = KORSession::GetPtrSession();
  KORISaveLoadError* pending = session ? session->GetSaveLoadError() : nullptr;
  std::unique_ptr<KORSaveLoadError> built;
  const KORSaveLoadError* error = pending ? pending->GetError() : nullptr;
  if (!error && _result != Done)
  {
    KORTraceFileCommandLine("Errors messages");
    built = KORErrorOfResult(_result, _path);
    error = built.get();
  }
  if (error)
  {
    KORFileMenuShowMessage(KORBoxNotify::Open, KORUnicodeString(error->GetNLSMessage()));
    // Reported once: the next file starts without it.
    if (pending)
      pending->SetError(nullptr);
    return;
  }

  KORTraceFileCommandLine("MRU update");
  if (KORMRUManager* recent = KORMRUManager::GetMRUManager())
    recent->SetMRU(_path);
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
  {
    frame->SetMessage(_path + KORFileMenuMethods::ReadFM_MsgCatalog("ReadMsg", ""), 3);
    frame->SetMessage(KORFileMenuMethods::ReadFM_MsgCatalog("DocReadMsg", ""), 0);
  }
  if (_readOnly && _reload)
  {
    const KORUnicodeString begin =
      KORFileMenuText("ReadOnlyBegin", "The Item ", "1- Problem in reading msgcatalog : KORBoxNotify");
    const KORUnicodeString end =
      KORFileMenuText("ReadOnlyEnd", " is ReadOnly.", "2- Problem in reading msgcatalog : KORBoxNotify");
    KORFileMenuShowMessage(KORBoxNotify::Open, begin + _path + end);
  }
  KORShowSessionBrokenLinks();
}
