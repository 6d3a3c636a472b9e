#include "KOREarlySpecAttr.h"

#include "KOREasyEarlyData.h"
#include "KORFeatureAttrKey.h"
#include "KORIContainer.h"
#include "KORSpecAttrKind.h"

#include <cstring>

KORImplementClass(KOREarlySpecAttr, Implementation, KORFeature, ObjectModeler)

KOREarlySpecAttr::KOREarlySpecAttr(const char* iTypeName, KORBaseUnknown* iContainer)
  : KORFeature(KORUnicodeString(iTypeName), KORUnicodeString())
{
  KORIContainer_var container(iContainer);
  if (container)
    container->AddMember(this);
}

KOREarlySpecAttr::~KOREarlySpecAttr() = default;

void KOREarlySpecAttr::DropValues()
{
  KORFeature::DropValues();
  _data.reset();
}

int KOREarlySpecAttr::AddAttribute(const char* iName, KOREasyEarlyData* iData, int, int, int)
{
  if (!iData || !iName || _data)
    return 0;
  _dataName = iName;
  _data.reset(iData);
  _data->StoreValueDescriptions(iName, _description);
  for (const KOREarlySpecDescription::Value& value : _description.GetValues())
  {
    auto* key = new KORFeatureAttrKey(value.name.c_str(), value.type, value.isList);
    _keys.emplace_back(key);
    key->Release();
  }
  return 1;
}

KOREasyEarlyData* KOREarlySpecAttr::GetData(const char* iName) const
{
  return iName && _dataName == iName ? _data.get() : nullptr;
}

int KOREarlySpecAttr::GetSize() const { return KOREasyEarlyData::RealMemCost(sizeof(KOREarlySpecAttr)); }

const KOREarlySpecDescription::Value* KOREarlySpecAttr::Describe(const KORISpecAttrKey* iKey) const
{
  if (!iKey || !_data)
    return nullptr;
  const KOREarlySpecDescription::Value* value = _description.FindValue(iKey->GetName());
  return value && value->type == iKey->GetKind() ? value : nullptr;
}

KORISpecAttrKey* KOREarlySpecAttr::GetAttrKey(const char* iName) const
{
  for (const KORISpecAttrKey_var& key : _keys)
  {
    if (iName && std::strcmp(key->GetName(), iName) == 0)
    {
      key->AddRef();
      return key;
    }
  }
  return KORFeature::GetAttrKey(iName);
}

int KOREarlySpecAttr::TestAttrKey(const KORISpecAttrKey* iKey) const
{
  return Describe(iKey) ? 1 : KORFeature::TestAttrKey(iKey);
}

int KOREarlySpecAttr::GetListSize(const KORISpecAttrKey* iKey) const
{
  const KOREarlySpecDescription::Value* value = Describe(iKey);
  if (!value)
    return KORFeature::GetListSize(iKey);
  if (value->type == tk_octet)
  {
    int count = 0;
    _data->GetOctets(count);
    return count;
  }
  const KORListValKORISpecObject_var* list = value->type == tk_component ? _data->GetComponents() : _data->GetSpecObjects();
  return list ? list->Size() : 0;
}

int KOREarlySpecAttr::RemoveAll(const KORISpecAttrKey* iKey)
{
  const KOREarlySpecDescription::Value* value = Describe(iKey);
  if (!value)
    return KORFeature::RemoveAll(iKey);
  if (value->type == tk_octet)
    _data->SetOctets(nullptr, 0);
  else if (value->type == tk_component)
    _data->SetComponents(nullptr);
  else
    _data->SetSpecObjects(nullptr);
  return 1;
}

unsigned char KOREarlySpecAttr::GetOctet(const KORISpecAttrKey* iKey, int iIndex) const
{
  const KOREarlySpecDescription::Value* value = Describe(iKey);
  if (!value)
    return KORFeature::GetOctet(iKey, iIndex);
  int count = 0;
  const unsigned char* octets = _data->GetOctets(count);
  return octets && iIndex >= 1 && iIndex <= count ? octets[iIndex - 1] : 0;
}

int KOREarlySpecAttr::SetOctet(const KORISpecAttrKey* iKey, unsigned char iValue, int iIndex)
{
  const KOREarlySpecDescription::Value* value = Describe(iKey);
  if (!value)
    return KORFeature::SetOctet(iKey, iValue, iIndex);
  int count = 0;
  const unsigned char* octets = _data->GetOctets(count);
  if (iIndex < 1 || iIndex > count + 1)
    return 0;
  const int size = iIndex > count ? count + 1 : count;
  auto* updated = new unsigned char[static_cast<size_t>(size)];
  for (int i = 0; i < count; ++i)
    updated[i] = octets[i];
  updated[iIndex - 1] = iValue;
  _data->SetOctets(updated, size);
  return 1;
}

KORISpecObject* KOREarlySpecAttr::GetSpecObject(const KORISpecAttrKey* iKey, int iIndex) const
{
  const KOREarlySpecDescription::Value* value = Describe(iKey);
  if (!value)
    return KORFeature::GetSpecObject(iKey, iIndex);
  const KORListValKORISpecObject_var* list = value->type == tk_component ? _data->GetComponents() : _data->GetSpecObjects();
  const int rank = value->isList ? iIndex : iIndex + 1;
  if (!list || rank < 1 || rank > list->Size())
    return nullptr;
  KORISpecObject* object = (*list)[rank];
  if (object)
    object->AddRef();
  return object;
}

int KOREarlySpecAttr::SetSpecObject(const KORISpecAttrKey* iKey, KORISpecObject* iValue, int iIndex)
{
  const KOREarlySpecDescription::Value* value = Describe(iKey);
  if (!value)
    return KORFeature::SetSpecObject(iKey, iValue, iIndex);
  const bool components = value->type == tk_component;
  KORListValKORISpecObject_var* list = components ? _data->GetComponents() : _data->GetSpecObjects();
  if (!list)
  {
    if (components)
      _data->AllocateComponents(0);
    else
      _data->AllocateSpecObjects(1);
    list = components ? _data->GetComponents() : _data->GetSpecObjects();
  }
  const int rank = value->isList ? iIndex : iIndex + 1;
  if (!list || rank < 1 || rank > list->Size() + 1)
    return 0;
  if (rank == list->Size() + 1)
    list->Append(KORISpecObject_var(iValue));
  else
    (*list)[rank] = KORISpecObject_var(iValue);
  return 1;
}
