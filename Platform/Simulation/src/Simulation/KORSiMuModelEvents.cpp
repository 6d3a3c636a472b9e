#include "KORSiMuModelEvents.h"

#include "KORFeature.h"
#include "KORIModelEvents.h"
#include "TIE_KORIModelEvents.h"

#include <algorithm>

KORImplementClass(KORSiMuModelEvents, DataExtension, KORFeatureExtension, Simulation)
KORImplementTIE(KORIModelEvents, KORSiMuModelEvents)

KORSiMuModelEvents::KORSiMuModelEvents(KORFeature* iFeature) : KORFeatureExtension(iFeature) {}

KORSiMuModelEvents::~KORSiMuModelEvents() = default;

void KORSiMuModelEvents::RegisterOn(const char* iLateType)
{
  KORFeatureExtension::Register<KORSiMuModelEvents>(iLateType, KORIModelEvents::MetaObject());
}

void KORSiMuModelEvents::Dispatch(const KORNotification& iNotification) { _dispatched.push_back(iNotification.Clone()); }

KORBaseUnknown* KORSiMuModelEvents::GetDispatcher() { return GetFeature(); }

void KORSiMuModelEvents::ConnectTo(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  if (implementation && std::find(_connected.begin(), _connected.end(), implementation) == _connected.end())
    _connected.push_back(implementation);
}

void KORSiMuModelEvents::DeconnectFrom(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  _connected.erase(std::remove(_connected.begin(), _connected.end(), implementation), _connected.end());
}

void KORSiMuModelEvents::Receive(const KORNotification& iNotification) { Dispatch(iNotification); }
