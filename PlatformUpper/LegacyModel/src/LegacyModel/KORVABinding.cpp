#include "KORVABinding.h"

#include "KORImplementationKORVA.h"
#include "KORVAEntity.h"
#include "KORMetaClass.h"
#include "KOROlvModel.h"

namespace
{
// Whether a meta-class is that of a legacy element object. Every served call asks it: the usual chains
// (late type, "KORElement", the implementation) are recognised by their meta-classes' addresses before
// the general walk, which compares class identifiers.
bool IsLegacyMeta(const KORMetaClass* iMeta)
{
  static const KORMetaClass* const legacy = KORImplementationKORVA::MetaObject();
  static const KORMetaClass* const element = KORImplementationKORVA::ElementMetaObject();
  if (iMeta == legacy || iMeta == element)
    return true;
  const KORMetaClass* base = iMeta->GetBaseMetaObject();
  if (base == element || base == legacy)
    return true;
  return iMeta->IsAKindOf(KORImplementationKORVA::ClassId()) != 0;
}

const KORImplementationKORVA* LegacyObjectOf(const KORBaseUnknown* iObject)
{
  const KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  const KORMetaClass* meta = implementation ? implementation->GetMetaObject() : nullptr;
  if (!meta || !IsLegacyMeta(meta))
    return nullptr;
  return static_cast<const KORImplementationKORVA*>(implementation);
}
} // namespace

const KORImplementationKORVA* GetKORVAObject(const KORBaseUnknown* iObject) { return LegacyObjectOf(iObject); }

int GetKORVAJele(const KORBaseUnknown* iObject)
{
  const KORImplementationKORVA* legacy = LegacyObjectOf(iObject);
  return legacy ? legacy->GetJele() : 0;
}

int GetKORVAMnum(const KORBaseUnknown* iObject)
{
  const KORImplementationKORVA* legacy = LegacyObjectOf(iObject);
  return legacy ? legacy->GetMnum() : 0;
}

KORBaseUnknown* KORVABindInterface(const int& iElement, const IID& iInterfaceId, const int&)
{
  KORImplementationKORVA* object = KOROlvModel::Instance().GetBoundObject(iElement);
  void* found = nullptr;
  if (!object || FAILED(object->QueryInterface(iInterfaceId, &found)))
    return nullptr;
  return static_cast<KORBaseUnknown*>(found);
}

KORBaseUnknown* KORVABindInterface(const int& iElement, const char* iInterfaceName, const int& iFlag)
{
  KORImplementationKORVA* object = KOROlvModel::Instance().GetBoundObject(iElement);
  void* found = nullptr;
  if (!object || !iInterfaceName || FAILED(object->QueryInterface(iInterfaceName, &found)))
    return nullptr;
  (void)iFlag;
  return static_cast<KORBaseUnknown*>(found);
}

bool KORVAEntity::IsNull() const { return _element == 0 || !KOROlvModel::Instance().FindElement(_element); }

KORVAEntity KORVAEntity::GetContainer() const
{
  const KOROlvElement* element = KOROlvModel::Instance().FindElement(_element);
  if (!element || !element->container || !KOROlvModel::Instance().FindElement(element->container))
    return KORVAEntity();
  return KORVAEntity(element->container);
}

KORBaseUnknown* KORVAEntity::GetPlug() const
{
  return IsNull() ? nullptr : KOROlvModel::Instance().GetBoundObject(_element);
}

KORVAEntity GetKORVAEntity(const KORBaseUnknown* iObject) { return KORVAEntity(GetKORVAJele(iObject)); }
