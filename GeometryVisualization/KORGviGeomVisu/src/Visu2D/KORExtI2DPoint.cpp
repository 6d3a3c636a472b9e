#include "KORExtI2DPoint.h"

#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "GeoVisuBase/KORGviRestyle.h"
#include "KOR2DMarkerGP.h"
#include "KORIPointGraphicProperties.h"

KORGviImplementBase(KORExtI2DPoint)

int KORExtI2DPoint::ModifyRep(const KORNotification& iNotification)
{
  KORIPointGraphicProperties* properties =
    KORGviRestyle::PropertiesOfChange<KORIPointGraphicProperties>(iNotification, IID_KORIPointGraphicProperties);
  if (!properties)
    return KORExtIGeoVisu::ModifyRep(iNotification);
  // The members of this family build custom representations only. Every kind of change applies
  // colour, pick mode and symbol together.
  auto* rep = static_cast<KORCustomRep*>(GetRep());
  if (KORGraphicAttributeSet* set = rep ? rep->GetAttribut(0) : nullptr)
  {
    int red = 0, green = 0, blue = 0;
    properties->GetColor(red, green, blue);
    KORGviRestyle::SetColourAndPick(*set, red, green, blue, properties->GetPickMode());
    KORGviRestyle::ReplaceMarkerSymbol<KOR2DMarkerGP>(*rep, KORGraphicPrimitive::Type::Marker2D,
                                                      properties->GetPointType());
  }
  properties->Release();
  return 1;
}
