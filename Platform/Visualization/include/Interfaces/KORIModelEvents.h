#ifndef KORIModelEvents_h
#define KORIModelEvents_h

#include "KORInterfaceMacros.h"

class KORNotification;

extern const IID IID_KORIModelEvents;

// The events of a model object: Dispatch sends a notification to the objects connected to it (and to
// the scene's log); ConnectTo and DeconnectFrom connect and disconnect an object; Receive takes a
// notification sent to this object.
class KORIModelEvents : public KORBaseUnknown
{
  KORDeclareInterface(KORIModelEvents)

public:
  virtual void Dispatch(const KORNotification& iNotification) = 0;
  virtual KORBaseUnknown* GetDispatcher() = 0;
  virtual void ConnectTo(KORBaseUnknown* iObject) = 0;
  virtual void DeconnectFrom(KORBaseUnknown* iObject) = 0;
  virtual void Receive(const KORNotification& iNotification) = 0;
};

KORDeclareHandler(KORIModelEvents, KORBaseUnknown);

#endif
