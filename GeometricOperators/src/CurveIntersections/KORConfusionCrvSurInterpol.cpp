#include "CurveIntersections/KORConfusionCrvSurInterpol.h"

#include "CurveIntersections/KORConfusionCrvSurToleranceSystem.h"
#include "CurveIntersections/KORCurveSurfaceGap.h"
#include "KORMathConstants.h"

KORConfusionCrvSurInterpol::KORConfusionCrvSurInterpol(const KORMathFunctionXY* const iSurface[3],
                                                       const KORMathFunctionX* const iCurve[3],
                                                       KORMathImplicitSystem* iSystem, const KORMathIntervalND* iBox,
                                                       double iTolerance)
  : KORMathCleverInterpol(3, iSystem, iBox, iTolerance * iTolerance, 0.0)
  , _surface{iSurface[0], iSurface[1], iSurface[2]}
  , _curve{iCurve[0], iCurve[1], iCurve[2]}
{
}

double KORConfusionCrvSurInterpol::Quality(const double* iX)
{
  KORCurveSurfaceGap at;
  at.Read(_curve, iX[0], KORMathFunctionX::OptionValue, _surface, iX[1], iX[2], KORMathFunctionXY::OptionFirstDeriv);
  const double* gap = at.gap;
  const KORSurfacePointJet& surface = at.surface;
  double e = KORDot3(surface.u, surface.u);
  double g = KORDot3(surface.v, surface.v);
  if (e < KOREpsg)
    e = 1.0;
  if (g < KOREpsg)
    g = 1.0;
  const double alongU = KORDot3(gap, surface.u);
  const double alongV = KORDot3(gap, surface.v);
  return 0.5 * (alongU * alongU / e + alongV * alongV / g) + 0.009 * KORDot3(gap, gap);
}

bool KORComputeConfusionQuinticData(const KORMathFunctionX* const iCurve[3],
                                    const KORMathFunctionXY* const iSurface[3], const KORMathIntervalND& iDomain,
                                    double iTolerance, const KORMathSetOfPointsNDWithVectors& iTrack,
                                    KORMathSetOfPointsND& oParameters, KORMathSetOfPointsND& oPoints,
                                    KORMathSetOfPointsND& oFirst, KORMathSetOfPointsND& oSecond)
{
  KORConfusionCrvSurToleranceSystem system(iCurve, iSurface, iTolerance, 1.0, iTolerance);
  KORConfusionCrvSurInterpol interpolation(iSurface, iCurve, &system, &iDomain, 0.1 * iTolerance);
  return interpolation.Run(iTrack, oParameters, oPoints, oFirst, oSecond) == 0;
}
