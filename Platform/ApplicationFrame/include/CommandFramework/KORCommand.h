#ifndef KORCommand_h
#define KORCommand_h

#include "KOREventSubscriber.h"

#include <string>

class KOREventLoop;
struct KORUserEvent;

typedef int KORStatusChangeRC;
typedef int KORCommandMode;

// A command of the interactive loop. One made with a command mode (0, 1 or 3, kept as given) is
// started: the loop activates it once the event being handled is done. One made with a name alone
// (widgets, agents) is not. A command never deletes itself: RequestDelayedDestruction has the loop
// delete it after the current event. Commands form a tree through their fathers.
class KORCommand : public KOREventSubscriber
{
public:
  explicit KORCommand(const char* iName);
  KORCommand(const char* iName, KORCommandMode iMode);
  ~KORCommand() override;

  virtual KORStatusChangeRC Activate(KORCommand* iFromClient, KORNotification* iNotification);
  virtual KORStatusChangeRC Desactivate(KORCommand* iFromClient, KORNotification* iNotification);
  virtual KORStatusChangeRC Cancel(KORCommand* iFromClient, KORNotification* iNotification);

  void RequestDelayedDestruction();
  int IsDestructionRequested() const { return _destructionRequested ? 1 : 0; }

  void SetFather(KORCommand* iFather) { _father = iFather; }
  KORCommand* GetFather() const { return _father; }
  // Sends a notification of this command: the callbacks subscribed to its class on this command run
  // (in subscription order), then the target and its fathers, nearest first, analyse it until one
  // answers that it took it.
  void SendNotification(KORCommand* iTarget, KORNotification* iNotification);
  // A notification sent by iFrom to this command or to one of its children; 1 when taken (it goes no
  // further up), 0 otherwise (the default).
  virtual int AnalyseNotification(KORCommand* iFrom, KORNotification* iNotification);
  // The objects this command offers to the next one, as an object of that class owned by the caller;
  // null (the default) when it offers none of that class.
  virtual void* SendCommandSpecificObject(const char* iClassName, KORNotification* iNotification);
  // Asks the loop to change the command's status; the last message is recorded. Message 1 gives the
  // command the focus again: the loop activates it once the current event is handled (no command
  // selector runs here for the other messages).
  void RequestStatusChange(int iMessage);
  int GetLastStatusRequest() const { return _lastStatusRequest; }
  // Routes the notifications of that class which the widget sends to a method of this command.
  template <class T>
  KORCallback AddAnalyseNotificationCB(
    KORCommand* iWidget, KORNotification* iNotification,
    void (T::*iMethod)(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback), KORCallbackData iData)
  {
    return AddCallback(iWidget, NotificationName(iNotification), iMethod, iData);
  }
  int RemoveAnalyseNotificationCB(KORCommand* iWidget, KORNotification* iNotification, KORCallbackData iData);

  const std::string& GetName() const { return _name; }
  // -1 for a command made without a mode.
  KORCommandMode GetMode() const { return _mode; }

  // A user's action aimed at this command by the event loop; false refuses it (the loop records a
  // failure). Widgets answer the actions they take.
  virtual bool ReceiveUserEvent(const KORUserEvent& iEvent);

protected:
  static KORCallbackEvent NotificationName(const KORNotification* iNotification);
  // How the loop starts the command: activates it. State commands build their graph first.
  virtual void Start();

private:
  friend class KOREventLoop;
  std::string _name;
  KORCommandMode _mode;
  KORCommand* _father = nullptr;
  KOREventLoop* _loop = nullptr;
  bool _destructionRequested = false;
  int _lastStatusRequest = -1;
};

#endif
