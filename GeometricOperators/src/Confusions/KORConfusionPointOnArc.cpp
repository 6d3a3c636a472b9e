#include "Confusions/KORConfusionPointOnArc.h"

#include "Inclusions/KORInclusionPtCrvMk2.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"

bool KORIsPointOnArc(KORGeoFactory* iFactory, const KORMathPoint& iPoint, const KORCurve* iCurve,
                     const KORCrvLimits& iLimits, double iTolerance, KORCrvParam* oParam)
{
  KORInclusionPtCrvMk2 inclusion(iFactory, iPoint, const_cast<KORCurve*>(iCurve), iTolerance, iLimits);
  inclusion.Run();
  bool found = false;
  double nearest = 0.0;
  while (inclusion.NextPoint())
  {
    const double distance = inclusion.GetDistance();
    if (found && distance >= nearest)
      continue;
    found = true;
    nearest = distance;
    if (oParam)
      inclusion.GetCrvParam(*oParam);
  }
  return found;
}
