#ifndef TRQFittingFactory_h
#define TRQFittingFactory_h

#include "KORWorkshopConfigurationFactory.h"

// The factory the product workshop asks for the configuration "TRQFitting"; served as
// KORITRQFittingConfigurationFactory on "KORApplicationFrame".
class TRQFittingFactory : public KORWorkshopConfigurationFactory
{
  KORDeclareClass

public:
  TRQFittingFactory();

protected:
  KORBaseUnknown* NewConfiguration() override;

private:
  ~TRQFittingFactory() override = default;
};

#endif
