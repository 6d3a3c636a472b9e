#include "KORFileMenuMethods.h"

#include "BrokenLinksWng.h"
#include "KORApplicationFrame.h"
#include "KORDlgWindow.h"
#include "KORDocument.h"
#include "KORDocumentServices.h"
#include "KORListPtrKORDocument.h"
#include "KORSaveLoadError.h"
#include "KORFileMenuNames.h"
#include "KORFileMenuPanels.h"
#include "KORFileMenuSessionDocuments.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORGetEnv.h"
#include "KORIPersistent.h"
#include "KORISaveLoadError.h"
#include "KORListValKORUnicodeString.h"
#include "KORMRUManager.h"
#include "KORMsgCatalog.h"
#include "KORSession.h"
#include "KORStorageManager.h"
#include "OpenEnv.h"
#include "TraceFileCommand.h"

#include <string>
#include <vector>

KORString KORFileMenuMethods::FM_MsgCatalog("KORFMAppFrameMsg");

namespace
{
KORSession* KORFileMenuSession()
{
  KORSession* session = KORSession::GetPtrSession();
  return session ? session : KORSession::Create_Session("test session");
}

// Read once: with it set, a read that only raised the session's flag (no error object) succeeds.
bool KORSaveLoadErrorModeSet()
{
  static const bool set = KORGetEnv("SAVE_LOAD_ERROR_MODE") != nullptr;
  return set;
}

// The stem of new documents' names: "part" for assemblies, else the type as the user sees it.
std::string KORNewDocumentName(const std::string& iShownType, const std::string& iDocumentType,
                               const KORSession& iSession)
{
  const std::string stem = iDocumentType == "asm" ? "part" : iShownType;
  long count = 0;
  for (const KORDocument* document : iSession.ListDocuments())
    if (document->GetType() == iDocumentType)
      ++count;
  std::string name;
  do
    name = stem + std::to_string(++count) + "." + iDocumentType;
  while (iSession.FindDocument(name.c_str()));
  return name;
}

const char* KORFailureKeyOf(int iState)
{
  switch (iState)
  {
  case KORFileMenuMethods::OpenCannotRead:
    return "NoReadText";
  case KORFileMenuMethods::OpenNoEditor:
    return "NoEditorText";
  case KORFileMenuMethods::OpenInvalidDocument:
    return "InvalDocText";
  default:
    return "ReadProblemText";
  }
}

// A loaded document of the file: whether to read the file again. Makes its window current first.
bool KORReloadFound(KORDocument* iFound, const KORUnicodeString& iPath, int iWithWindow, int iAlerts)
{
  KORFrmEditor* editor = KORFindEditorOf(iFound);
  if (iWithWindow && editor && editor->GetWindowCount() > 0)
  {
    KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout();
    const std::vector<KORFrmWindow*> windows = layout ? layout->GetWindowsOf(editor) : std::vector<KORFrmWindow*>();
    if (!windows.empty())
      layout->SetCurrentWindow(windows.front());
  }
  if (!iFound->IsDirty() || iFound->DocReadOnly())
    return false;
  if (!iAlerts)
    return true;
  const char* trace = "Problem in reading msgcatalog : KORFMNotify";
  KORUnicodeString title = KORFileMenuMethods::ReadFM_MsgCatalog("OpenTitle", "");
  KORUnicodeString text = KORFileMenuMethods::ReadFM_MsgCatalog("AlreadyOpenText", "");
  if (title.IsNull() || text.IsNull())
  {
    KORTraceFileCommandLine((std::string("!!! ") + trace + " !!!").c_str());
    title = "Open";
    text = " is already open.\nReopening will cause any changes you made to be discarded. Do you want to reopen ?";
  }
  constexpr unsigned long yesNo = 0x2800200;
  constexpr int no = 4;
  return KORFileMenuAsk("warnOpn", yesNo, title, iPath + text) != no;
}

// Reads the file into a new document of the session; the document, or null with the state set and
// nothing left in the session.
KORDocument* KORReadDocument(const KORUnicodeString& iPath, short iReadOnly, int& ioState)
{
  KORSession* session = KORFileMenuSession();
  KORStorageManager* manager = KORStorageManager::GetStorageManager(iPath.ConvertToChar(), 0);
  KORStorageManager* created = nullptr;
  if (!manager)
    manager = created = KORStorageManager::CreateStorageManager(iPath.ConvertToChar());
  const std::vector<KORDocument*> toLoad = manager ? manager->ProvideDocToLoad() : std::vector<KORDocument*>();
  KORDocument* document = toLoad.empty() ? nullptr : toLoad.front();
  void* answer = nullptr;
  if (!document || document->QueryInterface("KORIPersistent", &answer) != S_OK || !answer)
    ioState = KORFileMenuMethods::OpenCannotRead;
  else
  {
    auto* persistent = static_cast<KORIPersistent*>(answer);
    session->SetErrorFlag(0);
    session->GetSaveLoadError()->SetError(nullptr);
    persistent->Load(iPath.ConvertToChar(), iReadOnly);
    persistent->Release();
    if (session->GetSaveLoadError()->GetError() || (session->GetErrorFlag() && !KORSaveLoadErrorModeSet()))
      ioState = KORFileMenuMethods::OpenReadProblem;
  }
  if (created)
    KORStorageManager::RemoveStorageManager(created);
  if (!document)
    return nullptr;
  document->SetSaveFlag(1);
  if (ioState != KORFileMenuMethods::OpenDone)
  {
    KORDiscardDocument(document);
    return nullptr;
  }
  return document;
}

void KORReportOpen(int iState, const KORUnicodeString& iPath, const KORDocument* iDocument)
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (!frame || !frame->GetDisplayAlertsMode())
    return;
  if (iState != KORFileMenuMethods::OpenDone)
  {
    const KORUnicodeString text = KORFileMenuMethods::ReadFM_MsgCatalog(KORFailureKeyOf(iState), "");
    if (text.IsNull())
      KORTraceFileCommandLine("!!! Problem in reading msgcatalog : KORBoxNotify !!!");
    else
      KORFileMenuShowMessage(KORBoxNotify::Open, text);
    return;
  }
  frame->SetMessage(iPath + KORFileMenuMethods::ReadFM_MsgCatalog("ReadMsg", ""), 3);
  frame->SetMessage(KORFileMenuMethods::ReadFM_MsgCatalog("DocReadMsg", ""), 0);
  if (iDocument && iDocument->DocReadOnly())
  {
    const KORUnicodeString begin =
      KORFileMenuText("ReadOnlyBegin", "The Item ", "1. Problem in reading msgcatalog : KORBoxNotify");
    const KORUnicodeString end =
      KORFileMenuText("ReadOnlyEnd", " is ReadOnly", "2. Problem in reading msgcatalog : KORBoxNotify");
    KORFileMenuShowMessage(KORBoxNotify::Open, begin + iPath + end);
  }
}

void KORShowBrokenLinks()
{
  KORSession* session = KORSession::GetPtrSession();
  if (!session || session->GetBrokenLinks().empty())
    return;
  if (const KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
  {
    KORListValKORUnicodeString lines;
    for (const std::string& link : session->GetBrokenLinks())
      lines.Append(KORUnicodeString(link));
    new BrokenLinksWng(frame->GetMainWindow(), "BrokenLinksWng", KORBoxNotify::Open, &lines);
  }
  session->GetBrokenLinks().clear();
}
} // namespace

KORUnicodeString KORFileMenuMethods::ReadFM_MsgCatalog(KORString iKey, KORString iCatalog)
{
  const KORString& catalogName = iCatalog.GetLengthInChar() == 0 ? FM_MsgCatalog : iCatalog;
  KORMsgCatalog catalog;
  if (catalog.LoadMsgCatalog(catalogName) != S_OK || !catalog.HasKey(iKey))
    return KORUnicodeString();
  return KORUnicodeString(catalog.BuildMessage(iKey, {}));
}

void KORFileMenuMethods::CreateEditorsWindow(KORFrmEditor* iEditor)
{
  if (!iEditor)
    return;
  iEditor->CreateDefaultWindow();
  iEditor->ActivateWindow();
}

KORDocument* KORFileMenuMethods::New(KORUnicodeString iType, short iWithWindow)
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (iType.IsNull() || (!frame && iWithWindow == 1))
    return nullptr;
  // No type aliases are registered here: the type shown is the document type.
  const std::string documentType = iType.GetText();
  KORSession* session = KORFileMenuSession();
  const std::string name = KORNewDocumentName(iType.GetText(), documentType, *session);
  KORDocument* document = KORDocument::Create(documentType.c_str(), name.c_str());
  if (document && frame && iWithWindow)
    CreateEditorsWindow(frame->CreateEditor(document));
  if (frame && frame->GetDisplayAlertsMode())
    frame->SetMessage(document ? KORUnicodeString(name) + ReadFM_MsgCatalog("CreatedMsg", "")
                               : ReadFM_MsgCatalog("CreateErrMsg", ""),
                      0);
  return document;
}

KORDocument* KORFileMenuMethods::Open(KORUnicodeString iPath, short iReadOnly, int iWithWindow)
{
  int state = OpenDone;
  return Open(iPath, iReadOnly, iWithWindow, state);
}

KORDocument* KORFileMenuMethods::Open(KORUnicodeString iPath, short iReadOnly, int iWithWindow, int& oState)
{
  oState = OpenDone;
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  const int alerts = frame ? frame->GetDisplayAlertsMode() : 0;
  KORFileMenuSession();
  OpenEnv* environment = OpenEnv::GetEnv() ? OpenEnv::GetEnv() : OpenEnv::CreateEnv();
  KORUnicodeString name;
  KORUnicodeString directory;
  ExploseUnicodeName(iPath, name, directory);
  if (!directory.IsNull() && iWithWindow && environment)
    environment->ModifDir(directory);

  KORDocument* document = nullptr;
  if (KORFileExtensionOf(iPath).IsNull() || !ExistUnicodeName(iPath))
    oState = OpenInvalidDocument;
  else if (KORIsAddressName(iPath))
    oState = OpenCannotRead; // no storage or web access here: nothing is read
  else
  {
    int otherFile = 0;
    KORDocument* found = KORFindLoadedDocument(iPath, otherFile);
    if (found && !KORReloadFound(found, iPath, iWithWindow, alerts))
    {
      document = found;
      found->SetReadOnly(iReadOnly ? 1 : found->DocReadOnly());
      KORFrmEditor* editor = iWithWindow ? KORFindEditorOf(found) : nullptr;
      if (iWithWindow && frame && (!editor || editor->GetWindowCount() == 0))
      {
        if (!editor)
          editor = frame->CreateEditor(found);
        CreateEditorsWindow(editor);
        KORTitleEditorWindows(editor, iPath, found->DocReadOnly());
      }
    }
    else
    {
      // The loaded document, with its changes, goes only once the file was read.
      KORReadAgain(found, [&] {
        document = KORReadDocument(iPath, iReadOnly, oState);
        return document != nullptr;
      });
      if (document)
      {
        document->SetReadOnly(iReadOnly ? 1 : document->DocReadOnly());
        if (iWithWindow)
        {
          if (!frame)
          {
            oState = OpenNoEditor;
            KORDiscardDocument(document);
            document = nullptr;
          }
          else
          {
            KORFrmEditor* editor = frame->CreateEditor(document);
            CreateEditorsWindow(editor);
            KORTitleEditorWindows(editor, iPath, document->DocReadOnly());
          }
        }
      }
    }
  }
  if (oState == OpenDone && iWithWindow)
  {
    if (KORMRUManager* recent = KORMRUManager::GetMRUManager())
      recent->SetMRU(iPath);
  }
  if (oState != OpenDone)
    document = nullptr;
  KORReportOpen(oState, iPath, document);
  KORShowBrokenLinks();
  return document;
}

long KORFileMenuMethods::NewFrom(KORUnicodeString iPath, KORDocument*& oDocument, int iWithWindow)
{
  KORListValKORUnicodeString paths;
  paths.Append(iPath);
  KORListPtrKORDocument documents;
  long result = KORDocumentServices::NewFrom(paths, documents, 1);
  if (result < 0)
    return result;
  if (documents.Size() != 1)
    return E_FAIL;
  KORDocument* document = documents[1];
  oDocument = document;
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (result == 1 && frame)
  {
    KORSaveLoadError partial(1111, "ERR_1111", "KORFMSaveLoadError");
    KORFileMenuShowMessage(KORBoxNotify::NewFrom, KORUnicodeString(partial.GetNLSMessage()));
  }
  if (!iWithWindow)
    return result;
  if (!frame)
    return E_FAIL;
  KORFrmEditor* editor = frame->CreateEditor(document);
  CreateEditorsWindow(editor);
  KORUnicodeString storage(document->StorageName());
  KORUnicodeString name;
  KORUnicodeString directory;
  ExploseUnicodeName(storage, name, directory);
  editor->SetWindowsBaseName(name.IsNull() ? ReadFM_MsgCatalog("NoWinName", "") : name);
  editor->ROTRegister(storage);
  return result;
}
