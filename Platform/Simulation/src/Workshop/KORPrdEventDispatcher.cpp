#include "KORPrdEventDispatcher.h"

#include "KORCallbackManager.h"
#include "KORNotification.h"

void KORPrdEventDispatcher::Release()
{
  if (--_count == 0)
    delete this;
}

int KORPrdEventDispatcher::Publish(KORNotification& iNotification)
{
  return GetCallbackManager()->DispatchCallbacks(iNotification.GetName(), &iNotification, this);
}
