#include "KORSaveAllSteps.h"

#include "KORApplicationFrame.h"
#include "KORDocument.h"
#include "KORDocumentServices.h"
#include "KORFileCommandServices.h"
#include "KORFileMenuDocuments.h"
#include "KORFileMenuNames.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORFrmWindow.h"
#include "KORListPtrKORDocument.h"
#include "KORListPtrKORSaveDocEntry.h"
#include "KORMRUManager.h"
#include "KORSaveDocEntry.h"
#include "KORSaveReport.h"
#include "KORSession.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
bool SaveAllStepIsToSave(const KORSaveDocEntry& iEntry)
{
  int action = KORSaveDocEntry::ActionNone;
  return iEntry.GetAction(action) == S_OK &&
         (action == KORSaveDocEntry::ActionSave || action == KORSaveDocEntry::ActionAutoSave);
}

// The name the entry is saved under: the one the user (or a propagation) gave it, else its file.
KORUnicodeString SaveAllStepTarget(const KORSaveDocEntry& iEntry)
{
  KORUnicodeString newName;
  if (iEntry.GetNewName(newName) == S_OK && !newName.IsNull())
    return newName;
  return KORUnicodeString(iEntry.GetDocument()->StorageName());
}

// The entry's format, its document's own type when it has none.
KORUnicodeString SaveAllStepFormat(const KORSaveDocEntry& iEntry)
{
  KORUnicodeString format;
  iEntry.GetFormat(format);
  return format.IsNull() ? KORUnicodeString(iEntry.GetDocument()->GetType()) : format;
}
} // namespace

bool KORSaveAllCanReport()
{
  const KORSession* session = KORSession::GetPtrSession();
  return session && session->GetSaveLoadError();
}

void KORSaveAllSimpleList(const KORListPtrKORDocument& iDocuments, KORSaveReport& ioReport)
{
  for (KORDocument* document : iDocuments)
  {
    ResetSaveErrors();
    KORDocumentServices::Save(document, 0);
    FileSaveErrors(&ioReport, KORUnicodeString(document->StorageName()));
  }
}

HRESULT KORSaveAllRenameBeforeSave(const KORListPtrKORSaveDocEntry& iEntries, KORSaveReport& ioReport)
{
  HRESULT result = S_OK;
  for (KORSaveDocEntry* entry : iEntries)
  {
    if (!entry || !entry->GetDocument() || !SaveAllStepIsToSave(*entry))
      continue;
    KORDocument* document = entry->GetDocument();
    KORUnicodeString newName;
    if (entry->GetNewName(newName) != S_OK || newName.IsNull() ||
        SaveAllStepFormat(*entry).GetText() != document->GetType())
      continue;
    const std::string oldName = document->StorageName();
    if (oldName == newName.GetText())
      continue;
    // Another document of the session has that name: this entry is left unsaved rather than written
    // over that document's file.
    const KORSession* session = KORSession::GetPtrSession();
    if (session && session->FindDocument(newName.ConvertToChar()))
    {
      ioReport.AddProblem(MakeFileServicesError(4, "ERR_0004", newName, 2));
      entry->Reset();
      result = E_FAIL;
      continue;
    }
    document->SetStorageName(newName.ConvertToChar());
    document->UpdateDocumentLinks(oldName.c_str());
    // A read-only file stays behind: under its new name the document is as writable as that file.
    document->SetReadOnly(0);
    document->SetReadOnly(document->ComputeReadOnly());
  }
  return result;
}

void KORSaveAllEntries(const KORListPtrKORSaveDocEntry& iEntries, KORSaveReport& ioReport)
{
  for (KORSaveDocEntry* entry : iEntries)
  {
    if (!entry || !entry->GetDocument() || !SaveAllStepIsToSave(*entry))
      continue;
    const KORUnicodeString target = SaveAllStepTarget(*entry);
    ResetSaveErrors();
    const HRESULT written = KORDocumentServices::SaveAs(entry->GetDocument(), target, SaveAllStepFormat(*entry), 0);
    FileSaveErrors(&ioReport, target, written);
  }
}

void KORSaveAllRefreshAfterSave()
{
  KORMRUManager* recentFiles = KORMRUManager::GetMRUManager();
  std::vector<KORUnicodeString> firstFive;
  if (recentFiles)
  {
    const std::vector<KORUnicodeString>& entries = recentFiles->GetEntries();
    firstFive.assign(entries.begin(), entries.begin() + std::min<size_t>(entries.size(), 5));
  }
  KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout();
  if (!layout)
    return;
  for (KORFrmWindow* window : layout->GetWindowList())
  {
    KORFrmEditor* editor = window ? window->GetEditor() : nullptr;
    KORDocument* document = editor ? editor->GetDocument() : nullptr;
    if (!document || IsToBeSaved(document) || document->StorageName().empty())
      continue;
    KORUnicodeString storageName(document->StorageName()), baseName, directory;
    ExploseUnicodeName(storageName, baseName, directory);
    editor->SetWindowsBaseName(baseName + KORUnicodeString(".") + KORUnicodeString(document->GetType()));
    storageName = KORUnicodeString(document->StorageName());
    if (recentFiles && std::find(firstFive.begin(), firstFive.end(), storageName) == firstFive.end())
      recentFiles->SetMRU(storageName);
  }
}

void KORSaveAllDeleteEntries(KORListPtrKORSaveDocEntry*& ioEntries)
{
  if (!ioEntries)
    return;
  for (KORSaveDocEntry* entry : *ioEntries)
    delete entry;
  delete ioEntries;
  ioEntries = nullptr;
}
