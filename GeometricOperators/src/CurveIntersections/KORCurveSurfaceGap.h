#ifndef KORCurveSurfaceGap_h
#define KORCurveSurfaceGap_h

#include "Distances/KORDistanceJets.h"

// A curve point C(t) and a surface point S(u, v) read together with their derivatives to the orders
// the masks ask, and the gap C - S between them, which the curve/surface systems are written on.
struct KORCurveSurfaceGap
{
  KORCurveJet curve;
  KORSurfacePointJet surface;
  double gap[3] = {0.0, 0.0, 0.0};

  void Read(const KORMathFunctionX* const (&iCurve)[3], double iT, long iCurveMask,
            const KORMathFunctionXY* const (&iSurface)[3], double iU, double iV, long iSurfaceMask)
  {
    curve.Read(iCurve, iT, iCurveMask);
    surface.Read(iSurface, iU, iV, iSurfaceMask);
    for (int k = 0; k < 3; ++k)
      gap[k] = curve.p[k] - surface.p[k];
  }
};

#endif
