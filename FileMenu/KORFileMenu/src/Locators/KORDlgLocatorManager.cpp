#include "KORDlgLocatorManager.h"

#include "KORDlgFrame.h"
#include "KORDlgMultiList.h"
#include "KORDlgPushButton.h"
#include "KORDocLocatorManager.h"
#include "KORIDocLocator.h"
#include "KORListValKORBaseUnknown_var.h"

#include <cstring>
#include <utility>

namespace
{
constexpr int LocatorSensitive = 8;
constexpr int LocatorInsensitive = 16;

int LocatorSensitivity(bool iSensitive) { return iSensitive ? LocatorSensitive : LocatorInsensitive; }
} // namespace

extern "C" KORCommand* fctCreateKORDlgLocatorManager() { return new KORDlgLocatorManager(); }

KORDlgLocatorManager::KORDlgLocatorManager() : KORFrmDialog(nullptr, "LocatorManagerBox", 0x1000200)
{
  _manager = KORDocLocatorManager::GetDocLocatorManager();
  _yes = GetResourceValueFromKey("YES");
  if (_yes.GetText().empty())
    _yes = KORUnicodeString("Yes");
  BuildList();
  FillLines();
  BuildButtons();
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &KORDlgLocatorManager::Apply, nullptr);
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &KORDlgLocatorManager::Close, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &KORDlgLocatorManager::Close, nullptr);
  SetVisibility(2);
}

void KORDlgLocatorManager::BuildList()
{
  _list = new KORDlgMultiList(this, "ListeLocator");
  KORUnicodeString first = GetResourceValueFromKey("Col1");
  KORUnicodeString second = GetResourceValueFromKey("Col2");
  _list->SetColumnTitles({first.GetText().empty() ? KORUnicodeString("Activate") : first,
                          second.GetText().empty() ? KORUnicodeString("Locator strategy") : second});
  _list->SetColumnVisibleTextWidth(1, 15);
  AddAnalyseNotificationCB(_list, _list->GetListSelectNotification(), &KORDlgLocatorManager::SelectLine, nullptr);
  AddAnalyseNotificationCB(_list, _list->GetListActivateNotification(), &KORDlgLocatorManager::ToggleLine, nullptr);
}

void KORDlgLocatorManager::FillLines()
{
  if (!_manager)
    return;
  KORListValKORBaseUnknown_var locators;
  KORRawCollint active;
  if (_manager->GetResolutionLocators(locators, active) != 0 || active.Size() != locators.Size())
    return;
  const int count = locators.Size();
  for (int i = 1; i <= count; ++i)
  {
    _order.Append(i);
    _active.Append(active[i]);
  }
  for (int i = 1; i <= count; ++i)
  {
    KORBaseUnknown* locator = locators[i];
    if (!locator)
      continue;
    if (i == 1 && locator->IsA() && std::strcmp(locator->IsA(), "File_FeatCatalog") == 0)
    {
      _hiddenFirst = 1;
      continue;
    }
    KORIDocLocator_var named(locator);
    if (!named)
      continue;
    const int line = static_cast<int>(_linePlaces.size());
    _list->SetColumnItem(0, FlagText(_active[i]));
    _list->SetColumnItem(1, named->GetDisplayName(), line, 128);
    _linePlaces.push_back(i);
  }
}

KORDlgPushButton* KORDlgLocatorManager::MakeButton(KORDialog* iFrame, const char* iName, Handler iHandler)
{
  auto* button = new KORDlgPushButton(iFrame, iName);
  button->SetSensitivity(LocatorInsensitive);
  AddAnalyseNotificationCB(button, button->GetPushBActivateNotification(), iHandler, nullptr);
  return button;
}

void KORDlgLocatorManager::BuildButtons()
{
  auto* frame = new KORDlgFrame(this, "frame0");
  _activate = MakeButton(frame, "Activate", &KORDlgLocatorManager::PushActivate);
  _desactivate = MakeButton(frame, "Desactivate", &KORDlgLocatorManager::PushDesactivate);
  _up = MakeButton(frame, "Up", &KORDlgLocatorManager::PushUp);
  _down = MakeButton(frame, "Down", &KORDlgLocatorManager::PushDown);
  _configure = MakeButton(frame, "Configure", &KORDlgLocatorManager::PushConfigure);
  int row = 0;
  for (KORDialog* button : frame->GetChildren())
    frame->SetVerticalAttachment(row++, 0, {button});
  SetHorizontalAttachment(0, 0, {_list, frame});
}

KORUnicodeString KORDlgLocatorManager::FlagText(int iActive) const { return iActive ? _yes : KORUnicodeString(" "); }

int KORDlgLocatorManager::SelectedLine() const
{
  const std::vector<int>& selected = _list->GetSelect();
  if (selected.empty() || selected.front() >= static_cast<int>(_linePlaces.size()))
    return -1;
  return selected.front();
}

void KORDlgLocatorManager::UpdateFlagButtons(int iLine)
{
  const int active = _active[_linePlaces[static_cast<size_t>(iLine)]];
  _activate->SetSensitivity(LocatorSensitivity(!active));
  _desactivate->SetSensitivity(LocatorSensitivity(active != 0));
}

void KORDlgLocatorManager::SetFlag(int iLine, int iActive)
{
  _active[_linePlaces[static_cast<size_t>(iLine)]] = iActive;
  _list->SetColumnItem(0, FlagText(iActive), iLine, 128);
  UpdateFlagButtons(iLine);
}

void KORDlgLocatorManager::SelectLine(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  const int line = SelectedLine();
  if (line < 0)
    return;
  UpdateFlagButtons(line);
  _up->SetSensitivity(LocatorSensitivity(line > 0));
  _down->SetSensitivity(LocatorSensitivity(line + 1 < static_cast<int>(_linePlaces.size())));
  const int place = _linePlaces[static_cast<size_t>(line)];
  _configure->SetSensitivity(LocatorSensitivity(_manager && _manager->IsConfigurable(_order[place])));
}

void KORDlgLocatorManager::ToggleLine(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  const int line = SelectedLine();
  if (line >= 0)
    SetFlag(line, _active[_linePlaces[static_cast<size_t>(line)]] ? 0 : 1);
}

void KORDlgLocatorManager::PushActivate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  const int line = SelectedLine();
  if (line >= 0)
    SetFlag(line, 1);
}

void KORDlgLocatorManager::PushDesactivate(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  const int line = SelectedLine();
  if (line >= 0)
    SetFlag(line, 0);
}

void KORDlgLocatorManager::SwapLines(int iLine, int iOther)
{
  const int place = _linePlaces[static_cast<size_t>(iLine)];
  const int other = _linePlaces[static_cast<size_t>(iOther)];
  std::swap(_order[place], _order[other]);
  std::swap(_active[place], _active[other]);
  for (int column = 0; column < 2; ++column)
  {
    KORUnicodeString text, otherText;
    _list->GetColumnItem(column, text, iLine);
    _list->GetColumnItem(column, otherText, iOther);
    _list->SetColumnItem(column, otherText, iLine, 128);
    _list->SetColumnItem(column, text, iOther, 128);
  }
  _list->SetSelect(std::vector<int>{iOther}, 1);
}

void KORDlgLocatorManager::PushUp(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  const int line = SelectedLine();
  if (line > 0)
    SwapLines(line, line - 1);
}

void KORDlgLocatorManager::PushDown(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  const int line = SelectedLine();
  if (line >= 0 && line + 1 < static_cast<int>(_linePlaces.size()))
    SwapLines(line, line + 1);
}

void KORDlgLocatorManager::PushConfigure(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  const int line = SelectedLine();
  if (line >= 0 && _manager)
    _manager->Configure(_order[_linePlaces[static_cast<size_t>(line)]]);
}

void KORDlgLocatorManager::Apply(KORCallbackEvent iEvent, void* iSender, KORNotification* iNotification,
                                 KORCallbackData iData, KORCallback iCallback)
{
  if (_manager)
    _manager->ChangeLocators(_order, _active);
  Close(iEvent, iSender, iNotification, iData, iCallback);
}

void KORDlgLocatorManager::Close(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
{
  SetVisibility(4);
  RequestDelayedDestruction();
}
