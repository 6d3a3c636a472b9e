#include "KORStateCommand.h"

#include "KORDialogAgent.h"
#include "KORDialogState.h"
#include "KORDialogTransition.h"
#include "KOREventLoop.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORNotification.h"

#include <algorithm>

namespace
{
// The feature document of the current editor, null for none or another kind of document.
KORFeatureDocument* KORStateCommandDocument()
{
  KORFrmEditor* editor = KORFrmEditor::GetCurrentEditor();
  KORDocument* document = editor ? editor->GetDocument() : nullptr;
  KORBaseUnknown* implementation = document ? document->GetImpl(0) : nullptr;
  return implementation && implementation->IsAKindOf("KORFeatureDocument") ? static_cast<KORFeatureDocument*>(implementation)
                                                                           : nullptr;
}
} // namespace

KORStateCommand::KORStateCommand(const char* iName, int iBehavior, KORCommandMode iMode)
  : KORCommand(iName, iMode), _behavior(iBehavior)
{
}

KORStateCommand::~KORStateCommand() = default;

void KORStateCommand::BuildGraph() {}

void KORStateCommand::Start()
{
  // What the graph's making or the activation values (a choice made at once, a notification sent
  // meanwhile) is taken in the initial state.
  _trying = true;
  if (!_built)
  {
    _built = true;
    BuildGraph();
  }
  Activate(nullptr, nullptr);
  _trying = false;
  // BuildGraph or Activate may have ended the command already (nothing to work on).
  if (!_ended && !IsDestructionRequested() && !_current)
    Enter(_initial);
  TakeValuesOfTransition();
}

KORDialogState* KORStateCommand::GetInitialState(const char* iName)
{
  if (!_initial)
    _initial = AddDialogState(iName);
  return _initial;
}

KORDialogState* KORStateCommand::AddDialogState(const char* iName)
{
  _states.push_back(std::make_unique<KORDialogState>(this, iName));
  return _states.back().get();
}

KORDialogTransition* KORStateCommand::AddTransition(KORDialogState* iFrom, KORDialogState* iTo,
                                                    KORStateCondition* iCondition, KORDiaAction* iAction)
{
  if (!iFrom)
    return nullptr;
  _transitions.push_back(std::make_unique<KORDialogTransition>(iFrom, iTo, iCondition, iAction));
  return _transitions.back().get();
}

KORStateCondition* KORStateCommand::IsOutputSetCondition(KORDialogAgent* iAgent)
{
  return Keep(std::make_unique<KORStateCondition>([iAgent] { return iAgent && iAgent->IsOutputSet(); }));
}

KORStateCondition* KORStateCommand::IsLastModifiedAgentCondition(KORDialogAgent* iAgent, KORNotification* iNotification)
{
  const std::string name = iNotification ? iNotification->GetName() : "";
  return Keep(std::make_unique<KORStateCondition>([this, iAgent, name] {
    return iAgent && _lastAgent == iAgent && iAgent->IsOutputSet() && (name.empty() || name == _lastNotificationName);
  }));
}

KORStateCondition* KORStateCommand::OrCondition(KORStateCondition* iFirst, KORStateCondition* iSecond)
{
  return Keep(std::make_unique<KORStateCondition>([iFirst, iSecond] {
    return (iFirst && iFirst->Evaluate()) || (iSecond && iSecond->Evaluate());
  }));
}

KORStateCondition* KORStateCommand::Keep(std::unique_ptr<KORStateCondition> iCondition)
{
  _conditions.push_back(std::move(iCondition));
  return _conditions.back().get();
}

KORDiaAction* KORStateCommand::Keep(std::unique_ptr<KORDiaAction> iAction)
{
  _actions.push_back(std::move(iAction));
  return _actions.back().get();
}

void KORStateCommand::Enter(KORDialogState* iState)
{
  // States without agents are left at once; a graph going round them forever is cut short.
  KORDialogState* state = iState;
  for (int step = 0; step < 1000; ++step)
  {
    _current = state;
    if (!_current)
      return;
    _current->InitializeAgents();
    if (!_current->GetAgents().empty())
      return;
    _trying = true;
    const bool moved = TryTransitions();
    _trying = false;
    if (!moved || _ended)
      return;
    state = _current;
  }
  KOREventLoop::Current().AddFailure(GetName() + " goes round states without agents");
  End();
}

bool KORStateCommand::RunAction(const KORDiaAction& iAction)
{
  KORFeatureDocument* document = KORStateCommandDocument();
  if (!document || document->IsUndoStepOpen())
    return iAction.Execute();
  // Held while the action runs: it may close the editor.
  const KORBaseUnknown_var held(static_cast<KORBaseUnknown*>(document));
  const int before = document->GetUndoStepCount();
  document->OpenUndoStep();
  const bool done = iAction.Execute();
  document->CloseUndoStep();
  if (document->GetUndoStepCount() > before)
  {
    if (_stepsDocument != document)
      _steps = 0;
    _stepsDocument = document;
    ++_steps;
  }
  return done;
}

void KORStateCommand::UndoOwnSteps()
{
  // Only while the document is still the one edited: a document closed since is gone.
  KORFeatureDocument* document = KORStateCommandDocument();
  if (document && document == _stepsDocument)
    for (; _steps > 0 && document->Undo(); --_steps)
      ;
  _steps = 0;
  _stepsDocument = nullptr;
}

void KORStateCommand::End()
{
  if (_undoAtEnd)
    UndoOwnSteps();
  _ended = true;
  _current = nullptr;
  Cancel(nullptr, nullptr);
  RequestDelayedDestruction();
}

bool KORStateCommand::TryTransitions()
{
  KORDialogState* source = _current;
  for (int pass = 0; pass < 2; ++pass)
  {
    // Transitions with a condition are tried first; those without one are the state's fallback.
    for (const auto& transition : _transitions)
    {
      if (!transition->LeavesFrom(source) || !transition->GetCondition() != (pass == 1))
        continue;
      if (transition->GetCondition() && !transition->GetCondition()->Evaluate())
        continue;
      return Take(*transition, source);
    }
  }
  return false;
}

bool KORStateCommand::Take(const KORDialogTransition& iTransition, KORDialogState* iSource)
{
  if (iTransition.GetAction() && !RunAction(*iTransition.GetAction()))
  {
    iSource->InitializeAgents();
    return false;
  }
  if (iTransition.GetAction() && iTransition.GetAction()->HasUndo())
  {
    _done.push_back(iTransition.GetAction());
    _undone.clear();
  }
  if (!iTransition.GetTarget())
  {
    End();
    return true;
  }
  iSource->InitializeAgents();
  if (iTransition.GetTarget() != iSource)
    _current = iTransition.GetTarget();
  return true;
}

int KORStateCommand::UndoAction()
{
  if (_done.empty())
    return 0;
  KORDiaAction* action = _done.back();
  _done.pop_back();
  action->Undo();
  _undone.push_back(action);
  return 1;
}

int KORStateCommand::RedoAction()
{
  if (_undone.empty())
    return 0;
  KORDiaAction* action = _undone.back();
  _undone.pop_back();
  action->Redo();
  _done.push_back(action);
  return 1;
}

void KORStateCommand::AgentValued(KORDialogAgent* iAgent, KORNotification* iNotification)
{
  // A value given while a transition runs (an action accepting an agent) is taken once the transition
  // has led to its state.
  if (_trying && !_ended)
  {
    if (std::find(_valuedInTransition.begin(), _valuedInTransition.end(), iAgent) == _valuedInTransition.end())
      _valuedInTransition.push_back(iAgent);
    return;
  }
  if (_ended || !_current || !_current->HasAgent(iAgent))
    return;
  _trying = true;
  _lastAgent = iAgent;
  _lastNotification = iNotification;
  _lastNotificationName = iNotification ? iNotification->GetName() : "";
  KORDialogState* source = _current;
  const bool moved = TryTransitions();
  _lastNotification = nullptr;
  _trying = false;
  if (moved && !_ended && _current != source)
    Enter(_current);
  TakeValuesOfTransition();
}

void KORStateCommand::TakeValuesOfTransition()
{
  const std::vector<KORDialogAgent*> valued = std::move(_valuedInTransition);
  _valuedInTransition.clear();
  // Only for the state the transition entered: a value taken there may lead further.
  const KORDialogState* entered = _current;
  for (KORDialogAgent* agent : valued)
    if (!_ended && entered && _current == entered && entered->HasAgent(agent))
      agent->Accept(nullptr);
}

int KORStateCommand::OfferPick(const KORPathElement& iPath, KORNotification* iNotification)
{
  if (_ended || _trying || !_current)
    return 0;
  // Taking it may move the command to another state: offer to the agents as they were.
  const std::vector<KORDialogAgent*> agents = _current->GetAgents();
  for (KORDialogAgent* agent : agents)
    if (agent->OfferPick(iPath, iNotification))
      return 1;
  return 0;
}
