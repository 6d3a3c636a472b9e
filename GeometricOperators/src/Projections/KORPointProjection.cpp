#include "Projections/KORPointProjection.h"

#include "KORCreateProjection.h"

std::unique_ptr<KORProjectionPtSur> KORNewPointProjection(KORGeoFactory* iFactory, const KORPoint* iPoint,
                                                          const KORSurface* iSurface,
                                                          const KORMathDirection* iDirection)
{
  // The operator reads its inputs only.
  return std::unique_ptr<KORProjectionPtSur>(CreateProjection(iFactory, const_cast<KORPoint*>(iPoint),
                                                              const_cast<KORSurface*>(iSurface),
                                                              const_cast<KORMathDirection*>(iDirection), ADVANCED));
}
