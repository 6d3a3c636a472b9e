#ifndef KORExtIModelEvents_h
#define KORExtIModelEvents_h

#include "KORExtensionAdapter.h"

#include <vector>

class KORNotification;

// The model events of an object: the objects connected to it, in the order connected (each once, held
// by a reference). Dispatch logs the notification in the current scene and passes it to the
// ModifyRep of each connected object that serves KORI3DGeoVisu or KORI2DGeoVisu; connections are
// logged too, and so is what Receive takes (it passes nothing on).
class KORExtIModelEvents : public KORExtensionAdapter
{
  KORDeclareClass

public:
  KORExtIModelEvents();
  explicit KORExtIModelEvents(KORBaseUnknown* iExtended);
  ~KORExtIModelEvents() override;

  virtual void Dispatch(const KORNotification& iNotification);
  virtual KORBaseUnknown* GetDispatcher();
  virtual void ConnectTo(KORBaseUnknown* iObject);
  virtual void DeconnectFrom(KORBaseUnknown* iObject);
  virtual void Receive(const KORNotification& iNotification);

  const std::vector<KORBaseUnknown*>& GetConnected() const { return _connected; }

private:
  std::vector<KORBaseUnknown*> _connected;
};

#endif
