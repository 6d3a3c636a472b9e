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
  KORSurParam start, end;
  _surface->CreateParam(first[0], first[1], start);
  _surface->CreateParam(last[0], last[1], end);
  return GetFactory()->CreatePLine(start, end, _surface);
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
  if (_current->GetDistance() < 0.0)
  {
    const Track& track = _current->GetPoints();
    // A closed-form, border or segment solution has no track that follows the curve: its re-projection is
    // not built yet.
    if (track.GetNumberOfPoints() == 0 || _segmentMode)
      KORGeoOpeThrowInputError(0x20001, "KORProjectionCrvSur");
    double largest = 0.0;
    for (long i = 0; i < track.GetNumberOfPoints(); ++i)
    {
      const double* uvt = track.GetPoint(i);
      KORMathPoint onSurface, onCurve;
      SurfacePoint(uvt[0], uvt[1], onSurface);
      CurvePoint(uvt[2], onCurve);
      largest = std::max(largest, onSurface.SquareDistanceTo(onCurve));
    }
    _current->SetDistance(largest);
  }
  return std::sqrt(_current->GetDistance());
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
  KORSurParam low, high;
  _surface->CreateParam(std::min(before[0], after[0]) - _resolution, std::min(before[1], after[1]) - _resolution, low);
  _surface->CreateParam(std::max(before[0], after[0]) + _resolution, std::max(before[1], after[1]) + _resolution, high);
  KORProjectionPtSur* projection = nullptr;
  {
    // The point projection searches the limits of the operator: the box about the track, whose inside
    // holds the foot, stands in for them meanwhile.
    const KORSurLimits limits = *_surfaceLimits;
    *_surfaceLimits = KORSurLimits(low, high, KORVerifyOrder);
    try
    {
      projection = MakePointProjection(iT, 1);
    }
    catch (...)
    {
      *_surfaceLimits = limits;
      throw;
    }
    *_surfaceLimits = limits;
  }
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

void KORProjectionCrvSurMk2::TestGetMapX(long, KORCurve*) { KORGeoOpeThrowInputError(0x20001, "KORProjectionCrvSur"); }
