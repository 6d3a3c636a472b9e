#include "KORExtensionAdapter.h"

#include "KORClassMacros.h"
#include "KORDictionary.h"
#include "KORImplementationAdapter.h"

KORImplementClass(KORExtensionAdapter, CodeExtension, KORBaseUnknown, System)
KORImplementClass(KORImplementationAdapter, Implementation, KORBaseUnknown, System)

KORExtensionAdapter::KORExtensionAdapter() = default;

KORExtensionAdapter::KORExtensionAdapter(KORBaseUnknown* iExtended)
{
  _impl = iExtended;
  if (_impl)
    _impl->AddRef();
}

KORExtensionAdapter::~KORExtensionAdapter()
{
  if (_impl)
    _impl->Release();
}

HRESULT KORExtensionAdapter::QueryOwnInterface(const IID& iIID, void** oPPV)
{
  if (!oPPV)
    return E_POINTER;
  *oPPV = nullptr;
  const KORMetaClass* meta = GetMetaObject();
  if (meta && meta->IsAKindOf(iIID))
  {
    AddRef();
    *oPPV = this;
    return S_OK;
  }
  KORAdapterCreator creator = KORDictionary::Instance().FindAdapter(meta, iIID);
  KORBaseUnknown* adapter = creator ? creator(this) : nullptr;
  if (!adapter)
    return E_NOINTERFACE;
  *oPPV = adapter;
  return S_OK;
}

HRESULT KORExtensionAdapter::QueryInterface(const IID& iIID, void** oPPV)
{
  HRESULT own = QueryOwnInterface(iIID, oPPV);
  if (SUCCEEDED(own) || own == E_POINTER || !_impl)
    return own;
  return _impl->QueryInterface(iIID, oPPV);
}
