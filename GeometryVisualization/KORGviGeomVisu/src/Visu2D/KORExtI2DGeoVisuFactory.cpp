#include "KORExtI2DGeoVisuFactory.h"

#include "GeoVisuBase/KORGviExtensionMacros.h"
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
  {
    KORI2DGeoVisu* visu = KORGviQuery<KORI2DGeoVisu>(object, IID_KORI2DGeoVisu);
    if (!visu)
      continue;
    // The child's extension is made for this walk: it is built here and the bag keeps it.
    if (KORRep* rep = visu->GiveRep())
    {
      ioBag.AddChild(rep, visu);
      if (iEvents)
      {
        iEvents->DeconnectFrom(visu);
        iEvents->ConnectTo(visu);
      }
    }
    visu->Release();
  }
}
} // namespace

KORRep* KORExtI2DGeoVisuFactory::BuildRep()
{
  KORBaseUnknown* root = GetExtendedObject();
  KORIModelEvents* events = KORGviQuery<KORIModelEvents>(root, IID_KORIModelEvents);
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
