#include "KORAcquisitionModelFrame.h"

#include "KORIUIActivate.h"
#include "KORInPlace3DSite.h"
#include "KORInPlaceSite.h"
#include "KORManipulatorNotification.h"
#include "KORMathTransformation.h"
#include "KORPathElement.h"

namespace
{
// The element as an in-place 3D site when it is one of all three kinds (null otherwise; the caller
// releases it).
KORInPlace3DSite* KORAcquisitionSite(KORBaseUnknown* iElement)
{
  KORInPlaceSite_var inPlace(iElement);
  KORIUIActivate_var activate(iElement);
  if (!inPlace || !activate)
    return nullptr;
  void* site = nullptr;
  if (FAILED(iElement->QueryInterface(IID_KORInPlace3DSite, &site)))
    return nullptr;
  return static_cast<KORInPlace3DSite*>(site);
}
} // namespace

KORBaseUnknown* KORAcquisitionLeaf(KORPathElement& ioPath)
{
  ioPath.InitToLeafElement();
  return ioPath.NextFatherElement();
}

int KORAcquisitionModelTransformation(KORPathElement& ioPath, KORMathTransformation& oTransformation)
{
  oTransformation = KORMathTransformation();
  int found = 0;
  ioPath.InitToTopElement();
  // The walk starts on the top element itself, then goes down.
  for (KORBaseUnknown* element = ioPath[0]; element; element = ioPath.NextChildElement())
  {
    KORInPlace3DSite* site = KORAcquisitionSite(element);
    if (!site)
      continue;
    KORMathTransformation positioning;
    if (site->GetPositioning(positioning, 0) == 0)
    {
      oTransformation = oTransformation * positioning;
      found = 1;
    }
    site->Release();
  }
  return found;
}

bool KORAcquisitionManipulatorPick(KORNotification* iNotification, float& oDimension, double oNormal[3],
                                   double oPoint[3])
{
  auto* manipulator = dynamic_cast<KORManipulatorNotification*>(iNotification);
  if (!manipulator)
    return false;
  KORPickPath& pick = manipulator->GetPickPath();
  float normal[3] = {};
  float point[3] = {};
  pick.GetGlobalNormal(normal);
  pick.GetGlobalIntersection(point);
  oDimension = pick.GetDimension();
  for (int i = 0; i < 3; ++i)
  {
    oNormal[i] = normal[i];
    oPoint[i] = point[i];
  }
  return true;
}
