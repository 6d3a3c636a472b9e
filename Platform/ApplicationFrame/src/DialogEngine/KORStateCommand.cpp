#include "KORStateCommand.h"

#include "KORDialogAgent.h"
#include "KORDialogState.h"
#include "KORDialogTransition.h"
#include "KORNotification.h"

KORStateCommand::KORStateCommand(const char* iName, int iBehavior, KORCommandMode iMode)
  : KORCommand(iName, iMode), _behavior(iBehavior)
{
}

KORStateCommand::~KORStateCommand() = default;

void KORStateCommand::BuildGraph() {}

KORStatusChangeRC KORStateCommand::Activate(KORCommand*, KORNotification*)
{
  if (_built)
    return 0;
  _built = true;
  BuildGraph();
  // BuildGraph may have ended the command already (nothing to work on).
  if (!_ended && !IsDestructionRequested())
    Enter(_initial);
  return 0;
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
  _current = iState;
  if (_current)
    _current->InitializeAgents();
}

void KORStateCommand::End()
{
  _ended = true;
  _current = nullptr;
  Cancel(nullptr, nullptr);
  RequestDelayedDestruction();
}

void KORStateCommand::AgentValued(KORDialogAgent* iAgent, KORNotification* iNotification)
{
  // A value given while a transition runs (an action accepting an agent) waits for the next event.
  if (_ended || _trying || !_current || !_current->HasAgent(iAgent))
    return;
  _trying = true;
  _lastAgent = iAgent;
  _lastNotification = iNotification;
  _lastNotificationName = iNotification ? iNotification->GetName() : "";
  KORDialogState* source = _current;
  for (const auto& transition : _transitions)
  {
    if (transition->GetSource() != source)
      continue;
    if (transition->GetCondition() && !transition->GetCondition()->Evaluate())
      continue;
    if (transition->GetAction() && !transition->GetAction()->Execute())
    {
      source->InitializeAgents();
      break;
    }
    if (!transition->GetTarget())
    {
      _trying = false;
      _lastNotification = nullptr;
      End();
      return;
    }
    source->InitializeAgents();
    Enter(transition->GetTarget());
    break;
  }
  _lastNotification = nullptr;
  _trying = false;
}
