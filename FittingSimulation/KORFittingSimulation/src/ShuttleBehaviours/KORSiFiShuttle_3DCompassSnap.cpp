#include "KORSiFiShuttle_3DCompassSnap.h"

#include "KORFeature.h"
#include "KORI3DCompassSnap.h"
#include "KORIProduct.h"
#include "KORISearchObject.h"
#include "KORISiList.h"
#include "KORISiShuttle.h"
#include "KORMathAxis.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORSiFiShuttle_SiDrivableObject.h"
#include "TIE_KORI3DCompassSnap.h"

#include <limits>

KORImplementClass(KORSiFiShuttle_3DCompassSnap, DataExtension, KORFeatureExtension, FittingSimulation)
KORImplementTIE(KORI3DCompassSnap, KORSiFiShuttle_3DCompassSnap)

namespace
{
const int compassSnapRegistration =
  (KORFeatureExtension::Register<KORSiFiShuttle_3DCompassSnap>("SHUTTLE", KORI3DCompassSnap::MetaObject()), 0);

// The first object of the picked path serving the interface, as its implementation (null when none).
KORBaseUnknown* KORShuttleSnapFirstInPath(KORISearchObject* iSearch, const IID& iIID)
{
  KORBaseUnknown* found = iSearch->SearchObject(iIID);
  if (!found)
    return nullptr;
  KORBaseUnknown* implementation = found->GetImpl(0);
  found->Release();
  return implementation;
}
} // namespace

KORSiFiShuttle_3DCompassSnap::KORSiFiShuttle_3DCompassSnap(KORFeature* iFeature) : KORFeatureExtension(iFeature) {}

KORSiFiShuttle_3DCompassSnap::~KORSiFiShuttle_3DCompassSnap() = default;

KORSiFiShuttle_3DCompassSnap* KORSiFiShuttle_3DCompassSnap::Of(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  if (!implementation || !implementation->IsAKindOf("KORFeature") ||
      static_cast<KORFeature*>(implementation)->GetType() != KORUnicodeString("SHUTTLE"))
    return nullptr;
  KORFeatureExtension* kept = FindOrMake(implementation, MetaObject(), [](KORFeature* iFeature) -> KORFeatureExtension* {
    return new KORSiFiShuttle_3DCompassSnap(iFeature);
  });
  if (!kept)
    return nullptr;
  // The feature keeps the extension: the reference taken goes back at once.
  kept->Release();
  return static_cast<KORSiFiShuttle_3DCompassSnap*>(kept);
}

bool KORSiFiShuttle_3DCompassSnap::HandlesSnap(KORBaseUnknown* iPicked)
{
  KORISearchObject_var search(iPicked);
  if (!search)
    return false;
  KORFeature* shuttle = GetFeature();
  if (KORShuttleSnapFirstInPath(search, IID_KORISiList) == shuttle)
    return true;
  KORSiFiShuttle_SiDrivableObject* drivable = KORSiFiShuttle_SiDrivableObject::Of(shuttle);
  if (drivable && drivable->GetAxisOnlyMode())
    return false;
  KORBaseUnknown* product = KORShuttleSnapFirstInPath(search, IID_KORIProduct);
  KORISiList_var list(static_cast<KORBaseUnknown*>(shuttle));
  if (!product || !list)
    return false;
  KORListValKORBaseUnknown_var objects;
  list->GetListOfObjects(objects);
  for (const KORBaseUnknown_var& object : objects)
    if (object && object->GetImpl(0) == product)
      return true;
  return false;
}

int KORSiFiShuttle_3DCompassSnap::SnapCompass(KORBaseUnknown* iPicked, KORMathAxis* ioAxis)
{
  if (!HandlesSnap(iPicked))
    return 1;
  KORISiShuttle_var shuttle(static_cast<KORBaseUnknown*>(GetFeature()));
  if (!ioAxis || !shuttle)
    return 0;
  const KORMathPoint origin = ioAxis->GetOrigin();
  _selectedAnchor = -1;
  KORMathTransformation anchor0;
  KORMathTransformation selected;
  double nearest = std::numeric_limits<double>::infinity();
  const int count = shuttle->GetNbAnchors();
  for (int i = 0; i < count; ++i)
  {
    KORMathTransformation frame;
    if (!shuttle->GetAnchor(frame, i))
      continue;
    if (i == 0)
      anchor0 = frame;
    else
      frame = anchor0 * frame;
    const KORMathVector offset = frame.GetVector() - KORMathVector(origin.GetX(), origin.GetY(), origin.GetZ());
    const double distance = offset.Norm();
    // Ties keep the lower index.
    if (distance < nearest)
    {
      nearest = distance;
      _selectedAnchor = i;
      selected = frame;
    }
  }
  if (_selectedAnchor < 0)
    return 0;
  if (_selectedAnchor == 0)
  {
    if (KORSiFiShuttle_SiDrivableObject* drivable = KORSiFiShuttle_SiDrivableObject::Of(GetFeature()))
      selected = drivable->GetReferencePosition();
  }
  *ioAxis = selected * KORMathAxis();
  return 0;
}
