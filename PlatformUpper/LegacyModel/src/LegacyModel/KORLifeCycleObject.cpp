#include "KORLifeCycleObject.h"

#include "KORClassMacros.h"
#include "KORDictionary.h"
#include "KORExtensionAdapter.h"
#include "KORImplementationKORVA.h"
#include "KORInterfaceMacros.h"
#include "KOROlvRoutines.h"
#include "KORTIEBase.h"
#include "KORVABinding.h"

// {6c1f0a52-3d7e-4b19-9a40-5e2d8c713b64}
const IID IID_KORLifeCycleObject = {0x6c1f0a52, 0x3d7e, 0x4b19, {0x9a, 0x40, 0x5e, 0x2d, 0x8c, 0x71, 0x3b, 0x64}};

const KORMetaClass* KORLifeCycleObject::MetaObject()
{
  static const KORMetaClass* meta = KORCreateInterfaceMetaObject(IID_KORLifeCycleObject, "LifeCycleObject",
                                                                 KORBaseUnknown::MetaObject(), "ObjectModelerKORVA");
  return meta;
}

const IID& KORLifeCycleObject::ClassId() { return MetaObject()->GetClassId(); }

const char* KORLifeCycleObject::ClassName() { return MetaObject()->GetClassName(); }

ULONG KORLifeCycleObject::AddRef() { return InterfaceAddRef(); }

ULONG KORLifeCycleObject::Release() { return InterfaceRelease(); }

KORBaseUnknown* KORLifeCycleObject::GetImpl(int iFlag) const { return InterfaceGetImpl(iFlag); }

int KORLifeCycleObject::IsNull() const { return InterfaceIsNull(); }

namespace
{
// The life cycle of a legacy element: remove erases it from its model.
class KOROlvLifeCycle : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KOROlvLifeCycle(KORBaseUnknown* iElementObject) : KORExtensionAdapter(iElementObject) {}
  static KORExtensionAdapter* Make(KORBaseUnknown* iElementObject) { return new KOROlvLifeCycle(iElementObject); }

  void remove(int)
  {
    int code = 0;
    gieras(GetKORVAMnum(this), GetKORVAJele(this), code);
  }
};

template <class Impl>
class TIEKORLifeCycleObject : public KORTIEBase<Impl, KORLifeCycleObject>
{
public:
  explicit TIEKORLifeCycleObject(Impl* iImplementation) : KORTIEBase<Impl, KORLifeCycleObject>(iImplementation) {}
  void remove(int iMode) override { this->_typedImpl->remove(iMode); }
};
} // namespace

KORImplementClass(KOROlvLifeCycle, CodeExtension, KORExtensionAdapter, ObjectModelerKORVA)
KORImplementTIE(KORLifeCycleObject, KOROlvLifeCycle)

namespace
{
// Every legacy element and container is a kind of "KORImplementationKORVA".
const int lifeCycleRegistration = (KORDictionary::Instance().AddLateTypeExtension(
                                     "KORImplementationKORVA", KORLifeCycleObject::MetaObject(), &KOROlvLifeCycle::Make),
                                   0);
} // namespace
