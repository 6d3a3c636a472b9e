#include "KORExtI2DGeoVisuFactory.h"

#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "GeoVisuBase/KORGviBagChild.h"
#include "GeoVisuBase/KORGviQuery.h"
#include "KOR2DBagRep.h"
#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORGeometry.h"
#include "KORI2DGeoVisu.h"
#include "KORIModelEvents.h"
#include "TIE_KORI2DGeoVisu.h"

KORGviImplementExtension(KORExtI2DGeoVisuFactory, KORI2DGeoVisu, "KORRootContainerTOV")

namespace
{
// Adds the representation of each object that has one; each is connected afresh to the events.
void Visu2DGather(KORGeoFactory& iFactory, KORIModelEvents* iEvents, KOR2DBagRep& ioBag)
{
  for (KORGeometry* object = iFactory.Next(nullptr, 1); object; object = iFactory.Next(object, 1))
    KORGviAddBagChild<KORI2DGeoVisu>(object, IID_KORI2DGeoVisu, ioBag, iEvents);
}
} // namespace

KORRep* KORExtI2DGeoVisuFactory::BuildRep()
{
  KORBaseUnknown* root = GetExtendedObject();
  KORIModelEvents* events = KORGviModelEventsOf(root);
  KORGeoFactory* factory = KORGviQuery<KORGeoFactory>(root, IID_KORGeoFactory);
  KOR2DBagRep* bag = nullptr;
  if (factory)
  {
    bag = new KOR2DBagRep;
    try
    {
      Visu2DGather(*factory, events, *bag);
    }
    catch (const KORError&)
    {
      delete bag;
      bag = nullptr;
    }
    factory->Release();
  }
  if (events)
    events->Release();
  return bag;
}
