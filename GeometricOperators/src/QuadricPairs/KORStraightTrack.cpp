#include "QuadricPairs/KORStraightTrack.h"

#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "QuadricPairs/KORTrackGroups.h"

#include <algorithm>
#include <cmath>

namespace
{
// The marching's own constant: two points within 1e-9 (1 + |x|) are one.
constexpr double kEqualPoints = 1e-9;
constexpr long kMaxPoints = 100000;

double PointTolerance(const double* iX)
{
  return kEqualPoints * (1.0 + std::sqrt(iX[0] * iX[0] + iX[1] * iX[1] + iX[2] * iX[2] + iX[3] * iX[3]));
}

// Whether x lies within a few tolerances of a face of the box, on either side.
bool NearFace(const KORMathIntervalND& iBox, const double* iX)
{
  const double band = 1e3 * PointTolerance(iX);
  for (long j = 0; j < 4; ++j)
    if (std::fabs(iX[j] - iBox.GetMin(j)) <= band || std::fabs(iX[j] - iBox.GetMax(j)) <= band)
      return true;
  return false;
}
} // namespace

bool KORPlaceStraightTrack(const KORMathIntervalND& iBox, const double iStart[4], const double iDirection[4],
                           double iMinStep, double iMaxStep, KORMathSetOfPointsNDWithVectors& ioTrack)
{
  if (!(iBox.Width() > 0.0) || !(iMaxStep >= iMinStep) || !(iMinStep > 0.0))
    return false;
  double x[4] = {iStart[0], iStart[1], iStart[2], iStart[3]};
  double step = std::clamp(0.25 * iMaxStep, iMinStep, iMaxStep);
  for (long count = 0; count < kMaxPoints; ++count)
  {
    double y[4];
    double next = HUGE_VAL;
    for (;;)
    {
      for (int j = 0; j < 4; ++j)
        y[j] = x[j] + step * iDirection[j];
      if (step <= iMinStep || KORTrackGroupsAccept(iBox, iMaxStep, 0.0, x, y, iDirection, nullptr, step, next))
        break;
      step = std::max(iMinStep, 0.5 * step);
    }
    if (NearFace(iBox, y))
      return false;
    if (!iBox.ContainsPoint(y, PointTolerance(y)))
      return true;
    ioTrack.AddPointWithVector(y, iDirection);
    std::copy(y, y + 4, x);
    // The track does not turn: the ideal step is the largest.
    step = std::clamp(std::min({iMaxStep, 2.0 * step, next}), iMinStep, iMaxStep);
  }
  return false;
}
