#include "Inclusions/KORInclusionPtCrvMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Distances/KORCurveEndArcs.h"
#include "Frame/KOROperatorCreation.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KOREquationDistancePtCrv.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathAttrNames.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathCurve.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
KORMathVector InclusionTangentAt(const KORCurve* iCurve, const KORCrvParam& iParam)
{
  KORMathPoint point;
  KORMathVector tangent;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent, nullptr, nullptr);
  return tangent;
}
} // namespace

KORInclusionPtCrvMk2::KORInclusionPtCrvMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve,
                                           double iTolerance)
  : KORInclusionPtCrv(iFactory)
  , _curve(iCurve)
  , _point(iPoint)
  , _tolerance(iTolerance)
  , _limitValue(AttrFunctionXLimitValue, iTolerance * iTolerance)
  , _minima(1)
{
  iCurve->GetStartLimit(_start);
  iCurve->GetEndLimit(_end);
  _options.AddAttribute(_limitValue);
}

KORInclusionPtCrvMk2::KORInclusionPtCrvMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint,
                                           const KOREdgeCurve* iEdgeCurve, KORCurve* iCurve, double iTolerance)
  : KORInclusionPtCrvMk2(iFactory, iPoint, iCurve, iTolerance)
{
  _edgeCurve = iEdgeCurve;
}

KORInclusionPtCrvMk2::KORInclusionPtCrvMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve,
                                           double iTolerance, const KORCrvLimits& iLimits)
  : KORInclusionPtCrvMk2(iFactory, iPoint, iCurve, iTolerance)
{
  SetLimits(iLimits);
}

KORInclusionPtCrvMk2::~KORInclusionPtCrvMk2() = default;

void KORInclusionPtCrvMk2::SetLimits(const KORCrvLimits& iLimits) { iLimits.GetExtremities(_start, _end); }

int KORInclusionPtCrvMk2::Run()
{
  KORCheckFinite(_point, "Run", "KORInclusionPtCrv");
  KORCheckFinite({_tolerance}, "Tolerance", "Run", "KORInclusionPtCrv");
  _solutions.Clear();
  if (_shape)
    RunClosedForm(*_shape);
  else if (_curve->HasMathCurve())
  {
    const std::unique_ptr<KORMathCurve> shape(_curve->GetMathCurve());
    if (shape)
      RunClosedForm(*shape);
    else
      RunOnArcs();
  }
  else
    RunOnArcs();
  _solutions.Rewind();
  return 0;
}

void KORInclusionPtCrvMk2::RunClosedForm(const KORMathCurve& iShape)
{
  double params[2] = {0.0, 0.0};
  const int count = iShape.GetParam(_point, params, _tolerance, _start.GetParam(), _end.GetParam());
  for (int k = 0; k < count; ++k)
    Merge(KORCrvParam(params[k], _start), (iShape.EvalPoint(params[k]) - _point).Norm());
}

void KORInclusionPtCrvMk2::RunOnArcs()
{
  KORCrvParam curveStart;
  KORCrvParam curveEnd;
  _curve->GetStartLimit(curveStart);
  _curve->GetEndLimit(curveEnd);
  // The whole curve's box only bounds the range when the range lies within the curve's limits.
  if (_start >= curveStart && _end <= curveEnd)
  {
    KORMathBox box;
    _curve->GetBoundingBox(box);
    if (!box.IsContaining(_point, _tolerance))
      return;
  }
  const KOREquationUse<KORCurve> use(_curve);
  KORMathBox box;
  KORCrvLimits limits;
  for (long arc = _start.GetArcNumber(); arc <= _end.GetArcNumber(); ++arc)
  {
    _curve->GetInternalMaxBoundingBox(arc, box);
    if (!box.IsContaining(_point, _tolerance))
      continue;
    _curve->GetInternalMaxLimits(arc, limits);
    if (!limits.IsEmpty())
      SearchArc(arc, limits);
  }
}

void KORInclusionPtCrvMk2::SearchArc(long iArc, const KORCrvLimits& iArcLimits)
{
  double low = 0.0;
  double high = 0.0;
  if (!KORArcRangeWithin(iArc, iArcLimits, _start, _end, low, high))
    return;
  const KORArcEquation equation(_curve, iArc);
  const KOREquationDistancePtCrv function(_point, equation.x, equation.y, equation.z);
  _minima.Reset();
  KORCrvParam param;
  if (function.Minimize(KORMathInterval(low, high), _minima, &_options) == 2)
  {
    // Constant distance over the arc: its start stands for it.
    const double sqrDistance = function.Eval(low);
    if (sqrDistance <= _tolerance * _tolerance)
    {
      _curve->CreateParam(low, iArc, param);
      Merge(param, std::sqrt(sqrDistance));
    }
    return;
  }
  // The minimiser gives the lowest first: in curve order the merge meets neighbours one after another.
  _arcMinima.clear();
  for (long k = 0; k < _minima.GetNumberOfPoints(); ++k)
    _arcMinima.push_back(_minima.GetPoint(k)[0]);
  std::sort(_arcMinima.begin(), _arcMinima.end());
  for (const double t : _arcMinima)
  {
    _curve->CreateParam(t, iArc, param);
    Merge(param, std::sqrt(function.Eval(t)));
  }
}

void KORInclusionPtCrvMk2::Merge(const KORCrvParam& iParam, double iDistance)
{
  std::vector<Solution>& kept = _solutions.Kept();
  if (!kept.empty())
  {
    Solution& last = kept.back();
    const double delta = iParam.GetParam() - last.param.GetParam();
    const double chord2 = delta * delta *
                          (InclusionTangentAt(_curve, iParam).SquareNorm() +
                           InclusionTangentAt(_curve, last.param).SquareNorm()) /
                          2.0;
    // Closer than twice the tolerance along the curve: the same place on it.
    if (4.0 * _tolerance * _tolerance > chord2)
    {
      if (last.distance > iDistance)
        last = Solution{iParam, iDistance};
      return;
    }
  }
  kept.push_back(Solution{iParam, iDistance});
}

KORPointOnEdgeCurve* KORInclusionPtCrvMk2::GetPointOnEdgeCurve()
{
  const Solution& current = _solutions.Current("GetPointOnEdgeCurve");
  if (!_edgeCurve)
    KORGeoOpeThrowInputError(0x2000b, "KORInclusionPtCrv", "KOREdgeCurve");
  return GetFactory()->CreatePointOnEdgeCurve(_curve, current.param, _edgeCurve);
}

KORPointOnCurve* KORInclusionPtCrvMk2::GetPointOnCurve()
{
  return GetFactory()->CreatePointOnCurve(_solutions.Current("GetPointOnCurve").param, _curve);
}

void KORInclusionPtCrvMk2::GetCrvParam(KORCrvParam& oParam) const
{
  oParam = _solutions.Current("GetCrvParam").param;
}

double KORInclusionPtCrvMk2::GetDistance() const { return _solutions.Current("GetDistance").distance; }

KORPointPositionOnCurve KORInclusionPtCrvMk2::GetPointPositionOnCurve() const
{
  if (!_solutions.HasCurrent())
    return 5;
  const KORCrvParam& param = _solutions.Current("GetPointPositionOnCurve").param;
  if (std::fabs(param - _start) < KOREpsg)
    return 1;
  if (std::fabs(param - _end) < KOREpsg)
    return 2;
  if (param > _start && param < _end)
    return 3;
  return 4;
}
