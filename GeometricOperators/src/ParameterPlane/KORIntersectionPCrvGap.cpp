#include "KORIntersectionPCrvGap.h"

#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KOROperatorCreation.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"
#include "KORMathInterval2D.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystemXYs.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurParam.h"
#include "ParameterPlane/KOREquationUVScope.h"
#include "ParameterPlane/KORInclusionPtPCrvMk2.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kPCrvGapName = "KORIntersectionPCrvGap";

KORMathVector2D OffsetUV(const KORSurParam& iFrom, const KORSurParam& iTo)
{
  return KORMathVector2D(iTo.GetParamU() - iFrom.GetParamU(), iTo.GetParamV() - iFrom.GetParamV());
}

double Dot(const KORMathVector2D& iA, const KORMathVector2D& iB)
{
  return iA.GetX() * iB.GetX() + iA.GetY() * iB.GetY();
}

KORCrvParam ParamOf(const KORPointOnEdgeCurve* iPoint, const KORPCurve* iPCurve)
{
  KORCrvParam param;
  iPoint->GetParamOn(iPCurve, param);
  return param;
}

KORCrvLimits CurrentLimits(const KORPCurve* iPCurve)
{
  KORCrvLimits limits;
  iPCurve->GetLimits(limits);
  return limits;
}

template <class... Args>
KORIntersectionPCrvGap* LaunchedPCrvGap(KORSkillValue iSkill, Args&&... iArgs)
{
  return KORRunAndReturn<KORIntersectionPCrvGap>(
      KORNewOperator<KORIntersectionPCrvGap>(std::forward<Args>(iArgs)...), iSkill, kPCrvGapName);
}

void CheckGapEnds(const KORSurParam* iP1, const KORSurParam* iP2)
{
  KORCheckInput(iP1, kPCrvGapName, "KORSurParam");
  KORCheckInput(iP2, kPCrvGapName, "KORSurParam");
}
} // namespace

KORIntersectionPCrvGap::KORIntersectionPCrvGap(KORGeoFactory* iFactory, const KORPCurve* iPCurve,
                                               const KORCrvLimits& iLimits, const KORSurParam* iP1,
                                               const KORSurParam* iP2)
  : _factory(iFactory)
  , _pcurve(iPCurve)
  , _limits(iLimits)
  , _p1(iP1)
  , _p2(iP2)
  , _extremityTolerance(iFactory->GetResolution(KORResolutionC0))
{
}

KORIntersectionPCrvGap::KORIntersectionPCrvGap(KORGeoFactory* iFactory, const KOREdgeCurve* iEdgeCurve,
                                               const KORPCurve* iPCurve, const KORCrvLimits& iLimits,
                                               const KORPointOnEdgeCurve* iPoint1,
                                               const KORPointOnEdgeCurve* iPoint2, const KORSurParam* iP1,
                                               const KORSurParam* iP2)
  : KORIntersectionPCrvGap(iFactory, iPCurve, iLimits, iP1, iP2)
{
  _edgeCurve = iEdgeCurve;
  _point1 = iPoint1;
  _point2 = iPoint2;
}

void KORIntersectionPCrvGap::DestroyResults()
{
  Destroy(_results);
  _results = _current = nullptr;
  _numberOfPoints = 0;
}

void KORIntersectionPCrvGap::Run()
{
  DestroyResults();
  {
    const KOREquationUVScope equations(_pcurve);
    if (_extremityTolerance > 0.0)
      TestExtremities();
    if (OffsetUV(*_p1, *_p2).Norm() > _extremityTolerance)
      IntersectLongGap();
    else
      IntersectShortGap();
  }
  BeginningPoint();
}

void KORIntersectionPCrvGap::TestExtremities()
{
  const KORMathVector2D gap = OffsetUV(*_p1, *_p2);
  const double squaredLength = Dot(gap, gap);
  for (int k = 0; k < 2; ++k)
  {
    const KORCrvParam end = k == 0 ? _limits.GetStartParam() : _limits.GetEndParam();
    const KORMathVector2D toEnd = OffsetUV(*_p1, KORUVAt(_pcurve, end));
    const double b = squaredLength < KOREpsg ? 0.0 : std::clamp(Dot(gap, toEnd) / squaredLength, 0.0, 1.0);
    const KORMathVector2D away(toEnd.GetX() - b * gap.GetX(), toEnd.GetY() - b * gap.GetY());
    if (away.Norm() < _extremityTolerance)
      Store(end, b > 0.5 ? _p2 : _p1, 5, 5, k + 1);
  }
}

void KORIntersectionPCrvGap::IntersectLongGap()
{
  const KORMathVector2D gap = OffsetUV(*_p1, *_p2);
  const double uCoefficients[] = {_p1->GetParamU(), gap.GetX()};
  const double vCoefficients[] = {_p1->GetParamV(), gap.GetY()};
  const KORMathPolynomX gapU(1, uCoefficients);
  const KORMathPolynomX gapV(1, vCoefficients);
  const KORCrvParam start = _limits.GetStartParam();
  const KORCrvParam end = _limits.GetEndParam();
  const long firstArc = start.GetArcNumber();
  const long lastArc = end.GetArcNumber();
  KORMathSetOfPointsND roots(2);
  for (long arc = firstArc; arc <= lastArc; ++arc)
  {
    const KORMathFunctionX *u = nullptr, *v = nullptr;
    _pcurve->GetEquationUV(arc, u, v);
    KORCrvLimits internal;
    _pcurve->GetInternalMaxLimits(arc, internal);
    // The end arcs are searched within the limits only: a root outside them is no point of the run.
    const double low = arc == firstArc ? start.GetLocalParam() : internal.GetLowLocalParam();
    const double high = arc == lastArc ? end.GetLocalParam() : internal.GetHighLocalParam();
    if (high < low)
      continue;
    roots.Reset();
    KORMathSystemXYs system(u, v, &gapU, &gapV);
    system.Solve(KORMathInterval2D(low, high, 0.0, 1.0), roots, nullptr);
    for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
    {
      const double* ts = roots.GetPoint(k);
      KORCrvParam param;
      _pcurve->CreateParam(ts[0], arc, param);
      const long sign = KORIntersectionPCrvPCrvSignature(KORTangentUVAt(_pcurve, param), gap);
      KORPointPositionOnCurve position = 3;
      if (arc == firstArc && param <= start)
        position = 1;
      if (arc == lastArc && end <= param)
        position = 2;
      Store(param, ts[1] > 0.5 ? _p2 : _p1, sign, sign == 1 || sign == 2 ? 1 : 5, position);
    }
  }
}

void KORIntersectionPCrvGap::IntersectShortGap()
{
  KORInclusionPtPCrvMk2 onFirst(_factory, *_p1, _pcurve, _extremityTolerance, _limits);
  KORInclusionPtPCrvMk2 onSecond(_factory, *_p2, _pcurve, _extremityTolerance, _limits);
  onFirst.Run();
  onSecond.Run();
  const KORCrvParam start = _limits.GetStartParam();
  const KORCrvParam end = _limits.GetEndParam();
  onFirst.BeginningPoint();
  while (onFirst.NextPoint())
  {
    KORCrvParam t1;
    onFirst.GetCrvParam(t1);
    const KORMathVector2D o1 = OffsetUV(KORUVAt(_pcurve, t1), *_p1);
    onSecond.BeginningPoint();
    while (onSecond.NextPoint())
    {
      KORCrvParam t2;
      onSecond.GetCrvParam(t2);
      const KORMathVector2D o2 = OffsetUV(KORUVAt(_pcurve, t2), *_p2);
      const double dot = Dot(o1, o2);
      // Both ends clearly on one side: the p-curve passes by the gap.
      if (dot > 0.0 && dot * dot > Dot(o1, o1) * Dot(o2, o2) * KORSquareEpsilon)
        continue;
      const bool second = !(onFirst.GetDistance() < onSecond.GetDistance());
      const KORCrvParam param = second ? t2 : t1;
      KORPointPositionOnCurve position = 3;
      if (std::fabs(param - start) < KOREpsilon)
        position = 1;
      else if (std::fabs(param - end) < KOREpsilon)
        position = 2;
      Store(param, second ? _p2 : _p1, 5, 5, position);
    }
  }
}

bool KORIntersectionPCrvGap::AreConfused(const KORCrvParam& iA, const KORCrvParam& iB) const
{
  KORConfusionPtOnCrvPtOnCrvMk2 confusion(iA, iB, _pcurve, _extremityTolerance);
  confusion.Run();
  return confusion.GetConfusion();
}

void KORIntersectionPCrvGap::Store(KORCrvParam iParam, const KORSurParam* iGapEnd, long iSign, long iCrossing,
                                   KORPointPositionOnCurve iPosition)
{
  const KORCrvParam start = _limits.GetStartParam();
  const KORCrvParam end = _limits.GetEndParam();
  // A point taken onto a limit is at that limit.
  if (iParam != start && AreConfused(iParam, start))
  {
    iParam = start;
    iPosition = 1;
  }
  else if (iParam != end && AreConfused(iParam, end))
  {
    iParam = end;
    iPosition = 2;
  }
  if (_results && AreConfused(iParam, _results->param))
    return;
  auto* node = new KORIntersectionPCrvGapResult(iParam, iGapEnd, iSign, iCrossing, iPosition);
  node->SetNext(_results);
  _results = node;
  ++_numberOfPoints;
}

long KORIntersectionPCrvGap::NextPoint()
{
  _current = _current ? _current->Next() : _results;
  return _current != nullptr;
}

const KORIntersectionPCrvGapResult& KORIntersectionPCrvGap::Current(const char* iAccessor) const
{
  if (!_current)
    KORGeoOpeThrowInputError(0x20005, "NextPoint", iAccessor);
  return *_current;
}

void KORIntersectionPCrvGap::CheckGapEnd(const KORSurParam* iGapEnd, const char* iAccessor) const
{
  if (iGapEnd != _p1 && iGapEnd != _p2)
    KORGeoOpeThrowInputError(0x20003, "KORSurParam", iAccessor, kPCrvGapName);
}

void KORIntersectionPCrvGap::CheckPCurve(const KORPCurve* iPCurve, const char* iAccessor) const
{
  if (iPCurve != _pcurve)
    KORGeoOpeThrowInputError(0x20003, "KORPCurve", iAccessor, kPCrvGapName);
}

KORPointOnCurve* KORIntersectionPCrvGap::GetPointOnCurve() const
{
  return _factory->CreatePointOnCurve(Current("GetPointOnCurve").param, const_cast<KORPCurve*>(_pcurve));
}

KORPointPositionOnCurve KORIntersectionPCrvGap::GetPointPositionOnCurve() const
{
  return Current("GetPointPositionOnCurve").position;
}

const KORSurParam* KORIntersectionPCrvGap::GetSurParam() const
{
  return Current("GetSurParam").gapEnd;
}

KORIntersectionPCrvPCrvSign KORIntersectionPCrvGap::GetPointSignature(const KORPCurve* iPCurve) const
{
  const KORIntersectionPCrvGapResult& point = Current("GetPointSignature");
  CheckPCurve(iPCurve, "GetPointSignature");
  return point.sign;
}

KORIntersectionPCrvPCrvCrossing KORIntersectionPCrvGap::GetPointCrossing(const KORPCurve* iPCurve) const
{
  const KORIntersectionPCrvGapResult& point = Current("GetPointCrossing");
  CheckPCurve(iPCurve, "GetPointCrossing");
  return point.crossing;
}

KORIntersectionPCrvPCrvSign KORIntersectionPCrvGap::GetPointSignature(const KORSurParam* iGapEnd) const
{
  const KORIntersectionPCrvGapResult& point = Current("GetPointSignature");
  CheckGapEnd(iGapEnd, "GetPointSignature");
  return point.sign == 1 ? 2 : point.sign == 2 ? 1 : point.sign;
}

KORIntersectionPCrvPCrvCrossing KORIntersectionPCrvGap::GetPointCrossing(const KORSurParam* iGapEnd) const
{
  const KORIntersectionPCrvGapResult& point = Current("GetPointCrossing");
  CheckGapEnd(iGapEnd, "GetPointCrossing");
  const long crossing = point.crossing;
  if (crossing == 1 || crossing == 4 || crossing == 5 || point.sign == 3)
    return crossing;
  return crossing == 2 ? 3 : 2;
}

KORIntersectionPCrvPCrvSign KORIntersectionPCrvGap::GetPointSignature(const KOREdgeCurve*) const
{
  return Current("GetPointSignature").sign;
}

KORIntersectionPCrvPCrvCrossing KORIntersectionPCrvGap::GetPointCrossing(const KOREdgeCurve*) const
{
  return Current("GetPointCrossing").crossing;
}

KORPointOnEdgeCurve* KORIntersectionPCrvGap::GetPointOnEdgeCurve() const
{
  const KORCrvParam& param = Current("GetPointOnEdgeCurve").param;
  for (const KORPointOnEdgeCurve* given : {_point1, _point2})
    if (given && ParamOf(given, _pcurve) == param)
      return const_cast<KORPointOnEdgeCurve*>(given);
  return _factory->CreatePointOnEdgeCurve(_pcurve, param, _edgeCurve);
}

// ---------------------------------------------------------------------------------------------------
// Creation.

KORIntersectionPCrvGap* CreateIntersection(KORGeoFactory* iFactory, const KORPCurve* iPCurve, const KORSurParam* iP1,
                                           const KORSurParam* iP2, KORSkillValue iSkill)
{
  KORCheckInput(iPCurve, kPCrvGapName, "KORPCurve");
  CheckGapEnds(iP1, iP2);
  return LaunchedPCrvGap(iSkill, iFactory, iPCurve, CurrentLimits(iPCurve), iP1, iP2);
}

KORIntersectionPCrvGap* CreateIntersection(KORGeoFactory* iFactory, const KORPCurve* iPCurve,
                                           const KORCrvLimits& iLimits, const KORSurParam* iP1,
                                           const KORSurParam* iP2, KORSkillValue iSkill)
{
  KORCheckInput(iPCurve, kPCrvGapName, "KORPCurve");
  CheckGapEnds(iP1, iP2);
  return LaunchedPCrvGap(iSkill, iFactory, iPCurve, iLimits, iP1, iP2);
}

KORIntersectionPCrvGap* CreateIntersection(KORGeoFactory* iFactory, const KORPointOnCurve* iPoint1,
                                           const KORPointOnCurve* iPoint2, const KORSurParam* iP1,
                                           const KORSurParam* iP2, KORSkillValue iSkill)
{
  KORCheckInput(iPoint1, kPCrvGapName, "KORPointOnCurve");
  KORCheckInput(iPoint2, kPCrvGapName, "KORPointOnCurve");
  CheckGapEnds(iP1, iP2);
  const KORCurve* curve = iPoint1->GetCurve();
  if (curve != iPoint2->GetCurve())
    KORGeoOpeThrowInputError(0x20002, "KORPointOnCurve", "KORPCurve");
  if (!curve || !curve->IsAKindOf("KORPCurve"))
    KORGeoOpeThrowInputError(0x20009, "KORPointOnCurve", "KORPCurve", kPCrvGapName);
  const KORCrvLimits limits(KORParamOf(iPoint1), KORParamOf(iPoint2), KORNoVerification);
  return LaunchedPCrvGap(iSkill, iFactory, static_cast<const KORPCurve*>(curve), limits, iP1, iP2);
}

KORIntersectionPCrvGap* CreateIntersection(KORGeoFactory* iFactory, const KORPointOnEdgeCurve* iPoint1,
                                           const KORPointOnEdgeCurve* iPoint2, const KORPCurve* iPCurve,
                                           const KORSurParam* iP1, const KORSurParam* iP2, KORSkillValue iSkill)
{
  KORCheckInput(iPoint1, kPCrvGapName, "KORPointOnEdgeCurve");
  KORCheckInput(iPoint2, kPCrvGapName, "KORPointOnEdgeCurve");
  // The run reads the p-curve and both gap ends: missing ones are refused here, not met there.
  KORCheckInput(iPCurve, kPCrvGapName, "KORPCurve");
  CheckGapEnds(iP1, iP2);
  const KORCrvLimits limits(ParamOf(iPoint1, iPCurve), ParamOf(iPoint2, iPCurve), KORNoVerification);
  const auto* edgeCurve = static_cast<const KOREdgeCurve*>(iPoint1->GetCurve());
  return LaunchedPCrvGap(iSkill, iFactory, edgeCurve, iPCurve, limits, iPoint1, iPoint2, iP1, iP2);
}

void Remove(KORIntersectionPCrvGap* iOperator)
{
  delete iOperator;
}
