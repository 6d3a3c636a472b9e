#ifndef KORITRQFittingConfigurationFactory_h
#define KORITRQFittingConfigurationFactory_h

#include "KORIGenericFactory.h"

extern const IID IID_KORITRQFittingConfigurationFactory;

// The factory of the fitting workbench's configuration, served on the application frame.
class KORITRQFittingConfigurationFactory : public KORIGenericFactory
{
  KORDeclareInterface(KORITRQFittingConfigurationFactory)
};

KORDeclareHandler(KORITRQFittingConfigurationFactory, KORIGenericFactory);

#endif
