#include "SurfaceIntersections/KORSurSurCleaningSteps.h"

#include "KORMathImplicitSystem.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <algorithm>
#include <vector>

namespace
{
double TrackDot(long iDimension, const double* iA, const double* iB)
{
  double sum = 0.0;
  for (long c = 0; c < iDimension; ++c)
    sum += iA[c] * iB[c];
  return sum;
}
} // namespace

KORMathSetOfPointsNDWithVectors* KORCutTrackAt(const KORMathSetOfPointsNDWithVectors& iTrack,
                                               const KORMathImplicitSystem& iSystem, const double* iPoint, int iSide)
{
  const long count = iTrack.GetNumberOfPoints();
  if (!iTrack.IsContaining(iPoint, 100.0))
    return nullptr;
  // The containment answers the first segment within its tolerance; the cut needs the nearest.
  long segment = -1, next = -1;
  iTrack.GetClosestPoints(iPoint, segment, next);
  if (segment < 0 || segment >= count - 1)
    return nullptr;
  if ((iSide < 0 && segment < 1) || (iSide > 0 && count - segment < 3))
    return nullptr;
  const long dimension = iTrack.GetDimension();
  std::vector<double> tangent(dimension);
  if (iSystem.EvalTangent(iPoint, tangent.data()) != 0)
    return nullptr;
  // The neighbour kept beside iPoint gives the way the track runs.
  const long neighbour = iSide < 0 ? segment - 1 : segment + 1;
  if (TrackDot(dimension, tangent.data(), iTrack.GetVector(neighbour)) < 0.0)
    for (double& value : tangent)
      value = -value;
  auto* cut = new KORMathSetOfPointsNDWithVectors(dimension, iSide < 0 ? segment + 1 : count - segment);
  const long first = iSide < 0 ? 0 : segment + 1;
  const long last = iSide < 0 ? segment - 1 : count - 1;
  if (iSide > 0)
    cut->AddPointWithVector(iPoint, tangent.data());
  for (long k = first; k <= last; ++k)
    cut->AddPointWithVector(iTrack.GetPoint(k), iTrack.GetVector(k));
  if (iSide < 0)
    cut->AddPointWithVector(iPoint, tangent.data());
  return cut;
}

void KORChainCurveEnds(const std::vector<long>& iEndIndexes, std::vector<std::vector<long>>& oLoops)
{
  oLoops.clear();
  const long ends = static_cast<long>(iEndIndexes.size());
  std::vector<bool> taken(ends, false);
  const auto lowestFree = [&](bool iAnyIndex, long iIndex) {
    for (long e = 0; e < ends; ++e)
      if (!taken[e] && (iAnyIndex || iEndIndexes[e] == iIndex))
        return e;
    return -1L;
  };
  std::vector<long> chain;
  for (long d = lowestFree(true, 0); d >= 0; d = lowestFree(true, 0))
  {
    chain.assign(1, d / 2);
    taken[d] = true;
    for (;;)
    {
      const long f = lowestFree(false, iEndIndexes[d]);
      if (f < 0)
        break;
      taken[f] = true;
      d = f ^ 1;
      taken[d] = true;
      if (d / 2 == chain.front())
      {
        oLoops.push_back(chain);
        break;
      }
      chain.push_back(d / 2);
    }
  }
}

void KORChainOrientations(long iCount, const long* iStartIndexes, const long* iEndIndexes, short* oOrientations)
{
  oOrientations[0] = 1;
  long running = iEndIndexes[0];
  if (iCount > 1 && (iStartIndexes[0] == iStartIndexes[1] || iStartIndexes[0] == iEndIndexes[1]))
  {
    oOrientations[0] = -1;
    running = iStartIndexes[0];
  }
  for (long k = 1; k < iCount; ++k)
  {
    const bool along = iStartIndexes[k] == running;
    oOrientations[k] = along ? 1 : -1;
    running = along ? iEndIndexes[k] : iStartIndexes[k];
  }
}
