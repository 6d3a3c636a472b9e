#include "KORINavigateProcedural.h"

#include "KORDictionary.h"
#include "KORInterfaceMacros.h"

// {8037a5e2-719a-0000-8003-0ac000000000}
const IID IID_KORINavigateProcedural = {0x8037a5e2, 0x719a, 0x0000, {0x80, 0x03, 0x0a, 0xc0, 0x00, 0x00, 0x00, 0x00}};

const KORMetaClass* KORINavigateProcedural::MetaObject()
{
  static const KORMetaClass* meta = KORCreateInterfaceMetaObject(
    IID_KORINavigateProcedural, "KORINavigateProcedural", KORBaseUnknown::MetaObject(), "ObjectModelerKORVA");
  return meta;
}

const IID& KORINavigateProcedural::ClassId() { return MetaObject()->GetClassId(); }

const char* KORINavigateProcedural::ClassName() { return MetaObject()->GetClassName(); }

ULONG KORINavigateProcedural::AddRef() { return InterfaceAddRef(); }

ULONG KORINavigateProcedural::Release() { return InterfaceRelease(); }

KORBaseUnknown* KORINavigateProcedural::GetImpl(int iFlag) const { return InterfaceGetImpl(iFlag); }

int KORINavigateProcedural::IsNull() const { return InterfaceIsNull(); }

namespace
{
const KORFillDictionary navigateProceduralRegistration(IID_KORINavigateProcedural, CLSID_KORMetaClass,
                                                       KORINavigateProcedural::MetaObject());
} // namespace
