#ifndef KORBenchFittingCurve_h
#define KORBenchFittingCurve_h

#include "KORMathSetOfPointsNDTwoTangents.h"

#include <cmath>

// The point sets of the fitting and smoothing benchmarks: iCount points of the closed-looking curve
// (10 cos s + 2 cos 3s, 10 sin s - 2 sin 3s, 3 sin 2s), s in [0, 1.9 pi].
inline KORMathSetOfPointsNDTwoTangents KORFittingBenchPoints(long iCount)
{
  KORMathSetOfPointsNDTwoTangents points(3, iCount);
  for (long i = 0; i < iCount; ++i)
  {
    const double s = 1.9 * M_PI * static_cast<double>(i) / static_cast<double>(iCount - 1);
    const double point[3] = {10. * std::cos(s) + 2. * std::cos(3. * s), 10. * std::sin(s) - 2. * std::sin(3. * s),
                             3. * std::sin(2. * s)};
    points.AddPoint(point);
  }
  return points;
}

#endif
