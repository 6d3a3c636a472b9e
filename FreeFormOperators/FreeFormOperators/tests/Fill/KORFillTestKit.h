#ifndef KORFillTestKit_h
#define KORFillTestKit_h

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFillSurface.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <cmath>
#include <functional>
#include <vector>

// A frame tilted and moved off the origin, in which the fill tests lay out their loops.
struct KORFillFrame
{
  KORMathPoint origin{3.0, -1.5, 2.0};
  KORMathVector x{0.8, 0.36, -0.48};
  KORMathVector y{-0.6, 0.48, -0.64};
  KORMathVector z = x ^ y;

  KORMathPoint At(double iX, double iY, double iZ = 0.0) const { return origin + iX * x + iY * y + iZ * z; }
};

// The curves of a loop and their limits, in the layout the creators read.
struct KORFillLoop
{
  std::vector<const KORCurve*> curves;
  std::vector<KORCrvLimits> limits;

  void Add(const KORCurve* iCurve)
  {
    curves.push_back(iCurve);
    KORCrvLimits limit;
    iCurve->GetLimits(limit);
    limits.push_back(limit);
  }
  long Count() const { return static_cast<long>(curves.size()); }
  const KORCurve** Curves() { return curves.data(); }
  KORCrvLimits* Limits() { return limits.data(); }
};

// The regular polygon of iSides sides of circumradius iRadius about the frame's origin, as segments.
inline KORFillLoop KORFillPolygon(KORGeoFactory* iFactory, const KORFillFrame& iFrame, long iSides, double iRadius)
{
  KORFillLoop loop;
  for (long k = 0; k < iSides; ++k)
  {
    const double a0 = 2.0 * KORPI * k / iSides, a1 = 2.0 * KORPI * (k + 1) / iSides;
    loop.Add(iFactory->CreateLine(iFrame.At(iRadius * std::cos(a0), iRadius * std::sin(a0)),
                                  iFrame.At(iRadius * std::cos(a1), iRadius * std::sin(a1))));
  }
  return loop;
}

// Point and unit normal of a surface at fractions (s, t) of its limits.
struct KORFillSample
{
  KORMathPoint point;
  KORMathVector normal;
};

inline KORFillSample KORFillSampleAt(const KORSurface* iSurface, double iS, double iT)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  KORSurParam param;
  iSurface->CreateParam(u0 + iS * (u1 - u0), v0 + iT * (v1 - v0), param);
  KORFillSample sample;
  iSurface->EvalPoint(param, sample.point);
  KORMathDirection normal;
  iSurface->EvalNormal(param, normal);
  sample.normal = normal;
  return sample;
}

// Calls iCheck at iCount points (ends included) of one border of a patch in the fill's numbering: 0
// v = v0, 1 u = u1, 2 v = v1, 3 u = u0, every border run with its parameter.
inline void KORFillAlongBorder(const KORSurface* iSurface, long iBorder, long iCount,
                               const std::function<void(const KORFillSample&, double)>& iCheck)
{
  for (long k = 0; k < iCount; ++k)
  {
    const double t = static_cast<double>(k) / static_cast<double>(iCount - 1);
    const double s = iBorder == 1 ? 1.0 : (iBorder == 3 ? 0.0 : t);
    const double r = iBorder == 0 ? 0.0 : (iBorder == 2 ? 1.0 : t);
    iCheck(KORFillSampleAt(iSurface, s, r), t);
  }
}

// The surfaces of the first fill of an operator.
inline std::vector<KORNurbsSurface*> KORFillSurfacesOf(KORFillSurface* iFill)
{
  iFill->BeginningFill();
  if (!iFill->NextFill())
    return {};
  KORNurbsSurface** surfaces = iFill->GetSubSurfaces();
  return {surfaces, surfaces + iFill->GetNumberOfSubSurfaces()};
}

// The largest distance of a surface's poles from a plane.
inline double KORFillOffPlane(const KORNurbsSurface* iSurface, const KORMathPoint& iOrigin,
                              const KORMathVector& iNormal)
{
  double largest = 0.0;
  const long nu = iSurface->GetKnotVectorU()->GetNumberOfControlPoints();
  const long nv = iSurface->GetKnotVectorV()->GetNumberOfControlPoints();
  for (long i = 1; i <= nu; ++i)
    for (long j = 1; j <= nv; ++j)
    {
      KORMathPoint pole;
      iSurface->GetOneControlPoint(i, j, pole);
      const double distance = std::fabs((pole - iOrigin) * iNormal);
      largest = std::isfinite(distance) ? std::max(largest, distance) : HUGE_VAL;
    }
  return largest;
}

#endif
