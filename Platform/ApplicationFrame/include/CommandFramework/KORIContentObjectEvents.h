#ifndef KORIContentObjectEvents_h
#define KORIContentObjectEvents_h

#include "KORCallbackManager.h"
#include "KORInterfaceMacros.h"

class KOREventSubscriber;

extern const IID IID_KORIContentObjectEvents;

// The events of an embedded-object site: its publisher dispatches GetViewChangeEvent (no
// notification) when the picture of the site's object changes, while the site follows its object.
class KORIContentObjectEvents : public KORBaseUnknown
{
  KORDeclareInterface(KORIContentObjectEvents)

public:
  virtual KORCallbackEvent GetViewChangeEvent() = 0;
  virtual KOREventSubscriber* GetEventPublisher() = 0;
};

KORDeclareHandler(KORIContentObjectEvents, KORBaseUnknown);

#endif
