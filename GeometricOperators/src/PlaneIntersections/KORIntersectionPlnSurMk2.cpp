#include "KORIntersectionPlnSurMk2.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "CurveIntersections/KORIntersectionCrvSurMk2.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORGeoFactory.h"
#include "KORMathAttrMultipleDomain.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathAttrString.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathFunctionRN.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathIntervalND.h"
#include "KORMathPlane.h"
#include "KORMathAxis.h"
#include "KORPlane.h"
#include "KORRevolutionSurface.h"
#include "KORTOVOutput.h"
#include "KORSurface.h"
#include "PlaneIntersections/KORIntersectionPlnSurMk2Result.h"
#include "PlaneIntersections/KORPlnSurSupport.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurImpSur.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"

#include <algorithm>
#include <cmath>

KORIntersectionPlnSurMk2::KORIntersectionPlnSurMk2(KORGeoFactory* iFactory, KORSurface* iPlane, KORSurface* iSurface,
                                                   long iOrder, int iOffsetFlag)
  : KORIntersectionSurSurGen(iFactory, iPlane, iSurface)
  , _surface(iSurface)
  , _surfaceRep(iSurface->GetGeometricRep())
  , _plane(iPlane)
  , _planeRep(iPlane->GetGeometricRep())
  , _contour(iFactory->GetResolution(KORResolutionC0))
  , _order(iOrder)
  , _step(KORSqrtEpsilon)
  , _offsetFlag(iOffsetFlag)
{
  if (!_surfaceRep)
    _surfaceRep = _surface;
  if (!_planeRep)
    _planeRep = _plane;
  _surface->AddRef();
  _plane->AddRef();
  _plane->GetLimits(_planeLimits);
  _surface->GetLimits(_surfaceLimits);
}

KORIntersectionPlnSurMk2::~KORIntersectionPlnSurMk2()
{
  Reset();
  _surface->Unlock();
  _plane->Unlock();
  _surface->Release();
  _plane->Release();
}

// ---------------------------------------------------------------------------------------------------
// Counts and iterations.

long KORIntersectionPlnSurMk2::GetNumberOfPoints() const
{
  return _pointCount;
}

long KORIntersectionPlnSurMk2::GetNumberOfCurves() const
{
  return _contourCurveCount + _analyticCurveCount;
}

long KORIntersectionPlnSurMk2::GetNumberOfCurveSolutions() const
{
  KORTOVOutput::_std_out << " WARNING : use GetNumberOfCurves method instead of" << " GetNumberOfCurvesSolutions "
                         << KORTOVOutput::endl;
  return GetNumberOfCurves();
}

long KORIntersectionPlnSurMk2::GetNumberOfSurfaces() const
{
  return _faceCount;
}

void KORIntersectionPlnSurMk2::BeginningPoint()
{
  _currentPoint = nullptr;
}

unsigned char KORIntersectionPlnSurMk2::NextPoint()
{
  _currentPoint = _currentPoint ? _currentPoint->Next() : _pointHead;
  return _currentPoint ? 1 : 0;
}

void KORIntersectionPlnSurMk2::BeginningCurve()
{
  _currentCurve = nullptr;
  _currentContourCurve = 0;
}

unsigned char KORIntersectionPlnSurMk2::NextCurve()
{
  if (_currentCurve)
    _currentCurve = _currentCurve->Next();
  else if (_currentContourCurve == 0)
    _currentCurve = _curveHead;
  if (_currentCurve)
    return 1;
  return _currentContourCurve++ < _contourCurveCount ? 1 : 0;
}

void KORIntersectionPlnSurMk2::BeginningSurface()
{
  _currentFace = 0;
}

unsigned char KORIntersectionPlnSurMk2::NextSurface()
{
  return _currentFace++ < _faceCount ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------------
// Run.

int KORIntersectionPlnSurMk2::Run()
{
  // Emptied before any early exit, so that no answer of an earlier run survives.
  Reset();
  if (!_initExitMode)
  {
    if (_offsetFlag)
    {
      CloseRun();
      return 0;
    }
    _specialPointFlag = 0;
  }
  if (!_searchBox.IsEmpty() &&
      (BoxTest(_planeRep, _surfaceRep, _savedSurfaceLimits.get()) == 0 ||
       BoxTest(_surfaceRep, _planeRep, _savedPlaneLimits.get()) == 0))
  {
    CloseRun();
    return 0;
  }
  if (!_initExitMode && _planeDomainInside && _surfaceDomainInside)
  {
    KORMathBox surfaceBox;
    KORMathBox planeBox;
    _surface->GetBoundingBox(surfaceBox);
    _plane->GetBoundingBox(planeBox);
    if (!surfaceBox.IsIntersecting(planeBox, _resolution))
    {
      CloseRun();
      return 0;
    }
  }
  _planeCoversSurface = static_cast<short>(IsImpSurfaceInfinite());
  _surfaceRep->GetGlobalEquation(_surfaceEquations[0], _surfaceEquations[1], _surfaceEquations[2]);
  TypeOfSurface();
  if (!_fastPathDone)
    RunGeneralSearch();
  CloseRun();
  return 0;
}

void KORIntersectionPlnSurMk2::CloseRun()
{
  BeginningPoint();
  BeginningCurve();
  BeginningSurface();
}

void KORIntersectionPlnSurMk2::RunGeneralSearch()
{
  // Objects of this run only: freed on every way out, the attributes leaving the option list before they go.
  const KORMathAttrString singularity(AttrSingularity);
  const KORMathAttrString constraint(AttrConstraintOption);
  struct RunScope
  {
    KORIntersectionPlnSurMk2& self;
    ~RunScope()
    {
      delete self._borderIntersector;
      self._borderIntersector = nullptr;
      self._composed.reset();
      self._options.RemoveAttribute(AttrSingularity);
      self._options.RemoveAttribute(AttrConstraintOption);
    }
  } scope{*this};
  _options.AddAttribute(singularity);
  _options.AddAttribute(constraint);
  const double marchStep = 30.0 * _resolution;
  _surfaceDomain = std::make_unique<KORMathIntervalND>(2);
  long boundary = 1 - _planeCoversSurface;
  double planeBox[4];
  double surfaceBox[4];
  KORSurParam corners[5];
  Options(planeBox, boundary, corners, surfaceBox);
  if (!_planeEquation)
    _planeEquation = _planeRep->GetImplicitEquation();
  _composed.reset(ComposePlaneWith(_surfaceEquations));
  KORMathPlane mathPlane;
  static_cast<const KORPlane*>(_planeRep)->GetAxis(mathPlane);
  const KORMathDirection& direction = mathPlane.GetNormal();
  const double normal[3] = {direction.GetX(), direction.GetY(), direction.GetZ()};
  KORFunctionIntersectionSurImpSur system(_composed.get(), _surfaceEquations, marchStep, normal, boundary, planeBox,
                                          _planeRep);
  if (_initExitMode)
    FindInitExitSolutions(system);
  else
  {
    FindStartingPoints(corners);
    if (!_planeCoversSurface || !_surfaceDomainInside)
    {
      FindImpStartingPoints(system);
      if (_endPoints.GetNumberOfPoints() > 0 && !_reachSurfaceBoundary)
        system.SetEndPoints(_endPoints);
    }
    ElimineStartingPoints();
    FindGeneralSolutions(system);
    if (_degeneratePoints.GetNumberOfPoints() > 0)
      FindDegenSurfaceSolutions(system);
  }
  if (_loopSearch && _faceCount == 0)
    FindLoopSolutions(system);
  if (!_initExitMode)
    RemovePointsOnCurves(system);
  if (_contourCurveCount != 0)
    _pcurveCache.assign(static_cast<std::size_t>(2 * _contourCurveCount), nullptr);
  double surfaceLow[2];
  double surfaceHigh[2];
  double planeLow[2];
  double planeHigh[2];
  _surfaceLimits.GetExtremities(surfaceLow[0], surfaceLow[1], surfaceHigh[0], surfaceHigh[1]);
  _planeLimits.GetExtremities(planeLow[0], planeLow[1], planeHigh[0], planeHigh[1]);
  const double mins[4] = {surfaceLow[0], surfaceLow[1], planeLow[0], planeLow[1]};
  const double maxs[4] = {surfaceHigh[0], surfaceHigh[1], planeHigh[0], planeHigh[1]};
  _resultDomain = std::make_unique<KORMathIntervalND>(4, mins, maxs);
}

int KORIntersectionPlnSurMk2::BoxTest(const KORSurface* iA, const KORSurface* iB, const KORSurLimits* iLimits) const
{
  const KORMathFunctionRN* equation = iA->GetImplicitEquation();
  if (!equation)
    return -1;
  KORSurLimits domain;
  if (iLimits)
    domain = *iLimits;
  else
    iB->GetLimits(domain);
  const KORPlnSurPatchRange patches = KORPlnSurPatchRangeOf(domain);
  for (long i = patches.firstU; i <= patches.lastU; ++i)
    for (long j = patches.firstV; j <= patches.lastV; ++j)
    {
      KORMathBox box;
      iB->GetInternalMaxBoundingBox(i, j, box);
      if (!_searchBox.IsEmpty())
        box.SetToIntersection(_searchBox);
      if (box.IsEmpty())
        continue;
      box.Inflate(_resolution);
      double low[3];
      double high[3];
      box.GetExtremities(low[0], low[1], low[2], high[0], high[1], high[2]);
      const KORMathInterval image = equation->Eval(KORMathIntervalND(3, low, high));
      if (image.GetLow() <= 0.0 && image.GetHigh() >= 0.0)
        return 1;
    }
  return 0;
}

long KORIntersectionPlnSurMk2::IsImpSurfaceInfinite() const
{
  if (_reachSurfaceBoundary && !_reachPlaneBoundary)
    return 1;
  KORMathPoint origin;
  KORMathDirection first;
  KORMathDirection second;
  static_cast<const KORPlane*>(_planeRep)->GetAxis(origin, first, second);
  const auto frame = [&](const KORMathPoint& iPoint, double& oA, double& oB) {
    const KORMathVector offset = iPoint - origin;
    oA = offset * first;
    oB = offset * second;
  };
  double aStart = 0.0;
  double bStart = 0.0;
  double aEnd = 0.0;
  double bEnd = 0.0;
  frame(KORSurfacePointAt(*_planeRep, _planeLimits.GetStartParam()), aStart, bStart);
  frame(KORSurfacePointAt(*_planeRep, _planeLimits.GetEndParam()), aEnd, bEnd);
  KORMathBox box;
  _surface->GetBoundingBox(box);
  KORMathPoint corners[8];
  box.GetCorners(corners);
  for (const KORMathPoint& corner : corners)
  {
    double a = 0.0;
    double b = 0.0;
    frame(corner, a, b);
    if (a < aStart || b < bStart || a > aEnd || b > bEnd)
      return 0;
  }
  return 1;
}

void KORIntersectionPlnSurMk2::TypeOfSurface()
{
  using namespace KORSurfaceTypeCode;
  if (_surfaceRep->IsATypeOf(Cylinder))
    _canonicalKind = 1;
  if (_surfaceRep->IsATypeOf(TabulatedCylinder))
    _canonicalKind = 2;
  if (_surfaceRep->IsATypeOf(Cone))
    _cone = 1;
  if (_surfaceRep->IsATypeOf(Sphere))
    _sphere = 1;
  if (_surfaceRep->IsATypeOf(Revolution))
    _revolution = 1;
  if (!_canonicalKind && !_cone)
    return;
  if (!_initExitMode)
  {
    _fastPathDone = 1;
    FastPlnSur();
  }
  _loopSearch = 0;
}

void KORIntersectionPlnSurMk2::SaveLimits(std::unique_ptr<KORSurLimits>& ioSaved, const KORSurLimits& iWorking)
{
  // The saved limits are the operand's own: a later run must not save the limits it replaced.
  if (!ioSaved)
    ioSaved = std::make_unique<KORSurLimits>(iWorking);
}

void KORIntersectionPlnSurMk2::Options(double* oPlaneBox, long& ioBoundary, KORSurParam* oCorners, double* oSurfaceBox)
{
  const KORMathFunctionXY* planeEquations[3] = {nullptr, nullptr, nullptr};
  _planeRep->GetGlobalEquation(planeEquations[0], planeEquations[1], planeEquations[2]);
  _surSurSystem =
    std::make_unique<KORFunctionIntersectionSurSur>(_surfaceEquations, planeEquations, _resolution, _resolution);
  double ua = 0.0;
  double va = 0.0;
  double ub = 0.0;
  double vb = 0.0;
  _surfaceLimits.GetExtremities(ua, va, ub, vb);
  const double outline[5][2] = {{ua, va}, {ub, va}, {ub, vb}, {ua, vb}, {ua, va}};
  for (int k = 0; k < 5; ++k)
    _surfaceRep->CreateParam(outline[k][0], outline[k][1], oCorners[k]);
  oSurfaceBox[0] = ua;
  oSurfaceBox[1] = ub;
  oSurfaceBox[2] = va;
  oSurfaceBox[3] = vb;
  *_surfaceDomain = KORPlnSurDomainOf(_surfaceLimits);
  _planeLimits.GetExtremities(oPlaneBox[0], oPlaneBox[2], oPlaneBox[1], oPlaneBox[3]);
  const auto takeMaximalSurfaceLimits = [&] {
    SaveLimits(_savedSurfaceLimits, _surfaceLimits);
    _surface->GetMaxLimits(_surfaceLimits);
  };
  if (_reachPlaneBoundary && _reachSurfaceBoundary)
  {
    takeMaximalSurfaceLimits();
    _maxDomain = std::make_unique<KORMathIntervalND>(KORPlnSurDomainOf(_surfaceLimits));
    const long sizes[1] = {1};
    _multipleDomain = std::make_unique<KORMathAttrMultipleDomain>(1, sizes, 1, 1, *_maxDomain);
    _options.AddAttribute(_multipleDomain.get());
    ioBoundary = 1;
  }
  else if (_reachPlaneBoundary)
  {
    takeMaximalSurfaceLimits();
    const double width = 0.5 * _surfaceDomain->Width();
    const double smaller = std::min(ub - ua, vb - va);
    _repartition = std::make_unique<KORMathAttrRepartition>(0.001 * width, 1e-6 * smaller, 0.1 * width);
    ioBoundary = 1;
    *_surfaceDomain = KORPlnSurDomainOf(_surfaceLimits);
    _options.AddAttribute(_repartition.get());
  }
  else if (_reachSurfaceBoundary)
  {
    ioBoundary = 0;
    SaveLimits(_savedPlaneLimits, _planeLimits);
    _plane->GetMaxLimits(_planeLimits);
  }
  else if (!_savedSurfaceLimits)
  {
    if (_revolution && !_initExitMode && _planeCoversSurface)
    {
      KORMathAxis axis;
      static_cast<const KORRevolutionSurface*>(_surfaceRep)->GetAxis(axis);
      KORMathPlane plane;
      static_cast<const KORPlane*>(_planeRep)->GetAxis(plane);
      if (KORMathVector(axis.GetThirdDirection()).IsParallel(KORMathVector(plane.GetNormal())))
      {
        _loopSearch = 0;
        _singleBorder = 1;
      }
    }
  }
  else
  {
    _repartition =
      std::make_unique<KORMathAttrRepartition>(30.0 * _resolution, _resolution, 0.05 * _surfaceDomain->Width());
    _options.AddAttribute(_repartition.get());
    ioBoundary = 1;
  }
}
