#include "KORIntersectionEdgeCrvEdgeCrv.h"

#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"
#include "Frame/KOROperatorCreation.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KOREdgeCurve.h"
#include "KOREdgeCurveIterator.h"
#include "KORGeoFactory.h"
#include "KORIntersectionCrvCrvMk2.h"
#include "KORPointOnEdgeCurve.h"

#include <algorithm>
#include <memory>

namespace
{
// The largest distance between a point's place on its edge curve and its places on the edge curve's
// curves; 0 when it has none.
double GapAtEdgePoint(const KORPointOnEdgeCurve* iPoint)
{
  const auto* edge = static_cast<const KOREdgeCurve*>(iPoint->GetCurve());
  KORCrvParam param;
  if (!edge || !iPoint->GetParamOn(edge, param))
    return 0.;
  const KORMathPoint place = KORPointAt(edge, param);
  double gap = 0.;
  KOREdgeCurveIterator walk(edge);
  for (const KORCurve* curve = walk.Next(); curve; curve = walk.Next())
    if (iPoint->GetParamOn(curve, param))
      gap = std::max(gap, place.DistanceTo(KORPointAt(curve, param)));
  return gap;
}

// A point of the factory at a parameter of the edge curve itself, specified on its reference curve:
// the edge curve is no curve of its own.
KORPointOnEdgeCurve* NewPointAt(KORGeoFactory* iFactory, const KOREdgeCurve* iEdge, const KORCrvParam& iParam)
{
  const KORCurve* reference = iEdge->GetRefCurve();
  KORCrvParam onReference;
  iEdge->GetEquivalentPoint(iParam, iEdge, reference, onReference, 1);
  return iFactory->CreatePointOnEdgeCurve(reference, onReference, iEdge);
}

std::unique_ptr<KORCrvLimits> LimitsBetween(const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd,
                                            const KOREdgeCurve* iCurve)
{
  if (!iStart || !iEnd)
    return nullptr;
  KORCrvParam start;
  KORCrvParam end;
  iStart->GetParamOn(iCurve, start);
  iEnd->GetParamOn(iCurve, end);
  return std::make_unique<KORCrvLimits>(start, end, KORVerifyOrder);
}
} // namespace

KORIntersectionEdgeCrvEdgeCrv::KORIntersectionEdgeCrvEdgeCrv(KORGeoFactory* iFactory, KOREdgeCurve* iCurve1,
                                                             KORPointOnEdgeCurve* iStart1, KORPointOnEdgeCurve* iEnd1,
                                                             KOREdgeCurve* iCurve2, KORPointOnEdgeCurve* iStart2,
                                                             KORPointOnEdgeCurve* iEnd2)
  : KORIntersectionEdgeCrvEdgeCrv(iFactory, iCurve1, iCurve2)
{
  _limits[0] = iStart1;
  _limits[1] = iEnd1;
  _limits[2] = iStart2;
  _limits[3] = iEnd2;
  const std::unique_ptr<KORCrvLimits> limits1 = LimitsBetween(iStart1, iEnd1, iCurve1);
  const std::unique_ptr<KORCrvLimits> limits2 = LimitsBetween(iStart2, iEnd2, iCurve2);
  _intersection->UseLimits(limits1.get(), limits2.get());
}

KORIntersectionEdgeCrvEdgeCrv::KORIntersectionEdgeCrvEdgeCrv(KORGeoFactory* iFactory, KOREdgeCurve* iCurve1,
                                                             KOREdgeCurve* iCurve2)
  : KORIntersectionEdgeCrvEdgeCrv(iFactory)
{
  _curve[0] = iCurve1;
  _curve[1] = iCurve2;
  _intersection = new KORIntersectionCrvCrvMk2(iFactory, iCurve1, iCurve2);
}

KORIntersectionEdgeCrvEdgeCrv::KORIntersectionEdgeCrvEdgeCrv(KORGeoFactory* iFactory)
  : KORTOVOperator(iFactory), _resolution(iFactory->GetResolution(KORResolutionC0))
{
}

KORIntersectionEdgeCrvEdgeCrv::~KORIntersectionEdgeCrvEdgeCrv() { delete _intersection; }

int KORIntersectionEdgeCrvEdgeCrv::Run() { return _intersection ? _intersection->Run() : 0; }

void KORIntersectionEdgeCrvEdgeCrv::SetReconvergence(int iOn)
{
  if (_intersection)
    _intersection->SetReconvergence(iOn);
}

long KORIntersectionEdgeCrvEdgeCrv::GetNumberOfPoints() { return _intersection ? _intersection->GetNumberOfPoints() : 0; }

void KORIntersectionEdgeCrvEdgeCrv::BeginningPoint()
{
  if (_intersection)
    _intersection->BeginningPoint();
}

unsigned char KORIntersectionEdgeCrvEdgeCrv::NextPoint() { return _intersection ? _intersection->NextPoint() : 0; }

long KORIntersectionEdgeCrvEdgeCrv::GetNumberOfCurves() { return _intersection ? _intersection->GetNumberOfCurves() : 0; }

void KORIntersectionEdgeCrvEdgeCrv::BeginningCurve()
{
  if (_intersection)
    _intersection->BeginningCurve();
}

unsigned char KORIntersectionEdgeCrvEdgeCrv::NextCurve() { return _intersection ? _intersection->NextCurve() : 0; }

KORIntersectionCrvCrvMk2& KORIntersectionEdgeCrvEdgeCrv::Intersection(const char* iFirst, const char* iAccessor) const
{
  if (!_intersection)
    KORGeoOpeThrowInputError(0x20005, iFirst, iAccessor);
  return *_intersection;
}

KORPointOnEdgeCurve* KORIntersectionEdgeCrvEdgeCrv::MatchLimit(const KORCrvParam& iParam, const KOREdgeCurve* iCurve,
                                                               double iTolerance, long iSide) const
{
  int pair = -1;
  if (iSide == 1 || (iSide == 0 && iCurve == _curve[0]))
    pair = 0;
  else if (iSide == 2 || (iSide == 0 && iCurve == _curve[1]))
    pair = 1;
  if (pair < 0 || !_limits[2 * pair] || !_limits[2 * pair + 1])
    return nullptr;
  double tolerance = iTolerance;
  for (const KORPointOnEdgeCurve* limit : _limits)
    if (limit)
      tolerance = std::max(tolerance, GapAtEdgePoint(limit));
  for (KORPointOnEdgeCurve* limit : {_limits[2 * pair], _limits[2 * pair + 1]})
  {
    KORCrvParam onCurve;
    if (!limit->GetParamOn(iCurve, onCurve))
      continue;
    KORConfusionPtOnCrvPtOnCrvMk2 confusion(onCurve, iParam, iCurve, tolerance);
    confusion.Run();
    if (confusion.GetConfusion())
      return limit;
  }
  return nullptr;
}

KORPointOnEdgeCurve* KORIntersectionEdgeCrvEdgeCrv::PointAt(int iSide, const KORCrvParam& iParam) const
{
  KOREdgeCurve* curve = _curve[iSide];
  if (KORPointOnEdgeCurve* limit = MatchLimit(iParam, curve, _resolution, iSide + 1))
    return limit;
  return NewPointAt(GetFactory(), curve, iParam);
}

KORPointOnEdgeCurve* KORIntersectionEdgeCrvEdgeCrv::GetPointOnEdgeCurve(KOREdgeCurve* iCurve, long iSide)
{
  const KORCrvParam param = Intersection("NextPoint", "GetPointOnEdgeCurve").GetCurveParam(iCurve, iSide);
  if (KORPointOnEdgeCurve* limit = MatchLimit(param, iCurve, _resolution, iSide))
    return limit;
  return NewPointAt(GetFactory(), iCurve, param);
}

KOREdgeCurve* KORIntersectionEdgeCrvEdgeCrv::GetEdgeCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd)
{
  return Intersection("NextCurve", "GetEdgeCurve").GetEdgeCurve(oStart, oEnd);
}

void KORIntersectionEdgeCrvEdgeCrv::GetConfusionPoints(ConfusionPoint iWhich, KORPointOnEdgeCurve*& oPoint1,
                                                       KORPointOnEdgeCurve*& oPoint2, const char* iAccessor)
{
  KORIntersectionCrvCrvMk2& intersection = Intersection("NextCurve", iAccessor);
  KORCrvParam params[2];
  if (iWhich == ConfusionPoint::First)
    intersection.GetFirstConfusionParam(params[0], params[1]);
  else if (iWhich == ConfusionPoint::Second)
    intersection.GetSecondConfusionParam(params[0], params[1]);
  else
    intersection.GetBestConfusionParam(params[0], params[1]);
  oPoint1 = PointAt(0, params[0]);
  oPoint2 = PointAt(1, params[1]);
}

void KORIntersectionEdgeCrvEdgeCrv::GetFirstConfusionPoint(KORPointOnEdgeCurve*& oPoint1,
                                                           KORPointOnEdgeCurve*& oPoint2)
{
  GetConfusionPoints(ConfusionPoint::First, oPoint1, oPoint2, "GetFirstConfusionPoint");
}

void KORIntersectionEdgeCrvEdgeCrv::GetSecondConfusionPoint(KORPointOnEdgeCurve*& oPoint1,
                                                            KORPointOnEdgeCurve*& oPoint2)
{
  GetConfusionPoints(ConfusionPoint::Second, oPoint1, oPoint2, "GetSecondConfusionPoint");
}

void KORIntersectionEdgeCrvEdgeCrv::GetBestConfusionPoint(KORPointOnEdgeCurve*& oPoint1, KORPointOnEdgeCurve*& oPoint2)
{
  GetConfusionPoints(ConfusionPoint::Best, oPoint1, oPoint2, "GetBestConfusionPoint");
}

KORIntersectionEdgeCrvEdgeCrv* CreateIntersection(KORGeoFactory* iFactory, KOREdgeCurve* iCurve1,
                                                  KOREdgeCurve* iCurve2, KORSkillValue iSkill)
{
  KORCheckInput(iCurve1, "KORIntersection", "KOREdgeCurve");
  KORCheckInput(iCurve2, "KORIntersection", "KOREdgeCurve");
  KORCheckInput(iFactory, "KORIntersection", "KORGeoFactory");
  return KORRunAndReturn<KORIntersectionEdgeCrvEdgeCrv>(
    KORNewOperator<KORIntersectionEdgeCrvEdgeCrv>(iFactory, iCurve1, iCurve2), iSkill, "KORIntersectionEdgeCrvEdgeCrv");
}
