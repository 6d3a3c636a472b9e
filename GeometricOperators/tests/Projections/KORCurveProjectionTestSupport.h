#ifndef KORCurveProjectionTestSupport_h
#define KORCurveProjectionTestSupport_h

#include "KORCircle.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORMathPlane.h"
#include "KORPCurve.h"

#include <cmath>

// The tilt about x of the circles that the curve projection tests project onto cylinders and spheres.
inline constexpr double KORTestCircleTilt = 0.7;

// The circle of radius iRadius about (0, 0, iHeight) in the plane through x tilted by KORTestCircleTilt
// about x: (r cos s, r sin s cos a, h + r sin s sin a) for s from iStart to iEnd.
inline KORCurve* KORTestTiltedCircle(KORGeoFactory* iFactory, double iRadius, double iHeight, double iStart,
                                     double iEnd)
{
  const KORMathPlane plane(KORMathPoint(0., 0., iHeight), KORMathVector(1., 0., 0.),
                           KORMathVector(0., std::cos(KORTestCircleTilt), std::sin(KORTestCircleTilt)));
  return iFactory->CreateCircle(iRadius, plane, iStart, iEnd);
}

// The 3-D point of a p-curve at the fraction iRatio of its limits.
inline KORMathPoint KORTestPointOfPCurve(const KORPCurve* iPCurve, double iRatio)
{
  KORCrvLimits limits;
  iPCurve->GetLimits(limits);
  KORMathPoint point;
  iPCurve->Eval(KORCrvParam(iRatio, limits), KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}

#endif
