#include "KORCommand.h"

#include "KOREventLoop.h"
#include "KORNotification.h"

KORCommand::KORCommand(const char* iName) : _name(iName ? iName : ""), _mode(-1), _loop(&KOREventLoop::Current())
{
  _loop->Register(this);
}

KORCommand::KORCommand(const char* iName, KORCommandMode iMode) : KORCommand(iName)
{
  _mode = iMode;
  _loop->Start(this);
}

KORCommand::~KORCommand()
{
  if (_loop)
    _loop->Unregister(this);
}

KORStatusChangeRC KORCommand::Activate(KORCommand*, KORNotification*) { return 0; }

KORStatusChangeRC KORCommand::Desactivate(KORCommand*, KORNotification*) { return 0; }

KORStatusChangeRC KORCommand::Cancel(KORCommand*, KORNotification*) { return 0; }

void KORCommand::RequestDelayedDestruction()
{
  _destructionRequested = true;
  if (_loop)
    _loop->RequestDestruction(this);
}

void KORCommand::RequestStatusChange(int iMessage)
{
  _lastStatusRequest = iMessage;
  if (iMessage == 1 && _loop && !_destructionRequested)
    _loop->Reactivate(this);
}

void KORCommand::SendNotification(KORCommand* iTarget, KORNotification* iNotification)
{
  if (!iNotification)
    return;
  GetCallbackManager()->DispatchCallbacks(iNotification->GetName(), iNotification, this);
  for (KORCommand* command = iTarget; command; command = command->_father)
  {
    if (command->AnalyseNotification(this, iNotification))
      return;
  }
}

int KORCommand::AnalyseNotification(KORCommand*, KORNotification*) { return 0; }

void* KORCommand::SendCommandSpecificObject(const char*, KORNotification*) { return nullptr; }

void KORCommand::Start() { Activate(nullptr, nullptr); }

int KORCommand::RemoveAnalyseNotificationCB(KORCommand* iWidget, KORNotification* iNotification,
                                            KORCallbackData iData)
{
  return RemoveCallbacksOn(iWidget, NotificationName(iNotification), iData);
}

bool KORCommand::ReceiveUserEvent(const KORUserEvent&) { return false; }

KORCallbackEvent KORCommand::NotificationName(const KORNotification* iNotification)
{
  return iNotification ? iNotification->GetName() : nullptr;
}
