#ifndef KORDistanceStationarity_h
#define KORDistanceStationarity_h

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>

// Whether a minimiser's answer is a true extremal place of the distance between two geometries:
// the segment between the feet is normal to each, or its foot lies on a real border. A bound of the
// parameter box that is only a seam of a closed geometry or a pole is no border: an answer stuck
// there is an artefact of the parametrisation.

// Cosine below which the segment counts as normal: the minimiser's answers reach about 1e-8.
inline constexpr double KORDistanceNormalCosine = 1e-6;

// Feet that coincide: where the geometries meet, the distance is zero, its least value, and the
// direction of a gap of rounding size is noise that no test of the normals can accept.
inline bool KORDistanceGapIsZero(const KORMathPoint& iFoot, const KORMathVector& iGap)
{
  return iGap.Norm() <= KOREpsg * ((iFoot - KORMathO).Norm() + 1.0);
}

inline bool KORDistanceAtBound(double iValue, double iLow, double iHigh)
{
  const double tolerance = 1e-9 * (iHigh - iLow + 1.0);
  return std::fabs(iValue - iLow) <= tolerance || std::fabs(iValue - iHigh) <= tolerance;
}

// iGap: from the curve point to the other foot, or the reverse.
inline bool KORDistanceExtremalOnCurve(const KORCurve& iCurve, const KORCrvParam& iT, const KORCrvLimits& iLimits,
                                       const KORMathVector& iGap)
{
  if (!iCurve.IsClosed() && KORDistanceAtBound(iT.GetParam(), iLimits.GetLowParam(), iLimits.GetHighParam()))
    return true;
  KORMathVector tangent;
  iCurve.Eval(iT, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
  const double scale = iGap.Norm() * tangent.Norm();
  return scale == 0.0 || std::fabs(iGap * tangent) <= KORDistanceNormalCosine * scale;
}

inline bool KORDistanceExtremalOnSurface(const KORSurface& iSurface, const KORSurParam& iUV,
                                         const KORSurLimits& iLimits, const KORMathVector& iGap)
{
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  KORMathVector du;
  KORMathVector dv;
  iSurface.EvalFirstDeriv(iUV, du, dv);
  // A border is a bound that is neither a seam nor a pole (where the other direction collapses).
  const double collapse = 1e-9 * (du.Norm() + dv.Norm());
  const bool onBorderU = !iSurface.IsClosedU() && KORDistanceAtBound(iUV.GetParamU(), uMin, uMax) &&
                         dv.Norm() > collapse;
  const bool onBorderV = !iSurface.IsClosedV() && KORDistanceAtBound(iUV.GetParamV(), vMin, vMax) &&
                         du.Norm() > collapse;
  if (onBorderU || onBorderV)
    return true;
  KORMathDirection normal;
  iSurface.EvalNormal(iUV, normal);
  const KORMathVector n(normal.GetX(), normal.GetY(), normal.GetZ());
  const double length = iGap.Norm();
  return length == 0.0 || (iGap ^ n).Norm() <= KORDistanceNormalCosine * length;
}

#endif
