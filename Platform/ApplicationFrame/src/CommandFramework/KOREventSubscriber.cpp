#include "KOREventSubscriber.h"

#include <algorithm>

KOREventSubscriber::KOREventSubscriber() = default;

KOREventSubscriber::~KOREventSubscriber()
{
  // Removing may make a manager forget this object: work on a copy.
  const std::vector<KORCallbackManager*> managers = _subscribedTo;
  for (KORCallbackManager* manager : managers)
    manager->RemoveSubscriberCallbacks(this);
  delete _manager;
}

KORCallbackManager* KOREventSubscriber::GetCallbackManager()
{
  if (!_manager)
    _manager = new KORCallbackManager();
  return _manager;
}

KORCallback KOREventSubscriber::AddCallbackFunction(KOREventSubscriber* iPublisher, KORCallbackEvent iEvent,
                                                    KORCallbackManager::Function iFunction, KORCallbackData iData)
{
  if (!iPublisher)
    return 0;
  return iPublisher->GetCallbackManager()->AddCallback(this, iEvent, std::move(iFunction), iData);
}

int KOREventSubscriber::RemoveCallback(KOREventSubscriber* iPublisher, KORCallback iCallback)
{
  return iPublisher && iPublisher->_manager ? iPublisher->_manager->RemoveCallback(iCallback) : 0;
}

int KOREventSubscriber::RemoveCallbacksOn(KOREventSubscriber* iPublisher, KORCallbackEvent iEvent,
                                          KORCallbackData iData)
{
  return iPublisher && iPublisher->_manager ? iPublisher->_manager->RemoveCallbacksOn(this, iEvent, iData) : 0;
}

int KOREventSubscriber::RemoveSubscriberCallbacks(KOREventSubscriber* iPublisher)
{
  return iPublisher && iPublisher->_manager ? iPublisher->_manager->RemoveSubscriberCallbacks(this) : 0;
}

void KOREventSubscriber::Subscribed(KORCallbackManager* iManager)
{
  if (std::find(_subscribedTo.begin(), _subscribedTo.end(), iManager) == _subscribedTo.end())
    _subscribedTo.push_back(iManager);
}

void KOREventSubscriber::Forget(KORCallbackManager* iManager) { std::erase(_subscribedTo, iManager); }
