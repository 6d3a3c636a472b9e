#ifndef KORExtruderSupport_h
#define KORExtruderSupport_h

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORSimCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "Support/KORSurfaceGridDeviation.h"

#include <algorithm>
#include <cmath>
#include <functional>

// A curve as the edge curve of its one piece, with its limits.
struct KORExtruderTestEdge
{
  KORExtruderTestEdge(KORGeoFactory* iFactory, KORCurve* iCurve) : edge(iFactory->CreateSimCurve(iCurve))
  {
    edge->GetLimits(limits);
  }
  KOREdgeCurve* edge;
  KORCrvLimits limits;
};

inline KORMathAxis KORExtruderTestWorld()
{
  return KORMathAxis(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                     KORMathVector(0., 0., 1.));
}

#endif
