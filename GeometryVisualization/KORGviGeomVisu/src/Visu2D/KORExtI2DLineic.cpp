#include "KORExtI2DLineic.h"

#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "GeoVisuBase/KORGviRestyle.h"

KORGviImplementBase(KORExtI2DLineic)

int KORExtI2DLineic::ModifyRep(const KORNotification& iNotification)
{
  KORILineicGraphicProperties* properties =
    KORGviRestyle::PropertiesOfChange<KORILineicGraphicProperties>(iNotification, IID_KORILineicGraphicProperties);
  if (!properties)
    return KORExtIGeoVisu::ModifyRep(iNotification);
  // The members of this family build custom representations only.
  auto* rep = static_cast<KORCustomRep*>(GetRep());
  if (KORGraphicAttributeSet* set = rep ? rep->GetAttribut(0) : nullptr)
    KORGviRestyle::ApplyLineic(*set, *properties);
  properties->Release();
  return 1;
}
