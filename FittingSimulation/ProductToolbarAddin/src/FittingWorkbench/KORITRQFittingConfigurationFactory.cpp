#include "KORITRQFittingConfigurationFactory.h"

#include "KORDictionary.h"

const IID IID_KORITRQFittingConfigurationFactory = {0x2647770A, 0x5D3F, 0x11D2,
                                                    {0xA0, 0x96, 0x00, 0x60, 0x94, 0xB9, 0x2F, 0x71}};

const KORMetaClass* KORITRQFittingConfigurationFactory::MetaObject()
{
  static const KORMetaClass* meta =
    KORCreateInterfaceMetaObject(IID_KORITRQFittingConfigurationFactory, "KORITRQFittingConfigurationFactory",
                                 KORIGenericFactory::MetaObject(), "FittingSimulation");
  return meta;
}
const IID& KORITRQFittingConfigurationFactory::ClassId() { return MetaObject()->GetClassId(); }
const char* KORITRQFittingConfigurationFactory::ClassName() { return MetaObject()->IsA(); }
static const KORFillDictionary KORRegistrationKORITRQFittingConfigurationFactory(
  IID_KORITRQFittingConfigurationFactory, CLSID_KORMetaClass, KORITRQFittingConfigurationFactory::MetaObject());
