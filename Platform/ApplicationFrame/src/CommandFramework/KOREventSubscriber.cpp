#include "KOREventSubscriber.h"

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
  if (_subscribedAt.emplace(iManager, _subscribedTo.size()).second)
    _subscribedTo.push_back(iManager);
}

void KOREventSubscriber::Forget(KORCallbackManager* iManager)
{
  const auto found = _subscribedAt.find(iManager);
  if (found == _subscribedAt.end())
    return;
  // The last entry takes the place of the one leaving.
  const std::size_t at = found->second;
  _subscribedAt.erase(found);
  KORCallbackManager* last = _subscribedTo.back();
  _subscribedTo.pop_back();
  if (at < _subscribedTo.size())
  {
    _subscribedTo[at] = last;
    _subscribedAt[last] = at;
  }
}
