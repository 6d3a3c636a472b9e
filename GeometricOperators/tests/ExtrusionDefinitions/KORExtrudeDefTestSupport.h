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

// The largest |iDeviation(point)| over a 9 x 9 grid of the surface's limits, ends included.
inline double KORExtrudeTestLargestDeviation(const KORSurface* iSurface,
                                             const std::function<double(const KORMathPoint&)>& iDeviation)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double largest = 0.;
  for (int i = 0; i <= 8; ++i)
  {
    for (int j = 0; j <= 8; ++j)
    {
      KORMathPoint point;
      iSurface->EvalPoint(KORSurParam(i / 8., j / 8., limits), point);
      largest = std::max(largest, std::fabs(iDeviation(point)));
    }
  }
  return largest;
}

#endif
