#ifndef KOREventLoop_h
#define KOREventLoop_h

#include "KORUserEvent.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class KORCommand;

// The interactive loop without a display: a test feeds it the user's actions, and message boxes and
// file dialogs get their answers from a script the test wrote beforehand. Run handles the started
// commands' activations and the events one at a time; after each, the commands that asked for
// delayed destruction are deleted. What goes wrong (an event for a widget that does not exist or
// refuses it, a question nobody scripted) is recorded in GetFailures, never answered by default.
//
// While a loop lives it is the current one (loops nest; the former one comes back when it ends). A
// default loop serves when none was made. Ending a loop deletes the commands waiting for deletion.
class KOREventLoop
{
public:
  struct Question
  {
    std::string name;
    std::string title;
    std::string text;
  };

  KOREventLoop();
  ~KOREventLoop();
  KOREventLoop(const KOREventLoop&) = delete;
  KOREventLoop& operator=(const KOREventLoop&) = delete;

  static KOREventLoop& Current();

  void Post(const KORUserEvent& iEvent);
  // Scripts the answer to the next question: the panel or file dialog iName (any name when empty)
  // receives iAnswer (its target is set to the question).
  void Script(const std::string& iName, const KORUserEvent& iAnswer);
  // Handles pending activations and events until none is left; answers how many events were handled.
  int Run();
  // Deletes the commands that asked for it.
  void FlushDelayedDestruction();

  // A panel or file dialog shown: answered by the next scripted answer when it names this question,
  // else a failure is recorded and the question stays open.
  void Ask(KORCommand* iQuestion, const std::string& iTitle, const std::string& iText);
  // The same for a question that waits for its answer: true with the scripted answer, false (and a
  // failure recorded) when none is scripted for it.
  bool AskBlocked(KORCommand* iQuestion, const std::string& iTitle, const std::string& iText, KORUserEvent& oAnswer);

  // The latest command alive made with this name (null when none).
  KORCommand* FindCommand(const std::string& iName) const;
  bool IsAlive(const KORCommand* iCommand) const;

  const std::vector<std::string>& GetFailures() const { return _failures; }
  void AddFailure(const std::string& iFailure) { _failures.push_back(iFailure); }
  const std::vector<Question>& GetQuestions() const { return _questions; }
  int GetPendingScriptCount() const { return static_cast<int>(_script.size()); }

  // The command selector of this loop (see KORCommandSelector), made on first request; it ends with the
  // loop.
  KORCommand* GetCommandSelector();

  // The loop's clock in milliseconds from its start. Time passes only when told (a test stands for the
  // user waiting): AdvanceClock moves it on, firing each timer that falls due, in time order, as often
  // as its period fits, and runs the loop after each.
  std::int64_t GetClock() const { return _clock; }
  void AdvanceClock(std::int64_t iMilliseconds);
  // A timer firing every iPeriod milliseconds from now until removed: its id, or 0 for a period not
  // above 0 or without action.
  int AddTimer(std::int64_t iPeriod, std::function<void()> iAction);
  void RemoveTimer(int iId);

private:
  friend class KORCommand;
  void Register(KORCommand* iCommand);
  void Unregister(KORCommand* iCommand);
  void ForgetCommand(KORCommand* iCommand);
  void Start(KORCommand* iCommand);
  void Reactivate(KORCommand* iCommand);
  void RequestDestruction(KORCommand* iCommand);
  void Deliver(const KORUserEvent& iEvent);
  bool TakeAnswer(KORCommand* iQuestion, const std::string& iTitle, const std::string& iText, KORUserEvent& oAnswer);

  KOREventLoop* _former = nullptr;
  // The live commands in the order they were made (a function editor makes one per piece: 1e5 of them must
  // come and go without scanning the others).
  std::map<std::uint64_t, KORCommand*> _commands;
  std::unordered_map<const KORCommand*, std::uint64_t> _commandOrder;
  std::uint64_t _nextCommandOrder = 0;
  std::deque<KORCommand*> _toActivate;
  // Commands given the focus again: activated (not started anew), each once however often asked.
  std::deque<KORCommand*> _toReactivate;
  std::deque<KORCommand*> _toDestroy;
  std::deque<KORUserEvent> _events;
  std::deque<std::pair<std::string, KORUserEvent>> _script;
  std::vector<std::string> _failures;
  std::vector<Question> _questions;
  std::unique_ptr<KORCommand> _commandSelector;
  struct Timer
  {
    std::int64_t period;
    std::int64_t due;
    std::function<void()> action;
  };
  std::int64_t _clock = 0;
  int _lastTimer = 0;
  std::map<int, Timer> _timers;
};

#endif
