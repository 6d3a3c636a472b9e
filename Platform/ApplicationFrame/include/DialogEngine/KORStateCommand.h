#ifndef KORStateCommand_h
#define KORStateCommand_h

#include "KORCommand.h"
#include "KORDiaAction.h"
#include "KORStateCondition.h"

#include <memory>
#include <type_traits>
#include <vector>

class KORDialogAgent;
class KORDialogState;
class KORDialogTransition;
class KORPathElement;
class KORFeatureDocument;

// A command run by a graph of states. When the loop starts it, BuildGraph (overridden) makes the graph,
// then Activate runs, then the command enters its initial state. When an agent of the current state
// gets a value, the transitions leaving that state are tried in the order they were added, those with a
// condition first: the first whose condition holds (no condition: always, when no conditioned one
// was taken) runs its action and, when the action answers true, leads to its target state (whose
// agents start empty, but for those the action itself valued: they are then tried in that state); an
// action answering false keeps the state. A
// state without agents is left at once the same way. A null target ends the command: it is cancelled
// and asks for its delayed destruction. States, transitions, conditions and actions belong to the
// command; agents to the caller. An agent valued before the command entered its first state (by a
// notification sent while BuildGraph or Activate ran) is valued again once it has, as the host's
// queued notifications would arrive then.
class KORStateCommand : public KORCommand
{
public:
  KORStateCommand(const char* iName, int iBehavior = 0, KORCommandMode iMode = 0);
  ~KORStateCommand() override;

  virtual void BuildGraph();

  KORDialogState* GetInitialState(const char* iName);
  KORDialogState* AddDialogState(const char* iName);
  KORDialogTransition* AddTransition(KORDialogState* iFrom, KORDialogState* iTo,
                                     KORStateCondition* iCondition = nullptr, KORDiaAction* iAction = nullptr);

  KORStateCondition* IsOutputSetCondition(KORDialogAgent* iAgent);
  // Holds when the agent was the last to get a value, from that notification's class (any when null).
  KORStateCondition* IsLastModifiedAgentCondition(KORDialogAgent* iAgent, KORNotification* iNotification = nullptr);
  KORStateCondition* OrCondition(KORStateCondition* iFirst, KORStateCondition* iSecond);
  template <class T>
  KORStateCondition* Condition(bool (T::*iMethod)(void*), void* iData = nullptr)
  {
    T* self = static_cast<T*>(this);
    return Keep(std::make_unique<KORStateCondition>([self, iMethod, iData] { return (self->*iMethod)(iData); }));
  }
  template <class T>
  KORDiaAction* Action(bool (T::*iMethod)(void*), std::type_identity_t<bool (T::*)(void*)> iUndo = nullptr,
                       std::type_identity_t<bool (T::*)(void*)> iRedo = nullptr, void* iData = nullptr)
  {
    T* self = static_cast<T*>(this);
    return Keep(std::make_unique<KORDiaAction>(Bind(self, iMethod), Bind(self, iUndo), Bind(self, iRedo), iData));
  }

  // The notification that gave the last value, while the transitions are tried (null otherwise).
  KORNotification* GetLastNotification() const { return _lastNotification; }
  KORDialogAgent* GetLastModifiedAgent() const { return _lastAgent; }
  // The undo engine's calls: the undo (redo) method of the last action taken that has one (that was
  // undone); 1 when one ran, 0 when there is none.
  int UndoAction();
  int RedoAction();
  // Each action runs as one step of the current editor's document's undo record (when no step is open
  // already); with this set, the steps the command made are undone when it ends.
  void ExecuteUndoAtEnd() { _undoAtEnd = true; }
  int IsUndoAtEnd() const { return _undoAtEnd ? 1 : 0; }
  void SetRepeatMode(int iRepeat) { _repeat = iRepeat; }
  int GetRepeatMode() const { return _repeat; }
  int GetBehavior() const { return _behavior; }
  KORDialogState* GetCurrentState() const { return _current; }
  int IsEnded() const { return _ended ? 1 : 0; }

  // Called by an agent of this command when it gets a value.
  void AgentValued(KORDialogAgent* iAgent, KORNotification* iNotification);
  // A pick (a path of objects and the notification that came with it) offered to the agents of the
  // current state in their order until one takes it; 1 when one did.
  int OfferPick(const KORPathElement& iPath, KORNotification* iNotification);

protected:
  void Start() override;

private:
  template <class T>
  static KORDiaAction::Method Bind(T* iSelf, bool (T::*iMethod)(void*))
  {
    if (!iMethod)
      return {};
    return [iSelf, iMethod](void* iData) { return (iSelf->*iMethod)(iData); };
  }
  KORStateCondition* Keep(std::unique_ptr<KORStateCondition> iCondition);
  KORDiaAction* Keep(std::unique_ptr<KORDiaAction> iAction);
  void Enter(KORDialogState* iState);
  void End();
  // Tries the transitions of the current state; false when none was taken.
  bool TryTransitions();
  bool Take(const KORDialogTransition& iTransition, KORDialogState* iSource);
  // Gives again the values that actions gave to agents of the state they led to.
  void TakeValuesOfTransition();
  bool RunAction(const KORDiaAction& iAction);
  void UndoOwnSteps();

  std::vector<std::unique_ptr<KORDialogState>> _states;
  std::vector<std::unique_ptr<KORDialogTransition>> _transitions;
  std::vector<std::unique_ptr<KORStateCondition>> _conditions;
  std::vector<std::unique_ptr<KORDiaAction>> _actions;
  KORDialogState* _initial = nullptr;
  KORDialogState* _current = nullptr;
  KORNotification* _lastNotification = nullptr;
  KORDialogAgent* _lastAgent = nullptr;
  std::vector<KORDialogAgent*> _valuedInTransition;
  std::vector<KORDiaAction*> _done;
  std::vector<KORDiaAction*> _undone;
  std::string _lastNotificationName;
  int _behavior;
  int _repeat = 1;
  bool _built = false;
  bool _ended = false;
  bool _undoAtEnd = false;
  bool _trying = false;
  // The document whose undo record holds the command's steps, and how many it made there.
  KORFeatureDocument* _stepsDocument = nullptr;
  int _steps = 0;
};

#endif
