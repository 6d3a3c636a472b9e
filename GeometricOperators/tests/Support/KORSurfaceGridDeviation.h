#ifndef KORSurfaceGridDeviation_h
#define KORSurfaceGridDeviation_h

#include "KORMathPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <functional>

// The largest |iDeviation(point)| over a 9 x 9 grid of the surface's limits, ends included.
inline double KORLargestDeviationOnGrid(const KORSurface* iSurface,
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
