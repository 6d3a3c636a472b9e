#ifndef KORIGenericFactory_h
#define KORIGenericFactory_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIGenericFactory;

// A factory of workshop configurations, served on the application frame: whether it makes the
// configuration of that name, and a new configuration asked by interface name (a reference the caller
// releases; null when the configuration does not offer the interface).
class KORIGenericFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORIGenericFactory)

public:
  virtual int IsFactoryOf(const char* iName) = 0;
  virtual KORBaseUnknown* CreateConfiguration(const char* iInterfaceName) = 0;
};

KORDeclareHandler(KORIGenericFactory, KORBaseUnknown);

#endif
