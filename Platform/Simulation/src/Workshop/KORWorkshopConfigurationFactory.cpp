#include "KORWorkshopConfigurationFactory.h"

KORImplementClass(KORWorkshopConfigurationFactory, Implementation, KORBaseUnknown, Simulation)

KORWorkshopConfigurationFactory::KORWorkshopConfigurationFactory(const char* iConfigurationName)
  : _name(iConfigurationName ? iConfigurationName : "")
{
}

int KORWorkshopConfigurationFactory::IsFactoryOf(const char* iName) { return iName && _name == iName ? 1 : 0; }

KORBaseUnknown* KORWorkshopConfigurationFactory::CreateConfiguration(const char* iInterfaceName)
{
  if (!iInterfaceName)
    return nullptr;
  KORBaseUnknown* configuration = NewConfiguration();
  if (!configuration)
    return nullptr;
  void* served = nullptr;
  if (configuration->QueryInterface(iInterfaceName, &served) != S_OK)
    served = nullptr;
  configuration->Release();
  return static_cast<KORBaseUnknown*>(served);
}
