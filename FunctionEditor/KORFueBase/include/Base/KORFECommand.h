#ifndef KORFECommand_h
#define KORFECommand_h

#include "KORCommand.h"

class KORFEUpdateNotification;

// Base of every object of the function editor: it owns its callback manager and its update
// notification, so that a change announces itself once to whoever subscribed, and a change that
// travels through several objects is passed on only once per object.
class KORFECommand : public KORCommand
{
public:
  KORFECommand();
  ~KORFECommand() override;
  KORFECommand(const KORFECommand&) = delete;
  KORFECommand& operator=(const KORFECommand&) = delete;

  // The event name of the update notification, "KORFECommandUPDATE_EVENTEvt".
  static const char* UPDATE_EVENT();
  // A fresh notification number: 1, 2, 3, ... for the process; after INT_MAX it starts again at 1.
  static int GetNotificationCount();

  // Dispatches the update event with iNumber, unless the object's notification already carries it.
  void SendUpdate(int iNumber);
  // The object's own manager (made with the object): callbacks added on it are held and dispatched here.
  KORCallbackManager* GetCallbackManager() { return KOREventSubscriber::GetCallbackManager(); }
  KORFEUpdateNotification* GetUpdateNotification() const { return _updateNotification; }

private:
  KORFEUpdateNotification* _updateNotification = nullptr;
};

#endif
