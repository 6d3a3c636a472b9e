#include "KORFileMenuMethods.h"

#include "KORApplicationFrame.h"
#include "KORDocument.h"
#include "KORFileAccess.h"
#include "KORFileMenuDocuments.h"
#include "KORFileMenuNames.h"
#include "KORFileMenuPanels.h"
#include "KORFileMenuSessionDocuments.h"
#include "KORFrmEditor.h"
#include "KORIDataObject.h"
#include "KORIPersistent.h"
#include "KORListPtrKORDocument.h"
#include "KORMRUManager.h"
#include "KOROleClipboard.h"
#include "KOROleDocument.h"
#include "KORSession.h"
#include "KORStreamArea.h"
#include "TraceFileCommand.h"

#include <memory>
#include <string>

namespace
{
// A write's failure shows in the session's flag, whether or not the writer raised it.
void KORNoteWritten(HRESULT iWritten)
{
  KORSession* session = KORSession::GetPtrSession();
  if (FAILED(iWritten) && session)
    session->SetErrorFlag(1);
}

// Saves the document through its persistence (under its name, or under iPath when given); false
// when it has none. A failure shows in the session's flag.
bool KORPersistentSave(KORDocument* iDocument, const char* iPath = nullptr)
{
  void* answer = nullptr;
  if (!iDocument || iDocument->QueryInterface("KORIPersistent", &answer) != S_OK || !answer)
    return false;
  auto* persistent = static_cast<KORIPersistent*>(answer);
  KORNoteWritten(iPath ? persistent->SaveAs(iPath, 1) : persistent->Save());
  persistent->Release();
  return true;
}

bool KORSaveFailed()
{
  const KORSession* session = KORSession::GetPtrSession();
  return !session || session->GetErrorFlag();
}

void KORTraceSaveFailure(int iRank)
{
  KORTraceFileCommandLine(("pb de sauvegarde : numero " + std::to_string(iRank)).c_str());
}

// Saves the entries of the list from the last down to iFirst, stopping after the first that fails;
// true when all were saved.
bool KORSaveEntries(KORListPtrKORDocument& ioList, int iFirst, const KORUnicodeString* iValidPath)
{
  for (int rank = ioList.Size(); rank >= iFirst; --rank)
  {
    KORDocument* entry = ioList[rank];
    if (iValidPath)
      TestValidPath(entry, *iValidPath);
    KORPersistentSave(entry);
    if (KORSaveFailed())
    {
      KORTraceSaveFailure(rank);
      return false;
    }
    MarkSaveTransaction(entry);
  }
  return true;
}

// Exports the document in the type through its data object when that accepts the type; false when it
// does not (the document is then saved natively). An export failing without telling the session
// flags it, so that it is not reported as a success.
bool KORExportThroughDataObject(KORDocument* iDocument, const KORUnicodeString& iType, const KORUnicodeString& iPath)
{
  KORIDataObject_var data(iDocument);
  if (!data || data->QueryExportFormat(iType) != S_OK)
    return false;
  auto area = std::make_unique<KORStreamArea>(iPath);
  const HRESULT written = data->ExportData(iType, area.get());
  area.reset();
  KORSession* session = KORSession::GetPtrSession();
  if (written != S_OK && session)
    session->SetErrorFlag(1);
  return true;
}

void KORShowSaveMessage(const KORUnicodeString& iText)
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (!frame || !frame->GetDisplayAlertsMode())
    return;
  frame->SetMessage(iText, 3);
  frame->SetMessage(iText, 0);
}

// Another loaded document has the file: saving over it would leave two documents on one file.
bool KORFileOfAnotherDocument(const KORDocument* iDocument, const KORUnicodeString& iPath)
{
  const KORSession* session = KORSession::GetPtrSession();
  if (!session)
    return false;
  for (const KORDocument* document : session->ListDocuments())
    if (document != iDocument && document->StorageName() == iPath.GetText())
      return true;
  return false;
}

KORUnicodeString KORSaveAsText(const char* iTailKey, const KORUnicodeString& iPath, const char* iFallbackTail,
                               KORUnicodeString& oTitle)
{
  KORUnicodeString title = KORFileMenuMethods::ReadFM_MsgCatalog("SaveAsTitle", "");
  const KORUnicodeString item = KORFileMenuMethods::ReadFM_MsgCatalog("ItemText", "");
  const KORUnicodeString tail = KORFileMenuMethods::ReadFM_MsgCatalog(iTailKey, "");
  if (title.IsNull() || item.IsNull() || tail.IsNull())
  {
    KORTraceFileCommandLine("!!! Problem in reading msgcatalog : KORFMNotify !!!");
    oTitle = "Save As";
    return KORUnicodeString("The item: ") + iPath + KORUnicodeString(iFallbackTail);
  }
  oTitle = title;
  return item + KORFileMenuPathInText(iPath) + tail;
}
} // namespace

long KORFileMenuMethods::Save(KORDocument* iDocument)
{
  KORSession* session = KORSession::GetPtrSession();
  if (session)
    session->SetErrorFlag(0);
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  if (!iDocument || !session || iDocument->ComputeReadOnly())
    return E_FAIL;
  if (!iDocument->IsSaved())
    return E_UNEXPECTED;
  if (!IsToBeSaved(iDocument))
    return 0;

  KORListPtrKORDocument list;
  KORListPtrKORDocument* listPointer = &list;
  GetListDocumentToSave(iDocument, listPointer);
  KOROleDocument* ole = editor ? editor->GetOleDocument() : nullptr;
  for (int rank = list.Size(); rank >= 1; --rank)
  {
    KORDocument* entry = list[rank];
    if (entry == iDocument && iDocument->IsEmbedded() && ole)
      KORNoteWritten(ole->SaveEmbed());
    else
    {
      KORPersistentSave(entry);
      if (rank == 1 && ole)
        ole->NotifySave();
    }
    if (session->GetErrorFlag())
    {
      KORTraceSaveFailure(rank);
      break;
    }
    MarkSaveTransaction(entry);
  }

  const bool failed = session->GetErrorFlag() != 0;
  KORUnicodeString name;
  KORUnicodeString type;
  GetUnicodeName(iDocument, name, type);
  KORShowSaveMessage(failed ? ReadFM_MsgCatalog("SaveProblemMsg", "") + name + ReadFM_MsgCatalog("SaveAbortMsg", "")
                            : name + ReadFM_MsgCatalog("SavedMsg", ""));
  return failed ? E_FAIL : 0;
}

long KORFileMenuMethods::SavAs(KORDocument* iDocument, KORUnicodeString iPath, KORUnicodeString iType)
{
  const bool address = iPath.GetText().rfind("ISTO:", 0) == 0;
  KORUnicodeString name;
  KORUnicodeString directory;
  ExploseUnicodeName(iPath, name, directory);
  KORSession* session = KORSession::GetPtrSession();
  if (!session)
    session = KORSession::Create_Session("test session");
  session->SetErrorFlag(0);
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  KORFrmEditor* editor = frame ? KORFindEditorOf(iDocument) : nullptr;
  const int alerts = frame ? frame->GetDisplayAlertsMode() : 0;
  if (!iDocument)
    return E_FAIL;
  if (iType.IsNull())
    iType = iDocument->GetType();
  if (iPath.IsNull() || name.IsNull())
    return E_UNEXPECTED;
  // Only a folder of this system is asked: a storage address is no file.
  KORUnicodeString folder = directory.IsNull() ? KORUnicodeString(".") : directory;
  GetOnlyPath(folder);
  if (!address && KORFileAccess(folder.ConvertToChar(), 2) != 0)
    return E_UNEXPECTED;
  KORUnicodeString extension = KORFileExtensionOf(iPath);
  if (extension.IsNull())
  {
    extension = iType;
    iPath += KORUnicodeString(".") + iType;
  }
  const bool overwriteCheck = !(iDocument->StorageName() == iPath.GetText() && !address);

  if (KORFileOfAnotherDocument(iDocument, iPath))
  {
    if (alerts)
    {
      KORUnicodeString title;
      const KORUnicodeString text =
        KORSaveAsText("ExistsInSessionText", iPath, " already exists in session. Try another name.", title);
      KORFileMenuAsk("OverWrite", 0x8100200, title, text);
    }
    return E_FAIL;
  }
  if (!(extension == iType))
  {
    if (alerts)
      frame->SetMessage(ReadFM_MsgCatalog("ConvertNotImplMsg", ""), 0);
    return E_FAIL;
  }
  // No storage of addresses here: nothing is written, and no file of that name is made.
  if (address)
  {
    KORTraceFileCommandLine("!!! no storage for the address, not saved !!!");
    return E_FAIL;
  }
  if (overwriteCheck ? KORFileAccess(iPath.ConvertToChar(), 0) == 0 && KORFileAccess(iPath.ConvertToChar(), 2) != 0
                     : iDocument->DocReadOnly() != 0)
    return E_FAIL;
  if (alerts && overwriteCheck && ExistUnicodeName(iPath))
  {
    KORUnicodeString title;
    const KORUnicodeString text =
      KORSaveAsText("ExistsText", iPath, " already exists .\nDo you want it to be overwriten ?", title);
    constexpr int yes = 3;
    if (KORFileMenuAsk("OverWrite", 0x2800200, title, text) != yes)
      return E_FAIL;
  }

  KORUnicodeString current;
  KORUnicodeString type;
  GetUnicodeName(iDocument, current, type);
  const KORUnicodeString title =
    name.IsNull() ? ReadFM_MsgCatalog("NoWinName", "") : name + KORUnicodeString(".") + iType;
  KORListPtrKORDocument list;
  KORListPtrKORDocument* listPointer = &list;
  // An export writes the file in the type and saves nothing natively.
  const bool exported = KORExportThroughDataObject(iDocument, iType, iPath);
  if (!exported)
    GetListDocumentToSave(iDocument, listPointer);
  if (!exported && current == iPath)
  {
    if (KORSaveEntries(list, 1, &iPath) && editor && editor->GetOleDocument())
      editor->GetOleDocument()->NotifySave();
  }
  else if (!exported && KORSaveEntries(list, 2, &iPath))
  {
    KORPersistentSave(iDocument, iPath.ConvertToChar());
    bool moved = !session->GetErrorFlag();
    if (!moved)
      KORTraceSaveFailure(1);
    if (iDocument->IsEmbedded())
    {
      iDocument->SetStorageName(current.ConvertToChar());
      moved = false;
    }
    if (moved)
    {
      // Documents linking to the former file follow the document to its new one.
      iDocument->UpdateDocumentLinks(current.ConvertToChar());
      if (frame && editor)
      {
        editor->SetWindowsBaseName(title);
        editor->ROTRegister(iPath);
      }
      MarkSaveTransaction(iDocument);
      if (KORMRUManager* recent = KORMRUManager::GetMRUManager())
        recent->SetMRU(iPath);
      iDocument->SetReadOnly(iDocument->ComputeReadOnly());
    }
  }

  const bool failed = session->GetErrorFlag() != 0;
  KORShowSaveMessage(failed ? ReadFM_MsgCatalog("SaveProblemMsg", "") + name + ReadFM_MsgCatalog("SaveAbortMsg", "")
                            : iPath + ReadFM_MsgCatalog("SavedMsg", ""));
  return failed ? E_FAIL : 0;
}

long KORFileMenuMethods::Close(KORFrmEditor* iEditor, KORString)
{
  KORFrmEditor* editor = iEditor ? iEditor : KORFrmEditor::GetCurrentEditor();
  if (!editor)
    return 0;
  KORDocument* document = editor->GetDocument();
  editor->ReleaseWorkingObjects();
  editor->CloseWindows();
  if (!document)
  {
    if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
      frame->DeleteEditor(editor);
    return 0;
  }
  if (ActiveLinkCount() && KORClipIsDocSource(document) == 1)
  {
    KOROpenClipboard();
    KORCloseClipboard();
  }
  KORDiscardDocument(document);
  return 0;
}

long KORFileMenuMethods::Exit()
{
  KORSession* session = KORSession::GetPtrSession();
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  if (frame)
    frame->SetDisplayAlertsMode(0);
  while (KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor())
  {
    if (const long result = Close(editor, "ExitTitle"))
      return result;
    // An editor that stays current would never end the loop.
    if (KORFrmEditor::GetCurrentEditor() == editor)
      break;
  }
  if (session)
    KORSession::Delete_Session(session->GetName().c_str(), 0, 0);
  if (frame)
    frame->Destroy();
  return 0;
}
