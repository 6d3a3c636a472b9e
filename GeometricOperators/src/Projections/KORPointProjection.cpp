#include "Projections/KORPointProjection.h"

#include "KORProjectionPtSurImp.h"

std::unique_ptr<KORProjectionPtSur> KORNewPointProjection(KORGeoFactory* iFactory, const KORPoint* iPoint,
                                                          const KORSurface* iSurface,
                                                          const KORMathDirection* iDirection)
{
  return std::make_unique<KORProjectionPtSurImp>(iFactory, iPoint, iSurface, iDirection);
}
