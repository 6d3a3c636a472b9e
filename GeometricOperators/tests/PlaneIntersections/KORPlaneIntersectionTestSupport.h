#ifndef KORPlaneIntersectionTestSupport_h
#define KORPlaneIntersectionTestSupport_h

#include "Frame/KORSurfaceEvaluation.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurLimits.h"

#include <array>
#include <cmath>
#include <vector>

// The axes of space.
inline const KORMathVector KORTestAxisX(1., 0., 0.);
inline const KORMathVector KORTestAxisY(0., 1., 0.);
inline const KORMathVector KORTestAxisZ(0., 0., 1.);

// A plane of the factory with a rectangle of parameters to intersect within.
struct KORLimitedPlane
{
  KORPlane* plane;
  KORSurLimits limits;
};

inline KORLimitedPlane KORTestLimitedPlane(KORGeoFactory* iFactory, const KORMathPoint& iOrigin,
                                           const KORMathVector& iFirst, const KORMathVector& iSecond, double iUMin,
                                           double iVMin, double iUMax, double iVMax)
{
  KORPlane* plane = iFactory->CreatePlane(KORMathPlane(iOrigin, iFirst, iSecond));
  KORSurLimits limits;
  limits.SetExtremities(iUMin, iVMin, iUMax, iVMax, plane->GetParamReference());
  return {plane, limits};
}

inline KORMathPoint KORTestPointAt(const KORSurface* iPlane, double iU, double iV)
{
  return KORSurfacePointAt(*iPlane, KORSurParamAt(*iPlane, iU, iV));
}

// Whether (u, v) lies on the border of the rectangle.
inline bool KORTestOnBorder(const KORSurLimits& iLimits, double iU, double iV)
{
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
  return near(iU, uMin) || near(iU, uMax) || near(iV, vMin) || near(iV, vMax);
}

// The (x, y) of the corners of a limited plane lying in z = 0, in outline order.
inline std::vector<KORMathPoint2D> KORTestOutline(const KORLimitedPlane& iPlane)
{
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  iPlane.limits.GetExtremities(uMin, vMin, uMax, vMax);
  std::vector<KORMathPoint2D> outline;
  for (const auto& uv : {std::array<double, 2>{uMin, vMin}, {uMax, vMin}, {uMax, vMax}, {uMin, vMax}})
  {
    const KORMathPoint p = KORTestPointAt(iPlane.plane, uv[0], uv[1]);
    outline.emplace_back(p.GetX(), p.GetY());
  }
  return outline;
}

// The parameters of a p-curve's start (or end) on its support.
inline KORSurParam KORTestPCurveEnd(const KORPCurve* iPCurve, bool iEnd)
{
  KORCrvLimits limits;
  iPCurve->GetLimits(limits);
  KORSurParam uv;
  iPCurve->EvalUV(iEnd ? limits.GetEndParam() : limits.GetStartParam(), KORCrvEvalCommand::EvalPoint, &uv, nullptr,
                  nullptr, nullptr);
  return uv;
}

#endif
