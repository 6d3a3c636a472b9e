#include "KORTOVAttribute.h"

#include "KORTOVAttributeRegistry.h"

constinit const KORTOVAttrId KORTOVAttribute::_UAID("KORTOVAttribute", "InternalTOVAttr", nullptr, 1);
std::atomic<KORTOVAttribute::KORTOVParkedCountFct> KORTOVAttribute::_FctParkedCount{nullptr};
KORTOVAttributeDef* KORTOVAttribute::description = KORTOVAttribute::Description();

KORTOVAttributeDef* KORTOVAttribute::Description()
{
  static KORTOVAttributeDef* const def = LoadAttributeDef(&_UAID, nullptr);
  return def;
}

KORTOVAttribute::~KORTOVAttribute() = default;

int KORTOVAttribute::IsPersistent() const
{
  KORTOVAttributeDef* const def = GetAttributeDef();
  return def ? def->IsPersistent() : 0;
}

int KORTOVAttribute::IsActive() const
{
  KORTOVAttributeDef* const def = GetAttributeDef();
  return def ? def->IsActive() : 0;
}

int KORTOVAttribute::IsLocal() const { return Description()->IsLocal(); }

KORTOVAttrFunc KORTOVAttribute::GetAttrFunc() const
{
  const KORTOVAttributeDef* const def = GetAttributeDef();
  return def ? def->GetAttrFunc() : nullptr;
}

void KORTOVAttribute::GetListOfAttr(KORListPtrKORTOVAttribute&) const {}

const KORTOVAttrId* KORTOVAttribute::GetTOVAttrId() const { return &_UAID; }

int* KORTOVAttribute::ReachCount()
{
  if (_count >= 0)
    return &_count;
  const KORTOVParkedCountFct parkedCount = _FctParkedCount;
  int* const parked = parkedCount ? parkedCount(-1 - _count) : nullptr;
  return parked && *parked >= 0 ? parked : nullptr;
}

int KORTOVAttribute::AddAttrRef()
{
  int* const count = ReachCount();
  return count ? ++*count : 0;
}

int KORTOVAttribute::ReleaseAttrRef()
{
  int* const count = ReachCount();
  if (!count || *count == 0)
    return 0;
  const int remaining = --*count;
  if (remaining == 0)
    delete this;
  return remaining;
}

int KORTOVAttribute::GetNbAttrRef() const
{
  int* const count = const_cast<KORTOVAttribute*>(this)->ReachCount();
  return count ? *count : 0;
}

void KORTOVAttribute::PutObject(KORITOVObject*) {}

long KORTOVAttribute::Compare(const KORTOVAttribute&) const { return 1; }

int KORTOVAttribute::IsATypeOf(const KORTOVAttrId* iId) const
{
  const KORTOVAttributeDef* const def = GetAttributeDef();
  if (def)
    return def->IsATypeOf(iId);
  return iId == &_UAID ? 1 : 0;
}

long KORTOVAttribute::operator==(const KORTOVAttribute& iOther) const
{
  if (GetAttributeDef() != iOther.GetAttributeDef())
    return 0;
  return Compare(iOther);
}

long KORTOVAttribute::operator!=(const KORTOVAttribute& iOther) const { return (*this == iOther) ? 0 : 1; }

namespace
{
KORTOVAttributeDef* RegisteredDef(const KORTOVAttrId* iId)
{
  return iId ? KORTOVAttributeRegistry::Instance().Find(iId->GetDomainName(), iId->GetClassName()) : nullptr;
}
} // namespace

KORTOVAttribute* KORTOVAttribute::CreateAttribute(const KORTOVAttrId* iId)
{
  const KORTOVAttributeDef* def = nullptr;
  if (iId)
    SearchAttributeDef(iId->GetDomainName(), iId->GetClassName(), def);
  const KORTOVAttrFunc func = def ? def->GetAttrFunc() : nullptr;
  return func ? func() : nullptr;
}

int KORTOVAttribute::Activate(const KORTOVAttrId* iId)
{
  KORTOVAttributeDef* const def = RegisteredDef(iId);
  return def ? def->Activate(1) : 0;
}

int KORTOVAttribute::Inactivate(const KORTOVAttrId* iId)
{
  KORTOVAttributeDef* const def = RegisteredDef(iId);
  return def ? def->Inactivate() : 0;
}

int KORGiveUniqueAttributeKey()
{
  static int lastKey = 0;
  return ++lastKey;
}
