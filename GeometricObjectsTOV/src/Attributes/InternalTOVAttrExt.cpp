#include "InternalTOVAttrExt.h"

#include "KORDictionary.h"
#include "KORITOVDomainBinder.h"
#include "TIE_KORITOVDomainBinder.h"

const KORMetaClass* InternalTOVAttrExt::MetaObject()
{
  static const KORMetaClass* const meta = fct_RetrieveMetaObject(
    "InternalTOVAttrExt", CacheExtension, KORBaseUnknown::MetaObject(), "InternalTOVAttr", "GeometricObjectsTOV");
  return meta;
}

const IID& InternalTOVAttrExt::ClassId() { return MetaObject()->GetClassId(); }

const char* InternalTOVAttrExt::ClassName() { return MetaObject()->GetClassName(); }

const KORMetaClass* InternalTOVAttrExt::GetMetaObject() const { return MetaObject(); }

KORBaseUnknown* InternalTOVAttrExt::CreateItself() { return new InternalTOVAttrExt; }

const char* InternalTOVAttrExt::GetDomainName() const { return "InternalTOVAttr"; }

KORImplementTIE(KORITOVDomainBinder, InternalTOVAttrExt)

namespace
{
const KORFillDictionary internalAttrExtRegistration(InternalTOVAttrExt::ClassId(), CLSID_KORMetaClass,
                                                    InternalTOVAttrExt::MetaObject(),
                                                    KORITOVDomainBinder::MetaObject());
const int internalAttrLateType =
  (KORDictionary::Instance().AddLateTypeExtension("InternalTOVAttr", KORITOVDomainBinder::MetaObject(),
                                                  &InternalTOVAttrExt::CreateItself),
   0);
} // namespace
