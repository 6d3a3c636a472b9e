#include "KORIntersectionEdgeCrvSur.h"

#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"
#include "CurveIntersections/KORConfusionCrvSurToleranceSystem.h"
#include "CurveIntersections/KOREdgeCurveParams.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORGeoFactory.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathHomotopyTwoSystems.h"
#include "KORMathIntervalND.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathSystem3x3sImp.h"
#include "KORPlane.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <memory>

// One initial point on its way to a solution: where it starts, the equations
// and boxes it runs in, and the (u, v, t) path it followed.
struct KORIntersectionEdgeCrvSur::Following
{
  const KORCurve* c0 = nullptr;
  const KORCurve* c1 = nullptr;
  double t = 0.0;
  double w = 0.0;
  KORSurParam start;
  const KORMathFunctionX* map = nullptr;
  const KORMathFunctionXY* surface[3] = {nullptr, nullptr, nullptr};
  double gap = 0.0;
  double uvMins[2] = {0.0, 0.0};
  double uvMaxs[2] = {0.0, 0.0};
  // C0's limit and working ranges, increasing; C1's limit range, increasing.
  double limits0[2] = {0.0, 0.0};
  double working0[2] = {0.0, 0.0};
  double limits1[2] = {0.0, 0.0};
  bool homotopy = false;
  KORMathSetOfPointsND weights{1};
  KORMathSetOfPointsND path{3};
};

namespace
{
double SquareNorm(const double* iV) { return iV[0] * iV[0] + iV[1] * iV[1] + iV[2] * iV[2]; }

void SortedPair(const double* iPair, double* oSorted)
{
  oSorted[0] = std::min(iPair[0], iPair[1]);
  oSorted[1] = std::max(iPair[0], iPair[1]);
}

// The curves of C1 composed with the mapping, released with the following.
struct ComposedCurve
{
  ComposedCurve(const KORCurve* iCurve, const KORMathFunctionX* iMap)
  {
    const KORMathFunctionX* curve[3];
    iCurve->GetGlobalEquation(curve[0], curve[1], curve[2]);
    for (int k = 0; k < 3; ++k)
      functions[k].reset(KORMathFunctionX::CreateCompositionX(curve[k], iMap));
  }
  const KORMathFunctionX* const* Get()
  {
    for (int k = 0; k < 3; ++k)
      raw[k] = functions[k].get();
    return raw;
  }
  std::unique_ptr<KORMathFunctionX> functions[3];
  const KORMathFunctionX* raw[3] = {nullptr, nullptr, nullptr};
};
} // namespace

void KORIntersectionEdgeCrvSur::FollowingBounds(double* oMins, double* oMaxs) const
{
  const KORPlane* plane = _surface->IsATypeOf(KORSurfaceTypeCode::Plane) ? dynamic_cast<const KORPlane*>(_surface)
                                                                         : nullptr;
  if (!plane)
  {
    oMins[0] = std::min(_surStart.GetParamU(), _surEnd.GetParamU());
    oMaxs[0] = std::max(_surStart.GetParamU(), _surEnd.GetParamU());
    oMins[1] = std::min(_surStart.GetParamV(), _surEnd.GetParamV());
    oMaxs[1] = std::max(_surStart.GetParamV(), _surEnd.GetParamV());
    return;
  }
  KORMathBox box;
  _edgeCurve->GetBoundingBox(box);
  const KORMathPoint low = box.GetLow() - KORMathVector(KOREpsg, KOREpsg, KOREpsg);
  const KORMathPoint high = box.GetHigh() + KORMathVector(KOREpsg, KOREpsg, KOREpsg);
  KORMathPoint origin;
  KORMathDirection first;
  KORMathDirection second;
  plane->GetAxis(origin, first, second);
  oMins[0] = oMins[1] = HUGE_VAL;
  oMaxs[0] = oMaxs[1] = -HUGE_VAL;
  for (int corner = 0; corner < 8; ++corner)
  {
    const KORMathPoint p((corner & 1 ? high : low).GetX(), (corner & 2 ? high : low).GetY(),
                         (corner & 4 ? high : low).GetZ());
    const double along[2] = {(p - origin) * first, (p - origin) * second};
    for (int k = 0; k < 2; ++k)
    {
      oMins[k] = std::min(oMins[k], along[k] - 1.0);
      oMaxs[k] = std::max(oMaxs[k], along[k] + 1.0);
    }
  }
}

bool KORIntersectionEdgeCrvSur::RefineOn(const KORCurve* iCurve, const double* iUVBounds, const double* iRange,
                                         double* ioX) const
{
  const KORMathFunctionXY* surface[3];
  _surface->GetGlobalEquation(surface[0], surface[1], surface[2]);
  const KORMathFunctionX* curve[3];
  iCurve->GetGlobalEquation(curve[0], curve[1], curve[2]);
  KORMathSystem3x3sImp system(surface, curve);
  const double mins[3] = {iUVBounds[0], iUVBounds[2], iRange[0]};
  const double maxs[3] = {iUVBounds[1], iUVBounds[3], iRange[1]};
  double x[3] = {ioX[0], ioX[1], ioX[2]};
  long trouble = 0;
  if (!system.SolveSafeNewton(KORMathIntervalND(3, mins, maxs), x, nullptr, 0, 0, &trouble) || trouble)
    return false;
  std::copy(x, x + 3, ioX);
  return true;
}

bool KORIntersectionEdgeCrvSur::IsTransversal(const KORCurve* iCurve, double iParam, const KORSurParam& iSurParam) const
{
  const KORMathFunctionXY* surface[3];
  _surface->GetGlobalEquation(surface[0], surface[1], surface[2]);
  const KORMathFunctionX* curve[3];
  iCurve->GetGlobalEquation(curve[0], curve[1], curve[2]);
  const double u = iSurParam.GetParamU();
  const double v = iSurParam.GetParamV();
  double su[3];
  double sv[3];
  double tangent[3];
  for (int k = 0; k < 3; ++k)
  {
    su[k] = surface[k]->EvalFirstDerivX(u, v);
    sv[k] = surface[k]->EvalFirstDerivY(u, v);
    tangent[k] = curve[k]->EvalFirstDeriv(iParam);
  }
  const double normal[3] = {su[1] * sv[2] - su[2] * sv[1], su[2] * sv[0] - su[0] * sv[2], su[0] * sv[1] - su[1] * sv[0]};
  const double dot = tangent[0] * normal[0] + tangent[1] * normal[1] + tangent[2] * normal[2];
  return dot * dot > KOREpsg * SquareNorm(tangent) * SquareNorm(normal);
}

KORIntersectionEdgeCrvSur::FarEnd KORIntersectionEdgeCrvSur::TransferInit(const KORCurve* iStartCurve, double iParam,
                                                                          const KORCurve* iOtherCurve, double iWeight,
                                                                          const KORSurParam& iSurParam)
{
  Following f;
  f.c0 = iStartCurve;
  f.c1 = iOtherCurve;
  f.t = iParam;
  f.w = iWeight;
  f.start = iSurParam;
  const bool startOnCurve1 = iStartCurve == _curve1;
  f.map = _maps.From(iStartCurve);
  _surface->GetGlobalEquation(f.surface[0], f.surface[1], f.surface[2]);
  f.gap = _edgeCurve->GetMaxGap();
  const bool close = f.gap < KOREpsg;
  if (close)
    f.gap = KOREpsg;
  f.homotopy = f.c1 && f.map;
  FollowingBounds(f.uvMins, f.uvMaxs);
  SortedPair(startOnCurve1 ? _limits1 : _limits2, f.limits0);
  SortedPair(startOnCurve1 ? _working1 : _working2, f.working0);
  if (f.c1)
    SortedPair(startOnCurve1 ? _limits2 : _limits1, f.limits1);

  const auto record = [&](const KORCrvParam& iOther, const KORSurParam& iOtherSurParam)
  {
    const KORCrvParam start = KORCurveParamAt(f.c0, f.t);
    if (startOnCurve1)
      AddPointSolution(start, iOther, iSurParam, iOtherSurParam);
    else
      AddPointSolution(iOther, start, iOtherSurParam, iSurParam);
  };
  const double uvBounds[4] = {f.uvMins[0], f.uvMaxs[0], f.uvMins[1], f.uvMaxs[1]};
  const bool transversal = IsTransversal(f.c0, f.t, iSurParam);
  // Close curves meet the surface together: a crossing is refined on C1, a
  // tangent start may begin an arc and is followed instead.
  if (f.c1 && close)
  {
    double x[3] = {iSurParam.GetParamU(), iSurParam.GetParamV(), MapParam(f.c0, f.t)};
    if (transversal && RefineOn(f.c1, uvBounds, f.limits1, x))
    {
      KORSurParam onC1;
      _surface->CreateParam(x[0], x[1], onC1);
      record(KORCurveParamAt(f.c1, x[2]), onC1);
      return {x[2], f.c1, onC1};
    }
    f.homotopy = false;
  }
  if (!f.c1 && transversal)
  {
    record(KORCurveParamAt(f.c0, f.t), iSurParam);
    return {f.t, f.c0, iSurParam};
  }
  if (f.homotopy && !FollowByHomotopy(f))
    f.homotopy = false;
  if (!f.homotopy)
  {
    const bool marched = FollowByMarch(f);
    if (f.c1 && !marched)
    {
      const double onC1 = MapParam(f.c0, f.t);
      record(KORCurveParamAt(f.c1, onC1), iSurParam);
      return {onC1, f.c1, iSurParam};
    }
  }
  // Nothing followed: the start stands alone.
  if (f.path.GetNumberOfPoints() == 0)
  {
    record(f.c1 ? KORCurveParamAt(f.c1, MapParam(f.c0, f.t)) : KORCurveParamAt(f.c0, f.t), iSurParam);
    return {f.c1 ? MapParam(f.c0, f.t) : f.t, f.c1 ? f.c1 : f.c0, iSurParam};
  }
  return RecordPath(f);
}

bool KORIntersectionEdgeCrvSur::FollowByHomotopy(Following& ioFollowing) const
{
  const KORMathFunctionX* curve[3];
  ioFollowing.c0->GetGlobalEquation(curve[0], curve[1], curve[2]);
  ComposedCurve composed(ioFollowing.c1, ioFollowing.map);
  KORMathSystem3x3sImp first(ioFollowing.surface, curve);
  KORMathSystem3x3sImp second(ioFollowing.surface, composed.Get());
  KORMathHomotopyTwoSystems homotopy(3, &first, &second);
  const double mins[3] = {ioFollowing.uvMins[0], ioFollowing.uvMins[1], ioFollowing.working0[0]};
  const double maxs[3] = {ioFollowing.uvMaxs[0], ioFollowing.uvMaxs[1], ioFollowing.working0[1]};
  const double start[3] = {ioFollowing.start.GetParamU(), ioFollowing.start.GetParamV(), ioFollowing.t};
  if (homotopy.SolveHomotopy(KORMathIntervalND(3, mins, maxs), start, ioFollowing.w, ioFollowing.weights,
                             ioFollowing.path) == 0)
    return true;
  ioFollowing.weights.Reset();
  ioFollowing.path.Reset();
  return false;
}

bool KORIntersectionEdgeCrvSur::FollowByMarch(Following& ioFollowing) const
{
  const KORMathFunctionX* curve[3];
  ioFollowing.c0->GetGlobalEquation(curve[0], curve[1], curve[2]);
  const double mins[3] = {ioFollowing.working0[0], ioFollowing.uvMins[0], ioFollowing.uvMins[1]};
  const double maxs[3] = {ioFollowing.working0[1], ioFollowing.uvMaxs[0], ioFollowing.uvMaxs[1]};
  // A curve farther from the surface than the resolution is not on it, however
  // loose the edge curve's own gap.
  const double tolerance = std::min(1000.0 * ioFollowing.gap, _resolution);
  KORConfusionCrvSurToleranceSystem system(curve, ioFollowing.surface, tolerance,
                                           0.1 * std::fabs(maxs[0] - mins[0]), 0.1 * std::fabs(maxs[1] - mins[1]),
                                           0.1 * std::fabs(maxs[2] - mins[2]), _resolution);
  const double x[3] = {ioFollowing.t, ioFollowing.start.GetParamU(), ioFollowing.start.GetParamV()};
  double values[2];
  KORMathMxNFullMatrix jacobian(2, 3);
  system.Eval(x, values, &jacobian);
  double norm = 0.0;
  double constraint = 0.0;
  system.EvalConstraint(x, constraint);
  if (!system.IsNull(x, values, norm, &jacobian))
  {
    KORTOVOutput::_std_out << "Pb in inclusion of Crv0, implicit system is not null" << KORTOVOutput::endl;
    return false;
  }
  double tangent[3] = {0.0, 0.0, 0.0};
  if (constraint < 0.0 || system.EvalTangent(x, tangent) != 0)
    return false;
  // Along the curve's increasing parameter, the way the search lists the
  // initial points, so that those further on are covered by this march.
  if (tangent[0] < 0.0)
    for (double& component : tangent)
      component = -component;
  // The march ends where the curve leaves the tolerance of the surface.
  const KORMathAttrString constraintOption(AttrConstraintOption);
  const KORMathAttrList options(constraintOption);
  KORMathSetOfPointsNDWithVectors track(3);
  if (system.Solve(KORMathIntervalND(3, mins, maxs), x, tangent, track, &options) == 128)
    return false;
  ioFollowing.path.Reset();
  for (long i = 0; i < track.GetNumberOfPoints(); ++i)
  {
    const double* p = track.GetPoint(i);
    const double uvt[3] = {p[1], p[2], p[0]};
    ioFollowing.path.AddPoint(uvt);
  }
  return true;
}

const KORPointOnEdgeCurve* KORIntersectionEdgeCrvSur::LimitPointAt(const KORCurve* iCurve, double iParam) const
{
  if (iParam == KORGlobalParamOfPoint(_start, iCurve))
    return _start;
  return iParam == KORGlobalParamOfPoint(_end, iCurve) ? _end : nullptr;
}

KORIntersectionEdgeCrvSur::FarEnd KORIntersectionEdgeCrvSur::RecordPath(Following& ioFollowing)
{
  Following& f = ioFollowing;
  const long count = f.path.GetNumberOfPoints();
  double last[3];
  f.path.GetPoint(count - 1, last);
  double te = last[2];
  double s1 = 0.0;
  double e1 = 0.0;
  if (f.c1)
  {
    s1 = MapParam(f.c0, f.t);
    e1 = MapParam(f.c0, te);
  }
  bool endOnC1 = false;
  const double we = f.homotopy ? *f.weights.GetPoint(f.weights.GetNumberOfPoints() - 1) : 0.0;
  if (f.homotopy && std::fabs(we - 1.0) < KOREpsg)
  {
    const double uvBounds[4] = {f.uvMins[0], f.uvMaxs[0], f.uvMins[1], f.uvMaxs[1]};
    double x[3] = {last[0], last[1], e1};
    if (RefineOn(f.c1, uvBounds, f.limits1, x))
    {
      e1 = x[2];
      endOnC1 = true;
      last[0] = x[0];
      last[1] = x[1];
      f.path.SetPoint(count - 1, last);
    }
    else
      KORTOVOutput::_std_out << "Problem, Newton could not converge on second curve" << KORTOVOutput::endl;
  }
  te = std::clamp(te, f.limits0[0], f.limits0[1]);
  if (f.c1)
  {
    e1 = std::clamp(e1, f.limits1[0], f.limits1[1]);
    s1 = std::clamp(s1, f.limits1[0], f.limits1[1]);
  }
  KORSurParam endSurParam;
  _surface->CreateParam(last[0], last[1], endSurParam);

  const auto confused = [this](const KORCurve* iCurve, double iA, double iB)
  {
    KORConfusionPtOnCrvPtOnCrvMk2 confusion(KORCurveParamAt(iCurve, iA), KORCurveParamAt(iCurve, iB), iCurve,
                                            _resolution);
    confusion.Run();
    return confusion.GetConfusion() != 0;
  };
  bool degenerate = confused(f.c0, f.t, te) || (f.c1 && confused(f.c1, s1, e1));
  if (!degenerate)
  {
    KORMathPoint from;
    _surface->EvalPoint(f.start, from);
    double length = 0.0;
    for (long i = 1; i < count && length <= _resolution; ++i)
    {
      KORSurParam along;
      _surface->CreateParam(f.path.GetPoint(i)[0], f.path.GetPoint(i)[1], along);
      KORMathPoint to;
      _surface->EvalPoint(along, to);
      length += from.DistanceTo(to);
      from = to;
    }
    degenerate = length <= _resolution;
  }

  if (degenerate && std::fabs(f.w) < KOREpsg && endOnC1)
  {
    const KORCrvParam onC0 = KORCurveParamAt(f.c0, f.t);
    const KORCrvParam onC1 = KORCurveParamAt(f.c1, e1);
    if (f.c0 == _curve1)
      AddPointSolution(onC0, onC1, f.start, endSurParam);
    else
      AddPointSolution(onC1, onC0, endSurParam, f.start);
    return {e1, f.c1, endSurParam};
  }

  // An extremity strictly between the curves is on the edge curve's own
  // parameter, and is a limit point when it falls on one.
  struct Extremity
  {
    double param;
    const KORCurve* curve;
    const KORPointOnEdgeCurve* point;
  };
  const auto extremity = [&](double iWeight, double iOnC0, double iOnC1) -> Extremity
  {
    if (std::fabs(iWeight) < KOREpsg)
      return {iOnC0, f.c0, nullptr};
    if (std::fabs(1.0 - iWeight) < KOREpsg)
      return {iOnC1, f.c1, nullptr};
    return {KOREquivalentParam(_edgeCurve, f.c0, iOnC0, _edgeCurve), nullptr, LimitPointAt(f.c0, iOnC0)};
  };
  const Extremity start = extremity(f.w, f.t, s1);
  const Extremity end = extremity(we, te, e1);
  KORMathSetOfPointsND path(2);
  if (degenerate)
  {
    path.AddPoint(f.path.GetPoint(0));
    path.AddPoint(last);
  }
  else
  {
    for (long i = 0; i < count; ++i)
      path.AddPoint(f.path.GetPoint(i));
    path.Simplify(KOREpsg, 0);
  }
  AddMCrvSolution(start.param, start.curve, const_cast<KORPointOnEdgeCurve*>(start.point), end.param, end.curve,
                  const_cast<KORPointOnEdgeCurve*>(end.point), std::move(path), degenerate ? 0 : 1);
  return {end.param, end.curve, endSurParam};
}

void KORIntersectionEdgeCrvSur::AddPointSolution(const KORCrvParam& iParam1, const KORCrvParam& iParam2,
                                                 const KORSurParam& iSurParam1, const KORSurParam& iSurParam2)
{
  KORIntersectionEdgeCrvSurPointResult result;
  result.paramOnCurve1 = iParam1;
  result.paramOnCurve2 = iParam2;
  result.surParamOfCurve1 = iSurParam1;
  result.surParamOfCurve2 = iSurParam2;
  for (const KORPointOnEdgeCurve* related : _relatedInits)
    if (HasSpecNear(related, _curve1, iParam1.GetParam()) &&
        (!_curve2 || HasSpecNear(related, _curve2, iParam2.GetParam())))
    {
      result.pointOnEdgeCurve = const_cast<KORPointOnEdgeCurve*>(related);
      break;
    }
  _points.push_back(result);
}

void KORIntersectionEdgeCrvSur::AddMCrvSolution(double iStartParam, const KORCurve* iStartCurve,
                                                KORPointOnEdgeCurve* iStartPoint, double iEndParam,
                                                const KORCurve* iEndCurve, KORPointOnEdgeCurve* iEndPoint,
                                                KORMathSetOfPointsND&& iPath, char iArcFlag)
{
  KORIntersectionEdgeCrvSurMCrvResult result;
  result.startParam = iStartParam;
  result.endParam = iEndParam;
  result.startCurve = iStartCurve;
  result.endCurve = iEndCurve;
  result.path = std::move(iPath);
  result.arcFlag = iArcFlag;
  if (iArcFlag == 0)
  {
    // A related init made of this one extremity stands for it.
    const auto single = [](const KORPointOnEdgeCurve* iPoint, const KORCurve* iCurve, double iParam)
    { return iPoint->GetSpecsCount() == 1 && HasSpecNear(iPoint, iCurve, iParam); };
    for (const KORPointOnEdgeCurve* related : _relatedInits)
    {
      if (single(related, iStartCurve, iStartParam))
        result.startPoint = const_cast<KORPointOnEdgeCurve*>(related);
      if (single(related, iEndCurve, iEndParam))
        result.endPoint = const_cast<KORPointOnEdgeCurve*>(related);
    }
  }
  if (iStartPoint)
    result.startPoint = iStartPoint;
  if (iEndPoint)
    result.endPoint = iEndPoint;
  if (result.endPoint)
    result.relatedInitAtEnd = result.endPoint;
  else
    for (const KORPointOnEdgeCurve* related : _relatedInits)
      if (HasSpecNear(related, iEndCurve, iEndParam))
        result.relatedInitAtEnd = related;
  _curves.push_back(std::move(result));
}

bool KORIntersectionEdgeCrvSur::HasSpecNear(const KORPointOnEdgeCurve* iPoint, const KORCurve* iCurve, double iParam)
{
  for (long i = 0; i < iPoint->GetSpecsCount(); ++i)
  {
    const KORCurve* curve = nullptr;
    KORCrvParam param;
    iPoint->GetSpec(i, curve, param);
    if (curve == iCurve && std::fabs(param.GetParam() - iParam) <= KOREpsg)
      return true;
  }
  return false;
}
