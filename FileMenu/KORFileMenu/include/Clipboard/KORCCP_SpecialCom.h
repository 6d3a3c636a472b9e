#ifndef KORCCP_SpecialCom_h
#define KORCCP_SpecialCom_h

#include "KORCCP_Command.h"

class KORCCP_AgentSpecial;

// Paste Special: pastes the clipboard in the format the user picks in a panel, plainly or as link. It
// waits in "PasteSpecialSelector" until the panel's OK (the paste), Cancel or close ends it.
class KORCCP_SpecialCom : public KORCCP_Command
{
public:
  KORCCP_SpecialCom();
  ~KORCCP_SpecialCom() override;

  void BuildGraph() override;
  bool SetAvailableFormats(void* iData);
  bool FinalAction(void* iData);
  bool CancelChoice(void* iData);
  bool LoopChoice(void* iData);

  KORCCP_AgentSpecial* GetAgentSpecial() const { return _agent; }

protected:
  void Run() override;

private:
  KORCCP_AgentSpecial* _agent = nullptr;
};

// The factory the host finds by the class name.
extern "C" KORCommand* fctCreateKORCCP_SpecialCom();

#endif
