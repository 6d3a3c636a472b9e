#ifndef KORSiMuModelEvents_h
#define KORSiMuModelEvents_h

#include "KORBaseUnknown_var.h"
#include "KORFeatureExtension.h"
#include "KORNotification.h"

#include <memory>
#include <vector>

// The model events of a feature of the simulation (a container, a list, a product): it keeps the
// objects connected to it and every notification dispatched, in order, for the scene to read.
// Served as KORIModelEvents on the late types it is registered for (RegisterOn).
class KORSiMuModelEvents : public KORFeatureExtension
{
  KORDeclareClass

public:
  explicit KORSiMuModelEvents(KORFeature* iFeature);
  ~KORSiMuModelEvents() override;

  static void RegisterOn(const char* iLateType);

  // KORIModelEvents.
  void Dispatch(const KORNotification& iNotification);
  KORBaseUnknown* GetDispatcher();
  void ConnectTo(KORBaseUnknown* iObject);
  void DeconnectFrom(KORBaseUnknown* iObject);
  void Receive(const KORNotification& iNotification);

  const std::vector<std::unique_ptr<KORNotification>>& GetDispatched() const { return _dispatched; }
  void ClearDispatched() { _dispatched.clear(); }
  // The connected objects (not referenced: a connected feature may end first).
  const std::vector<KORBaseUnknown*>& GetConnected() const { return _connected; }

private:
  std::vector<std::unique_ptr<KORNotification>> _dispatched;
  std::vector<KORBaseUnknown*> _connected;
};

#endif
