#include "KORProjectionCrvSurMk2.h"

#include "KORCrvLimits.h"
#include "KORCreateDistance.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORDistanceMinPtCrv.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathDirection.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathConstants.h"
#include "KORMathIntervalND.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORProjectCrvSurMapX.h"
#include "KORProjectInDirectionCrvSurMapX.h"
#include "KORProjectionPtSur.h"
#include "KORProjectionCrvSurResult.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "Projections/KOREquationsProjectionCrvSur.h"
#include "Projections/KORProjectionCrvSurInterpol.h"

#include <algorithm>
#include <cmath>
#include <memory>

KORPCurve* KORProjectionCrvSurMk2::GetPCurve()
{
  CheckCurrent("Curve", "GetCurve", false);
  KORPCurve* projection = _current->GetProjection();
  if (!projection)
  {
    projection = _segmentMode ? MakeSegment() : InterpolateTrack();
    _current->SetProjection(projection);
  }
  _currentPCurve = projection;
  return projection;
}

KORPCurve* KORProjectionCrvSurMk2::MakeSegment() const
{
  const double* first = CurrentTriple(false);
  const double* last = CurrentTriple(true);
  return MakePLine(GetFactory(), first[0], first[1], last[0], last[1]);
}

// The quintic spline through the track, its spans refined on the projection equations until their
// midpoints lie within 1e-4 of the projection in space.
KORPCurve* KORProjectionCrvSurMk2::InterpolateTrack()
{
  // A track comes from the marching, whose system and equations stay until new inputs drop the track.
  if (!_system)
    return nullptr;
  const KORMathFunctionXY* surface[3];
  const KORMathFunctionX* curve[3];
  KOREquationsProjectionCrvSur::ReadEquations(_surface, _curve, surface, curve);
  double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
  _surfaceLimits->GetExtremities(uMin, vMin, uMax, vMax);
  KORCrvParam low, high;
  _curveLimits->GetExtremities(low, high);
  const double tLow = std::min(low.GetParam(), high.GetParam());
  const double tHigh = std::max(low.GetParam(), high.GetParam());
  const double mins[3] = {uMin, vMin, tLow}, maxs[3] = {uMax, vMax, tHigh};
  const KORMathIntervalND box(3, mins, maxs);

  const Track& track = _current->GetPoints();
  const long count = track.GetNumberOfPoints();
  KORMathSetOfPointsND parameters(1, count), points(3, count), first(3, count), second(3, count);
  KORProjectionCrvSurInterpol interpolation(surface, _system.get(), &box);
  if (interpolation.Run(track, parameters, points, first, second) != 0)
    return nullptr;
  return GetFactory()->CreatePSpline(&parameters, &points, &first, &second, 0, 1, _surface);
}

double KORProjectionCrvSurMk2::GetDistance()
{
  CheckCurrent("NextSetOfPoints", "GetDistance", false);
  // A closed-form or segment solution has no track that follows the curve: its range is re-projected.
  if ((_closedFormMode || _segmentMode) && !_current->IsReprojected())
    _current->SetReprojectedDistance(ReprojectedDistance());
  else if (_current->GetDistance() < 0.0)
    _current->SetDistance(LargestGap(_current->GetPoints()));
  return std::sqrt(_current->GetDistance());
}

double KORProjectionCrvSurMk2::LargestGap(const Track& iTrack) const
{
  double largest = 0.0;
  for (long i = 0; i < iTrack.GetNumberOfPoints(); ++i)
  {
    const double* uvt = iTrack.GetPoint(i);
    KORMathPoint onSurface, onCurve;
    SurfacePoint(uvt[0], uvt[1], onSurface);
    CurvePoint(uvt[2], onCurve);
    largest = std::max(largest, onSurface.SquareDistanceTo(onCurve));
  }
  return largest;
}

double KORProjectionCrvSurMk2::ReprojectedDistance()
{
  KORCrvLimits range;
  GetLimitsOnCurve(range);
  // The solutions and the state that the re-run must not touch.
  struct Saved
  {
    KORCrvLimits curveLimits;
    long closedForm, segment, special, reversed, points, curves, tracks;
    KORProjectionCrvSurResult *current, *pointHead, *pointIterator, *curveHead, *curveIterator;
    KORPCurve* currentPCurve;
    std::optional<std::array<double, 6>> start;
    std::optional<std::array<double, 3>> givenStart;
    double coveredLow, coveredHigh, savedLow, savedHigh;
  };
  const Saved saved{*_curveLimits, _closedFormMode, _segmentMode, _specialResult, _reversed, _pointCount,
                    _curveCount, _trackResultCount, _current, _pointHead, _pointIterator, _curveHead,
                    _curveIterator, _currentPCurve, _start, _givenStart, _coveredLow, _coveredHigh, _savedLow,
                    _savedHigh};
  _pointHead = _curveHead = nullptr;
  ResetResults();
  ResetDomains();
  _start.reset();
  _givenStart.reset();
  _closedFormMode = _segmentMode = _specialResult = 0;
  *_curveLimits = range;
  const auto restore = [&]() {
    ResetResults();
    CloseEquations();
    _start.reset();
    ResetDomains();
    *_curveLimits = saved.curveLimits;
    _closedFormMode = saved.closedForm;
    _segmentMode = saved.segment;
    _specialResult = saved.special;
    _reversed = saved.reversed;
    _pointCount = saved.points;
    _curveCount = saved.curves;
    _trackResultCount = saved.tracks;
    _current = saved.current;
    _pointHead = saved.pointHead;
    _pointIterator = saved.pointIterator;
    _curveHead = saved.curveHead;
    _curveIterator = saved.curveIterator;
    _currentPCurve = saved.currentPCurve;
    _start = saved.start;
    _givenStart = saved.givenStart;
    _coveredLow = saved.coveredLow;
    _coveredHigh = saved.coveredHigh;
    _savedLow = saved.savedLow;
    _savedHigh = saved.savedHigh;
  };
  double distance = -1.0;
  try
  {
    RunOnGeneric();
    BeginningCurve();
    BeginningPoint();
    if (NextCurve() || NextPoint())
      distance = LargestGap(_current->GetPoints());
  }
  catch (...)
  {
    restore();
    throw;
  }
  restore();
  if (distance < 0.0)
    KORGeoOpeThrowInputError(0x20005, "NextSetOfPoints", "GetDistance");
  return distance;
}

double KORProjectionCrvSurMk2::GetDistance(const KORPCurve*, const KORCrvLimits*) { return GetDistance(); }

void KORProjectionCrvSurMk2::GetMappingParam(KORCrvParam& iOnCurve, KORCrvParam& oOnProjection)
{
  CheckCurrent("Curve", "GetMappingParam", false);
  KORPCurve* projection = _current->GetProjection() ? _current->GetProjection() : GetPCurve();
  if (!projection)
    KORGeoOpeThrowInputError(0x20005, "Curve", "GetMappingParam");
  _currentPCurve = projection;
  KORCrvParam a, b, c, d;
  GetLimitsOnCurve(a, b);
  GetLimitsOnProjection(c, d);
  const double t = iOnCurve.GetParam();
  if (t < std::min(a.GetParam(), b.GetParam()) || t > std::max(a.GetParam(), b.GetParam()))
    KORGeoOpeThrowInputError(0x20005, "Curve", "GetMappingParam");
  // A closed range onto a closed projection: its ends map onto the projection's ends.
  KORMathPoint atA, atB;
  CurvePoint(a.GetParam(), atA);
  CurvePoint(b.GetParam(), atB);
  if (atA.SquareDistanceTo(atB) < KOREpsg &&
      KORPointAt(*projection, c).SquareDistanceTo(KORPointAt(*projection, d)) < KOREpsg)
  {
    if (std::fabs(t - a.GetParam()) < KOREpsg)
    {
      oOnProjection = c;
      return;
    }
    if (std::fabs(t - b.GetParam()) < KOREpsg)
    {
      oOnProjection = d;
      return;
    }
  }
  KORMathPoint target;
  if (_closedFormMode)
    CurvePoint(t, target);
  else if (!FootOnTrack(t, target))
  {
    oOnProjection = c;
    return;
  }
  KORDistanceMinPtCrv* nearest = CreateDistanceMin(_implicitFactory, target, projection);
  oOnProjection = nearest->GetCrvParam();
  Remove(nearest);
}

KORSurLimits KORProjectionCrvSurMk2::SearchBox(const double iLow[2], const double iHigh[2], double iMargin) const
{
  KORSurLimits own;
  _surface->GetLimits(own);
  double ownLow[2];
  double ownHigh[2];
  own.GetExtremities(ownLow[0], ownLow[1], ownHigh[0], ownHigh[1]);
  double low[2];
  double high[2];
  // Past its own limits a periodic surface's parameter wraps round to the other end, which would
  // turn the box into its complement.
  for (int axis = 0; axis < 2; ++axis)
  {
    low[axis] = std::fmax(iLow[axis] - iMargin, ownLow[axis]);
    high[axis] = std::fmin(iHigh[axis] + iMargin, ownHigh[axis]);
  }
  KORSurParam from;
  KORSurParam to;
  _surface->CreateParam(low[0], low[1], from);
  _surface->CreateParam(high[0], high[1], to);
  return KORSurLimits(from, to, KORVerifyOrder);
}

bool KORProjectionCrvSurMk2::FootOnTrack(double iT, KORMathPoint& oFoot)
{
  const Track& track = _current->GetPoints();
  long i = 0;
  while (i < track.GetNumberOfPoints() && iT > track.GetPoint(i)[2])
    ++i;
  if (i == 0)
    return false;
  i = std::min(i, track.GetNumberOfPoints() - 1);
  const double* before = track.GetPoint(i - 1);
  const double* after = track.GetPoint(i);
  const double low[2] = {std::min(before[0], after[0]), std::min(before[1], after[1])};
  const double high[2] = {std::max(before[0], after[0]), std::max(before[1], after[1])};
  // The foot's path between the two triples may bulge past their box where u or v turns back: the
  // box is widened by the step between them.
  const double step = std::hypot(after[0] - before[0], after[1] - before[1]);
  KORSurLimits box = SearchBox(low, high, std::fmax(_resolution, step));
  KORProjectionPtSur* projection = MakePointProjection(iT, 1, &box);
  const bool single = projection->GetNumberOfPoints() == 1 && projection->NextPoint();
  const KORSurParam foot = single ? projection->GetParam() : KORSurParam();
  Remove(projection);
  if (!single)
    KORGeoOpeThrowInputError(0x20005, "Curve", "GetMappingParam");
  _surface->EvalPoint(foot, oFoot);
  return true;
}

KORMapX* KORProjectionCrvSurMk2::GetMapX()
{
  CheckCurrent("Curve", "GetMapX", false);
  KORPCurve* projection = _current->GetProjection() ? _current->GetProjection() : GetPCurve();
  if (!projection)
    KORGeoOpeThrowInputError(0x20005, "Curve", "GetMapX");
  _currentPCurve = projection;
  KORCrvLimits projectionLimits, curveLimits;
  projection->GetLimits(projectionLimits);
  GetLimitsOnCurve(curveLimits);
  // The ends paired as the projection runs along the curve.
  KORCrvParam c0, c1, p0, p1;
  curveLimits.GetExtremities(c0, c1);
  GetLimitsOnProjection(p0, p1);
  const double onCurve[2] = {c0.GetParam(), c1.GetParam()};
  const double onProjection[2] = {p0.GetParam(), p1.GetParam()};
  if (_direction)
  {
    const KORMathVector direction(*_direction);
    return new KORProjectInDirectionCrvSurMapX(_curve, curveLimits, projection, projectionLimits, &direction, 1e15, 2,
                                               onCurve, onProjection, 1);
  }
  return new KORProjectCrvSurMapX(_curve, curveLimits, projection, projectionLimits, 1e15, 2, onCurve, onProjection, 1);
}

void KORProjectionCrvSurMk2::TestGetMapX(long iDirection, KORCurve* iOtherCurve)
{
  if (!iOtherCurve)
    KORGeoOpeThrowInputError(0x2000b, "KORProjectionCrvSur", "KORCurve");
  const std::unique_ptr<KORMapX> mapping(GetMapX());
  KORCrvLimits range;
  if (iDirection)
    GetLimitsOnCurve(range);
  else
    iOtherCurve->GetLimits(range);
  // Mapped from the operator's curve onto the other one, or back.
  KORCurve* from = iDirection ? _curve : iOtherCurve;
  KORCurve* to = iDirection ? iOtherCurve : _curve;
  const double low = range.GetLowParam();
  const double high = range.GetHighParam();
  for (const double t : {low, 0.5 * (low + high), high})
  {
    KORCrvParam at;
    KORCrvParam mapped;
    from->CreateParam(t, at);
    mapping->GetEquivalentParam(from, at, mapped, 1);
    GetFactory()->CreatePointOnCurve(at, from);
    GetFactory()->CreatePointOnCurve(mapped, to);
  }
}
