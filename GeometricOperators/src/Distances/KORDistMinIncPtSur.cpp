#include "Distances/KORDistMinIncPtSur.h"

#include "Analysis/KOREquationUse.h"
#include "Distances/KOREquationDistPtRevol.h"
#include "Distances/KOREquationDistancePtSur.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCone.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathAxis.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval2D.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathScalarFunctions.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation1D.h"
#include "KORPlane.h"
#include "KORProcOffsetSurface.h"
#include "KORRevolutionSurface.h"
#include "KORSphere.h"
#include "KORSurface.h"
#include "KORTorus.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
using namespace KORSurfaceTypeCode;


// The axis of an elementary surface with unit directions.
struct AxisFrame
{
  KORMathPoint origin;
  KORMathVector d1;
  KORMathVector d2;
  KORMathVector d3;
};

AxisFrame AxisOf(const KORElementarySurface& iSurface)
{
  AxisFrame frame;
  iSurface.GetAxis(frame.origin, frame.d1, frame.d2, frame.d3);
  frame.d1.Normalize();
  frame.d2.Normalize();
  frame.d3.Normalize();
  return frame;
}

// The parameters of the profile nearest P among the ends and the minima of the distance to the swept
// circles, with the bound that the ends set.
struct ProfileCandidates
{
  std::vector<double> parameters;
  double bound = 0.0;
};
} // namespace

KORDistMinIncPtSur::KORDistMinIncPtSur(const KORMathPoint& iPoint, const KORSurface* iSurface,
                                       const KORSurLimits& iLimits, unsigned char iSearchOnBoundary)
  : _point(iPoint), _surface(iSurface), _representation(KORRepresentationOf(iSurface)),
    _searchOnBoundary(iSearchOnBoundary), _limits(iLimits)
{
  _limits.GetExtremities(_uMin, _vMin, _uMax, _vMax);
}

KORDistMinIncPtSur::KORDistMinIncPtSur(const KORMathPoint& iPoint, const KORSurface* iSurface,
                                       const KORSurLimits& iLimits, double iTolerance, unsigned char iSearchOnBoundary)
  : KORDistMinIncPtSur(iPoint, iSurface, iLimits, iSearchOnBoundary)
{
  _inclusion = 1;
  _tolerance = iTolerance;
  _distance = iTolerance + KOREpsg;
}

KORMathPoint KORDistMinIncPtSur::PointAt(double iU, double iV) const
{
  return KORSurfacePointAt(*_surface, KORSurParamAt(*_surface, iU, iV));
}

double KORDistMinIncPtSur::SquareDistanceAt(double iU, double iV) const
{
  return PointAt(iU, iV).SquareDistanceTo(_point);
}

int KORDistMinIncPtSur::RunCanonic()
{
  const KORSurface& r = *_representation;
  Foot foot;
  if (r.IsATypeOf(Plane))
    return RunPlane();
  if (r.IsATypeOf(Cylinder))
    return FootOnCylinder(foot) ? FinishCanonic(foot, FrontTest::FirstMatch) : 1;
  if (r.IsATypeOf(Cone))
    return FootOnCone(foot) ? FinishCanonic(foot, FrontTest::FirstMatch) : 1;
  if (r.IsATypeOf(Sphere))
    return FootOnSphere(foot) ? FinishCanonic(foot, FrontTest::FirstMatch) : 1;
  if (r.IsATypeOf(Torus))
  {
    if (!FootOnTorus(foot))
      return 1;
    const int handled = FinishCanonic(foot, FrontTest::UThenV);
    if (handled && _numberOfPoints && IsInclusion() && _distance > _tolerance)
      _numberOfPoints = 0;
    return handled;
  }
  if (r.IsATypeOf(Revolution))
    return RunRevolution();
  return 0;
}

int KORDistMinIncPtSur::RunPlane()
{
  KORMathPlane plane;
  static_cast<const KORPlane*>(_representation)->GetAxis(plane);
  const KORMathVector u0 = plane.GetFirstDirection();
  const KORMathVector v0 = plane.GetSecondDirection();
  const KORMathVector d = _point - plane.GetOrigin();
  const double e = d * (u0 ^ v0);
  const double f = std::fabs(e);
  if (IsInclusion())
  {
    if (f > _tolerance)
      return 1;
    _signature = static_cast<int>(KORMathSign(e));
  }
  KORMathTransformation1D mapU, mapV;
  _representation->GetMappingU(mapU);
  _representation->GetMappingV(mapV);
  const double su = mapU.GetMatrix1D();
  const double sv = mapV.GetMatrix1D();
  double u = (d * u0) / su;
  double v = (d * v0) / sv;
  const double eu = (std::fabs(u) + 1.0) * KOREpsg;
  const double ev = (std::fabs(v) + 1.0) * KOREpsg;
  if (_uMin - eu <= u && u <= _uMax + eu && _vMin - ev <= v && v <= _vMax + ev)
    _distance = f;
  else
  {
    if (!_searchOnBoundary)
      return 1;
    const double cu = std::clamp(u, _uMin, _uMax);
    const double cv = std::clamp(v, _vMin, _vMax);
    const double square = f * f + KORMathSquare((u - cu) * su) + KORMathSquare((v - cv) * sv);
    if (IsInclusion())
    {
      if (square > SquareTolerance())
        return 1;
      _signature = 0;
    }
    _distance = std::sqrt(square);
    u = cu;
    v = cv;
  }
  _param = KORSurParamAt(*_surface, u, v);
  _numberOfPoints = 1;
  return 1;
}

bool KORDistMinIncPtSur::FootOnCylinder(Foot& oFoot) const
{
  const auto& cylinder = *static_cast<const KORCylinder*>(_representation);
  const AxisFrame axis = AxisOf(cylinder);
  const double radius = cylinder.GetRadius();
  const KORMathPoint f = axis.origin + ((_point - axis.origin) * axis.d3) * axis.d3;
  const KORMathVector radial = _point - f;
  const double rho = radial.Norm();
  oFoot.point = rho <= radius * KOREpsg ? _point + radius * axis.d1 : f + (radius / rho) * radial;
  oFoot.squareDistance = oFoot.point.SquareDistanceTo(_point);
  oFoot.radiusTolerance = radius * KOREpsg;
  oFoot.outward = oFoot.point - f;
  return !(IsInclusion() && oFoot.squareDistance > SquareTolerance());
}

bool KORDistMinIncPtSur::FootOnSphere(Foot& oFoot) const
{
  const auto& sphere = *static_cast<const KORSphere*>(_representation);
  const AxisFrame axis = AxisOf(sphere);
  const double radius = sphere.GetRadius();
  const KORMathVector radial = _point - axis.origin;
  const double rho = radial.Norm();
  if (IsInclusion() && std::fabs(rho - radius) > _tolerance)
    return false;
  if (rho <= radius * KOREpsg)
  {
    oFoot.point = axis.origin + radius * axis.d1;
    oFoot.squareDistance = radius * radius;
  }
  else
  {
    oFoot.point = axis.origin + (radius / rho) * radial;
    oFoot.squareDistance = oFoot.point.SquareDistanceTo(_point);
  }
  oFoot.radiusTolerance = radius * KOREpsg;
  oFoot.outward = oFoot.point - axis.origin;
  return true;
}

bool KORDistMinIncPtSur::FootOnCone(Foot& oFoot) const
{
  const auto& cone = *static_cast<const KORCone*>(_representation);
  const AxisFrame axis = AxisOf(cone);
  KORMathPoint apex;
  cone.GetApex(apex);
  // Radius t per unit of height along the third direction, on the side where the cone lies.
  const double t = std::tan(KORPIBY2 - cone.GetConeAngle());
  const double h = (_point - apex) * axis.d3;
  KORMathVector radial = _point - (apex + h * axis.d3);
  const double rho = radial.Normalize();
  const double eR = std::fabs(t * h) * KOREpsg;
  if (rho <= eR)
    radial = axis.d1;
  // The generatrix in the meridian half-plane of the point; the nearest point of the cone lies on it,
  // or is the apex when the point projects before it (inside the cone as well as outside).
  KORMathVector generatrix = std::fabs(t) * radial + (t >= 0.0 ? 1.0 : -1.0) * axis.d3;
  generatrix.Normalize();
  const double along = (_point - apex) * generatrix;
  oFoot.point = along > 0.0 ? apex + along * generatrix : apex;
  oFoot.squareDistance = oFoot.point.SquareDistanceTo(_point);
  if (IsInclusion() && oFoot.squareDistance > SquareTolerance())
    return false;
  oFoot.radiusTolerance = eR;
  oFoot.outward = radial;
  return true;
}

bool KORDistMinIncPtSur::FootOnTorus(Foot& oFoot) const
{
  const auto& torus = *static_cast<const KORTorus*>(_representation);
  const AxisFrame axis = AxisOf(torus);
  const double major = torus.GetMajorRadius();
  const double minor = torus.GetMinorRadius();
  KORMathVector g = (axis.d3 ^ (_point - axis.origin)) ^ axis.d3;
  // On the axis every meridian is nearest: the first direction stands for them.
  if (g.Normalize() <= 0.0)
    g = axis.d1;
  const KORMathPoint c1 = axis.origin + major * g;
  const KORMathPoint c2 = axis.origin - major * g;
  const double e1 = _point.DistanceTo(c1);
  const double e2 = _point.DistanceTo(c2);
  const double eR = minor * KOREpsg;
  if (IsInclusion() && std::fabs(e2 - minor) > _tolerance && std::fabs(e1 - minor) > _tolerance)
    return false;
  const bool farSide = (_point - axis.origin) * (c2 - axis.origin) >= 0.0;
  const KORMathPoint& centre = farSide ? c2 : c1;
  const double e = farSide ? e2 : e1;
  if (e > eR)
  {
    oFoot.point = centre + (minor / e) * (_point - centre);
    oFoot.squareDistance = oFoot.point.SquareDistanceTo(_point);
  }
  else
  {
    oFoot.point = centre + minor * g;
    oFoot.squareDistance = minor * minor;
  }
  oFoot.radiusTolerance = eR;
  oFoot.outward = oFoot.point - centre;
  return true;
}

int KORDistMinIncPtSur::FinishCanonic(const Foot& iFoot, FrontTest iFronts)
{
  KORSurParam param;
  if (_surface->GetParam(iFoot.point, param) == KORSurface::KORNoSolution)
    return 0;
  double u = 0.0, v = 0.0;
  param.GetParams(u, v);
  if (IsInclusion())
    _signature = static_cast<int>(KORMathSign((_point - iFoot.point) * iFoot.outward));
  if (u < _uMin || u > _uMax || v < _vMin || v > _vMax)
  {
    if (!_searchOnBoundary)
      return 1;
    LimitsTreatment(u, v, iFoot.radiusTolerance);
    if (IsInclusion() && _distance > SquareTolerance())
      return 1;
    _signature = 0;
    _distance = std::sqrt(_distance);
  }
  else
  {
    _param = param;
    _distance = std::sqrt(iFoot.squareDistance);
    if (IsInclusion())
      DetectFronts(iFoot.point, u, v, iFoot.radiusTolerance, iFronts);
  }
  _numberOfPoints = 1;
  return 1;
}

void KORDistMinIncPtSur::LimitsTreatment(double iU, double iV, double iEpsilon)
{
  const bool uInside = _uMin <= iU && iU <= _uMax;
  const bool vInside = _vMin <= iV && iV <= _vMax;
  double u = iU, v = iV, best = 0.0;
  if (!uInside && vInside)
  {
    const double d1 = SquareDistanceAt(_uMin, iV), d2 = SquareDistanceAt(_uMax, iV);
    u = d1 < d2 ? _uMin : _uMax;
    best = std::min(d1, d2);
    if (std::fabs(d1 - d2) < iEpsilon)
      _frontU = 1;
  }
  else if (uInside && !vInside)
  {
    const double d1 = SquareDistanceAt(iU, _vMin), d2 = SquareDistanceAt(iU, _vMax);
    v = d1 < d2 ? _vMin : _vMax;
    best = std::min(d1, d2);
    if (std::fabs(d1 - d2) < iEpsilon)
      _frontV = 1;
  }
  else
  {
    // Corners in the order that breaks ties: (uMin, vMin), (uMin, vMax), (uMax, vMin), (uMax, vMax).
    const double cu[4] = {_uMin, _uMin, _uMax, _uMax};
    const double cv[4] = {_vMin, _vMax, _vMin, _vMax};
    double d[4];
    int nearest = 0;
    for (int i = 0; i < 4; ++i)
    {
      d[i] = SquareDistanceAt(cu[i], cv[i]);
      if (d[i] < d[nearest])
        nearest = i;
    }
    u = cu[nearest];
    v = cv[nearest];
    best = d[nearest];
    if (IsInclusion())
    {
      const double t = SquareTolerance();
      if ((d[0] < t && d[2] < t) || (d[1] < t && d[3] < t))
        _frontU = 1;
      if ((d[0] < t && d[1] < t) || (d[2] < t && d[3] < t))
        _frontV = 1;
    }
  }
  _param = KORSurParamAt(*_surface, u, v);
  _distance = best;
}

void KORDistMinIncPtSur::DetectFronts(const KORMathPoint& iFoot, double iU, double iV, double iRadiusTolerance,
                                      FrontTest iFronts)
{
  const double hu = (_uMax - _uMin) * KOREpsg;
  const double hv = (_vMax - _vMin) * KOREpsg;
  auto twin = [&](double u, double v) {
    return PointAt(u, v).SquareDistanceTo(iFoot) < iRadiusTolerance * iRadiusTolerance;
  };
  bool uTested = true;
  if (std::fabs(iU - _uMin) < hu)
    _frontU = twin(_uMax, iV);
  else if (std::fabs(iU - _uMax) < hu)
    _frontU = twin(_uMin, iV);
  else
    uTested = false;
  if (uTested && iFronts == FrontTest::FirstMatch)
    return;
  if (std::fabs(iV - _vMin) < hv)
    _frontV = twin(iU, _vMax);
  else if (std::fabs(iV - _vMax) < hv)
    _frontV = twin(iU, _vMin);
}

int KORDistMinIncPtSur::RunRevolution()
{
  const auto& revolution = *static_cast<const KORRevolutionSurface*>(_representation);
  const KORCurve* profile = revolution.GetProfile();
  const KOREquationUse<KORCurve> use(profile);
  KORMathAxis axis;
  revolution.GetAxis(axis);
  const std::unique_ptr<KORMathFunctionX> f(CreateEquationDistPtRevol(_point, profile, axis));
  if (!f)
    return 0;
  KORMathTransformation1D toProfile, toAngle;
  _representation->GetMappingU(toProfile);
  _representation->GetMappingV(toAngle);
  double tStart = toProfile.Apply(_uMin);
  double tEnd = toProfile.Apply(_uMax);
  KORMathTransformation1D fromProfile = toProfile;
  if (std::fabs(toProfile.GetMatrix1D()) > KOREpsg)
    toProfile.Inverse(fromProfile);
  // v of an angle measured from the meridian at vMin.
  const double angleScale = toAngle.GetMatrix1D();

  ProfileCandidates candidates;
  candidates.bound = IsInclusion() ? SquareTolerance() : 1e11;
  const double dEnd = f->Eval(tEnd);
  if (dEnd < candidates.bound)
  {
    candidates.bound = dEnd;
    candidates.parameters.push_back(tEnd);
  }
  const double dStart = f->Eval(tStart);
  if (dStart < candidates.bound)
  {
    candidates.bound = dStart;
    candidates.parameters.push_back(tStart);
  }
  candidates.bound += KOREpsg;

  // The distance has no derivative where the profile meets the axis: keep the search off such ends.
  const KORMathLine axisLine(axis.GetOrigin(), KORMathVector(axis.GetThirdDirection()));
  const KORMathFunctionX* x;
  const KORMathFunctionX* y;
  const KORMathFunctionX* z;
  const_cast<KORCurve*>(profile)->GetGlobalEquation(x, y, z);
  auto distanceToAxis = [&](double t) { return axisLine.DistanceTo(KORMathPoint(x->Eval(t), y->Eval(t), z->Eval(t))); };
  const double direction = tEnd >= tStart ? 1.0 : -1.0;
  if (distanceToAxis(tStart) < 0.001)
    tStart += 0.001 * direction;
  if (distanceToAxis(tEnd) < 0.001)
    tEnd -= 0.001 * direction;
  if ((tEnd - tStart) * direction > 0.0)
  {
    const KORMathAttrDoubleValue limit(AttrFunctionXLimitValue, candidates.bound);
    const KORMathAttrList options(limit);
    KORMathSetOfPointsND minima(1);
    f->Minimize(KORMathInterval(std::min(tStart, tEnd), std::max(tStart, tEnd)), minima, &options);
    for (long i = 0; i < minima.GetNumberOfPoints(); ++i)
      candidates.parameters.push_back(minima.GetPoint(i)[0]);
  }

  double bound = candidates.bound;
  const double vTolerance = std::fabs(_vMax - _vMin) * KOREpsg;
  for (const double t : candidates.parameters)
  {
    const double u = fromProfile.Apply(t);
    const KORMathPoint s0 = PointAt(u, _vMin);
    double along = 0.0;
    const KORMathPoint centre = Projection(s0, axisLine, along);
    const KORMathVector first = s0 - centre;
    const KORMathCircle circle(centre, first, KORMathVector(axis.GetThirdDirection()) ^ first, first.Norm());
    double angle = 0.0;
    const bool projected = circle.Project(_point, angle) != 0;
    const double turn = 2.0 * KORPI / circle.GetScale();
    int accepted = 0;
    for (const double shift : {0.0, turn, -turn})
    {
      double v = projected ? _vMin + (angle + shift) / angleScale : _vMin;
      if (std::fabs(v - _vMin) < vTolerance)
        v = _vMin;
      else if (std::fabs(v - _vMax) < vTolerance)
        v = _vMax;
      if (v < _vMin || v > _vMax)
        continue;
      const double square = SquareDistanceAt(u, v);
      if (square >= (IsInclusion() ? SquareTolerance() : bound))
        continue;
      ++accepted;
      _numberOfPoints = accepted;
      _param = KORSurParamAt(*_surface, u, v);
      _distance = std::sqrt(square);
      if (!IsInclusion())
        bound = square;
    }
    if (accepted == 2)
      _frontV = 1;
  }
  return _numberOfPoints;
}

int KORDistMinIncPtSur::RunFast()
{
  const KORSurface* evaluated = _representation;
  const KORSurface* reference = evaluated;
  double offset = 0.0;
  if (evaluated->IsATypeOf(ProcOffset))
  {
    const auto* procedural = static_cast<const KORProcOffsetSurface*>(evaluated);
    reference = procedural->GetReference();
    offset = std::fabs(procedural->GetOffset());
  }
  const KOREquationUse<KORSurface> use(reference);
  const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
  const_cast<KORSurface*>(reference)->GetGlobalEquation(xyz[0], xyz[1], xyz[2]);
  const std::unique_ptr<KORMathFunctionXY> f(CreateEquationDistancePtSur(_point, xyz[0], xyz[1], xyz[2]));
  if (!f)
    return 0;
  const KORSurParam low = KORSurParamAt(*reference, _uMin, _vMin);
  const KORSurParam high = KORSurParamAt(*reference, _uMax, _vMax);
  const long nU = high.GetPatchNumberU() - low.GetPatchNumberU() + 1;
  const long nV = high.GetPatchNumberV() - low.GetPatchNumberV() + 1;
  const KORMathAttrString grid(AttrGridGlobalOptimum);
  const KORMathAttrIntegerValue samplesU(AttrSamplingPointsX, 7 * static_cast<long>(std::sqrt(double(nU))));
  const KORMathAttrIntegerValue samplesV(AttrSamplingPointsY, 7 * static_cast<long>(std::sqrt(double(nV))));
  // The bound only makes sense for an inclusion: a minimum-distance search takes any minimum.
  const KORMathAttrDoubleValue limit(AttrLimitValue, KORMathSquare(_tolerance + offset));
  KORMathAttrList options(grid);
  options.AddAttribute(samplesU);
  options.AddAttribute(samplesV);
  if (IsInclusion())
    options.AddAttribute(limit);
  KORMathSetOfPointsND minima(2);
  f->Minimize(KORMathInterval2D(_uMin, _uMax, _vMin, _vMax), minima, &options);

  bool kept = false;
  double best = 0.0;
  for (long i = 0; i < minima.GetNumberOfPoints(); ++i)
  {
    const double* uv = minima.GetPoint(i);
    const KORSurParam param = KORSurParamAt(*evaluated, uv[0], uv[1]);
    const KORMathPoint s = KORSurfacePointAt(*evaluated, param);
    const KORMathVector toPoint = _point - s;
    const double square = toPoint.SquareNorm();
    if (IsInclusion() && square > SquareTolerance())
      continue;
    if (kept && square >= best)
      continue;
    const double d = toPoint * KORSurfaceNormalAt(*evaluated, param);
    _signature = std::fabs(d) < KOREpsg * std::sqrt(square) ? 0 : static_cast<int>(KORMathSign(d));
    _param = KORSurParamAt(*_surface, uv[0], uv[1]);
    _distance = std::sqrt(square);
    best = square;
    if (!kept)
      ++_numberOfPoints;
    kept = true;
  }
  return kept ? 1 : 0;
}
