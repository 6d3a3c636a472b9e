#ifndef KORCCP_Command_h
#define KORCCP_Command_h

#include "KORStateCommand.h"

#include <memory>

class KORCCP_Actor;

// Base of the clipboard commands of the File menu: a state command whose work is all done in
// Activate, through its own clipboard actor (clipboard type 0, the current editor); its graph leads
// from the initial state straight to the end. Each step and failure is a line of the File menu's trace;
// nothing is shown to the user.
class KORCCP_Command : public KORStateCommand
{
public:
  ~KORCCP_Command() override;

  KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Desactivate(KORCommand* iFromClient, KORNotification* iNotification) override;
  KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification) override;
  void BuildGraph() override;
  bool FinalAction(void* iData);

  KORCCP_Actor* GetActor() const { return _actor.get(); }

protected:
  // What the automation selection is asked when the session journal records.
  enum class Journaling
  {
    None,
    Copy,
    Cut,
    Paste
  };
  KORCCP_Command(const char* iClassName, const char* iCommandName, const char* iInitialState, int iCCPType,
                 Journaling iJournaling);

  // The sequence of the command once its operation type is set and the journal is not recording.
  virtual void Run() = 0;

  const char* GetClassName() const { return _className; }
  const char* GetInitialStateName() const { return _initialState; }
  // "==> <class>::<step>" and "<== <class>::<step>".
  void TraceEnter(const char* iStep) const;
  void TraceLeave(const char* iStep) const;
  // "!!! <message> !!!".
  static void TraceFailure(const char* iMessage);

private:
  // Asks the active document's automation selection; false when the journal does not record.
  bool RunJournaled() const;

  const char* _className;
  const char* _initialState;
  int _ccpType;
  Journaling _journaling;
  std::unique_ptr<KORCCP_Actor> _actor;
};

#endif
