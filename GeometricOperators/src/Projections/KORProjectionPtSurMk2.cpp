#include "KORProjectionPtSurMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "Frame/KOROperatorCreation.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORCartesianPoint.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathBox2D.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORPoint.h"
#include "KORProcOffsetSurface.h"
#include "KORProjectionPtSurResult.h"
#include "KORRevolutionSurface.h"
#include "KORSurface.h"
#include "KORError.h"
#include "Projections/KORNormalFeetSearch.h"
#include "Projections/KORNormalProjectionPtRevol.h"
#include "Projections/KORProjectionInDirectionPtSurMk2.h"

#include <cmath>
#include <new>

KORProjectionPtSurMk2::KORProjectionPtSurMk2(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                             const KORMathDirection* iDirection, KORSkillValue iSkill)
  : KORProjectionPtSur(iFactory), _point(iPoint), _surface(iSurface), _direction(iDirection), _skill(iSkill)
{
  iPoint->GetMathPoint(_coordinates);
}

KORProjectionPtSurMk2::~KORProjectionPtSurMk2()
{
  Reset();
  Destroy(_spare);
}

void KORProjectionPtSurMk2::Reset()
{
  for (KORProjectionPtSurResult** list : {&_points, &_curves, &_surfaces})
    while (KORProjectionPtSurResult* node = *list)
    {
      *list = static_cast<KORProjectionPtSurResult*>(node->GetNext());
      node->SetNext(_spare);
      _spare = node;
    }
  _numberOfPoints = _numberOfCurves = _numberOfSurfaces = 0;
  BeginningAll();
}

void KORProjectionPtSurMk2::BeginningAll()
{
  BeginningPoint();
  BeginningCurve();
  BeginningSurface();
}

KORSurLimits KORProjectionPtSurMk2::Domain() const
{
  if (_domain)
    return *_domain;
  KORSurLimits limits;
  _surface->GetLimits(limits);
  return limits;
}

void KORProjectionPtSurMk2::StorePoint(const KORSurParam& iParam, double iSquaredDistance)
{
  KORProjectionPtSurResult* node = _spare;
  if (node)
  {
    _spare = static_cast<KORProjectionPtSurResult*>(node->GetNext());
    node->SetParam(iParam);
    node->SetDistance(iSquaredDistance);
  }
  else if (!(node = new (std::nothrow) KORProjectionPtSurResult(iParam, iSquaredDistance)))
    KORResourceError(0x20001).Throw(__FILE__, __LINE__);
  node->SetNext(_points);
  _points = node;
  ++_numberOfPoints;
}

bool KORProjectionPtSurMk2::HasPointNear(const KORMathPoint& iPoint, double iTolerance) const
{
  for (const KOROperatorResult* node = _points; node; node = node->GetNext())
    if (KORSurfacePointAt(*_surface, static_cast<const KORProjectionPtSurResult*>(node)->GetParam())
          .SquareDistanceTo(iPoint) < iTolerance * iTolerance)
      return true;
  return false;
}

void KORProjectionPtSurMk2::CheckFiniteInput(const KORMathPoint& iPoint) const
{
  KORCheckFinite(iPoint, "Run", "KORProjectionPtSur");
  if (_direction)
    KORCheckFinite({_direction->GetX(), _direction->GetY(), _direction->GetZ()}, "KORMathDirection", "Run",
                   "KORProjectionPtSur");
}

int KORProjectionPtSurMk2::Run()
{
  CheckFiniteInput(_coordinates);
  Reset();
  const double tolerance = GetFactory()->GetResolution(KORResolutionC0);
  const KORSurLimits domain = Domain();
  if (_direction)
    RunInDirection(domain);
  else if (!RunNormal(domain, tolerance))
  {
    BeginningAll();
    return 0;
  }
  if (!_interiorOnly)
    RunOnBoundaries(domain, tolerance);
  BeginningAll();
  return 0;
}

void KORProjectionPtSurMk2::RunInDirection(const KORSurLimits& iDomain)
{
  _directionVector = *_direction;
  if (_pointSet.GetNumberOfPoints() == 0)
    _pointSet.AddPoint(_coordinates);
  if (!_inDirection)
    _inDirection =
      std::make_unique<KORProjectionInDirectionPtSurMk2>(GetFactory(), &_directionVector, &_pointSet, _surface);
  else
    _inDirection->SetDirection(&_directionVector);
  _inDirection->Run();
  double uMin, vMin, uMax, vMax;
  iDomain.GetExtremities(uMin, vMin, uMax, vMax);
  const long count = _inDirection->GetNumberOfPoints(0);
  for (long i = 0; i < count; ++i)
  {
    double uvw[3];
    _inDirection->GetPointOnLocalAxis(uvw, 0, i);
    if (uvw[0] < uMin || uvw[0] > uMax || uvw[1] < vMin || uvw[1] > vMax)
      continue;
    KORSurParam param;
    _surface->GetStartLimit(param);
    param.SetParamU(uvw[0]);
    param.SetParamV(uvw[1]);
    StorePoint(param, uvw[2] * uvw[2]);
  }
}

bool KORProjectionPtSurMk2::RunNormal(const KORSurLimits& iDomain, double iTolerance)
{
  const KORSurface* representation = _surface->GetGeometricRep();
  if (!representation)
    representation = _surface;
  if (representation->IsATypeOf(KORSurfaceTypeCode::ProcOffset))
    representation = static_cast<const KORProcOffsetSurface*>(representation)->GetReference();
  if (representation->IsATypeOf(KORSurfaceTypeCode::Revolution))
  {
    _numberOfPoints += KORNormalProjectionPtRevol(_coordinates, *_surface,
                                                  *static_cast<const KORRevolutionSurface*>(representation), iDomain,
                                                  iTolerance, _points);
    return false;
  }
  if (!_feet)
    _feet = std::make_unique<KORNormalFeetSearch>();
  KORSurParam low, high;
  iDomain.GetExtremities(low, high);
  {
    const KOREquationUse<KORSurface> use(_surface);
    _feet->Run(_coordinates, _surface, low, high, iTolerance);
  }
  for (const KORSurParam& foot : _feet->GetFeet())
    StorePoint(foot, KORSurfacePointAt(*_surface, foot).SquareDistanceTo(_coordinates));
  return true;
}

void KORProjectionPtSurMk2::RunOnBoundaries(const KORSurLimits& iDomain, double iTolerance)
{
  if (!_feet)
    _feet = std::make_unique<KORNormalFeetSearch>();
  _feet->RunOnBorders(GetFactory(), _coordinates, _surface, iDomain, _direction, iTolerance);
  for (const KORSurParam& foot : _feet->GetFeet())
  {
    const KORMathPoint place = KORSurfacePointAt(*_surface, foot);
    if (!HasPointNear(place, iTolerance))
      StorePoint(foot, place.SquareDistanceTo(_coordinates));
  }
}

double KORProjectionPtSurMk2::GetDistance() const
{
  CheckCurrentPoint("NextPoint", "GetDistance");
  return std::sqrt(_currentPoint->GetDistance());
}

long KORProjectionPtSurMk2::GetNumberOfPoints() const { return _numberOfPoints; }
void KORProjectionPtSurMk2::BeginningPoint() { _currentPoint = nullptr; }

namespace
{
// The cursor's next node: the head when clear.
unsigned char Advance(KORProjectionPtSurResult*& ioCursor, KORProjectionPtSurResult* iHead)
{
  ioCursor = ioCursor ? static_cast<KORProjectionPtSurResult*>(ioCursor->GetNext()) : iHead;
  return ioCursor != nullptr;
}
} // namespace

unsigned char KORProjectionPtSurMk2::NextPoint() { return Advance(_currentPoint, _points); }

KORCartesianPoint* KORProjectionPtSurMk2::GetCartesianPoint() const
{
  CheckCurrentPoint("CartesianPoint", "GetCartesianPoint");
  KORMathPoint point;
  _surface->EvalPoint(_currentPoint->GetParam(), point);
  return GetFactory()->CreateCartesianPoint(point);
}

KORPointOnSurface* KORProjectionPtSurMk2::GetPointOnSurface() const
{
  CheckCurrentPoint("PointOnSurface", "GetPointOnSurface");
  return GetFactory()->CreatePointOnSurface(_currentPoint->GetParam(), _surface);
}

KORSurParam KORProjectionPtSurMk2::GetParam() const
{
  CheckCurrentPoint("NextPoint", "GetParam");
  return _currentPoint->GetParam();
}

long KORProjectionPtSurMk2::GetNumberOfCurves() const { return _numberOfCurves; }
void KORProjectionPtSurMk2::BeginningCurve() { _currentCurve = nullptr; }
unsigned char KORProjectionPtSurMk2::NextCurve() { return Advance(_currentCurve, _curves); }
long KORProjectionPtSurMk2::GetNumberOfSurfaces() const { return _numberOfSurfaces; }
void KORProjectionPtSurMk2::BeginningSurface() { _currentSurface = nullptr; }
unsigned char KORProjectionPtSurMk2::NextSurface() { return Advance(_currentSurface, _surfaces); }

KORSurLimits KORProjectionPtSurMk2::GetSurfaceLimits() const
{
  if (!_currentSurface)
    KORGeoOpeThrowInputError(0x20005, "ListOfPointOnSurface", "GetSurfaceBoundary");
  return _currentSurface->GetLimits();
}

void KORProjectionPtSurMk2::UseLimits(KORSurLimits* iLimits)
{
  if (iLimits)
    _domain = *iLimits;
}

void KORProjectionPtSurMk2::SetInteriorSolutions(unsigned char iInteriorOnly) { _interiorOnly = iInteriorOnly; }

void KORProjectionPtSurMk2::CheckCurrentPoint(const char* iFirst, const char* iAccessor) const
{
  if (!_currentPoint)
    KORGeoOpeThrowInputError(0x20005, iFirst, iAccessor);
}
