#include "KORSaveAllBox.h"

#include "KORApplicationFrame.h"
#include "KORDlgCheckButton.h"
#include "KORDlgFrame.h"
#include "KORDlgLabel.h"
#include "KORDlgPushButton.h"
#include "KORDlgSelectorList.h"
#include "KORDocument.h"
#include "KORFMNotify.h"
#include "KORFileMenuDocuments.h"
#include "KORString.h"
#include "KORUnicodeString.h"
#include "TraceFileCommand.h"

#include <algorithm>
#include <memory>

namespace
{
constexpr int SaveAllChecked = 0x40000;
constexpr int SaveAllUnchecked = 0x80000;
constexpr int SaveAllSensitive = 8;
constexpr int SaveAllInsensitive = 16;
constexpr unsigned long SaveAllWarningStyle = 0x8100200;

// The lines 0 .. n-1.
std::vector<int> SaveAllEveryLine(int iCount)
{
  std::vector<int> lines(static_cast<size_t>(std::max(iCount, 0)));
  for (int i = 0; i < iCount; ++i)
    lines[static_cast<size_t>(i)] = i;
  return lines;
}

void SaveAllFill(KORDlgSelectorList* ioList, const KORListPtrKORDocument& iDocuments)
{
  ioList->ClearSelect();
  ioList->ClearLine();
  for (const KORDocument* document : iDocuments)
    ioList->SetLine(KORUnicodeString(document->StorageName().c_str()));
}
} // namespace

KORSaveAllBox::KORSaveAllBox(KORListPtrKORDocument* iCandidates, KORDialog* iParent, const KORString& iName,
                             unsigned long iStyle)
  : KORFrmDialog(iParent, iName.CastToCharPtr(), iStyle), _candidates(iCandidates)
{
  if (_candidates)
    _toSave.Append(*_candidates);
  auto* main = new KORDlgFrame(this, "frmMain");
  Attach4Sides(main);
  auto* notToSave = new KORDlgFrame(main, "frmNotToSave");
  new KORDlgLabel(notToSave, "lblNotToSave");
  _listNotToSave = new KORDlgSelectorList(notToSave, "lstNotToSave");
  auto* buttons = new KORDlgFrame(main, "frmButtons");
  const char* names[4] = {"btn1", "btn2", "btn3", "btn4"};
  for (int i = 0; i < 4; ++i)
    _buttons[i] = new KORDlgPushButton(buttons, names[i]);
  _buttons[1]->SetSensitivity(SaveAllInsensitive);
  _buttons[3]->SetSensitivity(SaveAllInsensitive);
  auto* toSave = new KORDlgFrame(main, "frmToSave");
  new KORDlgLabel(toSave, "lblToSave");
  _listToSave = new KORDlgSelectorList(toSave, "lstToSave");
  _behaviour = new KORDlgCheckButton(main, "cbnBehaviour");
  _behaviour->SetState(SaveAllUnchecked);

  AddAnalyseNotificationCB(_listNotToSave, _listNotToSave->GetListSelectNotification(),
                           &KORSaveAllBox::ClickDocNotToSave, nullptr);
  AddAnalyseNotificationCB(_listToSave, _listToSave->GetListSelectNotification(), &KORSaveAllBox::ClickDocToSave,
                           nullptr);
  AddAnalyseNotificationCB(_buttons[0], _buttons[0]->GetPushBActivateNotification(),
                           &KORSaveAllBox::MoveAllDocumentsDown, nullptr);
  AddAnalyseNotificationCB(_buttons[1], _buttons[1]->GetPushBActivateNotification(),
                           &KORSaveAllBox::MoveOneDocumentDown, nullptr);
  AddAnalyseNotificationCB(_buttons[2], _buttons[2]->GetPushBActivateNotification(),
                           &KORSaveAllBox::MoveAllDocumentsUp, nullptr);
  AddAnalyseNotificationCB(_buttons[3], _buttons[3]->GetPushBActivateNotification(),
                           &KORSaveAllBox::MoveOneDocumentUp, nullptr);
  AddAnalyseNotificationCB(_behaviour, _behaviour->GetChkBModifyNotification(), &KORSaveAllBox::CheckBehaviour,
                           nullptr);
  FillMultiLists();

  if (KORApplicationFrame* frame = KORApplicationFrame::GetFrame())
  {
    KORUnicodeString help;
    if (!GetResourceValueFromKey("Help", help))
      help = KORUnicodeString("Select the document(s) you want to save");
    frame->SetMessage(help, 0);
  }
}

KORSaveAllBox::~KORSaveAllBox() = default;

std::string KORSaveAllBox::GetResourceFilename(int iLevel) const { return iLevel == 0 ? "KORSaveAllBox" : ""; }

void KORSaveAllBox::SetBehaviourMode(int iMode)
{
  if (iMode != 0 && iMode != 1)
    return;
  _mode = iMode;
  _behaviour->SetState(iMode == 1 ? SaveAllChecked : SaveAllUnchecked);
}

int KORSaveAllBox::CandidateOf(const KORDocument* iDocument) const
{
  return _candidates ? _candidates->Locate(iDocument) - 1 : -1;
}

void KORSaveAllBox::FillMultiLists()
{
  const int count = _candidates ? _candidates->Size() : 0;
  _required.assign(static_cast<size_t>(count), {});
  _users.assign(static_cast<size_t>(count), {});
  for (int i = 0; i < count; ++i)
  {
    auto needed = std::make_unique<KORListPtrKORDocument>();
    KORListPtrKORDocument* filled = needed.get();
    GetListDocumentToSave((*_candidates)[i + 1], filled);
    for (const KORDocument* document : *needed)
    {
      const int p = CandidateOf(document);
      if (p < 0)
        continue;
      _required[static_cast<size_t>(i)].push_back(p);
      _users[static_cast<size_t>(p)].push_back(i);
    }
  }
  ShowLists();
}

void KORSaveAllBox::ShowLists()
{
  SaveAllFill(_listNotToSave, _notToSave);
  SaveAllFill(_listToSave, _toSave);
}

void KORSaveAllBox::ClickDocNotToSave(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  _buttons[1]->SetSensitivity(_listNotToSave->GetSelectCount() ? SaveAllSensitive : SaveAllInsensitive);
}

void KORSaveAllBox::ClickDocToSave(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  _buttons[3]->SetSensitivity(_listToSave->GetSelectCount() ? SaveAllSensitive : SaveAllInsensitive);
}

void KORSaveAllBox::MoveAllDocumentsDown(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  MoveDown(SaveAllEveryLine(_notToSave.Size()));
}

void KORSaveAllBox::MoveOneDocumentDown(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  MoveDown(_listNotToSave->GetSelect());
}

void KORSaveAllBox::MoveAllDocumentsUp(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  MoveUp(SaveAllEveryLine(_toSave.Size()));
}

void KORSaveAllBox::MoveOneDocumentUp(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  MoveUp(_listToSave->GetSelect());
}

void KORSaveAllBox::CheckBehaviour(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  _mode = _behaviour->GetState() == SaveAllChecked ? 1 : 0;
}

void KORSaveAllBox::MoveDown(std::vector<int> iLines)
{
  KORListPtrKORDocument moving;
  for (int line : iLines)
  {
    KORDocument* document = _notToSave[line + 1];
    if (document && !moving.Locate(document))
      moving.Append(document);
  }
  if (moving.Size() == 0)
    return;
  if (_mode == 0)
  {
    // The documents chosen take along those they need; the required lists are complete already.
    const int chosen = moving.Size();
    for (int i = 1; i <= chosen; ++i)
    {
      const int candidate = CandidateOf(moving[i]);
      if (candidate < 0)
        continue;
      for (int p : _required[static_cast<size_t>(candidate)])
      {
        KORDocument* needed = (*_candidates)[p + 1];
        if (_notToSave.Locate(needed) && !moving.Locate(needed))
          moving.Append(needed);
      }
    }
  }
  for (KORDocument* document : moving)
  {
    _notToSave.RemoveValue(document);
    _toSave.Append(document);
  }
  ShowLists();
  _buttons[1]->SetSensitivity(SaveAllInsensitive);
}

int KORSaveAllBox::CanBeMovedUp(KORDocument* iDocument, KORListPtrKORDocument* ioVisited, KORListPtrKORDocument* iMoving)
{
  ioVisited->Append(iDocument);
  const int candidate = CandidateOf(iDocument);
  if (candidate < 0)
    return 1;
  for (int u : _users[static_cast<size_t>(candidate)])
  {
    KORDocument* user = (*_candidates)[u + 1];
    if (ioVisited->Locate(user))
      continue;
    const bool blocks = iMoving->Locate(user) ? !CanBeMovedUp(user, ioVisited, iMoving) : _toSave.Locate(user) != 0;
    if (blocks)
      return 0;
  }
  return 1;
}

void KORSaveAllBox::RemoveDocsThatCannotBeMovedUp(std::vector<int>& ioLines)
{
  KORListPtrKORDocument moving;
  for (int line : ioLines)
    if (KORDocument* document = _toSave[line + 1])
      moving.Append(document);
  for (int& line : ioLines)
  {
    KORDocument* document = _toSave[line + 1];
    KORListPtrKORDocument visited;
    if (document && !CanBeMovedUp(document, &visited, &moving))
      line = -1;
  }
}

void KORSaveAllBox::MoveUp(std::vector<int> iLines)
{
  if (iLines.empty())
    return;
  if (_mode == 0)
  {
    RemoveDocsThatCannotBeMovedUp(iLines);
    if (std::find(iLines.begin(), iLines.end(), -1) != iLines.end())
    {
      if (!_cannotMoveNotice)
      {
        _cannotMoveNotice = new KORFMNotify(this, "cannotBeMovedUp", SaveAllWarningStyle);
        KORUnicodeString title;
        KORUnicodeString text;
        if (!_cannotMoveNotice->GetResourceValueFromKey("SaveAllTitle", title) ||
            !_cannotMoveNotice->GetResourceValueFromKey("CannotBeMovedUp", text))
        {
          KORTraceFileCommandLine("!!! Problem in reading msgcatalog : KORFMNotify !!!");
          title = KORUnicodeString("Save All");
          text = KORUnicodeString("Certain child documents will not be moved up due to their relations with other "
                                  "documents");
        }
        _cannotMoveNotice->SetTitle(title);
        _cannotMoveNotice->SetText(text);
      }
      _cannotMoveNotice->DisplayBlocked();
    }
  }
  KORListPtrKORDocument moving;
  for (int line : iLines)
  {
    KORDocument* document = line >= 0 ? _toSave[line + 1] : nullptr;
    if (document && !moving.Locate(document))
      moving.Append(document);
  }
  for (KORDocument* document : moving)
  {
    _toSave.RemoveValue(document);
    _notToSave.Append(document);
  }
  ShowLists();
  _buttons[3]->SetSensitivity(SaveAllInsensitive);
}
