#ifndef KORExtrudeDefTestSupport_h
#define KORExtrudeDefTestSupport_h

#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "Support/KORSurfaceGridDeviation.h"

#include <algorithm>
#include <cmath>
#include <functional>

// The world frame.
inline KORMathAxis KORExtrudeTestWorld()
{
  return KORMathAxis(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                     KORMathVector(0., 0., 1.));
}

// The arc of the circle about iCentre in the plane of (iFirst, iSecond) from iStart to iEnd (radians).
inline KORCircle* KORExtrudeTestArc(KORGeoFactory* iFactory, const KORMathPoint& iCentre, const KORMathVector& iFirst,
                                    const KORMathVector& iSecond, double iRadius, double iStart, double iEnd)
{
  return iFactory->CreateCircle(iRadius, KORMathPlane(iCentre, iFirst, iSecond), iStart, iEnd);
}

#endif
