#include "KORDialogState.h"

#include "KORDialogAgent.h"

#include <algorithm>

KORDialogState::KORDialogState(KORStateCommand* iCommand, const char* iName)
  : _command(iCommand), _name(iName ? iName : "")
{
}

void KORDialogState::AddDialogAgent(KORDialogAgent* iAgent)
{
  if (!iAgent || HasAgent(iAgent))
    return;
  _agents.push_back(iAgent);
  iAgent->SetStateCommand(_command);
}

bool KORDialogState::HasAgent(const KORDialogAgent* iAgent) const
{
  return std::find(_agents.begin(), _agents.end(), iAgent) != _agents.end();
}

void KORDialogState::InitializeAgents()
{
  for (KORDialogAgent* agent : _agents)
    agent->InitializeAcquisition();
}
