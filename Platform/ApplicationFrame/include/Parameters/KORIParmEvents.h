#ifndef KORIParmEvents_h
#define KORIParmEvents_h

#include "KORCallbackManager.h"
#include "KORInterfaceMacros.h"

class KOREventSubscriber;

extern const IID IID_KORIParmEvents;

// The change event of a parameter: its publisher dispatches GetChangeValueEvent (the parameter as
// sender, no notification) when the value changes. Events mode 2: only a user's typing is sent; any
// other mode (1 by default): every change, from code too.
class KORIParmEvents : public KORBaseUnknown
{
  KORDeclareInterface(KORIParmEvents)

public:
  virtual KORCallbackEvent GetChangeValueEvent() = 0;
  virtual KOREventSubscriber* GetEventPublisher() = 0;
  virtual void SetEvents(int iMode) = 0;
  virtual int GetEvents() = 0;
};

KORDeclareHandler(KORIParmEvents, KORBaseUnknown);

#endif
