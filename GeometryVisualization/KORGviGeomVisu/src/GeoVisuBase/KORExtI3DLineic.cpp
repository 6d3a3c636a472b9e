#include "KORExtI3DLineic.h"

#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "GeoVisuBase/KORGviRestyle.h"

KORGviImplementBase(KORExtI3DLineic)

int KORExtI3DLineic::ModifyRep(const KORNotification& iNotification)
{
  if (KORGviRestyle::RestyleLineic(iNotification, GetRep()))
    return 1;
  return KORExtIGeoVisu::ModifyRep(iNotification);
}
