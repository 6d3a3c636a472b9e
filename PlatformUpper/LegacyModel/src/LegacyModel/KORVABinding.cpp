#include "KORVABinding.h"

#include "KORImplementationKORVA.h"
#include "KORVAEntity.h"
#include "KOROlvModel.h"

namespace
{
const KORImplementationKORVA* LegacyObjectOf(const KORBaseUnknown* iObject)
{
  const KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  if (!implementation || !implementation->GetMetaObject() ||
      !implementation->GetMetaObject()->IsAKindOf(KORImplementationKORVA::ClassId()))
    return nullptr;
  return static_cast<const KORImplementationKORVA*>(implementation);
}
} // namespace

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
