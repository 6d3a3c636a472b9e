#include "KORProjectionCrvSurMk2.h"

#include "KORBorderForPocketOffset.h"
#include "KORCreateIntersection.h"
#include "KORCreateProjection.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORDirectionalSurface.h"
#include "KORGeoFactory.h"
#include "KORGeometricObjectsInputError.h"
#include "KORITOVContainer.h"
#include "KORIntersectionCrvSur.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORPLine.h"
#include "KORProjectionPtSur.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTabulatedCylinder.h"
#include "Frame/KOROperatorMaker.h"
#include "Frame/KORTemporaryObject.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double kBorderAngle = 1e-5;

// Counts of the triples of a track marched over a stretched border.
struct StretchCounts
{
  long distinct = 0;
  long beyond = 0;
  long coincident = 0;
  long inside = 0;
  long lastBeyond = -1;
  long lastInside = -1;
};
} // namespace

void KORProjectionCrvSurMk2::BorderFlags(const double* iStart, long& oU, long& oV, long& oIso) const
{
  oU = 0;
  oV = 0;
  oIso = 0;
  for (long axis = 0; axis < 2; ++axis)
  {
    long flags = 0;
    if (IsOnBorder(axis, _domain->GetMin(axis), iStart))
      flags += 1;
    if (IsOnBorder(axis, _domain->GetMax(axis), iStart))
      flags += 2;
    if (flags == 3)
      flags = 0;
    (axis == 0 ? oU : oV) = flags;
    if (flags)
      oIso = axis + 1;
  }
  if (!oU || !oV)
    return;
  // At a corner, the border that the curve runs across rather than along.
  double a = 0.;
  double b = 0.;
  CurveAndIsoAngles(iStart, a, b);
  const double pi = std::numbers::pi;
  const auto parallel = [pi](double iAngle) { return iAngle < kBorderAngle || iAngle > pi - kBorderAngle; };
  bool takeV = false;
  if (parallel(a))
    takeV = true;
  else if (!parallel(b))
  {
    const double acuteA = std::fmin(a, pi - a);
    const double acuteB = std::fmin(b, pi - b);
    takeV = a <= pi / 2. && b > pi / 2. ? acuteA < acuteB : acuteA <= acuteB;
  }
  if (takeV)
  {
    oU = 0;
    oIso = 2;
  }
  else
  {
    oV = 0;
    oIso = 1;
  }
}

long KORProjectionCrvSurMk2::RunOnBorder(const double* iStart)
{
  if (!_domain)
    return 0;
  long u = 0;
  long v = 0;
  long iso = 0;
  BorderFlags(iStart, u, v, iso);
  if (!iso)
    return 0;
  const long axis = iso - 1;
  const long flag = axis == 0 ? u : v;
  const double border = flag == 1 ? _domain->GetMin(axis) : _domain->GetMax(axis);

  // The curve lies on the wall where its projection falls onto the border: its stretches on the wall.
  KORTemporaryObject profile{_implicitFactory, nullptr};
  KORTemporaryObject wall{_implicitFactory, nullptr};
  KORSurface* surface = MakeBorderWall(axis, border, iStart, profile.object);
  wall.object = surface;
  if (!surface)
    return 0;
  const KOROwnedOperator<KORIntersectionCrvSur> intersection(
    CreateIntersection(_implicitFactory, _curve, surface, ADVANCED));
  KORCrvLimits range = *_curveLimits;
  range.SetExtremities(_domain->GetMin(2), _domain->GetMax(2), range.GetReference());
  intersection->SetLimits(range);
  if (_interfaceMode)
    intersection->SetTolerance(100. * _resolution);
  intersection->Run();
  intersection->BeginningCurve();
  if (!intersection->NextCurve())
    return 0;
  const KORMathSetOfPointsND* stretch = intersection->GetSetOfPoints();
  const long n = stretch ? stretch->GetNumberOfPoints() : 0;
  if (n == 0)
    return 0;
  // The wall's own parameters need not follow the border's: each point is matched to the foot of its
  // curve point on the border, in increasing t.
  const bool backwards = stretch->GetPoint(0)[0] > stretch->GetPoint(n - 1)[0];
  Track track(3, n);
  double triple[3];
  for (long k = 0; k < n; ++k)
    if (FootOnBorder(stretch->GetPoint(backwards ? n - 1 - k : k)[0], axis, border, triple))
      track.AddPoint(triple);
  const long count = track.GetNumberOfPoints();
  if (count < 2)
    return 0;
  const double* first = track.GetPoint(0);
  const double* last = track.GetPoint(count - 1);
  _coveredLow = first[2];
  _coveredHigh = last[2];
  AddResult(0, MakePLine(GetFactory(), first[0], first[1], last[0], last[1]), &track);
  return 1;
}

double KORProjectionCrvSurMk2::CurveSide(const double* iStart) const
{
  KORMathPoint onSurface;
  KORMathPoint onCurve;
  SurfacePoint(iStart[0], iStart[1], onSurface);
  CurvePoint(iStart[2], onCurve);
  const KORMathVector gap = onCurve - onSurface;
  // A curve point on the surface has no side (its sign would be noise): the wall rises along the normal.
  if (gap.Norm() < _resolution)
    return 1.;
  KORSurParam param;
  _surface->CreateParam(iStart[0], iStart[1], param);
  KORMathDirection normal;
  _surface->EvalNormal(param, normal);
  return normal * gap >= 0. ? 1. : -1.;
}

KORSurface* KORProjectionCrvSurMk2::MakeBorderWall(long iAxis, double iBorder, const double* iStart,
                                                   KORITOVObject*& oProfile)
{
  KORMathBox box;
  _surface->GetBox(*_surfaceLimits, box);
  KORMathBox curveBox;
  _curve->GetBox(*_curveLimits, curveBox);
  box.SetToUnion(curveBox);
  const double length = box.GetDiagonalLength();
  if (_direction)
  {
    KORSurParam onBorder;
    _surface->CreateParam(iAxis == 0 ? iBorder : iStart[0], iAxis == 1 ? iBorder : iStart[1], onBorder);
    KORSurLimits saved;
    _surface->GetLimits(saved);
    KORCurve* isoCurve = nullptr;
    try
    {
      _surface->SetLimits(*_surfaceLimits);
      isoCurve = _surface->ExtractIsoParametricCurve(iAxis == 0 ? KORIsoParameterU : KORIsoParameterV, onBorder,
                                                     _implicitFactory);
    }
    catch (const KORGeometricObjectsInputError&)
    {
      // A border that the modeler cannot extract gives no wall.
    }
    _surface->SetLimits(saved);
    if (!isoCurve)
      return nullptr;
    oProfile = isoCurve;
    // Both ways along the direction: a curve above a small surface may be farther from the border
    // than half the boxes' diagonal, on either side.
    return _implicitFactory->CreateTabulatedCylinder(isoCurve, *_direction, -length, length);
  }
  double low[2] = {_domain->GetMin(0), _domain->GetMin(1)};
  double high[2] = {_domain->GetMax(0), _domain->GetMax(1)};
  low[iAxis] = iBorder;
  high[iAxis] = iBorder;
  KORPLine* line = MakePLine(_implicitFactory, low[0], low[1], high[0], high[1]);
  oProfile = line;
  KORCrvLimits lineLimits;
  line->GetLimits(lineLimits);
  // The normals leaving the border on the side of the curve.
  KORBorderForPocketOffset* border =
    CreateBorderForPocketOffset(_implicitFactory, line, &lineLimits, 0., CurveSide(iStart) * length, ADVANCED);
  KORSurface* wall = nullptr;
  try
  {
    border->SetSurfaceMode(1);
    border->Run();
    wall = border->GetDirectionalSurface();
  }
  catch (...)
  {
    Remove(border);
    throw;
  }
  Remove(border);
  return wall;
}

bool KORProjectionCrvSurMk2::FootOnBorder(double iT, long iAxis, double iBorder, double* oTriple) const
{
  double low[2] = {_domain->GetMin(0) - _resolution, _domain->GetMin(1) - _resolution};
  double high[2] = {_domain->GetMax(0) + _resolution, _domain->GetMax(1) + _resolution};
  low[iAxis] = iBorder - _resolution;
  high[iAxis] = iBorder + _resolution;
  KORSurParam from;
  KORSurParam to;
  _surface->CreateParam(low[0], low[1], from);
  _surface->CreateParam(high[0], high[1], to);
  KORSurLimits strip(from, to, KORVerifyOrder);
  const KOROwnedOperator<KORProjectionPtSur> projection(MakePointProjection(iT, 0, &strip));
  KORMathPoint onCurve;
  CurvePoint(iT, onCurve);
  double nearest = -1.;
  projection->BeginningPoint();
  while (projection->NextPoint())
  {
    const KORSurParam param = projection->GetParam();
    KORMathPoint onSurface;
    _surface->EvalPoint(param, onSurface);
    const double distance = onSurface.SquareDistanceTo(onCurve);
    if (nearest >= 0. && distance >= nearest)
      continue;
    nearest = distance;
    oTriple[0] = param.GetParamU();
    oTriple[1] = param.GetParamV();
  }
  oTriple[iAxis] = iBorder;
  oTriple[2] = iT;
  return nearest >= 0.;
}

KORPLine* KORProjectionCrvSurMk2::MakePLine(KORGeoFactory* iFactory, double iU0, double iV0, double iU1,
                                            double iV1) const
{
  KORSurParam from;
  KORSurParam to;
  _surface->CreateParam(iU0, iV0, from);
  _surface->CreateParam(iU1, iV1, to);
  return iFactory->CreatePLine(from, to, _surface);
}

long KORProjectionCrvSurMk2::RunOnStretch(double iDistance, double iTolerance, long iStretchU, double iUMin,
                                          double iUMax, long iStretchV, double iVMin, double iVMax, Track* iTrack)
{
  Track copy(*iTrack);
  const long n = copy.GetNumberOfPoints();
  const double tolerance2 = iTolerance * iTolerance;
  StretchCounts counts;
  bool firstBeyond = false;
  bool lastBeyond = false;
  const double bounds[2][2] = {{iUMin, iUMax}, {iVMin, iVMax}};
  const long stretches[2] = {iStretchU, iStretchV};
  for (long axis = 0; axis < 2; ++axis)
  {
    if (stretches[axis] != 1 && stretches[axis] != 2)
      continue;
    const bool low = stretches[axis] == 1;
    const double border = low ? bounds[axis][0] : bounds[axis][1];
    for (long i = 0; i < n; ++i)
    {
      const double* x = copy.GetPoint(i);
      const bool beyond = low ? x[axis] < border : x[axis] > border;
      const bool inside = low ? x[axis] > border : x[axis] < border;
      KORMathPoint at;
      KORMathPoint onBorder;
      SurfacePoint(x[0], x[1], at);
      SurfacePoint(axis == 0 ? border : x[0], axis == 1 ? border : x[1], onBorder);
      if (at.SquareDistanceTo(onBorder) > tolerance2)
      {
        ++counts.distinct;
        if (beyond)
        {
          ++counts.beyond;
          counts.lastBeyond = i;
        }
        else if (inside)
          counts.lastInside = i;
      }
      else
      {
        ++counts.coincident;
        if (inside || (std::fabs(x[axis] - border) < KOREpsilon && iDistance < 0.))
          ++counts.inside;
      }
      firstBeyond = firstBeyond || (i == 0 && beyond);
      lastBeyond = lastBeyond || (i == n - 1 && beyond);
      if (beyond)
      {
        double clamped[3] = {x[0], x[1], x[2]};
        clamped[axis] = border;
        copy.SetPoint(i, clamped);
      }
    }
  }
  if (n == 2 && (firstBeyond || lastBeyond))
    copy.RemovePoint(firstBeyond ? 0 : 1);

  const long m = copy.GetNumberOfPoints();
  KORMathPoint first;
  KORMathPoint last;
  KORMathPoint middle;
  SurfacePoint(copy.GetPoint(0)[0], copy.GetPoint(0)[1], first);
  SurfacePoint(copy.GetPoint(m - 1)[0], copy.GetPoint(m - 1)[1], last);
  SurfacePoint(copy.GetPoint(m / 2)[0], copy.GetPoint(m / 2)[1], middle);
  if (first.DistanceTo(last) <= iTolerance && first.DistanceTo(middle) <= iTolerance)
  {
    if (iDistance < KOREpsg || m == 2)
      AddResult(0, nullptr, &copy);
    else
    {
      _coveredLow = 1e15;
      _coveredHigh = -1e15;
    }
    return 1;
  }

  auto restore = [&]() {
    _domain->SetMin(0, iUMin);
    _domain->SetMax(0, iUMax);
    _domain->SetMin(1, iVMin);
    _domain->SetMax(1, iVMax);
    _coveredLow = _savedLow;
    _coveredHigh = _savedHigh;
  };
  if (counts.distinct > 0 && counts.distinct == counts.beyond && counts.inside <= 1)
  {
    if (counts.inside == 1 && iDistance < 0.)
    {
      restore();
      RunOneGenericProj(iTrack);
    }
    else if (std::fabs(iDistance) < KOREpsg && TestPoint())
      RecordStartAsPoint();
    else
    {
      _coveredLow = 1e15;
      _coveredHigh = -1e15;
    }
    return 1;
  }
  if (counts.distinct > 0)
  {
    restore();
    if (counts.lastInside >= 0 && !(iStretchU && iStretchV))
    {
      ResetInitialPoint(iTrack->GetPoint(counts.lastInside));
      RunOneGenericProj(iTrack);
    }
    else if (iDistance < KOREpsg && TestPoint())
      RunOneGenericProj(iTrack);
    return 1;
  }
  KORPLine* line = CollapsedBorderLine(copy, counts.inside, iStretchU, iStretchV, bounds, iTolerance);
  if (line)
    AddResult(0, line, &copy);
  else
    RecordStartAsPoint();
  return 1;
}

KORPLine* KORProjectionCrvSurMk2::CollapsedBorderLine(const Track& iCopy, long iInside, long iStretchU,
                                                      long iStretchV, const double iBounds[2][2],
                                                      double iTolerance)
{
  const long m = iCopy.GetNumberOfPoints();
  const double* first = iCopy.GetPoint(0);
  const double* last = iCopy.GetPoint(m - 1);
  auto line = [this](double iU0, double iV0, double iU1, double iV1) {
    return MakePLine(GetFactory(), iU0, iV0, iU1, iV1);
  };
  const long axis = iStretchU ? 0 : 1;
  const long stretch = iStretchU ? iStretchU : iStretchV;
  const double border = stretch == 1 ? iBounds[axis][0] : iBounds[axis][1];
  if (iInside > 1 || (iInside == 1 && _interfaceMode))
    return axis == 0 ? line(border, first[1], border, last[1]) : line(first[0], border, last[0], border);

  const double tolerance2 = iTolerance * iTolerance;
  auto coincide = [&](double iU0, double iV0, double iU1, double iV1) {
    KORMathPoint a;
    KORMathPoint b;
    SurfacePoint(iU0, iV0, a);
    SurfacePoint(iU1, iV1, b);
    return a.SquareDistanceTo(b) <= tolerance2;
  };
  KORPLine* found = nullptr;
  for (long along = 0; along < 2; ++along)
  {
    const long stretchHere = along == 0 ? iStretchU : iStretchV;
    if (stretchHere != 1 && stretchHere != 2)
      continue;
    // The border collapses onto the track's ends: the whole border, from the corner of the first triple.
    const long other = 1 - along;
    double limits[4];
    _surfaceLimits->GetExtremities(limits[0], limits[1], limits[2], limits[3]);
    const double fixed = stretchHere == 1 ? limits[along] : limits[along + 2];
    const double low = limits[other];
    const double high = limits[other + 2];
    const bool firstIsLow = first[other] <= last[other];
    const double* a = firstIsLow ? first : last;
    const double* b = firstIsLow ? last : first;
    auto point = [&](double iFree, double oUV[2]) {
      oUV[along] = fixed;
      oUV[other] = iFree;
    };
    double lowCorner[2];
    double highCorner[2];
    point(low, lowCorner);
    point(high, highCorner);
    if (coincide(lowCorner[0], lowCorner[1], a[0], a[1]) && coincide(highCorner[0], highCorner[1], b[0], b[1]))
    {
      const double* from = firstIsLow ? lowCorner : highCorner;
      const double* to = firstIsLow ? highCorner : lowCorner;
      if (found)
        GetFactory()->Remove(found, KORITOVContainer::KORRemoveObjectOnly);
      found = line(from[0], from[1], to[0], to[1]);
    }
  }
  if (found)
    return found;
  KORMathPoint atLow;
  KORMathPoint atFirst;
  KORMathPoint atHigh;
  KORMathPoint atLast;
  CurvePoint(_domain->GetMin(2), atLow);
  CurvePoint(first[2], atFirst);
  CurvePoint(_domain->GetMax(2), atHigh);
  CurvePoint(last[2], atLast);
  if (atLow.SquareDistanceTo(atFirst) <= tolerance2 && atHigh.SquareDistanceTo(atLast) <= tolerance2)
    return line(first[0], first[1], last[0], last[1]);
  return nullptr;
}
