#include "KORIntersectionPlnSurMk2.h"

#include "KORCylinder.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathTransformation1D.h"
#include "KORMathTrigonometricX.h"
#include "KORMathVector.h"
#include "KORPlane.h"
#include "KORSurLimits.h"

#include <cmath>

#include <memory>

namespace
{
// A plane parameter as an affine function of the space point: base + gradient . (Q - origin).
struct KORPlnSurPlaneCoordinate
{
  double base = 0.0;
  KORMathVector gradient;
};
} // namespace

// Cylinders are cut in closed form; cones and tabulated cylinders are left to the general search.
void KORIntersectionPlnSurMk2::FastPlnSur()
{
  if (_cone || _canonicalKind != 1)
  {
    _fastPathDone = 0;
    return;
  }
  KORSurLimits limits(_surfaceLimits);
  if (_reachPlaneBoundary && (!_reachSurfaceBoundary || _planeCoversSurface))
    _surface->GetMaxLimits(limits);
  if (_planeCoversSurface && _reachPlaneBoundary && _reachSurfaceBoundary)
  {
    _reachPlaneBoundary = 0;
    _reachSurfaceBoundary = 0;
  }
  double surfaceBox[4];
  double planeBox[4];
  limits.GetExtremities(surfaceBox[0], surfaceBox[1], surfaceBox[2], surfaceBox[3]);
  _planeLimits.GetExtremities(planeBox[0], planeBox[1], planeBox[2], planeBox[3]);
  FastCylinder(surfaceBox, planeBox);
  if (_fastPathDone && _contourCurveCount != 0)
    _pcurveCache.assign(static_cast<std::size_t>(2 * _contourCurveCount), nullptr);
}

void KORIntersectionPlnSurMk2::FastCylinder(double* ioSurfaceBox, double* ioPlaneBox)
{
  const auto* cylinder = static_cast<const KORCylinder*>(_surfaceRep);
  KORMathPoint origin;
  KORMathVector axisX;
  KORMathVector axisY;
  KORMathVector axisZ;
  cylinder->GetAxis(origin, axisX, axisY, axisZ);
  const double rho = cylinder->GetRadius();
  KORMathTransformation1D mapU;
  KORMathTransformation1D mapV;
  _surfaceRep->GetMappingU(mapU);
  _surfaceRep->GetMappingV(mapV);
  const double scaleU = mapU.GetMatrix1D();
  const double scaleV = mapV.GetMatrix1D();
  // The point at (u, v) is c0 + rho (cos(scaleU u) x + sin(scaleU u) y) + scaleV v axisZ.
  const KORMathVector& x = axisX;
  const KORMathVector& y = axisY;
  const KORMathPoint& c0 = origin;

  const auto* planeRep = static_cast<const KORPlane*>(_planeRep);
  KORMathPoint p0;
  KORMathDirection d1;
  KORMathDirection d2;
  planeRep->GetAxis(p0, d1, d2);
  KORMathPlane mathPlane;
  planeRep->GetAxis(mathPlane);
  const KORMathDirection normal(d1 ^ d2);
  KORPlnSurPlaneCoordinate coordinates[2];
  {
    double at[3][2];
    const KORMathPoint probes[3] = {p0, p0 + d1, p0 + d2};
    for (int m = 0; m < 3; ++m)
    {
      const double point[3] = {probes[m].GetX(), probes[m].GetY(), probes[m].GetZ()};
      PlaneParams(point, at[m]);
    }
    for (int c = 0; c < 2; ++c)
    {
      coordinates[c].base = at[0][c];
      coordinates[c].gradient = (at[1][c] - at[0][c]) * d1 + (at[2][c] - at[0][c]) * d2;
    }
  }
  const double k = KORVectorNorm3D(coordinates[0].gradient);

  const double a = normal * x;
  const double b = normal * y;
  const double c = normal * axisZ;
  double& vmin = ioSurfaceBox[1];
  double& vmax = ioSurfaceBox[3];
  const double height = (vmax - vmin) * scaleV;
  if (_extrapolation && std::fabs(0.5 * KORPI - axisZ.GetAngleTo(normal)) > 1.0)
  {
    const double w = 100.0 * _resolution;
    ioPlaneBox[0] -= w;
    ioPlaneBox[1] -= w;
    ioPlaneBox[2] += w;
    ioPlaneBox[3] += w;
    vmin -= w / scaleV;
    vmax += w / scaleV;
  }
  const double across = std::fabs(c) * height;
  const double fromAxis = std::fabs(normal * (c0 - p0));
  const double threshold = std::fabs(fromAxis - rho) > _resolution ? 0.1 * _resolution : _resolution;
  KORMathSetOfPointsND roots(1, 3);
  if (across < threshold)
  {
    // The rulings are not cut by a bounded plane here: the general search takes that case.
    if (!_planeCoversSurface || _reachPlaneBoundary)
    {
      _fastPathDone = 0;
      return;
    }
    const double middle = 0.5 * scaleV * (vmin + vmax);
    const double signedGap = normal * (c0 + middle * axisZ - p0);
    double constant = signedGap;
    const double square = fromAxis * fromAxis;
    // A plane tangent within the resolution touches exactly.
    if (rho * rho <= square && square <= (rho + _resolution) * (rho + _resolution))
      constant = signedGap >= 0.0 ? rho : -rho;
    const KORMathTrigonometricX distance(rho * a, rho * b, constant, scaleU);
    FindLittleConfusion(1, distance, roots, ioSurfaceBox, scaleV, rho);
    return;
  }

  const double lambda = (normal * (p0 - c0)) / c;
  const KORMathPoint i0 = c0 + lambda * axisZ;
  const double sceneScale = KORVectorNorm3D(KORMathVector(i0.GetX(), i0.GetY(), i0.GetZ())) + 1.0;
  const double cu = -a * rho / (c * scaleV);
  const double cv = -b * rho / (c * scaleV);
  const double t0 = lambda / scaleV;
  const KORMathVector alongCos = rho * x + scaleV * cu * axisZ;
  const KORMathVector alongSin = rho * y + scaleV * cv * axisZ;
  const double identity[2] = {0.0, 1.0};
  std::unique_ptr<KORMathFunctionX> four[4];
  four[0] = std::make_unique<KORMathPolynomX>(1, identity);
  four[1] = std::make_unique<KORMathTrigonometricX>(cu, cv, t0, scaleU);
  double planeConstants[2];
  for (int m = 0; m < 2; ++m)
  {
    const KORMathVector& g = coordinates[m].gradient;
    planeConstants[m] = coordinates[m].base + g * (i0 - p0);
    four[2 + m] = std::make_unique<KORMathTrigonometricX>(g * alongCos, g * alongSin, planeConstants[m], scaleU);
  }
  const double umin = ioSurfaceBox[0];
  const double umax = ioSurfaceBox[2];
  const KORMathInterval range(umin, umax);
  const bool circle = KORMathVector(axisZ).IsParallel(KORMathVector(normal));
  if (!circle)
  {
    const KORMathTrigonometricX low(cu, cv, t0 - vmin, scaleU);
    const KORMathTrigonometricX high(cu, cv, t0 - vmax, scaleU);
    KORMathSetOfPointsND others(1, 3);
    low.Solve(range, roots);
    high.Solve(range, others);
    roots.AddSet(others);
    roots.RemoveMultiplePoints(_step, 1);
  }
  roots.AddPoint(&umin);
  roots.AddPoint(&umax);
  if (!_planeCoversSurface)
  {
    const auto* p = static_cast<const KORMathTrigonometricX*>(four[2].get());
    const auto* q = static_cast<const KORMathTrigonometricX*>(four[3].get());
    const auto shifted = [&](const KORMathTrigonometricX& iF, double iBy) {
      return KORMathTrigonometricX(iF.GetCosineCoefficient(), iF.GetSineCoefficient(), iF.GetConstant() - iBy,
                                   scaleU);
    };
    const KORMathTrigonometricX edges[4] = {shifted(*q, ioPlaneBox[1]), shifted(*q, ioPlaneBox[3]),
                                            shifted(*p, ioPlaneBox[0]), shifted(*p, ioPlaneBox[2])};
    const KORMathFunctionX* const six[6] = {&edges[0], &edges[1], &edges[2], &edges[3], p, q};
    LimitedPlaneTreatment(ioPlaneBox, umin, umax, six, roots, sceneScale);
  }
  const KORMathFunctionX* const view[4] = {four[0].get(), four[1].get(), four[2].get(), four[3].get()};
  KORMathSetOfPointsND points(2);
  KORMathSetOfPointsND segments(2);
  FindEquationSolutions(view, ioPlaneBox, ioSurfaceBox, roots, points, segments);
  if (!circle)
  {
    CreateEquationSolutions(four, umin, umax, points, segments);
    return;
  }
  for (long m = 0; m < points.GetNumberOfPoints(); ++m)
    StockPointSolution(points.GetPoint(m));
  KORMathSetOfPointsND arcs(4);
  for (long m = 0; m < segments.GetNumberOfPoints(); ++m)
  {
    const double* segment = segments.GetPoint(m);
    const double arc[4] = {segment[0], t0, segment[1], t0};
    arcs.AddPoint(arc);
  }
  const long reversed = ((axisX ^ axisY) * axisZ) * c > 0.0 ? 0 : 1;
  CreateCircleSolutions(four, arcs, rho * k, reversed);
}
