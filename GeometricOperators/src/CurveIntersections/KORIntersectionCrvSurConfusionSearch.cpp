// The confusion search of the curve/surface intersection: stretches of the curve lying on the surface,
// followed from a point by marching the confusion system, or found along an iso-parametric line of
// the surface by the curve/curve confusion test.
#include "CurveIntersections/KORConfusionCrvSurToleranceSystem.h"
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"
#include "CurveIntersections/KORConfusionCrvSurInterpol.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORTemporaryObject.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeometricObjectsInputError.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathIntervalND.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORPlane.h"
#include "KORSurface.h"
#include "KORTryConfusionCrvCrv.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// The six coordinate functions of the curve's and the surface's global equations.
struct ConfusionEquations
{
  const KORMathFunctionX* curve[3] = {};
  const KORMathFunctionXY* surface[3] = {};

  KORMathPoint CurvePoint(double iW) const
  {
    return KORMathPoint(curve[0]->Eval(iW), curve[1]->Eval(iW), curve[2]->Eval(iW));
  }
  KORMathPoint SurfacePoint(double iU, double iV) const
  {
    return KORMathPoint(surface[0]->Eval(iU, iV), surface[1]->Eval(iU, iV), surface[2]->Eval(iU, iV));
  }
  KORMathVector SurfaceDerivative(double iU, double iV, bool iAlongU) const
  {
    double d[3];
    for (int k = 0; k < 3; ++k)
      d[k] = iAlongU ? surface[k]->EvalFirstDerivX(iU, iV) : surface[k]->EvalFirstDerivY(iU, iV);
    return KORMathVector(d[0], d[1], d[2]);
  }
};

void ReadConfusionEquations(const KORVirtualCurve& iCurve, const KORSurface* iSurface, ConfusionEquations& oEquations)
{
  iCurve.GetGlobalEquation(oEquations.curve[0], oEquations.curve[1], oEquations.curve[2]);
  iSurface->GetGlobalEquation(oEquations.surface[0], oEquations.surface[1], oEquations.surface[2]);
}

// +1 when the value lies at the low end of its interval, -1 at the high end, else 0.
int BorderSide(double iValue, double iLow, double iHigh)
{
  const double reach = (std::fabs(iValue) + 1.0) * KOREpsg;
  if (std::fabs(iValue - iLow) <= reach)
    return 1;
  if (std::fabs(iValue - iHigh) <= reach)
    return -1;
  return 0;
}

// The (u, v) of a path in (w, u, v), increasing in w, at ioX[0]: linear between its two points about it.
void BandParametersAt(const KORMathSetOfPointsNDWithVectors& iPath, double* ioX)
{
  const long count = iPath.GetNumberOfPoints();
  for (long k = 0; k + 1 < count; ++k)
  {
    const double* a = iPath.GetPoint(k);
    const double* b = iPath.GetPoint(k + 1);
    if (ioX[0] < a[0] || ioX[0] > b[0] || !(b[0] > a[0]))
      continue;
    const double t = (ioX[0] - a[0]) / (b[0] - a[0]);
    ioX[1] = a[1] + t * (b[1] - a[1]);
    ioX[2] = a[2] + t * (b[2] - a[2]);
    return;
  }
}

bool SameThreePoints(const double* iA, const double* iB, double iTolerance)
{
  return std::fabs(iA[0] - iB[0]) < iTolerance && std::fabs(iA[1] - iB[1]) < iTolerance &&
         std::fabs(iA[2] - iB[2]) < iTolerance;
}
} // namespace

bool KORIntersectionCrvSurMk2::LiesInKnownConfusion(const double* iPoint) const
{
  const double w = iPoint[0];
  KORVirtualCrvParam param;
  _curve.CreateParamFromGlobal(w, param);
  const KORSurParam surParam = KORSurParamAt(*_surface, iPoint[1], iPoint[2]);
  for (const auto& result : _curves)
    for (long end : {0L, result->GetNumberOfPoints() - 1})
    {
      const double* e = result->GetPoint(end);
      const double du = e[1] - iPoint[1];
      const double dv = e[2] - iPoint[2];
      if ((e[0] - w) * (e[0] - w) < (e[0] * e[0] + 1.0) * KORSquareEpsg &&
          du * du + dv * dv < ((e[1] + e[2]) * (e[1] + e[2]) + 1.0) * KORSquareEpsg)
        return true;
      KORVirtualCrvParam endParam;
      _curve.CreateParamFromGlobal(e[0], endParam);
      if (!_curve.AreConfused(param, endParam, _tolerance))
        continue;
      KORConfusionPtOnSurPtOnSurMk2 onSurface(surParam, KORSurParamAt(*_surface, e[1], e[2]), _surface, _tolerance);
      onSurface.Run();
      if (onSurface.GetConfusion())
        return true;
    }
  return false;
}

bool KORIntersectionCrvSurMk2::FindConfusion(const double* iStart, const double* iTowards)
{
  const std::size_t known = _curves.size();
  if (!FollowConfusion(iStart, iTowards))
    return false;
  if (iTowards || _curves.size() != known + 1 || !IsCrossingBand(iStart))
    return true;
  // Searched from the crossing itself, the band stands for the crossing point.
  StoreNearestPoint(*_curves.back());
  _curves.pop_back();
  return false;
}

bool KORIntersectionCrvSurMk2::FollowConfusion(const double* iStart, const double* iTowards)
{
  const bool oneSided = iTowards == nullptr;
  if (oneSided && !_curves.empty() && LiesInKnownConfusion(iStart))
    return false;
  const double w = iStart[0];
  double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
  _surLimits.GetExtremities(uMin, vMin, uMax, vMax);
  double mins[3] = {_start, uMin, vMin};
  double maxs[3] = {_end, uMax, vMax};
  if (iTowards)
  {
    mins[0] = std::min(w, iTowards[0]);
    maxs[0] = std::max(w, iTowards[0]);
  }
  const bool twoWay = oneSided && std::fabs(w - mins[0]) >= KOREpsg && std::fabs(w - maxs[0]) >= KOREpsg;

  ConfusionEquations equations;
  ReadConfusionEquations(_curve, _surface, equations);
  KORConfusionCrvSurToleranceSystem system(equations.curve, equations.surface, _tolerance, 0.1 * (maxs[0] - mins[0]),
                                           0.1 * (maxs[1] - mins[1]), 0.1 * (maxs[2] - mins[2]), _tolerance);
  double tangent[3] = {0.0, 0.0, 0.0};
  const int diagnostic = system.EvalTangent(iStart, tangent);

  // A march that would both enter and leave the domain, or no tangent: no stretch from here.
  bool enters = false;
  bool leaves = false;
  for (int k = 0; k < 3; ++k)
  {
    const int side = BorderSide(iStart[k], mins[k], maxs[k]);
    const double along = side * tangent[k];
    enters = enters || along > 0.001;
    leaves = leaves || along < -0.001;
    if (side != 0 && along <= 0.001 && along >= -0.001 && tangent[k] * tangent[k] < 1e-8)
      tangent[k] = 0.0;
  }
  const bool blocked = (enters && leaves) || diagnostic != 0;
  if (blocked && oneSided)
    StorePoint(w, KORSurParamAt(*_surface, iStart[1], iStart[2]));
  bool stored = false;
  if (!blocked && (std::fabs(tangent[1]) < _tolerance || std::fabs(tangent[2]) < _tolerance) &&
      ConfusionAlongIsoParametric(iStart, iTowards, tangent, stored))
    return stored;
  if (diagnostic != 0)
    return false;
  // The march cannot pass where the curve is farther than the tolerance from the surface.
  if (iTowards && LeavesSurfaceBetween(w, iTowards[0]))
    return false;

  KORMathIntervalND domain(3, mins, maxs);
  // The start comes from an inclusion within the tolerance: its foot is made exact at its w first.
  double start[3] = {iStart[0], iStart[1], iStart[2]};
  const double alongW[3] = {1.0, 0.0, 0.0};
  double constraint = 0.0;
  if (system.SolveOnHyperPlane(domain, alongW, -w, start) != 0)
    return false;
  system.EvalConstraint(start, constraint);
  if (!(constraint > 0.0))
    return false;
  if (twoWay && !blocked && StoresProvenCrossing(start, tangent, mins, maxs))
    return false;
  if (iTowards)
  {
    if (iTowards[0] <= w)
      domain.SetMin(0, iTowards[0]);
    else
      domain.SetMax(0, iTowards[0]);
    if ((iTowards[0] - w) * tangent[0] < 0.0)
      for (double& component : tangent)
        component = -component;
  }
  // The march ends where the curve leaves the tolerance of the surface: the constraint keeps it there.
  // Its steps are the system's, not fractions of a domain that a plane's limits make huge.
  const KORMathAttrString constraintOption(AttrConstraintOption);
  const double largest = std::sqrt(0.01 * ((maxs[0] - mins[0]) * (maxs[0] - mins[0]) +
                                           (maxs[1] - mins[1]) * (maxs[1] - mins[1]) +
                                           (maxs[2] - mins[2]) * (maxs[2] - mins[2])));
  const KORMathAttrRepartition steps(30.0 * _tolerance, 1e-3 * _tolerance, largest);
  KORMathAttrList options(constraintOption);
  options.AddAttribute(steps);
  KORMathSetOfPointsNDWithVectors path(3, 15);
  const int end = system.Solve(domain, start, tangent, path, &options);
  if (end == 128 && oneSided)
    StorePoint(w, KORSurParamAt(*_surface, iStart[1], iStart[2]));
  if (end == 128 || end == 4)
    return false;
  if (twoWay)
  {
    const double backwards[3] = {-tangent[0], -tangent[1], -tangent[2]};
    KORMathSetOfPointsNDWithVectors other(3, 15);
    const int otherEnd = system.Solve(domain, start, backwards, other, &options);
    if (otherEnd == 128 || otherEnd == 4)
      return false;
    const bool closed = SameThreePoints(path.GetPoint(path.GetNumberOfPoints() - 1),
                                        other.GetPoint(other.GetNumberOfPoints() - 1), _tolerance);
    if (!closed)
    {
      path.AutoInvert();
      path.AddSet(other, 1);
    }
  }
  const double lastW = path.GetPoint(path.GetNumberOfPoints() - 1)[0];
  if (iTowards && std::fabs(lastW - iTowards[0]) > (std::fabs(iTowards[0]) + 1.0) * KOREpsg)
    return false;
  if (path.GetPoint(0)[0] > lastW)
    path.AutoInvert();
  if (path.GetNumberOfPoints() == 2)
  {
    KORVirtualCrvParam middle;
    _curve.CreateParamFromGlobal(0.5 * (path.GetPoint(0)[0] + path.GetPoint(1)[0]), middle);
    KORMathPoint point;
    _curve.EvalPoint(middle, point);
    KORSurParam param;
    if (PointInclusion(point, param) == 0)
      return false;
  }
  return StoreConfusion(path, 0);
}

bool KORIntersectionCrvSurMk2::ConfusionAlongIsoParametric(const double* iStart, const double* iTowards,
                                                           const double* iTangent, bool& oStored)
{
  ConfusionEquations equations;
  ReadConfusionEquations(_curve, _surface, equations);
  double u = iStart[1];
  double v = iStart[2];
  double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
  _surLimits.GetExtremities(uMin, vMin, uMax, vMax);
  // Along u at constant v (2) unless u hardly moves either; then along v at constant u (1).
  const bool alongU = std::fabs(iTangent[2]) < _tolerance && std::fabs(iTangent[1]) >= _tolerance;
  const KORIsoParameter iso = KORIsoParameter(alongU ? 2 : 1);
  const KORMathPoint onCurve = equations.CurvePoint(iStart[0]);
  const double speed = equations.SurfaceDerivative(u, v, !alongU).Norm();
  const double borders[2] = {alongU ? vMin : uMin, alongU ? vMax : uMax};
  for (double border : borders)
  {
    const double fixed = alongU ? v : u;
    const KORMathPoint onBorder = alongU ? equations.SurfacePoint(u, border) : equations.SurfacePoint(border, v);
    if (onBorder.DistanceTo(onCurve) < _tolerance && speed * std::fabs(fixed - border) < _tolerance)
    {
      (alongU ? v : u) = border;
      break;
    }
  }
  KORCurve* isoCurve = nullptr;
  try
  {
    isoCurve = _surface->ExtractIsoParametricCurve(iso, KORSurParamAt(*_surface, u, v), _implicitFactory);
  }
  catch (const KORGeometricObjectsInputError&)
  {
    return false;
  }
  if (!isoCurve)
    return false;
  const KORTemporaryObject temporary{_implicitFactory, isoCurve};
  KORCrvLimits isoOwnLimits;
  isoCurve->GetLimits(isoOwnLimits);
  KORSurLimits surfaceOwnLimits;
  _surface->GetLimits(surfaceOwnLimits);
  KORCrvLimits isoLimits = isoOwnLimits;
  if (surfaceOwnLimits != _surLimits)
  {
    isoOwnLimits.GetEquivalentLimits(surfaceOwnLimits, _surLimits, iso, isoLimits);
    isoCurve->SetLimits(isoLimits);
  }
  KORCrvLimits curveLimits;
  if (iTowards)
    _curve.FillLimitsOnCurve(iStart[0], iTowards[0], curveLimits);
  else
    _curve.GetLimits(curveLimits);
  KORTryConfusionCrvCrv confusion(GetFactory(), _curve.GetCurve(), curveLimits, isoCurve, isoLimits, _tolerance);
  confusion.Run();
  if (!confusion.GetConfusion())
    return false;
  const KORSurParam base = KORSurParamAt(*_surface, u, v);
  confusion.BeginningConfusion();
  while (confusion.NextConfusion())
  {
    KORCrvParam c1, c2, i1, i2;
    confusion.GetConfusionLimits(_curve.GetCurve(), c1, c2);
    confusion.GetConfusionLimits(isoCurve, i1, i2);
    KORSurParam s1, s2;
    surfaceOwnLimits.GetEquivalentParam(isoOwnLimits, i1, iso, base, s1);
    surfaceOwnLimits.GetEquivalentParam(isoOwnLimits, i2, iso, base, s2);
    oStored = StoreLinearConfusion(c1.GetParam(), s1, c2.GetParam(), s2);
  }
  return true;
}

// A curve leaving the surface at an angle theta from iStart stays within the tolerance of it for about
// tolerance / sin(theta): when the stretch found is explained by that angle, and the curve moves
// steadily away along it, it is a crossing. A curve lying on the surface leaves iStart along its
// tangent plane, sin(theta) about 0, and one wavering on it within the tolerance stays close to it.
bool KORIntersectionCrvSurMk2::IsCrossingBand(const double* iStart) const
{
  ConfusionEquations equations;
  ReadConfusionEquations(_curve, _surface, equations);
  const double w = iStart[0];
  const KORMathVector tangent(equations.curve[0]->EvalFirstDeriv(w), equations.curve[1]->EvalFirstDeriv(w),
                              equations.curve[2]->EvalFirstDeriv(w));
  const KORMathVector normal = equations.SurfaceDerivative(iStart[1], iStart[2], true) ^
                               equations.SurfaceDerivative(iStart[1], iStart[2], false);
  const double scale = tangent.Norm() * normal.Norm();
  if (scale <= KOREpsg)
    return false;
  const double sine = std::fabs(tangent * normal) / scale;
  const KORIntersectionCrvSurMk2ConfResult& band = *_curves.back();
  const double farW = std::fabs(band.GetCurveStart() - w) > std::fabs(band.GetCurveEnd() - w) ? band.GetCurveStart()
                                                                                                : band.GetCurveEnd();
  const double length = equations.CurvePoint(farW).DistanceTo(equations.CurvePoint(w));
  if (sine * length < 0.5 * _tolerance)
    return false;
  // Three quarters of the way out, a crossing lies at least half the tolerance off the surface when
  // the start is on it, and a quarter when the start is a tolerance off on the other side.
  double x[3] = {w + 0.75 * (farW - w), iStart[1], iStart[2]};
  BandParametersAt(band, x);
  double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
  _surLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const double mins[3] = {_start, uMin, vMin};
  const double maxs[3] = {_end, uMax, vMax};
  KORConfusionCrvSurToleranceSystem system(equations.curve, equations.surface, _tolerance, maxs[0] - mins[0],
                                           maxs[1] - mins[1], maxs[2] - mins[2], _tolerance);
  double foot[3] = {x[0], x[1], x[2]};
  const double alongW[3] = {1.0, 0.0, 0.0};
  if (system.SolveOnHyperPlane(KORMathIntervalND(3, mins, maxs), alongW, -x[0], foot) == 0)
    std::copy(foot, foot + 3, x);
  const double off = equations.CurvePoint(x[0]).DistanceTo(equations.SurfacePoint(x[1], x[2]));
  return off >= 0.25 * _tolerance;
}

bool KORIntersectionCrvSurMk2::FindConfusionInitExit(const double* iFrom, const double* iTo)
{
  KORVirtualCrvParam from, to;
  _curve.CreateParamFromGlobal(iFrom[0], from);
  _curve.CreateParamFromGlobal(iTo[0], to);
  if (_curve.AreConfused(from, to, 100.0 * _tolerance))
  {
    ConfusionEquations equations;
    ReadConfusionEquations(_curve, _surface, equations);
    const KORMathPoint onCurve = equations.CurvePoint(0.5 * (iFrom[0] + iTo[0]));
    const KORMathPoint onSurface = equations.SurfacePoint(0.5 * (iFrom[1] + iTo[1]), 0.5 * (iFrom[2] + iTo[2]));
    if (onCurve.DistanceTo(onSurface) < _tolerance)
      return StoreLinearConfusion(iFrom[0], KORSurParamAt(*_surface, iFrom[1], iFrom[2]), iTo[0],
                                  KORSurParamAt(*_surface, iTo[1], iTo[2]));
  }
  return FindConfusion(iFrom, iTo);
}

bool KORIntersectionCrvSurMk2::FindConfusionImp()
{
  const double step = (_end - _start) * 0.005;
  ConfusionEquations equations;
  ReadConfusionEquations(_curve, _surface, equations);
  for (double w = _start; w < _end - 1.5 * step; w += step)
  {
    const KORMathPoint point = equations.CurvePoint(w);
    KORSurParam param;
    const auto diagnostic = _representation->GetParam(point, param, _surLimits);
    if (diagnostic == 0)
      continue;
    if (KORSurfacePointAt(*_representation, param).DistanceTo(point) >= _tolerance)
      continue;
    double start[3] = {w, 0.0, 0.0};
    param.GetParams(start[1], start[2]);
    if (FindConfusion(start))
    {
      w = std::max(w, _curves.back()->GetCurveEnd());
      continue;
    }
    if (diagnostic != 2)
      continue;
    double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
    _surLimits.GetExtremities(uMin, vMin, uMax, vMax);
    if (_representation->IsClosedU() && (start[1] == uMin || start[1] == uMax))
    {
      start[1] = uMin + uMax - start[1];
      FindConfusion(start);
    }
    else if (_representation->IsClosedV() && (start[2] == vMin || start[2] == vMax))
    {
      start[2] = vMin + vMax - start[2];
      FindConfusion(start);
    }
  }
  return false;
}

bool KORIntersectionCrvSurMk2::FindConfusionsFromAdmissiblePoints()
{
  SortPointSol();
  FindConfusionBetweenZeros();
  if (!_curves.empty() && _points.size() > 1)
    FindConfusionBetweenZeros();
  const std::size_t count = _points.size();
  for (std::size_t k = 0; k < count && k < _points.size(); ++k)
  {
    const KORSurParam param = _points[k].GetSurParam();
    if (_kind == Kind::Cone)
    {
      KORMathVector du, dv;
      _surface->EvalFirstDeriv(param, du, dv);
      if (du.SquareNorm() < KOREpsg)
        continue;
    }
    double start[3] = {_curve.GetGlobalParam(_points[k].GetCurveParam()), 0.0, 0.0};
    param.GetParams(start[1], start[2]);
    FindConfusion(start);
  }
  return !_curves.empty();
}

bool KORIntersectionCrvSurMk2::LeavesPlaneBetween(const KORMathPlane* iPlane, double iFrom, double iTo) const
{
  if (!iPlane)
    return false;
  KORVirtualCrvParam middle;
  _curve.CreateParamFromGlobal(0.5 * (iFrom + iTo), middle);
  KORMathPoint point;
  _curve.EvalPoint(middle, point);
  return std::fabs(iPlane->Distance(point)) > _tolerance;
}

void KORIntersectionCrvSurMk2::FindConfusionBetweenZeros()
{
  SortPointSol();
  const long count = static_cast<long>(_points.size());
  // A zero at the end of a confusion stays only when asked and accurate.
  const auto dropEnd = [this](KORIntersectionCrvSurMk2Result& ioPoint)
  {
    KORMathPoint onCurve;
    _curve.EvalPoint(ioPoint.GetCurveParam(), onCurve);
    const KORMathPoint onSurface = KORSurfacePointAt(*_surface, ioPoint.GetSurParam());
    const double scale = (onSurface - KORMathO).SquareNorm() + 1.0;
    if (_noPointAtConfusionExtremity || (onCurve - onSurface).SquareNorm() > scale * KORSquareEpsg)
      ioPoint.SetRemovalMark(1);
  };
  const auto unknowns = [this](const KORIntersectionCrvSurMk2Result& iPoint, double* oX)
  {
    oX[0] = _curve.GetGlobalParam(iPoint.GetCurveParam());
    iPoint.GetSurParam().GetParams(oX[1], oX[2]);
  };
  std::optional<KORMathPlane> plane;
  if (_kind == Kind::Plane)
    _planeRep->GetAxis(plane.emplace());
  const KORMathPlane* const surfacePlane = plane ? &*plane : nullptr;
  EvalResultPoints();
  for (long i = 0; i < count - 1; ++i)
  {
    long reached = i;
    for (long j = i + 1; j < count; ++j)
    {
      double from[3], to[3];
      unknowns(_points[i], from);
      unknowns(_points[j], to);
      const bool confused = !AreApartOnCurve(i, j) &&
                            _curve.AreConfused(_points[i].GetCurveParam(), _points[j].GetCurveParam(), _tolerance);
      if (confused || LeavesPlaneBetween(surfacePlane, from[0], to[0]) || !FindConfusionInitExit(from, to))
        break;
      if (j > i + 1 && _curves.size() > 1)
      {
        _curves.erase(_curves.end() - 2);
        _points[j - 1].SetRemovalMark(1);
      }
      dropEnd(_points[i]);
      dropEnd(_points[j]);
      reached = j;
    }
    i = std::max(i, reached - 1);
  }
  std::erase_if(_points, [](const KORIntersectionCrvSurMk2Result& iPoint) { return iPoint.GetRemovalMark() != 0; });
}

unsigned char KORIntersectionCrvSurMk2::GetDataForQuintic(KORMathSetOfPointsND& oParams, KORMathSetOfPointsND& oPoints,
                                                          KORMathSetOfPointsND& oFirstDerivs,
                                                          KORMathSetOfPointsND& oSecondDerivs)
{
  CheckCurrentCurve("GetDataForQuintic");
  const KORIntersectionCrvSurMk2ConfResult& result = CurrentCurve();
  if (result.IsLinear())
    return 0;
  const KOREquationUse<KORSurface> surfaceUse(_surface);
  const KOREquationUse<KORCurve> curveUse(_curve.GetCurve());
  ConfusionEquations equations;
  ReadConfusionEquations(_curve, _surface, equations);
  double mins[3] = {0.0, 0.0, 0.0};
  double maxs[3] = {0.0, 0.0, 0.0};
  _curve.GetGlobalExtremities(mins[0], maxs[0]);
  _surLimits.GetExtremities(mins[1], mins[2], maxs[1], maxs[2]);
  const KORMathIntervalND domain(3, mins, maxs);
  return KORComputeConfusionQuinticData(equations.curve, equations.surface, domain, _tolerance, result, oParams,
                                        oPoints, oFirstDerivs, oSecondDerivs)
           ? 1
           : 0;
}
