// Signatures, crossings, linearity and containment of a result curve.
#include "KORSurSurResultCurve.h"

KORIntersectionSign KORSurSurResultCurve::GetSignatureOn(KORSurface* iSurface)
{
  return _signatures[GetSurfaceIndex(iSurface)];
}

KORIntersectionCrossing KORSurSurResultCurve::GetCrossingOn(KORSurface* iSurface)
{
  return _crossings[GetSurfaceIndex(iSurface)];
}

long KORSurSurResultCurve::IsLinear() { return 0; }

long KORSurSurResultCurve::IsContaining(const double*) { return 0; }

long KORSurSurResultCurve::EliminateInit(KORSurSurResultPoint*, double, unsigned char) { return 0; }

double KORSurSurResultCurve::EvalLocalSignature(const double*, const double*, double, double& oRatio,
                                                long& oOrientation) const
{
  oRatio = -1.;
  oOrientation = 0;
  return 0.;
}

long KORSurSurResultCurve::EvalCurvatures(const double*, const double*, double oCurvatures[2]) const
{
  oCurvatures[0] = 0.;
  oCurvatures[1] = 0.;
  return 0;
}
