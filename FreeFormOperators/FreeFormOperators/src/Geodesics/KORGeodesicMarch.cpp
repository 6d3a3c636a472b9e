#include "KORGeodesicMarch.h"

#include "GeodesicDifferentialMk2.h"
#include "KORGeodesicResultMk2.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <memory>

namespace
{
void GeodesicAppend(KORGeodesicResultMk2*& ioHead, KORGeodesicResultMk2* iPiece)
{
  if (!ioHead)
    ioHead = iPiece;
  else
    ioHead->GetLast()->SetNext(iPiece);
}

// Moves a parameter on a seam of a closed direction to the other side; false when it is on none.
bool GeodesicWrap(double& ioValue, double iLow, double iHigh)
{
  if (ioValue == iLow)
    ioValue = iHigh;
  else if (ioValue == iHigh)
    ioValue = iLow;
  else
    return false;
  return true;
}
} // namespace

KORGeodesicReached KORGeodesicMarch(KORSurface* iSurface, const KORSurLimits* iLimits, bool iAcrossSeam, double iU,
                                    double iV, const KORMathVector& iDirection, double iLength, double iResolution,
                                    KORGeodesicResultMk2*& ioHead)
{
  KORSurLimits limits;
  if (iLimits)
    limits = *iLimits;
  else
    iSurface->GetLimits(limits);
  double low[2] = {0.0, 0.0}, high[2] = {0.0, 0.0};
  limits.GetExtremities(low[0], low[1], high[0], high[1]);
  const KORMathIntervalND box(2, low, high);
  const bool closed[2] = {iSurface->IsClosedU() != 0, iSurface->IsClosedV() != 0};

  GeodesicDifferentialMk2 system(iSurface);
  KORGeodesicReached reached{0, iU, iV, 0.0};
  KORMathVector direction = iDirection;
  bool first = true;
  for (;;)
  {
    auto states = std::make_unique<KORMathSetOfPointsND>(4);
    auto lengths = std::make_unique<KORMathSetOfPointsND>(1);
    long endCode = 0;
    const double from = reached.length;
    reached.diagnostic =
      system.Solve(reached.u, reached.v, direction, from, iLength, box, *states, *lengths, endCode);
    const long count = states->GetNumberOfPoints();
    if (count > 0)
    {
      const double* last = states->GetPoint(count - 1);
      reached.u = last[0];
      reached.v = last[1];
      reached.length = lengths->GetPoint(count - 1)[0];
    }
    if (reached.diagnostic != 0 || count == 0)
      return reached;
    double state[4];
    states->GetPoint(count - 1, state);
    GeodesicAppend(ioHead, new KORGeodesicResultMk2(iSurface, std::move(states), std::move(lengths)));
    // After the first piece (which may start on the seam and leave at once), a piece that adds no more
    // than the resolution would only bounce between the two sides of the seam.
    const bool grew = reached.length - from > iResolution;
    if (endCode != 1 || !iAcrossSeam || (!grew && !first))
      return reached;
    first = false;
    double speed[2];
    if (!GeodesicDifferentialMk2::Tangent(*iSurface, state, speed, &direction))
      return reached;
    bool wrapped = false;
    if (closed[0])
      wrapped = GeodesicWrap(reached.u, low[0], high[0]) || wrapped;
    if (closed[1])
      wrapped = GeodesicWrap(reached.v, low[1], high[1]) || wrapped;
    if (!wrapped)
      return reached;
  }
}
