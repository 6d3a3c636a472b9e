#include "KORAdjustParamInSurface.h"

#include "KORGeoFactory.h"
#include "KORMathPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>

long AdjustParamInSurface(KORGeoFactory* iFactory, const KORSurface* iSurface, const KORSurParam& iParam,
                          KORSurParam& oAdjusted, const KORSurLimits* iLimits, double iTolerance)
{
  KORSurLimits largest;
  if (!iLimits)
  {
    iSurface->GetMaxLimits(largest);
    iLimits = &largest;
  }
  double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
  iLimits->GetExtremities(uMin, vMin, uMax, vMax);
  const double u = iParam.GetParamU();
  const double v = iParam.GetParamV();
  oAdjusted = iParam;
  if (uMin <= u && u <= uMax && vMin <= v && v <= vMax)
    return 1;
  const double tolerance = iTolerance == 0.0 ? iFactory->GetResolution() : iTolerance;
  const KORSurParam clamped(std::min(std::max(u, uMin), uMax), std::min(std::max(v, vMin), vMax), iSurface->GetParamReference());
  KORMathPoint point, onLimits;
  iSurface->EvalPoint(iParam, point);
  iSurface->EvalPoint(clamped, onLimits);
  if (point.SquareDistanceTo(onLimits) >= tolerance * tolerance)
    return 0;
  oAdjusted = clamped;
  return 1;
}
