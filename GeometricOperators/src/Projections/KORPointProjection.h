#ifndef KORPointProjection_h
#define KORPointProjection_h

#include "KORProjectionPtSur.h"

#include <memory>

class KORMathDirection;
class KORPoint;
class KORSurface;

// The point/surface projection operator of a point onto a surface, not run yet, for the projections
// of curves that look for their start points with it.
std::unique_ptr<KORProjectionPtSur> KORNewPointProjection(KORGeoFactory* iFactory, const KORPoint* iPoint,
                                                          const KORSurface* iSurface,
                                                          const KORMathDirection* iDirection);

#endif
