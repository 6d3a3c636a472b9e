#include "QuadricPairs/KORStraightTrack.h"

#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <algorithm>
#include <cmath>

namespace
{
// The marching's own constants: two points within 1e-9 (1 + |x|) are one; a group moving less than 1e-3 of its share of
// a step keeps no direction.
constexpr double kEqualPoints = 1e-9;
constexpr double kStillGroup = 1e-3;
constexpr long kMaxPoints = 100000;

double PointTolerance(const double* iX)
{
  return kEqualPoints * (1.0 + std::sqrt(iX[0] * iX[0] + iX[1] * iX[1] + iX[2] * iX[2] + iX[3] * iX[3]));
}

double Norm2(const double* iA, const double* iB)
{
  return std::sqrt((iA[0] - iB[0]) * (iA[0] - iB[0]) + (iA[1] - iB[1]) * (iA[1] - iB[1]));
}

// The groups (U1, V1) and (U2, V2): whether a step is short enough for each, and the next step each allows.
bool GroupsAccept(const KORMathIntervalND& iBox, double iMaxStep, const double* iFrom, const double* iTo,
                  const double* iDirection, double iStep, double& oNext)
{
  const double width = iBox.Width();
  oNext = HUGE_VAL;
  for (int g = 0; g < 2; ++g)
  {
    const int first = 2 * g;
    const double share =
      std::max(iBox.GetMax(first) - iBox.GetMin(first), iBox.GetMax(first + 1) - iBox.GetMin(first + 1)) / width;
    const double chord = Norm2(iFrom + first, iTo + first);
    const double along = std::hypot(iDirection[first], iDirection[first + 1]);
    if (!(chord > kStillGroup * share * iStep) || !(along > kEqualPoints))
      continue;
    const double largest = iMaxStep * share;
    if (chord > largest * (1.0 + 1e-9))
      return false;
    oNext = std::min(oNext, largest * iStep / chord);
  }
  return true;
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
      if (step <= iMinStep || GroupsAccept(iBox, iMaxStep, x, y, iDirection, step, next))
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
