#ifndef KORTorusTestSupport_h
#define KORTorusTestSupport_h

#include "Support/KORCurveTestSupport.h"

#include "KORMathAxis.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTorus.h"
#include "KORTorusTOV.h"

#include <cmath>

// A right-handed frame that is not aligned with the world axes, so that every coordinate takes part.
inline KORMathAxis KORTorusTiltedAxis()
{
  return KORMathAxis(KORMathPoint(1.0, -2.0, 0.5), KORMathVector(1.0, 1.0, 0.0) / std::sqrt(2.0),
                     KORMathVector(-1.0, 1.0, 1.0) / std::sqrt(3.0), KORMathVector(1.0, -1.0, 2.0) / std::sqrt(6.0));
}

// The world frame at the origin.
inline KORMathAxis KORTorusWorldAxis()
{
  return KORMathAxis(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0),
                     KORMathVector(0.0, 0.0, 1.0));
}

class KORTorusTest : public KORCurveTest
{
protected:
  KORTorus* NewTorus(const KORMathAxis& iAxis, double iMajorRadius, double iMajorStart, double iMajorEnd,
                     double iMinorRadius, double iMinorStart, double iMinorEnd) const
  {
    return Factory()->CreateTorus(iAxis, iMajorRadius, iMajorStart, iMajorEnd, iMinorRadius, iMinorStart, iMinorEnd);
  }
  // R = 3, r = 1 on the tilted frame, trimmed in both directions.
  KORTorus* TiltedTorus() const { return NewTorus(KORTorusTiltedAxis(), 3.0, 0.25, 4.5, 1.0, -1.0, 2.5); }
  static KORTorusTOV* Impl(const KORSurface* iTorus) { return KORImplOf<KORTorusTOV>(iTorus); }
  static KORSurParam Param(const KORSurface* iSurface, double iU, double iV)
  {
    KORSurParam param;
    param.SetParam(iU, iV, iSurface->GetParamReference());
    return param;
  }
  static KORMathPoint PointAt(const KORSurface* iSurface, double iU, double iV)
  {
    KORMathPoint point;
    iSurface->EvalPoint(Param(iSurface, iU, iV), point);
    return point;
  }
  // The global corners of the current limits.
  static void Corners(const KORSurface* iSurface, double& oUMin, double& oVMin, double& oUMax, double& oVMax)
  {
    KORSurLimits limits;
    iSurface->GetLimits(limits);
    limits.GetExtremities(oUMin, oVMin, oUMax, oVMax);
  }
};

// The distance from a point to the circle of centres of a torus (radius R in the plane (O; I, J)).
inline double KORTorusDistanceToCentres(const KORMathAxis& iAxis, double iMajorRadius, const KORMathPoint& iPoint)
{
  const KORMathVector d = iPoint - iAxis.GetOrigin();
  const KORMathVector k = iAxis.GetThirdDirection();
  const KORMathVector h = d - (d * k) * k;
  const KORMathPoint centre = iAxis.GetOrigin() + (iMajorRadius / h.Norm()) * h;
  return iPoint.DistanceTo(centre);
}

#endif
