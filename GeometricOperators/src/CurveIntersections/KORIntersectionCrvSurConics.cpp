// Circles and ellipses against the surface: what the closed forms settle before the general search, a
// circle lying on a coaxial cylinder or along a meridian of a sphere, and circles that cannot meet a
// cylinder, a cone or a torus.
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "KORCone.h"
#include "KORCylinder.h"
#include "KORElementarySurface.h"
#include "KORInclusionPtSurImp.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORSurface.h"
#include "KORTorus.h"

#include <algorithm>
#include <cmath>

namespace
{
// The closed-form data of the virtual curve's circle.
struct CircleData
{
  KORMathPoint centre;
  KORMathVector first;
  KORMathVector second;
  KORMathVector normal;
  double radius;
};

CircleData DataOf(const KORMathCircle& iCircle)
{
  KORMathDirection first;
  KORMathDirection second;
  iCircle.GetDirections(first, second);
  const KORMathVector e1(first);
  const KORMathVector e2(second);
  return {iCircle.GetCenter(), e1, e2, e1 ^ e2, iCircle.GetRadius()};
}

// Whether two unit directions are parallel, either way.
bool AreParallel(const KORMathVector& iA, const KORMathVector& iB) { return (iA ^ iB).SquareNorm() < KORSquareEpsg; }

// The distance from a point to the line through iOrigin along the unit iAxis.
double DistanceToAxis(const KORMathPoint& iPoint, const KORMathPoint& iOrigin, const KORMathVector& iAxis)
{
  return ((iPoint - iOrigin) ^ iAxis).Norm();
}

// Angles about a centre in a plane, from a reference direction, positive about a normal.
struct PlaneAngles
{
  KORMathPoint centre;
  KORMathVector reference;
  KORMathVector normal;

  double Of(const KORMathPoint& iPoint) const
  {
    const KORMathVector radial = iPoint - centre;
    return std::atan2((reference ^ radial) * normal, reference * radial);
  }
};

// The circle's distances to the centre fill [nearest, farthest] in closed form. Outside that band by more
// than the root search takes for zero (|f| up to the gradient times the tolerance, f = q (|D|^2 - R^2)),
// the sphere is not met: this spares the search of a whole circle.
bool MissesSphere(const CircleData& iCircle, const KORMathPoint& iCentre, double iRadius, double iTolerance)
{
  if (!(iRadius > 0.))
    return false;
  const KORMathVector offset = iCircle.centre - iCentre;
  const double base = offset.SquareNorm() + iCircle.radius * iCircle.radius;
  const double swing = 2. * iCircle.radius * std::hypot(offset * iCircle.first, offset * iCircle.second);
  const double nearest = std::sqrt(std::max(base - swing, 0.));
  const double farthest = std::sqrt(base + swing);
  const double slack = std::max(iTolerance, KOREpsg) * (2. + 2. * farthest / iRadius);
  return iRadius < nearest - slack || iRadius > farthest + slack;
}
} // namespace

void KORIntersectionCrvSurMk2::IntersectPlnConic(const KORMathPoint&, const KORMathVector& iFirst,
                                                 const KORMathVector& iSecond)
{
  KORMathPlane plane;
  _planeRep->GetAxis(plane);
  KORMathVector normal = iFirst ^ iSecond;
  normal.Normalize();
  KORMathBox curveBox;
  if (AreParallel(normal, KORMathVector(plane.GetNormal())) && _curve.GetBoundingBox(curveBox) &&
      !curveBox.IsIntersecting(SurfaceBox(), _tolerance))
    return;
  RunCurve();
}

void KORIntersectionCrvSurMk2::RunCircle()
{
  if (_kind == Kind::Cylinder)
    return IntersectCircleCylinder();
  if (_kind == Kind::Cone && !IntersectCircleCone())
    return;
  if (_kind == Kind::Torus && !IntersectCircleTore())
    return;
  KORMathBox curveBox;
  if (_curve.GetBoundingBox(curveBox) && !curveBox.IsIntersecting(SurfaceBox(), _tolerance))
    return;
  if (_kind == Kind::TabulatedCylinder || _kind == Kind::Revolution)
  {
    if (TestExtremitiesAndConfusions())
      return;
    return _kind == Kind::TabulatedCylinder ? IntersectCrvTab() : IntersectCurveRevol();
  }
  RunCurve();
}

int KORIntersectionCrvSurMk2::IntersectCircleSphere()
{
  KORMathPoint centre;
  KORMathVector first;
  KORMathVector second;
  KORMathVector axis;
  CanonicalFrame(centre, first, second, axis);
  const double radius = _sphereRep->GetRadius();
  const CircleData circle = DataOf(static_cast<const KORMathCircle&>(*_curve.GetMathCurve()));
  if (MissesSphere(circle, centre, radius, _tolerance))
    return 0;
  const double tolerance2 = _tolerance * _tolerance;
  const double along = axis * circle.normal;
  if ((radius - circle.radius) * (radius - circle.radius) > tolerance2 ||
      (circle.centre - centre).SquareNorm() > tolerance2 || radius * radius * along * along > tolerance2)
    return 1;
  _curve.GetGlobalExtremities(_start, _end);
  const double ws[3] = {_start, 0.5 * (_start + _end), _end};
  KORMathPoint points[3];
  KORSurParam params[3];
  for (int k = 0; k < 3; ++k)
  {
    KORVirtualCrvParam param;
    _curve.CreateParamFromGlobal(ws[k], param);
    _curve.EvalPoint(param, points[k]);
    if (!PointInclusion(points[k], params[k]))
      return 1;
  }
  // A meridian keeps the longitude of its middle.
  const double u = params[1].GetParamU();
  const KORSurParam start = KORSurParamAt(*_surface, u, params[0].GetParamV());
  const KORSurParam end = KORSurParamAt(*_surface, u, params[2].GetParamV());
  if ((KORSurfacePointAt(*_surface, start) - points[0]).SquareNorm() > tolerance2 ||
      (KORSurfacePointAt(*_surface, end) - points[2]).SquareNorm() > tolerance2)
    return 1;
  StoreLinearConfusion(_start, start, _end, end);
  ClosedSurfacesTreatment();
  return 0;
}

void KORIntersectionCrvSurMk2::IntersectCircleCylinder()
{
  KORMathPoint origin;
  KORMathVector first;
  KORMathVector second;
  KORMathVector axis;
  CanonicalFrame(origin, first, second, axis);
  const double radius = _cylinderRep->GetRadius();
  const CircleData circle = DataOf(static_cast<const KORMathCircle&>(*_curve.GetMathCurve()));
  const double d = DistanceToAxis(circle.centre, origin, axis);
  if (circle.radius + _tolerance < std::fabs(d - radius))
    return _points.clear();
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  _surLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const double h1 = (KORSurfacePointAt(*_surface, KORSurParamAt(*_surface, uMin, vMin)) - origin) * axis;
  const double h2 = (KORSurfacePointAt(*_surface, KORSurParamAt(*_surface, uMax, vMax)) - origin) * axis;
  const double height = (circle.centre - origin) * axis;
  const double halfExtent = circle.radius * (axis ^ circle.normal).Norm();
  if (height + halfExtent < std::min(h1, h2) - _tolerance || height - halfExtent > std::max(h1, h2) + _tolerance)
    return _points.clear();
  if (AreParallel(axis, circle.normal))
  {
    if (d + radius + _tolerance < circle.radius)
      return _points.clear();
    if (d + std::fabs(radius - circle.radius) <= (std::fabs(circle.radius) + 1.) * KOREpsg)
    {
      // Coaxial, of the cylinder's radius: the stretches where the circle's span and the cylinder's overlap.
      KORVirtualCrvParam low;
      KORVirtualCrvParam high;
      _curve.GetLimits(low, high);
      KORMathPoint middle;
      _curve.EvalPoint({low.arc, 0.5 * (low.value + high.value)}, middle);
      KORMathPoint startPoint;
      KORMathVector startTangent;
      _curve.EvalPoint(low, startPoint);
      _curve.EvalFirstDeriv(low, startTangent);
      const int sense = ((startPoint - circle.centre) ^ startTangent) * circle.normal >= 0. ? 1 : -1;
      KORMathVector reference = middle - circle.centre;
      reference.Normalize();
      const PlaneAngles angles{circle.centre, reference, static_cast<double>(sense) * circle.normal};
      KORMathPoint endPoint;
      _curve.EvalPoint(high, endPoint);
      double halfSpan = std::fabs(angles.Of(endPoint));
      if (halfSpan < KOREpsg)
        halfSpan = M_PI;
      // The cylinder's span, in the circle's sense, from its first corner to its last.
      const KORSurParam corner1 = KORSurParamAt(*_surface, uMin, vMin);
      const KORSurParam corner2 = KORSurParamAt(*_surface, uMax, vMax);
      KORMathVector du;
      KORMathVector dv;
      _surface->EvalFirstDeriv(corner1, du, dv);
      const KORMathPoint cornerPoint1 = KORSurfacePointAt(*_surface, corner1);
      const bool increasing = ((cornerPoint1 - circle.centre) ^ du) * angles.normal >= 0.;
      double j = angles.Of(increasing ? cornerPoint1 : KORSurfacePointAt(*_surface, corner2));
      double k = angles.Of(increasing ? KORSurfacePointAt(*_surface, corner2) : cornerPoint1);
      while (k <= j + KOREpsg)
        k += KOR2PI;
      if (k - j > KOR2PI)
        k = j + KOR2PI;
      const double margin = _tolerance / circle.radius;
      for (int turn = -2; turn <= 2; ++turn)
      {
        const double from = std::max(-halfSpan, j + turn * KOR2PI);
        const double to = std::min(halfSpan, k + turn * KOR2PI);
        if (to - from > margin)
          StoreCircleCylinderConfSolution(halfSpan, from, to, circle.radius, sense);
      }
      return;
    }
    return RunCurve();
  }
  if (std::fabs(axis * circle.normal) < KOREpsg)
  {
    // The axis runs parallel to the circle's plane: the plane cuts the cylinder or misses it.
    if (std::fabs((origin - circle.centre) * circle.normal) > radius + _tolerance)
      return _points.clear();
  }
  RunCurve();
}

void KORIntersectionCrvSurMk2::StoreCircleCylinderConfSolution(double iHalfSpan, double iAngle1, double iAngle2,
                                                              double iRadius, int)
{
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  _surLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const double angles[2] = {iAngle1, iAngle2};
  double ws[2];
  KORSurParam params[2];
  bool found[2];
  for (int e = 0; e < 2; ++e)
  {
    const double ratio = (iHalfSpan + angles[e]) / (2. * iHalfSpan);
    ws[e] = _start + (_end - _start) * ratio;
    KORVirtualCrvParam param;
    _curve.CreateParamFromGlobal(ws[e], param);
    KORMathPoint point;
    _curve.EvalPoint(param, point);
    found[e] = PointInclusion(point, params[e]) != 0;
    if (!found[e] || _inclusion->GetNumberOfPoints() < 2)
      continue;
    // On the seam: the side of the stretch is the one of a point a little inside it.
    const double inside = angles[e] + (e == 0 ? 0.01 : -0.01) * (iAngle2 - iAngle1);
    KORVirtualCrvParam insideParam;
    _curve.CreateParamFromGlobal(_start + (_end - _start) * (iHalfSpan + inside) / (2. * iHalfSpan), insideParam);
    KORMathPoint insidePoint;
    _curve.EvalPoint(insideParam, insidePoint);
    KORSurParam insideSurParam;
    if (!PointInclusion(insidePoint, insideSurParam))
      continue;
    const double u = std::fabs(insideSurParam.GetParamU() - uMin) < std::fabs(insideSurParam.GetParamU() - uMax)
                       ? uMin
                       : uMax;
    params[e] = KORSurParamAt(*_surface, u, params[e].GetParamV());
  }
  if (std::fabs(iAngle2 - iAngle1) * iRadius >= _tolerance)
  {
    if (found[0] && found[1])
      StoreLinearConfusion(ws[0], params[0], ws[1], params[1]);
    return;
  }
  const int e = found[0] != found[1] && found[1] ? 1 : 0;
  if (found[e])
    StorePoint(ws[e], params[e]);
}

int KORIntersectionCrvSurMk2::IntersectCircleCone()
{
  KORMathPoint origin;
  KORMathVector first;
  KORMathVector second;
  KORMathVector axis;
  CanonicalFrame(origin, first, second, axis);
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  _surLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const double rho1 = _coneRep->GetRadiusAtV(vMin);
  const double rho2 = _coneRep->GetRadiusAtV(vMax);
  const double rhoMax = std::max(rho1, rho2);
  const double rhoMin = std::min(rho1, rho2);
  const CircleData circle = DataOf(static_cast<const KORMathCircle&>(*_curve.GetMathCurve()));
  const double d = DistanceToAxis(circle.centre, origin, axis);
  if (d > rhoMax + circle.radius + _tolerance)
    return 0;
  if (AreParallel(axis, circle.normal))
  {
    if (circle.radius > rhoMax && circle.radius - rhoMax > d + _tolerance)
      return 0;
    if (rhoMin > circle.radius && rhoMin - circle.radius > d + _tolerance)
      return 0;
  }
  const double sine = std::sin(_coneRep->GetConeAngle());
  const double s1 = (origin + sine * vMin * axis - circle.centre) * circle.normal;
  const double s2 = (origin + sine * vMax * axis - circle.centre) * circle.normal;
  return s1 * s2 <= 0. || std::fabs(s1) <= rho1 + _tolerance || std::fabs(s2) <= rho2 + _tolerance ? 1 : 0;
}

int KORIntersectionCrvSurMk2::IntersectCircleTore()
{
  KORMathPoint origin;
  KORMathVector first;
  KORMathVector second;
  KORMathVector axis;
  CanonicalFrame(origin, first, second, axis);
  const double major = _torusRep->GetMajorRadius();
  const double minor = _torusRep->GetMinorRadius();
  const CircleData circle = DataOf(static_cast<const KORMathCircle&>(*_curve.GetMathCurve()));
  const KORMathVector toCentre = origin - circle.centre;
  const double h = std::fabs(toCentre * axis);
  const double rho = std::sqrt(std::max(toCentre.SquareNorm() - h * h, 0.));
  const double reach = minor + circle.radius + _tolerance;
  if (h > reach || reach * reach < h * h + (major - rho) * (major - rho))
    return 0;
  if (!AreParallel(axis, circle.normal))
    return 1;
  if (circle.radius > major + minor && rho + _tolerance < circle.radius - (major + minor))
    return 0;
  if (circle.radius < major - minor && rho + _tolerance < (major - minor) - circle.radius)
    return 0;
  return 1;
}

bool KORIntersectionCrvSurMk2::DistanceToCanonicalSurface(const KORMathPoint& iPoint, double& oDistance,
                                                          KORMathVector* oGradient) const
{
  if (_kind != Kind::Sphere && _kind != Kind::Torus)
    return false;
  KORMathPoint origin;
  KORMathVector first;
  KORMathVector second;
  KORMathVector axis;
  CanonicalFrame(origin, first, second, axis);
  const KORMathVector offset = iPoint - origin;
  // The gradient only where it is smooth and well conditioned: away from the centre, the axis and the
  // core circle.
  if (_kind == Kind::Sphere)
  {
    const double radius = _sphereRep->GetRadius();
    const double reach = offset.Norm();
    if (!(radius > 0.) || (oGradient && !(reach > 0.5 * radius)))
      return false;
    oDistance = reach - radius;
    if (oGradient)
      *oGradient = (1. / reach) * offset;
    return true;
  }
  // The tube of a ring torus is the set within the minor radius of its core circle.
  const double major = _torusRep->GetMajorRadius();
  const double minor = _torusRep->GetMinorRadius();
  if (!(minor > 0.) || !(major >= minor))
    return false;
  const double height = offset * axis;
  const KORMathVector radial = offset - height * axis;
  const double rho = radial.Norm();
  if (!(rho > 0.5 * major))
  {
    if (oGradient)
      return false;
    // The nearest point of the core circle lies towards the point (any, on the axis): the distance
    // reads from rho and the height.
    oDistance = std::hypot(major - rho, height) - minor;
    return true;
  }
  const KORMathVector fromCore = offset - (major / rho) * radial;
  const double reach = fromCore.Norm();
  if (oGradient && !(reach > 0.5 * minor))
    return false;
  oDistance = reach - minor;
  if (oGradient)
    *oGradient = (1. / reach) * fromCore;
  return true;
}

// Marched from a start on the surface, a circle crossing a sphere or torus at a clear angle stays within
// the tolerance of it only along a short band about the start, every other point of which lies farther
// from the surface than the start: the search would store the start. Where the band could run into an end
// of the circle or a border of the surface, the march is left to tell.
bool KORIntersectionCrvSurMk2::StoresProvenCrossing(const double* iStart, const double* iTangent,
                                                    const double* iMins, const double* iMaxs)
{
  if (!_curve.IsACircle() || !_curves.empty() || !(std::fabs(iTangent[0]) > 0.))
    return false;
  const CircleData circle = DataOf(static_cast<const KORMathCircle&>(*_curve.GetMathCurve()));
  // Radii far above the tolerance keep the band straight to a few percent.
  const double smallest = _kind == Kind::Sphere ? _sphereRep->GetRadius()
                          : _kind == Kind::Torus ? _torusRep->GetMinorRadius()
                                                 : 0.;
  if (!(std::min(smallest, circle.radius) >= 1000. * _tolerance))
    return false;
  KORVirtualCrvParam param;
  _curve.CreateParamFromGlobal(iStart[0], param);
  KORMathPoint onCurve;
  _curve.EvalPoint(param, onCurve);
  KORMathVector speed;
  _curve.EvalFirstDeriv(param, speed);
  double distance = 0.;
  KORMathVector gradient;
  if (!DistanceToCanonicalSurface(onCurve, distance, &gradient))
    return false;
  const double exactness = 1e-6 * _tolerance;
  const KORMathPoint onSurface = KORSurfacePointAt(*_surface, KORSurParamAt(*_surface, iStart[1], iStart[2]));
  if (std::fabs(distance) > exactness || onCurve.DistanceTo(onSurface) > exactness)
    return false;
  const double slope = std::fabs(gradient * speed);
  if (!(slope >= 0.1 * speed.Norm()))
    return false;
  // The band's half length in w, four times over, and its reach in each surface parameter.
  const double halfBand = 4. * _tolerance / slope;
  if (iStart[0] - iMins[0] < halfBand || iMaxs[0] - iStart[0] < halfBand)
    return false;
  for (int k = 1; k < 3; ++k)
  {
    const double reach = (std::fabs(iTangent[k] / iTangent[0]) + 0.1) * halfBand;
    if (iStart[k] - iMins[k] >= reach && iMaxs[k] - iStart[k] >= reach)
      continue;
    // On a border of constant u, the band keeps that u exactly when the circle lies in the half-plane
    // of that longitude (every foot of its points does).
    KORMathPoint origin;
    KORMathVector first;
    KORMathVector second;
    KORMathVector axis;
    CanonicalFrame(origin, first, second, axis);
    const double offPlane = std::fabs((circle.centre - origin) * circle.normal);
    if (k != 1 || iTangent[1] != 0. || std::fabs(axis * circle.normal) > KOREpsg ||
        offPlane > KOREpsg * (1. + (circle.centre - origin).Norm()))
      return false;
  }
  StorePoint(iStart[0], KORSurParamAt(*_surface, iStart[1], iStart[2]));
  return true;
}

bool KORIntersectionCrvSurMk2::LeavesSurfaceBetween(double iFrom, double iTo) const
{
  if (!_curve.IsACircle())
    return false;
  KORVirtualCrvParam middle;
  _curve.CreateParamFromGlobal(0.5 * (iFrom + iTo), middle);
  KORMathPoint point;
  _curve.EvalPoint(middle, point);
  double distance = 0.;
  return DistanceToCanonicalSurface(point, distance, nullptr) && std::fabs(distance) > 2. * _tolerance;
}
