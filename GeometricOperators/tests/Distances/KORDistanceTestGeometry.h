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
#include <vector>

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

// Newton's step on the gradient of |S - P|^2 / 2 at (u, v), with the Hessian's first entry and
// determinant; the step is meaningless when the determinant vanishes.
struct KORDistanceNewtonStep
{
  double du, dv, huu, det;
};
inline KORDistanceNewtonStep KORDistanceNewtonStepAt(const KORSurface* iSurface, const KORMathPoint& iPoint, double iU,
                                                     double iV)
{
  const KORSurParam param = iSurface->CreateParam(iU, iV);
  const KORMathVector d = iSurface->EvalPoint(param) - iPoint;
  KORMathVector su, sv, suu, suv, svv;
  iSurface->EvalFirstDeriv(param, su, sv);
  iSurface->EvalSecondDeriv(param, suu, suv, svv);
  const double gu = d * su, gv = d * sv;
  const double huu = su * su + d * suu, huv = su * sv + d * suv, hvv = sv * sv + d * svv;
  const double det = huu * hvv - huv * huv;
  if (det == 0.0)
    return {0.0, 0.0, huu, det};
  return {(hvv * gu - huv * gv) / det, (huu * gv - huv * gu) / det, huu, det};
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
        const KORDistanceNewtonStep newton = KORDistanceNewtonStepAt(iSurface, iPoint, u, v);
        if (newton.det <= 1e-300 || newton.huu <= 0.0)
          break;
        u = std::clamp(u - newton.du, uMin, uMax);
        v = std::clamp(v - newton.dv, vMin, vMax);
        if (std::fabs(newton.du) + std::fabs(newton.dv) < 1e-15)
          break;
      }
      best = std::min(best, iSurface->EvalPoint(iSurface->CreateParam(u, v)).DistanceTo(iPoint));
    }
  return best;
}

// The feet of the normals from iPoint found without the operators: Newton's method on
// (S - P).Su = (S - P).Sv = 0 from each node of an (iSamples + 1)^2 grid, kept when it converges at
// least iMargin inside the limits. Feet closer than 1e-8 in parameters are one.
inline std::vector<KORSurParam> KORGridNewtonFeet(const KORSurface* iSurface, const KORMathPoint& iPoint,
                                                  long iSamples, double iMargin)
{
  double uMin, vMin, uMax, vMax;
  iSurface->GetLimits().GetExtremities(uMin, vMin, uMax, vMax);
  std::vector<KORSurParam> feet;
  for (long i = 0; i <= iSamples; ++i)
    for (long j = 0; j <= iSamples; ++j)
    {
      double u = uMin + (uMax - uMin) * i / iSamples;
      double v = vMin + (vMax - vMin) * j / iSamples;
      bool converged = false;
      for (int step = 0; step < 40 && !converged; ++step)
      {
        const KORDistanceNewtonStep newton = KORDistanceNewtonStepAt(iSurface, iPoint, u, v);
        if (std::fabs(newton.det) <= 1e-300)
          break;
        u = std::clamp(u - newton.du, uMin, uMax);
        v = std::clamp(v - newton.dv, vMin, vMax);
        converged = std::fabs(newton.du) + std::fabs(newton.dv) < 1e-13;
      }
      if (!converged || u < uMin + iMargin || u > uMax - iMargin || v < vMin + iMargin || v > vMax - iMargin)
        continue;
      const KORSurParam foot = iSurface->CreateParam(u, v);
      if (std::none_of(feet.begin(), feet.end(), [&](const KORSurParam& f) { return f.DistanceTo(foot) < 1e-8; }))
        feet.push_back(foot);
    }
  return feet;
}

#endif
