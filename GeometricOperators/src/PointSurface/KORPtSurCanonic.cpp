#include "KORPtSurCanonic.h"

#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCone.h"
#include "KORCylinder.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathScalarFunctions.h"
#include "KORMathTransformation1D.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORSurface.h"
#include "KORTorus.h"

#include <cmath>

KORPtSurCanonic::KORPtSurCanonic(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface)
  : KORPtSur(iFactory, iPoint, iSurface)
{
  using namespace KORSurfaceTypeCode;
  const KORSurface* rep = _representation;
  if (rep->IsATypeOf(Plane))
  {
    KORMathPlane plane;
    dynamic_cast<const KORPlane&>(*rep).GetAxis(plane);
    _origin = plane.GetOrigin();
    _first = plane.GetFirstDirection();
    _second = plane.GetSecondDirection();
    _third = _first ^ _second;
    _shape = Shape::Plane;
  }
  else
  {
    const auto* elementary = dynamic_cast<const KORElementarySurface*>(rep);
    if (elementary)
      elementary->GetAxis(_origin, _first, _second, _third);
    if (rep->IsATypeOf(Cylinder) && (_cylinder = dynamic_cast<const KORCylinder*>(rep)))
      _shape = Shape::Cylinder;
    else if (rep->IsATypeOf(Cone) && (_cone = dynamic_cast<const KORCone*>(rep)))
      _shape = Shape::Cone;
    else if (rep->IsATypeOf(Sphere) && (_sphere = dynamic_cast<const KORSphere*>(rep)))
      _shape = Shape::Sphere;
    else if (rep->IsATypeOf(Torus) && (_torus = dynamic_cast<const KORTorus*>(rep)))
      _shape = Shape::Torus;
  }
  CacheLimits();
}

void KORPtSurCanonic::CacheLimits() { _limits.GetExtremities(_umin, _vmin, _umax, _vmax); }

void KORPtSurCanonic::SetLimits(const KORSurLimits& iLimits)
{
  KORPtSur::SetLimits(iLimits);
  CacheLimits();
}

void KORPtSurCanonic::Run()
{
  switch (_shape)
  {
  case Shape::Plane:
    return RunPlane();
  case Shape::Cylinder:
    return RunCylinder();
  case Shape::Cone:
    return RunCone();
  case Shape::Sphere:
    return RunSphere();
  case Shape::Torus:
    return RunTore();
  case Shape::Other:
    return;
  }
}

bool KORPtSurCanonic::ParamOf(const KORMathPoint& iFoot, KORSurParam& oParam) const
{
  // Within the searched limits when it lies there (seams and restricted periods), else anywhere.
  return _representation->GetParam(iFoot, oParam, _limits) != KORSurface::KORNoSolution ||
         _representation->GetParam(iFoot, oParam) != KORSurface::KORNoSolution;
}

bool KORPtSurCanonic::SnapInside(KORSurParam& ioParam) const
{
  double u, v;
  ioParam.GetParams(u, v);
  const double eu = (_umax - _umin) * KOREpsg;
  const double ev = (_vmax - _vmin) * KOREpsg;
  // A foot computed on a limit may land a rounding error outside it.
  const auto snap = [](double& ioValue, double iLow, double iHigh, double iTolerance) {
    if (ioValue < iLow && ioValue > iLow - iTolerance)
      ioValue = iLow;
    else if (ioValue > iHigh && ioValue < iHigh + iTolerance)
      ioValue = iHigh;
    return iLow <= ioValue && ioValue <= iHigh;
  };
  // Both parameters are snapped, whatever the first answers.
  const bool insideU = snap(u, _umin, _umax, eu);
  const bool insideV = snap(v, _vmin, _vmax, ev);
  const bool inside = insideU && insideV;
  ioParam.SetParam(u, v);
  return inside;
}

bool KORPtSurCanonic::TooFar(double iSquaredDistance) const
{
  return _maximumValueSet && iSquaredDistance > _maximumValue * _maximumValue;
}

long KORPtSurCanonic::SideOf(const KORSurParam& iParam) const
{
  KORMathPoint point;
  KORMathDirection normal;
  _surface->EvalPoint(iParam, point);
  _surface->EvalNormal(iParam, normal);
  return static_cast<long>(KORMathSign((_point - point) * normal));
}

void KORPtSurCanonic::StoreInside(const KORSurParam& iParam, const KORMathPoint& iFoot, double iSquaredDistance,
                                  long iSignature, double iTolerance)
{
  _interiorSolution = true;
  StorePointSolution(iParam, iSquaredDistance, iSignature);
  if (!_maximumValueSet && !_projectionMode)
    return;
  double u, v;
  iParam.GetParams(u, v);
  FrontiereTreatment(u, v, iFoot, iSquaredDistance, iSignature, iTolerance);
}

bool KORPtSurCanonic::StoreClamped(KORSurParam& ioParam, double iSquaredDistance, double iTolerance)
{
  LimitsTreatment(ioParam, iSquaredDistance, iTolerance);
  if (TooFar(iSquaredDistance))
    return false;
  StorePointSolution(ioParam, iSquaredDistance, 0);
  return true;
}

void KORPtSurCanonic::StoreIsoCurve(KORIsoParameter iIso, const KORSurParam& iParam, double iSquaredDistance,
                                    long iSignature)
{
  StoreCrvSolution(_representation->ExtractIsoParametricCurve(iIso, iParam, _factory), iSquaredDistance, iSignature);
}

void KORPtSurCanonic::RunPlane()
{
  const KORMathVector d = _point - _origin;
  const double e = d * _third;
  const double dist = std::fabs(e);
  long signature = 0;
  if (_maximumValueSet)
  {
    if (dist > _maximumValue)
      return;
    signature = static_cast<long>(KORMathSign(e));
  }
  KORMathTransformation1D mapU, mapV;
  _representation->GetMappingU(mapU);
  _representation->GetMappingV(mapV);
  const double a = mapU.GetMatrix1D();
  const double b = mapV.GetMatrix1D();
  double u = (d * _first - mapU.GetVector1D()) / a;
  double v = (d * _second - mapV.GetVector1D()) / b;
  const double tu = KOREpsg * (std::fabs(u) + 1.);
  const double tv = KOREpsg * (std::fabs(v) + 1.);
  if (_umin - tu <= u && u <= _umax + tu && _vmin - tv <= v && v <= _vmax + tv)
  {
    _interiorSolution = true;
    StorePointSolution(KORSurParam(u, v, _representation->GetParamReference()), dist * dist, signature);
    return;
  }
  _interiorSolution = false;
  if (_interiorSolutions || _projectionMode)
    return;
  const double du = u < _umin ? _umin - u : (u > _umax ? _umax - u : 0.);
  const double dv = v < _vmin ? _vmin - v : (v > _vmax ? _vmax - v : 0.);
  const double squaredDistance = dist * dist + (du * a) * (du * a) + (dv * b) * (dv * b);
  if (TooFar(squaredDistance))
    return;
  StorePointSolution(KORSurParam(u + du, v + dv, _representation->GetParamReference()), squaredDistance, 0);
}

void KORPtSurCanonic::RunCylinder()
{
  const double radius = _cylinder->GetRadius();
  const double tol = radius * KOREpsg;
  const KORMathPoint axisFoot = _origin + ((_point - _origin) * _third) * _third;
  const KORMathVector d = _point - axisFoot;
  const double w = d.Norm();
  const KORMathPoint foot = w > tol ? axisFoot + (radius / w) * d : _point + radius * _first;
  const double squaredDistance = _point.SquareDistanceTo(foot);
  if (TooFar(squaredDistance))
    return;
  KORSurParam param;
  if (!ParamOf(foot, param))
    return;
  const long signature = _maximumValueSet ? static_cast<long>(KORMathSign((foot - axisFoot) * (_point - foot))) : 0;
  if (!SnapInside(param))
  {
    if (!_projectionMode)
    {
      _interiorSolution = false;
      if (!_interiorSolutions)
        StoreClamped(param, squaredDistance, tol);
      return;
    }
  }
  else
  {
    if (w < tol && _projectionMode)
      return StoreIsoCurve(KORIsoParameterV, param, squaredDistance, -1);
    StoreInside(param, foot, squaredDistance, signature, tol);
    if (!_projectionMode)
      return;
  }
  const KORMathPoint opposite = axisFoot + (axisFoot - foot);
  KORSurParam oppositeParam;
  if (ParamOf(opposite, oppositeParam) && SnapInside(oppositeParam))
    StoreInside(oppositeParam, opposite, _point.SquareDistanceTo(opposite), 0, tol);
}

void KORPtSurCanonic::RunSphere()
{
  const double radius = _sphere->GetRadius();
  const double tol = radius * KOREpsg;
  const double d = _point.DistanceTo(_origin);
  if (_maximumValueSet && std::fabs(d - radius) > _maximumValue)
    return;
  KORMathPoint foot = _origin + radius * _first;
  double squaredDistance = radius * radius;
  if (d <= tol)
  {
    if (_projectionMode)
      return StoreSurfSolution(_surface, squaredDistance, -1);
  }
  else
  {
    foot = _origin + (radius / d) * (_point - _origin);
    squaredDistance = _point.SquareDistanceTo(foot);
  }
  KORSurParam param;
  if (!ParamOf(foot, param))
    return;
  const long signature = _maximumValueSet ? static_cast<long>(KORMathSign((_point - foot) * (foot - _origin))) : 0;
  const bool inside = SnapInside(param);
  if (inside)
    StoreInside(param, foot, squaredDistance, signature, tol);
  else
  {
    _interiorSolution = false;
    if (_interiorSolutions)
      return;
    if (!_projectionMode)
    {
      StoreClamped(param, squaredDistance, tol);
      return;
    }
  }
  if (!_projectionMode)
    return;
  const KORMathPoint antipode = _origin + (_origin - foot);
  KORSurParam antipodeParam;
  if (ParamOf(antipode, antipodeParam) && SnapInside(antipodeParam))
    StoreInside(antipodeParam, antipode, _point.SquareDistanceTo(antipode), 0, tol);
}

void KORPtSurCanonic::RunCone()
{
  KORMathPoint apex;
  _cone->GetApex(apex);
  const double theta = _cone->GetConeAngle();
  const double c = std::tan(KORPIBY2 - theta);
  const double h = (_point - apex) * _third;
  const KORMathPoint axisFoot = apex + h * _third;
  const KORMathVector radial = _point - axisFoot;
  const double r = radial.Norm();
  const double rho = h * c;
  const double tol = KOREpsg * std::fabs(rho);
  const bool onAxis = r <= tol;
  const KORMathVector e = onAxis ? _first : (1. / r) * radial;
  const KORMathPoint circlePoint = axisFoot + rho * e;
  // The foot of the perpendicular from the point to the generatrix of direction g, the apex when it
  // falls behind it: inside the cone as well as outside.
  const auto footOn = [&](const KORMathVector& iRadial, KORMathPoint& oFoot) {
    KORMathVector g = c * iRadial + _third;
    g.Normalize();
    const double t = (_point - apex) * g;
    oFoot = t > 0. ? apex + t * g : apex;
    return _point.SquareDistanceTo(oFoot);
  };
  KORMathPoint foot;
  const double squaredDistance = footOn(e, foot);
  if (TooFar(squaredDistance))
    return;
  KORSurParam param;
  if (!ParamOf(foot, param))
    return;
  const long signature =
    _maximumValueSet ? static_cast<long>(KORMathSign((_point - circlePoint) * (circlePoint - axisFoot))) : 0;
  if (onAxis && _projectionMode && circlePoint.DistanceTo(apex) > tol && foot.DistanceTo(apex) > tol)
    return StoreIsoCurve(KORIsoParameterV, param, squaredDistance, 0);
  if (SnapInside(param))
    StoreInside(param, foot, squaredDistance, signature, tol);
  else
  {
    _interiorSolution = false;
    if (_interiorSolutions)
      return;
    // A foot outside the limits is no normal projection: only the distance searches clamp it.
    if (!_projectionMode && !StoreClamped(param, squaredDistance, tol))
      return;
  }
  if (!_projectionMode || onAxis)
    return;
  KORMathPoint opposite;
  const double oppositeDistance = footOn(-1. * e, opposite);
  KORSurParam oppositeParam;
  if (ParamOf(opposite, oppositeParam) && SnapInside(oppositeParam))
    StoreInside(oppositeParam, opposite, oppositeDistance, signature, tol);
}

void KORPtSurCanonic::RunTore()
{
  const double major = _torus->GetMajorRadius();
  const double minor = _torus->GetMinorRadius();
  const double tol = minor * KOREpsg;
  const KORMathVector fromCentre = _point - _origin;
  KORMathVector radial = fromCentre - (fromCentre * _third) * _third;
  const bool onAxis = std::fabs(std::fabs(fromCentre * _third) - fromCentre.Norm()) < KOREpsg;
  // On the axis every meridian serves: the first axis direction is taken.
  if (radial.Norm() <= tol)
    radial = _first;
  radial.Normalize();
  const KORMathPoint centres[2] = {_origin + major * radial, _origin - major * radial};
  if (_maximumValueSet && std::fabs(_point.DistanceTo(centres[1]) - minor) > _maximumValue &&
      std::fabs(_point.DistanceTo(centres[0]) - minor) > _maximumValue)
    return;
  Foot feet[4];
  bool onCentreCircle[2] = {false, false};
  for (int k = 0; k < 2; ++k)
  {
    KORMathVector towards = _point - centres[k];
    const double length = towards.Norm();
    onCentreCircle[k] = length < tol;
    towards = onCentreCircle[k] ? radial : (1. / length) * towards;
    const KORMathPoint nearFoot = centres[k] + minor * towards;
    const KORMathPoint farFoot = centres[k] - minor * towards;
    feet[2 * k] = {nearFoot, _point.SquareDistanceTo(nearFoot), centres[k]};
    feet[2 * k + 1] = {farFoot, _point.SquareDistanceTo(farFoot), centres[k]};
  }
  bool skip[4] = {false, !_projectionMode, !_projectionMode, !_projectionMode};
  if (_projectionMode)
  {
    KORSurParam param;
    if (onAxis)
    {
      for (int k = 0; k < 2; ++k)
        if (ParamOf(feet[k].point, param))
          StoreIsoCurve(KORIsoParameterV, param, feet[k].squaredDistance, 0);
      return;
    }
    for (int k = 0; k < 2; ++k)
      if (onCentreCircle[k])
      {
        if (ParamOf(feet[2 * k].point, param))
          StoreIsoCurve(KORIsoParameterU, param, feet[2 * k].squaredDistance, 0);
        skip[2 * k] = skip[2 * k + 1] = true;
      }
  }
  for (int k = 0; k < 4; ++k)
  {
    if (skip[k])
      continue;
    const Foot& foot = feet[k];
    KORSurParam param;
    if (!ParamOf(foot.point, param))
      continue;
    const long signature =
      _maximumValueSet ? static_cast<long>(KORMathSign((_point - foot.point) * (foot.point - foot.centre))) : 0;
    if (SnapInside(param))
    {
      StoreInside(param, foot.point, foot.squaredDistance, signature, tol);
      continue;
    }
    _interiorSolution = false;
    if (_interiorSolutions)
      return;
    if (_projectionMode)
      continue;
    double squaredDistance = foot.squaredDistance;
    if (!StoreClamped(param, squaredDistance, tol))
      return;
  }
}

void KORPtSurCanonic::StoreCorner(double iU, double iV, double iSquaredDistance)
{
  KORSurParam param(iU, iV, _surface->GetParamReference());
  StorePointSolution(param, iSquaredDistance, SideOf(param));
}

void KORPtSurCanonic::LimitsTreatment(KORSurParam& ioParam, double& ioSquaredDistance, double iTolerance)
{
  double u, v;
  ioParam.GetParams(u, v);
  const bool uInside = _umin <= u && u <= _umax;
  const bool vInside = _vmin <= v && v <= _vmax;
  const double maxSquared = _maximumValue * _maximumValue;
  const auto squaredDistanceAt = [&](double iU, double iV) {
    KORMathPoint point;
    _surface->EvalPoint(KORSurParam(iU, iV, ioParam), point);
    return _point.SquareDistanceTo(point);
  };
  if (!uInside && !vInside)
  {
    const double corners[4][2] = {{_umin, _vmin}, {_umin, _vmax}, {_umax, _vmin}, {_umax, _vmax}};
    double distances[4];
    int nearest = 0;
    for (int k = 0; k < 4; ++k)
    {
      distances[k] = squaredDistanceAt(corners[k][0], corners[k][1]);
      if (distances[k] < distances[nearest])
        nearest = k;
    }
    if (_maximumValueSet)
    {
      // The sides v = vmin, v = vmax, u = umin, u = umax by their corners.
      const int sides[4][2] = {{0, 2}, {1, 3}, {0, 1}, {2, 3}};
      for (const auto& side : sides)
        if (distances[side[0]] < maxSquared && distances[side[1]] < maxSquared)
          for (int k : side)
            StoreCorner(corners[k][0], corners[k][1], distances[k]);
    }
    ioParam.SetParam(corners[nearest][0], corners[nearest][1]);
    ioSquaredDistance = distances[nearest];
    return;
  }
  // One parameter outside: the nearer of its two limits, both when they are as near.
  const bool alongV = uInside;
  const double low = alongV ? _vmin : _umin;
  const double high = alongV ? _vmax : _umax;
  const auto at = [&](double iValue, double& oU, double& oV) {
    oU = alongV ? u : iValue;
    oV = alongV ? iValue : v;
  };
  double ua, va, ub, vb;
  at(low, ua, va);
  at(high, ub, vb);
  const double da = squaredDistanceAt(ua, va);
  const double db = squaredDistanceAt(ub, vb);
  if (std::fabs(da - db) < iTolerance && _maximumValueSet && db < maxSquared)
    StoreCorner(ub, vb, db);
  const bool first = da < db || std::fabs(da - db) < iTolerance;
  ioParam.SetParam(first ? ua : ub, first ? va : vb);
  ioSquaredDistance = first ? da : db;
}

void KORPtSurCanonic::FrontiereTreatment(double iU, double iV, const KORMathPoint& iFoot, double iSquaredDistance,
                                         long iSignature, double iTolerance)
{
  const double eu = (_umax - _umin) * KOREpsg;
  const double ev = (_vmax - _vmin) * KOREpsg;
  const auto tryTwin = [&](double iTwinU, double iTwinV) {
    KORSurParam twin(iTwinU, iTwinV, _surface->GetParamReference());
    KORMathPoint point;
    _surface->EvalPoint(twin, point);
    if (point.SquareDistanceTo(iFoot) >= iTolerance * iTolerance)
      return false;
    StorePointSolution(twin, iSquaredDistance, iSignature);
    return true;
  };
  const bool onUmin = std::fabs(iU - _umin) < eu;
  const bool onUmax = !onUmin && std::fabs(iU - _umax) < eu;
  const double twinU = onUmin ? _umax : _umin;
  const bool uTwin = (onUmin || onUmax) && tryTwin(twinU, iV);
  const bool onVmin = std::fabs(iV - _vmin) < ev;
  const bool onVmax = !onVmin && std::fabs(iV - _vmax) < ev;
  if (!onVmin && !onVmax)
    return;
  const double twinV = onVmin ? _vmax : _vmin;
  if (tryTwin(iU, twinV) && uTwin)
    tryTwin(twinU, twinV);
}
