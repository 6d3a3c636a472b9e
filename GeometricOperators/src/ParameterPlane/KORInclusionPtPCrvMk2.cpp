#include "ParameterPlane/KORInclusionPtPCrvMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KOROperatorCreation.h"
#include "Inclusions/KORInclusionPtCrvMk2.h"
#include "KORComputeUVTolerance.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KOREquationDistancePtPCrv.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathAttrNames.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORPCircle.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORSurface.h"
#include "ParameterPlane/KORConfusionPtOnPCrvPtOnPCrvMk2.h"

#include <algorithm>
#include <cmath>

KORInclusionPtPCrvMk2::KORInclusionPtPCrvMk2(KORGeoFactory* iFactory, const KORSurParam& iPoint,
                                             const KOREdgeCurve* iEdgeCurve, const KORPCurve* iPCurve,
                                             double iTolerance)
  : KORInclusionPtPCrv(iFactory)
  , _edgeCurve(iEdgeCurve)
  , _pcurve(iPCurve)
  , _support(iPCurve->GetSurface())
  , _point(iPoint)
  , _uvTolerance(iTolerance)
  , _limitValue(AttrFunctionXLimitValue, iTolerance * iTolerance)
  , _minima(1)
{
  iPoint.GetParams(_u, _v);
  iPCurve->GetStartLimit(_start);
  iPCurve->GetEndLimit(_end);
  _closedU = _support->IsClosedU() != 0;
  _closedV = _support->IsClosedV() != 0;
  if (_closedU || _closedV)
  {
    KORSurParam low, high;
    _support->GetStartLimit(low);
    _support->GetEndLimit(high);
    _periodU = high.GetParamU() - low.GetParamU();
    _periodV = high.GetParamV() - low.GetParamV();
  }
  _options.AddAttribute(_limitValue);
}

KORInclusionPtPCrvMk2::KORInclusionPtPCrvMk2(KORGeoFactory* iFactory, const KORSurParam& iPoint,
                                             const KORPCurve* iPCurve, double iTolerance,
                                             const KORCrvLimits& iLimits)
  : KORInclusionPtPCrvMk2(iFactory, iPoint, nullptr, iPCurve, iTolerance)
{
  SetLimits(iLimits);
}

void KORInclusionPtPCrvMk2::SetTolerance(double iTolerance3D)
{
  _tolerance3D = iTolerance3D;
  _has3DTolerance = true;
  KORComputeUVTolerance conversion(GetFactory(), _support, _point, iTolerance3D);
  conversion.Run();
  _uvTolerance = conversion.GetUVTolerance();
}

void KORInclusionPtPCrvMk2::SetLimits(const KORCrvLimits& iLimits) { iLimits.GetExtremities(_start, _end); }

int KORInclusionPtPCrvMk2::Run()
{
  KORCheckFinite({_u, _v}, "KORSurParam", "Run", "KORInclusionPtPCrv");
  KORCheckFinite({_uvTolerance, _tolerance3D}, "Tolerance", "Run", "KORInclusionPtPCrv");
  _solutions.Rewind();
  if (_has3DTolerance && RunInSpace())
    return 0;
  if (_pcurve->IsATypeOf(KORCurveTypeCode::PLine))
    RunOnPLine();
  else
    RunOnArcs();
  return 0;
}

// Where the parameterisation is far from isometric a UV disc is a poor image of a ball in space.
bool KORInclusionPtPCrvMk2::RunInSpace()
{
  KORMathVector su, sv;
  _support->EvalFirstDeriv(_point, su, sv);
  const double su2 = su.SquareNorm();
  const double sv2 = sv.SquareNorm();
  const double dot = su * sv;
  const double ratio = sv2 > 0.0 ? std::sqrt(su2 / sv2) : 0.0;
  if (dot * dot <= 1e-6 * su2 * sv2 && ratio >= 0.9 && ratio <= 1.1)
    return false;
  KORMathPoint point;
  _support->EvalPoint(_point, point);
  KORInclusionPtCrvMk2 inSpace(GetFactory(), point, const_cast<KORPCurve*>(_pcurve), _tolerance3D,
                               KORCrvLimits(_start, _end, KORVerifyOrder));
  inSpace.Run();
  KORCrvParam param;
  inSpace.BeginningPoint();
  while (inSpace.NextPoint())
  {
    inSpace.GetCrvParam(param);
    double u, v;
    KORUVAt(_pcurve, param).GetParams(u, v);
    const double du = u - _u;
    const double dv = v - _v;
    const double distance = std::hypot(du, dv);
    _uvTolerance = std::max(_uvTolerance, distance);
    Store(param, distance, SideAt(param, du, dv, distance));
  }
  return true;
}

void KORInclusionPtPCrvMk2::RunOnPLine()
{
  double au, av, bu, bv;
  KORUVAt(_pcurve, _start).GetParams(au, av);
  KORUVAt(_pcurve, _end).GetParams(bu, bv);
  const double du = bu - au;
  const double dv = bv - av;
  const double length2 = du * du + dv * dv;
  const double s = length2 > 0.0 ? std::clamp((du * (_u - au) + dv * (_v - av)) / length2, 0.0, 1.0) : 0.0;
  const double fu = au + s * du - _u;
  const double fv = av + s * dv - _v;
  const double distance2 = fu * fu + fv * fv;
  if (distance2 > _uvTolerance * _uvTolerance)
    return;
  const double distance = std::sqrt(distance2);
  double side = 0.0;
  if (distance < KOREpsg)
    side = 2.0;
  else if (length2 >= KOREpsg * KOREpsg)
  {
    const double c = dv * fu - du * fv;
    // Beside the segment the side is a plain sign; beyond an end it is the sine seen from that end.
    side = s <= 0.0 || s >= 1.0 ? c / (std::sqrt(length2) * distance) : (c > 0.0 ? 1.0 : -1.0);
  }
  Store(KORCrvParam(s, _start, _end), distance, side);
}

void KORInclusionPtPCrvMk2::RunOnArcs()
{
  const double t = _uvTolerance;
  if (_pcurve->IsATypeOf(KORCurveTypeCode::PCircle))
  {
    const auto* circle = static_cast<const KORPCircle*>(_pcurve);
    KORSurParam centre;
    circle->GetCenter(centre);
    double cu, cv;
    centre.GetParams(cu, cv);
    const double g = (cu - _u) * (cu - _u) + (cv - _v) * (cv - _v);
    const double r = circle->GetRadius();
    // (|C - P| - R)^2 > t^2 without a square root: the circle keeps farther than t.
    const double h = (g + r * r - t * t) / (2.0 * r);
    if (g + r * r > t * t && h * h > g)
      return;
  }
  KORCrvParam curveStart, curveEnd;
  _pcurve->GetStartLimit(curveStart);
  _pcurve->GetEndLimit(curveEnd);
  const bool startsBefore = _start < curveStart;
  const bool endsAfter = _end > curveEnd;
  KORSurLimits box;
  if (!startsBefore && !endsAfter)
  {
    _pcurve->GetBoundingBoxUV(box);
    if (!IsNear(box))
      return;
  }
  _limitValue.SetValue(t * t);
  const KOREquationUse<KORPCurve> use(_pcurve);
  const long firstArc = _start.GetArcNumber();
  const long lastArc = _end.GetArcNumber();
  KORCrvLimits limits;
  for (long arc = firstArc; arc <= lastArc; ++arc)
  {
    // Beyond the curve's limits its arc boxes do not hold the extrapolated part.
    const bool unboxed = (arc == firstArc && startsBefore) || (arc == lastArc && endsAfter);
    if (!unboxed)
    {
      _pcurve->GetInternalMaxBoundingBoxUV(arc, box);
      if (!IsNear(box))
        continue;
    }
    _pcurve->GetInternalMaxLimits(arc, limits);
    const double low = arc == firstArc ? _start.GetLocalParam() : limits.GetLowLocalParam();
    const double high = arc == lastArc ? _end.GetLocalParam() : limits.GetHighLocalParam();
    if (low <= high)
      SearchArc(arc, low, high);
  }
}

void KORInclusionPtPCrvMk2::SearchArc(long iArc, double iLow, double iHigh)
{
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  _pcurve->GetEquationUV(iArc, u, v);
  const KOREquationDistancePtPCrv function(_u, _v, u, v);
  _minima.Reset();
  const double t2 = _uvTolerance * _uvTolerance;
  KORCrvParam param;
  const auto consider = [&](double iW) {
    const double du = u->Eval(iW) - _u;
    const double dv = v->Eval(iW) - _v;
    const double distance2 = du * du + dv * dv;
    if (distance2 > t2)
      return;
    _pcurve->CreateParam(iW, iArc, param);
    const double distance = std::sqrt(distance2);
    Store(param, distance, SideAt(param, du, dv, distance));
  };
  // A constant distance over the arc: its start stands for it.
  if (function.Minimize(KORMathInterval(iLow, iHigh), _minima, &_options) == 2)
  {
    consider(iLow);
    return;
  }
  for (long k = 0; k < _minima.GetNumberOfPoints(); ++k)
    consider(_minima.GetPoint(k)[0]);
}

bool KORInclusionPtPCrvMk2::IsNear(const KORSurLimits& iBox) const
{
  double umin, vmin, umax, vmax;
  iBox.GetExtremities(umin, vmin, umax, vmax);
  const double t = _uvTolerance;
  const int shiftsU = _closedU ? 1 : 0;
  const int shiftsV = _closedV ? 1 : 0;
  for (int i = -shiftsU; i <= shiftsU; ++i)
    for (int j = -shiftsV; j <= shiftsV; ++j)
    {
      const double u = _u + i * _periodU;
      const double v = _v + j * _periodV;
      if (umin - t <= u && u <= umax + t && vmin - t <= v && v <= vmax + t)
        return true;
    }
  return false;
}

double KORInclusionPtPCrvMk2::SideAt(const KORCrvParam& iParam, double iDu, double iDv, double iDistance) const
{
  if (iDistance < KOREpsg)
    return 2.0;
  KORSurParam uv;
  KORMathVector2D tangent;
  _pcurve->EvalUV(iParam, KORCrvEvalCommand::EvalUpToFirstDerivative, &uv, &tangent, nullptr, nullptr);
  const double gu = tangent.GetX();
  const double gv = tangent.GetY();
  const double norm = std::hypot(gu, gv);
  if (norm < KOREpsg)
    return 0.0;
  return (gv * iDu - gu * iDv) / (norm * iDistance);
}

void KORInclusionPtPCrvMk2::Store(const KORCrvParam& iParam, double iDistance, double iSide)
{
  if (_has3DTolerance)
  {
    KORConfusionPtOnSurPtOnSurMk2 inSpace(KORUVAt(_pcurve, iParam), _point, _support, _tolerance3D);
    inSpace.Run();
    if (!inSpace.GetConfusion())
      return;
  }
  KORConfusionPtOnPCrvPtOnPCrvMk2 confusion(iParam, iParam, _pcurve, 2.0 * _uvTolerance);
  std::vector<Solution>& kept = _solutions.Kept();
  for (auto record = kept.rbegin(); record != kept.rend(); ++record)
  {
    confusion.SetParams(record->param, iParam);
    confusion.Run();
    if (!confusion.GetConfusion())
      continue;
    bool replace = false;
    if (record->distance <= iDistance - KOREpsg)
      replace = false;
    else if (record->distance >= iDistance + KOREpsg)
      replace = true;
    else if (record->side == 2.0 && iSide == 2.0)
      replace = record->distance > iDistance;
    else
      replace = std::fabs(iSide) > std::fabs(record->side);
    if (replace)
      *record = Solution{iParam, iDistance, iSide};
    return;
  }
  kept.push_back(Solution{iParam, iDistance, iSide});
}

KORPointOnEdgeCurve* KORInclusionPtPCrvMk2::GetPointOnEdgeCurve()
{
  const Solution& current = _solutions.Current("GetPointOnEdgeCurve");
  if (!_edgeCurve)
    KORGeoOpeThrowInputError(0x2000b, "KORInclusionPtPCrv", "KOREdgeCurve");
  return GetFactory()->CreatePointOnEdgeCurve(_pcurve, current.param, _edgeCurve);
}

KORPointOnCurve* KORInclusionPtPCrvMk2::GetPointOnCurve()
{
  const KORCrvParam& param = _solutions.Current("GetPointOnCurve").param;
  return GetFactory()->CreatePointOnCurve(param, const_cast<KORPCurve*>(_pcurve));
}

void KORInclusionPtPCrvMk2::GetCrvParam(KORCrvParam& oParam) const
{
  oParam = _solutions.Current("GetCrvParam").param;
}

double KORInclusionPtPCrvMk2::GetDistance() const { return _solutions.Current("GetDistance").distance; }

int KORInclusionPtPCrvMk2::GetPositionOnLimits() const
{
  if (!_solutions.HasCurrent())
    return 5;
  const KORCrvParam& param = _solutions.Current("GetPositionOnLimits").param;
  if (param == _start)
    return 1;
  if (param == _end)
    return 2;
  return param > _start && param < _end ? 3 : 4;
}

int KORInclusionPtPCrvMk2::GetSignature() const
{
  if (!_solutions.HasCurrent())
    return 5;
  const Solution& current = _solutions.Current("GetSignature");
  if (current.distance < KOREpsg)
    return 3;
  if (std::fabs(current.side) < 0.001)
    return 4;
  return current.side > 0.0 ? 1 : 2;
}
