#include "KOREventLoop.h"

#include "KORCommand.h"
#include "KORCommandSelector.h"

#include <algorithm>

namespace
{
KOREventLoop*& CurrentLoop()
{
  static KOREventLoop* current = nullptr;
  return current;
}

const char* UserEventKindName(KORUserEvent::Kind iKind)
{
  static const char* const names[] = {"OK",    "Apply",    "Cancel", "Yes",    "No",
                                      "Close", "Activate", "Modify", "Select", "DoubleClick"};
  return names[iKind];
}
} // namespace

KOREventLoop::KOREventLoop() : _former(CurrentLoop()) { CurrentLoop() = this; }

KOREventLoop::~KOREventLoop()
{
  // Commands ending now may still hand their panels to the selector.
  FlushDelayedDestruction();
  _commandSelector.reset();
  for (const auto& [order, command] : _commands)
    command->_loop = nullptr;
  if (CurrentLoop() == this)
    CurrentLoop() = _former;
}

KOREventLoop& KOREventLoop::Current()
{
  if (!CurrentLoop())
  {
    // Serves commands made while no caller made a loop; it lives as long as the process.
    static KOREventLoop* defaultLoop = new KOREventLoop();
    CurrentLoop() = defaultLoop;
  }
  return *CurrentLoop();
}

KORCommand* KOREventLoop::GetCommandSelector()
{
  if (!_commandSelector)
  {
    // Made while this loop is current, so that it registers here.
    KOREventLoop* current = CurrentLoop();
    CurrentLoop() = this;
    _commandSelector.reset(new KORCommandSelector());
    CurrentLoop() = current;
  }
  return _commandSelector.get();
}

void KOREventLoop::Post(const KORUserEvent& iEvent) { _events.push_back(iEvent); }

void KOREventLoop::Script(const std::string& iName, const KORUserEvent& iAnswer) { _script.emplace_back(iName, iAnswer); }

int KOREventLoop::Run()
{
  int handled = 0;
  FlushDelayedDestruction();
  while (!_toActivate.empty() || !_toReactivate.empty() || !_events.empty())
  {
    if (!_toActivate.empty())
    {
      KORCommand* command = _toActivate.front();
      _toActivate.pop_front();
      command->Start();
    }
    else if (!_toReactivate.empty())
    {
      KORCommand* command = _toReactivate.front();
      _toReactivate.pop_front();
      command->Activate(nullptr, nullptr);
    }
    else
    {
      const KORUserEvent event = _events.front();
      _events.pop_front();
      Deliver(event);
      ++handled;
    }
    FlushDelayedDestruction();
  }
  return handled;
}

int KOREventLoop::AddTimer(std::int64_t iPeriod, std::function<void()> iAction)
{
  if (iPeriod <= 0 || !iAction)
    return 0;
  _timers[++_lastTimer] = Timer{iPeriod, _clock + iPeriod, std::move(iAction)};
  return _lastTimer;
}

void KOREventLoop::RemoveTimer(int iId) { _timers.erase(iId); }

void KOREventLoop::AdvanceClock(std::int64_t iMilliseconds)
{
  if (iMilliseconds <= 0)
    return;
  const std::int64_t end = _clock + iMilliseconds;
  for (;;)
  {
    // The timer due first (the oldest of those due together); an action may add or remove timers.
    auto next = _timers.end();
    for (auto timer = _timers.begin(); timer != _timers.end(); ++timer)
      if (timer->second.due <= end && (next == _timers.end() || timer->second.due < next->second.due))
        next = timer;
    if (next == _timers.end())
      break;
    _clock = next->second.due;
    next->second.due += next->second.period;
    const std::function<void()> action = next->second.action;
    action();
    Run();
  }
  _clock = end;
}

void KOREventLoop::FlushDelayedDestruction()
{
  // Deleting a command may delete others (a dialog its widgets); each leaves the queue as it goes.
  while (!_toDestroy.empty())
  {
    KORCommand* command = _toDestroy.front();
    _toDestroy.pop_front();
    command->_loop = nullptr;
    ForgetCommand(command);
    std::erase(_toActivate, command);
    std::erase(_toReactivate, command);
    delete command;
  }
}

bool KOREventLoop::TakeAnswer(KORCommand* iQuestion, const std::string& iTitle, const std::string& iText,
                             KORUserEvent& oAnswer)
{
  _questions.push_back({iQuestion->GetName(), iTitle, iText});
  if (_script.empty() || (!_script.front().first.empty() && _script.front().first != iQuestion->GetName()))
  {
    AddFailure("unscripted question: " + iQuestion->GetName());
    return false;
  }
  oAnswer = _script.front().second;
  _script.pop_front();
  oAnswer.target = iQuestion;
  oAnswer.targetName.clear();
  return true;
}

void KOREventLoop::Ask(KORCommand* iQuestion, const std::string& iTitle, const std::string& iText)
{
  KORUserEvent answer;
  if (iQuestion && TakeAnswer(iQuestion, iTitle, iText, answer))
    Post(answer);
}

bool KOREventLoop::AskBlocked(KORCommand* iQuestion, const std::string& iTitle, const std::string& iText,
                              KORUserEvent& oAnswer)
{
  return iQuestion && TakeAnswer(iQuestion, iTitle, iText, oAnswer);
}

KORCommand* KOREventLoop::FindCommand(const std::string& iName) const
{
  for (auto it = _commands.rbegin(); it != _commands.rend(); ++it)
  {
    if (it->second->GetName() == iName && !it->second->IsDestructionRequested())
      return it->second;
  }
  return nullptr;
}

bool KOREventLoop::IsAlive(const KORCommand* iCommand) const
{
  return iCommand && _commandOrder.contains(iCommand);
}

void KOREventLoop::Register(KORCommand* iCommand)
{
  if (_commandOrder.contains(iCommand))
    return;
  const std::uint64_t order = _nextCommandOrder++;
  _commands.emplace(order, iCommand);
  _commandOrder.emplace(iCommand, order);
}

void KOREventLoop::ForgetCommand(KORCommand* iCommand)
{
  const auto found = _commandOrder.find(iCommand);
  if (found == _commandOrder.end())
    return;
  _commands.erase(found->second);
  _commandOrder.erase(found);
}

void KOREventLoop::Unregister(KORCommand* iCommand)
{
  ForgetCommand(iCommand);
  std::erase(_toActivate, iCommand);
  std::erase(_toReactivate, iCommand);
  std::erase(_toDestroy, iCommand);
}

void KOREventLoop::Start(KORCommand* iCommand) { _toActivate.push_back(iCommand); }

void KOREventLoop::Reactivate(KORCommand* iCommand)
{
  if (std::find(_toReactivate.begin(), _toReactivate.end(), iCommand) == _toReactivate.end())
    _toReactivate.push_back(iCommand);
}

void KOREventLoop::RequestDestruction(KORCommand* iCommand)
{
  if (std::find(_toDestroy.begin(), _toDestroy.end(), iCommand) == _toDestroy.end())
    _toDestroy.push_back(iCommand);
}

void KOREventLoop::Deliver(const KORUserEvent& iEvent)
{
  const std::string kind = UserEventKindName(iEvent.kind);
  KORCommand* target = iEvent.target ? iEvent.target : FindCommand(iEvent.targetName);
  if (iEvent.target && !IsAlive(iEvent.target))
  {
    AddFailure(kind + " for a widget that no longer exists");
    return;
  }
  if (!target)
  {
    AddFailure(kind + " for a widget that does not exist: " + iEvent.targetName);
    return;
  }
  if (target->IsDestructionRequested() || !target->ReceiveUserEvent(iEvent))
    AddFailure(kind + " refused by " + target->GetName());
}
