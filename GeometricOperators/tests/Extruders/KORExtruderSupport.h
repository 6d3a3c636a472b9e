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

// The largest |iDeviation(point)| over a 9 x 9 grid of the surface's limits, ends included.
inline double KORExtruderTestLargestDeviation(const KORSurface* iSurface,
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
