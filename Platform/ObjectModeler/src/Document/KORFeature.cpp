#include "KORFeature.h"

#include "KORFeatureAttrKey.h"
#include "KORDictionary.h"
#include "KORFeatureDocument.h"
#include "KORIAlias.h"
#include "KORIContainer.h"
#include "KORIJournalingSpec.h"
#include "KORILinkableObject.h"
#include "KORIProperty.h"
#include "KORISpecAttrAccess.h"
#include "KORISymbolicLink.h"
#include "KORLink_BindInterface.h"
#include "KORSpecAttrKind.h"
#include "TIE_KORIAlias.h"
#include "TIE_KORIJournalingSpec.h"
#include "TIE_KORILinkableObject.h"
#include "TIE_KORIProperty.h"
#include "TIE_KORISpecAttrAccess.h"

#include <algorithm>
#include <cstring>

KORImplementClass(KORFeatureAttrKey, Implementation, KORISpecAttrKey, ObjectModeler)
KORImplementClass(KORFeature, Implementation, KORISpecObject, ObjectModeler)
KORImplementTIE(KORISpecAttrAccess, KORFeature)
KORImplementTIE(KORILinkableObject, KORFeature)
KORImplementTIE(KORIJournalingSpec, KORFeature)
KORImplementTIE(KORIAlias, KORFeature)
KORImplementTIE(KORIProperty, KORFeature)

KORFeature::KORFeature(const KORUnicodeString& iType, const KORUnicodeString& iName) : _type(iType), _name(iName) {}

KORFeature::~KORFeature()
{
  // Extensions end with the feature; each may still read it while it ends.
  while (!_keptExtensions.empty())
  {
    KORBaseUnknown* extension = _keptExtensions.back();
    _keptExtensions.pop_back();
    delete extension;
  }
}

KORBaseUnknown* KORFeature::FindKeptExtension(const KORMetaClass* iClass) const
{
  for (KORBaseUnknown* extension : _keptExtensions)
  {
    if (extension->GetMetaObject() == iClass)
      return extension;
  }
  return nullptr;
}

void KORFeature::KeepExtension(KORBaseUnknown* iExtension)
{
  if (iExtension && !FindKeptExtension(iExtension->GetMetaObject()))
    _keptExtensions.push_back(iExtension);
}

KORISpecObject* KORFeature::Instanciate(const KORUnicodeString& iName, KORIContainer* iContainer) const
{
  if (!iContainer)
    return nullptr;
  auto* instance = new KORFeature(_type, iName);
  instance->_attributes = _attributes;
  iContainer->AddMember(instance);
  return instance;
}

KORFeature* KORFeature::Duplicate() const
{
  auto* copy = new KORFeature(_type, _name);
  copy->_displayName = _displayName;
  copy->_alias = _alias;
  copy->_hasAlias = _hasAlias;
  copy->_attributes = _attributes;
  copy->_properties = _properties;
  return copy;
}

void KORFeature::AddAttribute(const char* iName, int iKind, int iIsList)
{
  if (!iName)
    return;
  for (const Attribute& attribute : _attributes)
  {
    if (std::strcmp(attribute.key->GetName(), iName) == 0)
      return;
  }
  NoteChange();
  auto* key = new KORFeatureAttrKey(iName, iKind, iIsList);
  _attributes.push_back({KORISpecAttrKey_var(key), {}});
  key->Release();
}

void KORFeature::AddAttribute(const char* iName, int iKind, int iElementKind, int)
{
  if (iKind == tk_list)
    AddAttribute(iName, iElementKind, 1);
  else
    AddAttribute(iName, iKind, 0);
}

KORISymbolicLink* KORFeature::GetSymbolicLink()
{
  return static_cast<KORISymbolicLink*>(KORLink_BindInterface(this, KORISymbolicLink::ClassName()));
}

KORBaseUnknown* KORFeature::BindInterface(const char* iInterfaceName)
{
  return KORLink_BindInterface(this, iInterfaceName);
}

void KORFeature::GetIdentifier(_SEQUENCE_octet& oIdentifier, bool& oHoldsUuid) const
{
  oHoldsUuid = false;
  oIdentifier = _SEQUENCE_octet();
  if (!_document)
    return;
  const auto id = static_cast<unsigned long>(_id);
  oIdentifier = {KORLinkableFeature, static_cast<unsigned char>(id & 0xFF),
                 static_cast<unsigned char>((id >> 8) & 0xFF), static_cast<unsigned char>((id >> 16) & 0xFF),
                 static_cast<unsigned char>((id >> 24) & 0xFF)};
}

const CORBAAny* KORFeature::FindProperty(const char* iName) const
{
  if (!iName)
    return nullptr;
  for (const auto& [name, value] : _properties)
  {
    if (name == iName)
      return &value;
  }
  return nullptr;
}

HRESULT KORFeature::GetProperty(const char* iName, CORBAAny& oValue) const
{
  const CORBAAny* value = FindProperty(iName);
  if (!value)
    return E_FAIL;
  oValue = *value;
  return S_OK;
}

HRESULT KORFeature::SetProperty(const char* iName, const CORBAAny& iValue)
{
  if (!iName || iValue.IsEmpty())
    return E_FAIL;
  NoteChange();
  for (auto& [name, value] : _properties)
  {
    if (name == iName)
    {
      value = iValue;
      return S_OK;
    }
  }
  _properties.emplace_back(iName, iValue);
  return S_OK;
}

HRESULT KORFeature::RemoveProperty(const char* iName)
{
  const auto found = std::find_if(_properties.begin(), _properties.end(),
                                  [iName](const auto& iProperty) { return iName && iProperty.first == iName; });
  if (found == _properties.end())
    return E_FAIL;
  NoteChange();
  _properties.erase(found);
  return S_OK;
}

const KORFeature::Attribute* KORFeature::Find(const KORISpecAttrKey* iKey, int iKind) const
{
  if (!iKey)
    return nullptr;
  // The feature's own key is the usual one asked: known by its address, without comparing names.
  for (const Attribute& attribute : _attributes)
  {
    if (attribute.key.GetPointer() == iKey)
      return iKind < 0 || attribute.key->GetKind() == iKind ? &attribute : nullptr;
  }
  const char* name = iKey->GetName();
  for (const Attribute& attribute : _attributes)
  {
    if (std::strcmp(attribute.key->GetName(), name) == 0)
      return iKind < 0 || attribute.key->GetKind() == iKind ? &attribute : nullptr;
  }
  return nullptr;
}

KORFeature::Attribute* KORFeature::Find(const KORISpecAttrKey* iKey, int iKind)
{
  return const_cast<Attribute*>(static_cast<const KORFeature*>(this)->Find(iKey, iKind));
}

const KORFeature::Value* KORFeature::Read(const KORISpecAttrKey* iKey, int iKind, int iIndex) const
{
  const Attribute* attribute = Find(iKey, iKind);
  if (!attribute)
    return nullptr;
  const int position = attribute->key->IsList() ? iIndex - 1 : iIndex;
  if (position < 0 || position >= static_cast<int>(attribute->values.size()))
    return nullptr;
  return &attribute->values[static_cast<size_t>(position)];
}

int KORFeature::Write(const KORISpecAttrKey* iKey, int iKind, Value iValue, int iIndex)
{
  Attribute* attribute = Find(iKey, iKind);
  if (!attribute)
    return 0;
  auto& values = attribute->values;
  const int position = attribute->key->IsList() ? iIndex - 1 : iIndex;
  if (!attribute->key->IsList() && position != 0)
    return 0;
  if (position < 0 || position > static_cast<int>(values.size()))
    return 0;
  NoteChange();
  if (position == static_cast<int>(values.size()))
    values.push_back(std::move(iValue));
  else
    values[static_cast<size_t>(position)] = std::move(iValue);
  if (_document)
    _document->SetDirty(1);
  return 1;
}

void KORFeature::NoteChange()
{
  if (_document)
    _document->RecordChange(this);
}

void KORFeature::SaveStateInto(State& oState) const
{
  oState.name = _name;
  oState.displayName = _displayName;
  oState.alias = _alias;
  oState.hasAlias = _hasAlias;
  oState.attributes = _attributes;
  oState.properties = _properties;
}

std::shared_ptr<const KORFeature::State> KORFeature::SaveState() const
{
  auto state = std::make_shared<State>();
  SaveStateInto(*state);
  return state;
}

void KORFeature::RestoreState(const State& iState)
{
  _name = iState.name;
  _displayName = iState.displayName;
  _alias = iState.alias;
  _hasAlias = iState.hasAlias;
  _attributes = iState.attributes;
  _properties = iState.properties;
}

void KORFeature::remove(int)
{
  if (_document)
    _document->RemoveFeature(this);
}

KORISpecAttrKey* KORFeature::GetAttrKey(const char* iName) const
{
  for (const Attribute& attribute : _attributes)
  {
    if (iName && std::strcmp(attribute.key->GetName(), iName) == 0)
    {
      attribute.key->AddRef();
      return attribute.key;
    }
  }
  return nullptr;
}

int KORFeature::TestAttrKey(const KORISpecAttrKey* iKey) const { return iKey && Find(iKey, iKey->GetKind()) ? 1 : 0; }

int KORFeature::GetListSize(const KORISpecAttrKey* iKey) const
{
  const Attribute* attribute = Find(iKey, -1);
  return attribute ? static_cast<int>(attribute->values.size()) : 0;
}

int KORFeature::RemoveAll(const KORISpecAttrKey* iKey)
{
  Attribute* attribute = Find(iKey, -1);
  if (!attribute)
    return 0;
  NoteChange();
  attribute->values.clear();
  return 1;
}

int KORFeature::RemoveListValue(const KORISpecAttrKey* iKey, int iIndex)
{
  Attribute* attribute = Find(iKey, -1);
  if (!attribute || !attribute->key->IsList() || iIndex < 1 || iIndex > static_cast<int>(attribute->values.size()))
    return 0;
  NoteChange();
  attribute->values.erase(attribute->values.begin() + (iIndex - 1));
  if (_document)
    _document->SetDirty(1);
  return 1;
}

long KORFeature::GetInteger(const KORISpecAttrKey* iKey, int iIndex) const
{
  const Value* value = Read(iKey, tk_integer, iIndex);
  return value ? std::get<long>(*value) : 0;
}

int KORFeature::SetInteger(const KORISpecAttrKey* iKey, long iValue, int iIndex)
{
  return Write(iKey, tk_integer, iValue, iIndex);
}

double KORFeature::GetDouble(const KORISpecAttrKey* iKey, int iIndex) const
{
  const Value* value = Read(iKey, tk_double, iIndex);
  return value ? std::get<double>(*value) : 0.;
}

int KORFeature::SetDouble(const KORISpecAttrKey* iKey, double iValue, int iIndex)
{
  return Write(iKey, tk_double, iValue, iIndex);
}

KORUnicodeString KORFeature::GetString(const KORISpecAttrKey* iKey, int iIndex) const
{
  const Value* value = Read(iKey, tk_string, iIndex);
  return value ? std::get<KORUnicodeString>(*value) : KORUnicodeString();
}

int KORFeature::SetString(const KORISpecAttrKey* iKey, const KORUnicodeString& iValue, int iIndex)
{
  return Write(iKey, tk_string, iValue, iIndex);
}

unsigned char KORFeature::GetOctet(const KORISpecAttrKey* iKey, int iIndex) const
{
  const Value* value = Read(iKey, tk_octet, iIndex);
  return value ? std::get<unsigned char>(*value) : 0;
}

int KORFeature::SetOctet(const KORISpecAttrKey* iKey, unsigned char iValue, int iIndex)
{
  return Write(iKey, tk_octet, iValue, iIndex);
}

KORISpecObject* KORFeature::GetSpecObject(const KORISpecAttrKey* iKey, int iIndex) const
{
  const Value* value = Read(iKey, tk_specobject, iIndex);
  if (!value)
    value = Read(iKey, tk_component, iIndex);
  if (!value)
    return nullptr;
  KORISpecObject_var object(std::get<KORBaseUnknown_var>(*value));
  KORISpecObject* answer = object;
  if (answer)
    answer->AddRef();
  return answer;
}

KORBaseUnknown* KORFeature::GetExternal(const KORISpecAttrKey* iKey, int iIndex) const
{
  const Value* value = Read(iKey, tk_external, iIndex);
  return value ? std::get<KORBaseUnknown_var>(*value).GetPointer() : nullptr;
}

int KORFeature::SetExternal(const KORISpecAttrKey* iKey, KORBaseUnknown* iValue, int iIndex)
{
  return Write(iKey, tk_external, KORBaseUnknown_var(iValue), iIndex);
}

int KORFeature::SetSpecObject(const KORISpecAttrKey* iKey, KORISpecObject* iValue, int iIndex)
{
  const int kind = Find(iKey, tk_component) ? tk_component : tk_specobject;
  return Write(iKey, kind, KORBaseUnknown_var(iValue), iIndex);
}

void KORFeature::AddDelegatedInterface(const IID& iIID, KORBaseUnknown* iDelegate)
{
  const auto found = std::find_if(_delegates.begin(), _delegates.end(),
                                  [&iIID](const auto& iEntry) { return iEntry.first == iIID; });
  if (found != _delegates.end())
    _delegates.erase(found);
  if (iDelegate)
    _delegates.emplace_back(iIID, KORBaseUnknown_var(iDelegate));
}

HRESULT KORFeature::QueryInterface(const IID& iIID, void** oPPV)
{
  const HRESULT own = KORISpecObject::QueryInterface(iIID, oPPV);
  if (own != E_NOINTERFACE)
    return own;
  for (const auto& [iid, delegate] : _delegates)
  {
    if (iid == iIID)
      return delegate.GetPointer()->QueryInterface(iIID, oPPV);
  }
  // Then the extensions registered on the feature's class or one of its bases, then on its type.
  const HRESULT extension = KORDictionary::Instance().QueryExtension(this, iIID, oPPV);
  if (extension != E_NOINTERFACE || _type.GetText().empty())
    return extension;
  return KORDictionary::Instance().QueryLateType(_type.ConvertToChar(), this, iIID, oPPV);
}
