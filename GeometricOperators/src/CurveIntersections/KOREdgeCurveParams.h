#ifndef KOREdgeCurveParams_h
#define KOREdgeCurveParams_h

#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORPointOnEdgeCurve.h"

// Global parameters of the curves of an edge curve, as the edge-curve/surface intersection reads them.

inline double KORGlobalParamOfPoint(const KORPointOnEdgeCurve* iPoint, const KORCurve* iCurve)
{
  KORCrvParam param;
  iPoint->GetParamOn(iCurve, param);
  return param.GetParam();
}

inline KORCrvParam KORCurveParamAt(const KORCurve* iCurve, double iGlobal)
{
  KORCrvParam param;
  iCurve->CreateParam(iGlobal, param);
  return param;
}

// The global parameter on iTo of the point at iGlobal on iFrom, both curves of iEdgeCurve (or it).
inline double KOREquivalentParam(const KOREdgeCurve* iEdgeCurve, const KORCurve* iFrom, double iGlobal,
                                 const KORCurve* iTo)
{
  KORCrvParam image;
  iEdgeCurve->GetEquivalentPoint(KORCurveParamAt(iFrom, iGlobal), iFrom, iTo, image, 1);
  return image.GetParam();
}

#endif
