#ifndef KORGviRestyle_h
#define KORGviRestyle_h

#include "KORCustomRep.h"
#include "KORGraphicAttributeSet.h"
#include "KORGraphicPrimitive.h"
#include "KORILineicGraphicProperties.h"
#include "KORModifyAttribut.h"
#include "KORNotification.h"

// What the lineic and point bases of 3D and 2D share when graphic properties change.
namespace KORGviRestyle
{
// The properties object of a change of that interface, with a reference of its own; null for another
// change or one without properties.
template <class Properties>
Properties* PropertiesOfChange(const KORNotification& iNotification, const IID& iIID)
{
  const KORModifyAttribut* change = iNotification.AsModifyAttribut();
  if (!change || change->GetInterfaceIID() != iIID || !change->GetAttribut())
    return nullptr;
  Properties* properties = nullptr;
  if (FAILED(change->GetAttribut()->QueryInterface(iIID, reinterpret_cast<void**>(&properties))))
    return nullptr;
  return properties;
}

// Colour with every flag bit, and the pick bit.
inline void SetColourAndPick(KORGraphicAttributeSet& ioSet, int iRed, int iGreen, int iBlue, KORPickMode iPick)
{
  ioSet.SetFlagByte(0xFF);
  ioSet.SetColorRGBA(static_cast<unsigned>(iRed), static_cast<unsigned>(iGreen), static_cast<unsigned>(iBlue), 255u);
  ioSet.SetNotPickable(iPick == KORNoPick ? 1 : 0);
}

// Colour, line type (1 outside 0 to 63), thickness (1 outside 0 to 15) and pick mode together.
inline void ApplyLineic(KORGraphicAttributeSet& ioSet, KORILineicGraphicProperties& iProperties)
{
  int red = 0, green = 0, blue = 0;
  iProperties.GetColor(red, green, blue);
  const int lineType = iProperties.GetLineType();
  const int thickness = iProperties.GetThickness();
  SetColourAndPick(ioSet, red, green, blue, iProperties.GetPickMode());
  ioSet.SetLineType(lineType >= 0 && lineType < 64 ? lineType : 1);
  ioSet.SetThickness(thickness >= 0 && thickness < 16 ? thickness : 1);
}

// A lineic change restyles the first attribute set of iRep (the lineic members of 3D and 2D build
// custom representations only): true once handled, false for another change.
inline bool RestyleLineic(const KORNotification& iNotification, KORRep* iRep)
{
  KORILineicGraphicProperties* properties =
    PropertiesOfChange<KORILineicGraphicProperties>(iNotification, IID_KORILineicGraphicProperties);
  if (!properties)
    return false;
  auto* rep = static_cast<KORCustomRep*>(iRep);
  if (KORGraphicAttributeSet* set = rep ? rep->GetAttribut(0) : nullptr)
    ApplyLineic(*set, *properties);
  properties->Release();
  return true;
}

// The marker of the representation's first primitive put in its place with a new symbol; the copy
// keeps the points and the attribute set. Nothing for another first primitive or the same symbol.
template <class Marker>
void ReplaceMarkerSymbol(KORCustomRep& ioRep, KORGraphicPrimitive::Type iMarkerType, int iSymbol)
{
  KORGraphicPrimitive* primitive = ioRep.GetGP(0);
  if (!primitive || primitive->GetType() != iMarkerType)
    return;
  auto* old = static_cast<Marker*>(primitive);
  if (old->GetSymbol() == iSymbol)
    return;
  const KORGraphicAttributeSet kept = *ioRep.GetAttribut(0);
  auto* marker = new Marker(old->GetPoints().data(), old->GetPointCount(), iSymbol);
  if (!ioRep.Modify(old, marker, &kept))
  {
    KORGraphicPrimitive::Destroy(marker);
    return;
  }
  KORGraphicPrimitive::Destroy(old);
}
} // namespace KORGviRestyle

#endif
