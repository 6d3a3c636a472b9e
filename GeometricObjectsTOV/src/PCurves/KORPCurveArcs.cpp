#include "KORPCurveArcs.h"

#include "KORCrvLimits.h"
#include "KORCurveTOV.h"
#include "KORKnotVector.h"

long KORPCurveRealArc(const KORKnotVector* iKnots, long iArc)
{
  if (!iKnots || !iKnots->IsPeriodic() || iKnots->GetNumberOfArcs() <= 0)
    return iArc;
  const long arcs = iKnots->GetNumberOfArcs();
  const long offset = iKnots->GetIndexOffset();
  const long internal = ((iArc + offset - 1) % arcs + arcs) % arcs + 1;
  return internal - offset;
}

std::vector<double> KORPCurveBreakPoints(const KORCurveTOV& iCurve, long& oFirstArc)
{
  KORCrvLimits maxLimits;
  iCurve.GetMaxLimits(maxLimits);
  oFirstArc = maxLimits.GetLowArcNumber();
  const long count = maxLimits.GetHighArcNumber() - oFirstArc + 1;
  std::vector<double> breakPoints;
  breakPoints.reserve(static_cast<std::size_t>(count + 1));
  for (long arc = oFirstArc; arc < oFirstArc + count; ++arc)
  {
    KORCrvLimits arcLimits;
    iCurve.GetInternalMaxLimits(arc, arcLimits);
    breakPoints.push_back(arcLimits.GetLowParam() - arcLimits.GetLowLocalParam());
  }
  breakPoints.push_back(count == 1 ? breakPoints.front() + 1.0 : maxLimits.GetHighParam());
  return breakPoints;
}
