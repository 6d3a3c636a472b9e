#include "Confusions/KORConfusionPointOnArc.h"

#include "Distances/KORDistanceMinPtCrvMk2.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"

bool KORIsPointOnArc(KORGeoFactory* iFactory, const KORMathPoint& iPoint, const KORCurve* iCurve,
                     const KORCrvLimits& iLimits, double iTolerance, KORCrvParam* oParam)
{
  KORDistanceMinPtCrvMk2 nearest(iFactory, iPoint, const_cast<KORCurve*>(iCurve), iLimits);
  nearest.SetMaxSqrDistMin(iTolerance * iTolerance);
  if (nearest.Run() != 0 || nearest.GetSqrDistance() > iTolerance * iTolerance)
    return false;
  if (oParam)
    *oParam = nearest.GetCrvParam();
  return true;
}
