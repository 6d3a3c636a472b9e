#include "TRQFittingFactory.h"

#include "KORDictionary.h"
#include "KORITRQFittingConfigurationFactory.h"
#include "KORTIEBase.h"
#include "TRQFitting.h"

KORImplementClass(TRQFittingFactory, CodeExtension, KORWorkshopConfigurationFactory, FittingSimulation)

namespace
{
// The adapter serving the factory's interface: its operations are the generic factory's.
template <class Impl>
class TIEKORITRQFittingConfigurationFactory : public KORTIEBase<Impl, KORITRQFittingConfigurationFactory>
{
public:
  explicit TIEKORITRQFittingConfigurationFactory(Impl* iImplementation)
    : KORTIEBase<Impl, KORITRQFittingConfigurationFactory>(iImplementation)
  {
  }
  int IsFactoryOf(const char* iName) override { return this->_typedImpl->IsFactoryOf(iName); }
  KORBaseUnknown* CreateConfiguration(const char* iInterfaceName) override
  {
    return this->_typedImpl->CreateConfiguration(iInterfaceName);
  }
};

KORBaseUnknown* CreateTIEKORITRQFittingConfigurationFactoryTRQFittingFactory(KORBaseUnknown* iImplementation)
{
  return new TIEKORITRQFittingConfigurationFactory<TRQFittingFactory>(static_cast<TRQFittingFactory*>(iImplementation));
}
const KORRegisterAdapter TRQFittingFactoryAdapter(TRQFittingFactory::MetaObject(),
                                                  KORITRQFittingConfigurationFactory::MetaObject(),
                                                  &CreateTIEKORITRQFittingConfigurationFactoryTRQFittingFactory);

struct TRQFittingFactoryRegistration
{
  TRQFittingFactoryRegistration()
  {
    KORDictionary::Instance().AddLateTypeExtension("KORApplicationFrame", KORITRQFittingConfigurationFactory::MetaObject(),
                                                   []() -> KORBaseUnknown* { return new TRQFittingFactory(); });
  }
};
const TRQFittingFactoryRegistration FactoryRegistration;
} // namespace

TRQFittingFactory::TRQFittingFactory() : KORWorkshopConfigurationFactory("TRQFitting") {}

KORBaseUnknown* TRQFittingFactory::NewConfiguration() { return new TRQFitting(); }
