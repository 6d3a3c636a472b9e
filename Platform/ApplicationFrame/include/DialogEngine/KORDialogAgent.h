#ifndef KORDialogAgent_h
#define KORDialogAgent_h

#include "KORCommand.h"

class KORPathElement;
class KORStateCommand;

// An agent of a state command: it gets a value when one of the origins it accepts sends the
// notification it waits for, or when code calls Accept. The state command it belongs to then tries
// the transitions of its current state.
class KORDialogAgent : public KORCommand
{
public:
  KORDialogAgent(const char* iName, int iBehavior = 0, int iMode = 0);

  // iNotification's class name (or the name itself) is what the origin must send.
  void AcceptOnNotify(KORCommand* iOrigin, KORNotification* iNotification);
  void AcceptOnNotify(KORCommand* iOrigin, const char* iNotificationClassName);
  // A value from code.
  void Accept(KORNotification* iNotification = nullptr, int iUnused = 0);
  int IsOutputSet() const { return _valued ? 1 : 0; }
  void InitializeAcquisition() { _valued = false; }
  void SetRepeatMode(int iRepeat) { _repeat = iRepeat; }
  int GetRepeatMode() const { return _repeat; }
  void SetBehavior(int iBehavior) { _behavior = iBehavior; }
  int GetBehavior() const { return _behavior; }
  int GetAgentMode() const { return _agentMode; }

  // A pick offered to the agent by its state command (a path of objects, with the notification that
  // came with it); 1 when the agent took it as its value. Plain agents take no pick.
  virtual int OfferPick(const KORPathElement& iPath, KORNotification* iNotification);

  // Set by the state command that owns a state holding the agent.
  void SetStateCommand(KORStateCommand* iCommand) { _stateCommand = iCommand; }
  KORStateCommand* GetStateCommand() const { return _stateCommand; }

private:
  void Valued(KORCallbackEvent iEvent, void* iSender, KORNotification* iNotification, KORCallbackData iData,
              KORCallback iCallback);

  KORStateCommand* _stateCommand = nullptr;
  bool _valued = false;
  int _repeat = 0;
  int _behavior;
  int _agentMode;
};

#endif
