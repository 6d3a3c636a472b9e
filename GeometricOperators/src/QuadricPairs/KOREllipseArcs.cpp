#include "QuadricPairs/KOREllipseArcs.h"

#include "KORCrossingCylinderPair.h"
#include "KORMathSetOfPointsND.h"

#include <cmath>
#include <cstring>

namespace
{
// A placed point lies on its ellipse within a few roundings; a marched one is farther off.
constexpr double kOnArc = 1e-12;

bool SamePoint(const double* iA, const double* iB) { return std::memcmp(iA, iB, 4 * sizeof(double)) == 0; }

// Whether point iX lies on ellipse iEllipse at the angle its u1 gives.
bool OnEllipse(const KORCrossingCylinderPair& iPair, int iEllipse, const double* iX)
{
  double x[4];
  double derivative[4];
  iPair.Eval(iEllipse, iPair.ThetaOf(iX[0]), iX[2], x, derivative);
  for (int k = 1; k < 4; ++k)
    if (!(std::fabs(x[k] - iX[k]) <= kOnArc * (1.0 + std::fabs(iX[k]))))
      return false;
  return true;
}

// Whether every point of the track lies on ellipse iEllipse, u1 running strictly one way.
bool RunsAlong(const KORCrossingCylinderPair& iPair, int iEllipse, const KORMathSetOfPointsND& iTrack)
{
  const long count = iTrack.GetNumberOfPoints();
  const double sense = iTrack.GetPoint(count - 1)[0] > iTrack.GetPoint(0)[0] ? 1.0 : -1.0;
  for (long k = 0; k < count; ++k)
  {
    const double* x = iTrack.GetPoint(k);
    if ((k > 0 && !(sense * (x[0] - iTrack.GetPoint(k - 1)[0]) > 0.0)) || !OnEllipse(iPair, iEllipse, x))
      return false;
  }
  return true;
}
} // namespace

bool KORIsSameEllipseArc(const KORCrossingCylinderPair& iPair, const KORMathSetOfPointsND& iFirst,
                         const KORMathSetOfPointsND& iSecond)
{
  const long counts[2] = {iFirst.GetNumberOfPoints(), iSecond.GetNumberOfPoints()};
  if (counts[0] < 2 || counts[1] < 2 || iFirst.GetDimension() != 4 || iSecond.GetDimension() != 4)
    return false;
  const double* first[2] = {iFirst.GetPoint(0), iFirst.GetPoint(counts[0] - 1)};
  const double* second[2] = {iSecond.GetPoint(0), iSecond.GetPoint(counts[1] - 1)};
  const bool same = SamePoint(first[0], second[0]) && SamePoint(first[1], second[1]);
  const bool reversed = SamePoint(first[0], second[1]) && SamePoint(first[1], second[0]);
  if ((!same && !reversed) || first[0][0] == first[1][0])
    return false;
  // Both ellipses pass through the singular points: the arc must lie on one of them alone.
  int found = 0;
  for (int e = 0; e < 2; ++e)
    if (RunsAlong(iPair, e, iFirst) && RunsAlong(iPair, e, iSecond))
      ++found;
  return found == 1;
}
