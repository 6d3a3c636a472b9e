#include "KORProjectionCrvSurMk2.h"

#include "Analysis/KOREquationUse.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoOpeThrow.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathBox2D.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathInputError.h"
#include "KORMathIntervalND.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORProjectionCrvSurResult.h"
#include "KORProjectionPtSur.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "Projections/KOREquaProjectionInDirectionCrvSur.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <vector>

namespace
{
// A domain bound at this value is no border.
constexpr double kUnbounded = 1e6;
constexpr double kDomainOverlap = 0.001;
constexpr double kStartSearchReference = 1e-20;
constexpr double kBorderStartLimit = 0.1;
constexpr double kAngleTolerance = 1e-5;
// Continuations of tracks across seams in one domain: a curve winding round a closed surface gives
// one per turn.
constexpr long kSeamContinuations = 16;

// Axis indices of a (u, v, t) domain.
enum Axis : long
{
  AxisU = 0,
  AxisV = 1,
  AxisT = 2
};

bool IsParallelAngle(double iAngle)
{
  return iAngle < kAngleTolerance || iAngle > std::numbers::pi - kAngleTolerance;
}

// The bounds of a domain's (u, v) rectangle: umin, umax, vmin, vmax.
void ReadBounds(const KORMathIntervalND& iDomain, double oBounds[4])
{
  oBounds[0] = iDomain.GetMin(AxisU);
  oBounds[1] = iDomain.GetMax(AxisU);
  oBounds[2] = iDomain.GetMin(AxisV);
  oBounds[3] = iDomain.GetMax(AxisV);
}

void RestoreU(KORMathIntervalND& ioDomain, const double iBounds[4])
{
  ioDomain.SetMin(AxisU, iBounds[0]);
  ioDomain.SetMax(AxisU, iBounds[1]);
}

void RestoreV(KORMathIntervalND& ioDomain, const double iBounds[4])
{
  ioDomain.SetMin(AxisV, iBounds[2]);
  ioDomain.SetMax(AxisV, iBounds[3]);
}

double FirstT(const KORMathSetOfPointsND& iTrack) { return iTrack.GetPoint(0)[AxisT]; }
double LastT(const KORMathSetOfPointsND& iTrack) { return iTrack.GetPoint(iTrack.GetNumberOfPoints() - 1)[AxisT]; }

// Removes the point operator that the start search handed back, whichever it is at the end.
struct KORPointProjectionRemoval
{
  KORProjectionPtSur*& points;
  ~KORPointProjectionRemoval() { Remove(points); }
};
} // namespace

struct KORProjectionCrvSurMk2::MarchingState
{
  // Widths of the surface's own limits, to normalise (u, v) differences.
  double du;
  double dv;
  bool closedCurve;
  bool border;
  // Whether a start on the last track is skipped.
  bool checkTrack;
  // The last marching.
  Track track;
  // umin, umax, vmin, vmax of the first domain.
  double firstBounds[4];
};

long KORProjectionCrvSurMk2::RunOnGenericProj(long iBorder)
{
  _closedFormMode = 0;
  OpenEquations();
  if (_direction)
  {
    if (_surfaceBoxSet && _curveBoxSet && !BoxesMeetAlongDirection())
      return 0;
    _system.reset(CreateEquaProjectionInDirectionCrvSur(*_direction, _surface, _curve));
  }
  else
    _system.reset(CreateEquationsProjectionCrvSur(_surface, _curve));
  if (!_system)
    KORGeoOpeThrowInputError(0x2000b, "ProjectionCrvSur", "RunOnGenericProj");

  KORSurLimits own;
  _surface->GetLimits(own);
  double ownBounds[4];
  own.GetExtremities(ownBounds[0], ownBounds[2], ownBounds[1], ownBounds[3]);
  const double du = ownBounds[1] - ownBounds[0];
  const double dv = ownBounds[3] - ownBounds[2];
  UpdateDomains();
  double firstBounds[4];
  ReadBounds(*_domain, firstBounds);

  KORMathPoint low;
  KORMathPoint high;
  CurvePoint(_curveLimits->GetLowParam(), low);
  CurvePoint(_curveLimits->GetHighParam(), high);
  const bool closedCurve = low.DistanceTo(high) <= _resolution;

  MarchingState state{du, dv, closedCurve, iBorder != 0, false, Track(3), {}};
  std::copy(firstBounds, firstBounds + 4, state.firstBounds);
  do
    MarchDomain(state);
  while (!_givenStart && NextDomain());
  return 0;
}

void KORProjectionCrvSurMk2::MarchDomain(MarchingState& ioState)
{
  KORProjectionPtSur* points = nullptr;
  const KORPointProjectionRemoval removal{points};
  unsigned char found = 0;
  double distance = -1.;
  bool nearStart = false;
  const bool givenStart = _start.has_value();
  if (!givenStart)
  {
    FindAllInits(*_domain, kStartSearchReference, 1, points, found, distance);
    if (_domainKinds[static_cast<std::size_t>(_domainIndex)] == 1)
      _domain->SetMin(AxisT, _domain->GetMin(AxisT) - kDomainOverlap);
    else if (_domainKinds[static_cast<std::size_t>(_domainIndex)] == 2)
      _domain->SetMax(AxisT, _domain->GetMax(AxisT) + kDomainOverlap);
    const double m = std::fabs(distance);
    if (_start && ioState.border && m >= _resolution && m < kBorderStartLimit)
      RunOnBorder(_start->data());
    else if (_start && m < _resolution)
      nearStart = true;
  }

  KORProjectionCrvSurResult* const older = _curveHead;
  bool marched = false;
  bool haveStart = found || nearStart || givenStart;
  while (haveStart)
  {
    // Border solutions of the point projection are no feet: only true solutions are marched.
    if (!found || AcceptCandidate(*points, _start->data()))
      MarchFromStart(distance, ioState, marched);
    ioState.checkTrack = true;
    haveStart = found && !_closestMode && (found = points->NextPoint()) != 0;
  }

  const Track& track = ioState.track;
  if (points && points->GetNumberOfPoints() == 1 && track.GetNumberOfPoints() > 2 && marched)
  {
    long lowest = 0;
    long highest = 0;
    for (long i = 1; i < track.GetNumberOfPoints(); ++i)
    {
      if (track.GetPoint(i)[AxisT] < track.GetPoint(lowest)[AxisT])
        lowest = i;
      if (track.GetPoint(i)[AxisT] > track.GetPoint(highest)[AxisT])
        highest = i;
    }
    if (lowest == 0 && highest == track.GetNumberOfPoints() - 1)
      ioState.checkTrack = false;
  }
  RestoreU(*_domain, ioState.firstBounds);
  RestoreV(*_domain, ioState.firstBounds);
  if (!givenStart)
    ContinueAcrossSeams(ioState, older);
  UpdateDomains();
}

bool KORProjectionCrvSurMk2::SeamTwin(const double* iEnd, double* oTwin) const
{
  const double t = iEnd[AxisT];
  if (t <= _domain->GetMin(AxisT) + _resolution || t >= _domain->GetMax(AxisT) - _resolution)
    return false;
  return OtherSideOfSeam(iEnd, oTwin);
}

bool KORProjectionCrvSurMk2::OtherSideOfSeam(const double* iEnd, double* oTwin) const
{
  std::copy(iEnd, iEnd + 3, oTwin);
  KORMathPoint end;
  SurfacePoint(iEnd[AxisU], iEnd[AxisV], end);
  bool onSeam = false;
  for (const long axis : {AxisU, AxisV})
    for (long side = 0; side < 2; ++side)
    {
      const double bound = side ? _domain->GetMax(axis) : _domain->GetMin(axis);
      const double other = side ? _domain->GetMin(axis) : _domain->GetMax(axis);
      if (!IsOnBorder(axis, bound, iEnd))
        continue;
      // A seam: the opposite bound is the same place of the surface.
      oTwin[axis] = other;
      KORMathPoint twin;
      SurfacePoint(oTwin[AxisU], oTwin[AxisV], twin);
      if (twin.DistanceTo(end) < _resolution)
      {
        onSeam = true;
        break;
      }
      oTwin[axis] = iEnd[axis];
    }
  return onSeam;
}

void KORProjectionCrvSurMk2::ContinueAcrossSeams(MarchingState& ioState, KORProjectionCrvSurResult* iOlder)
{
  // A track that a seam of a closed surface stops inside the domain goes on from the seam's other
  // side. Where another solution covers that t no extra domain searches it, so it is followed here;
  // the continuations leave the covered range to the start searches.
  std::vector<const KORProjectionCrvSurResult*> pending;
  for (auto* result = _curveHead; result != iOlder; result = static_cast<KORProjectionCrvSurResult*>(result->GetNext()))
    if (!result->GetOnBorder())
      pending.push_back(result);
  Track track(3);
  for (long continued = 0; !pending.empty() && continued < kSeamContinuations;)
  {
    const Track& ends = pending.back()->GetPoints();
    pending.pop_back();
    const long n = ends.GetNumberOfPoints();
    for (const long end : {0L, n - 1})
    {
      double twin[3];
      if (n < 2 || !SeamTwin(ends.GetPoint(end), twin))
        continue;
      _start = std::array<double, 6>{twin[0], twin[1], twin[2], 0., 0., 0.};
      if (OnKnownTrack(ioState) || !MarchOnce(track, ioState.closedCurve))
        continue;
      ++continued;
      if (track.GetNumberOfPoints() < 2 || std::fabs(LastT(track) - FirstT(track)) <= _resolution)
        continue;
      KORProjectionCrvSurResult* const head = _curveHead;
      AddResult(0, nullptr, &track);
      if (_curveHead != head)
        pending.push_back(_curveHead);
    }
  }
}

bool KORProjectionCrvSurMk2::MarchOnce(Track& oTrack, bool iClosedCurve)
{
  double* start = _start->data();
  oTrack.Reset();
  if (_system->EvalTangent(start, start + 3) != 0 || !IsMarchableStart(start))
    return false;
  try
  {
    if (!MarchForward(oTrack))
      return false;
    MarchBackward(oTrack, iClosedCurve, _resolution);
  }
  catch (const KORMathInputError&)
  {
    return false;
  }
  return true;
}

void KORProjectionCrvSurMk2::MarchFromStart(double iDistance, MarchingState& ioState, bool& ioMarched)
{
  RestoreU(*_domain, ioState.firstBounds);
  RestoreV(*_domain, ioState.firstBounds);
  double* start = _start->data();
  // A start on a seam whose twin lies inside a recorded track is that track's point: a track lying
  // along the seam would be followed again on its other side.
  if (OnKnownTrack(ioState) || TwinInsideRecordedTrack(ioState))
    return;
  if (_system->EvalTangent(start, start + 3) != 0)
  {
    OnSingularStart();
    return;
  }

  long eu = 0;
  long ev = 0;
  Track& track = ioState.track;
  track.Reset();
  const bool marched = IsMarchableStart(start) && MarchStretched(iDistance, ioState, eu, ev);
  if (!marched)
  {
    OnFailedStart(iDistance, ioState);
    return;
  }
  _savedLow = _coveredLow;
  _savedHigh = _coveredHigh;
  WidenCovered(track);
  MarchBackward(track, ioState.closedCurve, _resolution);
  WidenCovered(track);
  ioMarched = true;

  if (track.GetNumberOfPoints() == 3 && ResidualAt(start) > KOREpsg)
  {
    const double tmin = _domain->GetMin(AxisT);
    if (start[AxisT] - tmin < 2. * _resolution)
    {
      _coveredLow = tmin;
      _coveredHigh = 0.5 * (tmin + _domain->GetMax(AxisT));
    }
    else
    {
      _coveredLow = _savedLow;
      _coveredHigh = _savedHigh;
    }
    return;
  }
  if (eu + ev != 0)
    RunOnStretch(iDistance, _resolution, eu, ioState.firstBounds[0], ioState.firstBounds[1], ev,
                 ioState.firstBounds[2], ioState.firstBounds[3], &track);
  else
    AddResult(0, nullptr, &track);
}

bool KORProjectionCrvSurMk2::MarchStretched(double iDistance, MarchingState& iState, long& oU, long& oV)
{
  const double* start = _start->data();
  StretchOverBorders(start, oU, oV);
  if (oU == 3)
  {
    RestoreU(*_domain, iState.firstBounds);
    oU = 0;
  }
  if (oV == 3)
  {
    RestoreV(*_domain, iState.firstBounds);
    oV = 0;
  }
  if (iDistance == -1. && oU && oV)
  {
    double a = 0.;
    double b = 0.;
    CurveAndIsoAngles(start, a, b);
    if (IsParallelAngle(a))
    {
      RestoreU(*_domain, iState.firstBounds);
      oU = 0;
    }
    else if (!IsParallelAngle(b))
    {
      RestoreU(*_domain, iState.firstBounds);
      RestoreV(*_domain, iState.firstBounds);
      oU = oV = 0;
    }
    else
    {
      RestoreV(*_domain, iState.firstBounds);
      oV = 0;
    }
  }
  return MarchForward(iState.track);
}

bool KORProjectionCrvSurMk2::MarchForward(Track& ioTrack)
{
  const KORMathAttrIntegerValue notInverse(AttrNotInverse, 1);
  const KORMathAttrList options(notInverse);
  const double* start = _start->data();
  const KORMathDiagnostic code = _system->Solve(*_domain, start, start + 3, ioTrack, &options);
  CutAtFalsePoleFeet(ioTrack);
  // No curve through the start: the marching failed there.
  return code != 128 && ioTrack.GetNumberOfPoints() > 0;
}

void KORProjectionCrvSurMk2::MarchBackward(Track& ioTrack, bool iClosedCurve, double iTolerance) const
{
  const long count = ioTrack.GetNumberOfPoints();
  if (iClosedCurve && count > 1)
  {
    KORMathPoint first;
    KORMathPoint last;
    CurvePoint(FirstT(ioTrack), first);
    CurvePoint(LastT(ioTrack), last);
    if (first.DistanceTo(last) < iTolerance)
    {
      if (FirstT(ioTrack) > LastT(ioTrack))
        ioTrack.AutoInvert();
      return;
    }
  }
  const KORMathAttrIntegerValue notInverse(AttrNotInverse, 1);
  const KORMathAttrList options(notInverse);
  const double* start = _start->data();
  const double backward[3] = {-start[3], -start[4], -start[5]};
  Track other(3);
  _system->Solve(*_domain, start, backward, other, &options);
  CutAtFalsePoleFeet(other);
  ioTrack.AutoInvert();
  ioTrack.AddSet(other, 1);
  if (FirstT(ioTrack) > LastT(ioTrack))
    ioTrack.AutoInvert();
}

void KORProjectionCrvSurMk2::OnFailedStart(double iDistance, const MarchingState& iState)
{
  if (_interfaceMode || std::fabs(iDistance) >= KOREpsg)
  {
    RestoreU(*_domain, iState.firstBounds);
    RestoreV(*_domain, iState.firstBounds);
    RunOnBorder(_start->data());
  }
  else if (TestPoint())
    RecordStartAsPoint();
  else
  {
    _coveredLow = 1e15;
    _coveredHigh = -1e15;
  }
}

void KORProjectionCrvSurMk2::RecordStartAsPoint()
{
  Track single(3);
  single.AddPointWithVector(_start->data(), _start->data() + 3);
  _coveredLow = _coveredHigh = (*_start)[AxisT];
  AddResult(0, nullptr, &single);
}

bool KORProjectionCrvSurMk2::IsMarchableStart(const double* iStart) const
{
  if (!_direction)
    return true;
  KORSurParam param;
  _surface->CreateParam(iStart[AxisU], iStart[AxisV], param);
  KORMathDirection normal;
  _surface->EvalNormal(param, normal);
  // Along a direction tangent to the surface the projection does not go on.
  return std::fabs(*_direction * normal) >= KOREpsg;
}

void KORProjectionCrvSurMk2::StretchOverBorders(const double* iStart, long& oU, long& oV)
{
  oU = BorderStretch(AxisU, iStart);
  oV = BorderStretch(AxisV, iStart);
}

long KORProjectionCrvSurMk2::BorderStretch(long iAxis, const double* iStart)
{
  long flags = 0;
  for (long side = 0; side < 2; ++side)
  {
    const double bound = side ? _domain->GetMax(iAxis) : _domain->GetMin(iAxis);
    if (bound == (side ? kUnbounded : -kUnbounded) || !IsOnBorder(iAxis, bound, iStart))
      continue;
    if (side)
      _domain->SetMax(iAxis, bound + _resolution);
    else
      _domain->SetMin(iAxis, bound - _resolution);
    flags += side ? 2 : 1;
  }
  return flags;
}

bool KORProjectionCrvSurMk2::IsOnBorder(long iAxis, double iBound, const double* iStart) const
{
  if (std::fabs(iStart[iAxis] - iBound) >= _resolution)
    return false;
  KORMathPoint onBorder;
  KORMathPoint at;
  if (iAxis == AxisU)
    SurfacePoint(iBound, iStart[AxisV], onBorder);
  else
    SurfacePoint(iStart[AxisU], iBound, onBorder);
  SurfacePoint(iStart[AxisU], iStart[AxisV], at);
  return onBorder.DistanceTo(at) < _resolution;
}

void KORProjectionCrvSurMk2::CurveAndIsoAngles(const double* iTriple, double& oAngleU, double& oAngleV) const
{
  KORSurParam param;
  _surface->CreateParam(iTriple[AxisU], iTriple[AxisV], param);
  KORMathVector su;
  KORMathVector sv;
  _surface->EvalFirstDeriv(param, su, sv);
  KORCrvParam t;
  _curve->CreateParam(iTriple[AxisT], t);
  KORMathVector tangent;
  _curve->Eval(t, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
  oAngleU = tangent.GetAngleTo(su);
  oAngleV = tangent.GetAngleTo(sv);
}

bool KORProjectionCrvSurMk2::OnKnownTrack(const MarchingState& iState) const
{
  const double* start = _start->data();
  if (iState.checkTrack && OnTrack(iState.track, iState.du, iState.dv, start))
    return true;
  // Each solution is followed once: a start on a recorded track (the end of one that an extra
  // domain overlaps) starts nothing new.
  for (auto* result = _curveHead; result; result = static_cast<KORProjectionCrvSurResult*>(result->GetNext()))
    if (OnTrack(result->GetPoints(), iState.du, iState.dv, start))
      return true;
  return false;
}

bool KORProjectionCrvSurMk2::TwinInsideRecordedTrack(const MarchingState& iState) const
{
  double twin[3];
  if (!OtherSideOfSeam(_start->data(), twin))
    return false;
  for (auto* result = _curveHead; result; result = static_cast<KORProjectionCrvSurResult*>(result->GetNext()))
  {
    const Track& track = result->GetPoints();
    if (track.GetNumberOfPoints() > 1 && twin[AxisT] > FirstT(track) + _resolution &&
        twin[AxisT] < LastT(track) - _resolution && OnTrack(track, iState.du, iState.dv, twin))
      return true;
  }
  return false;
}

bool KORProjectionCrvSurMk2::OnTrack(const Track& iTrack, double iDu, double iDv, const double* iPoint) const
{
  const double* start = iPoint;
  const double tolerance = 1. - 10. * _resolution;
  for (long i = 0; i + 1 < iTrack.GetNumberOfPoints(); ++i)
  {
    const double* p = iTrack.GetPoint(i);
    const double* q = iTrack.GetPoint(i + 1);
    // Parts of the curve far apart may project onto the same surface points (the two ends of a
    // closed curve do): the start must lie on the pair in t as well.
    if (start[AxisT] < std::fmin(p[AxisT], q[AxisT]) - _resolution ||
        start[AxisT] > std::fmax(p[AxisT], q[AxisT]) + _resolution)
      continue;
    const double w[2] = {(start[AxisU] - p[AxisU]) / iDu, (start[AxisV] - p[AxisV]) / iDv};
    const double e[2] = {(q[AxisU] - p[AxisU]) / iDu, (q[AxisV] - p[AxisV]) / iDv};
    const double ww = w[0] * w[0] + w[1] * w[1];
    const double ee = e[0] * e[0] + e[1] * e[1];
    const double norms = std::sqrt(ww) * std::sqrt(ee);
    if (ww > ee || norms <= KOREpsg)
    {
      if (ww < KOREpsg)
        return true;
    }
    else if (std::fabs(w[0] * e[0] + w[1] * e[1]) / norms > tolerance)
      return true;
  }
  return false;
}

void KORProjectionCrvSurMk2::WidenCovered(const Track& iTrack)
{
  if (iTrack.GetNumberOfPoints() == 0)
    return;
  for (const double t : {FirstT(iTrack), LastT(iTrack)})
  {
    _coveredLow = std::fmin(_coveredLow, t);
    _coveredHigh = std::fmax(_coveredHigh, t);
  }
}

double KORProjectionCrvSurMk2::ResidualAt(const double* iTriple) const
{
  double f[2];
  _system->Eval(iTriple, f);
  return f[0] * f[0] + f[1] * f[1];
}

bool KORProjectionCrvSurMk2::BoxesMeetAlongDirection() const
{
  const KORMathPlane across(KORMathPoint(0., 0., 0.), *_direction);
  const KORMathVector e1 = across.GetFirstDirection();
  const KORMathVector e2 = across.GetSecondDirection();
  auto seen = [&](const KORMathBox& iBox) {
    KORMathPoint corners[8];
    iBox.GetCorners(corners);
    KORMathBox2D box;
    box.SetToEmpty();
    for (const KORMathPoint& corner : corners)
    {
      const KORMathVector c = corner - KORMathPoint(0., 0., 0.);
      box.AddInside(KORMathPoint2D(c * e1, c * e2));
    }
    return box;
  };
  return seen(_surfaceBox).IsIntersecting(seen(_curveBox), _resolution);
}

void KORProjectionCrvSurMk2::UpdateDomains()
{
  if (!_domainStore)
  {
    _domain = std::make_unique<KORMathIntervalND>(_domainDimension);
    _domainStore = std::make_unique<KORMathSetOfPointsND>(2 * _domainDimension, _domainCapacity);
    _domainKinds.assign(static_cast<std::size_t>(_domainCapacity), 0);
    double bounds[6];
    _surfaceLimits->GetExtremities(bounds[0], bounds[1], bounds[3], bounds[4]);
    bounds[2] = _curveLimits->GetLowParam();
    bounds[5] = _curveLimits->GetHighParam();
    _domainStore->AddPoint(bounds);
    *_domain = KORMathIntervalND(_domainDimension, bounds, bounds + 3);
    return;
  }
  if (_coveredHigh < _coveredLow || _extraDomains >= _domainCapacity - 2)
    return;
  double bounds[6];
  for (long axis = 0; axis < 3; ++axis)
  {
    bounds[axis] = _domain->GetMin(axis);
    bounds[axis + 3] = _domain->GetMax(axis);
  }
  const double tmin = bounds[2];
  const double tmax = bounds[5];
  if (tmin < _coveredLow - _resolution)
  {
    bounds[5] = _coveredLow - _resolution;
    _domainStore->AddPoint(bounds);
    _domainKinds[static_cast<std::size_t>(++_extraDomains)] = 2;
    bounds[5] = tmax;
  }
  if (tmax > _coveredHigh + _resolution)
  {
    bounds[2] = _coveredHigh + _resolution;
    _domainStore->AddPoint(bounds);
    _domainKinds[static_cast<std::size_t>(++_extraDomains)] = 1;
  }
}

bool KORProjectionCrvSurMk2::NextDomain()
{
  _coveredLow = 1e15;
  _coveredHigh = -1e15;
  ++_domainIndex;
  if (!_domainStore || _domainIndex > _extraDomains)
    return false;
  const double* bounds = _domainStore->GetPoint(_domainIndex);
  *_domain = KORMathIntervalND(_domainDimension, bounds, bounds + 3);
  _start.reset();
  return true;
}

long KORProjectionCrvSurMk2::TestPoint() const
{
  const double t = (*_start)[AxisT];
  const double tmin = _domain->GetMin(AxisT);
  const double tmax = _domain->GetMax(AxisT);
  const bool lowCut = std::fabs(t - tmin) <= 2. * _resolution &&
                      std::fabs(_curveLimits->GetLowParam() - tmin) >= _resolution;
  const bool highCut = std::fabs(t - tmax) <= 2. * _resolution &&
                       std::fabs(_curveLimits->GetHighParam() - tmax) >= _resolution;
  return lowCut || highCut ? 0 : 1;
}

void KORProjectionCrvSurMk2::AddResult(long iStretch, KORPCurve* iPCurve, const Track* iTrack)
{
  if (iPCurve)
  {
    auto* result = new (std::nothrow) KORProjectionCrvSurResult(iPCurve);
    if (!result)
      KORGeoOpeThrowInputError(0x2000b, "ProjectionCrvSur", "AddResult");
    result->SetOnBorder();
    if (iTrack)
      result->SetSetOfPoints(*iTrack);
    else
      result->SetDistance(_resolution);
    _curveHead = _curveHead ? _curveHead->Add(result) : result;
    ++_curveCount;
    return;
  }
  if (!iTrack || iTrack->GetNumberOfPoints() == 0)
    return;
  auto* result = new (std::nothrow) KORProjectionCrvSurResult(*iTrack);
  if (!result)
    KORGeoOpeThrowInputError(0x2000b, "ProjectionCrvSur", "AddResult");
  result->SetStretch(iStretch);
  const long n = iTrack->GetNumberOfPoints();
  KORMathPoint first;
  SurfacePoint(iTrack->GetPoint(0)[AxisU], iTrack->GetPoint(0)[AxisV], first);
  bool collapsed = true;
  for (const long i : {n / 2, n - 1, (n - 1) / 3})
  {
    KORMathPoint other;
    SurfacePoint(iTrack->GetPoint(i)[AxisU], iTrack->GetPoint(i)[AxisV], other);
    collapsed = collapsed && first.DistanceTo(other) < _resolution;
  }
  if (collapsed)
  {
    _pointHead = _pointHead ? _pointHead->Add(result) : result;
    ++_pointCount;
  }
  else
  {
    _curveHead = _curveHead ? _curveHead->Add(result) : result;
    ++_curveCount;
  }
  ++_trackResultCount;
}

long KORProjectionCrvSurMk2::RunOneGenericProj(Track* ioTrack)
{
  _closedFormMode = 0;
  KORMathPoint low;
  KORMathPoint high;
  CurvePoint(_curveLimits->GetLowParam(), low);
  CurvePoint(_curveLimits->GetHighParam(), high);
  const bool closedCurve = low.SquareDistanceTo(high) <= _resolution * _resolution;
  double* start = _start->data();
  if (_system->EvalTangent(start, start + 3) != 0)
    return 1;
  ioTrack->Reset();
  if (!IsMarchableStart(start) || !MarchForward(*ioTrack))
    return 1;
  WidenCovered(*ioTrack);
  MarchBackward(*ioTrack, closedCurve, _resolution);
  WidenCovered(*ioTrack);
  if (ioTrack->GetNumberOfPoints() == 3 && ioTrack->GetPoint(1)[AxisT] < FirstT(*ioTrack) &&
      ioTrack->GetPoint(1)[AxisT] < LastT(*ioTrack))
  {
    _coveredLow = 1e15;
    _coveredHigh = -1e15;
    return 1;
  }
  AddResult(0, nullptr, ioTrack);
  return 1;
}
