#include "KORSelGroupDialog.h"

#include "KORActivate.h"
#include "KORApplicationFrame.h"
#include "KORCommandSelector.h"
#include "KORDlgEditor.h"
#include "KORDlgFrame.h"
#include "KORDlgPushButton.h"
#include "KORDlgSelectorList.h"
#include "KORDlgWindow.h"
#include "KORFrmEditor.h"
#include "KORFrmEditorGroup.h"
#include "KORFrmLayout.h"
#include "KORMultiSel.h"
#include "KORNotifyCancel.h"
#include "KORSO.h"
#include "KORSelAddToSetNotification.h"
#include "KORSelSetCreationNotification.h"
#include "KORSelSetDeletionNotification.h"
#include "KORSelectionSetPath.h"
#include "KORXSO.h"

#include <cstring>

namespace
{
KORDialog* KORSelGroupMainWindow()
{
  KORApplicationFrame* frame = KORApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

// Blanks at both ends go; blanks inside a name stay.
KORUnicodeString KORSelGroupStrip(const KORUnicodeString& iText)
{
  const std::string& text = iText.GetText();
  const char* blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos)
    return KORUnicodeString();
  const size_t last = text.find_last_not_of(blanks);
  return KORUnicodeString(text.substr(first, last - first + 1));
}
// The current editor's highlighted objects; null without an editor or highlight.
KORXSO* KORSelGroupHighlight()
{
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  return editor ? editor->GetHSO() : nullptr;
}

// The highlighted objects that are paths, in their order, each referenced while the list lives.
KORListValKORBaseUnknown_var KORSelGroupHighlightedPaths(KORXSO& ioHighlight)
{
  KORListValKORBaseUnknown_var paths;
  ioHighlight.InitElementList();
  while (KORBaseUnknown* element = ioHighlight.NextElement())
  {
    if (element->IsAKindOf("KORPathElement"))
      paths.Append(element);
  }
  return paths;
}
} // namespace

KORSelGroupDialog::KORSelGroupDialog()
  : KORDlgDialog(KORSelGroupMainWindow(), "SetManagerPanel", 0x1001400), _highlighted(std::make_unique<KORSO>(0)),
    _multiSel(std::make_unique<KORMultiSel>()), _activate(std::make_unique<KORActivate>())
{
  BuildLayout();
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &KORSelGroupDialog::OnOK, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &KORSelGroupDialog::OnOK, nullptr);
  AddAnalyseNotificationCB(_saveFromCSO, _saveFromCSO->GetPushBActivateNotification(), &KORSelGroupDialog::OnSave,
                           nullptr);
  AddAnalyseNotificationCB(_createSet, _createSet->GetPushBActivateNotification(), &KORSelGroupDialog::OnCreate,
                           nullptr);
  AddAnalyseNotificationCB(_deleteSet, _deleteSet->GetPushBActivateNotification(), &KORSelGroupDialog::OnDelete,
                           nullptr);
  AddAnalyseNotificationCB(_setList, _setList->GetListSelectNotification(), &KORSelGroupDialog::OnSelect, nullptr);
  AddAnalyseNotificationCB(_setList, _setList->GetListActivateNotification(), &KORSelGroupDialog::OnActivate,
                           nullptr);
  AddAnalyseNotificationCB(_setEdit, _setEdit->GetEditModifyNotification(), &KORSelGroupDialog::OnRename, nullptr);
}

KORSelGroupDialog::~KORSelGroupDialog()
{
  if (_record)
    _record->PanelGone(this);
}

void KORSelGroupDialog::BuildLayout()
{
  auto* mainFrame = new KORDlgFrame(this, "mainFrame", 0x80000);
  Attach4Sides(mainFrame);
  mainFrame->SetDefaultOrientation(1);
  auto* cmdFrame = new KORDlgFrame(mainFrame, "cmdFrame", 0x80000);
  cmdFrame->SetDefaultOrientation(0);
  _saveFromCSO = new KORDlgPushButton(cmdFrame, "saveFromCSO", 0);
  _createSet = new KORDlgPushButton(cmdFrame, "createSet", 0);
  _deleteSet = new KORDlgPushButton(cmdFrame, "deleteSet", 0);
  auto* listFrame = new KORDlgFrame(mainFrame, "listFrame", 0x80000);
  listFrame->SetDefaultOrientation(0);
  _setList = new KORDlgSelectorList(listFrame, "setList", 0x40000);
  _setList->SetVisibleTextWidth(10);
  _setList->SetVisibleTextHeight(5);
  _setEdit = new KORDlgEditor(listFrame, "setEdit", 0);
  _setEdit->SetVisibleTextWidth(8);

  cmdFrame->SetVerticalAttachment(1, 1, {_saveFromCSO, _createSet, _deleteSet});
  cmdFrame->SetVerticalAttachment(2, 4, {_saveFromCSO, _createSet, _deleteSet});
  listFrame->SetHorizontalAttachment(1, 1, {_setList});
  listFrame->SetHorizontalAttachment(2, 4, {_setList});
  listFrame->SetHorizontalAttachment(3, 1, {_setEdit});
  listFrame->SetVerticalAttachment(1, 1, {_setList, _setEdit});
  listFrame->SetVerticalAttachment(2, 4, {_setList, _setEdit});
  mainFrame->SetHorizontalAttachment(1, 1, {listFrame, cmdFrame});
  mainFrame->SetHorizontalAttachment(2, 4, {listFrame, cmdFrame});
  mainFrame->SetVerticalAttachment(1, 1, {listFrame});
  mainFrame->SetVerticalAttachment(2, 4, {listFrame});
  mainFrame->SetVerticalAttachment(3, 1, {cmdFrame});
}

std::string KORSelGroupDialog::GetResourceFilename(int iLevel) const
{
  return iLevel <= 0 ? std::string("KORSelGroupDialog") : KORDlgDialog::GetResourceFilename(iLevel - 1);
}

// The OK or close notification goes on to the father with the dispatch that brought it here (the
// panel command's "Cancel" agent listens to the panel): hiding is all there is to do.
void KORSelGroupDialog::OnOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  SetVisibility(4);
}

void KORSelGroupDialog::OnSave(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORSelAddToSetNotification notification;
  SendNotification(GetFather(), &notification);
}

void KORSelGroupDialog::OnCreate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORSelSetCreationNotification notification;
  SendNotification(GetFather(), &notification);
}

void KORSelGroupDialog::OnDelete(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  KORSelSetDeletionNotification notification;
  SendNotification(GetFather(), &notification);
}

void KORSelGroupDialog::OnSelect(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  SelectionChanged();
}

void KORSelGroupDialog::OnRename(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  RenameSelectedSet();
}

void KORSelGroupDialog::SelectionChanged()
{
  const std::vector<KORUnicodeString> texts = SelectedTexts();
  if (texts.size() == 1)
  {
    _setEdit->SetText(texts[0]);
    const int sensitivity = texts[0] == CurrentSelectionName() ? 16 : 8;
    _setEdit->SetSensitivity(sensitivity);
    _deleteSet->SetSensitivity(sensitivity);
  }
  else
  {
    _setEdit->SetText(" ");
    _setEdit->SetSensitivity(16);
  }
  HighlightSelectedSets();
}

void KORSelGroupDialog::OnActivate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  SelectionChanged();
  KORCommandSelector* selector = KORCommandSelector::GetCommandSelectorInstance(this, 0);
  // The running panel command ends; the selector itself (no command running) is never ended.
  KORCommand* father = GetFather();
  if (father && father != selector && !dynamic_cast<KORDialog*>(father))
  {
    KORNotifyCancel cancel;
    father->SendNotification(father->GetFather(), &cancel);
    father->RequestDelayedDestruction();
  }
  SetFather(selector);
  const int count = _highlighted->GetSize();
  if (count >= 2)
    SendNotification(selector, _multiSel.get());
  else if (count == 1)
    SendNotification(selector, _activate.get());
}

KORUnicodeString KORSelGroupDialog::NextDefaultName()
{
  std::vector<KORUnicodeString> lines;
  for (int line = 0; line < _setList->GetLineCount(); ++line)
  {
    KORUnicodeString text;
    _setList->GetLine(line, text);
    lines.push_back(text);
  }
  return KORSelSetsContext::NextDefaultName(GetResourceValueFromKey("DefaultPrefix"), _counter, lines);
}

std::vector<KORUnicodeString> KORSelGroupDialog::SelectedTexts() const
{
  std::vector<KORUnicodeString> texts;
  for (int line : _setList->GetSelect())
  {
    KORUnicodeString text;
    _setList->GetLine(line, text);
    texts.push_back(text);
  }
  return texts;
}

void KORSelGroupDialog::SelectLine(const KORUnicodeString& iName)
{
  _setList->ClearSelect();
  for (int line = 0; line < _setList->GetLineCount(); ++line)
  {
    KORUnicodeString text;
    _setList->GetLine(line, text);
    if (text == iName)
    {
      _setList->SetSelect({line});
      break;
    }
  }
  _setEdit->SetText(iName);
}

KORUnicodeString KORSelGroupDialog::CurrentSelectionName() const
{
  return _currentSelection ? _currentSelection->GetName() : KORUnicodeString();
}

void KORSelGroupDialog::RefreshPanel()
{
  if (!_currentSelection)
  {
    KORUnicodeString name = GetResourceValueFromKey("FirstSet");
    if (name.IsNull())
      name = "<Current Selection>";
    _currentSelection = CreateSetFromSelection(name);
    // No container or no highlight: there is no set to show.
    if (!_currentSelection)
      return;
  }
  SelectLine(CurrentSelectionName());
  _setEdit->SetSensitivity(16);
  _deleteSet->SetSensitivity(16);
  for (const KORUnicodeString& text : SelectedTexts())
  {
    if (KORIEarlySpec_var set = FindSet(text))
      EmptySet(set);
  }
  KORSelAddToSetNotification notification;
  SendNotification(GetFather(), &notification);
}

void KORSelGroupDialog::ReloadSetList()
{
  _setList->ClearLine();
  bool first = true;
  for (const KORBaseUnknown_var& item : ListSets())
  {
    KORIEarlySpec_var set(item);
    if (!set)
      continue;
    _setList->SetLine(set->GetName(), -1, 64);
    if (first)
      _currentSelection = set;
    first = false;
  }
}

KORIEarlySpec_var KORSelGroupDialog::CreateSetFromSelection(const KORUnicodeString& iName)
{
  const KORUnicodeString name = iName.IsNull() ? NextDefaultName() : iName;
  KORXSO* highlight = KORSelGroupHighlight();
  if (!highlight)
    return KORIEarlySpec_var();
  KORIEarlySpec_var set = CreateSet(name);
  if (set)
  {
    for (const KORBaseUnknown_var& path : KORSelGroupHighlightedPaths(*highlight))
      AddPathToSet(set, static_cast<KORPathElement*>(path.GetPointer()));
  }
  _setList->SetLine(name, -1, 64);
  SelectLine(name);
  return set;
}

void KORSelGroupDialog::CreateDefaultSet()
{
  CreateSetFromSelection(NextDefaultName());
  _setEdit->SetSensitivity(8);
  _deleteSet->SetSensitivity(8);
}

void KORSelGroupDialog::AddSelectionToSets()
{
  const std::vector<KORUnicodeString> texts = SelectedTexts();
  KORXSO* highlight = texts.empty() ? nullptr : KORSelGroupHighlight();
  if (!highlight)
    return;
  const KORListValKORBaseUnknown_var paths = KORSelGroupHighlightedPaths(*highlight);
  for (const KORUnicodeString& text : texts)
  {
    KORIEarlySpec_var set = FindSet(text);
    if (!set)
      return;
    for (const KORBaseUnknown_var& path : paths)
      AddPathToSet(set, static_cast<KORPathElement*>(path.GetPointer()));
  }
}

void KORSelGroupDialog::DeleteSelectedSets()
{
  const std::vector<int> lines = _setList->GetSelect();
  if (lines.empty())
    return;
  const KORUnicodeString current = CurrentSelectionName();
  for (auto line = lines.rbegin(); line != lines.rend(); ++line)
  {
    KORUnicodeString text;
    _setList->GetLine(*line, text);
    if (text == current)
      continue;
    if (KORIEarlySpec_var set = FindSet(text))
      DeleteSet(set);
    _setList->DeleteLine(*line);
  }
  SelectLine(current);
  _setEdit->SetSensitivity(16);
  _deleteSet->SetSensitivity(16);
  HighlightSelectedSets();
}

void KORSelGroupDialog::HighlightSelectedSets()
{
  const std::vector<KORUnicodeString> texts = SelectedTexts();
  if (texts.empty())
    return;
  _highlighted->Empty();
  KORXSO* highlight = KORSelGroupHighlight();
  if (!highlight)
    return;
  highlight->Empty();
  for (const KORUnicodeString& text : texts)
  {
    KORIEarlySpec_var set = FindSet(text);
    // A set gone behind the panel's back (its line still listed) shows nothing.
    if (!set)
      continue;
    _memberPaths.RemoveAll();
    // The members that can be rebuilt, empty positions skipped.
    BuildSetPaths(set, _memberPaths);
    if (KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout())
      layout->GetCallbackManager()->DispatchCallbacks(KORFrmEditor::SELECTIONSET_ACTIVATED, nullptr, &_memberPaths);
    for (KORSelectionSetPath* path : _memberPaths)
    {
      if (path->GetValidity() != 0)
      {
        highlight->AddElement(path);
        _highlighted->AddElement(path);
      }
      path->Release();
    }
    // The paths that no set holds are gone: the list must not name them.
    _memberPaths.RemoveAll();
  }
}

void* KORSelGroupDialog::SendCommandSpecificObject(const char* iClassName, KORNotification*)
{
  if (!iClassName || std::strcmp(iClassName, "KORPathElement") != 0)
    return nullptr;
  const int count = _highlighted->GetSize();
  if (count >= 2)
  {
    auto* objects = new KORSO(0);
    for (int i = 0; i < count; ++i)
      objects->AddElement((*_highlighted)[i]);
    return objects;
  }
  if (count == 1)
    return new KORPathElement(*static_cast<KORPathElement*>((*_highlighted)[0]));
  return nullptr;
}

KORListValKORUnicodeString* KORSelGroupDialog::GetSetNames()
{
  _setNames.RemoveAll();
  const KORUnicodeString current = CurrentSelectionName();
  for (const KORBaseUnknown_var& item : ListSets())
  {
    KORIEarlySpec_var set(item);
    if (set && set->GetName() != current)
      _setNames.Append(set->GetName());
  }
  return &_setNames;
}

void KORSelGroupDialog::RenameSelectedSet()
{
  const std::vector<int> lines = _setList->GetSelect();
  if (lines.size() != 1)
    return;
  KORUnicodeString text;
  _setList->GetLine(lines[0], text);
  KORIEarlySpec_var set = FindSet(text);
  if (!set)
    return;
  const KORUnicodeString name = KORSelGroupStrip(_setEdit->GetText());
  const KORListValKORUnicodeString* names = GetSetNames();
  if (name.IsNull() || name == CurrentSelectionName() || names->Locate(name) > 0)
  {
    _setEdit->SetText(set->GetName());
    return;
  }
  RenameSet(set, name);
  _setList->SetLine(name, lines[0], 128);
  _setEdit->SetText(name);
}
