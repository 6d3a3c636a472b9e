#include "KORGeoFactoryTmp.h"

#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORITOVObject.h"
#include "KORLifeCycleObject.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORSession.h"
#include "KORSubGeoGeometry.h"
#include "KORTOVEntryPoints.h"

#include <mutex>
#include <vector>

namespace
{
// The temporary factory with its own reference, closed when the library unloads.
class KORSubGeoFactoryHolder
{
public:
  KORSubGeoFactoryHolder() = default;
  KORSubGeoFactoryHolder(const KORSubGeoFactoryHolder&) = delete;
  KORSubGeoFactoryHolder& operator=(const KORSubGeoFactoryHolder&) = delete;
  ~KORSubGeoFactoryHolder()
  {
    if (_factory)
      TOVCloseRootContainer(_factory);
  }

  KORGeoFactory* Get()
  {
    const std::lock_guard<std::mutex> guard(_lock);
    if (!_factory)
      Create();
    if (!_factory)
      return nullptr;
    RemoveFreed();
    _factory->AddRef();
    return _factory;
  }

  void RemoveWhenFree(KORBaseUnknown* iImplementation, uint32_t iAlone)
  {
    const std::lock_guard<std::mutex> guard(_lock);
    _held.push_back({iImplementation, iAlone});
  }

private:
  void Create()
  {
    try
    {
      _factory = static_cast<KORGeoFactory*>(TOVCreateRootContainer(nullptr, KORGeoFactory::ClassName(), 0.001));
    }
    catch (...)
    {
      // No modeler to make it: none this time, the next call tries again.
      _factory = nullptr;
    }
    if (_factory)
      if (KORSession* session = KORSession::GetPtrSession())
        session->SetTemporaryFactory(_factory);
  }

  // Held geometry that nobody holds any more leaves the factory (it cannot leave it otherwise, so the
  // pointers stay valid while listed).
  void RemoveFreed()
  {
    std::erase_if(_held, [](const Held& iHeld) {
      if (iHeld.implementation->GetOwnCount() > iHeld.alone)
        return false;
      KORSubGeoRemove(iHeld.implementation);
      return true;
    });
  }

  struct Held
  {
    KORBaseUnknown* implementation;
    uint32_t alone;
  };
  std::mutex _lock;
  KORGeoFactory* _factory = nullptr;
  std::vector<Held> _held;
};

KORSubGeoFactoryHolder& TemporaryFactory()
{
  static KORSubGeoFactoryHolder holder;
  return holder;
}

// The factory for one creation, released after it.
class KORSubGeoFactoryUse
{
public:
  KORSubGeoFactoryUse() : _factory(GetGeoFactoryTmp()) {}
  KORSubGeoFactoryUse(const KORSubGeoFactoryUse&) = delete;
  KORSubGeoFactoryUse& operator=(const KORSubGeoFactoryUse&) = delete;
  ~KORSubGeoFactoryUse()
  {
    if (_factory)
      _factory->Release();
  }
  KORGeoFactory* operator->() const { return _factory; }
  explicit operator bool() const { return _factory != nullptr; }

private:
  KORGeoFactory* _factory;
};
} // namespace

KORGeoFactory* GetGeoFactoryTmp() { return TemporaryFactory().Get(); }

KORLine_var GetLineFromOrigAndDir(KORMathPoint iOrigin, KORMathDirection iDirection)
{
  KORSubGeoFactoryUse factory;
  return factory ? KORLine_var(factory->CreateLine(iOrigin, iDirection)) : KORLine_var();
}

KORLine_var GetLineFromAxis(KORMathAxis iAxis)
{
  return GetLineFromOrigAndDir(iAxis.GetOrigin(), iAxis.GetThirdDirection());
}

KORPlane_var GetPlaneFromMathPlane(KORMathPlane iPlane)
{
  KORSubGeoFactoryUse factory;
  return factory ? KORPlane_var(factory->CreatePlane(iPlane)) : KORPlane_var();
}

KORCartesianPoint_var GetCartPointFromPoint(KORMathPoint iPoint)
{
  KORSubGeoFactoryUse factory;
  return factory ? KORCartesianPoint_var(factory->CreateCartesianPoint(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()))
                 : KORCartesianPoint_var();
}

void KORSubGeoRemoveWhenFree(KORBaseUnknown* iImplementation, uint32_t iAlone)
{
  if (iImplementation)
    TemporaryFactory().RemoveWhenFree(iImplementation, iAlone);
}

void KORSubGeoRemove(KORBaseUnknown* iGeometry)
{
  if (!iGeometry)
    return;
  void* answer = nullptr;
  if (iGeometry->QueryInterface(KORLifeCycleObject::ClassName(), &answer) == S_OK && answer)
  {
    auto* lifeCycle = static_cast<KORLifeCycleObject*>(answer);
    lifeCycle->remove(0);
    lifeCycle->Release();
    return;
  }
  KORITOVObject_var object(iGeometry);
  KORGeoFactory* container = object ? object->GetContainer() : nullptr;
  if (container)
    container->Remove(object, KORITOVContainer::KORRemoveObjectOnly);
}
