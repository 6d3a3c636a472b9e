#include "KORFeatContainer.h"

#include "KORFeatureDocument.h"
#include "KORIContainer.h"
#include "KORISpecAttrKey.h"
#include "KORSpecAttrKind.h"
#include "TIE_KORIContainer.h"

#include <cstring>
#include <new>

KORImplementClass(KORFeatContainer, Implementation, KORFeature, ObjectModeler)
KORImplementTIE(KORIContainer, KORFeatContainer)

namespace
{
constexpr const char* KORFeatContainerMembers = "Members";

// The feature implementing an object, null for anything else.
KORFeature* KORFeatContainerFeatureOf(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  return implementation && implementation->IsAKindOf("KORFeature") ? static_cast<KORFeature*>(implementation) : nullptr;
}

KORISpecAttrKey_var KORFeatContainerKey(const KORFeature& iContainer)
{
  KORISpecAttrKey* key = iContainer.GetAttrKey(KORFeatContainerMembers);
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  return held;
}
} // namespace

KORFeatContainer::KORFeatContainer(const char* iLateType) : KORFeature(KORUnicodeString(iLateType), KORUnicodeString())
{
  AddAttribute(KORFeatContainerMembers, tk_specobject, 1);
}

void KORFeatContainer::ListMembersHere(const char* iInterfaceName, KORListValKORBaseUnknown_var& oMembers) const
{
  const KORISpecAttrKey_var key = KORFeatContainerKey(*this);
  const int count = GetListSize(key);
  for (int i = 1; i <= count; ++i)
  {
    KORISpecObject* member = GetSpecObject(key, i);
    if (!member)
      continue;
    void* answer = nullptr;
    if (!iInterfaceName || !*iInterfaceName || member->QueryInterface(iInterfaceName, &answer) == S_OK)
      oMembers.Append(KORBaseUnknown_var(member));
    if (answer)
      static_cast<KORBaseUnknown*>(answer)->Release();
    member->Release();
  }
}

int KORFeatContainer::AddMember(KORBaseUnknown* iMember)
{
  KORFeature* feature = KORFeatContainerFeatureOf(iMember);
  KORFeatureDocument* document = GetDocument();
  if (!feature || !document || feature == this || Position(feature) > 0)
    return 0;
  if (feature->GetDocument() != document)
  {
    if (feature->GetDocument() || !document->AddMember(feature))
      return 0;
  }
  const KORISpecAttrKey_var key = KORFeatContainerKey(*this);
  SetSpecObject(key, feature, GetListSize(key) + 1);
  return static_cast<int>(feature->GetId());
}

int KORFeatContainer::Position(const KORFeature* iMember) const
{
  // The values held are the members themselves: found by address, without a query each.
  for (const Attribute& attribute : GetAttributes())
  {
    if (std::strcmp(attribute.key->GetName(), KORFeatContainerMembers) != 0)
      continue;
    for (std::size_t i = 0; i < attribute.values.size(); ++i)
    {
      const KORBaseUnknown_var* held = std::get_if<KORBaseUnknown_var>(&attribute.values[i]);
      KORBaseUnknown* value = held ? held->GetPointer() : nullptr;
      if (value == iMember)
        return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

int KORFeatContainer::Unlist(const KORFeature* iMember)
{
  const int position = Position(iMember);
  return position > 0 ? RemoveListValue(KORFeatContainerKey(*this), position) : 0;
}

int KORFeatContainer::RemoveMember(KORBaseUnknown* iMember)
{
  KORFeature* feature = KORFeatContainerFeatureOf(iMember);
  if (!feature || !Unlist(feature))
    return 0;
  feature->remove(0);
  return 1;
}

HRESULT KORFeatContainer::CreateInstanceOf(const char* iLateType, void** oObject)
{
  if (!oObject)
    return E_POINTER;
  *oObject = static_cast<KORBaseUnknown*>(new (std::nothrow) KORFeatContainer(iLateType));
  return *oObject ? S_OK : E_FAIL;
}
