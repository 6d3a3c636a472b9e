#include "KORICheckGeometry.h"

#include "KORDictionary.h"
#include "KORGeometryOlv.h"
#include "KORInterfaceMacros.h"
#include "KORListValKORUnicodeString.h"
#include "TIE_KORICheckGeometry.h"

// {8037a5e1-719a-0000-8003-0ac000000000}
const IID IID_KORICheckGeometry = {0x8037a5e1, 0x719a, 0x0000, {0x80, 0x03, 0x0a, 0xc0, 0x00, 0x00, 0x00, 0x00}};

const KORMetaClass* KORICheckGeometry::MetaObject()
{
  static const KORMetaClass* meta = KORCreateInterfaceMetaObject(IID_KORICheckGeometry, "KORICheckGeometry",
                                                                 KORBaseUnknown::MetaObject(), "GeometricObjectsKORVA");
  return meta;
}

const IID& KORICheckGeometry::ClassId() { return MetaObject()->GetClassId(); }

const char* KORICheckGeometry::ClassName() { return MetaObject()->GetClassName(); }

ULONG KORICheckGeometry::AddRef() { return InterfaceAddRef(); }

ULONG KORICheckGeometry::Release() { return InterfaceRelease(); }

KORBaseUnknown* KORICheckGeometry::GetImpl(int iFlag) const { return InterfaceGetImpl(iFlag); }

int KORICheckGeometry::IsNull() const { return InterfaceIsNull(); }

KORImplementTIE(KORICheckGeometry, KORGeometryOlv)

namespace
{
// Registered when the library loads: the interface by name, and the check on every legacy element.
const KORFillDictionary checkGeometryRegistration(IID_KORICheckGeometry, CLSID_KORMetaClass,
                                                  KORICheckGeometry::MetaObject());
const int checkGeometryLateType = (KORDictionary::Instance().AddLateTypeExtension(
                                     "KORElement", KORICheckGeometry::MetaObject(), &KORGeometryOlv::CreateItself),
                                   0);
} // namespace
