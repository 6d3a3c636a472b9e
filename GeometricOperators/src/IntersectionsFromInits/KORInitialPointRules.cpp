#include "IntersectionsFromInits/KORInitialPointRules.h"

#include "KORSurParam.h"
#include "KORSurface.h"

KORBorderTangent KORChooseBorderTangent(const double* iLow, const double* iHigh, const double* iPoint,
                                        const double* iTangent, double iResolution)
{
  const double squareResolution = iResolution * iResolution;
  // Every face is kept, not the last one met: a corner point entering through one face and leaving
  // through the other is rejected, where keeping one face would start the march outside.
  bool enters = false;
  bool leaves = false;
  for (int j = 0; j < 4; ++j)
  {
    const double t = iTangent[j];
    if (t * t <= squareResolution)
      continue;
    const double fromLow = iPoint[j] - iLow[j];
    const double fromHigh = iPoint[j] - iHigh[j];
    if (fromLow * fromLow < squareResolution)
      (t > 0. ? enters : leaves) = true;
    else if (fromHigh * fromHigh < squareResolution)
      (t < 0. ? enters : leaves) = true;
  }
  if (enters && leaves)
    return KORBorderTangent::Reject;
  if (enters)
    return KORBorderTangent::Keep;
  return leaves ? KORBorderTangent::Reverse : KORBorderTangent::BothWays;
}

KORSurSurPointFrame KOREvalSurSurPointFrame(const KORSurface* const iSurfaces[2], const double* iPoint)
{
  KORSurSurPointFrame frame;
  KORSurParam param;
  for (long s = 0; s < 2; ++s)
  {
    iSurfaces[s]->CreateParam(iPoint[2 * s], iPoint[2 * s + 1], param);
    iSurfaces[s]->EvalFirstDeriv(param, frame.du[s], frame.dv[s]);
    iSurfaces[s]->EvalNormal(param, frame.normal[s]);
  }
  return frame;
}
