#include "SearchOrder.h"

#include "ActiveDocEnv.h"
#include "KORApplicationFrame.h"
#include "KORDlgEditor.h"
#include "KORDlgFrame.h"
#include "KORDlgLabel.h"
#include "KORDlgNotify.h"
#include "KORDlgPushButton.h"
#include "KORFileMenuMethods.h"
#include "KORDlgRadioButton.h"
#include "KORDlgSelectorList.h"
#include "KORFMDirectory.h"
#include "KORFileAccess.h"
#include "KORFileMenuNames.h"
#include "KORFileServices.h"
#include "KORFrmFile.h"
#include "KORSearchOrderDocLocator.h"
#include "KORSettingRepository.h"
#include "KORString.h"
#include "OpenEnv.h"
#include "SearchOrderListFile.h"
#include "TraceFileCommand.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int SearchOrderSensitive = 8;
constexpr int SearchOrderInsensitive = 16;
constexpr int SearchOrderChecked = 0x40000;
constexpr int SearchOrderShown = 2;
constexpr int SearchOrderHidden = 4;

const char* const SearchOrderRadioNames[] = {"LinkFirst", "SOFirst", "SOInactivated", "SOOnly"};

bool SearchOrderStartsWithHttp(const std::string& iText) { return iText.rfind("http://", 0) == 0; }

bool SearchOrderIsSeparator(char iCharacter) { return iCharacter == '\\' || iCharacter == '/'; }

// An existing folder the user may read.
bool SearchOrderIsReadableDirectory(const KORUnicodeString& iDirectory)
{
  KORFileInfo info;
  return KORGetFileInfo(iDirectory.ConvertToChar(), info) == 0 && (info.mode & 0xF000) == KORFileInfoDirectory &&
         KORFileAccess(iDirectory.ConvertToChar(), 4) == 0;
}

// The texts the browser lists without asking the file system: the root, the drives and addresses.
bool SearchOrderIsListedAsIs(const std::string& iDirectory)
{
  return iDirectory.empty() || iDirectory == " " || (iDirectory.size() == 1 && SearchOrderIsSeparator(iDirectory[0])) ||
         SearchOrderStartsWithHttp(iDirectory);
}

// The extension of the file name: what follows the last "." after the last separator.
std::string SearchOrderFileExtension(const std::string& iPath)
{
  std::size_t start = 0;
  for (std::size_t i = 0; i < iPath.size(); ++i)
    if (SearchOrderIsSeparator(iPath[i]))
      start = i + 1;
  const std::size_t dot = iPath.rfind('.');
  return dot == std::string::npos || dot < start ? std::string() : iPath.substr(dot + 1);
}
} // namespace

extern "C" KORCommand* fctCreateSearchOrder() { return new SearchOrder(); }

SearchOrder::SearchOrder() : KORFrmDialog(nullptr, "SearchOrderBox", 0x1000200)
{
  _repository = KORSettingRepository::GetRepository("SymbolicLinks");
  _endOfList = KORFileMenuMethods::ReadFM_MsgCatalog("EOFLabel", "");
  // The line must be told from an empty folder line even without the catalog.
  if (_endOfList.GetText().empty())
    _endOfList = KORUnicodeString("<End of list>");
  SearchPathInFileLinkPath();
  Build();
  SetVisibility(SearchOrderShown);
  KORFMDirectory::LibServicesOpened = 1;
  if (!OpenEnv::GetEnv())
    OpenEnv::CreateEnv();
  Fill_List(KORUnicodeString());
  RequestStatusChange(1);
}

// The widgets, panels and file dialog are children: they go with the dialog, and the callbacks it
// subscribed end with it.
SearchOrder::~SearchOrder() = default;

std::string SearchOrder::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("SearchOrder") : KORFrmDialog::GetResourceFilename(iLevel - 1);
}

KORStatusChangeRC SearchOrder::Cancel(KORCommand*, KORNotification*)
{
  SetVisibility(SearchOrderHidden);
  RequestDelayedDestruction();
  return 0;
}

int SearchOrder::GetSOActivity() { return KORSearchOrderDocLocator::ReadActivity(); }

std::vector<KORUnicodeString> SearchOrder::GetDirectories() const
{
  std::vector<KORUnicodeString> lines = GetLines();
  if (!lines.empty())
    lines.pop_back();
  return lines;
}

void SearchOrder::Build()
{
  auto* mainWindow = new KORDlgFrame(this, "MainWindow", 0xc0000);
  Attach4Sides(mainWindow);
  BuildDirectoryColumn(mainWindow);
  BuildSearchColumn(mainWindow);

  Subscribe(this, GetWindCloseNotification(), &SearchOrder::PushCancel);
  Subscribe(this, GetDiaCANCELNotification(), &SearchOrder::PushCancel);
  Subscribe(this, GetDiaOKNotification(), &SearchOrder::PushOk);
  Subscribe(_btnDelete, _btnDelete->GetPushBActivateNotification(), &SearchOrder::PushForDel);
  Subscribe(_btnMove, _btnMove->GetPushBActivateNotification(), &SearchOrder::PushForMov);
  Subscribe(_listPath, _listPath->GetListSelectNotification(), &SearchOrder::Selection);
  Subscribe(_btnFilter, _btnFilter->GetPushBActivateNotification(), &SearchOrder::PushFilter);
  Subscribe(_btnAdd, _btnAdd->GetPushBActivateNotification(), &SearchOrder::PushForPath);
  Subscribe(_edtFilter, _edtFilter->GetEditModifyNotification(), &SearchOrder::ModifyFilter);
  Subscribe(_edtSelection, _edtSelection->GetEditModifyNotification(), &SearchOrder::KeyPath);
  Subscribe(_selDirectories, _selDirectories->GetListSelectNotification(), &SearchOrder::SelectDirectory);
  Subscribe(_selDirectories, _selDirectories->GetListActivateNotification(), &SearchOrder::ActivateDirectory);
  const Handler radioHandlers[] = {&SearchOrder::LinkFirstModified, &SearchOrder::SOFirstModified,
                                   &SearchOrder::SODeActivatedModified, &SearchOrder::SOOnlyModified};
  for (int i = 0; i < 4; ++i)
    if (_radios[i])
      Subscribe(_radios[i], _radios[i]->GetRadBModifyNotification(), radioHandlers[i]);
  Subscribe(_soSave, _soSave->GetPushBActivateNotification(), &SearchOrder::PushSaveSO);
  Subscribe(_soLoad, _soLoad->GetPushBActivateNotification(), &SearchOrder::PushLoadSO);
}

void SearchOrder::BuildDirectoryColumn(KORDlgFrame* iMainWindow)
{
  auto* column = new KORDlgFrame(iMainWindow, "FrameDirectory", 0x40000);
  auto* lblFilter = new KORDlgLabel(column, "lblFilter");
  auto* frame1 = new KORDlgFrame(column, "Frame1", 0xc0000);
  _edtFilter = new KORDlgEditor(frame1, "edtFilter");
  _edtFilter->SetVisibleTextWidth(25);
  _btnFilter = new KORDlgPushButton(frame1, "btnFilter");
  _btnFilter->SetSensitivity(SearchOrderSensitive);
  frame1->SetHorizontalAttachment(0, 0, {_edtFilter, _btnFilter});
  auto* lblDirectories = new KORDlgLabel(column, "lblDirectories");
  _selDirectories = new KORDlgSelectorList(column, "selDirectories");
  auto* lblSelection = new KORDlgLabel(column, "lblSelection");
  auto* frame2 = new KORDlgFrame(column, "Frame2", 0xc0000);
  _edtSelection = new KORDlgEditor(frame2, "edtSelection");
  _edtSelection->SetVisibleTextWidth(25);
  _edtSelection->SetSensitivity(SearchOrderInsensitive);
  _btnAdd = new KORDlgPushButton(frame2, "btnAdd");
  _btnAdd->SetSensitivity(SearchOrderInsensitive);
  frame2->SetHorizontalAttachment(0, 0, {_edtSelection, _btnAdd});
  column->SetVerticalAttachment(0, 0, {lblFilter, frame1, lblDirectories, _selDirectories, lblSelection, frame2});
  iMainWindow->SetHorizontalAttachment(0, 0, {column});
}

void SearchOrder::BuildSearchColumn(KORDlgFrame* iMainWindow)
{
  auto* column = new KORDlgFrame(iMainWindow, "TOTO", 0xc0000);
  auto* frameSearch = new KORDlgFrame(column, "FrameSearch", 0x40000);
  auto* buttons = new KORDlgFrame(frameSearch, "Buttons", 0x40000);
  _btnDelete = new KORDlgPushButton(buttons, "btnDelete");
  _btnDelete->SetSensitivity(SearchOrderInsensitive);
  _btnMove = new KORDlgPushButton(buttons, "btnMove");
  _btnMove->SetSensitivity(SearchOrderInsensitive);
  buttons->SetHorizontalAttachment(0, 0, {_btnDelete, _btnMove});
  _listPath = new KORDlgSelectorList(frameSearch, "listPath");
  _listPath->SetVisibleTextHeight(17);
  FitListWidth(_Directories);
  std::vector<KORUnicodeString> lines = _Directories;
  lines.push_back(_endOfList);
  SetLines(lines);
  frameSearch->SetVerticalAttachment(0, 0, {buttons, _listPath});

  KORDlgFrame* activity = nullptr;
  if (ActiveDocEnv == 0)
  {
    activity = new KORDlgFrame(column, "SOActivity", 0x40000);
    const int stored = GetSOActivity();
    for (int i = 0; i < 4; ++i)
    {
      _radios[i] = new KORDlgRadioButton(activity, SearchOrderRadioNames[i]);
      activity->SetVerticalAttachment(i, 0, {_radios[i]});
      if (stored == i + 1)
        _radios[i]->SetState(SearchOrderChecked);
    }
  }

  auto* saveLoad = new KORDlgFrame(column, "SoSaveLoad", 0x40000);
  _soSave = new KORDlgPushButton(saveLoad, "SoSave");
  _soLoad = new KORDlgPushButton(saveLoad, "SoLoad");
  saveLoad->SetHorizontalAttachment(0, 0, {_soSave, _soLoad});
  UpdateSaveSensitivity();
  if (activity)
    column->SetVerticalAttachment(0, 0, {frameSearch, activity, saveLoad});
  else
    column->SetVerticalAttachment(0, 0, {frameSearch, saveLoad});
  iMainWindow->SetHorizontalAttachment(0, 0, {column});
}

void SearchOrder::Subscribe(KORDialog* iWidget, KORNotification* iNotification, Handler iHandler)
{
  AddAnalyseNotificationCB(iWidget, iNotification, iHandler, nullptr);
}

KORUnicodeString SearchOrder::Text(const char* iKey, const char* iFixed) const
{
  KORUnicodeString text;
  if (GetResourceValueFromKey(iKey, text))
    return text;
  KORTraceFileCommandLine("!!! Error in reading msgcatalog : SearchOrder !!!");
  return KORUnicodeString(iFixed);
}

void SearchOrder::ShowStatus(const KORUnicodeString& iMessage) const
{
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
    frame->SetMessage(iMessage, 0);
}

std::vector<KORUnicodeString> SearchOrder::GetLines() const
{
  std::vector<KORUnicodeString> lines;
  for (int i = 0; i < _listPath->GetLineCount(); ++i)
  {
    KORUnicodeString line;
    _listPath->GetLine(i, line);
    lines.push_back(line);
  }
  return lines;
}

void SearchOrder::SetLines(const std::vector<KORUnicodeString>& iLines)
{
  _listPath->ClearLine();
  _listPath->ClearSelect();
  for (const KORUnicodeString& line : iLines)
    _listPath->SetLine(line);
}

// As wide as the longest directory, and never narrower than 10 characters.
void SearchOrder::FitListWidth(const std::vector<KORUnicodeString>& iDirectories)
{
  int width = 10;
  for (const KORUnicodeString& directory : iDirectories)
    width = std::max(width, directory.GetLengthInChar());
  _listPath->SetVisibleTextWidth(width);
}

void SearchOrder::KeepEndOfListLast()
{
  std::vector<KORUnicodeString> lines = GetLines();
  if (!lines.empty() && lines.back() == _endOfList)
    return;
  lines.push_back(_endOfList);
  SetLines(lines);
}

void SearchOrder::UpdateSaveSensitivity()
{
  _soSave->SetSensitivity(_listPath->GetLineCount() > 1 ? SearchOrderSensitive : SearchOrderInsensitive);
}

void SearchOrder::SearchPathInFileLinkPath()
{
  _Directories.clear();
  KORString stored;
  if (!_repository || !_repository->IsPresent("FileLinkPath", "KORString") ||
      !_repository->ReadSetting("FileLinkPath", stored))
    return;
  const std::string& text = stored.GetText();
  std::size_t start = 0;
  while (start <= text.size())
  {
    const std::size_t end = std::min(text.find(';', start), text.size());
    KORUnicodeString entry(text.substr(start, end - start));
    GetOnlyPath(entry);
    if (!entry.GetText().empty())
      _Directories.push_back(entry);
    start = end + 1;
  }
}

int SearchOrder::WritePathInFileLinkPath()
{
  if (!_repository)
    return 0;
  std::string joined;
  for (const KORUnicodeString& line : GetDirectories())
  {
    if (line.GetText().empty())
      continue;
    if (!joined.empty())
      joined += ';';
    joined += line.GetText();
  }
  _repository->WriteSetting("FileLinkPath", KORString(joined.c_str()));
  const int saved = _repository->SaveRepository();
  _repository->Commit();
  return saved;
}

int SearchOrder::FindPath(KORUnicodeString& ioDirectory, KORUnicodeString& oMessage) const
{
  // The stored list is joined by ";": a folder holding one would come back as two.
  if (ioDirectory.GetText().find(';') != std::string::npos)
  {
    oMessage = Text("InvalidDirMsg", "Invalid Directory: ") + ioDirectory;
    return 1;
  }
  if (SearchOrderStartsWithHttp(ioDirectory.GetText()))
    return 0;
  GetOnlyPath(ioDirectory);
  const std::vector<KORUnicodeString> directories = GetDirectories();
  if (std::find(directories.begin(), directories.end(), ioDirectory) != directories.end())
  {
    oMessage = ioDirectory + Text("alreadyExistsMsg", " already exists");
    return 1;
  }
  if (!SearchOrderIsReadableDirectory(ioDirectory))
  {
    oMessage = Text("InvalidDirMsg", "Invalid Directory: ") + ioDirectory;
    return 1;
  }
  return 0;
}

void SearchOrder::Fill_List(KORUnicodeString iDirectory)
{
  if (!SearchOrderIsListedAsIs(iDirectory.GetText()))
    GetOnlyPath(iDirectory);
  if (!SearchOrderIsListedAsIs(iDirectory.GetText()) && !SearchOrderIsReadableDirectory(iDirectory))
  {
    KORDlgNotify panel(this, "cannotAccessDir", 0x100200);
    panel.SetTitle(Text("cannotAccessDirTitle", "Warning"));
    panel.SetText(Text("cannotAccessDirTextB", "Impossible to access directory '") + iDirectory +
                  Text("cannotAccessDirTextE", "'.\nIt does not exist or it is protected."));
    panel.DisplayBlocked();
    return;
  }
  KORFMDirectory lister(iDirectory);
  lister.BuildDirList();
  std::vector<KORUnicodeString> entries(lister.GetDirList().begin(), lister.GetDirList().end());
  std::sort(entries.begin(), entries.end());
  _selDirectories->ClearLine();
  _edtFilter->SetText(iDirectory);
  _edtSelection->SetText(iDirectory);
  _btnFilter->SetSensitivity(SearchOrderSensitive);
  _btnAdd->SetSensitivity(SearchOrderSensitive);
  for (const KORUnicodeString& entry : entries)
    _selDirectories->SetLine(entry);
  if (!entries.empty())
    _selDirectories->SetSelect(std::vector<int>{0});
}

void SearchOrder::PushFilter(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
    frame->SetBusyCursor();
  Fill_List(_edtFilter->GetText());
}

void SearchOrder::ModifyFilter(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
    frame->SetBusyCursor();
  Fill_List(_edtFilter->GetText());
}

void SearchOrder::SelectDirectory(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  const std::vector<int>& selected = _selDirectories->GetSelect();
  if (selected.empty())
    return;
  KORUnicodeString entry;
  _selDirectories->GetLine(selected.front(), entry);
  std::string text = entry.GetText();
  const std::size_t separator = text.find_last_of("\\/");
  if (separator != std::string::npos)
  {
    const std::string last = text.substr(separator + 1);
    if (last == "." || last == "..")
      text = separator == 0 ? text.substr(0, 1) : text.substr(0, separator);
  }
  _edtSelection->SetText(KORUnicodeString(text));
}

void SearchOrder::ActivateDirectory(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
    frame->SetBusyCursor();
  const std::vector<int>& selected = _selDirectories->GetSelect();
  if (selected.empty())
    return;
  KORUnicodeString entry;
  _selDirectories->GetLine(selected.front(), entry);
  const std::string text = entry.GetText();
  const std::size_t separator = text.find_last_of("\\/");
  const std::string last = separator == std::string::npos ? text : text.substr(separator + 1);
  if (last == ".")
    return;
  if (last != "..")
  {
    Fill_List(entry);
    return;
  }
  if (separator == std::string::npos || separator == 0)
    return;
  const std::string parent = text.substr(0, separator);
  const std::size_t up = parent.find_last_of("\\/");
  if (up == std::string::npos)
    Fill_List(KORUnicodeString());
  else if (up == 0)
    Fill_List(KORUnicodeString(parent.substr(0, 1)));
  else
    Fill_List(KORUnicodeString(parent.substr(0, up)));
}

void SearchOrder::AddDirectory(int iClearSelection)
{
  KORUnicodeString directory = _edtSelection->GetText();
  KORUnicodeString message;
  if (FindPath(directory, message) != 0)
    ShowStatus(message);
  else
  {
    std::vector<KORUnicodeString> lines = GetLines();
    lines.insert(lines.end() - 1, directory);
    SetLines(lines);
    _Modified = 1;
    _soSave->SetSensitivity(SearchOrderSensitive);
  }
  if (iClearSelection)
    _edtSelection->SetText(KORUnicodeString());
}

void SearchOrder::PushForPath(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  AddDirectory(0);
}

void SearchOrder::KeyPath(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  AddDirectory(1);
}

void SearchOrder::PushForDel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  std::vector<int> selected = _listPath->GetSelect();
  if (selected.empty())
    return;
  std::sort(selected.begin(), selected.end());
  _Remembered = selected;
  std::vector<KORUnicodeString> lines = GetLines();
  for (auto index = selected.rbegin(); index != selected.rend(); ++index)
    if (*index >= 0 && *index < static_cast<int>(lines.size()))
      lines.erase(lines.begin() + *index);
  SetLines(lines);
  _btnDelete->SetSensitivity(SearchOrderInsensitive);
  _btnMove->SetSensitivity(SearchOrderInsensitive);
  _Modified = 1;
  KeepEndOfListLast();
  UpdateSaveSensitivity();
}

void SearchOrder::PushForMov(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  std::vector<int> selected = _listPath->GetSelect();
  if (selected.empty())
    return;
  std::sort(selected.begin(), selected.end());
  _Remembered = selected;
  _MoveMode = 1;
  _btnDelete->SetSensitivity(SearchOrderInsensitive);
  _Modified = 1;
}

void SearchOrder::Selection(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  const std::vector<int> selected = _listPath->GetSelect();
  if (!_MoveMode)
  {
    const int sensitivity = selected.empty() ? SearchOrderInsensitive : SearchOrderSensitive;
    _btnDelete->SetSensitivity(sensitivity);
    _btnMove->SetSensitivity(sensitivity);
    return;
  }
  if (!selected.empty())
  {
    std::vector<KORUnicodeString> lines = GetLines();
    const int endOfList = static_cast<int>(lines.size()) - 1;
    // The remembered lines go, in their order, just before the line picked.
    int position = selected.front() - 1;
    int shift = 0;
    for (int remembered : _Remembered)
    {
      if (remembered < 0 || remembered >= endOfList)
        continue;
      int taken = remembered - shift;
      if (remembered > position)
      {
        ++position;
        taken = remembered;
      }
      const KORUnicodeString line = lines[taken];
      lines.erase(lines.begin() + taken);
      // Never past the end-of-list line.
      const int at = std::clamp(position, 0, endOfList - 1);
      lines.insert(lines.begin() + at, line);
      // Every line already taken from above the target moved the lines after it up by one.
      if (remembered < position)
        ++shift;
    }
    SetLines(lines);
  }
  _listPath->ClearSelect();
  _btnMove->SetSensitivity(SearchOrderInsensitive);
  _MoveMode = 0;
}

void SearchOrder::PushOk(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORUnicodeString message;
  if (_Modified)
    message = WritePathInFileLinkPath() > 0
                ? Text("ListSavedMsg", "List of Directories saved")
                : Text("SaveErrorMsg", "error during save process - file access not allowed");
  else
    message = Text("NothingHasChangedMsg", "Search-Order : no changes");
  ShowStatus(message);
  Cancel(nullptr, nullptr);
}

void SearchOrder::PushCancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  ShowStatus(Text("SearchCancelMsg", "Search-Order cancel"));
  Cancel(nullptr, nullptr);
}

void SearchOrder::RadioModified(KORDlgRadioButton* iRadio, int iActivity)
{
  if (!iRadio || iRadio->GetState() != SearchOrderChecked)
    return;
  SetSOActivity(iActivity);
  ConstructWarningPanel();
}

void SearchOrder::LinkFirstModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  RadioModified(_radios[0], LinkFirst);
}

void SearchOrder::SOFirstModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  RadioModified(_radios[1], SOFirst);
}

void SearchOrder::SODeActivatedModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  RadioModified(_radios[2], SODeActivated);
}

void SearchOrder::SOOnlyModified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  RadioModified(_radios[3], SOOnly);
}

void SearchOrder::SetSOActivity(int iActivity)
{
  if (!_repository || iActivity < LinkFirst || iActivity > SOOnly)
    return;
  _repository->WriteSetting("SOActivity", KORString(KORSearchOrderDocLocator::ActivityName(iActivity)));
  _repository->SaveRepository();
}

void SearchOrder::ConstructWarningPanel()
{
  auto* panel = new KORDlgNotify(this, "NotifyMode", 0x8100200);
  panel->SetText(KORFileMenuMethods::ReadFM_MsgCatalog("NotifyMode.Text", "KORGeneralSettingsDialog"));
  AddAnalyseNotificationCB(panel, panel->GetNfyOKNotification(), &SearchOrder::UINotifyCB, panel);
  // Closed by its box, it goes as well: nothing else would end it before the dialog.
  AddAnalyseNotificationCB(panel, panel->GetWindCloseNotification(), &SearchOrder::UINotifyCB, panel);
  panel->SetVisibility(SearchOrderShown);
}

void SearchOrder::UINotifyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData iData, KORCallback)
{
  auto* panel = static_cast<KORDlgNotify*>(iData);
  RemoveSubscriberCallbacks(panel);
  panel->RequestDelayedDestruction();
}

KORFrmFile* SearchOrder::OpenFileDialog(const char* iName, unsigned long iStyle, Handler iOk)
{
  CloseFileDialog();
  _FileDialog = new KORFrmFile(this, iName, iStyle);
  const KORUnicodeString names[] = {"txt"};
  const KORUnicodeString patterns[] = {"*.txt"};
  _FileDialog->SetFilterStrings(names, patterns, 1);
  _FileDialog->SetActiveFilterIndex(0);
  _FileDialog->SetFilterPattern("*.txt");
  KORUnicodeString lastFile;
  if (_repository && _repository->ReadSetting("SearchOrderFile", lastFile))
  {
    KORUnicodeString directory, name;
    KORSplitPath(lastFile, directory, name);
    _FileDialog->SetDirectory(directory);
  }
  Subscribe(_FileDialog, _FileDialog->GetWindCloseNotification(), &SearchOrder::PushCancelSaveLoadSO);
  Subscribe(_FileDialog, _FileDialog->GetDiaCANCELNotification(), &SearchOrder::PushCancelSaveLoadSO);
  Subscribe(_FileDialog, _FileDialog->GetDiaOKNotification(), iOk);
  _FileDialog->SetVisibility(SearchOrderShown);
  return _FileDialog;
}

void SearchOrder::CloseFileDialog()
{
  if (!_FileDialog)
    return;
  _FileDialog->SetVisibility(SearchOrderHidden);
  RemoveSubscriberCallbacks(_FileDialog);
  _FileDialog->RequestDelayedDestruction();
  _FileDialog = nullptr;
}

void SearchOrder::PushSaveSO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  OpenFileDialog("SoSaveFile", 0x800200, &SearchOrder::PuskOKSaveSO);
}

void SearchOrder::PushLoadSO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  OpenFileDialog("SoLoadFile", 0x200, &SearchOrder::PushOKLoadSO);
}

void SearchOrder::PushCancelSaveLoadSO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  CloseFileDialog();
}

void SearchOrder::PuskOKSaveSO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_FileDialog)
    return;
  KORUnicodeString name;
  _FileDialog->GetSelection(name);
  if (SearchOrderFileExtension(name.GetText()) != "txt")
    name += KORUnicodeString(".txt");
  const std::vector<KORUnicodeString> directories = GetDirectories();
  if (!directories.empty())
  {
    if (SearchOrderWriteListFile(name, directories) != 0)
      ShowStatus(Text("SaveErrorMsg", "error during save process - file access not allowed"));
    else if (_repository)
    {
      _repository->WriteSetting("SearchOrderFile", name);
      _repository->SaveRepository();
      _repository->Commit();
    }
  }
  CloseFileDialog();
}

void SearchOrder::PushOKLoadSO(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_FileDialog)
    return;
  KORUnicodeString name;
  _FileDialog->GetSelection(name);
  KORFileInfo info;
  std::vector<KORUnicodeString> loaded;
  const bool readable = KORGetFileInfo(name.ConvertToChar(), info) == 0 &&
                        (info.mode & 0xF000) == KORFileInfoRegular &&
                        KORFileAccess(name.ConvertToChar(), 4) == 0 && SearchOrderReadListFile(name, loaded) == 0;
  if (!readable)
  {
    KORDlgNotify panel(_FileDialog, "notification", 0x100200);
    panel.SetTitle(Text("wrongFileTitle", "Error"));
    panel.SetText(name + KORUnicodeString(" :\n") + Text("wrongFileText", "Can not find file "));
    panel.DisplayBlocked();
    return;
  }
  std::vector<KORUnicodeString> lines;
  for (const KORUnicodeString& line : loaded)
  {
    // Such a line would split in two when the list is stored.
    if (line.GetText().find(';') != std::string::npos)
    {
      ShowStatus(Text("InvalidDirMsg", "Invalid Directory: ") + line);
      continue;
    }
    lines.push_back(line);
  }
  FitListWidth(lines);
  lines.push_back(_endOfList);
  SetLines(lines);
  _Modified = 1;
  UpdateSaveSensitivity();
  CloseFileDialog();
}
