#include "KORBaseUnknown.h"

#include "KORDictionary.h"

// {00000000-0000-0000-C000-000000000046}: the identifier every host base object answers.
const IID IID_KORBaseUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const CLSID CLSID_KORMetaClass = {0x2a4c1e70, 0x5d3b, 0x11d0, {0x8a, 0x2e, 0x00, 0x60, 0x94, 0x12, 0x5f, 0x01}};

KORBaseUnknown::KORBaseUnknown() : _impl(nullptr), _count(1), _adapterWord(nullptr) {}

KORBaseUnknown::KORBaseUnknown(const KORBaseUnknown& iOther)
  : _impl(iOther._impl), _count(iOther._count), _adapterWord(iOther._adapterWord)
{
}

KORBaseUnknown& KORBaseUnknown::operator=(const KORBaseUnknown& iOther)
{
  _impl = iOther._impl;
  _count = iOther._count;
  _adapterWord = iOther._adapterWord;
  return *this;
}

KORBaseUnknown::~KORBaseUnknown() = default;

const KORMetaClass* KORBaseUnknown::MetaObject()
{
  static const KORMetaClass* meta = [] {
    auto* created = new KORMetaClass(&IID_KORBaseUnknown, "KORBaseUnknown", nullptr, nullptr, Implementation);
    created->SetFWname("System");
    KORDictionary::Instance().AddMetaClass(created);
    return created;
  }();
  return meta;
}

const IID& KORBaseUnknown::ClassId() { return MetaObject()->GetClassId(); }
const char* KORBaseUnknown::ClassName() { return MetaObject()->GetClassName(); }

HRESULT KORBaseUnknown::QueryInterface(const IID& iIID, void** oPPV)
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
  // An adapter answers for the implementation it serves.
  if (_impl)
    return _impl->QueryInterface(iIID, oPPV);
  const KORMetaClass* interfaceMeta = nullptr;
  KORAdapterCreator creator = KORDictionary::Instance().FindAdapter(meta, iIID, &interfaceMeta);
  if (!creator)
    return E_NOINTERFACE;
  KORBaseUnknown* adapter = creator(this);
  if (!adapter)
    return E_NOINTERFACE;
  *oPPV = adapter;
  return S_OK;
}

HRESULT KORBaseUnknown::QueryInterface(const char* iInterfaceName, void** oPPV)
{
  if (!oPPV)
    return E_POINTER;
  *oPPV = nullptr;
  const KORMetaClass* interfaceMeta = KORDictionary::Instance().FindMetaClass(iInterfaceName);
  if (!interfaceMeta)
    return E_NOINTERFACE;
  return QueryInterface(interfaceMeta->GetClassId(), oPPV);
}

ULONG KORBaseUnknown::AddRef() { return ++_count; }

ULONG KORBaseUnknown::Release() { return BaseRelease(); }

ULONG KORBaseUnknown::BaseRelease()
{
  if (_count <= 1)
  {
    _count = 0;
    delete this;
    return 0;
  }
  return --_count;
}

HRESULT KORBaseUnknown::GetTypeInfoCount(unsigned int* oCount)
{
  if (oCount)
    *oCount = 0;
  return E_NOTIMPL;
}

HRESULT KORBaseUnknown::GetTypeInfo(unsigned int, unsigned long, void** oTypeInfo)
{
  if (oTypeInfo)
    *oTypeInfo = nullptr;
  return E_NOTIMPL;
}

HRESULT KORBaseUnknown::GetIDsOfNames(const IID&, char**, unsigned int, unsigned long, long*) { return E_NOTIMPL; }

HRESULT KORBaseUnknown::Invoke(long, const IID&, unsigned long, unsigned short, void*, void*, void*, unsigned int*)
{
  return E_NOTIMPL;
}

const KORMetaClass* KORBaseUnknown::GetMetaObject() const { return MetaObject(); }

const char* KORBaseUnknown::IsA() const
{
  const KORMetaClass* meta = GetMetaObject();
  return meta ? meta->IsA() : "";
}

int KORBaseUnknown::IsAKindOf(const char* iClassName) const
{
  const KORMetaClass* meta = GetMetaObject();
  return meta ? meta->IsAKindOf(iClassName) : 0;
}

KORBaseUnknown* KORBaseUnknown::GetImpl(int iFlag) const
{
  if (iFlag)
    return _impl;
  // Chains of adapters resolve to the innermost implementation.
  return _impl ? _impl->GetImpl(0) : const_cast<KORBaseUnknown*>(this);
}

void KORBaseUnknown::SetImpl(KORBaseUnknown* iImpl) { _impl = iImpl; }

int KORBaseUnknown::IsNull() const { return _count == 0 ? 1 : 0; }

int KORBaseUnknown::IsEqual(const KORBaseUnknown* iOther) const
{
  if (!iOther)
    return 0;
  return GetImpl(0) == iOther->GetImpl(0) ? 1 : 0;
}

ULONG KORBaseUnknown::InterfaceAddRef()
{
  if (_impl)
    _impl->AddRef();
  return ++_count;
}

ULONG KORBaseUnknown::InterfaceRelease()
{
  if (_count == 1)
    return BaseRelease();
  --_count;
  if (_impl)
    _impl->Release();
  return _count;
}

KORBaseUnknown* KORBaseUnknown::InterfaceGetImpl(int iFlag) const
{
  if (iFlag)
    return _impl;
  return _impl ? _impl->GetImpl(0) : nullptr;
}

int KORBaseUnknown::InterfaceIsNull() const { return _count == 0 ? 1 : 0; }
