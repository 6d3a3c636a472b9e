#include "KORProjectionCrvSurMk2.h"

#include "Frame/KORCurveKinds.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCanonicalProjectionCrvSur.h"
#include "KORConic.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathIntervalND.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORProjectionPtSur.h"
#include "KORSetOfCrvParams.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "Projections/KOREquaProjectionInDirectionCrvSur.h"
#include "Projections/KOREquationsProjectionCrvSur.h"
#include "Projections/KORFunctionX.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace
{
// The plane that a surface is, null for another kind.
const KORPlane* PlaneOf(const KORSurface* iSurface)
{
  const KORSurface* representation = iSurface ? iSurface->GetGeometricRep() : nullptr;
  return representation && representation->IsATypeOf(KORSurfaceTypeCode::Plane)
           ? static_cast<const KORPlane*>(representation)
           : nullptr;
}

// Limits at or beyond 1e6 stand for an unbounded surface.
bool IsUnbounded(double iUMin, double iVMin, double iUMax, double iVMax)
{
  return iUMin <= -1e6 || iVMin <= -1e6 || iUMax >= 1e6 || iVMax >= 1e6;
}
} // namespace

// (u, v, t) of the point of the plane under the curve point at iT.
std::array<double, 3> KORProjectionCrvSurMk2::PlaneTriple(const KORPlane& iPlane, const KORMathPlane& iAxes,
                                                          double iT) const
{
  KORSurParam onPlane;
  iPlane.GetParam(iAxes.Project(KORPointAt(*_curve, iT)), onPlane);
  return {onPlane.GetParamU(), onPlane.GetParamV(), iT};
}

void KORProjectionCrvSurMk2::FoldsAlong(const KORMathVector& iDirection, std::vector<double>& oFolds) const
{
  const double d[3] = {iDirection.GetX(), iDirection.GetY(), iDirection.GetZ()};
  const std::unique_ptr<KORFunctionX> fold(CreateFunctionX(_curve, d));
  KORCrvParam low, high;
  _curveLimits->GetExtremities(low, high);
  KORMathSetOfPointsND roots(1);
  fold->Solve(KORMathInterval(std::min(low.GetParam(), high.GetParam()), std::max(low.GetParam(), high.GetParam())),
              roots);
  oFolds.clear();
  for (long i = 0; i < roots.GetNumberOfPoints(); ++i)
    oFolds.push_back(roots.GetPoint(i)[0]);
  std::sort(oFolds.begin(), oFolds.end());
}

long KORProjectionCrvSurMk2::RunOnCanonicalProj()
{
  std::vector<KORPCurve*> pieces;
  {
    KORCanonicalProjectionCrvSur canonical(GetFactory(), _curve, _surface);
    canonical.SetLimits(*_curveLimits);
    canonical.Run();
    while (canonical.NextCurve())
    {
      KORPCurve* pcurve = canonical.GetPCurve();
      if (!pcurve)
        continue;
      if (canonical.GetOrientation() == -1)
        _reversed = 1;
      _specialResult = 1;
      if (IsInDomain())
        pieces.push_back(pcurve);
    }
  }
  AddCanonicalPieces(pieces);
  if (_specialResult)
    return 1;
  if (_curve->IsATypeOf(KORCurveTypeCode::PCircle) || _curve->IsATypeOf(KORCurveTypeCode::Circle) ||
      _curve->IsATypeOf(KORCurveTypeCode::Ellipse))
  {
    RunOnSingularities();
    if (_specialResult)
      return 1;
  }
  return ProjectCurveItself();
}

// The curve's own projection onto the plane, its ends mapped to the projection's.
long KORProjectionCrvSurMk2::ProjectCurveItself()
{
  auto* plane = const_cast<KORPlane*>(PlaneOf(_surface));
  if (!plane)
    return 0;
  KORCrvParam low, high;
  _curveLimits->GetExtremities(low, high);
  // The set's entries start as default records: both ends are written.
  KORSetOfCrvParams ends(2, low);
  ends.SetPoint(0, low);
  ends.SetPoint(1, high);
  KORSetOfCrvParams images(2, low);
  KORPCurve* pcurve = nullptr;
  if (_curve->CreateProjection(plane, pcurve, &ends, &images) != KORCurve::KORProjectionDone || !pcurve)
    return 0;
  KORCrvParam b, c;
  images.GetPoint(0, b);
  images.GetPoint(1, c);
  if (c.GetParam() < b.GetParam())
    _reversed = 1;
  pcurve->SetLimits(KORCrvLimits(b, c, KORVerifyOrder));
  _specialResult = 1;
  if (IsInDomain())
    AddResult(0, pcurve, nullptr);
  return 1;
}

bool KORProjectionCrvSurMk2::IsInDomain()
{
  double uMin = 0., vMin = 0., uMax = 0., vMax = 0.;
  _surfaceLimits->GetExtremities(uMin, vMin, uMax, vMax);
  if (IsUnbounded(uMin, vMin, uMax, vMax))
    return true;
  KORCrvParam low, high;
  _curveLimits->GetExtremities(low, high);
  const double mins[3] = {uMin - _resolution, vMin - _resolution, std::min(low.GetParam(), high.GetParam())};
  const double maxs[3] = {uMax + _resolution, vMax + _resolution, std::max(low.GetParam(), high.GetParam())};
  const KORMathIntervalND domain(3, mins, maxs);

  // The search runs on widened limits and its own start; what it changes is put back however it ends.
  struct Restore
  {
    KORProjectionCrvSurMk2& projection;
    KORSurLimits limits;
    std::optional<std::array<double, 6>> start;
    ~Restore()
    {
      *projection._surfaceLimits = limits;
      projection._start = start;
      projection._system.reset();
      projection.CloseEquations();
    }
  } restore{*this, *_surfaceLimits, _start};
  _surfaceLimits->SetExtremities(mins[0], mins[1], maxs[0], maxs[1], restore.limits.GetReference());
  OpenEquations();
  _system.reset(_direction ? CreateEquaProjectionInDirectionCrvSur(*_direction, _surface, _curve)
                           : CreateEquationsProjectionCrvSur(_surface, _curve));
  if (!_system)
    return false;
  KORProjectionPtSur* pointProjection = nullptr;
  unsigned char found = 0;
  double distance = 0.;
  FindAllInits(domain, KOREpsg, 1, pointProjection, found, distance);
  if (pointProjection)
    Remove(pointProjection);
  return found != 0;
}

void KORProjectionCrvSurMk2::RunOnSingularities()
{
  const KORPlane* plane = PlaneOf(_surface);
  if (!plane)
    return;
  KORMathPlane target;
  plane->GetAxis(target);
  const KORMathVector np = target.GetNormal();
  KORMathVector nc;
  if (const KORPCurve* pcircle = _curve->IsATypeOf(KORCurveTypeCode::PCircle) ? KORAsPCurve(_curve) : nullptr)
  {
    const KORPlane* support = PlaneOf(pcircle->GetSurface());
    if (!support)
      return;
    KORMathPlane axes;
    support->GetAxis(axes);
    nc = axes.GetNormal();
  }
  else if (const auto* conic = dynamic_cast<const KORConic*>(_curve))
  {
    KORMathPlane axes;
    conic->GetSupport(axes);
    nc = axes.GetNormal();
  }
  else
    return;
  if (std::fabs(np * nc) >= KOREpsg)
    return;
  // The two planes meet along the direction of the segment the curve is seen as.
  std::vector<double> roots;
  FoldsAlong(np ^ nc, roots);
  KORCrvParam low, high;
  _curveLimits->GetExtremities(low, high);
  const double tLow = std::min(low.GetParam(), high.GetParam());
  const double tHigh = std::max(low.GetParam(), high.GetParam());
  std::vector<std::array<double, 3>> folds;
  for (const double root : roots)
    folds.push_back(PlaneTriple(*plane, target, root));
  const std::array<double, 3> first = PlaneTriple(*plane, target, tLow), last = PlaneTriple(*plane, target, tHigh);
  const auto differ = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) > KOREpsg;
  };
  std::vector<std::pair<std::array<double, 3>, std::array<double, 3>>> segments;
  if (folds.size() == 3)
    segments = {{folds[0], folds[1]}, {folds[1], folds[2]}};
  else if (folds.size() == 2 || folds.size() == 1)
  {
    if (differ(first, folds.front()))
      segments.emplace_back(first, folds.front());
    if (folds.size() == 2)
      segments.emplace_back(folds[0], folds[1]);
    if (differ(folds.back(), last))
      segments.emplace_back(folds.back(), last);
  }
  for (const auto& [from, to] : segments)
  {
    Track track(3);
    const double none[3] = {0., 0., 0.};
    track.AddPointWithVector(from.data(), none);
    track.AddPointWithVector(to.data(), none);
    AddResult(0, nullptr, &track);
  }
  if (segments.empty())
    return;
  _closedFormMode = 0;
  _specialResult = 1;
  _segmentMode = 1;
}

void KORProjectionCrvSurMk2::AddCanonicalPieces(const std::vector<KORPCurve*>& iPieces)
{
  // A conic seen edge-on comes in pieces between the folds of its projection: each piece keeps the
  // stretch of the curve it projects, so that it is measured and mapped on that stretch alone.
  std::vector<double> breaks;
  const KORPlane* plane = PlaneOf(_surface);
  if (iPieces.size() > 1 && plane)
  {
    KORCrvParam low, high;
    _curveLimits->GetExtremities(low, high);
    const double tLow = std::min(low.GetParam(), high.GetParam());
    const double tHigh = std::max(low.GetParam(), high.GetParam());
    KORCrvLimits limits;
    iPieces.front()->GetLimits(limits);
    std::vector<double> folds;
    FoldsAlong(KORPointAt(*iPieces.front(), limits.GetHighParam()) - KORPointAt(*iPieces.front(), limits.GetLowParam()),
               folds);
    breaks.push_back(tLow);
    for (const double fold : folds)
      if (fold > tLow + _resolution && fold < tHigh - _resolution)
        breaks.push_back(fold);
    breaks.push_back(tHigh);
    if (breaks.size() != iPieces.size() + 1)
      breaks.clear();
  }
  KORMathPlane axes;
  if (plane)
    plane->GetAxis(axes);
  for (std::size_t i = 0; i < iPieces.size(); ++i)
  {
    if (breaks.empty())
    {
      AddResult(0, iPieces[i], nullptr);
      continue;
    }
    Track stretch(3);
    const double none[3] = {0., 0., 0.};
    stretch.AddPointWithVector(PlaneTriple(*plane, axes, breaks[i]).data(), none);
    stretch.AddPointWithVector(PlaneTriple(*plane, axes, breaks[i + 1]).data(), none);
    AddResult(0, iPieces[i], &stretch);
  }
}
