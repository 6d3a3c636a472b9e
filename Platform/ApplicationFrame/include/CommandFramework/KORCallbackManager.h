#ifndef KORCallbackManager_h
#define KORCallbackManager_h

#include <functional>
#include <memory>
#include <string>
#include <vector>

class KORNotification;
class KOREventSubscriber;

typedef const char* KORCallbackEvent;
typedef void* KORCallbackData;
typedef unsigned long KORCallback;

// The callbacks subscribed to one publisher's events. A dispatch calls, in subscription order, the
// callbacks of the event that were subscribed when it started; one removed meanwhile (by any callback,
// even the running one) is not called, one added meanwhile waits for the next dispatch. The manager may
// be destroyed by a callback: the dispatch then stops.
class KORCallbackManager
{
public:
  typedef std::function<void(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)> Function;

  KORCallbackManager();
  ~KORCallbackManager();
  KORCallbackManager(const KORCallbackManager&) = delete;
  KORCallbackManager& operator=(const KORCallbackManager&) = delete;

  // The id of the new callback (never 0); 0 for a null event name or an empty function.
  KORCallback AddCallback(KOREventSubscriber* iSubscriber, KORCallbackEvent iEvent, Function iFunction,
                          KORCallbackData iData);
  // Each answers how many callbacks it removed.
  int RemoveCallback(KORCallback iCallback);
  int RemoveCallbacksOn(const KOREventSubscriber* iSubscriber, KORCallbackEvent iEvent, KORCallbackData iData);
  int RemoveSubscriberCallbacks(const KOREventSubscriber* iSubscriber);
  // Answers how many callbacks were called.
  int DispatchCallbacks(KORCallbackEvent iEvent, KORNotification* iNotification, void* iSender);
  int GetCallbackCount() const;

private:
  struct Entry
  {
    KORCallback id;
    KOREventSubscriber* subscriber;
    std::string event;
    Function function;
    KORCallbackData data;
    bool removed;
  };
  void MarkRemoved(Entry& ioEntry);
  void Compact();

  std::vector<std::unique_ptr<Entry>> _entries;
  std::shared_ptr<bool> _alive;
  KORCallback _lastId = 0;
  int _dispatchDepth = 0;
};

#endif
