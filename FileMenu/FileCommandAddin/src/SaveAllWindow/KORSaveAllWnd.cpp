#include "KORSaveAllWnd.h"

#include "KORApplicationFrame.h"
#include "KORDlgFrame.h"
#include "KORDlgLabel.h"
#include "KORDlgMultiList.h"
#include "KORDlgPushButton.h"
#include "KORDlgWindow.h"
#include "KORDocument.h"
#include "KORFMNotify.h"
#include "KORFileCommandServices.h"
#include "KORFileMenuDocuments.h"
#include "KORFileMenuNames.h"
#include "KORListPtrKORDocument.h"
#include "KORListPtrKORSaveDocEntry.h"
#include "KORListValKORUnicodeString.h"
#include "KORMsgCatalog.h"
#include "KORSaveDocEntry.h"
#include "KORSaveEntryBox.h"
#include "KORSaveReport.h"
#include "TraceFileCommand.h"

#include <array>
#include <string>
#include <vector>

namespace
{
// One set for every window of the process: the row remembered by Save_As and the counts of the last
// refresh.
int SaveAllWndRememberedRow = -1;
std::array<int, KORSaveAllWnd::CounterCount> SaveAllWndCounters{};

const unsigned long SaveAllWndEntryBoxStyle = 0x1801200;
const int SaveAllWndSensitive = 8;
const int SaveAllWndInsensitive = 16;

KORDialog* SaveAllWndMainWindow()
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

// The counter a state text counts in ("Opened" counts nowhere).
int SaveAllWndCounterOf(const KORUnicodeString& iStateText)
{
  static const std::pair<const char*, int> counters[] = {{"New", KORSaveAllWnd::CountNew},
                                                         {"Save", KORSaveAllWnd::CountSave},
                                                         {"Read Only", KORSaveAllWnd::CountReadOnly},
                                                         {"Auto Save", KORSaveAllWnd::CountAutoSave},
                                                         {"Modified", KORSaveAllWnd::CountModified}};
  for (const auto& [text, counter] : counters)
    if (iStateText.GetText() == text)
      return counter;
  return -1;
}

KORUnicodeString SaveAllWndSpaces(int iCount) { return KORUnicodeString(std::string(static_cast<size_t>(iCount), ' ')); }

// A file name in the folder as ExploseUnicodeName gives it (ending in its separator, or empty).
KORUnicodeString SaveAllWndInFolder(const KORUnicodeString& iFolder, const KORUnicodeString& iName)
{
  return iFolder + iName;
}

KORUnicodeString SaveAllWndNumber(int iValue)
{
  KORUnicodeString number;
  number.BuildFromNum(iValue);
  return number;
}
} // namespace

KORSaveAllWnd::KORSaveAllWnd(int iMode) : KORDlgDialog(SaveAllWndMainWindow(), "SaveAllAs", 0xE00), _mode(iMode)
{
  KORTraceFileCommandLine("==> KORSaveAllWnd::KORSaveAllWnd");
  auto catalog = std::make_unique<KORMsgCatalog>();
  if (catalog->LoadMsgCatalog("KORSaveAllWnd") == S_OK)
    _catalog = std::move(catalog);
  SetTitle(CatalogText(_mode == SaveAllAs ? "Titre_general2" : "Titre_general1"));
  BuildWidgets();
  AddAnalyseNotificationCB(_list, _list->GetListSelectNotification(), &KORSaveAllWnd::SelectEntry, nullptr);
  AddAnalyseNotificationCB(_saveAs, _saveAs->GetPushBActivateNotification(), &KORSaveAllWnd::PushSaveAs, nullptr);
  AddAnalyseNotificationCB(_reset, _reset->GetPushBActivateNotification(), &KORSaveAllWnd::ResetEntry, nullptr);
  if (_propagate)
    AddAnalyseNotificationCB(_propagate, _propagate->GetPushBActivateNotification(),
                             &KORSaveAllWnd::PropagateDirectoryPushed, nullptr);
}

KORSaveAllWnd::~KORSaveAllWnd() = default;

std::string KORSaveAllWnd::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("KORSaveAllWnd") : KORDlgDialog::GetResourceFilename(iLevel - 1);
}

void KORSaveAllWnd::BuildWidgets()
{
  _frmInfos = new KORDlgFrame(this, "frmInfos", 0xC0001);
  Attach4Sides(_frmInfos);
  _frmPath = new KORDlgFrame(_frmInfos, "frmPath", 0xC0000);
  _list = new KORDlgMultiList(_frmPath, "frmMultiList", 0x80000);
  _frmPath->Attach4Sides(_list);
  _frmButton = new KORDlgFrame(_frmInfos, "frmButton", 0xC0001);
  _saveAs = new KORDlgPushButton(_frmButton, "Save_As", 0);
  if (_mode == SaveAllAs)
    _propagate = new KORDlgPushButton(_frmButton, "Propagate directory", 0);
  else
    new KORDlgLabel(_frmButton, "   ", 0);
  _reset = new KORDlgPushButton(_frmButton, "Reset", 0);
  _newLabel = new KORDlgLabel(_frmInfos, "New_file               ", 0);
  if (_mode == SaveAll)
  {
    _readOnlyLabel = new KORDlgLabel(_frmInfos, "Read_Only                ", 0);
    new KORDlgLabel(_frmInfos, "      ", 0);
    _saveLabel = new KORDlgLabel(_frmInfos, "Save                     ", 0);
    _autoLabel = new KORDlgLabel(_frmInfos, "Auto                                                -", 0);
  }
  _list->SetColumnTitles({CatalogText("frmInfos.frmMultiList.ColonneA1"), CatalogText("frmInfos.frmMultiList.ColonneA2")});
  _list->SetColumnVisibleTextWidth(0, 30);
  _list->SetColumnVisibleTextWidth(1, 10);
  for (KORDlgPushButton* button : {_saveAs, _reset, _propagate})
    if (button)
      button->SetSensitivity(SaveAllWndInsensitive);
}

HRESULT KORSaveAllWnd::Lookup(const char* iKey, KORUnicodeString& oText) const
{
  if (!_catalog || !_catalog->HasKey(iKey))
    return E_FAIL;
  oText = KORUnicodeString(_catalog->BuildMessage(iKey, {}));
  return S_OK;
}

KORUnicodeString KORSaveAllWnd::CatalogText(const char* iKey) const
{
  KORUnicodeString text;
  Lookup(iKey, text);
  return text;
}

int KORSaveAllWnd::HasUnsavedEntries()
{
  return SaveAllWndCounters[CountNew] + SaveAllWndCounters[CountReadOnly] != 0 ? 1 : 0;
}

int KORSaveAllWnd::GetCount(Counter iCounter)
{
  return iCounter >= 0 && iCounter < CounterCount ? SaveAllWndCounters[iCounter] : 0;
}

int KORSaveAllWnd::GetRememberedRow() { return SaveAllWndRememberedRow; }

KORSaveDocEntry* KORSaveAllWnd::FindEntry(const KORUnicodeString& iName) const
{
  if (!_index)
    return nullptr;
  const auto found = _index->find(iName.GetText());
  return found == _index->end() ? nullptr : found->second;
}

HRESULT KORSaveAllWnd::SetEntries(KORListPtrKORSaveDocEntry* iEntries)
{
  if (!iEntries)
    return E_FAIL;
  _entries = iEntries;
  auto index = std::make_unique<Index>(10);
  for (KORSaveDocEntry* entry : *iEntries)
  {
    if (!entry || !entry->GetDocument())
      continue;
    KORUnicodeString name;
    entry->GetName(name);
    index->emplace(name.GetText(), entry);
  }
  _index = std::move(index);
  return RefreshList();
}

void KORSaveAllWnd::TranslateState(KORUnicodeString& ioText) const
{
  for (const char* key : {"New", "Opened", "Modified"})
  {
    if (ioText.GetText() != key)
      continue;
    KORUnicodeString translated;
    if (Lookup(key, translated) == S_OK)
      ioText = translated;
    return;
  }
}

HRESULT KORSaveAllWnd::RefreshList()
{
  SaveAllWndCounters.fill(0);
  _list->ClearLine();
  bool failed = false;
  int row = 0;
  if (_entries)
  {
    for (KORSaveDocEntry* entry : *_entries)
    {
      KORUnicodeString state;
      if (!entry || entry->GetStateText(state) != S_OK)
      {
        failed = true;
        continue;
      }
      if (const int counter = SaveAllWndCounterOf(state); counter >= 0)
        ++SaveAllWndCounters[counter];
      TranslateState(state);
      _list->SetColumnItem(0, entry->GetListText(), -1, 64);
      _list->SetColumnItem(1, state, row, 128);
      ++row;
    }
  }
  const HRESULT legend = UpdateLegend();
  _list->SetSelect(&SaveAllWndRememberedRow, 1, 1);
  return failed || legend != S_OK ? E_FAIL : S_OK;
}

HRESULT KORSaveAllWnd::UpdateLegend()
{
  if (_mode == SaveAllAs)
  {
    SaveAllWndCounters[CountNew] += SaveAllWndCounters[CountReadOnly] + SaveAllWndCounters[CountModified];
    KORUnicodeString text;
    const HRESULT found = Lookup("nls_report5", text);
    _newLabel->SetTitle(SaveAllWndNumber(SaveAllWndCounters[CountNew]) + text);
    return found;
  }
  struct Line
  {
    KORDlgLabel* label;
    Counter counter;
    const char* key;
    int blanks;
  };
  const Line lines[] = {{_newLabel, CountNew, "nls_report1", 18},
                        {_readOnlyLabel, CountReadOnly, "nls_report2", 19},
                        {_saveLabel, CountSave, "nls_report3", 36},
                        {_autoLabel, CountAutoSave, "nls_report4", 36}};
  HRESULT result = S_OK;
  for (const Line& line : lines)
  {
    const int count = SaveAllWndCounters[line.counter];
    if (count == 0)
    {
      line.label->SetTitle(SaveAllWndSpaces(line.blanks));
      continue;
    }
    KORUnicodeString text;
    result = Lookup(line.key, text);
    line.label->SetTitle(SaveAllWndNumber(count) + text);
  }
  return result;
}

KORSaveDocEntry* KORSaveAllWnd::SelectedEntry() const
{
  if (!_entries || _list->GetSelectCount() != 1)
    return nullptr;
  return (*_entries)[_list->GetSelect().front() + 1];
}

void KORSaveAllWnd::SelectEntry(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_list->GetSelectCount() != 1)
    return;
  _saveAs->SetSensitivity(SaveAllWndSensitive);
  int action = KORSaveDocEntry::ActionNone;
  int points = 0;
  if (KORSaveDocEntry* entry = SelectedEntry())
  {
    entry->GetAction(action);
    entry->GetPointsToOthers(points);
  }
  const bool saved = action == KORSaveDocEntry::ActionSave;
  _reset->SetSensitivity(saved ? SaveAllWndSensitive : SaveAllWndInsensitive);
  if (_propagate)
    _propagate->SetSensitivity(points && saved ? SaveAllWndSensitive : SaveAllWndInsensitive);
}

void KORSaveAllWnd::CloseEntryBox()
{
  if (!_box)
    return;
  _box->SetVisibility(4);
  _box->RequestDelayedDestruction();
  _box = nullptr;
  _pendingEntry = nullptr;
}

void KORSaveAllWnd::PushSaveAs(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORTraceFileCommandLine("==> KORSaveAllWnd::PushSaveAs");
  SaveAllWndRememberedRow = _list->GetSelectCount() > 0 ? _list->GetSelect().front() : -1;
  KORSaveDocEntry* entry = SelectedEntry();
  if (!entry)
    return;
  CloseEntryBox();
  _box = new KORSaveEntryBox(this, "SaveAs", SaveAllWndEntryBoxStyle, entry);
  AddAnalyseNotificationCB(_box, _box->GetDiaOKNotification(), &KORSaveAllWnd::SaveAsOK, nullptr);
  AddAnalyseNotificationCB(_box, _box->GetDiaCANCELNotification(), &KORSaveAllWnd::SaveAsKO, nullptr);
  AddAnalyseNotificationCB(_box, _box->GetWindCloseNotification(), &KORSaveAllWnd::SaveAsKO, nullptr);
}

void KORSaveAllWnd::SaveAsOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORTraceFileCommandLine("==> KORSaveAllWnd::SaveAsOK");
  if (!_box)
    return;
  KORUnicodeString target;
  _box->GetSelection(target);
  KORSaveDocEntry* entry = SelectedEntry();
  KORDocument* document = entry ? entry->GetDocument() : nullptr;
  if (!document)
    return;
  KORUnicodeString format;
  KORListValKORUnicodeString formats;
  _box->GetFormat(format);
  _box->GetFormats(formats);
  KORSaveReport report(_box);
  if (CheckSaveAsPath(document, target, format, formats, &report) != S_OK)
    return;
  if (report.HasErrors())
  {
    report.ShowErrorPanels();
    return;
  }
  entry->SetNewName(target);
  entry->SetAction(KORSaveDocEntry::ActionSave);
  entry->SetFormat(format);
  if (!report.HasWarnings())
  {
    _pendingEntry = entry;
    AcceptSaveAs(nullptr, nullptr, nullptr, nullptr, 0);
    return;
  }
  // The entry already holds the choice: the last warning's Cancel takes it back.
  _pendingEntry = entry;
  if (KORFMNotify* panel = report.ShowWarningPanels())
  {
    AddAnalyseNotificationCB(panel, panel->GetNfyOKNotification(), &KORSaveAllWnd::AcceptSaveAs, nullptr);
    AddAnalyseNotificationCB(panel, panel->GetNfyCancelNotification(), &KORSaveAllWnd::RefuseSaveAs, nullptr);
    AddAnalyseNotificationCB(panel, panel->GetWindCloseNotification(), &KORSaveAllWnd::RefuseSaveAs, nullptr);
  }
}

void KORSaveAllWnd::SaveAsKO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORTraceFileCommandLine("==> KORSaveAllWnd::SaveAsKO");
  // The user closed the file dialog: it goes, the entry stays as it was.
  CloseEntryBox();
}

void KORSaveAllWnd::AcceptSaveAs(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORSaveDocEntry* entry = _pendingEntry;
  CloseEntryBox();
  if (entry && PropagateAutoSave(entry) == S_OK)
    RefreshList();
}

void KORSaveAllWnd::RefuseSaveAs(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_pendingEntry)
    _pendingEntry->Reset();
  _pendingEntry = nullptr;
}

HRESULT KORSaveAllWnd::PropagateAutoSave(KORSaveDocEntry* iEntry)
{
  KORUnicodeString newName, baseName, directory;
  if (iEntry->GetNewName(newName) != S_OK)
    return E_FAIL;
  ExploseUnicodeName(newName, baseName, directory);
  KORListPtrKORDocument pulled;
  GetListPotentialDocumentToSave(iEntry->GetDocument(), pulled);
  if (pulled.Size() > 1)
    iEntry->SetPointsToOthers(1);
  for (int rank = 2; rank <= pulled.Size(); ++rank)
  {
    KORDocument* document = pulled[rank];
    if (!IsToBeSaved(document))
      continue;
    KORSaveDocEntry* other = FindEntry(KORUnicodeString(document->StorageName()));
    int state = KORSaveDocEntry::StateNone;
    int action = KORSaveDocEntry::ActionNone;
    if (!other || other->GetState(state) != S_OK || other->GetAction(action) != S_OK)
      continue;
    if (state == KORSaveDocEntry::StateReadOnly || state == KORSaveDocEntry::StateOpened ||
        action == KORSaveDocEntry::ActionSave)
      continue;
    other->SetAction(KORSaveDocEntry::ActionAutoSave);
    if (state != KORSaveDocEntry::StateNew)
      continue;
    KORUnicodeString storageName(document->StorageName()), renamed;
    ReplaceName(newName, storageName, renamed);
    other->SetNewName(renamed);
  }
  return S_OK;
}

void KORSaveAllWnd::ResetEntry(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORSaveDocEntry* entry = SelectedEntry();
  if (!entry)
    return;
  entry->Reset();
  RefreshList();
  _reset->SetSensitivity(SaveAllWndInsensitive);
}

void KORSaveAllWnd::PropagateDirectoryPushed(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORSaveDocEntry* entry = SelectedEntry();
  if (!entry)
    return;
  int points = 0;
  entry->GetPointsToOthers(points);
  if (!points)
  {
    auto* panel = new KORFMNotify(this, "ErrorPanel", 0x8100200);
    panel->SetText("Impossible propagation. This document does not point to another one.");
    panel->SetVisibility(2);
    return;
  }
  if (PropagateDirectory(entry) == S_OK)
    RefreshList();
}

HRESULT KORSaveAllWnd::PropagateDirectory(KORSaveDocEntry* iEntry)
{
  KORUnicodeString newName, baseName, directory;
  if (iEntry->GetNewName(newName) != S_OK)
    return E_FAIL;
  ExploseUnicodeName(newName, baseName, directory);
  KORListPtrKORDocument pulled;
  GetListPotentialDocumentToSave(iEntry->GetDocument(), pulled);
  for (int rank = 2; rank <= pulled.Size(); ++rank)
  {
    KORDocument* document = pulled[rank];
    KORSaveDocEntry* other = FindEntry(KORUnicodeString(document->StorageName()));
    if (!other)
      continue;
    KORUnicodeString fullName(document->StorageName()), otherBase, otherDirectory;
    ExploseUnicodeName(fullName, otherBase, otherDirectory);
    other->SetAction(KORSaveDocEntry::ActionSave);
    // The name keeps the type's extension, as Save As gives it: a file without one opens as nothing.
    const KORUnicodeString type(document->GetType());
    other->SetNewName(SaveAllWndInFolder(directory, otherBase + KORUnicodeString(".") + type));
    // Saved in its own type, the document takes the new name before the save and is written there.
    other->SetFormat(type);
  }
  return S_OK;
}
