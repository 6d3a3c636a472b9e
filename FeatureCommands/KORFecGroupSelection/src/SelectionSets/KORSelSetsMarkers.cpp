#include "KORDictionary.h"
#include "KORExtensionAdapter.h"
#include "KORFeatContainer.h"
#include "KORICreateInstance.h"
#include "KORISelSet.h"
#include "KORISelSetsContainer.h"
#include "KORSelSetsContainer.h"
#include "TIE_KORICreateInstance.h"
#include "TIE_KORISelSetsContainer.h"

#include <new>

// {8f9318ee-6315-0000-0280-030e74000000}
const IID IID_KORISelSet = {0x8f9318ee, 0x6315, 0x0000, {0x02, 0x80, 0x03, 0x0e, 0x74, 0x00, 0x00, 0x00}};
// {8f530533-2d81-0000-0280-030e74000000}
const IID IID_KORISelSetsContainer = {0x8f530533, 0x2d81, 0x0000, {0x02, 0x80, 0x03, 0x0e, 0x74, 0x00, 0x00, 0x00}};

const KORMetaClass* KORISelSet::MetaObject()
{
  static const KORMetaClass* meta =
    KORCreateInterfaceMetaObject(IID_KORISelSet, "KORISelSet", KORBaseUnknown::MetaObject(), "FeatureCommands");
  return meta;
}
const IID& KORISelSet::ClassId() { return MetaObject()->GetClassId(); }
const char* KORISelSet::ClassName() { return MetaObject()->IsA(); }

const KORMetaClass* KORISelSetsContainer::MetaObject()
{
  static const KORMetaClass* meta = KORCreateInterfaceMetaObject(IID_KORISelSetsContainer, "KORISelSetsContainer",
                                                                 KORBaseUnknown::MetaObject(), "FeatureCommands");
  return meta;
}
const IID& KORISelSetsContainer::ClassId() { return MetaObject()->GetClassId(); }
const char* KORISelSetsContainer::ClassName() { return MetaObject()->IsA(); }

KORImplementClass(KORSelSetsContainer, DataExtension, KORExtensionAdapter, FeatureCommands)
KORImplementTIE(KORISelSetsContainer, KORSelSetsContainer)

namespace
{
// Makes the sets container again when a document is read: a feature container of its late type.
class KORSelSetsContCreate : public KORBaseUnknown
{
  KORDeclareClass

public:
  HRESULT CreateInstance(void** oObject) { return KORFeatContainer::CreateInstanceOf("KORSelSetsCont", oObject); }
};
} // namespace

KORImplementClass(KORSelSetsContCreate, CodeExtension, KORBaseUnknown, FeatureCommands)
KORImplementTIE(KORICreateInstance, KORSelSetsContCreate)

namespace
{
// The markers are found by name as soon as the library is loaded (a listing asks for them by name).
struct KORSelSetsRegistration
{
  KORSelSetsRegistration()
  {
    KORISelSet::MetaObject();
    KORISelSetsContainer::MetaObject();
    KORDictionary& dictionary = KORDictionary::Instance();
    dictionary.AddLateTypeExtension("KORSelSetsCont", KORISelSetsContainer::MetaObject(),
                                    [](KORBaseUnknown* iContainer) -> KORExtensionAdapter* {
                                      return new KORSelSetsContainer(iContainer);
                                    });
    dictionary.AddLateTypeExtension("KORSelSetsCont", KORICreateInstance::MetaObject(),
                                    []() -> KORBaseUnknown* { return new KORSelSetsContCreate; });
  }
};
const KORSelSetsRegistration SelSetsRegistration;
} // namespace
