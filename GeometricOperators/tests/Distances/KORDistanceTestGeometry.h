#ifndef KORDistanceTestGeometry_h
#define KORDistanceTestGeometry_h

#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

// A bicubic B-spline surface of iArcs x iArcs uniform arcs over [0, iArcs]^2 whose poles ripple in z.
inline KORNurbsSurface* KORWavySurface(KORGeoFactory* iFactory, long iArcs)
{
  const KORKnotVector knots(3, 0, iArcs, 0.0, 1.0);
  const long count = iArcs + 3;
  KORMathGridOfPoints grid(count, count);
  for (long i = 0; i < count; ++i)
    for (long j = 0; j < count; ++j)
      grid.SetPoint(KORMathPoint(double(i), double(j), std::sin(0.7 * i) * std::cos(0.4 * j)), i, j);
  return iFactory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
}

// The smallest distance from iPoint to the surface within its limits found without the operators: a
// dense grid of starts, each refined by Newton's method on |S - P|^2 kept in the limits.
inline double KORGridNewtonMinimumDistance(const KORSurface* iSurface, const KORMathPoint& iPoint, long iSamples)
{
  double uMin, vMin, uMax, vMax;
  iSurface->GetLimits().GetExtremities(uMin, vMin, uMax, vMax);
  double best = 1e300;
  for (long i = 0; i <= iSamples; ++i)
    for (long j = 0; j <= iSamples; ++j)
    {
      double u = uMin + (uMax - uMin) * i / iSamples;
      double v = vMin + (vMax - vMin) * j / iSamples;
      for (int step = 0; step < 30; ++step)
      {
        const KORSurParam param = iSurface->CreateParam(u, v);
        const KORMathVector d = iSurface->EvalPoint(param) - iPoint;
        KORMathVector su, sv, suu, suv, svv;
        iSurface->EvalFirstDeriv(param, su, sv);
        iSurface->EvalSecondDeriv(param, suu, suv, svv);
        const double gu = d * su, gv = d * sv;
        const double huu = su * su + d * suu, huv = su * sv + d * suv, hvv = sv * sv + d * svv;
        const double det = huu * hvv - huv * huv;
        if (det <= 1e-300 || huu <= 0.0)
          break;
        const double du = (hvv * gu - huv * gv) / det, dv = (huu * gv - huv * gu) / det;
        u = std::clamp(u - du, uMin, uMax);
        v = std::clamp(v - dv, vMin, vMax);
        if (std::fabs(du) + std::fabs(dv) < 1e-15)
          break;
      }
      best = std::min(best, iSurface->EvalPoint(iSurface->CreateParam(u, v)).DistanceTo(iPoint));
    }
  return best;
}

#endif
