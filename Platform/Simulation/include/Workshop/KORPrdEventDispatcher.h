#ifndef KORPrdEventDispatcher_h
#define KORPrdEventDispatcher_h

#include "KOREventSubscriber.h"

class KORNotification;

// The publisher of the product structure's events (product added, removed, shape activated, multiple
// import, revisualize), each under its notification's class name. Counted: made with one reference,
// destroyed by the last Release.
class KORPrdEventDispatcher : public KOREventSubscriber
{
public:
  KORPrdEventDispatcher() = default;
  void AddRef() { ++_count; }
  void Release();
  int GetReferenceCount() const { return _count; }
  // Sends the notification to the callbacks of its class name; answers how many ran.
  int Publish(KORNotification& iNotification);

private:
  ~KORPrdEventDispatcher() override = default;
  int _count = 1;
};

#endif
