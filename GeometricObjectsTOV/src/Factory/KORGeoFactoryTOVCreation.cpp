#include "KORGeoFactoryTOV.h"

#include "KORUserGeometry.h"
#include "KORUserGeometryTOV.h"
#include "ObjectModel/KORTOVModelServices.h"

// Type number of the bodies of the topology library, which registers their creation function.
namespace
{
constexpr int kBodyType = 500;
} // namespace

void KORGeoFactoryTOV::AddCreatedObject(KORTOVObject* iObject, bool iSignalModified)
{
  KORTOVContainer* container = WorkingContainer();
  container->Add(iObject, 1);
  if (iSignalModified)
    iObject->IsModified();
  if (_explicitCreation.load(std::memory_order_relaxed))
    iObject->SetMode(KORTOVExplicit);
  else if (KORTOVModelServices::EventsOnImplicit())
    container->SendNotification(iObject->GetInterface(), KORTOVObject::KORTOVCreated);
}

void KORGeoFactoryTOV::DiscardFailedObject(KORTOVObject* iObject) noexcept
{
  // What the refused Set may have linked goes with the object's own clear.
  try
  {
    iObject->Clear();
  }
  catch (...)
  {
  }
  iObject->SetContainerImpl(nullptr);
  if (KORBaseUnknown* itf = iObject->GetInterface())
    itf->Release();
  else
    iObject->Release();
}

KORUserGeometry* KORGeoFactoryTOV::CreateUserGeometry(KORGeometry* iGeometry)
{
  return CreateObject<KORUserGeometryTOV, KORUserGeometry>(
    [iGeometry](KORUserGeometryTOV& ioObject) { ioObject.Set(iGeometry); });
}

KORBody* KORGeoFactoryTOV::CreateBody()
{
  if (!WorkingContainer())
    return nullptr;
  KORTOVObject* body = KORTOVObject::CreateObject(kBodyType, nullptr);
  if (!body)
    return nullptr;
  AddCreatedObject(body);
  // The body's interface class belongs to the topology library; like every interface it derives
  // from KORBaseUnknown alone.
  return reinterpret_cast<KORBody*>(body->GetInterface());
}

KOROrientable* KORGeoFactoryTOV::CreateOrientableBasic(KORGeometry*, long)
{
  RaiseUnavailableMethod("CreateOrientableBasic");
}
