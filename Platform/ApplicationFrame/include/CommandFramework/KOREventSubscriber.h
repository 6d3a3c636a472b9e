#ifndef KOREventSubscriber_h
#define KOREventSubscriber_h

#include "KORCallbackManager.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

// An object that publishes events through its callback manager and subscribes methods of its own to
// other publishers' events. Its subscriptions end with it, and with the publisher.
class KOREventSubscriber
{
public:
  KOREventSubscriber();
  virtual ~KOREventSubscriber();
  KOREventSubscriber(const KOREventSubscriber&) = delete;
  KOREventSubscriber& operator=(const KOREventSubscriber&) = delete;

  // Made on first request.
  KORCallbackManager* GetCallbackManager();

  // Subscribes a method of this object (of the class T it is) to the publisher's event: the method
  // receives the event name, the sender, the notification (or null), the data given here and the id.
  template <class T>
  KORCallback AddCallback(KOREventSubscriber* iPublisher, KORCallbackEvent iEvent,
                          void (T::*iMethod)(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback),
                          KORCallbackData iData)
  {
    T* self = static_cast<T*>(this);
    return AddCallbackFunction(iPublisher, iEvent,
                               [self, iMethod](KORCallbackEvent e, void* s, KORNotification* n, KORCallbackData d,
                                               KORCallback c) { (self->*iMethod)(e, s, n, d, c); },
                               iData);
  }
  KORCallback AddCallbackFunction(KOREventSubscriber* iPublisher, KORCallbackEvent iEvent,
                                  KORCallbackManager::Function iFunction, KORCallbackData iData);
  int RemoveCallback(KOREventSubscriber* iPublisher, KORCallback iCallback);
  int RemoveCallbacksOn(KOREventSubscriber* iPublisher, KORCallbackEvent iEvent, KORCallbackData iData);
  int RemoveSubscriberCallbacks(KOREventSubscriber* iPublisher);

private:
  friend class KORCallbackManager;
  void Subscribed(KORCallbackManager* iManager);
  void Forget(KORCallbackManager* iManager);

  KORCallbackManager* _manager = nullptr;
  // The managers holding callbacks of this object (one entry per manager) and where each stands in the
  // list: an object subscribed to 1e5 publishers must join and leave each without scanning the others.
  std::vector<KORCallbackManager*> _subscribedTo;
  std::unordered_map<KORCallbackManager*, std::size_t> _subscribedAt;
};

#endif
