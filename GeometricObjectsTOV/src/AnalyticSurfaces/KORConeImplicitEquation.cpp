#include "KORConeImplicitEquation.h"

#include "KORGeoThrow.h"
#include "KORMathConstants.h"

#include <cmath>

namespace
{
// The form, once the angle is known to have a cosine and a sine.
KORMathConeImplicit KORConeImplicitForm(const KORMathPoint& iOrigin, const KORMathVector& iAxis, double iStartRadius,
                                        double iCosAlpha, double iSinAlpha)
{
  if (std::fabs(iCosAlpha) < KOREpsilon)
    KORGeoThrowInputError(0x20008, "Cos(Angle) ", KOREpsilon);
  if (std::fabs(iSinAlpha) < KOREpsilon)
    KORGeoThrowInputError(0x20008, "Sin(Angle) ", KOREpsilon);
  return KORMathConeImplicit(iOrigin, iAxis, iStartRadius, iCosAlpha, iSinAlpha);
}
} // namespace

KORConeImplicitEquation::KORConeImplicitEquation(const KORMathPoint& iOrigin, const KORMathVector& iAxis,
                                                 double iStartRadius, double iCosAlpha, double iSinAlpha)
  : KORImplicitEquationOf(KORConeImplicitForm(iOrigin, iAxis, iStartRadius, iCosAlpha, iSinAlpha))
{
}
