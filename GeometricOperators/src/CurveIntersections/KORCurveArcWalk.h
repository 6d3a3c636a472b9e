#ifndef KORCurveArcWalk_h
#define KORCurveArcWalk_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"

// Visits the arcs of a curve from the arc of iStart to the arc of iEnd, calling iVisit(arc, low, high)
// with the local interval of each: from iStart's local value on the first arc, up to iEnd's on the
// last, the arc's own ends elsewhere. Ends running across the closure of a periodic curve go up to
// the last arc of its maximum limits and on from the first.
template <class Visit>
void KORVisitArcs(const KORCurve* iCurve, const KORCrvParam& iStart, const KORCrvParam& iEnd, Visit&& iVisit)
{
  const long startArc = iStart.GetArcNumber();
  const long endArc = iEnd.GetArcNumber();
  const bool across = endArc < startArc || (endArc == startArc && iEnd.GetLocalParam() < iStart.GetLocalParam());
  long firstArc = startArc;
  long lastArc = endArc;
  if (across)
  {
    KORCrvLimits maxLimits;
    iCurve->GetMaxLimits(maxLimits);
    firstArc = maxLimits.GetLowArcNumber();
    lastArc = maxLimits.GetHighArcNumber();
  }
  const long count = across ? (lastArc - startArc + 1) + (endArc - firstArc + 1) : endArc - startArc + 1;
  KORCrvLimits arcLimits;
  long arc = startArc;
  for (long k = 0; k < count; ++k, arc = arc == lastArc && across ? firstArc : arc + 1)
  {
    iCurve->GetInternalMaxLimits(arc, arcLimits);
    const double low = k == 0 ? iStart.GetLocalParam() : arcLimits.GetLowLocalParam();
    const double high = k == count - 1 ? iEnd.GetLocalParam() : arcLimits.GetHighLocalParam();
    if (low <= high)
      iVisit(arc, low, high);
  }
}

#endif
