#ifndef KORCurveEndArcs_h
#define KORCurveEndArcs_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"

// Where the curve searches stand on arcs: ends moved off empty arcs, an arc's range within a search,
// and an arc's coordinate functions.

// An arc with empty limits cannot hold a search's ends: they move onto the neighbouring arcs. Ends
// on one arc, or an empty arc with no neighbour inside the range, stay as they are.
inline void KORMoveEndsOffEmptyArcs(const KORCurve* iCurve, KORCrvParam& ioStart, KORCrvParam& ioEnd)
{
  if (ioStart.GetArcNumber() >= ioEnd.GetArcNumber())
    return;
  KORCrvLimits limits;
  iCurve->GetInternalMaxLimits(ioStart.GetArcNumber(), limits);
  if (limits.IsEmpty())
  {
    iCurve->GetInternalMaxLimits(ioStart.GetArcNumber() + 1, limits);
    limits.GetLow(ioStart);
  }
  iCurve->GetInternalMaxLimits(ioEnd.GetArcNumber(), limits);
  if (limits.IsEmpty() && ioEnd.GetArcNumber() > ioStart.GetArcNumber())
  {
    iCurve->GetInternalMaxLimits(ioEnd.GetArcNumber() - 1, limits);
    limits.GetHigh(ioEnd);
  }
}

// The local values of arc iArc (of limits iArcLimits) from iStart to iEnd; false when it holds none.
inline bool KORArcRangeWithin(long iArc, const KORCrvLimits& iArcLimits, const KORCrvParam& iStart,
                              const KORCrvParam& iEnd, double& oLow, double& oHigh)
{
  oLow = iArc == iStart.GetArcNumber() ? iStart.GetLocalParam() : iArcLimits.GetLowLocalParam();
  oHigh = iArc == iEnd.GetArcNumber() ? iEnd.GetLocalParam() : iArcLimits.GetHighLocalParam();
  return oLow <= oHigh;
}

// The coordinate functions of one arc of a curve, valid while the curve's equations are in use.
struct KORArcEquation
{
  KORArcEquation(const KORCurve* iCurve, long iArc) { iCurve->GetEquation(iArc, x, y, z); }

  const KORMathFunctionX* x = nullptr;
  const KORMathFunctionX* y = nullptr;
  const KORMathFunctionX* z = nullptr;
};

#endif
