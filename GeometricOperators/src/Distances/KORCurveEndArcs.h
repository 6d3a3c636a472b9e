#ifndef KORCurveEndArcs_h
#define KORCurveEndArcs_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"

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

#endif
