#include "KORExtI2DLineic.h"

#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "GeoVisuBase/KORGviRestyle.h"

KORGviImplementBase(KORExtI2DLineic)

int KORExtI2DLineic::ModifyRep(const KORNotification& iNotification)
{
  if (KORGviRestyle::RestyleLineic(iNotification, GetRep()))
    return 1;
  return KORExtIGeoVisu::ModifyRep(iNotification);
}
