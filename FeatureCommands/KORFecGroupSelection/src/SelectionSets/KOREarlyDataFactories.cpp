#include "KOREarlyDataFactorySet.h"
#include "KOREarlyDataFactorySetPath.h"
#include "KOREarlyDataSet.h"
#include "KOREarlyDataSetPath.h"
#include "KORDictionary.h"
#include "KORICreateInstance.h"
#include "TIE_KORICreateInstance.h"

#include <new>

KORImplementClass(KOREarlyDataFactorySet, Implementation, KOREarlyDataFactory, FeatureCommands)
KORImplementClass(KOREarlyDataFactorySetPath, Implementation, KOREarlyDataFactory, FeatureCommands)

KOREasyEarlyData* KOREarlyDataFactorySet::CreateData() { return KOREarlyDataSet::Create(); }
KOREasyEarlyData* KOREarlyDataFactorySetPath::CreateData() { return KOREarlyDataSetPath::Create(); }

namespace
{
// The factories are made by class name: an extension of each factory's late type.
template <class Factory>
HRESULT KORSelSetsMakeFactory(void** oObject)
{
  if (!oObject)
    return E_POINTER;
  *oObject = static_cast<KORBaseUnknown*>(new (std::nothrow) Factory());
  return *oObject ? S_OK : E_FAIL;
}
} // namespace

class KOREarlyDataFactoryExtSet : public KORBaseUnknown
{
  KORDeclareClass

public:
  HRESULT CreateInstance(void** oObject) { return KORSelSetsMakeFactory<KOREarlyDataFactorySet>(oObject); }
};

class KOREarlyDataFactoryExtSetPath : public KORBaseUnknown
{
  KORDeclareClass

public:
  HRESULT CreateInstance(void** oObject) { return KORSelSetsMakeFactory<KOREarlyDataFactorySetPath>(oObject); }
};

KORImplementClass(KOREarlyDataFactoryExtSet, CodeExtension, KORBaseUnknown, FeatureCommands)
KORImplementClass(KOREarlyDataFactoryExtSetPath, CodeExtension, KORBaseUnknown, FeatureCommands)
KORImplementTIE(KORICreateInstance, KOREarlyDataFactoryExtSet)
KORImplementTIE(KORICreateInstance, KOREarlyDataFactoryExtSetPath)

namespace
{
struct KORSelSetsFactoryRegistration
{
  KORSelSetsFactoryRegistration()
  {
    KORDictionary& dictionary = KORDictionary::Instance();
    dictionary.AddLateTypeExtension("KOREarlyDataFactorySet", KORICreateInstance::MetaObject(),
                                    []() -> KORBaseUnknown* { return new KOREarlyDataFactoryExtSet; });
    dictionary.AddLateTypeExtension("KOREarlyDataFactorySetPath", KORICreateInstance::MetaObject(),
                                    []() -> KORBaseUnknown* { return new KOREarlyDataFactoryExtSetPath; });
  }
};
const KORSelSetsFactoryRegistration SelSetsFactoryRegistration;
} // namespace
