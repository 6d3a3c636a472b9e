#include "KORFrFIntersectionCcvSur.h"

#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORIntersectionCrvSur.h"
#include "KORMathConstants.h"
#include "KORPlane.h"

#include <cmath>

KORFrFIntersectionCcvSur::KORFrFIntersectionCcvSur(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv,
                                                   KORSurface* iSurface, KORSkillValue)
  : _factory(iFactory), _ccv(iCcv), _surface(iSurface), _last(iCcv ? iCcv->GetNumberOfCurves() - 1 : -1)
{
  if (!iCcv)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFIntersectionCcvSur", "KORFrFCompositeCurve");
}

KORFrFIntersectionCcvSur::~KORFrFIntersectionCcvSur() { RemoveOperators(); }

void KORFrFIntersectionCcvSur::RemoveOperators()
{
  for (KORIntersectionCrvSur*& op : _operators)
  {
    try
    {
      Remove(op);
    }
    catch (const KORError&)
    {
      op = nullptr;
    }
  }
  _operators.clear();
  _limits.clear();
  _current = 0;
}

void KORFrFIntersectionCcvSur::SetOperatorLimits(long iOperator, const KORCrvLimits& iLimits)
{
  _operators[static_cast<std::size_t>(iOperator)]->SetLimits(iLimits);
  _limits[static_cast<std::size_t>(iOperator)] = iLimits;
}

void KORFrFIntersectionCcvSur::CreateOperators()
{
  for (long i = _first; i <= _last; ++i)
  {
    _operators.push_back(CreateIntersection(_factory, _ccv->GetOneCurve(i), _surface, ADVANCED));
    _limits.push_back(_ccv->GetOneCrvLimits(i));
    _operators.back()->SetLimits(_limits.back());
  }
}

void KORFrFIntersectionCcvSur::Run()
{
  if (_operators.empty())
    CreateOperators();
  for (KORIntersectionCrvSur* op : _operators)
    op->Run();
  BeginningPoint();
}

long KORFrFIntersectionCcvSur::GetNumberOfPoints() const
{
  long count = 0;
  for (KORIntersectionCrvSur* op : _operators)
    count += op->GetNumberOfPoints();
  return count;
}

void KORFrFIntersectionCcvSur::BeginningPoint()
{
  _current = 0;
  if (!_operators.empty())
    _operators[0]->BeginningPoint();
}

unsigned char KORFrFIntersectionCcvSur::NextPoint()
{
  const long saved = _current;
  while (_current < static_cast<long>(_operators.size()))
  {
    if (_operators[_current]->NextPoint())
      return 1;
    if (++_current < static_cast<long>(_operators.size()))
      _operators[_current]->BeginningPoint();
  }
  _current = saved;
  return 0;
}

bool KORFrFIntersectionCcvSur::InDomain()
{
  KORCrvParam t;
  _operators[_current]->GetCurveParam(t);
  const double resolution = _factory->GetResolution(KORResolutionC0);
  return _ccv->GetOneCrvLimits(_first + _current).IsContaining(t, resolution * (std::fabs(t.GetParam()) + 1.0));
}

unsigned char KORFrFIntersectionCcvSur::NextPointInDomain()
{
  while (NextPoint())
  {
    if (InDomain())
      return 1;
  }
  return 0;
}

KORFrFCCvParam KORFrFIntersectionCcvSur::GetCcvParam()
{
  if (_operators.empty())
    return KORFrFCCvParam();
  KORCrvParam t;
  _operators[_current]->GetCurveParam(t);
  return KORFrFCCvParam(_first + _current, t, 0.0);
}

KORCartesianPoint* KORFrFIntersectionCcvSur::GetCartesianPoint() const
{
  return _operators.empty() ? nullptr : _operators[_current]->GetCartesianPoint();
}

KORPointOnCurve* KORFrFIntersectionCcvSur::GetPointOnCurve() const
{
  return _operators.empty() ? nullptr : _operators[_current]->GetPointOnCurve();
}

KORPointOnSurface* KORFrFIntersectionCcvSur::GetPointOnSurface() const
{
  return _operators.empty() ? nullptr : _operators[_current]->GetPointOnSurface();
}

KORSurParam KORFrFIntersectionCcvSur::GetSurfaceParam()
{
  KORSurParam param;
  if (!_operators.empty())
    _operators[_current]->GetSurfaceParam(param);
  return param;
}

template <class Measure>
unsigned char KORFrFIntersectionCcvSur::Nearest(Measure iMeasure, const char* iWhere, KORFrFCCvParam& oResult)
{
  // First among the points in the domain, then among all of them by their distance to the limits.
  double best = 1.0 / KOREpsg;
  bool found = false;
  for (BeginningPoint(); NextPoint();)
  {
    if (!InDomain())
      continue;
    const double measure = iMeasure(GetCcvParam());
    if (measure < best)
    {
      best = measure;
      oResult = GetCcvParam();
      found = true;
    }
  }
  if (found)
    return 1;
  best = 1.0 / KOREpsg;
  for (BeginningPoint(); NextPoint();)
  {
    const KORFrFCCvParam candidate = GetCcvParam();
    const double measure = _ccv->GetOneCrvLimits(candidate.GetCrvIndex()).DistanceTo(candidate.GetCrvParam());
    if (!found || measure < best)
    {
      best = measure;
      oResult = candidate;
      found = true;
    }
  }
  if (!found)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iWhere, "No Intersection");
  return 0;
}

unsigned char KORFrFIntersectionCcvSur::GetNearestPoint(const KORMathPoint& iPoint, KORFrFCCvParam& oResult)
{
  return Nearest(
    [&](const KORFrFCCvParam& iCandidate) {
      KORMathPoint point;
      _ccv->EvalPoint(iCandidate, &point);
      return (point - iPoint).SquareNorm();
    },
    "GetNearestPoint", oResult);
}

unsigned char KORFrFIntersectionCcvSur::GetNearestPoint(const KORFrFCCvParam& iParam, KORFrFCCvParam& oResult)
{
  return Nearest([&](const KORFrFCCvParam& iCandidate) { return std::fabs(_ccv->GetParametricLength(iParam, iCandidate)); },
                 "Intersection Ccv/Plan", oResult);
}

void KORFrFIntersectionCcvSur::SetCcv(KORFrFCompositeCurve* iCcv)
{
  RemoveOperators();
  _ccv = iCcv;
  _first = 0;
  _last = iCcv ? iCcv->GetNumberOfCurves() - 1 : -1;
}

void KORFrFIntersectionCcvSur::SetSurface(KORSurface* iSurface)
{
  _surface = iSurface;
  for (KORIntersectionCrvSur* op : _operators)
    op->SetSurface(iSurface);
}

void KORFrFIntersectionCcvSur::SetWorkingDomain(long iFirst, long iLast)
{
  if (iFirst == _first && iLast == _last)
    return;
  if (iFirst < 0 || iLast >= _ccv->GetNumberOfCurves() || iFirst > iLast)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "WorkingDomain");
  RemoveOperators();
  _first = iFirst;
  _last = iLast;
}

void KORFrFIntersectionCcvSur::SetMaxLimits()
{
  if (_operators.empty())
    CreateOperators();
  if (_operators.empty())
    return;
  const auto maxOf = [this](long iIndex) {
    KORCrvLimits limits;
    _ccv->GetOneCurve(iIndex)->GetMaxLimits(limits);
    return limits;
  };
  if (_operators.size() == 1)
  {
    SetOperatorLimits(0, maxOf(_first));
    return;
  }
  const auto extend = [&](long iIndex, bool iAtStart) {
    const long o = _ccv->GetOneCrvOrientation(iIndex);
    if (o == 0)
      return;
    KORCrvLimits limits = _ccv->GetOneCrvLimits(iIndex);
    const KORCrvLimits full = maxOf(iIndex);
    // The chain's start is the low limit of a curve run forwards; its end the high limit.
    if ((o == 1) == iAtStart)
      limits.SetLow(full.GetStartParam());
    else
      limits.SetHigh(full.GetEndParam());
    SetOperatorLimits(iIndex - _first, limits);
  };
  extend(_first, true);
  extend(_last, false);
}

void KORFrFIntersectionCcvSur::ActiveCCVLimits(long iIndex)
{
  if (iIndex >= _first && iIndex <= _last && !_operators.empty())
    SetOperatorLimits(iIndex - _first, _ccv->GetOneCrvLimits(iIndex));
}

unsigned char ComputeIntersection(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv, KORSurface* iSurface,
                                  long& oIndex, KORCrvParam& oParam)
{
  oIndex = -1;
  KORFrFIntersectionCcvSur intersection(iFactory, iCcv, iSurface, ADVANCED);
  intersection.SetMaxLimits();
  intersection.Run();
  if (intersection.NextPointInDomain())
  {
    const KORFrFCCvParam param = intersection.GetCcvParam();
    oIndex = param.GetCrvIndex();
    oParam = param.GetCrvParam();
    return 1;
  }
  intersection.BeginningPoint();
  if (!intersection.NextPoint())
    KORFrFRaise(0x20003, __FILE__, __LINE__, "ComputeIntersection", "No Intersection");
  const KORFrFCCvParam param = intersection.GetCcvParam();
  oIndex = param.GetCrvIndex();
  oParam = param.GetCrvParam();
  return 0;
}

unsigned char ComputeIntersection(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv, KORPlane* iPlane, long& oIndex,
                                  KORCrvParam& oParam)
{
  return ComputeIntersection(iFactory, iCcv, static_cast<KORSurface*>(iPlane), oIndex, oParam);
}
