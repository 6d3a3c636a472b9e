#include "KORPtSur.h"

#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"
#include "Frame/KOROperatorCreation.h"

#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"
#include "KORPoint.h"
#include "KORPointOnSurface.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <utility>

KORPtSur::KORPtSur(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface)
  : _factory(iFactory), _point(iPoint), _surface(iSurface), _representation(iSurface->GetGeometricRep()),
    _points(1), _absoluteMinimum(KORMathInfinite)
{
  if (!_representation)
    _representation = iSurface;
  iSurface->GetLimits(_limits);
}

KORPtSur::~KORPtSur() = default;

long KORPtSur::GetNumberOfPoints() const { return _numberOfPoints; }
void KORPtSur::BeginningPoint() { _currentPoint = -1; }
bool KORPtSur::NextPoint() { return ++_currentPoint < _numberOfPoints; }
long KORPtSur::GetNumberOfCurves() const { return static_cast<long>(_curves.size()); }
void KORPtSur::BeginningCurve() { _currentCurve = -1; }
bool KORPtSur::NextCurve() { return ++_currentCurve < GetNumberOfCurves(); }
long KORPtSur::GetNumberOfSurfaces() const { return static_cast<long>(_surfaces.size()); }
void KORPtSur::BeginningSurface() { _currentSurface = -1; }
bool KORPtSur::NextSurface() { return ++_currentSurface < GetNumberOfSurfaces(); }

const KORPtSur::PointRecord& KORPtSur::SelectedPoint(const char* iAccessor) const
{
  if (_numberOfPoints == 0)
    KORGeoOpeThrowInputError(0x20005, "NextPoint", iAccessor);
  if (_bestSolution || _currentPoint < 0 || _currentPoint >= _numberOfPoints)
    return _points[0];
  return _points[static_cast<size_t>(_currentPoint)];
}

void KORPtSur::GetSurParam(KORSurParam& oParam) const { oParam = SelectedPoint("GetSurParam").param; }

KORPointOnSurface* KORPtSur::GetPointOnSurface() const
{
  KORSurParam param;
  GetSurParam(param);
  return _factory->CreatePointOnSurface(param, _surface);
}

double KORPtSur::GetDistance() const
{
  const PointRecord& solution = SelectedPoint("GetDistance");
  if (std::isfinite(solution.squaredDistance))
    return std::sqrt(solution.squaredDistance);
  // A distance beyond the square root of the largest double: measured again without squaring.
  KORMathPoint foot;
  _surface->EvalPoint(solution.param, foot);
  const KORMathVector gap = _point - foot;
  return std::hypot(gap.GetX(), gap.GetY(), gap.GetZ());
}

void KORPtSur::CheckFiniteInput(const char* iOperator) const
{
  KORCheckFinite(_point, "Run", iOperator);
  if (_maximumValueSet)
    KORCheckFinite({_maximumValue}, "Tolerance", "Run", iOperator);
}
double KORPtSur::GetAbsoluteMinDistance() const { return std::sqrt(_absoluteMinimum); }
long KORPtSur::GetSignature() const { return SelectedPoint("GetSignature").signature; }
bool KORPtSur::IsAnInteriorSolution() const { return _interiorSolution; }

void KORPtSur::SetPoint(const KORMathPoint& iPoint)
{
  Reset();
  _initialised = false;
  _point = iPoint;
}

void KORPtSur::SetPoint(KORPoint* iPoint)
{
  Reset();
  _initialised = false;
  iPoint->GetMathPoint(_point);
}

void KORPtSur::SetLimits(const KORSurLimits& iLimits)
{
  Reset();
  _limits = iLimits;
}

void KORPtSur::SetBestSolution(bool iBest) { _bestSolution = iBest; }

void KORPtSur::SetMaximumValue(double iMaximum)
{
  _maximumValue = iMaximum;
  _maximumValueSet = true;
}

void KORPtSur::SetInteriorSolutions(bool iInteriorOnly) { _interiorSolutions = iInteriorOnly; }
bool KORPtSur::IsInteriorMode() const { return _interiorSolutions; }
void KORPtSur::SetFastMode(bool iFast) { _fastMode = iFast; }

void KORPtSur::SetPointAndInit(const KORMathPoint& iPoint, const KORSurParam& iStart)
{
  Reset();
  _point = iPoint;
  _startParam = iStart;
  _initialised = true;
}

void KORPtSur::SetProjMode(bool iProjection) { _projectionMode = iProjection; }

void KORPtSur::SetBox(KORMathBox& iBox)
{
  Reset();
  _box = iBox;
  _boxSet = true;
}

void KORPtSur::SetDirection(KORMathDirection*) { KORGeoThrow(KORGeoOpInError(12u)); }

void KORPtSur::SortPointSolution()
{
  if (_numberOfPoints == 2)
  {
    double ua, va, ub, vb;
    _points[0].param.GetParams(ua, va);
    _points[1].param.GetParams(ub, vb);
    if (!(vb >= va && ub >= ua))
      std::swap(_points[0], _points[1]);
    return;
  }
  if (_numberOfPoints != 4 || !AreSeamTwins())
    return;
  double umin, vmin, umax, vmax;
  _limits.GetExtremities(umin, vmin, umax, vmax);
  const double corners[4][2] = {{umin, vmin}, {umin, vmax}, {umax, vmax}, {umax, vmin}};
  for (int i = 0; i < 4; ++i)
    _points[static_cast<size_t>(i)].param.SetParam(corners[i][0], corners[i][1]);
}

bool KORPtSur::AreSeamTwins() const
{
  const double tolerance = MergingTolerance();
  KORMathPoint first;
  _surface->EvalPoint(_points[0].param, first);
  for (size_t i = 1; i < 4; ++i)
  {
    KORMathPoint other;
    _surface->EvalPoint(_points[i].param, other);
    if (first.SquareDistanceTo(other) > tolerance * tolerance)
      return false;
  }
  return true;
}

double KORPtSur::MergingTolerance() const { return 2. * (_maximumValueSet ? _maximumValue : KOREpsg); }

void KORPtSur::Reset()
{
  _numberOfPoints = 0;
  _currentPoint = -1;
  _absoluteMinimum = KORMathInfinite;
}

bool KORPtSur::IsConfused(const KORSurParam& iNew, const KORSurParam& iStored, double iTolerance) const
{
  KORConfusionPtOnSurPtOnSurMk2 confusion(iNew, iStored, _surface, iTolerance);
  confusion.Run();
  return confusion.GetConfusion() != 0;
}

void KORPtSur::StorePointSolution(const KORSurParam& iParam, double iSquaredDistance, long iSignature)
{
  _absoluteMinimum = std::min(_absoluteMinimum, iSquaredDistance);
  if (_bestSolution)
  {
    _points[0] = {iParam, iSquaredDistance, iSignature};
    _numberOfPoints = 1;
    return;
  }
  const double tolerance = MergingTolerance();
  for (long k = 0; k < _numberOfPoints; ++k)
  {
    PointRecord& stored = _points[static_cast<size_t>(k)];
    if (!IsConfused(iParam, stored.param, tolerance))
      continue;
    if (iSquaredDistance <= stored.squaredDistance)
      stored = {iParam, iSquaredDistance, iSignature};
    return;
  }
  if (_numberOfPoints == static_cast<long>(_points.size()))
    _points.resize(2 * _points.size() + 1);
  _points[static_cast<size_t>(_numberOfPoints++)] = {iParam, iSquaredDistance, iSignature};
}

void KORPtSur::ClearSolutions()
{
  Reset();
  _curves.clear();
  _surfaces.clear();
  _currentCurve = -1;
  _currentSurface = -1;
}

void KORPtSur::StoreCrvSolution(KORCurve* iCurve, double iSquaredDistance, long iSignature)
{
  _curves.push_back({iCurve, iSquaredDistance, iSignature});
}

void KORPtSur::StoreSurfSolution(KORSurface* iSurface, double iSquaredDistance, long iSignature)
{
  _surfaces.push_back({iSurface, iSquaredDistance, iSignature});
}
