// Run, rejection tests and border points of the generic surface/surface intersection.
#include "KORIntersectionSurSurGen.h"

#include "Analysis/KOREquationUse.h"
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeometricObjectsInputError.h"
#include "KORITOVContainer.h"
#include "KORInclusionPtSurImp.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathIntervalND.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurSurResultCurve.h"
#include "KORSurSurResultCurveOnBorder.h"
#include "KORSurface.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"
#include "SurfaceIntersections/KORSurSurBorderCrossing.h"
#include "SurfaceIntersections/KORSurSurBorderTrack.h"
#include "SurfaceIntersections/KORSurSurDomainValues.h"
#include "SurfaceIntersections/KORSurSurMarchingSteps.h"
#include "SurfaceIntersections/KORSurSurRejection.h"

#include <algorithm>
#include <memory>

namespace
{
// Border k of a surface: direction k / 2 (0: constant first parameter), side k % 2 (0: minimum).
KORIsoParameter BorderIso(long iBorder) { return iBorder < 2 ? KORIsoParameterU : KORIsoParameterV; }

// The corners a border runs between: border 0 from corner 0 to 1, 1 from 2 to 3, 2 from 0 to 2, 3 from 1 to 3.
constexpr int kBorderCorners[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};
} // namespace

int KORIntersectionSurSurGen::Run()
{
  {
    const KOREquationUse<KORSurface> lockFirst(_surfaces[0]);
    const KOREquationUse<KORSurface> lockSecond(_surfaces[1]);
    Run2();
    for (long s = 0; s < 2; ++s)
      RemoveBorderCurves(s);
    if (_extrapol == 2)
      RunExtrapolated();
    ShowRunForDebug();
  }
  BeginningPoint();
  BeginningCurve();
  BeginningSurface();
  return 0;
}

void KORIntersectionSurSurGen::RunExtrapolated()
{
  Reset();
  for (long s = 0; s < 2; ++s)
  {
    const auto [uMin, vMin, uMax, vMax] = KORSurSurDomainValues(_domains[s]);
    KORSurLimits grown;
    grown.SetExtremities(uMin - 0.1, vMin - 0.1, uMax + 0.1, vMax + 0.1, _domains[s].GetReference());
    KORSurLimits maxLimits;
    _surfaces[s]->GetMaxLimits(maxLimits);
    _domains[s].SetToIntersection(grown, maxLimits);
  }
  Run2();
  for (long s = 0; s < 2; ++s)
    RemoveBorderCurves(s);
}

void KORIntersectionSurSurGen::Run2()
{
  Reset();
  // Circles proven on both surfaces answer whether they meet as well.
  if (RunInClosedForm() || !IsIntersecting())
    return;
  ComputeBorderPoints();
  if (_confusionSearch)
  {
    ComputeIndexes();
    ComputeConfusedFaces();
  }
  if (_loopSearch)
    ComputeReturningPoints();
  MultiMarching();
  CleanSolutions();
  if (_indexSearch || _confusionSearch)
  {
    ComputeIndexes();
    if (_confusionSearch)
      ComputeConfusedFaces();
  }
}

KORSurSurOperand KORIntersectionSurSurGen::Operand(long iIndex) const
{
  return {_surfaces[iIndex], _representations[iIndex], &_domains[iIndex]};
}

long KORIntersectionSurSurGen::IsIntersecting()
{
  // Proven crossing cylinders meet along their ellipses, which lie inside both domains.
  if (_searchBox.IsEmpty() && CrossingCylindersProven())
    return 1;
  return KORSurSurCannotMeet(Operand(0), Operand(1), _searchBox, _resolution) ? 0 : 1;
}

long KORIntersectionSurSurGen::CheckInfiniteSurface(long iIndex)
{
  return KORSurSurPlaneHoldsSearchBox(Operand(iIndex), _searchBox, _resolution) ? 1 : 0;
}

KORSurParam KORIntersectionSurSurGen::BorderParam(long iSurface, long iBorder) const
{
  const auto [uMin, vMin, uMax, vMax] = KORSurSurDomainValues(_domains[iSurface]);
  const bool maximum = iBorder % 2 == 1;
  double u = uMin;
  double v = vMin;
  if (iBorder < 2)
    u = maximum ? uMax : uMin;
  else
    v = maximum ? vMax : vMin;
  KORSurParam param;
  _surfaces[iSurface]->CreateParam(u, v, param);
  return param;
}

void KORIntersectionSurSurGen::BuildBorderCurve(long iSurface, long iBorder)
{
  KORSurface* operand = _surfaces[iSurface];
  _borderCurvesBuiltOn[iSurface] = operand;
  const KORIsoParameter iso = BorderIso(iBorder);
  KORCurve* curve = nullptr;
  try
  {
    curve = operand->ExtractIsoParametricCurve(iso, BorderParam(iSurface, iBorder), _implicitFactory);
  }
  catch (const KORGeometricObjectsInputError&)
  {
    return;
  }
  if (!curve)
    return;
  KORCrvLimits curveLimits;
  curve->GetLimits(curveLimits);
  KORSurLimits operandLimits;
  operand->GetLimits(operandLimits);
  KORCrvLimits cut;
  curveLimits.GetEquivalentLimits(operandLimits, _domains[iSurface], iso, cut);
  try
  {
    curve->SetLimits(cut);
  }
  catch (const KORGeometricObjectsInputError&)
  {
    _implicitFactory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
    return;
  }
  _borderCurves[iSurface][iBorder] = curve;
}

void KORIntersectionSurSurGen::ComputeBorderPoints()
{
  for (long s = 0; s < 2; ++s)
    _infiniteBorder[s] = static_cast<int>(CheckInfiniteSurface(s));
  for (long s = 0; s < 2; ++s)
    if (!_infiniteBorder[s])
      for (long k = 0; k < 4; ++k)
        if (!_borderCurves[s][k])
          BuildBorderCurve(s, k);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
    {
      FrontierEntry entry{{i, j}, {}};
      if (IntersectFrontierFrontier(_borderCurves[0][i], _borderCurves[1][j], entry.param[0], entry.param[1]))
        _frontiers[_frontierCount++] = entry;
    }
  ReadGlobalEquations();
  for (long s = 0; s < 2; ++s)
    ComputeCornerImages(s);
  // The system and its domain also serve the border confusions' interpolation.
  ComputeDomain();
  ComputeImplicitSystem();
  for (long s = 0; s < 2; ++s)
    for (long k = 0; k < 4; ++k)
      if (_borderCurves[s][k])
        IntersectFrontierSurface(s, _borderCurves[s][k], BorderIso(k), BorderParam(s, k), k);
  CleanCurveSolutions();
  for (long c = 0; c < _curves.GetCount(); ++c)
  {
    double first[4];
    double last[4];
    _curves.Get(c)->GetExtremities(first, last);
    StorePointSolution(first, 1);
    StorePointSolution(last, 1);
  }
}

long KORIntersectionSurSurGen::IntersectFrontierFrontier(KORCurve* iCurve1, KORCurve* iCurve2, KORCrvParam& oParam1,
                                                         KORCrvParam& oParam2)
{
  return KORCrossBorderCurves(iCurve1, iCurve2, _resolution, oParam1, oParam2) ? 1 : 0;
}

void KORIntersectionSurSurGen::ComputeCornerImages(long iSurface)
{
  const long other = 1 - iSurface;
  const auto [uMin, vMin, uMax, vMax] = KORSurSurDomainValues(_domains[iSurface]);
  const double corners[4][2] = {{uMin, vMin}, {uMin, vMax}, {uMax, vMin}, {uMax, vMax}};
  const KORMathFunctionXY* const(&equation)[3] = _equations[iSurface];
  for (int c = 0; c < 4; ++c)
  {
    const double u = corners[c][0];
    const double v = corners[c][1];
    const KORMathPoint point(equation[0]->Eval(u, v), equation[1]->Eval(u, v), equation[2]->Eval(u, v));
    KORInclusionPtSurImp inclusion(_implicitFactory, point, const_cast<KORSurface*>(_representations[other]),
                                   _resolution);
    inclusion.SetSearchOnBoundary(1);
    inclusion.SetLimits(_domains[other]);
    if (!_searchBox.IsEmpty())
      inclusion.SetBox(_searchBox);
    inclusion.SetFastInclusion(1);
    inclusion.Run();
    inclusion.BeginningPoint();
    while (inclusion.NextPoint())
    {
      CornerEntry entry{c, static_cast<int>(iSurface), {}};
      inclusion.GetSurParam(entry.imageOnOther);
      _corners.push_back(entry);
    }
  }
}

void KORIntersectionSurSurGen::AdmissibleBorderInits(long iSurface, long iBorder, const KORCrvLimits& iCurveLimits,
                                                     KORMathSetOfPointsND& oInits) const
{
  const long other = 1 - iSurface;
  const auto [uMin, vMin, uMax, vMax] = KORSurSurDomainValues(_domains[other]);
  for (int f = 0; f < _frontierCount; ++f)
  {
    const FrontierEntry& entry = _frontiers[f];
    if (entry.borderIndex[iSurface] != iBorder)
      continue;
    const int otherBorder = entry.borderIndex[other];
    double t0 = 0.0;
    double t1 = 0.0;
    KORCrvLimits otherLimits;
    _borderCurves[other][otherBorder]->GetLimits(otherLimits);
    otherLimits.GetExtremities(t0, t1);
    const double ratio = (entry.param[other].GetParam() - t0) / (t1 - t0);
    const bool maximum = otherBorder % 2 == 1;
    double point[3] = {entry.param[iSurface].GetParam(), 0.0, 0.0};
    if (otherBorder >= 2)
    {
      point[1] = uMin + (uMax - uMin) * ratio;
      point[2] = maximum ? vMax : vMin;
    }
    else
    {
      point[1] = maximum ? uMax : uMin;
      point[2] = vMin + (vMax - vMin) * ratio;
    }
    oInits.AddPoint(point);
  }
  double start = 0.0;
  double end = 0.0;
  iCurveLimits.GetExtremities(start, end);
  for (const CornerEntry& entry : _corners)
  {
    if (entry.surfaceIndex != iSurface)
      continue;
    const int at = entry.corner == kBorderCorners[iBorder][0] ? 0 : entry.corner == kBorderCorners[iBorder][1] ? 1 : -1;
    if (at < 0)
      continue;
    double point[3] = {at == 0 ? start : end, 0.0, 0.0};
    entry.imageOnOther.GetParams(point[1], point[2]);
    oInits.AddPoint(point);
  }
}

void KORIntersectionSurSurGen::IntersectFrontierSurface(long iSurface, KORCurve* iCurve, KORIsoParameter iIso,
                                                        const KORSurParam& iCornerParam, long iBorder)
{
  const long other = 1 - iSurface;
  KORCrvLimits curveLimits;
  iCurve->GetLimits(curveLimits);
  KORMathSetOfPointsND inits(3);
  AdmissibleBorderInits(iSurface, iBorder, curveLimits, inits);

  KORIntersectionCrvSurMk2 intersection(_implicitFactory, iCurve, _surfaces[other]);
  intersection.SetNoPointAtConfusionExtremity();
  intersection.SetTolerance(_resolution);
  intersection.SetLimits(_domains[other]);
  if (!_searchBox.IsEmpty())
    intersection.SearchInBox(_searchBox);
  intersection.SetAdmissibleInits(inits);
  intersection.Run();

  const KORSurSurBorderTrack track = BorderTrack(iSurface, curveLimits, iIso, iCornerParam);
  intersection.BeginningPoint();
  while (intersection.NextPoint())
  {
    KORCrvParam onCurve;
    intersection.GetCurveParam(onCurve);
    KORSurParam onOther;
    intersection.GetSurfaceParam(onOther);
    double value[3] = {onCurve.GetParam(), 0., 0.};
    onOther.GetParams(value[1], value[2]);
    double x[4];
    track.Lift(value, true, x);
    // A crossing band running past the end of the border curve must not leave the working domains.
    if (IsPointValid(x) && _systemDomain->ContainsPoint(x, KOREpsg * (1.0 + _systemDomain->Width())))
      StorePointSolution(x, 1);
  }

  const KORSurSurMarchingSupport support = MarchingSupport();
  intersection.BeginningCurve();
  while (intersection.NextCurve())
  {
    const auto& confusion = static_cast<const KORMathSetOfPointsNDWithVectors&>(*intersection.GetSetOfPoints());
    if (confusion.GetNumberOfPoints() < 2)
      continue;
    std::unique_ptr<KORMathSetOfPointsNDTwoTangents> points(track.LiftConfusion(confusion));
    double largestGap = 0.0;
    double smallestGap = KORMathInfinite;
    const double* closest = points->GetPoint(0);
    for (long k = 0; k < points->GetNumberOfPoints(); ++k)
    {
      const double gap = KORSurSurSquareGap(support, points->GetPoint(k));
      largestGap = std::max(largestGap, gap);
      if (gap < smallestGap)
      {
        smallestGap = gap;
        closest = points->GetPoint(k);
      }
    }
    // A border touching the other surface stays within r of it only along the band of the contact, out
    // to r at the band's ends: the contact is a point, not a border lying on the surface.
    if (largestGap > 0.25 * _squareResolution)
    {
      if (_systemDomain->ContainsPoint(closest, KOREpsg * (1.0 + _systemDomain->Width())))
        StorePointSolution(closest, 1);
      continue;
    }
    StoreCurveSolution(NewBorderConfusion(intersection, track, points.release()));
  }
}

KORSurSurBorderTrack KORIntersectionSurSurGen::BorderTrack(long iSurface, const KORCrvLimits& iCurveLimits,
                                                           KORIsoParameter iIso, const KORSurParam& iCornerParam) const
{
  double ends[2][2];
  for (int e = 0; e < 2; ++e)
  {
    KORSurParam onBorder;
    _domains[iSurface].GetEquivalentParam(iCurveLimits, e == 0 ? iCurveLimits.GetStartParam()
                                                                : iCurveLimits.GetEndParam(),
                                          iIso, iCornerParam, onBorder);
    onBorder.GetParams(ends[e][0], ends[e][1]);
  }
  return KORSurSurBorderTrack::Between(iSurface, iCurveLimits.GetStartParam().GetParam(),
                                       iCurveLimits.GetEndParam().GetParam(), ends[0], ends[1]);
}

KORSurSurResultCurve* KORIntersectionSurSurGen::NewBorderConfusion(KORIntersectionCrvSurMk2& ioIntersection,
                                                                   const KORSurSurBorderTrack& iTrack,
                                                                   KORMathSetOfPointsNDTwoTangents* iPoints)
{
  // The curve/surface intersection knows the border's confusion exactly: a segment, or its quintic data.
  if (ioIntersection.IsLinearSol())
  {
    auto* curve = new KORSurSurResultCurveOnBorder(GetFactory(), _surfaces[0], _surfaces[1], iPoints);
    curve->SetIsALine();
    return curve;
  }
  std::unique_ptr<KORMathSetOfPointsND> data[4];
  if (iTrack.LiftQuinticData(ioIntersection, data))
  {
    auto* curve = new KORSurSurResultCurveOnBorder(GetFactory(), _surfaces[0], _surfaces[1], iPoints);
    curve->SetConstructionData(data[0].release(), data[1].release(), data[2].release(), data[3].release());
    return curve;
  }
  // Without them the track is interpolated along the implicit system, as a marched curve is.
  return new KORSurSurResultCurve(GetFactory(), _surfaces[0], _surfaces[1], iPoints, 0, _system.get(),
                                  _systemDomain.get());
}

void KORIntersectionSurSurGen::ComputeImplicitSystem()
{
  if (_system)
    return;
  ReadGlobalEquations();
  _system = std::make_unique<KORFunctionIntersectionSurSur>(_equations[0], _equations[1], _resolution, _resolution);
  _system->InitSingularSystem();
}

void KORIntersectionSurSurGen::ComputeDomain()
{
  if (_systemDomain)
    return;
  double mins[4];
  double maxs[4];
  for (long s = 0; s < 2; ++s)
    _domains[s].GetExtremities(mins[2 * s], mins[2 * s + 1], maxs[2 * s], maxs[2 * s + 1]);
  _systemDomain = std::make_unique<KORMathIntervalND>(4, mins, maxs);
}

KORSurSurMarchingSupport KORIntersectionSurSurGen::MarchingSupport()
{
  ComputeDomain();
  ComputeImplicitSystem();
  KORSurSurMarchingSupport support;
  for (long s = 0; s < 2; ++s)
  {
    support.operands[s] = _surfaces[s];
    support.representations[s] = _representations[s];
    for (int c = 0; c < 3; ++c)
      support.equations[s][c] = _equations[s][c];
  }
  support.system = _system.get();
  support.domain = _systemDomain.get();
  support.resolution = _resolution;
  return support;
}

void KORIntersectionSurSurGen::EvalPoint(const double* iX, KORMathPoint& oPoint)
{
  KOREvalSurSurPoint(MarchingSupport(), iX, oPoint);
}

long KORIntersectionSurSurGen::IsPointValid(const double* iX)
{
  return KORIsSurSurPointValid(MarchingSupport(), iX) ? 1 : 0;
}

long KORIntersectionSurSurGen::IsIdenticalPoint(const double* iX, const KORMathPoint& iP, const double* iY,
                                                const KORMathPoint& iQ, long iMode)
{
  return KORIsIdenticalSurSurPoint(MarchingSupport(), iX, iP, iY, iQ, iMode) ? 1 : 0;
}
