#include "KORExtI3DLineic.h"

#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "KORCustomRep.h"
#include "KORILineicGraphicProperties.h"
#include "KORModifyAttribut.h"

KORGviImplementBase(KORExtI3DLineic)

namespace
{
// The properties object of a lineic change, with a reference of its own; null for another change.
KORILineicGraphicProperties* LineicChange(const KORNotification& iNotification)
{
  const KORModifyAttribut* change = iNotification.AsModifyAttribut();
  if (!change || change->GetInterfaceIID() != IID_KORILineicGraphicProperties || !change->GetAttribut())
    return nullptr;
  KORILineicGraphicProperties* properties = nullptr;
  if (FAILED(change->GetAttribut()->QueryInterface(IID_KORILineicGraphicProperties,
                                                    reinterpret_cast<void**>(&properties))))
    return nullptr;
  return properties;
}
} // namespace

int KORExtI3DLineic::ModifyRep(const KORNotification& iNotification)
{
  KORILineicGraphicProperties* properties = LineicChange(iNotification);
  if (!properties)
    return KORExtIGeoVisu::ModifyRep(iNotification);
  int red = 0, green = 0, blue = 0;
  properties->GetColor(red, green, blue);
  const int lineType = properties->GetLineType();
  const int thickness = properties->GetThickness();
  const KORPickMode pick = properties->GetPickMode();
  properties->Release();
  // The members of this family build custom representations only.
  auto* rep = static_cast<KORCustomRep*>(GetRep());
  KORGraphicAttributeSet* set = rep ? rep->GetAttribut(0) : nullptr;
  if (!set)
    return 1;
  set->SetFlagByte(0xFF);
  set->SetColorRGBA(static_cast<unsigned>(red), static_cast<unsigned>(green), static_cast<unsigned>(blue), 255u);
  set->SetLineType(lineType >= 0 && lineType < 64 ? lineType : 1);
  set->SetThickness(thickness >= 0 && thickness < 16 ? thickness : 1);
  set->SetNotPickable(pick == KORNoPick ? 1 : 0);
  return 1;
}
