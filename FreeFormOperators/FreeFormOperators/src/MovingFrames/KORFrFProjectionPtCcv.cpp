#include "KORFrFProjectionPtCcv.h"

#include "KORCartesianPoint.h"
#include "KORCreateProjection.h"
#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORProjectionPtCrv.h"

#include <algorithm>
#include <cmath>

KORFrFProjectionPtCcv::KORFrFProjectionPtCcv(KORGeoFactory* iFactory, const KORFrFCompositeCurve* iGuide,
                                             const KORMathPoint& iPoint, const KORMathDirection* iDirection)
  : _factory(iFactory), _guide(iGuide), _point(iPoint)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFProjectionPtCcv", "KORGeoFactory");
  if (!iGuide)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFProjectionPtCcv", "KORFrFCompositeCurve");
  if (iDirection)
  {
    _hasDirection = true;
    _direction = *iDirection;
  }
  _count = std::max(0L, iGuide->GetNumberOfCurves());
  _tolerance = iFactory->GetResolution();
  _pointOnFactory = iFactory->CreateCartesianPoint(iPoint);
}

KORFrFProjectionPtCcv::~KORFrFProjectionPtCcv()
{
  Clear();
  if (_pointOnFactory)
    _factory->Remove(_pointOnFactory, KORITOVContainer::KORRemoveObjectOnly);
}

void KORFrFProjectionPtCcv::SetTolerance(double iTolerance)
{
  if (!(iTolerance > 0.0) || !std::isfinite(iTolerance))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFProjectionPtCcv::SetTolerance");
  _tolerance = iTolerance;
  _stale = true;
}

void KORFrFProjectionPtCcv::SetGuideRank(long iRank)
{
  if (iRank < 0 || iRank > _guide->GetNumberOfCurves())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFProjectionPtCcv::SetGuideRank");
  _guideRank = iRank;
  _count = iRank > 0 ? 1 : _guide->GetNumberOfCurves();
  _stale = true;
}

void KORFrFProjectionPtCcv::Clear()
{
  for (KORProjectionPtCrv*& projector : _projectors)
    Remove(projector);
  _projectors.clear();
  _stale = true;
}

KORProjectionPtCrv* KORFrFProjectionPtCcv::Projector(long iCursor) const
{
  if (iCursor < 0 || iCursor >= static_cast<long>(_projectors.size()))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFProjectionPtCcv");
  return _projectors[static_cast<std::size_t>(iCursor)];
}

long KORFrFProjectionPtCcv::ArcOf(long iCursor) const { return _guideRank > 0 ? _guideRank - 1 : iCursor; }

void KORFrFProjectionPtCcv::Create()
{
  Clear();
  _projectors.reserve(static_cast<std::size_t>(_count));
  KORMathDirection* direction = _hasDirection ? &_direction : nullptr;
  for (long i = 0; i < _count; ++i)
  {
    const long arc = ArcOf(i);
    KORProjectionPtCrv* projector =
      CreateProjection(_factory, _pointOnFactory, _guide->GetOneCurve(arc), direction, ADVANCED);
    _projectors.push_back(projector);
    projector->SetLimits(_guide->GetOneCrvLimits(arc));
    projector->SetTolerance(_tolerance);
    projector->Run();
  }
  _pointCursor = 0;
  _curveCursor = 0;
  _stale = false;
}

void KORFrFProjectionPtCcv::Ensure()
{
  if (_stale)
    Create();
}

void KORFrFProjectionPtCcv::Run()
{
  if (_stale)
    Create();
  else
    for (KORProjectionPtCrv* projector : _projectors)
      projector->Run();
  _pointCursor = 0;
  _curveCursor = 0;
}

long KORFrFProjectionPtCcv::GetNumberOfPoints()
{
  Ensure();
  long count = 0;
  for (const KORProjectionPtCrv* projector : _projectors)
    count += projector->GetNumberOfPoints();
  return count;
}

long KORFrFProjectionPtCcv::GetNumberOfCurves()
{
  Ensure();
  long count = 0;
  for (const KORProjectionPtCrv* projector : _projectors)
    count += projector->GetNumberOfCurves();
  return count;
}

// ---------------------------------------------------------------------------------------------- points

void KORFrFProjectionPtCcv::BeginningPoint()
{
  Ensure();
  _pointCursor = 0;
  if (!_projectors.empty())
    _projectors.front()->BeginningPoint();
}

unsigned char KORFrFProjectionPtCcv::NextPoint()
{
  Ensure();
  const long start = _pointCursor;
  for (long c = start; c < static_cast<long>(_projectors.size()); ++c)
  {
    KORProjectionPtCrv* projector = Projector(c);
    if (c != start)
      projector->BeginningPoint();
    const KORCrvLimits limits = _guide->GetOneCrvLimits(ArcOf(c));
    while (projector->NextPoint())
      if (limits.IsContaining(projector->GetParam()))
      {
        _pointCursor = c;
        return 1;
      }
  }
  _pointCursor = start;
  return 0;
}

KORCrvParam KORFrFProjectionPtCcv::GetParam(long& oArc)
{
  Ensure();
  oArc = ArcOf(_pointCursor);
  return Projector(_pointCursor)->GetParam();
}

long KORFrFProjectionPtCcv::GetCrvIndexPoint() { return ArcOf(_pointCursor); }

KORCartesianPoint* KORFrFProjectionPtCcv::GetCartesianPoint(long& oArc)
{
  Ensure();
  oArc = ArcOf(_pointCursor);
  return Projector(_pointCursor)->GetCartesianPoint();
}

KORPointOnCurve* KORFrFProjectionPtCcv::GetPointOnCurve(long& oArc)
{
  Ensure();
  oArc = ArcOf(_pointCursor);
  return Projector(_pointCursor)->GetPointOnCurve();
}

// ---------------------------------------------------------------------------------------------- curves

void KORFrFProjectionPtCcv::BeginningCurve()
{
  Ensure();
  _curveCursor = 0;
  if (!_projectors.empty())
    _projectors.front()->BeginningCurve();
}

unsigned char KORFrFProjectionPtCcv::NextCurve()
{
  Ensure();
  const long start = _curveCursor;
  for (long c = start; c < static_cast<long>(_projectors.size()); ++c)
  {
    KORProjectionPtCrv* projector = Projector(c);
    if (c != start)
      projector->BeginningCurve();
    if (projector->NextCurve())
    {
      _curveCursor = c;
      return 1;
    }
  }
  _curveCursor = start;
  return 0;
}

KORCrvLimits KORFrFProjectionPtCcv::GetCurveLimits(long& oArc)
{
  Ensure();
  oArc = ArcOf(_curveCursor);
  return Projector(_curveCursor)->GetCurveLimits();
}

long KORFrFProjectionPtCcv::GetCrvIndexCurve() { return ArcOf(_curveCursor); }

double KORFrFProjectionPtCcv::GetDistance()
{
  Ensure();
  double largest = 0.0;
  for (KORProjectionPtCrv* projector : _projectors)
  {
    projector->BeginningPoint();
    if (projector->NextPoint())
      largest = std::max(largest, projector->GetDistance());
    projector->BeginningPoint();
  }
  return largest;
}
