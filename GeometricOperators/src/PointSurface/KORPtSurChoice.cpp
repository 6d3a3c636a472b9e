#include "PointSurface/KORPtSurChoice.h"

#include "Frame/KORSurfaceTypeCodes.h"
#include "KORPtSurCanonic.h"
#include "KORPtSurRevol.h"
#include "KORPtSurTabCyl.h"
#include "KORSurface.h"

std::unique_ptr<KORPtSur> KORCreatePtSurForKind(KORGeoFactory* iFactory, const KORMathPoint& iPoint,
                                                KORSurface* iSurface)
{
  using namespace KORSurfaceTypeCode;
  const KORSurface* rep = iSurface->GetGeometricRep();
  if (!rep)
    rep = iSurface;
  for (unsigned int canonic : {Plane, Cylinder, Sphere, Cone, Torus})
    if (rep->IsATypeOf(canonic))
      return std::make_unique<KORPtSurCanonic>(iFactory, iPoint, iSurface);
  if (rep->IsATypeOf(Revolution))
    return std::make_unique<KORPtSurRevol>(iFactory, iPoint, iSurface);
  if (rep->IsATypeOf(TabulatedCylinder))
    return std::make_unique<KORPtSurTabCyl>(iFactory, iPoint, iSurface);
  return nullptr;
}
