#include "KOREarlySpecAttr.h"

#include "KORError.h"
#include "KOREasyEarlyData.h"
#include "KORFeatureAttrKey.h"
#include "KORIContainer.h"
#include "KORIEarlySpec.h"
#include "KORSpecAttrKind.h"
#include "TIE_KORIEarlySpec.h"

#include <cstring>

KORImplementClass(KOREarlySpecAttr, Implementation, KORFeature, ObjectModeler)
KORImplementTIE(KORIEarlySpec, KOREarlySpecAttr)

namespace
{
// Positions run from 1; a write replaces or appends, never leaves a gap.
template <class List, class Item>
int KOREarlyPut(List& ioList, int iSize, int iPosition, const Item& iItem)
{
  if (iPosition < 1 || iPosition > iSize + 1)
    return 0;
  if (iPosition == iSize + 1)
    ioList.Append(iItem);
  else
    ioList[iPosition] = iItem;
  return 1;
}

struct KOREarlyIntegers
{
  std::vector<long>& values;
  void Append(long iValue) { values.push_back(iValue); }
  long& operator[](int iPosition) { return values[static_cast<size_t>(iPosition - 1)]; }
};
} // namespace

struct KOREarlySpecAttr::EarlyState : KORFeature::State
{
  std::vector<std::pair<std::string, std::shared_ptr<KOREasyEarlyData>>> data;
  int current = -1;
};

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
  _data.clear();
  MakeCurrent(-1);
}

int KOREarlySpecAttr::AddAttribute(const char* iName, KOREasyEarlyData* iData, int, int, int)
{
  if (!iData || !iName || GetData(iName))
    return 0;
  NoteChange();
  _data.push_back({iName, std::unique_ptr<KOREasyEarlyData>(iData)});
  MakeCurrent(static_cast<int>(_data.size()) - 1);
  const std::size_t before = _description.GetValues().size();
  iData->StoreValueDescriptions(iName, _description);
  const std::vector<KOREarlySpecDescription::Value>& values = _description.GetValues();
  for (std::size_t i = before; i < values.size(); ++i)
  {
    auto* key = new KORFeatureAttrKey(values[i].name.c_str(), values[i].type, values[i].isList);
    _keys.emplace_back(key);
    key->Release();
  }
  return 1;
}

KOREasyEarlyData* KOREarlySpecAttr::GetData(const char* iName) const
{
  for (const Held& held : _data)
    if (iName && held.name == iName)
      return held.data.get();
  return nullptr;
}

KOREasyEarlyData* KOREarlySpecAttr::GetDataAt(int iIndex) const
{
  return iIndex >= 0 && iIndex < GetDataCount() ? _data[static_cast<size_t>(iIndex)].data.get() : nullptr;
}

int KOREarlySpecAttr::GetSize() const { return KOREasyEarlyData::RealMemCost(sizeof(KOREarlySpecAttr)); }

// The current attribute.

KOREasyEarlyData& KOREarlySpecAttr::Current() const
{
  if (!_currentData)
    throw KORError("NoCurrentAttribute", "KORObjectModeler");
  return *_currentData;
}

void KOREarlySpecAttr::MakeCurrent(int iIndex)
{
  const bool held = iIndex >= 0 && iIndex < GetDataCount();
  _current = held ? iIndex : -1;
  _currentData = held ? _data[static_cast<size_t>(iIndex)].data.get() : nullptr;
}

void KOREarlySpecAttr::SetCurrentAttribute(const char* iName)
{
  for (std::size_t i = 0; i < _data.size(); ++i)
  {
    if (iName && _data[i].name == iName)
    {
      MakeCurrent(static_cast<int>(i));
      return;
    }
  }
  throw KORError("UnknownAttribute", "KORObjectModeler");
}

long KOREarlySpecAttr::GetCurrentInteger(int iIndex) const
{
  const std::vector<long>& integers = Current().GetIntegers();
  return iIndex >= 1 && iIndex <= static_cast<int>(integers.size()) ? integers[static_cast<size_t>(iIndex - 1)] : 0;
}

int KOREarlySpecAttr::SetCurrentInteger(long iValue, int iIndex)
{
  std::vector<long>& integers = Current().GetIntegers();
  const int size = static_cast<int>(integers.size());
  if (iIndex < 1 || iIndex > size + 1)
    return 0;
  NoteChange();
  KOREarlyIntegers list{integers};
  return KOREarlyPut(list, size, iIndex, iValue);
}

int KOREarlySpecAttr::GetCurrentSpecObjectCount() const
{
  const KORListValKORISpecObject_var* list = Current().GetSpecObjects();
  return list ? list->Size() : 0;
}

KORISpecObject* KOREarlySpecAttr::GetCurrentSpecObject(int iPosition) const
{
  const KORListValKORISpecObject_var* list = Current().GetSpecObjects();
  if (!list || iPosition < 1 || iPosition > list->Size())
    return nullptr;
  KORISpecObject* object = (*list)[iPosition];
  if (object)
    object->AddRef();
  return object;
}

int KOREarlySpecAttr::SetCurrentSpecObject(KORISpecObject* iObject, int iPosition)
{
  KOREasyEarlyData& data = Current();
  KORListValKORISpecObject_var* list = data.GetSpecObjects();
  const int size = list ? list->Size() : 0;
  if (iPosition < 1 || iPosition > size + 1)
    return 0;
  NoteChange();
  if (!list)
  {
    data.AllocateSpecObjects(0);
    list = data.GetSpecObjects();
    if (!list)
      return 0;
  }
  return KOREarlyPut(*list, size, iPosition, KORISpecObject_var(iObject));
}

int KOREarlySpecAttr::RemoveCurrentSpecObject(int iPosition)
{
  KORListValKORISpecObject_var* list = Current().GetSpecObjects();
  if (!list || iPosition < 1 || iPosition > list->Size())
    return 0;
  NoteChange();
  (*list)[iPosition] = KORISpecObject_var();
  return 1;
}

int KOREarlySpecAttr::GetCurrentExternalCount() const { return Current().GetExternals().Size(); }

KORBaseUnknown* KOREarlySpecAttr::GetCurrentExternal(int iPosition) const
{
  const KORListValKORBaseUnknown_var& list = Current().GetExternals();
  if (iPosition < 1 || iPosition > list.Size())
    return nullptr;
  KORBaseUnknown* object = list[iPosition].GetPointer();
  if (object)
    object->AddRef();
  return object;
}

int KOREarlySpecAttr::SetCurrentExternal(KORBaseUnknown* iObject, int iPosition)
{
  KORListValKORBaseUnknown_var& list = Current().GetExternals();
  if (iPosition < 1 || iPosition > list.Size() + 1)
    return 0;
  NoteChange();
  return KOREarlyPut(list, list.Size(), iPosition, KORBaseUnknown_var(iObject));
}

// Access by attribute key.

KOREasyEarlyData* KOREarlySpecAttr::DataOf(const KOREarlySpecDescription::Value& iValue) const
{
  return GetData(iValue.attribute.c_str());
}

const KOREarlySpecDescription::Value* KOREarlySpecAttr::Describe(const KORISpecAttrKey* iKey) const
{
  if (!iKey || _data.empty())
    return nullptr;
  const KOREarlySpecDescription::Value* value = _description.FindValue(iKey->GetName());
  return value && value->type == iKey->GetKind() && DataOf(*value) ? value : nullptr;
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
  const KOREasyEarlyData* data = DataOf(*value);
  switch (value->type)
  {
  case tk_octet:
  {
    int count = 0;
    data->GetOctets(count);
    return count;
  }
  case tk_integer:
    return static_cast<int>(data->GetIntegers().size());
  case tk_external:
    return data->GetExternals().Size();
  default:
  {
    const KORListValKORISpecObject_var* list = value->type == tk_component ? data->GetComponents() : data->GetSpecObjects();
    return list ? list->Size() : 0;
  }
  }
}

int KOREarlySpecAttr::RemoveAll(const KORISpecAttrKey* iKey)
{
  const KOREarlySpecDescription::Value* value = Describe(iKey);
  if (!value)
    return KORFeature::RemoveAll(iKey);
  NoteChange();
  KOREasyEarlyData* data = DataOf(*value);
  switch (value->type)
  {
  case tk_octet:
    data->SetOctets(nullptr, 0);
    break;
  case tk_integer:
    data->GetIntegers().clear();
    break;
  case tk_external:
    data->GetExternals().RemoveAll();
    break;
  case tk_component:
    data->SetComponents(nullptr);
    break;
  default:
    data->SetSpecObjects(nullptr);
  }
  return 1;
}

long KOREarlySpecAttr::GetInteger(const KORISpecAttrKey* iKey, int iIndex) const
{
  const KOREarlySpecDescription::Value* value = Describe(iKey);
  if (!value)
    return KORFeature::GetInteger(iKey, iIndex);
  const std::vector<long>& integers = DataOf(*value)->GetIntegers();
  return iIndex >= 1 && iIndex <= static_cast<int>(integers.size()) ? integers[static_cast<size_t>(iIndex - 1)] : 0;
}

int KOREarlySpecAttr::SetInteger(const KORISpecAttrKey* iKey, long iValue, int iIndex)
{
  const KOREarlySpecDescription::Value* value = Describe(iKey);
  if (!value)
    return KORFeature::SetInteger(iKey, iValue, iIndex);
  std::vector<long>& integers = DataOf(*value)->GetIntegers();
  const int size = static_cast<int>(integers.size());
  if (iIndex < 1 || iIndex > size + 1)
    return 0;
  NoteChange();
  KOREarlyIntegers list{integers};
  return KOREarlyPut(list, size, iIndex, iValue);
}

unsigned char KOREarlySpecAttr::GetOctet(const KORISpecAttrKey* iKey, int iIndex) const
{
  const KOREarlySpecDescription::Value* value = Describe(iKey);
  if (!value)
    return KORFeature::GetOctet(iKey, iIndex);
  int count = 0;
  const unsigned char* octets = DataOf(*value)->GetOctets(count);
  return octets && iIndex >= 1 && iIndex <= count ? octets[iIndex - 1] : 0;
}

int KOREarlySpecAttr::SetOctet(const KORISpecAttrKey* iKey, unsigned char iValue, int iIndex)
{
  const KOREarlySpecDescription::Value* value = Describe(iKey);
  if (!value)
    return KORFeature::SetOctet(iKey, iValue, iIndex);
  KOREasyEarlyData* data = DataOf(*value);
  int count = 0;
  const unsigned char* octets = data->GetOctets(count);
  if (iIndex < 1 || iIndex > count + 1)
    return 0;
  NoteChange();
  const int size = iIndex > count ? count + 1 : count;
  auto* updated = new unsigned char[static_cast<size_t>(size)];
  for (int i = 0; i < count; ++i)
    updated[i] = octets[i];
  updated[iIndex - 1] = iValue;
  data->SetOctets(updated, size);
  return 1;
}

KORISpecObject* KOREarlySpecAttr::GetSpecObject(const KORISpecAttrKey* iKey, int iIndex) const
{
  const KOREarlySpecDescription::Value* value = Describe(iKey);
  if (!value)
    return KORFeature::GetSpecObject(iKey, iIndex);
  const KOREasyEarlyData* data = DataOf(*value);
  const KORListValKORISpecObject_var* list = value->type == tk_component ? data->GetComponents() : data->GetSpecObjects();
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
  KOREasyEarlyData* data = DataOf(*value);
  const bool components = value->type == tk_component;
  KORListValKORISpecObject_var* list = components ? data->GetComponents() : data->GetSpecObjects();
  const int rank = value->isList ? iIndex : iIndex + 1;
  const int size = list ? list->Size() : 0;
  if (rank < 1 || rank > std::max(size, list ? 0 : 1) + 1)
    return 0;
  NoteChange();
  if (!list)
  {
    if (components)
      data->AllocateComponents(0);
    else
      data->AllocateSpecObjects(1);
    list = components ? data->GetComponents() : data->GetSpecObjects();
  }
  if (!list || rank > list->Size() + 1)
    return 0;
  if (rank == list->Size() + 1)
    list->Append(KORISpecObject_var(iValue));
  else
    (*list)[rank] = KORISpecObject_var(iValue);
  return 1;
}

KORBaseUnknown* KOREarlySpecAttr::GetExternal(const KORISpecAttrKey* iKey, int iIndex) const
{
  const KOREarlySpecDescription::Value* value = Describe(iKey);
  if (!value)
    return KORFeature::GetExternal(iKey, iIndex);
  const KORListValKORBaseUnknown_var& list = DataOf(*value)->GetExternals();
  return iIndex >= 1 && iIndex <= list.Size() ? list[iIndex].GetPointer() : nullptr;
}

int KOREarlySpecAttr::SetExternal(const KORISpecAttrKey* iKey, KORBaseUnknown* iValue, int iIndex)
{
  const KOREarlySpecDescription::Value* value = Describe(iKey);
  if (!value)
    return KORFeature::SetExternal(iKey, iValue, iIndex);
  KORListValKORBaseUnknown_var& list = DataOf(*value)->GetExternals();
  if (iIndex < 1 || iIndex > list.Size() + 1)
    return 0;
  NoteChange();
  return KOREarlyPut(list, list.Size(), iIndex, KORBaseUnknown_var(iValue));
}

// Undo.

std::shared_ptr<const KORFeature::State> KOREarlySpecAttr::SaveState() const
{
  auto state = std::make_shared<EarlyState>();
  SaveStateInto(*state);
  for (const Held& held : _data)
  {
    // Mode 1 copies share the referenced objects and external links, as the state must.
    KOREasyEarlyData* copy = held.data->Copy(const_cast<KOREarlySpecAttr*>(this), held.name.c_str(), 1);
    state->data.emplace_back(held.name, std::shared_ptr<KOREasyEarlyData>(copy));
  }
  state->current = _current;
  return state;
}

void KOREarlySpecAttr::RestoreState(const State& iState)
{
  KORFeature::RestoreState(iState);
  const auto* early = dynamic_cast<const EarlyState*>(&iState);
  if (!early)
    return;
  // The description and keys only grow: a data added since the state was taken is dropped, its keys
  // then describe nothing (Describe finds no data).
  _data.clear();
  for (const auto& [name, data] : early->data)
    _data.push_back({name, std::unique_ptr<KOREasyEarlyData>(data->Copy(this, name.c_str(), 1))});
  MakeCurrent(early->current);
}
