#include "KORProjectionCrvSurMk2.h"

#include "KORMathConstants.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Samples along a border for its collapse and its directions into the surface, and along a domain's
// range for a pole's stretch.
constexpr long kPoleSamples = 8;
constexpr long kStretchSamples = 16;

// umin, umax, vmin, vmax.
void ReadLimits(const KORSurLimits& iLimits, double oLimits[4])
{
  iLimits.GetExtremities(oLimits[0], oLimits[2], oLimits[1], oLimits[3]);
}
} // namespace

bool KORProjectionCrvSurMk2::OnPole(const double* iTriple, long& oAxis, long& oSide) const
{
  double limits[4];
  ReadLimits(*_surfaceLimits, limits);
  for (long axis = 0; axis < 2; ++axis)
    for (long side = 0; side < 2; ++side)
    {
      const double bound = limits[2 * axis + side];
      if (!IsOnBorder(axis, bound, iTriple))
        continue;
      const long free = 1 - axis;
      double uv[2];
      uv[axis] = bound;
      uv[free] = iTriple[free];
      KORMathPoint pole;
      SurfacePoint(uv[0], uv[1], pole);
      bool collapsed = true;
      for (long k = 0; k <= kPoleSamples && collapsed; ++k)
      {
        uv[free] = limits[2 * free] + (limits[2 * free + 1] - limits[2 * free]) * static_cast<double>(k) / kPoleSamples;
        KORMathPoint at;
        SurfacePoint(uv[0], uv[1], at);
        collapsed = at.DistanceTo(pole) < _resolution;
      }
      if (collapsed)
      {
        oAxis = axis;
        oSide = side;
        return true;
      }
    }
  return false;
}

bool KORProjectionCrvSurMk2::NearerIntoSurface(double iT, long iAxis, long iSide) const
{
  double limits[4];
  ReadLimits(*_surfaceLimits, limits);
  const long free = 1 - iAxis;
  double uv[2];
  uv[iAxis] = limits[2 * iAxis + iSide];
  uv[free] = limits[2 * free];
  KORMathPoint pole;
  SurfacePoint(uv[0], uv[1], pole);
  KORMathPoint onCurve;
  CurvePoint(iT, onCurve);
  const KORMathVector gap = onCurve - pole;
  for (long k = 0; k <= kPoleSamples; ++k)
  {
    uv[free] = limits[2 * free] + (limits[2 * free + 1] - limits[2 * free]) * static_cast<double>(k) / kPoleSamples;
    KORSurParam param;
    _surface->CreateParam(uv[0], uv[1], param);
    KORMathVector su;
    KORMathVector sv;
    _surface->EvalFirstDeriv(param, su, sv);
    const KORMathVector across = (iAxis == 0 ? su : sv) * (iSide == 0 ? 1. : -1.);
    const double length = across.Norm();
    if (length > KOREpsg && gap * across > _resolution * length)
      return true;
  }
  return false;
}

bool KORProjectionCrvSurMk2::IsFalsePoleFoot(const double* iTriple) const
{
  long axis = 0;
  long side = 0;
  return !_direction && OnPole(iTriple, axis, side) && NearerIntoSurface(iTriple[2], axis, side);
}

void KORProjectionCrvSurMk2::CutAtFalsePoleFeet(Track& ioTrack) const
{
  const long n = ioTrack.GetNumberOfPoints();
  for (long i = 1; i < n; ++i)
    if (IsFalsePoleFoot(ioTrack.GetPoint(i)))
    {
      std::vector<long> beyond(static_cast<std::size_t>(n - i));
      for (long j = i; j < n; ++j)
        beyond[static_cast<std::size_t>(j - i)] = j;
      ioTrack.RemovePoints(n - i, beyond.data());
      return;
    }
}

void KORProjectionCrvSurMk2::OnSingularStart()
{
  const double* start = _start->data();
  const double t = start[2];
  long axis = 0;
  long side = 0;
  Track stretch(3);
  if (!_direction && OnPole(start, axis, side))
  {
    // The samples of the domain's range on either side over which the pole stays the foot.
    const double tmin = _domain->GetMin(2);
    const double tmax = _domain->GetMax(2);
    const double step = (tmax - tmin) / kStretchSamples;
    double low = t;
    double high = t;
    while (low > tmin && !NearerIntoSurface(std::max(low - step, tmin), axis, side))
      low = std::max(low - step, tmin);
    while (high < tmax && !NearerIntoSurface(std::min(high + step, tmax), axis, side))
      high = std::min(high + step, tmax);
    for (const double at : {low, t, high})
    {
      const double triple[3] = {start[0], start[1], at};
      if (stretch.GetNumberOfPoints() == 0 || at > stretch.GetPoint(stretch.GetNumberOfPoints() - 1)[2])
        stretch.AddPoint(triple);
    }
  }
  if (stretch.GetNumberOfPoints() > 1)
    AddResult(0, nullptr, &stretch);
  const double low = stretch.GetNumberOfPoints() > 1 ? stretch.GetPoint(0)[2] : t;
  const double high = stretch.GetNumberOfPoints() > 1 ? stretch.GetPoint(stretch.GetNumberOfPoints() - 1)[2] : t;
  _coveredLow = std::min(_coveredLow, low);
  _coveredHigh = std::max(_coveredHigh, high);
}
