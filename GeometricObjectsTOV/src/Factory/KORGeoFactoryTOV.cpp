#include "KORGeoFactoryTOV.h"

#include "KORDictionary.h"
#include "KORGeoThrow.h"
#include "KORGeometry.h"
#include "KORITOVObject.h"
#include "KORRootContainerTOV.h"
#include "KORRootSharedDataTOV.h"
#include "KORTOVMutexLock.h"
#include "KORTOVObjectHashTable.h"
#include "TIE_KORGeoFactory.h"

#include <optional>

namespace
{
constexpr const char* kGeoFactoryTOVSource = "GeometricObjectsTOV\\TOVObject.m\\src\\KORGeoFactoryTOV";

// The adapter of the factory interface owns the factory object it was made with: the factory's own
// creation reference goes with the adapter, after the reference the adapter holds as any adapter.
class KORGeoFactoryTOVAdapter : public TIEKORGeoFactory<KORGeoFactoryTOV>
{
public:
  explicit KORGeoFactoryTOVAdapter(KORGeoFactoryTOV* iFactory) : TIEKORGeoFactory<KORGeoFactoryTOV>(iFactory) {}
  ~KORGeoFactoryTOVAdapter() override
  {
    if (_typedImpl)
      _typedImpl->Release();
  }
};

// Restores the release policy of the object model when a removal ends, errors included.
class ReleasePolicyScope
{
public:
  explicit ReleasePolicyScope(KORTOVObject::KORTOVWhenRemoved iPolicy)
    : _previous(KORTOVObject::SetReleaseReference(iPolicy))
  {
  }
  ~ReleasePolicyScope() { KORTOVObject::SetReleaseReference(_previous); }
  ReleasePolicyScope(const ReleasePolicyScope&) = delete;
  ReleasePolicyScope& operator=(const ReleasePolicyScope&) = delete;

private:
  KORTOVObject::KORTOVWhenRemoved _previous;
};

const KORRegisterAdapter factoryAdapterRegistration(KORTOVObject::MetaObject(), KORGeoFactory::MetaObject(),
                                                    &CreateTIEKORGeoFactoryKORGeoFactoryTOV);
} // namespace

// Meta-class: an extension of the late type KORTOVObject.

const KORMetaClass* KORGeoFactoryTOV::MetaObject()
{
  static const KORMetaClass* const meta = fct_RetrieveMetaObject("KORGeoFactoryTOV", CodeExtension,
                                                                 KORBaseUnknown::MetaObject(), "KORTOVObject",
                                                                 "GeometricObjectsTOV");
  return meta;
}

const IID& KORGeoFactoryTOV::ClassId() { return MetaObject()->GetClassId(); }

const char* KORGeoFactoryTOV::ClassName() { return MetaObject()->GetClassName(); }

const KORMetaClass* KORGeoFactoryTOV::GetMetaObject() const { return MetaObject(); }

KORBaseUnknown* KORGeoFactoryTOV::CreateItself() { return new KORGeoFactoryTOV; }

KORBaseUnknown* CreateTIEKORGeoFactoryKORGeoFactoryTOV(KORBaseUnknown* iImplementation)
{
  auto* factory = new KORGeoFactoryTOV;
  factory->SetImpl(iImplementation);
  return new KORGeoFactoryTOVAdapter(factory);
}

// Binding and counting

KORGeoFactoryTOV::KORGeoFactoryTOV() : _workingContainer(nullptr), _explicitCreation(0) {}

KORGeoFactoryTOV::~KORGeoFactoryTOV() = default;

KORBaseUnknown* KORGeoFactoryTOV::GetImpl(int) const { return _impl; }

ULONG KORGeoFactoryTOV::AddRef()
{
  if (_impl)
    _impl->AddRef();
  return ++_count;
}

ULONG KORGeoFactoryTOV::Release()
{
  if (_count == 1)
    return BaseRelease();
  --_count;
  return _impl ? _impl->Release() : 0;
}

HRESULT KORGeoFactoryTOV::QueryInterface(const IID& iIID, void** oPPV)
{
  if (_impl)
    return _impl->QueryInterface(iIID, oPPV);
  if (oPPV)
    *oPPV = nullptr;
  return E_NOINTERFACE;
}

HRESULT KORGeoFactoryTOV::QueryInterface(const char* iInterfaceName, void** oPPV)
{
  if (_impl)
    return _impl->QueryInterface(iInterfaceName, oPPV);
  if (oPPV)
    *oPPV = nullptr;
  return E_NOINTERFACE;
}

KORBaseUnknown* KORGeoFactoryTOV::QueryInterface(const char* iInterfaceName)
{
  void* found = nullptr;
  QueryInterface(iInterfaceName, &found);
  return static_cast<KORBaseUnknown*>(found);
}

// Working container

void KORGeoFactoryTOV::InitRootContainer() const
{
  if (_workingContainer.load(std::memory_order_acquire))
    return;
  KORTOVObject* bound = KORTOVObject::GetImpl(GetImpl(0));
  if (!bound)
    return;
  KORTOVContainer* container = bound->GetContainerImpl();
  if (!container && bound->IsContainer())
    container = static_cast<KORTOVContainer*>(bound);
  if (!container)
    return;
  const short explicitCreation = container->IsExplicitShared() ? 1 : 0;
  if (explicitCreation)
    if (KORRootContainerTOV* root = container->CastToRootContainer())
      container = root->GetImplicitContainer();
  _explicitCreation.store(explicitCreation, std::memory_order_relaxed);
  _workingContainer.store(container, std::memory_order_release);
}

KORRootContainerTOV* KORGeoFactoryTOV::GetRootContainer(int& oExplicitCreation) const
{
  KORTOVContainer* container = WorkingContainer();
  oExplicitCreation = _explicitCreation.load(std::memory_order_relaxed);
  return container ? container->CastToRootContainer() : nullptr;
}

void KORGeoFactoryTOV::RaiseUnavailableMethod(const char* iMethod) const
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20001), kGeoFactoryTOVSource, 94, iMethod, IsA());
}

KORGeoFactory* KORGeoFactoryTOV::GetImplicitGeoFactory() const
{
  KORTOVContainer* container = WorkingContainer();
  if (!container)
    return nullptr;
  if (KORRootContainerTOV* root = container->CastToRootContainer())
    return root->GetFactory();
  return dynamic_cast<KORGeoFactory*>(container->GetInterface());
}

KORBaseUnknown* KORGeoFactoryTOV::GetInterface() const
{
  KORTOVContainer* container = WorkingContainer();
  return container ? container->GetInterface() : nullptr;
}

// Container operations

KORGeometry* KORGeoFactoryTOV::Next(KORGeometry* iCurrent, unsigned int iTypeCode)
{
  KORTOVContainer* container = WorkingContainer();
  if (!container)
    return nullptr;
  KORBaseUnknown* current = iCurrent;
  while (KORBaseUnknown* next = container->GetNextChild(current))
  {
    const KORTOVObject* object = KORTOVObject::GetImpl(next);
    // An interface whose meta-class derives from KORGeometry's is a geometry.
    const KORMetaClass* meta = next->GetMetaObject();
    if (object && object->IsATypeOf(iTypeCode) && meta && meta->IsAKindOf(KORGeometry::ClassId()))
      return static_cast<KORGeometry*>(next);
    current = next;
  }
  return nullptr;
}

KORITOVObject* KORGeoFactoryTOV::FindObjectFromTag(unsigned long iTag)
{
  KORTOVContainer* container = iTag ? WorkingContainer() : nullptr;
  if (!container)
    return nullptr;
  const KORRootSharedDataTOV* shared = container->GetSharedData();
  if (shared && shared->GetTagIndex())
    return shared->GetTagIndex()->KeyInterfaceLocate(static_cast<int>(iTag));
  KORTOVObject* const head = container->GetFirstInternal();
  for (KORTOVObject* object = head; object;)
  {
    if (object->GetPersistentTag() == iTag)
      return object->GetObjectInterface();
    object = object->Next();
    if (object == head)
      break;
  }
  return nullptr;
}

void KORGeoFactoryTOV::Tass()
{
  KORTOVContainer* container = WorkingContainer();
  if (container && container->GetSharedData() && container->GetSharedData()->GetTagIndex())
    container->QuickTagClose();
}

void KORGeoFactoryTOV::Remove(KORITOVObject* iObject, KORITOVContainer::KORRemovingDependancies iMode)
{
  KORTOVContainer* container = WorkingContainer();
  if (!container)
    return;
  const ReleasePolicyScope policy(iMode ? KORTOVObject::KORTOVRemoveUnused : KORTOVObject::KORTOVKeepUnused);
  container->Remove(iObject);
}

void KORGeoFactoryTOV::Drop(KORBaseUnknown* iObject)
{
  KORTOVContainer* container = WorkingContainer();
  const KORTOVObject* object = KORTOVObject::GetImpl(iObject);
  if (!container || !object)
    return;
  // The object leaves the ring of its family for this one: both families' rings change, so both
  // locks are held, always taken in the order of the session numbers so that two drops in opposite
  // directions cannot wait for each other.
  KORRootSharedDataTOV* target = container->GetSharedData();
  KORRootSharedDataTOV* source = object->GetContainerImpl() ? object->GetContainerImpl()->GetSharedData() : nullptr;
  if (source == target)
    source = nullptr;
  KORRootSharedDataTOV* first = target;
  KORRootSharedDataTOV* second = source;
  if (first && second && second->GetSessionIdNumber() < first->GetSessionIdNumber())
    std::swap(first, second);
  std::optional<KORTOVMutexLock> firstLock;
  std::optional<KORTOVMutexLock> secondLock;
  if (first)
    firstLock.emplace(first->GetLock());
  if (second)
    secondLock.emplace(second->GetLock());
  container->Drop(iObject);
}

// Model values

double KORGeoFactoryTOV::GetResolution(KORResolutionType iType) const
{
  int explicitCreation = 0;
  const KORRootContainerTOV* root = GetRootContainer(explicitCreation);
  return root ? root->GetResolution(iType) : 0.0;
}

double KORGeoFactoryTOV::GetModelSize() const
{
  int explicitCreation = 0;
  const KORRootContainerTOV* root = GetRootContainer(explicitCreation);
  return root ? root->GetModelSize() : 0.0;
}

double KORGeoFactoryTOV::GetUnit() const
{
  int explicitCreation = 0;
  const KORRootContainerTOV* root = GetRootContainer(explicitCreation);
  return root ? root->GetUnit() : 0.0;
}

double KORGeoFactoryTOV::GetInfinite() const
{
  int explicitCreation = 0;
  const KORRootContainerTOV* root = GetRootContainer(explicitCreation);
  return root ? root->GetInfinite() : 0.0;
}

void KORGeoFactoryTOV::SetModelSize(const double& iModelSize)
{
  int explicitCreation = 0;
  if (KORRootContainerTOV* root = GetRootContainer(explicitCreation))
    root->SetModelSize(iModelSize);
}

void KORGeoFactoryTOV::SetUnit(double iUnit)
{
  int explicitCreation = 0;
  if (KORRootContainerTOV* root = GetRootContainer(explicitCreation))
    root->SetUnit(iUnit);
}

const KORGeometry* KORGeoFactoryTOV::GetDatum(KORGeoFactory::KORDatumId iId) const
{
  int explicitCreation = 0;
  KORRootContainerTOV* root = GetRootContainer(explicitCreation);
  return root ? root->GetDatum(iId) : nullptr;
}

void KORGeoFactoryTOV::AddKernelAttributeKey(int iKey, int iValue)
{
  if (KORTOVContainer* container = WorkingContainer())
    container->AddKernelAttributeKey(iKey, iValue);
}

void KORGeoFactoryTOV::RemoveKernelAttributeKey(int iKey)
{
  if (KORTOVContainer* container = WorkingContainer())
    container->RemoveKernelAttributeKey(iKey);
}

long KORGeoFactoryTOV::GetNbKernelAttributeKeys()
{
  KORTOVContainer* container = WorkingContainer();
  return container ? container->GetNbKernelAttributeKeys() : 0;
}

int KORGeoFactoryTOV::GetKernelAttributeKey(long iIndex, int& oValue)
{
  oValue = 0;
  KORTOVContainer* container = WorkingContainer();
  return container ? container->GetKernelAttributeKey(iIndex, oValue) : 0;
}
