#ifndef KORFrFCouplingGeometry_h
#define KORFrFCouplingGeometry_h

#include "KORCircle.h"
#include "KORCurve.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORGeoFactory.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cmath>

// A right-handed frame tilted against the axes and moved off the origin, in which the coupling tests
// lay their guides.
struct KORFrFCouplingFrame
{
  KORMathPoint origin{3.0, -2.0, 5.0};
  KORMathVector u{1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0};
  KORMathVector v{2.0 / 3.0, 1.0 / 3.0, -2.0 / 3.0};
  KORMathVector w{-2.0 / 3.0, 2.0 / 3.0, -1.0 / 3.0};

  KORMathPoint At(double iX, double iY, double iZ = 0.0) const { return origin + (iX * u + iY * v + iZ * w); }
  // The circle of radius iRadius about At(iX, iY) in the frame's (u, v) plane, between two angles.
  KORCurve* Arc(KORGeoFactory* iFactory, double iX, double iY, double iRadius, double iStart, double iEnd) const
  {
    return iFactory->CreateCircle(iRadius, KORMathPlane(At(iX, iY), u, v), iStart, iEnd);
  }
  KORMathPoint OnArc(double iX, double iY, double iRadius, double iAngle) const
  {
    return At(iX + iRadius * std::cos(iAngle), iY + iRadius * std::sin(iAngle));
  }
};

// The point of a composite curve at an arc and a parameter on it.
inline KORMathPoint KORFrFPointOf(const KORFrFCompositeCurve* iCcv, long iArc, const KORCrvParam& iParam)
{
  KORMathPoint point;
  iCcv->EvalPoint(KORFrFCCvParam(iArc, iParam, 0.0), &point);
  return point;
}

#endif
