#include "KORTOVAttributeDef.h"

#include "KORDictionary.h"
#include "KORITOVDomainBinder.h"
#include "KORTOVAttribute.h"
#include "KORTOVAttributeRegistry.h"
#include "KORTOVStreamAttribute.h"

KORTOVAttributeDef::KORTOVAttributeDef(const KORTOVAttrId* iId, KORTOVAttrFunc iFunc, KORTOVAttributeDef* iParent)
  : _id(iId), _func(iFunc), _parent(iParent)
{
  if (iParent && iParent->IsATypeOf(&KORTOVStreamAttribute::_UAID))
    _persistent = 1;
}

KORTOVAttributeDef::KORTOVAttributeDef(const KORTOVAttributeDef& iOther)
  : _activity(iOther._activity.load()), _persistent(iOther._persistent.load()), _local(iOther._local.load()),
    _id(iOther._id), _func(iOther._func), _parent(iOther._parent)
{
}

KORTOVAttributeDef& KORTOVAttributeDef::operator=(const KORTOVAttributeDef& iOther)
{
  _activity = iOther._activity.load();
  _persistent = iOther._persistent.load();
  _local = iOther._local.load();
  _id = iOther._id;
  _func = iOther._func;
  _parent = iOther._parent;
  return *this;
}

int KORTOVAttributeDef::IsPersistent()
{
  if (_persistent == -1)
    _persistent = IsATypeOf(&KORTOVStreamAttribute::_UAID) ? 1 : 0;
  return _persistent;
}

int KORTOVAttributeDef::IsActive()
{
  if (_local == -1)
    _local = 0;
  if (_activity == -1 || _local == 1)
    _activity = 0;
  return _activity;
}

int KORTOVAttributeDef::IsLocal()
{
  if (_local == -1)
    _local = 0;
  return _local;
}

int KORTOVAttributeDef::Activate(unsigned long iNumber)
{
  _activity = static_cast<int>(iNumber);
  return _activity;
}

int KORTOVAttributeDef::Inactivate()
{
  _activity = 0;
  return _activity;
}

int KORTOVAttributeDef::IsATypeOf(const KORTOVAttrId* iId) const
{
  if (!iId)
    return 0;
  for (const KORTOVAttrId* id = _id; id; id = id->GetParent())
  {
    if (id == iId)
      return 1;
  }
  return iId == &KORTOVAttribute::_UAID ? 1 : 0;
}

namespace
{
// The registered definition of a class; a domain not registered yet is asked for its binder, which
// brings in the library that serves it, whose classes register at load.
KORTOVAttributeDef* FindRegistered(const char* iDomainName, const char* iClassName)
{
  const KORTOVAttributeRegistry& registry = KORTOVAttributeRegistry::Instance();
  if (KORTOVAttributeDef* const def = registry.Find(iDomainName, iClassName))
    return def;
  if (!iDomainName)
    return nullptr;
  void* binder = nullptr;
  if (FAILED(KORDictionary::Instance().QueryLateType(iDomainName, IID_KORITOVDomainBinder, &binder)) || !binder)
    return nullptr;
  KORTOVAttributeDef* const def = registry.Find(iDomainName, iClassName);
  static_cast<KORITOVDomainBinder*>(binder)->Release();
  return def;
}
} // namespace

KORTOVAttributeDef* LoadAttributeDef(const KORTOVAttrId* iId, KORTOVAttrFunc iFunc)
{
  if (!iId)
    return nullptr;
  const KORTOVAttrId* const parentId = iId->GetParent();
  KORTOVAttributeDef* const parent =
    parentId ? FindRegistered(parentId->GetDomainName(), parentId->GetClassName()) : nullptr;
  KORTOVAttributeRegistry& registry = KORTOVAttributeRegistry::Instance();
  if (KORTOVAttributeDef* const existing = registry.Find(iId->GetDomainName(), iId->GetClassName()))
    return existing;
  return registry.Add(iId->GetDomainName(), iId->GetClassName(), KORTOVAttributeDef(iId, iFunc, parent));
}

void SearchAttributeDef(const char* iDomainName, const char* iClassName, const KORTOVAttributeDef*& oDef)
{
  oDef = FindRegistered(iDomainName, iClassName);
}
