#include "KORTOVObject.h"

#include "KORDictionary.h"
#include "KORGetEnv.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORITOVObject.h"
#include "KORListPtrKORTOVAttribute.h"
#include "KORRootContainerTOV.h"
#include "KORTOVAttribute.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVContainer.h"
#include "KORTOVInternalError.h"
#include "ObjectModel/KORTOVModelServices.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"

#include <string>

KORImplementTOVMetaClass(KORTOVObject, KORBaseUnknown)

__attribute__((tls_model("initial-exec"))) thread_local KORTOVObject::KORTOVWhenRemoved KORTOVObject::_WhenRemoved =
  KORTOVObject::KORTOVKeepUnused;

namespace
{
// Read once when the library is loaded: every object then records its creation call stack.
const bool TraceObjects = KORGetEnv("KORTOVTraceObjects") != nullptr;

// Stream writers learn whether a linked object was removed through the stream's hook.
int IsRemovedObject(const KORITOVObject* iObject)
{
  const KORTOVObject* impl = KORTOVObject::GetImpl(iObject);
  return impl ? impl->IsRemoved() : 0;
}
const bool RemovedHookInstalled = [] {
  KORTOVStream::_FctIsRemoved = &IsRemovedObject;
  return true;
}();

// The container an object belongs to for the link check: its own, or, for a root container out of
// any ring, its working container.
KORTOVContainer* HomeOf(const KORTOVObject* iObject)
{
  if (!iObject)
    return nullptr;
  if (KORTOVContainer* container = iObject->GetContainerImpl())
    return container;
  if (!iObject->IsContainer())
    return nullptr;
  auto* container = const_cast<KORTOVContainer*>(static_cast<const KORTOVContainer*>(iObject));
  if (KORRootContainerTOV* root = container->CastToRootContainer())
    return root->GetImplicitContainer();
  return container;
}

unsigned long SessionOf(const KORTOVContainer* iHome) { return iHome ? iHome->GetSessionIdNumber() : 0; }
} // namespace

// A modeler object marks itself in its adapter word: GetImpl knows it from any other host object by
// that mark, without a cast.
KORTOVObject::KORTOVObject()
  : _tag(0), _useCount(0), _state(0), _container(nullptr), _attributes(nullptr), _previous(nullptr),
    _interfaceLink(nullptr), _interface(nullptr), _adapterRoomEnd(nullptr)
{
  _adapterWord = static_cast<KORBaseUnknown*>(this);
  if (TraceObjects)
    AttachCreationTrace();
}

// A copy is a new object: its own creation count, outside any container and ring.
KORTOVObject::KORTOVObject(const KORTOVObject& iOther)
  : KORBaseUnknown(), _tag(0), _useCount(iOther._useCount), _state(iOther._state), _container(nullptr),
    _attributes(nullptr), _previous(nullptr), _interfaceLink(nullptr), _interface(nullptr), _adapterRoomEnd(nullptr)
{
  _adapterWord = static_cast<KORBaseUnknown*>(this);
}

KORTOVObject& KORTOVObject::operator=(const KORTOVObject& iOther)
{
  if (this != &iOther)
  {
    _useCount = iOther._useCount;
    _state = iOther._state;
  }
  return *this;
}

KORTOVObject::~KORTOVObject()
{
  if (_attributes)
  {
    try
    {
      KORTOVObject::Clear();
    }
    catch (const std::exception& error)
    {
      ReportTOVInternalError(666, this, error.what());
    }
  }
  _tag = 0;
  _useCount = 0;
  _state = 0;
  _container = nullptr;
  _attributes = nullptr;
  SetPrev(nullptr);
  _interfaceLink = nullptr;
  _interface = nullptr;
  // The adapter built in place has given its reference back (or the object is forced out): it goes
  // with the object's storage.
  if (_adapterRoomEnd)
    _adapterRoomEnd(_adapterRoom);
  _adapterRoomEnd = nullptr;
  _adapterWord = nullptr;
}

// --- Host object operations --------------------------------------------------------------------

HRESULT KORTOVObject::QueryInterface(const IID& iIID, void** oPPV)
{
  KORBaseUnknown* itf = GetInterface();
  if (oPPV && itf)
  {
    const KORMetaClass* meta = itf->GetMetaObject();
    if (meta && meta->IsAKindOf(iIID))
    {
      itf->AddRef();
      *oPPV = itf;
      return S_OK;
    }
  }
  return KORBaseUnknown::QueryInterface(iIID, oPPV);
}

KORBaseUnknown* KORTOVObject::QueryInterface(const char* iInterfaceName)
{
  KORBaseUnknown* itf = GetInterface();
  if (itf && iInterfaceName && itf->IsAKindOf(iInterfaceName))
  {
    itf->AddRef();
    return itf;
  }
  void* answer = nullptr;
  KORBaseUnknown::QueryInterface(iInterfaceName, &answer);
  return static_cast<KORBaseUnknown*>(answer);
}

HRESULT KORTOVObject::QueryInterface(const char* iInterfaceName, void** oPPV)
{
  if (!oPPV)
    return E_POINTER;
  *oPPV = QueryInterface(iInterfaceName);
  return *oPPV ? S_OK : E_NOINTERFACE;
}

KORBaseUnknown* KORTOVObject::GetImpl(int) const { return const_cast<KORTOVObject*>(this); }

int KORTOVObject::IsNull() const { return IsRemoved(); }

// --- Binding -----------------------------------------------------------------------------------

KORBaseUnknown* KORTOVObject::GetInterface() const { return _interface; }

KORITOVObject* KORTOVObject::GetObjectInterface() const
{
  // The meta-class of an interface follows its class's bases.
  KORBaseUnknown* itf = GetInterface();
  const KORMetaClass* meta = itf ? itf->GetMetaObject() : nullptr;
  return meta && meta->IsAKindOf(KORITOVObject::ClassId()) ? static_cast<KORITOVObject*>(itf) : nullptr;
}

void KORTOVObject::SetInterface(KORBaseUnknown* iInterface)
{
  const bool firstBinding = _interface == nullptr;
  if (KORTOVObject* previous = Prev())
  {
    if (iInterface && iInterface != previous->_interfaceLink)
      RaiseTOVInternalError(667, this, nullptr);
    previous->_interfaceLink = iInterface;
  }
  else
  {
    _interfaceLink = iInterface;
  }
  _interface = iInterface;
  // The adapter took its own reference on this object: the creation reference passes to it.
  if (firstBinding && iInterface && iInterface->GetImpl(0) == this && _count > 1)
    --_count;
}

KORTOVObject* KORTOVObject::Next() const { return GetImpl(_interfaceLink); }

KORTOVObject* KORTOVObject::ImplementationOf(const KORBaseUnknown& iInterface)
{
  // Only a modeler object has its own address in its word.
  KORBaseUnknown* impl = iInterface.GetImpl(0);
  if (!impl || impl->GetAdapterWord() != impl)
    return nullptr;
  return static_cast<KORTOVObject*>(impl);
}

KORGeoFactory* KORTOVObject::GetContainer() const
{
  if (!_container)
    return nullptr;
  if (KORRootContainerTOV* root = _container->CastToRootContainer())
    return root->GetExplicitContainer()->GetFactory();
  return dynamic_cast<KORGeoFactory*>(_container->GetInterface());
}

KORTOVObject* KORTOVObject::GetImplTOV(const KORBaseUnknown* iOther) const
{
  if (!iOther)
    return nullptr;
  KORTOVObject* impl = GetImpl(iOther);
  KORTOVContainer* otherHome = HomeOf(impl);
  KORTOVContainer* ownHome = HomeOf(this);
  if (impl && ownHome && ownHome == otherHome)
    return impl;

  KORTOVOutput& err = KORTOVOutput::_std_err;
  err << "<*** GetImplTOV ERROR (NOT COMPATIBLE OBJECT FOR LINKABLE) ***" << KORTOVOutput::endl;
  if (impl)
  {
    err << "<*** INTER FACTORY LINK ***>  " << KORTOVOutput::endl;
    err << "   Factory #" << SessionOf(ownHome) << "  does not correspond to Factory #" << SessionOf(otherHome)
        << " of " << impl->IsA() << "_" << impl->GetPersistentTag() << KORTOVOutput::endl;
  }
  else
  {
    err << "<*** INTER IMPLEMENTATION LINK ***>  " << KORTOVOutput::endl;
    err << "   KORTOVObject (current implementation of Geometric Modeler) "
        << "  is not directly linkable with " << (iOther->GetImpl(0) ? iOther->GetImpl(0)->IsA() : "")
        << KORTOVOutput::endl;
  }
  err << "<*************************************************************" << KORTOVOutput::endl;
  KORGeoThrowInputError(0x20015);
}

bool KORTOVObject::IsAlive() const { return _container && _tag != 0 && Prev() && !IsRemoved(); }

// --- System count ------------------------------------------------------------------------------

ULONG KORTOVObject::AddRef()
{
  ++_count;
  KORTOVModelServices::PrintAddRef(this, static_cast<long>(_count));
  return _count;
}

ULONG KORTOVObject::Release()
{
  KORTOVModelServices::PrintRelease(this, static_cast<long>(_count));
  if (_count > 1)
    return --_count;
  if (_count < 1)
  {
    ReportTOVInternalError(666, this, "***Too Much Release(System) on still Alive Implementation***");
    return 0;
  }
  if (_useCount != 0 || IsAlive())
  {
    // Reached from the dying adapter's destructor: report, keep the object, give it a live interface.
    ReportTOVInternalError(666, this, "***Last Release(System) on still Alive Implementation***");
    RebindDyingInterface();
    return _count;
  }
  return BaseRelease();
}

int KORTOVObject::RebindDyingInterface()
{
  KORBaseUnknown* dying = GetInterface();
  if (!dying || dying->GetOwnCount() != 0)
    return 0;
  const KORMetaClass* adapterMeta = dying->GetMetaObject();
  const KORMetaClass* interfaceMeta = adapterMeta ? adapterMeta->GetBaseMetaObject() : nullptr;
  if (!interfaceMeta)
    return 0;
  KORAdapterCreator creator = KORDictionary::Instance().FindAdapter(GetMetaObject(), interfaceMeta->GetClassId());
  KORBaseUnknown* fresh = creator ? creator(this) : nullptr;
  if (!fresh)
    return 0;
  if (KORTOVObject* previous = Prev())
    previous->_interfaceLink = fresh;
  else
    _interfaceLink = fresh;
  _interface = fresh;
  // The new adapter holds the reference that the dying one gives back on return.
  --_count;
  return 1;
}

void KORTOVObject::LastReleaseCheck(const char* iWhere) const
{
  if (_useCount != 0 || IsAlive())
    RaiseTOVInternalError(666, this, iWhere);
}

ULONG KORTOVObject::TOVAddRef(unsigned long iCount)
{
  _count += static_cast<uint32_t>(iCount);
  KORTOVModelServices::PrintTOVAddRef(this, static_cast<long>(_count), iCount);
  return _count;
}

ULONG KORTOVObject::TOVRelease(unsigned long iCount)
{
  KORTOVModelServices::PrintTOVRelease(this, static_cast<long>(_count), iCount);
  if (iCount > _count)
    RaiseTOVInternalError(666, this, "***Too Much Release(System) on still Alive Implementation***");
  if (iCount == _count)
  {
    LastReleaseCheck("***Last Release(System) on still Alive Implementation***");
    _count = 1;
    return BaseRelease();
  }
  _count -= static_cast<uint32_t>(iCount);
  return _count;
}

void KORTOVObject::SelfDestruction()
{
  if (KORBaseUnknown* itf = GetInterface())
    itf->Release();
}

