#include "KORIntersectionPlnSurMk2.h"

#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCone.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathCombinationX.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFractionX.h"
#include "KORMathFractionXDel.h"
#include "KORMathInterval.h"
#include "KORMathLinearX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathTransformation1D.h"
#include "KORMathTrigonometricX.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORTabulatedCylinder.h"
#include "PlaneIntersections/KORPlnSurPlaneFrame.h"
#include "PlaneIntersections/KORPlnSurSupport.h"

#include <algorithm>
#include <cmath>

#include <memory>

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

// Cylinders, cones and tabulated cylinders are cut in closed form.
void KORIntersectionPlnSurMk2::FastPlnSur()
{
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
  else if (_canonicalKind == 2)
    FastTabulatedCylinder(surfaceBox, planeBox);
  else
    FastCylinder(surfaceBox, planeBox);
  if (_fastPathDone && _contourCurveCount != 0)
    _pcurveCache.assign(static_cast<std::size_t>(2 * _contourCurveCount), nullptr);
}

// The point at (u, v) is c0 + rho (cos(Su) x + sin(Su) y) + R v z; the plane meets the ruling at u where
// v = U cos(Su) + V sin(Su) + t0. Needs an axis not lying along the plane.
void KORIntersectionPlnSurMk2::CylinderCurve(const KORPlnSurPlaneFrame& iFrame,
                                             std::unique_ptr<KORMathFunctionX> oFour[4], double& oSceneScale) const
{
  const KORPlnSurCylinderData cylinder = KORPlnSurCylinderOf(*_surfaceRep);
  const KORMathDirection& normal = iFrame.normal;
  const double c = normal * cylinder.z;
  const double lambda = (normal * (iFrame.origin - cylinder.origin)) / c;
  const KORMathPoint i0 = cylinder.origin + lambda * cylinder.z;
  oSceneScale = KORVectorNorm3D(KORMathVector(i0.GetX(), i0.GetY(), i0.GetZ())) + 1.0;
  const double cu = -(normal * cylinder.x) * cylinder.radius / (c * cylinder.scaleV);
  const double cv = -(normal * cylinder.y) * cylinder.radius / (c * cylinder.scaleV);
  const KORMathVector alongCos = cylinder.radius * cylinder.x + cylinder.scaleV * cu * cylinder.z;
  const KORMathVector alongSin = cylinder.radius * cylinder.y + cylinder.scaleV * cv * cylinder.z;
  const double identity[2] = {0.0, 1.0};
  oFour[0] = std::make_unique<KORMathPolynomX>(1, identity);
  oFour[1] = std::make_unique<KORMathTrigonometricX>(cu, cv, lambda / cylinder.scaleV, cylinder.scaleU);
  for (int m = 0; m < 2; ++m)
  {
    const KORMathVector& g = iFrame.coordinates[m].gradient;
    const double constant = iFrame.coordinates[m].base + g * (i0 - iFrame.origin);
    oFour[2 + m] = std::make_unique<KORMathTrigonometricX>(g * alongCos, g * alongSin, constant, cylinder.scaleU);
  }
}

void KORIntersectionPlnSurMk2::FastCylinder(double* ioSurfaceBox, double* ioPlaneBox)
{
  const KORPlnSurCylinderData cylinder = KORPlnSurCylinderOf(*_surfaceRep);
  const KORMathPoint& c0 = cylinder.origin;
  const KORMathVector& x = cylinder.x;
  const KORMathVector& y = cylinder.y;
  const KORMathVector& axisZ = cylinder.z;
  const double rho = cylinder.radius;
  const double scaleU = cylinder.scaleU;
  const double scaleV = cylinder.scaleV;
  KORPlnSurPlaneFrame frame;
  PlaneFrame(frame);
  const KORMathPoint& p0 = frame.origin;
  const KORMathDirection& normal = frame.normal;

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

  std::unique_ptr<KORMathFunctionX> four[4];
  double sceneScale = 1.0;
  CylinderCurve(frame, four, sceneScale);
  const auto* vOfU = static_cast<const KORMathTrigonometricX*>(four[1].get());
  const double cu = vOfU->GetCosineCoefficient();
  const double cv = vOfU->GetSineCoefficient();
  const double t0 = vOfU->GetConstant();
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
  const bool reversed = ((x ^ y) * axisZ) * c <= 0.0;
  SolveClosedForm(four, roots, ioPlaneBox, ioSurfaceBox, circle, t0, rho * frame.k, reversed ? 1 : 0);
}

// The roots of v - vmin and v - vmax go to ioRoots, but for a bound the curve only touches. True when the
// curve touches a bound without crossing the domain: the touching point (once, also across the seam) is
// then the whole answer.
bool KORIntersectionPlnSurMk2::ConeTouchesBound(const KORMathFractionX iBounds[2], const double* iSurfaceBox,
                                                const KORPlnSurPlaneFrame& iFrame, KORMathSetOfPointsND& ioRoots)
{
  const double umin = iSurfaceBox[0];
  const double umax = iSurfaceBox[2];
  const KORMathInterval range(umin, umax);
  const KORMathAttrDoubleValue tolerance(AttrFunctionXAbsoluteTolerance, _resolution);
  const KORMathAttrList options(tolerance);
  int touched = -1;
  double x = 0.0;
  for (int bound = 0; bound < 2; ++bound)
  {
    KORMathSetOfPointsND found(1, 3);
    iBounds[bound].Solve(range, found, &options);
    if (touched < 0 && found.GetNumberOfPoints() > 0)
    {
      const double first = found.GetPoint(0)[0];
      if (std::fabs(iBounds[bound].EvalFirstDeriv(first)) <
          (std::fabs(iBounds[bound].EvalSecondDeriv(first)) + 1.0) * KOREpsg)
      {
        touched = bound;
        x = first;
        continue;
      }
    }
    ioRoots.AddSet(found);
  }
  ioRoots.RemoveMultiplePoints(_step, 1);
  if (touched < 0)
    return false;
  // Both the other bound's point above x and the touched bound's point half a turn away on the plane's same
  // side: the curve stays out of the domain but at x.
  const double vt = iSurfaceBox[touched == 0 ? 1 : 3];
  const double vo = iSurfaceBox[touched == 0 ? 3 : 1];
  KORSurLimits maximal;
  _surface->GetMaxLimits(maximal);
  double lowest[2];
  double highest[2];
  maximal.GetExtremities(lowest[0], lowest[1], highest[0], highest[1]);
  double across = x + 0.5 * (highest[0] - lowest[0]);
  if (across > highest[0])
    across -= highest[0] - lowest[0];
  const double probes[2][2] = {{x, vo}, {across, vt}};
  double sides[2];
  for (int m = 0; m < 2; ++m)
  {
    double point[3];
    SurfacePoint(probes[m], point);
    sides[m] = iFrame.normal * (KORMathPoint(point[0], point[1], point[2]) - iFrame.origin);
  }
  const double square = _resolution * _resolution;
  if (sides[0] * sides[1] <= 0.0 || sides[0] * sides[0] <= square || sides[1] * sides[1] <= square)
    return false;
  const double touching[2] = {x, vt};
  StockPointSolution(touching);
  const double seam[2] = {std::fabs(umax - x) > std::fabs(x - umin) ? umax : umin, vt};
  double a[3];
  double b[3];
  SurfacePoint(touching, a);
  SurfacePoint(seam, b);
  if (KORPlnSurSquareGap(a, b) < square)
    StockPointSolution(seam);
  return true;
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
    const KORMathTrigonometricX levels[2] = {level(vNumerator, vmin), level(vNumerator, vmax)};
    const KORMathFractionX bounds[2] = {KORMathFractionX(&levels[0], &den), KORMathFractionX(&levels[1], &den)};
    if (ConeTouchesBound(bounds, ioSurfaceBox, frame, roots))
      return;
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

// The point at (u, v) is C(m_o + m_s u) + v L D, C the profile, D the unit direction and L the v scale. The
// plane N.(Q - P0) = 0 meets the ruling at u where v L (N.D) = -(N.C + U_n), U_n = -N.P0.
void KORIntersectionPlnSurMk2::FastTabulatedCylinder(double* ioSurfaceBox, double* ioPlaneBox)
{
  const auto* tabulated = static_cast<const KORTabulatedCylinder*>(_surfaceRep);
  const KORCurve* profile = tabulated->GetProfile();
  const KORMathFunctionX* own[3] = {nullptr, nullptr, nullptr};
  if (profile)
    profile->GetGlobalEquation(own[0], own[1], own[2]);
  if (!own[0] || !own[1] || !own[2])
  {
    _fastPathDone = 0;
    return;
  }
  KORMathTransformation1D mapU;
  KORMathTransformation1D mapV;
  _surfaceRep->GetMappingU(mapU);
  _surfaceRep->GetMappingV(mapV);
  const double scaleU = mapU.GetMatrix1D();
  const double shiftU = mapU.GetVector1D();
  const double length = mapV.GetMatrix1D();
  // The profile's functions of the surface's u live as long as the operator: the curve records refer to them.
  const KORMathFunctionX* profileOfU[3] = {own[0], own[1], own[2]};
  if (scaleU != 1.0 || shiftU != 0.0)
  {
    _fastPathFunction = std::make_unique<KORMathLinearX>(shiftU, scaleU);
    for (int k = 0; k < 3; ++k)
    {
      _fastPathProfile[k].reset(KORMathFunctionX::CreateCompositionX(own[k], _fastPathFunction.get()));
      profileOfU[k] = _fastPathProfile[k].get();
    }
  }
  KORMathDirection direction;
  tabulated->GetDirection(direction);
  KORPlnSurPlaneFrame frame;
  PlaneFrame(frame);
  const KORMathVector normal(frame.normal);
  const KORMathVector along(direction);
  if (along.IsOrthogonal(normal) && !_extrapolation)
  {
    _fastPathDone = 0;
    return;
  }
  const KORMathPoint& p0 = frame.origin;
  const double un = -(normal * KORMathVector(p0.GetX(), p0.GetY(), p0.GetZ()));
  const double kd = normal * along;
  const double vmin = ioSurfaceBox[1];
  const double vmax = ioSurfaceBox[3];
  if (_extrapolation && std::fabs(0.5 * KORPI - along.GetAngleTo(normal)) > 1.0)
  {
    const double w = 100.0 * _resolution;
    ioPlaneBox[0] -= w;
    ioPlaneBox[1] -= w;
    ioPlaneBox[2] += w;
    ioPlaneBox[3] += w;
  }
  const double normalCoefficients[3] = {normal.GetX(), normal.GetY(), normal.GetZ()};
  KORMathSetOfPointsND roots(1, 3);
  // Rulings all but parallel to the plane over the height: the roots of the ruling's distance to it.
  if (std::fabs(kd * length * (vmax - vmin)) < _resolution)
  {
    const KORMathCombinationX distance(3, profileOfU, normalCoefficients, un);
    FindLittleConfusion(2, distance, roots, ioSurfaceBox, length, 0.0);
    return;
  }
  // A profile drawn on a plane parallel to this one keeps v constant; on another kind of support it is
  // left to the general search.
  bool parallelProfile = false;
  KORCrvLimits profileLimits;
  short orientation = 1;
  const KORCurve* profileRep = profile->GetGeometricRep(profileLimits, orientation);
  if (profileRep && profileRep->IsATypeOf(KORCurveTypeCode::PCurve))
  {
    const KORSurface* support = static_cast<const KORPCurve*>(profileRep)->GetSurface();
    const KORSurface* supportRep = support ? support->GetGeometricRep() : nullptr;
    if (!supportRep)
      supportRep = support;
    if (!supportRep || !supportRep->IsATypeOf(KORSurfaceTypeCode::Plane))
    {
      _fastPathDone = 0;
      return;
    }
    KORMathPoint point;
    KORMathVector supportNormal;
    static_cast<const KORPlane*>(supportRep)->GetNormal(point, supportNormal);
    parallelProfile = supportNormal.IsParallel(normal);
  }
  const double scale = kd * length;
  const double vCoefficients[3] = {-normalCoefficients[0] / scale, -normalCoefficients[1] / scale,
                                   -normalCoefficients[2] / scale};
  const auto combination = [&](const double* iCoefficients, double iConstant) {
    return std::unique_ptr<KORMathFunctionX>(
      KORMathFunctionX::CreateCombination(3, profileOfU, iCoefficients, iConstant));
  };
  std::unique_ptr<KORMathFunctionX> four[4];
  const double identity[2] = {0.0, 1.0};
  four[0] = std::make_unique<KORMathPolynomX>(1, identity);
  four[1] = combination(vCoefficients, -un / scale);
  const double umin = ioSurfaceBox[0];
  const double umax = ioSurfaceBox[2];
  const KORMathInterval range(umin, umax);
  if (!(along.IsParallel(normal) && parallelProfile))
  {
    const std::unique_ptr<KORMathFunctionX> low = combination(vCoefficients, -un / scale - vmin);
    const std::unique_ptr<KORMathFunctionX> high = combination(vCoefficients, -un / scale - vmax);
    KORMathSetOfPointsND others(1, 3);
    low->Solve(range, roots);
    high->Solve(range, others);
    roots.AddSet(others);
    roots.RemoveMultiplePoints(_step, 1);
  }
  // A plane parameter: base + g.(C + v L D - P0) = base - g.P0 - (g.D) U_n / K_d + (g - (g.D) / K_d N).C.
  double planeCoefficients[2][3];
  double planeConstants[2];
  for (int m = 0; m < 2; ++m)
  {
    const KORMathVector& g = frame.coordinates[m].gradient;
    const double gd = g * along;
    const KORMathVector coefficients = g - (gd / kd) * normal;
    planeCoefficients[m][0] = coefficients.GetX();
    planeCoefficients[m][1] = coefficients.GetY();
    planeCoefficients[m][2] = coefficients.GetZ();
    planeConstants[m] =
      frame.coordinates[m].base - g * KORMathVector(p0.GetX(), p0.GetY(), p0.GetZ()) - gd * un / kd;
    four[2 + m] = combination(planeCoefficients[m], planeConstants[m]);
  }
  roots.AddPoint(&umin);
  roots.AddPoint(&umax);
  if (!_planeCoversSurface)
  {
    const std::unique_ptr<KORMathFunctionX> edges[4] = {
      combination(planeCoefficients[1], planeConstants[1] - ioPlaneBox[1]),
      combination(planeCoefficients[1], planeConstants[1] - ioPlaneBox[3]),
      combination(planeCoefficients[0], planeConstants[0] - ioPlaneBox[0]),
      combination(planeCoefficients[0], planeConstants[0] - ioPlaneBox[2])};
    const KORMathFunctionX* const six[6] = {edges[0].get(), edges[1].get(), edges[2].get(),
                                            edges[3].get(), four[2].get(),  four[3].get()};
    LimitedPlaneTreatment(ioPlaneBox, umin, umax, six, roots, 1.0);
  }
  SolveClosedForm(four, roots, ioPlaneBox, ioSurfaceBox, false, 0.0, 0.0, 0);
}
