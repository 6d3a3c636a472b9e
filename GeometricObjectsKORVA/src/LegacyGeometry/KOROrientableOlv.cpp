#include "KOROrientableOlv.h"

#include "KORCurve.h"
#include "KORGeometry.h"
#include "KORGeometryOlv.h"
#include "KOROrientable.h"
#include "KORPoint.h"
#include "KORSurface.h"
#include "TIE_KOROrientable.h"

KORImplementClass(KOROrientableOlv, Implementation, KORImplementationAdapter, GeometricObjectsKORVA)
KORImplementTIE(KOROrientable, KOROrientableOlv)

namespace
{
constexpr int kNoOrientableSupport = 4812;
constexpr int kOrientationOutOfRange = 4501;

// Whether the geometry answers the interface (the reference taken to ask is given back at once).
bool Answers(KORGeometry* iGeometry, const IID& iIID)
{
  void* found = nullptr;
  if (FAILED(iGeometry->QueryInterface(iIID, &found)) || !found)
    return false;
  static_cast<KORBaseUnknown*>(found)->Release();
  return true;
}
} // namespace

KOROrientableOlv::KOROrientableOlv(KORGeometry* iSupport, long iOrientation)
{
  if (!iSupport ||
      !(Answers(iSupport, IID_KORSurface) || Answers(iSupport, IID_KORCurve) || Answers(iSupport, IID_KORPoint)))
    RaiseGeometricObjectsError(kNoOrientableSupport);
  if (iOrientation < -1 || iOrientation > 1)
    RaiseGeometricObjectsError(kOrientationOutOfRange);
  _support = iSupport;
  _orientation = static_cast<int>(iOrientation);
}
