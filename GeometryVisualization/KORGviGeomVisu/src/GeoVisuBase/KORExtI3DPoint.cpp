#include "KORExtI3DPoint.h"

#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "GeoVisuBase/KORGviRestyle.h"
#include "KOR3DMarkerGP.h"
#include "KORCustomRep.h"
#include "KORIPointGraphicProperties.h"
#include "KORModifyAttribut.h"

KORGviImplementBase(KORExtI3DPoint)

int KORExtI3DPoint::ModifyRep(const KORNotification& iNotification)
{
  const KORModifyAttribut* change = iNotification.AsModifyAttribut();
  if (!change || change->GetInterfaceIID() != IID_KORIPointGraphicProperties)
    return KORExtIGeoVisu::ModifyRep(iNotification);
  // The members of this family build custom representations only.
  auto* rep = static_cast<KORCustomRep*>(GetRep());
  KORGraphicAttributeSet* set = rep ? rep->GetAttribut(0) : nullptr;
  if (!set || !change->GetAttribut())
    return 1;
  KORIPointGraphicProperties* properties = nullptr;
  if (FAILED(change->GetAttribut()->QueryInterface(IID_KORIPointGraphicProperties,
                                                    reinterpret_cast<void**>(&properties))) ||
      !properties)
    return 1;
  if (change->GetAttributKind() == 0)
  {
    int red = 0, green = 0, blue = 0;
    properties->GetColor(red, green, blue);
    set->SetFlagByte(0xFF);
    set->SetColorRGBA(static_cast<unsigned>(red), static_cast<unsigned>(green), static_cast<unsigned>(blue), 255u);
    KORGviRestyle::ReplaceMarkerSymbol<KOR3DMarkerGP>(*rep, KORGraphicPrimitive::Type::Marker3D,
                                                      properties->GetPointType());
  }
  else if (change->GetAttributKind() == 1)
    set->SetNotPickable(properties->GetPickMode() == KORNoPick ? 1 : 0);
  properties->Release();
  return 1;
}
