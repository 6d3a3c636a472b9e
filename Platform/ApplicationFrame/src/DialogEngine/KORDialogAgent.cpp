#include "KORDialogAgent.h"

#include "KORStateCommand.h"

KORDialogAgent::KORDialogAgent(const char* iName, int iBehavior, int iMode)
  : KORCommand(iName), _behavior(iBehavior), _agentMode(iMode)
{
}

void KORDialogAgent::AcceptOnNotify(KORCommand* iOrigin, KORNotification* iNotification)
{
  AcceptOnNotify(iOrigin, NotificationName(iNotification));
}

void KORDialogAgent::AcceptOnNotify(KORCommand* iOrigin, const char* iNotificationClassName)
{
  if (iOrigin && iNotificationClassName)
    AddCallback(iOrigin, iNotificationClassName, &KORDialogAgent::Valued, nullptr);
}

void KORDialogAgent::Accept(KORNotification* iNotification, int)
{
  _valued = true;
  if (_stateCommand)
    _stateCommand->AgentValued(this, iNotification);
}

void KORDialogAgent::Valued(KORCallbackEvent, void*, KORNotification* iNotification, KORCallbackData, KORCallback)
{
  Accept(iNotification);
}

int KORDialogAgent::OfferPick(const KORPathElement&, KORNotification*)
{
  return 0;
}
