#include "KORIntersectionPlnSurMk2.h"

#include "KORCone.h"
#include "KORCylinder.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFractionX.h"
#include "KORMathFractionXDel.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathTransformation1D.h"
#include "KORMathTrigonometricX.h"
#include "KORMathVector.h"
#include "KORPlane.h"
#include "KORSurLimits.h"

#include <algorithm>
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

// The plane's frame, normal and both parameters as affine functions of the space point.
struct KORIntersectionPlnSurMk2::KORPlnSurPlaneFrame
{
  KORMathPoint origin;
  KORMathDirection normal;
  KORPlnSurPlaneCoordinate coordinates[2];
  // The parameters' scale: a length in space times k is a length in the plane's parameters.
  double k = 1.0;
};

void KORIntersectionPlnSurMk2::PlaneFrame(KORPlnSurPlaneFrame& oFrame) const
{
  const auto* planeRep = static_cast<const KORPlane*>(_planeRep);
  KORMathDirection d1;
  KORMathDirection d2;
  planeRep->GetAxis(oFrame.origin, d1, d2);
  oFrame.normal = KORMathDirection(d1 ^ d2);
  const KORMathPoint& p0 = oFrame.origin;
  double at[3][2];
  const KORMathPoint probes[3] = {p0, p0 + d1, p0 + d2};
  for (int m = 0; m < 3; ++m)
  {
    const double point[3] = {probes[m].GetX(), probes[m].GetY(), probes[m].GetZ()};
    PlaneParams(point, at[m]);
  }
  for (int c = 0; c < 2; ++c)
  {
    oFrame.coordinates[c].base = at[0][c];
    oFrame.coordinates[c].gradient = (at[1][c] - at[0][c]) * d1 + (at[2][c] - at[0][c]) * d2;
  }
  oFrame.k = KORVectorNorm3D(oFrame.coordinates[0].gradient);
}

// Step shared by every kind: cut the curve at its roots and store points, curves or circle arcs at v = iCircleV.
void KORIntersectionPlnSurMk2::SolveClosedForm(std::unique_ptr<KORMathFunctionX> ioFour[4],
                                               KORMathSetOfPointsND& ioRoots, const double* iPlaneBox,
                                               const double* iSurfaceBox, bool iCircle, double iCircleV,
                                               double iRadius, long iReversed)
{
  const KORMathFunctionX* const view[4] = {ioFour[0].get(), ioFour[1].get(), ioFour[2].get(), ioFour[3].get()};
  KORMathSetOfPointsND points(2);
  KORMathSetOfPointsND segments(2);
  FindEquationSolutions(view, iPlaneBox, iSurfaceBox, ioRoots, points, segments);
  if (!iCircle)
  {
    CreateEquationSolutions(ioFour, iSurfaceBox[0], iSurfaceBox[2], points, segments);
    return;
  }
  for (long m = 0; m < points.GetNumberOfPoints(); ++m)
    StockPointSolution(points.GetPoint(m));
  KORMathSetOfPointsND arcs(4);
  for (long m = 0; m < segments.GetNumberOfPoints(); ++m)
  {
    const double* segment = segments.GetPoint(m);
    const double arc[4] = {segment[0], iCircleV, segment[1], iCircleV};
    arcs.AddPoint(arc);
  }
  CreateCircleSolutions(ioFour, arcs, iRadius, iReversed);
}

// Cylinders are cut in closed form; cones and tabulated cylinders are left to the general search.
void KORIntersectionPlnSurMk2::FastPlnSur()
{
  // Tabulated cylinders are left to the general search.
  if (!_cone && _canonicalKind != 1)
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
  if (_cone)
    FastCone(surfaceBox, planeBox);
  else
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

  KORPlnSurPlaneFrame frame;
  PlaneFrame(frame);
  const KORMathPoint& p0 = frame.origin;
  const KORMathDirection& normal = frame.normal;
  const KORPlnSurPlaneCoordinate* coordinates = frame.coordinates;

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
  const bool reversed = ((axisX ^ axisY) * axisZ) * c <= 0.0;
  SolveClosedForm(four, roots, ioPlaneBox, ioSurfaceBox, circle, t0, rho * frame.k, reversed ? 1 : 0);
}

// The point at (u, v) is C0 + (R0 + l cos(alpha)) (cos(K u) X + sin(K u) Y) + l sin(alpha) Z with
// l = (v - Vh) / Vs. Along u the plane meets it at l = -(d + R0 w) / den, w = N.X cos + N.Y sin,
// den = cos(alpha) w + sin(alpha) N.Z the normal part of the ruling's direction, d = N.(C0 - P0).
void KORIntersectionPlnSurMk2::FastCone(double* ioSurfaceBox, double* ioPlaneBox)
{
  const auto* cone = static_cast<const KORCone*>(_surfaceRep);
  KORMathPoint c0;
  KORMathVector axisX;
  KORMathVector axisY;
  KORMathVector axisZ;
  cone->GetAxis(c0, axisX, axisY, axisZ);
  const double r0 = cone->GetStartRadius();
  const double alpha = cone->GetConeAngle();
  const double scaleK = 1.0 / cone->GetUScale();
  const double vScale = cone->GetVScale();
  const double vShift = cone->GetVShift();
  const double ca = std::cos(alpha);
  const double sa = std::sin(alpha);
  KORPlnSurPlaneFrame frame;
  PlaneFrame(frame);
  const KORMathPoint& p0 = frame.origin;
  const KORMathVector normal(frame.normal);
  const double a = normal * axisX;
  const double b = normal * axisY;
  const double c = normal * axisZ;
  const double d = normal * (c0 - p0);
  const double vmin = ioSurfaceBox[1];
  const double vmax = ioSurfaceBox[3];
  const double umin = ioSurfaceBox[0];
  const double umax = ioSurfaceBox[2];
  const KORMathInterval range(umin, umax);
  const KORMathTrigonometricX den(ca * a, ca * b, sa * c, scaleK);
  KORMathSetOfPointsND roots(1, 3);

  // Through the apex the plane holds the rulings whose direction lies in it: den = 0 there.
  KORMathPoint apex;
  cone->GetApex(apex);
  const double apexGap = normal * (apex - p0);
  const double tilt = 0.5 * KORPI - axisZ.GetAngleTo(normal);
  const double lApex = -r0 / ca;
  const double reach = std::max(std::fabs((vmin - vShift) / vScale - lApex), std::fabs((vmax - vShift) / vScale - lApex));
  const bool alongAxis = (KORVectorNorm3D(c0 - p0) * KORVectorNorm3D(c0 - p0) + 1.0) * KOREpsg > d * d &&
                         std::fabs(tilt) * (vmax - vmin) / std::fabs(vScale) < _resolution;
  if ((std::fabs(tilt) - std::fabs(0.5 * KORPI - alpha) < KOREpsg && apexGap * apexGap < _resolution * _resolution) ||
      alongAxis)
  {
    // The distance to the plane of the ruling's far end.
    const KORMathTrigonometricX distance(reach * ca * a, reach * ca * b, reach * sa * c, scaleK);
    FindLittleConfusion(3, distance, roots, ioSurfaceBox, 1.0 / std::fabs(vScale), 0.0);
    return;
  }

  // v den = Vh den - Vs (d + R0 w).
  const double vCos = vShift * ca * a - vScale * r0 * a;
  const double vSin = vShift * ca * b - vScale * r0 * b;
  const double vConstant = vShift * sa * c - vScale * d;
  const double identity[2] = {0.0, 1.0};
  std::unique_ptr<KORMathFunctionX> four[4];
  four[0] = std::make_unique<KORMathPolynomX>(1, identity);
  four[1] = std::make_unique<KORMathFractionXDel>(new KORMathTrigonometricX(vCos, vSin, vConstant, scaleK),
                                                  new KORMathTrigonometricX(den));
  // A plane parameter times den: base den + g.(C0 - P0) den + E (g.X cos + g.Y sin) - (d + R0 w) sin(alpha) g.Z,
  // E = R0 sin(alpha) c - d cos(alpha).
  const double e = r0 * sa * c - d * ca;
  KORMathTrigonometricX planeNumerators[2];
  for (int m = 0; m < 2; ++m)
  {
    const KORMathVector& g = frame.coordinates[m].gradient;
    const double shift = frame.coordinates[m].base + g * (c0 - p0);
    const double gz = g * axisZ;
    planeNumerators[m] = KORMathTrigonometricX(shift * ca * a + e * (g * axisX) - r0 * sa * gz * a,
                                               shift * ca * b + e * (g * axisY) - r0 * sa * gz * b,
                                               shift * sa * c - d * sa * gz, scaleK);
    four[2 + m] = std::make_unique<KORMathFractionXDel>(new KORMathTrigonometricX(planeNumerators[m]),
                                                        new KORMathTrigonometricX(den));
  }
  // Numerator minus iBy times den: its roots are where the fraction equals iBy.
  const auto level = [&](const KORMathTrigonometricX& iNumerator, double iBy) {
    return KORMathTrigonometricX(iNumerator.GetCosineCoefficient() - iBy * den.GetCosineCoefficient(),
                                 iNumerator.GetSineCoefficient() - iBy * den.GetSineCoefficient(),
                                 iNumerator.GetConstant() - iBy * den.GetConstant(), scaleK);
  };
  const bool circle = axisZ.IsParallel(normal);
  if (!circle)
  {
    const KORMathTrigonometricX vNumerator(vCos, vSin, vConstant, scaleK);
    KORMathSetOfPointsND others(1, 3);
    level(vNumerator, vmin).Solve(range, roots);
    level(vNumerator, vmax).Solve(range, others);
    roots.AddSet(others);
    roots.RemoveMultiplePoints(_step, 1);
  }
  roots.AddPoint(&umin);
  roots.AddPoint(&umax);
  if (!_planeCoversSurface)
  {
    const KORMathTrigonometricX shifted[4] = {level(planeNumerators[1], ioPlaneBox[1]),
                                              level(planeNumerators[1], ioPlaneBox[3]),
                                              level(planeNumerators[0], ioPlaneBox[0]),
                                              level(planeNumerators[0], ioPlaneBox[2])};
    const KORMathFractionX edges[4] = {KORMathFractionX(&shifted[0], &den), KORMathFractionX(&shifted[1], &den),
                                       KORMathFractionX(&shifted[2], &den), KORMathFractionX(&shifted[3], &den)};
    const KORMathFunctionX* const six[6] = {&edges[0], &edges[1], &edges[2], &edges[3], four[2].get(), four[3].get()};
    const double sceneScale = KORVectorNorm3D(KORMathVector(c0.GetX(), c0.GetY(), c0.GetZ())) +
                              KORVectorNorm3D(KORMathVector(p0.GetX(), p0.GetY(), p0.GetZ())) + 1.0;
    LimitedPlaneTreatment(ioPlaneBox, umin, umax, six, roots, sceneScale);
  }
  const double circleV = four[1]->Eval(umin);
  const double circleRadius = std::fabs(r0 + (circleV - vShift) / vScale * ca) * frame.k;
  const bool reversed = ((axisX ^ axisY) * axisZ) * c <= 0.0;
  SolveClosedForm(four, roots, ioPlaneBox, ioSurfaceBox, circle, circleV, circleRadius, reversed ? 1 : 0);
}
