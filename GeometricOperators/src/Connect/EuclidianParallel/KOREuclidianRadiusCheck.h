#ifndef KOREuclidianRadiusCheck_h
#define KOREuclidianRadiusCheck_h

#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"

#include <cmath>

// A parallel's or a corner's radius is a distance: a negative one would be taken for its size, and a
// NaN or an infinite one makes no curve. Refused as a fillet's radius is.
inline void KORCheckEuclidianRadius(double iRadius)
{
  if (!std::isfinite(iRadius) || !(iRadius >= KOREpsilon))
    KORGeoOpThrowInError("GeoOpInSweepInvalidRadius_ERR_3007");
}

#endif
