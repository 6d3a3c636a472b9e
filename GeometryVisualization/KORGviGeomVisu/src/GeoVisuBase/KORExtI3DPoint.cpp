#include "KORExtI3DPoint.h"

#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "KOR3DMarkerGP.h"
#include "KORCustomRep.h"
#include "KORIPointGraphicProperties.h"
#include "KORModifyAttribut.h"

KORGviImplementBase(KORExtI3DPoint)

namespace
{
// The marker of the representation's first primitive put in its place with a new symbol; the copy
// keeps the points and the attribute set.
void ReplaceMarkerSymbol(KORCustomRep& ioRep, int iSymbol)
{
  KORGraphicPrimitive* primitive = ioRep.GetGP(0);
  if (!primitive || primitive->GetType() != KORGraphicPrimitive::Type::Marker3D)
    return;
  auto* old = static_cast<KOR3DMarkerGP*>(primitive);
  if (old->GetSymbol() == iSymbol)
    return;
  const KORGraphicAttributeSet kept = *ioRep.GetAttribut(0);
  auto* marker = new KOR3DMarkerGP(old->GetPoints().data(), old->GetPointCount(), iSymbol);
  if (!ioRep.Modify(old, marker, &kept))
  {
    KORGraphicPrimitive::Destroy(marker);
    return;
  }
  KORGraphicPrimitive::Destroy(old);
}
} // namespace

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
    ReplaceMarkerSymbol(*rep, properties->GetPointType());
  }
  else if (change->GetAttributKind() == 1)
    set->SetNotPickable(properties->GetPickMode() == KORNoPick ? 1 : 0);
  properties->Release();
  return 1;
}
