#include "KORDictionary.h"

#include "KORClassMacros.h"
#include "KORExtensionAdapter.h"
#include "KORTIEBase.h"
#include "KORInterfaceMacros.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

struct KORDictionary::Tables
{
  std::map<IID, const KORMetaClass*> byId;
  std::map<std::string, const KORMetaClass*> byName;
  struct Adapter
  {
    const KORMetaClass* interfaceMeta;
    KORAdapterCreator creator;
  };
  // Adapters in registration order per implementation class.
  std::map<const KORMetaClass*, std::vector<Adapter>> adapters;
  struct Extension
  {
    const KORMetaClass* interfaceMeta;
    KORExtensionFactory factory;
    KORObjectExtensionFactory objectFactory;
  };
  std::map<std::string, std::vector<Extension>> lateTypes;
};

KORDictionary::KORDictionary() : _tables(new Tables) {}

KORDictionary::~KORDictionary() { delete _tables; }

KORDictionary& KORDictionary::Instance()
{
  // Never destroyed: meta-classes are read by static destructors of every library.
  static KORDictionary* instance = new KORDictionary;
  return *instance;
}

void KORDictionary::AddMetaClass(const KORMetaClass* iMeta)
{
  if (!iMeta)
    return;
  _tables->byId[iMeta->GetClassId()] = iMeta;
  _tables->byName[iMeta->GetClassName()] = iMeta;
}

const KORMetaClass* KORDictionary::FindMetaClass(const IID& iClassId) const
{
  auto found = _tables->byId.find(iClassId);
  return found == _tables->byId.end() ? nullptr : found->second;
}

const KORMetaClass* KORDictionary::FindMetaClass(const char* iClassName) const
{
  if (!iClassName)
    return nullptr;
  auto found = _tables->byName.find(iClassName);
  return found == _tables->byName.end() ? nullptr : found->second;
}

void KORDictionary::AddAdapter(const KORMetaClass* iImplementationMeta, const KORMetaClass* iInterfaceMeta,
                               KORAdapterCreator iCreator)
{
  if (!iImplementationMeta || !iInterfaceMeta || !iCreator)
    return;
  auto& list = _tables->adapters[iImplementationMeta];
  for (auto& adapter : list)
  {
    if (adapter.interfaceMeta == iInterfaceMeta)
    {
      adapter.creator = iCreator;
      return;
    }
  }
  list.push_back({iInterfaceMeta, iCreator});
}

KORAdapterCreator KORDictionary::FindAdapter(const KORMetaClass* iImplementationMeta, const IID& iIID,
                                             const KORMetaClass** oInterfaceMeta) const
{
  for (const KORMetaClass* meta = iImplementationMeta; meta; meta = meta->GetBaseMetaObject())
  {
    auto found = _tables->adapters.find(meta);
    if (found == _tables->adapters.end())
      continue;
    for (const auto& adapter : found->second)
    {
      if (adapter.interfaceMeta->IsAKindOf(iIID))
      {
        if (oInterfaceMeta)
          *oInterfaceMeta = adapter.interfaceMeta;
        return adapter.creator;
      }
    }
  }
  return nullptr;
}

void KORDictionary::AddLateTypeExtension(const char* iLateType, const KORMetaClass* iInterfaceMeta,
                                         KORExtensionFactory iFactory)
{
  if (!iLateType || !iInterfaceMeta || !iFactory)
    return;
  _tables->lateTypes[iLateType].push_back({iInterfaceMeta, iFactory, nullptr});
}

void KORDictionary::AddLateTypeExtension(const char* iLateType, const KORMetaClass* iInterfaceMeta,
                                         KORObjectExtensionFactory iFactory)
{
  if (!iLateType || !iInterfaceMeta || !iFactory)
    return;
  _tables->lateTypes[iLateType].push_back({iInterfaceMeta, nullptr, iFactory});
}

std::vector<std::string> KORDictionary::ListLateTypesSupporting(const char* iInterfaceName) const
{
  std::vector<std::string> types;
  if (!iInterfaceName)
    return types;
  // The map keeps its names sorted: the list comes out in ascending order.
  for (const auto& [lateType, extensions] : _tables->lateTypes)
    for (const Tables::Extension& extension : extensions)
      if (extension.interfaceMeta->IsAKindOf(iInterfaceName))
      {
        types.push_back(lateType);
        break;
      }
  return types;
}

std::vector<std::string> KORMetaClass::ListOfSupportedClass(const char* iInterfaceName)
{
  return KORDictionary::Instance().ListLateTypesSupporting(iInterfaceName);
}

HRESULT KORDictionary::QueryLateType(const char* iLateType, const IID& iIID, void** oPPV) const
{
  return QueryLateType(iLateType, nullptr, iIID, oPPV);
}

HRESULT KORDictionary::QueryLateType(const char* iLateType, KORBaseUnknown* iObject, const IID& iIID,
                                     void** oPPV) const
{
  if (!oPPV)
    return E_POINTER;
  *oPPV = nullptr;
  if (!iLateType)
    return E_NOINTERFACE;
  auto found = _tables->lateTypes.find(iLateType);
  if (found == _tables->lateTypes.end())
    return E_NOINTERFACE;
  for (const auto& extension : found->second)
  {
    if (!extension.interfaceMeta->IsAKindOf(iIID))
      continue;
    // An extension that reads its object is never made blind.
    if (extension.objectFactory && !iObject)
      continue;
    if (extension.objectFactory)
    {
      KORExtensionAdapter* made = extension.objectFactory(iObject);
      if (!made)
        continue;
      // Only what the extension serves itself: its object would ask the dictionary again.
      HRESULT result = made->QueryOwnInterface(iIID, oPPV);
      made->Release();
      if (SUCCEEDED(result))
        return result;
      continue;
    }
    KORBaseUnknown* object = extension.factory();
    if (!object)
      continue;
    HRESULT result = object->QueryInterface(iIID, oPPV);
    object->Release();
    if (SUCCEEDED(result))
      return result;
  }
  return E_NOINTERFACE;
}

HRESULT KORDictionary::QueryExtension(KORBaseUnknown* iObject, const IID& iIID, void** oPPV) const
{
  if (!oPPV)
    return E_POINTER;
  *oPPV = nullptr;
  if (!iObject)
    return E_NOINTERFACE;
  for (const KORMetaClass* meta = iObject->GetMetaObject(); meta; meta = meta->GetBaseMetaObject())
  {
    if (SUCCEEDED(QueryLateType(meta->GetClassName(), iObject, iIID, oPPV)))
      return S_OK;
  }
  return E_NOINTERFACE;
}

int AddDictionary(const IID&, const CLSID&, const char*, const char*, const KORMetaClass* iMeta, int, int, int)
{
  KORDictionary::Instance().AddMetaClass(iMeta);
  return 0;
}

KORFillDictionary::KORFillDictionary(const IID&, const CLSID&, const KORMetaClass* iMeta, const KORMetaClass* iSecond)
{
  KORDictionary::Instance().AddMetaClass(iMeta);
  KORDictionary::Instance().AddMetaClass(iSecond);
}

KORRegisterAdapter::KORRegisterAdapter(const KORMetaClass* iImplementationMeta, const KORMetaClass* iInterfaceMeta,
                                       KORAdapterCreator iCreator)
{
  KORDictionary::Instance().AddAdapter(iImplementationMeta, iInterfaceMeta, iCreator);
}

const KORMetaClass* fct_RetrieveMetaObject(const char* iClassName, int iTypeOfClass, const KORMetaClass* iBaseMeta,
                                           const char* iExtension, const char* iFramework)
{
  KORDictionary& dictionary = KORDictionary::Instance();
  if (const KORMetaClass* existing = dictionary.FindMetaClass(iClassName))
    return existing;
  const KORMetaClass* extension = nullptr;
  if (iExtension && std::string(iExtension) != "KORNull")
    extension = dictionary.FindMetaClass(iExtension);
  IID id = KORMakeClassId(iClassName);
  auto* meta = new KORMetaClass(&id, iClassName, iBaseMeta, extension, static_cast<ENUMTypeOfClass>(iTypeOfClass));
  meta->SetFWname(iFramework);
  dictionary.AddMetaClass(meta);
  return meta;
}

const KORMetaClass* KORCreateClassMetaObject(const char* iClassName, ENUMTypeOfClass iTypeOfClass,
                                             const KORMetaClass* iBaseMeta, const char* iFramework)
{
  return fct_RetrieveMetaObject(iClassName, iTypeOfClass, iBaseMeta, "KORNull", iFramework);
}

const KORMetaClass* KORCreateAdapterMetaObject(const KORMetaClass* iInterfaceMeta,
                                               const KORMetaClass* iImplementationMeta)
{
  std::string name = "TIE";
  name += iInterfaceMeta ? iInterfaceMeta->GetClassName() : "";
  name += iImplementationMeta ? iImplementationMeta->GetClassName() : "";
  return fct_RetrieveMetaObject(name.c_str(), TIE, iInterfaceMeta, "KORNull",
                                iImplementationMeta ? iImplementationMeta->GetFWname() : "");
}

const KORMetaClass* KORCreateInterfaceMetaObject(const IID& iInterfaceId, const char* iInterfaceName,
                                                 const KORMetaClass* iBaseMeta, const char* iFramework)
{
  auto* meta = new KORMetaClass(&iInterfaceId, iInterfaceName, iBaseMeta, nullptr, Interface);
  AddDictionary(iInterfaceId, CLSID_KORMetaClass, iInterfaceName, "MetaObject", meta, 1, 0, 1);
  meta->SetFWname(iFramework);
  return meta;
}
