#include "Distances/KORDistanceCrvSurMk2.h"

#include "Analysis/KOREquationUse.h"
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"
#include "Distances/KORDistancePlaneSearch.h"
#include "Distances/KORDistanceSampling.h"
#include "Distances/KORDistanceStationarity.h"
#include "Distances/KORNegatedFunctionRN.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KOREquationDistanceCrvPln.h"
#include "KOREquationDistanceCrvSur.h"
#include "KORGeoFactory.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathBox.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>

namespace
{
void WarnDeprecatedType(int iType)
{
  if (iType == KORAbsoluteMaxDist)
    KORTOVOutput::_std_out << "Ne plus utiliser KORAbsoluteMaxDist pour DistanceCrvSur" << KORTOVOutput::endl;
  else if (iType == KORLocalMaxDist)
    KORTOVOutput::_std_out << "Ne plus utiliser KORLocalMaxDist pour DistanceCrvSur" << KORTOVOutput::endl;
}

// Two answers of the minimiser closer than this fraction of the search domain are one place.
constexpr double kSamePlace = 1e-6;
} // namespace

KORDistanceCrvSurMk2::KORDistanceCrvSurMk2(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                           KORDistanceType iType)
  : KORDistanceCrvSur(iFactory)
  , _curve(iCurve)
  , _surface(iSurface)
{
  _curve->GetLimits(_curveLimits);
  _surface->GetLimits(_surfaceLimits);
  SetDistanceType(iType);
}

void KORDistanceCrvSurMk2::SetDistanceType(KORDistanceType iType)
{
  WarnDeprecatedType(iType);
  _search.Set(iType);
}

void KORDistanceCrvSurMk2::SetCurveLimits(const KORCrvLimits& iLimits)
{
  _curveLimits = iLimits;
  _solutions.ResetSmallest();
}

void KORDistanceCrvSurMk2::SetSurfaceLimits(const KORSurLimits& iLimits)
{
  _surfaceLimits = iLimits;
  _solutions.ResetSmallest();
}

void KORDistanceCrvSurMk2::SetCurve(KORCurve* iCurve)
{
  if (!iCurve)
    return;
  _curve = iCurve;
  _curve->GetLimits(_curveLimits);
  _solutions.ResetSmallest();
}

void KORDistanceCrvSurMk2::SetInit(const double* iT, const double* iU, const double* iV, long iCount)
{
  _starts.clear();
  for (long i = 0; i < iCount; ++i)
    _starts.insert(_starts.end(), {iT[i], iU[i], iV[i]});
  _solutions.ResetSmallest();
}

void KORDistanceCrvSurMk2::SetMaximumValue(double iDistance)
{
  _hasMaximum = true;
  _maximum = iDistance * iDistance;
}

double KORDistanceCrvSurMk2::GetAbsoluteMinDistance() const { return std::sqrt(_solutions.Smallest()); }

double KORDistanceCrvSurMk2::GetDistance() const
{
  return std::sqrt(_solutions.Current("GetDistance").sqrDistance);
}

KORCrvParam KORDistanceCrvSurMk2::GetCrvParam() const { return _solutions.Current("GetCrvParam").first; }

KORSurParam KORDistanceCrvSurMk2::GetSurParam() const { return _solutions.Current("GetSurParam").second; }

KORPointOnCurve* KORDistanceCrvSurMk2::GetPointOnCurve()
{
  return GetFactory()->CreatePointOnCurve(_solutions.Current("GetPointOnCurve").first, _curve);
}

KORPointOnSurface* KORDistanceCrvSurMk2::GetPointOnSurface()
{
  return GetFactory()->CreatePointOnSurface(_solutions.Current("GetPointOnSurface").second, _surface);
}

KORCartesianPoint* KORDistanceCrvSurMk2::GetCartesianPoint(const KORGeometry* iGeometry)
{
  const auto& solution = _solutions.Current("GetCartesianPoint");
  const KORGeometry* curve = _curve;
  const KORMathPoint point =
    iGeometry == curve ? KORPointAt(_curve, solution.first) : KORSurfacePointAt(*_surface, solution.second);
  return GetFactory()->CreateCartesianPoint(point);
}

int KORDistanceCrvSurMk2::Run()
{
  _solutions.Clear();
  if (_surface->IsATypeOf(KORSurfaceTypeCode::Plane))
    RunOnPlane();
  else
    RunOnSurface();
  return 0;
}

void KORDistanceCrvSurMk2::Record(const KORCrvParam& iT, const KORSurParam& iUV, double iSqrDistance)
{
  if (_search.absolute)
    return _solutions.Keep(_search, iT, iUV, iSqrDistance);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  _surfaceLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const double tTolerance = kSamePlace * (std::fabs(_curveLimits.GetHighParam() - _curveLimits.GetLowParam()) + 1.0);
  const double uvTolerance = kSamePlace * (std::fmax(uMax - uMin, vMax - vMin) + 1.0);
  const double resolution = GetFactory()->GetResolution();
  const KORMathPoint onSurface = KORSurfacePointAt(*_surface, iUV);
  _solutions.Merge(iT, iUV, iSqrDistance, [&](const auto& iOld, const KORCrvParam& iNewT, const KORSurParam& iNewUV) {
    if (std::fabs(iOld.first.GetParam() - iNewT.GetParam()) >= tTolerance)
      return false;
    const double du = iOld.second.GetParamU() - iNewUV.GetParamU();
    const double dv = iOld.second.GetParamV() - iNewUV.GetParamV();
    // A pole or a seam holds one place of the surface at several (u, v).
    return du * du + dv * dv < uvTolerance * uvTolerance ||
           KORSurfacePointAt(*_surface, iOld.second).DistanceTo(onSurface) < resolution;
  });
}

void KORDistanceCrvSurMk2::RunOnPlane()
{
  KORSurParam corner;
  _surfaceLimits.GetLow(corner);
  const KORDistancePlane plane(*_surface, corner);
  const long firstArc = _curveLimits.GetLowArcNumber();
  const long lastArc = _curveLimits.GetHighArcNumber();

  // The arc starts within the limits give a reference before any minimisation.
  double reference = _search.Reference(GetFactory()->GetModelSize());
  KORCrvLimits limits;
  KORCrvParam low;
  for (long arc = firstArc; arc <= lastArc; ++arc)
  {
    _curve->GetInternalMaxLimits(arc, limits);
    limits.SetToIntersection(limits, _curveLimits);
    if (limits.IsEmpty())
      continue;
    limits.GetLow(low);
    const double height = plane.Height(KORPointAt(_curve, low));
    if (!_search.Reaches(reference, height * height))
      reference = height * height;
  }

  KORDistanceExtremumOptions options(_search);
  _solutions.Reserve(3 * (lastArc - firstArc + 1));
  const KOREquationUse<KORCurve> use(_curve);
  KOREquationDistanceCrvPln function(plane.origin, plane.normal, nullptr, nullptr, nullptr);
  KORMathSetOfPointsND extrema(1);
  KORMathBox box;
  for (long arc = firstArc; arc <= lastArc; ++arc)
  {
    if (_search.absolute)
    {
      _curve->GetInternalMaxBoundingBox(arc, box);
      if (plane.CannotReach(_search, box, reference))
        continue;
    }
    _curve->GetInternalMaxLimits(arc, limits);
    limits.SetToIntersection(limits, _curveLimits);
    if (limits.IsEmpty())
      continue;
    const KORMathFunctionX* x = nullptr;
    const KORMathFunctionX* y = nullptr;
    const KORMathFunctionX* z = nullptr;
    _curve->GetEquation(arc, x, y, z);
    function.SetCurve(x, y, z);
    const double lowEnd = limits.GetLowLocalParam();
    const auto record = [&](double iT, double iSqrDistance) {
      KORCrvParam t;
      _curve->CreateParam(iT, arc, t);
      KORSurParam foot;
      _surface->GetParam(plane.Foot(KORPointAt(_curve, t)), foot);
      Record(t, foot, iSqrDistance);
      if (_search.absolute)
        reference = _solutions.At(0).sqrDistance;
    };
    // A constant distance over the arc: its low end stands for it.
    if (options.Extremize(function, KORMathInterval(lowEnd, limits.GetHighLocalParam()), extrema, reference) == 2)
    {
      const double sqrDistance = function.Eval(lowEnd);
      if (_search.Reaches(sqrDistance, reference))
        record(lowEnd, sqrDistance);
      continue;
    }
    const long count = _search.absolute ? std::min(1L, extrema.GetNumberOfPoints()) : extrema.GetNumberOfPoints();
    for (long i = 0; i < count; ++i)
    {
      const double t = extrema.GetPoint(i)[0];
      record(t, function.Eval(t));
    }
  }
}

void KORDistanceCrvSurMk2::SampleStarts()
{
  KORDistanceGridSamples<1> curve;
  for (int k = 0; k < 5; ++k)
  {
    const KORCrvParam t(k / 4.0, _curveLimits);
    curve.points[k] = KORPointAt(_curve, t);
    curve.params[k][0] = t.GetParam();
  }
  KORDistanceDescentStarts(_search, curve, KORSampleSurface(*_surface, _surfaceLimits), _starts);
}

// Where the curve meets the surface the least distance is zero, which no sampling is sure to find:
// the meeting places the intersection gives start descents too.
void KORDistanceCrvSurMk2::AddMeetingStarts()
{
  KORMathBox curveBox;
  _curve->GetBox(_curveLimits, curveBox);
  KORMathBox surfaceBox;
  _surface->GetBox(_surfaceLimits, surfaceBox);
  if (!curveBox.IsIntersecting(surfaceBox, GetFactory()->GetResolution()))
    return;
  KORIntersectionCrvSurMk2 meeting(GetFactory(), _curve, _surface);
  meeting.SetLimits(_curveLimits);
  meeting.SetLimits(_surfaceLimits);
  meeting.Run();
  double tuv[3];
  meeting.BeginningPoint();
  while (meeting.NextPoint())
  {
    KORCrvParam t;
    meeting.GetCurveParam(t);
    KORSurParam uv;
    meeting.GetSurfaceParam(uv);
    tuv[0] = t.GetParam();
    uv.GetParams(tuv[1], tuv[2]);
    _starts.insert(_starts.end(), tuv, tuv + 3);
  }
  meeting.BeginningCurve();
  while (meeting.NextCurve())
  {
    const double* first = meeting.GetSetOfPoints()->GetPoint(0);
    _starts.insert(_starts.end(), first, first + 3);
  }
}

void KORDistanceCrvSurMk2::RunOnSurface()
{
  if (_starts.empty())
  {
    SampleStarts();
    if (_search.absolute && _search.minimum)
      AddMeetingStarts();
  }
  const KORMathAttrString withInits(AttrMinimizeWithInits);
  const KORMathAttrDoubleValue limit(AttrLimitValue, _maximum);
  KORMathAttrList options(withInits);
  if (_hasMaximum)
    options.AddAttribute(limit);
  KORDistanceSearchBox box;
  box.AddCurve(*_curve, _curveLimits);
  box.AddSurface(*_surface, _surfaceLimits);
  const KORMathIntervalND domain = box.Domain();
  box.MoveStartsInside(_starts);

  const KOREquationUse<KORCurve> curveUse(_curve);
  const KOREquationUse<KORSurface> surfaceUse(_surface);
  const KORMathFunctionX* x = nullptr;
  const KORMathFunctionX* y = nullptr;
  const KORMathFunctionX* z = nullptr;
  _curve->GetGlobalEquation(x, y, z);
  const KORMathFunctionXY* sx = nullptr;
  const KORMathFunctionXY* sy = nullptr;
  const KORMathFunctionXY* sz = nullptr;
  _surface->GetGlobalEquation(sx, sy, sz);
  const KOREquationDistanceCrvSur function(x, y, z, sx, sy, sz);
  const KORNegatedFunctionRN negated(function);
  const KORMathFunctionRN& searched = _search.minimum ? static_cast<const KORMathFunctionRN&>(function) : negated;

  _solutions.Reserve(static_cast<long>(_starts.size() / 3));
  KORMathSetOfPointsND points(3, 1);
  for (std::size_t s = 0; s < _starts.size(); s += 3)
  {
    points.Reset();
    points.AddPoint(_starts.data() + s);
    searched.Minimize(domain, points, &options);
    for (long i = 0; i < points.GetNumberOfPoints(); ++i)
    {
      double tuv[3];
      points.GetPoint(i, tuv);
      box.Wrap(tuv);
      KORCrvParam t;
      _curve->CreateParam(tuv[0], t);
      KORSurParam uv;
      _surface->CreateParam(tuv[1], tuv[2], uv);
      const KORMathPoint onCurve = KORPointAt(_curve, t);
      const KORMathVector gap = onCurve - KORSurfacePointAt(*_surface, uv);
      if (KORDistanceGapIsZero(onCurve, gap) || (KORDistanceExtremalOnCurve(*_curve, t, _curveLimits, gap) &&
                                                 KORDistanceExtremalOnSurface(*_surface, uv, _surfaceLimits, gap)))
        Record(t, uv, function.Eval(tuv));
    }
  }
  _starts.clear();
}
