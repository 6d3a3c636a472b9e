#ifndef KORWorkshopConfigurationFactory_h
#define KORWorkshopConfigurationFactory_h

#include "KORClassMacros.h"

#include <string>

// Base of the factories of workshop configurations: it answers for one configuration name and makes
// the configuration through NewConfiguration, then serves the interface asked by name.
class KORWorkshopConfigurationFactory : public KORBaseUnknown
{
  KORDeclareClass

public:
  // 1 when iName is the configuration's name.
  int IsFactoryOf(const char* iName);
  // The new configuration's interface of that name (one reference for the caller), null when it does
  // not offer it or nothing was made.
  KORBaseUnknown* CreateConfiguration(const char* iInterfaceName);

protected:
  explicit KORWorkshopConfigurationFactory(const char* iConfigurationName);
  // A new configuration holding one reference for the caller.
  virtual KORBaseUnknown* NewConfiguration() = 0;

private:
  std::string _name;
};

#endif
