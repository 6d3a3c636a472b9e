#include "KORIntersectionPlnSurMk2.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"
#include "Distances/KORDistanceJets.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeometricObjectsInputError.h"
#include "KORITOVContainer.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathFunctionRN.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurface.h"
#include "PlaneIntersections/KORIntersectionPlnSurMk2Result.h"
#include "PlaneIntersections/KORPlnSurSupport.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurImpSur.h"
#include "SurfaceIntersections/KORPlaneContacts.h"
#include "SurfaceIntersections/KORSystemInitLoopSurImpSur.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{
// Each confusion piece, with a point at least, of the border intersector's last run.
template <class Visit>
void PlnSurEachConfusion(KORIntersectionCrvSurMk2& ioIntersector, Visit&& iVisit)
{
  ioIntersector.BeginningCurve();
  while (ioIntersector.NextCurve())
  {
    const auto* set = static_cast<const KORMathSetOfPointsNDWithVectors*>(ioIntersector.GetSetOfPoints());
    if (set->GetNumberOfPoints() > 0)
      iVisit(set);
  }
}

// Runs its action on every way out of a scope.
template <class Action>
struct KORPlnSurOnExit
{
  Action action;
  ~KORPlnSurOnExit() { action(); }
};
template <class Action>
KORPlnSurOnExit(Action) -> KORPlnSurOnExit<Action>;

// The generic border slot of each side of the outline: (u low, u high, v low, v high) there, sides
// v = va, u = ub, v = vb, u = ua here.
constexpr int kSlotOfSide[4] = {2, 1, 3, 0};
} // namespace

// ---------------------------------------------------------------------------------------------------
// Evaluations.

void KORIntersectionPlnSurMk2::SurfacePoint(const double* iUV, double* oPoint) const
{
  for (int c = 0; c < 3; ++c)
    oPoint[c] = _surfaceEquations[c]->Eval(iUV[0], iUV[1]);
}

bool KORIntersectionPlnSurMk2::PlaneParams(const double* iPoint, double* oUV, const KORSurLimits* iLimits) const
{
  KORSurParam param;
  _planeRep->GetStartLimit(param);
  const KORMathPoint point(iPoint[0], iPoint[1], iPoint[2]);
  const auto found = iLimits ? _planeRep->GetParam(point, param, *iLimits) : _planeRep->GetParam(point, param);
  param.GetParams(oUV[0], oUV[1]);
  return found != KORSurface::KORNoSolution;
}

bool KORIntersectionPlnSurMk2::ProbeLeavesPlane(const double* iUV, const double* iTangent) const
{
  const double probe[2] = {iUV[0] + _step * iTangent[0], iUV[1] + _step * iTangent[1]};
  double point[3];
  SurfacePoint(probe, point);
  double onPlane[2];
  return !PlaneParams(point, onPlane, &_planeLimits);
}

void KORIntersectionPlnSurMk2::RemoveScratch(KORCurve*& ioCurve) const
{
  if (!ioCurve)
    return;
  ioCurve->Unlock();
  _implicitFactory->Remove(ioCurve, KORITOVContainer::KORRemoveObjectOnly);
  ioCurve = nullptr;
}

KORCurve* KORIntersectionPlnSurMk2::BorderCurve(const KORSurface* iOperand, const KORSurLimits& iWorking,
                                                const KORSurLimits* iSaved, const KORSurParam& iCorner,
                                                KORIsoParameter iIso) const
{
  KORCurve* curve = iOperand->ExtractIsoParametricCurve(iIso, iCorner, _implicitFactory);
  if (!curve)
    return nullptr;
  if (iSaved)
  {
    KORCrvLimits limits;
    curve->GetLimits(limits);
    KORCrvLimits cut;
    limits.GetEquivalentLimits(*iSaved, iWorking, iIso, cut);
    curve->SetLimits(cut);
  }
  curve->Lock();
  return curve;
}

KORIntersectionCrvSurMk2& KORIntersectionPlnSurMk2::BorderIntersector(KORCurve* iCurve, KORSurface* iSurface)
{
  if (!_borderIntersector)
  {
    _borderIntersector = new KORIntersectionCrvSurMk2(_implicitFactory, iCurve, iSurface);
    if (iSurface == _planeRep && _savedPlaneLimits)
      _borderIntersector->SetLimits(_planeLimits);
  }
  else
  {
    _borderIntersector->SetSurface(iSurface);
    _borderIntersector->SetCurve(iCurve);
  }
  return *_borderIntersector;
}

// ---------------------------------------------------------------------------------------------------
// Borders of the surface against the plane.

void KORIntersectionPlnSurMk2::EnlargePlaneOverFlatSurface()
{
  double ua = 0.0;
  double va = 0.0;
  double ub = 0.0;
  double vb = 0.0;
  _surfaceLimits.GetExtremities(ua, va, ub, vb);
  const double corners[4][2] = {{ua, va}, {ua, vb}, {ub, va}, {ub, vb}};
  double points[4][3];
  for (int k = 0; k < 4; ++k)
  {
    SurfacePoint(corners[k], points[k]);
    if (std::fabs(_planeEquation->Eval(points[k])) >= _resolution)
      return;
  }
  const double inner[2] = {0.65 * ub + 0.35 * ua, 0.65 * vb + 0.35 * va};
  double innerPoint[3];
  SurfacePoint(inner, innerPoint);
  if (std::fabs(_planeEquation->Eval(innerPoint)) >= _resolution)
    return;
  double low[2];
  double high[2];
  _planeLimits.GetExtremities(low[0], low[1], high[0], high[1]);
  const double margin = 1000.0 * _resolution;
  for (const double* point : points)
  {
    double st[2];
    PlaneParams(point, st);
    for (int k = 0; k < 2; ++k)
    {
      if (st[k] - margin < low[k])
        low[k] = st[k] - margin;
      else if (st[k] + margin > high[k])
        high[k] = st[k] + margin;
    }
  }
  _planeLimits.SetExtremities(low[0], low[1], high[0], high[1], _planeLimits.GetReference());
}

double KORIntersectionPlnSurMk2::PlaneEquationSlope() const { return KORPlaneEquationSlope(*_planeEquation); }

template <class SurfaceParam>
bool KORIntersectionPlnSurMk2::BorderLiesInPlane(const SurfaceParam& iSurfaceParam, double iStart, double iEnd,
                                                 double* oNearest) const
{
  // Off its ends, a stretch of a border lying in the plane keeps far under the resolution from it; one
  // touching it parts from it to the resolution at its ends, a fair part of that at its quarters.
  const double slope = PlaneEquationSlope();
  double nearestGap = HUGE_VAL;
  bool lies = true;
  for (const double ratio : {0.0, 0.25, 0.5, 0.75, 1.0})
  {
    double uv[2];
    iSurfaceParam(iStart + ratio * (iEnd - iStart), uv);
    double point[3];
    SurfacePoint(uv, point);
    const double gap = std::fabs(_planeEquation->Eval(point)) / slope;
    if (gap < nearestGap)
    {
      nearestGap = gap;
      std::copy(uv, uv + 2, oNearest);
    }
    if (ratio > 0.0 && ratio < 1.0 && gap > 0.125 * _resolution)
      lies = false;
  }
  return lies;
}

void KORIntersectionPlnSurMk2::FindStartingPoints(KORSurParam* iCorners)
{
  _startingPoints.Reset();
  _degeneratePoints.Reset();
  if (_savedPlaneLimits && _extrapolation)
    EnlargePlaneOverFlatSurface();
  double ua = 0.0;
  double va = 0.0;
  double ub = 0.0;
  double vb = 0.0;
  _surfaceLimits.GetExtremities(ua, va, ub, vb);
  auto* plane = const_cast<KORSurface*>(_planeRep);
  int failures[2] = {0, 0};
  const int sides = _singleBorder ? 1 : 4;
  for (int e = 0; e < sides; ++e)
  {
    const KORIsoParameter iso = (e % 2 == 0) ? KORIsoParameterV : KORIsoParameterU;
    // Borders of the surface's own limits stay from run to run in the generic border slots (with the
    // boxes they cached); borders cut to a held domain are made for the run.
    const bool kept = !_savedSurfaceLimits;
    KORCurve*& slot = _borderCurves[1][kSlotOfSide[e]];
    KORCurve* curve = kept ? slot : nullptr;
    const KORPlnSurOnExit removeCurve{[&] {
      if (!kept)
        RemoveScratch(curve);
    }};
    try
    {
      if (!curve)
        curve = BorderCurve(_surfaceRep, _surfaceLimits, _savedSurfaceLimits.get(), iCorners[e], iso);
      if (kept)
      {
        slot = curve;
        _borderCurvesBuiltOn[1] = _representations[1];
      }
      if (!curve)
      {
        ++failures[e % 2 == 0 ? 0 : 1];
        continue;
      }
      KORCrvLimits limits;
      curve->GetLimits(limits);
      const double length = limits.GetEndParam().GetParam() - limits.GetStartParam().GetParam();
      const double ku = length != 0.0 ? (ub - ua) / length : 0.0;
      const double kv = length != 0.0 ? (vb - va) / length : 0.0;
      KORIntersectionCrvSurMk2& intersector = BorderIntersector(curve, plane);
      intersector.Run();
      const auto surfaceParam = [&](double iW, double* oUV) {
        KORCrvParam crvParam;
        curve->CreateParam(iW, crvParam);
        KORSurParam param;
        _surfaceLimits.GetEquivalentParam(limits, crvParam, iso, iCorners[e], param);
        param.GetParams(oUV[0], oUV[1]);
      };
      intersector.BeginningPoint();
      while (intersector.NextPoint())
      {
        KORCrvParam crvParam;
        intersector.GetCurveParam(crvParam);
        double uv[2];
        surfaceParam(crvParam.GetParam(), uv);
        _startingPoints.AddPoint(uv);
      }
      PlnSurEachConfusion(intersector, [&](const KORMathSetOfPointsNDWithVectors* set) {
        const long count = set->GetNumberOfPoints();
        KORMathSetOfPointsNDTwoTangents piece(4, count);
        for (long k = 0; k < count; ++k)
        {
          const double* p = set->GetPoint(k);
          double point[4];
          surfaceParam(p[0], point);
          point[2] = p[1];
          point[3] = p[2];
          piece.AddPoint(point);
        }
        // A border touching the plane, at a tangent contact or crossing it at a grazing angle, stays
        // within the resolution of it along a stretch but lies on it at one point only: a starting
        // point, not a curve.
        double nearest[2];
        if (!BorderLiesInPlane(surfaceParam, set->GetPoint(0)[0], set->GetPoint(count - 1)[0], nearest))
        {
          _startingPoints.AddPoint(nearest);
          return;
        }
        const auto tangent = [&](const double* iVector, double* oTangent) {
          oTangent[0] = (iso == KORIsoParameterV) ? ku * iVector[0] : 0.0;
          oTangent[1] = (iso == KORIsoParameterV) ? 0.0 : kv * iVector[0];
          oTangent[2] = iVector[1];
          oTangent[3] = iVector[2];
        };
        double first[4];
        double last[4];
        tangent(set->GetVector(0), first);
        tangent(set->GetVector(count - 1), last);
        piece.SetFirstTangent(first);
        piece.SetLastTangent(last);
        _contour.Insert(&piece);
      });
    }
    catch (const KORGeometricObjectsInputError&)
    {
      ++failures[e % 2 == 0 ? 0 : 1];
    }
  }
  // Both borders of one kind collapsed: the middle iso line finds the points the march starts from.
  if (failures[0] == 2 || failures[1] == 2)
  {
    KORCurve* middle = nullptr;
    const KORPlnSurOnExit removeMiddle{[&] { RemoveScratch(middle); }};
    try
    {
      const KORIsoParameter iso = failures[0] == 2 ? KORIsoParameterV : KORIsoParameterU;
      KORSurParam centre;
      _surfaceRep->CreateParam(0.5 * (ua + ub), 0.5 * (va + vb), centre);
      middle = BorderCurve(_surfaceRep, _surfaceLimits, _savedSurfaceLimits.get(), centre, iso);
      if (middle)
      {
        KORIntersectionCrvSurMk2& intersector = BorderIntersector(middle, plane);
        intersector.Run();
        KORCrvLimits limits;
        middle->GetLimits(limits);
        intersector.BeginningPoint();
        while (intersector.NextPoint())
        {
          KORCrvParam crvParam;
          intersector.GetCurveParam(crvParam);
          KORSurParam param;
          _surfaceLimits.GetEquivalentParam(limits, crvParam, iso, centre, param);
          double uv[2];
          param.GetParams(uv[0], uv[1]);
          _degeneratePoints.AddPoint(uv);
        }
      }
    }
    catch (const KORGeometricObjectsInputError&)
    {
      // A middle line that cannot be made leaves no degenerate point.
    }
  }
  if (_planeCoversSurface && _surfaceDomainInside)
    ClassifyContour();
}

// ---------------------------------------------------------------------------------------------------
// Borders of the plane against the surface.

void KORIntersectionPlnSurMk2::FindImpStartingPoints(KORFunctionIntersectionSurImpSur& ioSystem)
{
  _endPoints.Reset();
  double pa = 0.0;
  double pva = 0.0;
  double pb = 0.0;
  double pvb = 0.0;
  _planeLimits.GetExtremities(pa, pva, pb, pvb);
  const double outline[4][2] = {{pa, pva}, {pb, pva}, {pb, pvb}, {pa, pvb}};
  auto* surface = const_cast<KORSurface*>(_surfaceRep);
  for (int i = 0; i < 4; ++i)
  {
    const KORIsoParameter iso = (i % 2 == 0) ? KORIsoParameterV : KORIsoParameterU;
    KORCurve* curve = nullptr;
    const KORPlnSurOnExit removeCurve{[&] { RemoveScratch(curve); }};
    try
    {
      KORSurParam corner;
      _planeRep->CreateParam(outline[i][0], outline[i][1], corner);
      curve = BorderCurve(_planeRep, _planeLimits, _savedPlaneLimits.get(), corner, iso);
      if (!curve)
        continue;
      KORIntersectionCrvSurMk2& intersector = BorderIntersector(curve, surface);
      if (_savedSurfaceLimits)
        intersector.SetLimits(_surfaceLimits);
      intersector.Run();
      PlnSurEachConfusion(intersector, [&](const KORMathSetOfPointsNDWithVectors* set) {
        const long count = set->GetNumberOfPoints();
        KORMathSetOfPointsNDTwoTangents piece(4, count);
        for (long k = 0; k < count; ++k)
        {
          const double* p = set->GetPoint(k);
          double point[4] = {p[1], p[2], 0.0, 0.0};
          double space[3];
          SurfacePoint(point, space);
          PlaneParams(space, point + 2);
          piece.AddPoint(point);
          if (k != 0 && k != count - 1 && count > 1)
            continue;
          // The 4D tangent at the ends: the surface part as marched, the plane part from its 3D image.
          const double* vector = set->GetVector(k);
          KORSurfacePointJet jet;
          jet.Read(_surfaceEquations, point[0], point[1], KORMathFunctionXY::OptionFirstDeriv);
          double d[3];
          for (int c = 0; c < 3; ++c)
            d[c] = jet.u[c] * vector[1] + jet.v[c] * vector[2];
          KORMathVector pu;
          KORMathVector pv;
          _planeRep->EvalFirstDeriv(KORSurParamAt(*_planeRep, point[2], point[3]), pu, pv);
          const double su = pu * pu;
          const double sv = pv * pv;
          const double du = d[0] * pu.GetX() + d[1] * pu.GetY() + d[2] * pu.GetZ();
          const double dv = d[0] * pv.GetX() + d[1] * pv.GetY() + d[2] * pv.GetZ();
          const double tangent[4] = {vector[1], vector[2], su > 0.0 ? du / su : du, sv > 0.0 ? dv / sv : dv};
          if (k == 0)
            piece.SetFirstTangent(tangent);
          if (k == count - 1)
            piece.SetLastTangent(tangent);
        }
        _contour.Insert(&piece);
      });
      intersector.BeginningPoint();
      while (intersector.NextPoint())
      {
        KORSurParam param;
        intersector.GetSurfaceParam(param);
        double uv[2];
        param.GetParams(uv[0], uv[1]);
        double tangent[2];
        ioSystem.EvalTangent(uv, tangent);
        double backwards[2] = {-tangent[0], -tangent[1]};
        if (!ProbeLeavesPlane(uv, tangent) && !ProbeLeavesPlane(uv, backwards))
          continue;
        double point[3];
        SurfacePoint(uv, point);
        bool known = false;
        for (long k = 0; k < _startingPoints.GetNumberOfPoints() && !known; ++k)
        {
          double other[3];
          SurfacePoint(_startingPoints.GetPoint(k), other);
          known = std::fabs(point[0] - other[0]) <= _resolution && std::fabs(point[1] - other[1]) <= _resolution &&
                  std::fabs(point[2] - other[2]) <= _resolution;
        }
        if (!known)
        {
          _startingPoints.AddPoint(uv);
          _endPoints.AddPoint(uv);
        }
      }
    }
    catch (const KORGeometricObjectsInputError&)
    {
      // This side of the plane is lost; the others still count.
    }
  }
  ClassifyContour();
}

void KORIntersectionPlnSurMk2::ClassifyContour()
{
  _faceCount = 0;
  _contourCurves.clear();
  for (int c = 0; c < _contour.GetNumberOfConnexComponents(); ++c)
  {
    if (_contour.IsClosed(c))
    {
      ++_faceCount;
      continue;
    }
    _contour.SetOpened(c);
    int count = 0;
    KORMathSetOfPointsNDTwoTangents** pieces = _contour.GetList(c, count);
    for (int p = 0; p < count; ++p)
      if (!RepeatsContourCurve(*pieces[p]))
        _contourCurves.push_back(pieces[p]);
  }
  _contourCurveCount = static_cast<long>(_contourCurves.size());
}

// The two borders of a closed surface's seam are one curve in space: when both lie in the plane, the
// second piece repeats the first.
bool KORIntersectionPlnSurMk2::RepeatsContourCurve(const KORMathSetOfPointsNDTwoTangents& iPiece) const
{
  const long count = iPiece.GetNumberOfPoints();
  if (count == 0)
    return false;
  const double squareResolution = _resolution * _resolution;
  double first[3];
  double last[3];
  double middle[3];
  SurfacePoint(iPiece.GetPoint(0), first);
  SurfacePoint(iPiece.GetPoint(count - 1), last);
  SurfacePoint(iPiece.GetPoint(count / 2), middle);
  for (const KORMathSetOfPointsNDTwoTangents* held : _contourCurves)
  {
    const long heldCount = held->GetNumberOfPoints();
    if (heldCount == 0)
      continue;
    std::vector<std::array<double, 3>> points(static_cast<std::size_t>(heldCount));
    for (long k = 0; k < heldCount; ++k)
      SurfacePoint(held->GetPoint(k), points[static_cast<std::size_t>(k)].data());
    const double* heldFirst = points.front().data();
    const double* heldLast = points.back().data();
    const bool sameEnds = (KORPlnSurSquareGap(first, heldFirst) <= squareResolution &&
                           KORPlnSurSquareGap(last, heldLast) <= squareResolution) ||
                          (KORPlnSurSquareGap(first, heldLast) <= squareResolution &&
                           KORPlnSurSquareGap(last, heldFirst) <= squareResolution);
    if (!sameEnds)
      continue;
    bool along = heldCount == 1 && KORPlnSurSquareGap(middle, heldFirst) <= squareResolution;
    for (std::size_t k = 1; k < points.size() && !along; ++k)
      along = KORPlnSurSquareGapToSegment(middle, points[k - 1].data(), points[k].data()) <= squareResolution;
    if (along)
      return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------
// Starting points on the contour pieces go: those curves are delivered already.

void KORIntersectionPlnSurMk2::ElimineStartingPoints()
{
  _startingPoints.RemoveMultiplePoints(_step);
  KORPlnSurAnyOpenPiece(_contour, [this](const KORMathSetOfPointsNDTwoTangents& iPiece) {
    RemoveStartsOn(iPiece);
    return false;
  });
}

// Starting points on a contour piece: on the line of constant coordinate it runs along, or at its ends.
void KORIntersectionPlnSurMk2::RemoveStartsOn(const KORMathSetOfPointsNDTwoTangents& iPiece)
{
  const double squareResolution = _resolution * _resolution;
  const long last = iPiece.GetNumberOfPoints() - 1;
  if (last < 0)
    return;
  const double* b = iPiece.GetPoint(0);
  const double* a = iPiece.GetPoint(last);
  const double* t0 = iPiece.GetFirstTangent();
  const double* t1 = iPiece.GetLastTangent();
  int along = -1;
  const long firstTwo[2] = {0, 1};
  if (t0 && t1 && iPiece.IsLinear(firstTwo, 2, _resolution))
    for (int k = 0; k < 2 && along < 0; ++k)
      if (a[k] == b[k] && std::fabs(t0[k]) < KOREpsg && std::fabs(t1[k]) < KOREpsg)
        along = k;
  double sa[3];
  double sb[3];
  SurfacePoint(a, sa);
  SurfacePoint(b, sb);
  for (long s = _startingPoints.GetNumberOfPoints() - 1; s >= 0; --s)
  {
    const double* point = _startingPoints.GetPoint(s);
    double q[3];
    SurfacePoint(point, q);
    const auto confused = [&](const double* iOther) {
      KORSurParam first;
      KORSurParam second;
      _surfaceRep->CreateParam(point[0], point[1], first);
      _surfaceRep->CreateParam(iOther[0], iOther[1], second);
      double tolerance = _resolution;
      KORConfusionPtOnSurPtOnSurMk2 confusion(first, second, _surfaceRep, tolerance);
      confusion.Run();
      return confusion.GetConfusion() != 0;
    };
    bool remove = false;
    if (along >= 0)
    {
      const int other = 1 - along;
      if (point[other] >= std::min(a[other], b[other]) && point[other] <= std::max(a[other], b[other]))
      {
        double moved[2] = {point[0], point[1]};
        moved[along] = a[along];
        double r[3];
        SurfacePoint(moved, r);
        if (KORPlnSurSquareGap(q, r) < squareResolution)
          remove = confused(moved);
      }
    }
    if (!remove && (KORPlnSurSquareGap(q, sa) < squareResolution || KORPlnSurSquareGap(q, sb) < squareResolution))
      remove = confused(a) || confused(b);
    if (remove)
      _startingPoints.RemovePoint(s);
  }
}
