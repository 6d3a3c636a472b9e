#include "KORGeodesicMarch.h"

#include "GeodesicDifferentialMk2.h"
#include "KORGeodesicResultMk2.h"
#include "KORMathBox.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <cmath>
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

// States a march records at most, over all its pieces: beyond them it gives up (a geodesic that
// never meets the border, or winds across a seam for ever).
constexpr long GeodesicMaxStates = 100000;

// A length over which the geodesic surely meets the border of a flat domain: a few diagonals of the
// surface's box; 0 when the box gives none.
double GeodesicStretch(const KORSurface& iSurface)
{
  KORMathBox box;
  iSurface.GetBoundingBox(box);
  if (box.IsEmpty())
    return 0.0;
  const double diagonal = (box.GetHigh() - box.GetLow()).Norm();
  return std::isfinite(diagonal) && diagonal > 0.0 ? 4.0 * diagonal : 0.0;
}

// Integrates from iFrom to iTo as one piece, in stretches of at most iStretch: the solver sizes its
// steps, its smallest one too, by the span it is given, and over a span far longer than the surface
// it could no longer step up to the border.
KORMathDiagnostic GeodesicSolve(GeodesicDifferentialMk2& ioSystem, KORSurface& iSurface, double iU, double iV,
                                KORMathVector iDirection, double iFrom, double iTo, double iStretch,
                                const KORMathIntervalND& iBox, KORMathSetOfPointsND& oStates,
                                KORMathSetOfPointsND& oLengths, long& oEndCode)
{
  if (!(iStretch > 0.0) || !(iTo - iFrom > iStretch))
    return ioSystem.Solve(iU, iV, iDirection, iFrom, iTo, iBox, oStates, oLengths, oEndCode);
  oStates.Reset();
  oLengths.Reset();
  double from = iFrom;
  for (;;)
  {
    const double to = iTo - from > iStretch ? from + iStretch : iTo;
    KORMathSetOfPointsND states(4), lengths(1);
    const KORMathDiagnostic diagnostic =
      ioSystem.Solve(iU, iV, iDirection, from, to, iBox, states, lengths, oEndCode);
    if (diagnostic != 0)
      return diagnostic;
    // Each stretch starts at the state the last one ended at: that state is kept once.
    for (long i = oStates.GetNumberOfPoints() > 0 ? 1 : 0; i < states.GetNumberOfPoints(); ++i)
    {
      oStates.AddPoint(states.GetPoint(i));
      oLengths.AddPoint(lengths.GetPoint(i));
    }
    const long count = oStates.GetNumberOfPoints();
    if (oEndCode == 1 || to == iTo)
      return 0;
    if (count > GeodesicMaxStates)
      return 4;
    const double* last = oStates.GetPoint(count - 1);
    double speed[2];
    if (!GeodesicDifferentialMk2::Tangent(iSurface, last, speed, &iDirection))
      return 4;
    iU = last[0];
    iV = last[1];
    from = oLengths.GetPoint(count - 1)[0];
  }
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
  const double stretch = GeodesicStretch(*iSurface);
  long recorded = 0;
  bool first = true;
  for (;;)
  {
    auto states = std::make_unique<KORMathSetOfPointsND>(4);
    auto lengths = std::make_unique<KORMathSetOfPointsND>(1);
    long endCode = 0;
    const double from = reached.length;
    reached.diagnostic = GeodesicSolve(system, *iSurface, reached.u, reached.v, direction, from, iLength, stretch, box,
                                       *states, *lengths, endCode);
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
    recorded += count;
    if (recorded > GeodesicMaxStates)
    {
      reached.diagnostic = 4;
      return reached;
    }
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
