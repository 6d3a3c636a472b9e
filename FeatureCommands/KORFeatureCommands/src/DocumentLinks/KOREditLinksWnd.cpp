#include "KOREditLinksWnd.h"

#include "KORApplicationFrame.h"
#include "KORChangeSourceDlg.h"
#include "KORCommandHeader.h"
#include "KORDirectory.h"
#include "KORDlgFrame.h"
#include "KORDlgLabel.h"
#include "KORDlgMultiList.h"
#include "KORDlgNotify.h"
#include "KORDlgPushButton.h"
#include "KORDlgRadioButton.h"
#include "KORDocLinkServices.h"
#include "KORDocLinksEmbedded.h"
#include "KORDocLinksInfos.h"
#include "KORDocument.h"
#include "KOREditLinksCmd.h"
#include "KORFileServices.h"
#include "KORFrmEditor.h"
#include "KORGetEnv.h"
#include "KORLinkDescription.h"
#include "KORRawCollint.h"

#include <string>

namespace
{
constexpr int KORLinksShown = 2;
constexpr int KORLinksHidden = 4;
constexpr int KORLinksEnabled = 8;
constexpr int KORLinksDisabled = 16;
constexpr int KORLinksChecked = 0x40000;
constexpr int KORLinksUnchecked = 0x80000;
constexpr unsigned long KORLinksFrameStyle = 0xc0000;
constexpr int KORLinksAppend = 64;
constexpr int KORLinksReplace = 128;

const char* const KORLinksMarker = "... ";

int KORLinksSensitivity(bool iEnabled) { return iEnabled ? KORLinksEnabled : KORLinksDisabled; }

bool KORLinksIsSeparator(char iCharacter) { return iCharacter == '\\' || iCharacter == '/'; }

// The next single separator at or after iFrom (a doubled one, as in a network path, is part of its
// component); npos when none.
std::size_t KORLinksNextSeparator(const std::string& iText, std::size_t iFrom)
{
  for (std::size_t i = iFrom; i < iText.size(); ++i)
  {
    if (!KORLinksIsSeparator(iText[i]))
      continue;
    if (i + 1 < iText.size() && iText[i + 1] == iText[i])
    {
      ++i;
      continue;
    }
    return i;
  }
  return std::string::npos;
}

// Characters, not bytes: the list's widths count what is shown.
int KORLinksLength(const std::string& iText)
{
  int length = 0;
  for (unsigned char character : iText)
    length += (character & 0xC0) != 0x80 ? 1 : 0;
  return length;
}

// One step of the abbreviation: the second component becomes the marker, or, once it is, the
// component after the marker goes. False when nothing could be left out.
bool KORLinksAbbreviateOnce(std::string& ioText)
{
  const std::size_t first = KORLinksNextSeparator(ioText, 0);
  if (first == std::string::npos)
    return false;
  const std::size_t second = KORLinksNextSeparator(ioText, first + 1);
  const std::size_t secondEnd = second == std::string::npos ? ioText.size() : second;
  const std::string component = ioText.substr(first + 1, secondEnd - first - 1);
  if (component.empty() || second == std::string::npos)
    return false;
  if (component != KORLinksMarker)
  {
    ioText.replace(first + 1, second - first, std::string(KORLinksMarker) + ioText[second]);
    return true;
  }
  const std::size_t third = KORLinksNextSeparator(ioText, second + 1);
  if (third == std::string::npos || third == second + 1)
    return false;
  ioText.erase(second + 1, third - second);
  return true;
}
} // namespace

KOREditLinksWnd::KOREditLinksWnd(KORDocLinksInfos* iInfos)
  : KORFrmDialog(nullptr, "EditLinksBox", 0x1600), _infos(iInfos)
{
  _refreshNeeded = _infos && _infos->NeedsRefresh();
  Build();
  InitList();
  SetVisibility(KORLinksShown);
}

// The widgets and the file dialog are children and go with the window; the rows go with the links
// information.
KOREditLinksWnd::~KOREditLinksWnd()
{
  if (_infos)
    _infos->Release();
}

std::string KOREditLinksWnd::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? std::string("KOREditLinksWnd") : KORFrmDialog::GetResourceFilename(iLevel - 1);
}

KORStatusChangeRC KOREditLinksWnd::Cancel(KORCommand*, KORNotification*) { return 0; }

KORUnicodeString KOREditLinksWnd::AbbreviatePath(const KORUnicodeString& iPath, int iMaxLength)
{
  std::string text = iPath.GetText();
  while (KORLinksLength(text) > iMaxLength && KORLinksAbbreviateOnce(text))
  {
  }
  return KORUnicodeString(text);
}

void KOREditLinksWnd::Subscribe(KORDialog* iWidget, KORNotification* iNotification, Handler iHandler)
{
  AddAnalyseNotificationCB(iWidget, iNotification, iHandler, nullptr);
}

void KOREditLinksWnd::Build()
{
  auto* top = new KORDlgFrame(this, "frmSuperieur", KORLinksFrameStyle);
  auto* listFrame = new KORDlgFrame(top, "frmMultiList", KORLinksFrameStyle);
  _list = new KORDlgMultiList(listFrame, "frmMultiList");
  listFrame->Attach4Sides(_list);
  auto* buttons = new KORDlgFrame(top, "frmButtons", KORLinksFrameStyle);
  BuildButtons(buttons);
  top->SetHorizontalAttachment(0, 0, {listFrame, buttons});

  auto* bottom = new KORDlgFrame(this, "frmInferieur", KORLinksFrameStyle);
  BuildDetails(bottom);
  SetVerticalAttachment(0, 0, {top, bottom});

  Subscribe(this, GetWindCloseNotification(), &KOREditLinksWnd::CB_Close);
  Subscribe(this, GetDiaOKNotification(), &KOREditLinksWnd::CB_Close);
  Subscribe(_btnUpdateNow, _btnUpdateNow->GetPushBActivateNotification(), &KOREditLinksWnd::CB_UpdateNow);
  Subscribe(_btnOpenSource, _btnOpenSource->GetPushBActivateNotification(), &KOREditLinksWnd::CB_OpenSource);
  Subscribe(_list, _list->GetListActivateNotification(), &KOREditLinksWnd::CB_OpenSource);
  Subscribe(_btnChangeSource, _btnChangeSource->GetPushBActivateNotification(), &KOREditLinksWnd::CB_ChangeSource);
  Subscribe(_btnReplaceLink, _btnReplaceLink->GetPushBActivateNotification(), &KOREditLinksWnd::CB_ReplaceLink);
  if (_btnRefreshLinks)
    Subscribe(_btnRefreshLinks, _btnRefreshLinks->GetPushBActivateNotification(), &KOREditLinksWnd::CB_RefreshLinks);
  Subscribe(_btnOLELinks, _btnOLELinks->GetPushBActivateNotification(), &KOREditLinksWnd::CB_OLELinks);
  Subscribe(_list, _list->GetListSelectNotification(), &KOREditLinksWnd::CB_Select);
}

void KOREditLinksWnd::BuildButtons(KORDialog* iFrame)
{
  auto* space1 = new KORDlgPushButton(iFrame, "btnSpace1");
  _btnUpdateNow = new KORDlgPushButton(iFrame, "btnUpdateNow");
  _btnOpenSource = new KORDlgPushButton(iFrame, "btnOpenSource");
  _btnChangeSource = new KORDlgPushButton(iFrame, "btnChangeSource");
  _btnReplaceLink = new KORDlgPushButton(iFrame, "btnReplaceLink");
  if (_refreshNeeded)
    _btnRefreshLinks = new KORDlgPushButton(iFrame, "btnRefreshLinks");
  auto* space2 = new KORDlgPushButton(iFrame, "btnSpace2");
  _btnOLELinks = new KORDlgPushButton(iFrame, "btnOLELinks");
  int line = 0;
  for (KORDialog* button : {static_cast<KORDialog*>(space1), static_cast<KORDialog*>(_btnUpdateNow),
                            static_cast<KORDialog*>(_btnOpenSource), static_cast<KORDialog*>(_btnChangeSource),
                            static_cast<KORDialog*>(_btnReplaceLink), static_cast<KORDialog*>(_btnRefreshLinks),
                            static_cast<KORDialog*>(space2), static_cast<KORDialog*>(_btnOLELinks)})
  {
    if (button)
      iFrame->SetVerticalAttachment(line++, 0, {button});
  }
  space1->SetVisibility(KORLinksHidden);
  space2->SetVisibility(KORLinksHidden);
  for (KORDialog* button : {_btnUpdateNow, _btnOpenSource, _btnChangeSource, _btnReplaceLink})
    button->SetSensitivity(KORLinksDisabled);
  if (_btnRefreshLinks)
    _btnRefreshLinks->SetSensitivity(KORLinksEnabled);
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  _btnOLELinks->SetSensitivity(
    KORLinksSensitivity(editor && KORDocLinksEmbeddedCount(editor->GetDocument()) > 0));
}

void KOREditLinksWnd::BuildDetails(KORDialog* iFrame)
{
  auto* titles = new KORDlgFrame(iFrame, "frmDetailsTitle", KORLinksFrameStyle);
  int line = 0;
  for (const char* name : {"lblElement", "lblSource", "lblStoredSource", "lblType", "lblUpdate"})
  {
    auto* label = new KORDlgLabel(titles, name);
    titles->SetVerticalAttachment(line++, 0, {label});
    if (std::string(name) == "lblUpdate")
      label->SetVisibility(KORLinksHidden);
  }
  auto* content = new KORDlgFrame(iFrame, "frmDetailsContent", KORLinksFrameStyle);
  line = 0;
  const char* const valueNames[] = {"lblElementVal", "lblSourceVal", "lblStoredSourceVal", "lblTypeVal"};
  for (int i = 0; i < 4; ++i)
  {
    _values[i] = new KORDlgLabel(content, valueNames[i]);
    _values[i]->SetVisibility(KORLinksHidden);
    content->SetVerticalAttachment(line++, 0, {_values[i]});
  }
  auto* radios = new KORDlgFrame(content, "frmRadioBtns", KORLinksFrameStyle);
  _rbnAuto = new KORDlgRadioButton(radios, "rbnAuto");
  _rbnManual = new KORDlgRadioButton(radios, "rbnManual");
  radios->SetHorizontalAttachment(0, 0, {_rbnAuto, _rbnManual});
  content->SetVerticalAttachment(line, 0, {radios});
  _rbnAuto->SetVisibility(KORLinksHidden);
  _rbnManual->SetVisibility(KORLinksHidden);
  _rbnAuto->SetState(KORLinksChecked);
  _rbnManual->SetState(KORLinksUnchecked);
  iFrame->SetHorizontalAttachment(0, 0, {titles, content});
}

KORUnicodeString KOREditLinksWnd::Text(const char* iKey, const char* iDefault) const
{
  KORUnicodeString text;
  return GetResourceValueFromKey(iKey, text) ? text : KORUnicodeString(iDefault);
}

void KOREditLinksWnd::InitList()
{
  _list->SetColumnTitles({Text("FeatureColumnTitle", "Feature"), Text("LinkColumnTitle", "Link"),
                          Text("TypeColumnTitle", "Type"), Text("FoundColumnTitle", "Found"),
                          Text("LoadedColumnTitle", "Loaded")});
  _list->SetColumnVisibleTextWidth(0, 8);
  _list->SetColumnVisibleTextWidth(1, 15);
  _yes = Text("yesString", " yes ");
  _no = Text("noString", " no ");
  FillList(false);
}

void KOREditLinksWnd::WriteLine(const KORLinkDescription& iRow, int iLine, int iFlag)
{
  int line = iLine;
  if (iFlag == KORLinksAppend)
  {
    _list->SetColumnItem(0, iRow.GetFeatureName(), -1, KORLinksAppend);
    line = _list->GetLineCount() - 1;
  }
  else
  {
    _list->SetColumnItem(0, iRow.GetFeatureName(), line, KORLinksReplace);
  }
  _list->SetColumnItem(1, AbbreviatePath(iRow.GetSourceFile(), _list->GetColumnVisibleTextWidth(1)), line,
                       KORLinksReplace);
  _list->SetColumnItem(2, iRow.GetDocType(), line, KORLinksReplace);
  _list->SetColumnItem(3, iRow.IsFound() == 1 ? _yes : _no, line, KORLinksReplace);
  if (iRow.IsLoaded() == 1 || iRow.IsLoaded() == 0)
    _list->SetColumnItem(4, iRow.IsLoaded() == 1 ? _yes : _no, line, KORLinksReplace);
}

void KOREditLinksWnd::FillList(bool iPartial)
{
  if (!_infos)
    return;
  KORListPtrKORLinkDescription* rows = _infos->GetLinkList();
  if (!iPartial)
    _list->ClearLine();
  for (int i = 1; i <= rows->Size(); ++i)
  {
    const KORLinkDescription& row = *(*rows)[i];
    if (!iPartial)
      WriteLine(row, -1, KORLinksAppend);
    else if (row.IsUpdated())
      WriteLine(row, i - 1, KORLinksReplace);
  }
}

void KOREditLinksWnd::CB_Close(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (_modified && _infos)
    _infos->NotifyDocumentModified();
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
    frame->SetMessage(KORUnicodeString(" "));
  SetVisibility(KORLinksHidden);
  RequestDelayedDestruction();
}

void KOREditLinksWnd::CB_UpdateNow(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) {}

void KOREditLinksWnd::CB_Select(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  const std::vector<int>& selected = _list->GetSelect();
  KORListPtrKORLinkDescription* rows = _infos ? _infos->GetLinkList() : nullptr;
  if (selected.empty() || !rows || !(*rows)[selected.front() + 1])
  {
    _currentRowNumber = 0;
    _currentRow = nullptr;
    return;
  }
  _currentRowNumber = selected.front() + 1;
  _currentRow = (*rows)[_currentRowNumber];
  const KORUnicodeString texts[] = {_currentRow->GetFeatureName(), _currentRow->GetSourceFile(),
                                    _currentRow->GetStoredSourceFile(), _currentRow->GetDocType()};
  for (int i = 0; i < 4; ++i)
  {
    // The help shows the whole text where the label is too narrow for it.
    _values[i]->SetTitle(texts[i]);
    _values[i]->SetHelp(texts[i]);
    _values[i]->SetVisibility(KORLinksShown);
  }
  _btnOpenSource->SetSensitivity(
    KORLinksSensitivity(_currentRow->IsFound() == 1 && IsCatalogType(_currentRow->GetDocType()) == 1));
  _btnChangeSource->SetSensitivity(KORLinksSensitivity(_currentRow->CanChangeSource()));
  _btnReplaceLink->SetSensitivity(KORLinksSensitivity(_currentRow->CanReplaceLink()));
}

void KOREditLinksWnd::CB_OpenSource(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORCommandHeader* header = KORCommandHeader::GetHeaderFromList("FileOpen");
  if (!_currentRow || !header || IsCatalogType(_currentRow->GetDocType()) != 1 || _currentRow->IsFound() != 1)
    return;
  std::string path = _currentRow->GetSourceFile().GetText();
  header->SetArgument(path.data());
  const KORCommand* started = header->StartCommand();
  header->SetArgument(nullptr);
  if (!started)
  {
    // Nothing opens the source: the window stays, and says so.
    auto* panel = new KORDlgNotify(this, "OpenSourceFailed", 0x8100200);
    panel->SetTitle(Text("frmGeneral.frmButtons.btnOpenSource.Title", "Open Source"));
    panel->SetText(KORUnicodeString(path) + Text("OpenSourceFailedText", " could not be opened."));
    panel->DisplayBlocked();
    panel->RequestDelayedDestruction();
    return;
  }
  if (_modified)
    _infos->NotifyDocumentModified();
  SetVisibility(KORLinksHidden);
  RequestDelayedDestruction();
}

void KOREditLinksWnd::CB_ChangeSource(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  // One file dialog at a time: a second press while it is open would leave the first unanswered.
  if (!_currentRow || _changeSource)
    return;
  const KORUnicodeString& source = _currentRow->GetSourceFile();
  _changeSource = new KORChangeSourceDlg(this, source);
  _changeSource->SetTitle(Text("frmGeneral.frmButtons.btnChangeSource.Title", "Change Source"));
  KORUnicodeString folder;
  KORUnicodeString name;
  KORSplitPath(source, folder, name);
  KORDirectory* directory = nullptr;
  if (KOROpenDirectory(folder.ConvertToChar(), directory) != 0)
    folder = KORUnicodeString(KORGetEnv("OpenDirectory"));
  KORCloseDirectory(directory);
  _changeSource->SetDirectory(folder);
  _changeSource->SetFileName(name);
  const std::string& fileName = name.GetText();
  const std::size_t dot = fileName.rfind('.');
  const KORUnicodeString filter("*." + (dot == std::string::npos ? std::string() : fileName.substr(dot + 1)));
  _changeSource->SetFilterStrings(&filter, &filter, 1);
  _changeSource->SetActiveFilterIndex(0);
  Subscribe(_changeSource, _changeSource->GetDiaOKNotification(), &KOREditLinksWnd::CB_ChangeSourceOK);
  Subscribe(_changeSource, _changeSource->GetDiaCANCELNotification(), &KOREditLinksWnd::CB_ChangeSourceCancel);
  Subscribe(_changeSource, _changeSource->GetWindCloseNotification(), &KOREditLinksWnd::CB_ChangeSourceCancel);
  _changeSource->SetVisibility(KORLinksShown);
}

void KOREditLinksWnd::CloseChangeSource()
{
  if (!_changeSource)
    return;
  _changeSource->SetVisibility(KORLinksHidden);
  RemoveSubscriberCallbacks(_changeSource);
  _changeSource->RequestDelayedDestruction();
  _changeSource = nullptr;
}

void KOREditLinksWnd::CB_ChangeSourceOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_changeSource)
    return;
  KORUnicodeString newPath;
  _changeSource->GetSelection(newPath);
  const KORUnicodeString oldPath = _changeSource->GetOpenedPath();
  _infos->ChangeSource(oldPath, newPath);
  FillList(true);
  if (_currentRowNumber > 0)
    _list->SetSelect({_currentRowNumber - 1}, 1);
  _modified = true;
  CloseChangeSource();
}

void KOREditLinksWnd::CB_ChangeSourceCancel(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  CloseChangeSource();
}

void KOREditLinksWnd::CB_ReplaceLink(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  if (!_currentRow)
    return;
  _infos->ReplaceLink(_currentRow->GetSourceFile());
  FillList(true);
  _list->SetSelect({_currentRowNumber - 1}, 1);
  _modified = true;
}

void KOREditLinksWnd::CB_RefreshLinks(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  // The counters stored are those of the document listed, which the button was offered for.
  KORDocument* document = _infos ? _infos->GetDocument() : nullptr;
  if (!KORFrmEditor::GetCurrentEditor() || !document)
    return;
  KORRawCollint counters;
  KORGetSpecLinkCounters(document, counters);
  KORSetLinksCounters(document, counters, nullptr, 0);
  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
    frame->SetMessage(Text("message_nls", ""));
  if (_btnRefreshLinks)
    _btnRefreshLinks->SetSensitivity(KORLinksDisabled);
}

void KOREditLinksWnd::CB_OLELinks(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  auto* command = new KOREditLinksCmd();
  command->Activate(nullptr, nullptr);
  command->RequestDelayedDestruction();
}
