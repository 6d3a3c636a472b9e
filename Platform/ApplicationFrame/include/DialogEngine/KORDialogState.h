#ifndef KORDialogState_h
#define KORDialogState_h

#include <string>
#include <vector>

class KORDialogAgent;
class KORStateCommand;

// A state of a state command and the agents it waits on.
class KORDialogState
{
public:
  KORDialogState(KORStateCommand* iCommand, const char* iName);
  const std::string& GetName() const { return _name; }
  void AddDialogAgent(KORDialogAgent* iAgent);
  bool HasAgent(const KORDialogAgent* iAgent) const;
  const std::vector<KORDialogAgent*>& GetAgents() const { return _agents; }
  void InitializeAgents();

private:
  KORStateCommand* _command;
  std::string _name;
  std::vector<KORDialogAgent*> _agents;
};

#endif
