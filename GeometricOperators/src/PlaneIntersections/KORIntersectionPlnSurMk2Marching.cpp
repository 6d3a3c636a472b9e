#include "KORIntersectionPlnSurMk2.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "Distances/KORDistanceJets.h"
#include "KORGeoFactory.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathFunctionRN.h"
#include "KORMathInterval.h"
#include "KORMathInterval2D.h"
#include "KORMathIsoLineX.h"
#include "KORMathIntervalND.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORError.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORSurface.h"
#include "PlaneIntersections/KORIntersectionPlnSurMk2Result.h"
#include "PlaneIntersections/KORPlnSurSupport.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurImpSur.h"
#include "SurfaceIntersections/KORPlaneContacts.h"
#include "SurfaceIntersections/KORSystemInitLoopSurImpSur.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
bool PlnSurEndsOnBoundary(long iCode)
{
  return iCode == 1 || iCode == 8 || iCode == 16 || iCode == 512;
}

// A march reversed and followed by the march the other way from the same start.
void PlnSurJoinBothWays(KORMathSetOfPointsNDWithVectors& ioFirst, const KORMathSetOfPointsNDWithVectors& iSecond)
{
  ioFirst.AutoInvert();
  ioFirst.AddSet(iSecond, 1);
}

// More starts than any border search gives: a guard against a march that keeps handing itself on.
constexpr long kPlnSurMaxLegs = 10000;

// Quarterings of a patch before its loop starts are left to the solve.
constexpr int kPlnSurLoopExclusionDepth = 2;
// The points of F = 0 on the four sides of the box, appended to ioRoots; ioSide is scratch.
void PlnSurSideRoots(const KORMathFunctionXY& iF, const KORMathInterval2D& iBox, const KORMathAttrList& iOptions,
                     KORMathSetOfPointsND& ioSide, KORMathSetOfPointsND& ioRoots)
{
  const KORMathInterval& us = iBox.GetIntervalX();
  const KORMathInterval& vs = iBox.GetIntervalY();
  struct Side
  {
    KORMathIsoLineX::Direction direction;
    double fixed;
    const KORMathInterval& span;
  };
  const Side sides[4] = {{KORMathIsoLineX::AlongY, us.GetLow(), vs},
                         {KORMathIsoLineX::AlongY, us.GetHigh(), vs},
                         {KORMathIsoLineX::AlongX, vs.GetLow(), us},
                         {KORMathIsoLineX::AlongX, vs.GetHigh(), us}};
  for (const Side& side : sides)
  {
    const KORMathIsoLineX line(iF, side.direction, side.fixed);
    ioSide.Reset();
    line.Solve(side.span, ioSide, &iOptions);
    for (long r = 0; r < ioSide.GetNumberOfPoints(); ++r)
    {
      const double t = ioSide.GetPoint(r)[0];
      const double point[2] = {side.direction == KORMathIsoLineX::AlongX ? t : side.fixed,
                               side.direction == KORMathIsoLineX::AlongX ? side.fixed : t};
      ioRoots.AddPoint(point);
    }
  }
}
} // namespace

bool KORIntersectionPlnSurMk2::IsOnFoundCurve(KORFunctionIntersectionSurImpSur& ioSystem, const double* iUV)
{
  double point[3];
  SurfacePoint(iUV, point);
  KORSurfacePointJet jet;
  jet.Read(_surfaceEquations, iUV[0], iUV[1], KORMathFunctionXY::OptionFirstDeriv);
  const double squareResolution = _resolution * _resolution;
  const bool degenerate = KORDot3(jet.u, jet.u) <= squareResolution || KORDot3(jet.v, jet.v) <= squareResolution;
  const auto onTrack = [&](const KORMathSetOfPointsND& iTrack) {
    const long count = iTrack.GetNumberOfPoints();
    if (count == 0)
      return false;
    if (ioSystem.IsContaining(*_surfaceDomain, iTrack, iUV))
      return true;
    if (!degenerate)
      return false;
    double first[3];
    double last[3];
    SurfacePoint(iTrack.GetPoint(0), first);
    SurfacePoint(iTrack.GetPoint(count - 1), last);
    return KORPlnSurSquareGap(point, first) <= squareResolution || KORPlnSurSquareGap(point, last) <= squareResolution;
  };
  for (const KORMathSetOfPointsND& track : _marchedTracks)
    if (onTrack(track))
      return true;
  return KORPlnSurAnyOpenPiece(_contour, [&](const KORMathSetOfPointsNDTwoTangents& iPiece) {
    KORMathSetOfPointsND track(2, iPiece.GetNumberOfPoints());
    for (long k = 0; k < iPiece.GetNumberOfPoints(); ++k)
      track.AddPoint(iPiece.GetPoint(k));
    return onTrack(track);
  });
}

void KORIntersectionPlnSurMk2::RemoveStartsNear(long iAfter, const double* iUV, bool iInSpace)
{
  double point[3];
  SurfacePoint(iUV, point);
  const double squareResolution = _resolution * _resolution;
  for (long s = _startingPoints.GetNumberOfPoints() - 1; s > iAfter; --s)
  {
    const double* start = _startingPoints.GetPoint(s);
    bool near = false;
    if (iInSpace)
    {
      double other[3];
      SurfacePoint(start, other);
      near = KORPlnSurSquareGap(point, other) <= squareResolution;
    }
    else
      near = std::fabs(start[0] - iUV[0]) <= _resolution && std::fabs(start[1] - iUV[1]) <= _resolution;
    if (near)
      _startingPoints.RemovePoint(s);
  }
}

void KORIntersectionPlnSurMk2::FindGeneralSolutions(KORFunctionIntersectionSurImpSur& ioSystem)
{
  KORMathSetOfPointsNDWithVectors solution(2, 15);
  KORMathSetOfPointsNDWithVectors other(2, 15);
  const double umin = _surfaceDomain->GetMin(0);
  const double umax = _surfaceDomain->GetMax(0);
  const double vmin = _surfaceDomain->GetMin(1);
  const double vmax = _surfaceDomain->GetMax(1);
  const long given = _startingPoints.GetNumberOfPoints();
  bool continuation = false;
  double tangent[2] = {0.0, 0.0};
  for (long k = 0; k < _startingPoints.GetNumberOfPoints() && k < kPlnSurMaxLegs; ++k)
  {
    double start[2];
    _startingPoints.GetPoint(k, start);
    if (_sphere || _cone)
    {
      KORSurfacePointJet jet;
      jet.Read(_surfaceEquations, start[0], start[1], KORMathFunctionXY::OptionFirstDeriv);
      double normal[3];
      KORCross3(jet.u, jet.v, normal);
      const double su = KORDot3(jet.u, jet.u);
      const double sv = KORDot3(jet.v, jet.v);
      if (KORDot3(normal, normal) < KORSquareEpsg * (su + 1.0) * (sv + 1.0) || su < KOREpsg)
      {
        StockPointSolution(start);
        continue;
      }
    }
    bool singular = false;
    if (continuation)
      continuation = false;
    else
    {
      if (ioSystem.EvalTangent(start, tangent) == 3)
      {
        long count = 0;
        double branches[4] = {0.0, 0.0, 0.0, 0.0};
        ioSystem.EvalSingularTangents(start, count, branches);
        tangent[0] = branches[0];
        tangent[1] = branches[1];
        singular = true;
      }
      if (IsOnFoundCurve(ioSystem, start))
        continue;
    }
    // A start whose curve runs along a border goes last: the curves crossing the border come first.
    if (!singular && k < given &&
        ((std::fabs(tangent[0]) < KORSqrtEpsilon &&
          (std::fabs(start[0] - umin) < KORSqrtEpsilon || std::fabs(start[0] - umax) < KORSqrtEpsilon)) ||
         (std::fabs(tangent[1]) < KORSqrtEpsilon &&
          (std::fabs(start[1] - vmin) < KORSqrtEpsilon || std::fabs(start[1] - vmax) < KORSqrtEpsilon))))
    {
      _startingPoints.AddPoint(start);
      continue;
    }
    if (_endPoints.GetNumberOfPoints() > 0 && ProbeLeavesPlane(start, tangent))
    {
      tangent[0] = -tangent[0];
      tangent[1] = -tangent[1];
    }
    if (!_surfaceDomain->ContainsPoint(start))
      continue;
    long outcome = 128;
    if (!singular)
    {
      double value = 0.0;
      double norm = 0.0;
      ioSystem.Eval(start, &value);
      if (!ioSystem.IsNull(start, &value, norm))
      {
        ioSystem.SolveOnHyperPlane(*_surfaceDomain, tangent, -(tangent[0] * start[0] + tangent[1] * start[1]), start);
        ioSystem.EvalTangent(start, tangent);
        ioSystem.Eval(start, &value);
        if (!ioSystem.IsNull(start, &value, norm))
          continue;
      }
      outcome = ioSystem.Solve(*_surfaceDomain, start, tangent, solution, &_options);
    }
    if (PlnSurEndsOnBoundary(outcome))
    {
      if (_reachPlaneBoundary || _reachSurfaceBoundary)
      {
        const double back[2] = {-tangent[0], -tangent[1]};
        const double probe[2] = {start[0] + _step * back[0], start[1] + _step * back[1]};
        if (_surfaceDomain->ContainsPoint(probe) || (_maxDomain && _maxDomain->ContainsPoint(probe)))
        {
          const long backOutcome = ioSystem.Solve(*_surfaceDomain, start, back, other, &_options);
          if (PlnSurEndsOnBoundary(backOutcome))
            PlnSurJoinBothWays(solution, other);
        }
      }
      continuation = false;
      StockSolution(solution, _nextIndex, _nextIndex + 1);
      _nextIndex += 2;
      RemoveStartsNear(k, solution.GetPoint(solution.GetNumberOfPoints() - 1), true);
    }
    else if (outcome == 32)
    {
      continuation = true;
      if (IsSolutionDegenerate(solution))
      {
        StockPointSolution(start);
        continuation = false;
        continue;
      }
      StockSolution(solution, _nextIndex, _nextIndex + 1);
      _nextIndex += 1;
      const long lastIndex = solution.GetNumberOfPoints() - 1;
      double last[2];
      solution.GetPoint(lastIndex, last);
      RemoveStartsNear(k, last, false);
      solution.GetVector(lastIndex, tangent);
      if (std::fabs(last[0] - umin) > _resolution && std::fabs(last[0] - umax) > _resolution &&
          std::fabs(last[1] - vmin) > _resolution && std::fabs(last[1] - vmax) > _resolution)
        _startingPoints.InsertPoint(k + 1, last);
      else
      {
        _nextIndex += 1;
        continuation = false;
      }
    }
    else if (outcome == 128)
      StockPointSolution(start);
    else
      continuation = false;
  }
}

void KORIntersectionPlnSurMk2::FindDegenSurfaceSolutions(KORFunctionIntersectionSurImpSur& ioSystem)
{
  KORMathSetOfPointsNDWithVectors solution(2, 15);
  KORMathSetOfPointsNDWithVectors other(2, 15);
  KORMathMxNFullMatrix jacobian(1, 2);
  // The march locates the singular point it stops at only to its own accuracy, where the gradient is
  // small but not null: the system's own test of a singular point judges that end too.
  const auto nullAtEnd = [&](const KORMathSetOfPointsNDWithVectors& iSet) {
    const double* end = iSet.GetPoint(iSet.GetNumberOfPoints() - 1);
    ioSystem.EvalJacobian(end, &jacobian);
    const double row[2] = {jacobian.GetCoef(0, 0), jacobian.GetCoef(0, 1)};
    double tangent[2];
    return ioSystem.IsTangentNull(row) || ioSystem.EvalTangent(end, tangent) == 3;
  };
  const auto stopped = [](long iCode) { return iCode == 1 || iCode == 8 || iCode == 32; };
  for (long d = 0; d < _degeneratePoints.GetNumberOfPoints(); ++d)
  {
    const double* start = _degeneratePoints.GetPoint(d);
    double tangent[2];
    if (ioSystem.EvalTangent(start, tangent) == 3)
      continue;
    if (ProbeLeavesPlane(start, tangent))
    {
      tangent[0] = -tangent[0];
      tangent[1] = -tangent[1];
    }
    if (!stopped(ioSystem.Solve(*_surfaceDomain, start, tangent, solution, &_options)) || !nullAtEnd(solution))
      continue;
    const double back[2] = {-tangent[0], -tangent[1]};
    if (!stopped(ioSystem.Solve(*_surfaceDomain, start, back, other, &_options)) || !nullAtEnd(other))
      continue;
    PlnSurJoinBothWays(solution, other);
    // Between two singular points of the surface: kept unless a curve found already, record or
    // border piece, runs there.
    const double* first = solution.GetPoint(0);
    const auto near = [&](const double* iPoint) {
      return std::fabs(iPoint[0] - first[0]) <= _step && std::fabs(iPoint[1] - first[1]) <= _step;
    };
    const auto endsNear = [&](const KORMathSetOfPointsND& iTrack) {
      const long count = iTrack.GetNumberOfPoints();
      return count > 0 && (near(iTrack.GetPoint(0)) || near(iTrack.GetPoint(count - 1)));
    };
    bool known = std::any_of(_marchedTracks.begin(), _marchedTracks.end(), endsNear);
    known = known || KORPlnSurAnyOpenPiece(_contour, endsNear);
    if (known)
      continue;
    StockSolution(solution, _nextIndex, _nextIndex + 1);
    _nextIndex += 2;
  }
}

KORMathFunctionXY* KORIntersectionPlnSurMk2::ComposePlaneWith(const KORMathFunctionXY* const iSurface[3]) const
{
  return KORComposePlaneWith(*_planeEquation, iSurface);
}

bool KORIntersectionPlnSurMk2::MeetsPlane(const KORMathBox& iBox) const
{
  // The plane's box is that of the whole plane, often unbounded: its linear equation over the patch's
  // box tells, as the value at the centre against the half-widths weighted by the gradient.
  double low[3];
  double high[3];
  iBox.GetExtremities(low[0], low[1], low[2], high[0], high[1], high[2]);
  const double origin[3] = {0.0, 0.0, 0.0};
  double centre = _planeEquation->Eval(origin);
  double reach = 0.0;
  double magnitude = std::fabs(centre);
  for (int c = 0; c < 3; ++c)
  {
    const double gradient = _planeEquation->EvalFirstDeriv(c, origin);
    const double middle = 0.5 * (low[c] + high[c]);
    const double half = 0.5 * (high[c] - low[c]) + _resolution;
    centre += gradient * middle;
    reach += std::fabs(gradient) * half;
    magnitude += std::fabs(gradient) * (std::fabs(middle) + half);
  }
  // A few roundings of the largest term: the test never rejects a box the plane meets, nor an
  // unbounded one.
  if (!std::isfinite(magnitude))
    return true;
  return std::fabs(centre) <= reach + 8.0 * std::numeric_limits<double>::epsilon() * magnitude;
}

void KORIntersectionPlnSurMk2::FindLoopSolutions(KORFunctionIntersectionSurImpSur& ioSystem)
{
  KORMathSetOfPointsND candidates(2);
  KORMathBox planeBox;
  _plane->GetBoundingBox(planeBox);
  const KORPlnSurPatchRange patches = KORPlnSurPatchRangeOf(_surfaceLimits);
  const long firstU = patches.firstU;
  const long firstV = patches.firstV;
  const long lastU = patches.lastU;
  const long lastV = patches.lastV;
  const KORMathAttrString discretization(AttrDiscretizationMethod);
  const KORMathAttrString noSingularity(AttrNoSingularityTreatment);
  const KORMathAttrIntegerValue samplesX(AttrSamplingPointsX, 6);
  const KORMathAttrIntegerValue samplesY(AttrSamplingPointsY, 6);
  KORMathAttrList options(discretization);
  if (_surfaceRep->IsATypeOf(KORSurfaceTypeCode::ProcOffset))
  {
    options.AddAttribute(noSingularity);
    options.AddAttribute(samplesX);
    options.AddAttribute(samplesY);
  }
  const bool held = _savedPlaneLimits || _savedSurfaceLimits;
  const double contactTolerance = _resolution * PlaneEquationSlope();
  KORMathSetOfPointsND contacts(2);
  KORMathSetOfPointsND roots(2);
  KORMathSetOfPointsND side(1);
  const KORMathAttrIntegerValue sideSamples(AttrFunctionXSamplingPoints, 4);
  const KORMathAttrList sideOptions(sideSamples);
  for (long i = firstU; i <= lastU; ++i)
    for (long j = firstV; j <= lastV; ++j)
    {
      KORMathBox patchBox;
      _surfaceRep->GetInternalBoundingBox(i, j, patchBox);
      if (!held && (!patchBox.IsIntersecting(planeBox) || !MeetsPlane(patchBox)))
        continue;
      KORSurLimits patch;
      _surfaceRep->GetInternalLimits(i, j, patch);
      patch.SetToIntersection(patch, _surfaceLimits);
      if (patch.IsEmpty())
        continue;
      double ul = 0.0;
      double vl = 0.0;
      double uh = 0.0;
      double vh = 0.0;
      long pu0 = 0;
      long pv0 = 0;
      long pu1 = 0;
      long pv1 = 0;
      patch.GetLocalExtremities(ul, vl, uh, vh, pu0, pv0, pu1, pv1);
      if (i == firstU)
        ul += _resolution;
      if (i == lastU)
        uh -= _resolution;
      if (j == firstV)
        vl += _resolution;
      if (j == lastV)
        vh -= _resolution;
      if (!(ul < uh && vl < vh))
        continue;
      const KORMathFunctionXY* local[3] = {nullptr, nullptr, nullptr};
      _surfaceRep->GetEquation(i, j, local[0], local[1], local[2]);
      const std::unique_ptr<KORMathFunctionXY> composed(ComposePlaneWith(local));
      KORSystemInitLoopSurImpSur loops(composed.get());
      // No root where F or G keeps its sign over the patch: most patches are settled by two enclosures.
      // A contact needs G = 0 too, F only within the contact tolerance of 0.
      bool mayCross = true;
      if (loops.IsOption(0x10))
      {
        KORMathInterval f;
        KORMathInterval g;
        const KORMathInterval us(ul, uh);
        const KORMathInterval vs(vl, vh);
        loops.EvalF(us, vs, 0x10, &f, nullptr, nullptr);
        loops.EvalG(us, vs, 0x10, &g, nullptr, nullptr);
        if (f.GetLow() > contactTolerance || f.GetHigh() < -contactTolerance || g.GetLow() > 0.0 || g.GetHigh() < 0.0)
          continue;
        mayCross = f.GetLow() <= 0.0 && f.GetHigh() >= 0.0;
      }
      const KORMathInterval2D box(ul, uh, vl, vh);
      const KORMathInterval& us = box.GetIntervalX();
      const KORMathInterval& vs = box.GetIntervalY();
      if (!composed->IsOption(KORMathFunctionXY::OptionIntervalValue | KORMathFunctionXY::OptionIntervalFirstDeriv) ||
          KORMayBeStationary(*composed, us, vs, kKORContactExclusionDepth, contactTolerance))
        FindContacts(*composed, box, i, j, contactTolerance, contacts);
      // The sampling solve costs far more than the few enclosures that prove a patch root-free.
      if (!mayCross || loops.ExcludesRoots(box, kPlnSurLoopExclusionDepth))
        continue;
      roots.Reset();
      // A loop with a start here either stays in the patch, around a critical point of F, or
      // crosses a side: the sides' roots then start it, at a fraction of the solve's cost.
      if (composed->IsOption(KORMathFunctionXY::OptionIntervalFirstDeriv) &&
          !KORMayBeStationary(*composed, us, vs, kPlnSurLoopExclusionDepth))
        PlnSurSideRoots(*composed, box, sideOptions, side, roots);
      else
        loops.Solve(box, roots, &options);
      for (long r = 0; r < roots.GetNumberOfPoints(); ++r)
      {
        const double* root = roots.GetPoint(r);
        KORSurParam param;
        _surfaceRep->CreateParam(root[0], i, root[1], j, param);
        double uv[2];
        param.GetParams(uv[0], uv[1]);
        candidates.AddPoint(uv);
      }
    }
  KORMathSetOfPointsNDWithVectors solution(2, 15);
  KORMathSetOfPointsNDWithVectors other(2, 15);
  for (long c = 0; c < candidates.GetNumberOfPoints(); ++c)
  {
    const double* candidate = candidates.GetPoint(c);
    bool known = false;
    for (const KORMathSetOfPointsND& track : _marchedTracks)
      known = known || ioSystem.IsContaining(*_surfaceDomain, track, candidate);
    if (known)
      continue;
    double tangent[2];
    if (ioSystem.EvalTangent(candidate, tangent) == 3)
    {
      StockPointSolution(candidate);
      continue;
    }
    if (tangent[0] < 0.0)
    {
      tangent[0] = -tangent[0];
      tangent[1] = -tangent[1];
    }
    if (!_surfaceDomain->ContainsPoint(candidate))
      continue;
    const long outcome = ioSystem.Solve(*_surfaceDomain, candidate, tangent, solution, &_options);
    if (outcome == 128)
      StockPointSolution(candidate);
    else if (outcome == 2)
    {
      solution.SetPeriodic(true);
      StockSolution(solution, _nextIndex, _nextIndex);
      _nextIndex += 1;
    }
    else if (outcome == 32)
    {
      const double back[2] = {-tangent[0], -tangent[1]};
      if (ioSystem.Solve(*_surfaceDomain, candidate, back, other, &_options) == 32)
      {
        PlnSurJoinBothWays(solution, other);
        StockSolution(solution, _nextIndex + 1, _nextIndex);
        _nextIndex += 1;
      }
    }
  }
  for (long c = 0; c < contacts.GetNumberOfPoints(); ++c)
    if (!IsOnFoundCurve(ioSystem, contacts.GetPoint(c)))
      StockPointSolution(contacts.GetPoint(c));
}

void KORIntersectionPlnSurMk2::FindContacts(const KORMathFunctionXY& iF, const KORMathInterval2D& iBox, long iPatchU,
                                            long iPatchV, double iTolerance, KORMathSetOfPointsND& ioContacts) const
{
  KORMathSetOfPointsND local(2);
  KORTouchingExtrema(iF, iBox, iTolerance, local);
  for (long e = 0; e < local.GetNumberOfPoints(); ++e)
  {
    KORSurParam param;
    _surfaceRep->CreateParam(local.GetPoint(e)[0], iPatchU, local.GetPoint(e)[1], iPatchV, param);
    double uv[2];
    param.GetParams(uv[0], uv[1]);
    ioContacts.AddPoint(uv);
  }
}

// ---------------------------------------------------------------------------------------------------
// Storing.

void KORIntersectionPlnSurMk2::StockSolution(const KORMathSetOfPointsNDWithVectors& iPoints, long iStartIndex,
                                             long iEndIndex)
{
  const long count = iPoints.GetNumberOfPoints();
  if (count == 0)
    return;
  double length = 0.0;
  double previous[3];
  SurfacePoint(iPoints.GetPoint(0), previous);
  long reached = 0;
  for (long k = 1; k < count && length < _resolution; ++k)
  {
    double point[3];
    SurfacePoint(iPoints.GetPoint(k), point);
    length += std::sqrt(KORPlnSurSquareGap(previous, point));
    std::copy(point, point + 3, previous);
    reached = k;
  }
  if (length < _resolution)
  {
    StockPointSolution(iPoints.GetPoint(reached));
    return;
  }
  if (_sphere)
    _loopSearch = 0;
  KORMathSetOfPointsNDWithVectors points(4, count);
  PointsR2ToR4(iPoints, points);
  auto* record = new (std::nothrow) KORIntersectionPlnSurMk2Result(GetFactory(), points, iStartIndex, iEndIndex);
  if (!record)
    KORResourceError(0x20001).Throw(__FILE__, __LINE__);
  record->SetNext(_curveHead);
  _curveHead = record;
  ++_analyticCurveCount;
  KORMathSetOfPointsND track(2, count);
  for (long k = 0; k < count; ++k)
    track.AddPoint(iPoints.GetPoint(k));
  _marchedTracks.push_back(std::move(track));
}

void KORIntersectionPlnSurMk2::StockPointSolution(const double* iUV)
{
  double point[3];
  SurfacePoint(iUV, point);
  double onPlane[2];
  if (!PlaneParams(point, onPlane, &_planeLimits))
    return;
  const KORMathPoint foot = KORSurfacePointAt(*_planeRep, KORSurParamAt(*_planeRep, onPlane[0], onPlane[1]));
  const double footCoordinates[3] = {foot.GetX(), foot.GetY(), foot.GetZ()};
  const double squareResolution = _resolution * _resolution;
  if (KORPlnSurSquareGap(point, footCoordinates) > squareResolution)
    return;
  // One point where the surface meets itself (a seam or a pole) is one solution.
  for (const KORIntersectionPlnSurMk2PointResult* known = _pointHead; known; known = known->Next())
  {
    const KORMathPoint other = KORSurfacePointAt(*_surfaceRep, known->GetSurParam());
    const double otherCoordinates[3] = {other.GetX(), other.GetY(), other.GetZ()};
    if (KORPlnSurSquareGap(point, otherCoordinates) <= squareResolution)
      return;
  }
  KORSurParam onSurface;
  _surfaceRep->CreateParam(iUV[0], iUV[1], onSurface);
  KORSurParam planeParam;
  _planeRep->CreateParam(onPlane[0], onPlane[1], planeParam);
  auto* record = new (std::nothrow) KORIntersectionPlnSurMk2PointResult(onSurface, planeParam);
  if (!record)
    KORResourceError(0x20001).Throw(__FILE__, __LINE__);
  record->SetNext(_pointHead);
  _pointHead = record;
  ++_pointCount;
}

void KORIntersectionPlnSurMk2::RemovePointsOnCurves(KORFunctionIntersectionSurImpSur& ioSystem)
{
  // A point kept before a curve through it was found (a pole, where meridians meet) is no isolated
  // point.
  _pointCount -= KORPlnSurRemoveRecords(_pointHead, [&](const KORIntersectionPlnSurMk2PointResult& iPoint) {
    double uv[2];
    iPoint.GetSurParam().GetParams(uv[0], uv[1]);
    return IsOnFoundCurve(ioSystem, uv);
  });
}

long KORIntersectionPlnSurMk2::IsSolutionDegenerate(const KORMathSetOfPointsND& iPoints) const
{
  const long count = iPoints.GetNumberOfPoints();
  if (count == 0)
    return 1;
  double first[3];
  double last[3];
  SurfacePoint(iPoints.GetPoint(0), first);
  SurfacePoint(iPoints.GetPoint(count - 1), last);
  return KORPlnSurSquareGap(first, last) < _resolution * _resolution ? 1 : 0;
}
