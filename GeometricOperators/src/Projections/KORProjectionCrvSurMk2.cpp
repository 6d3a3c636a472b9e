#include "KORProjectionCrvSurMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCartesianPoint.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathInputError.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORPCurve.h"
#include "KORProjectionCrvSurResult.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "Projections/KOREquationsProjectionCrvSur.h"

#include <cmath>

namespace
{
std::unique_ptr<KORSurLimits> SurfaceLimitsOf(const KORSurface* iSurface, const KORSurLimits* iLimits)
{
  auto limits = std::make_unique<KORSurLimits>();
  if (iLimits)
    *limits = *iLimits;
  else
    iSurface->GetLimits(*limits);
  return limits;
}

std::unique_ptr<KORCrvLimits> CurveLimitsOf(const KORCurve* iCurve, const KORCrvLimits* iLimits)
{
  auto limits = std::make_unique<KORCrvLimits>();
  if (iLimits)
    *limits = *iLimits;
  else
    iCurve->GetLimits(*limits);
  return limits;
}

bool IsPlane(const KORSurface* iSurface) { return iSurface->IsATypeOf(KORSurfaceTypeCode::Plane) != 0; }

// Frees a chain of solutions, each node after reading its next.
void FreeChain(KORProjectionCrvSurResult*& ioHead)
{
  while (ioHead)
  {
    auto* next = static_cast<KORProjectionCrvSurResult*>(ioHead->GetNext());
    delete ioHead;
    ioHead = next;
  }
}
} // namespace

KORProjectionCrvSurMk2::KORProjectionCrvSurMk2(KORGeoFactory* iFactory, KORSurface* iSurface,
                                               KORSurLimits* iSurfaceLimits, KORCurve* iCurve,
                                               KORCrvLimits* iCurveLimits, KORMathDirection* iDirection,
                                               KORSkillValue iSkill)
  : KORProjectionCrvSur(iFactory),
    _closedFormMode(IsPlane(iSurface) ? 1 : 0),
    _surface(iSurface),
    _surfaceLimits(SurfaceLimitsOf(iSurface, iSurfaceLimits)),
    _curve(iCurve),
    _curveLimits(CurveLimitsOf(iCurve, iCurveLimits)),
    _direction(iDirection),
    _skill(iSkill),
    _resolution(iFactory->GetResolution()),
    _implicitFactory(iFactory->GetImplicitGeoFactory())
{
}

KORProjectionCrvSurMk2::~KORProjectionCrvSurMk2()
{
  ResetResults();
  _system.reset();
  CloseEquations();
}

int KORProjectionCrvSurMk2::Run()
{
  ResetResults();
  ResetDomains();
  // The last start of a former run is no start of the caller's: only a given one leads the run.
  if (_givenStart)
    SetInitialPoint(_givenStart->data());
  else
    _start.reset();
  return RunQuietly(_closedFormMode && !_direction);
}

int KORProjectionCrvSurMk2::RunOnGeneric() { return RunQuietly(false); }

int KORProjectionCrvSurMk2::RunQuietly(bool iClosedForm)
{
  try
  {
    if (!iClosedForm || !RunOnCanonicalProj())
      RunOnGenericProj(1);
  }
  catch (const KORMathInputError&)
  {
    // A numerical failure ends the run with what was found.
  }
  catch (...)
  {
    BeginningPoint();
    BeginningCurve();
    throw;
  }
  BeginningPoint();
  BeginningCurve();
  return 0;
}

// Iteration

unsigned char KORProjectionCrvSurMk2::NextPoint()
{
  _pointIterator = _pointIterator ? static_cast<KORProjectionCrvSurResult*>(_pointIterator->GetNext()) : _pointHead;
  if (!_pointIterator)
    return 0;
  _current = _pointIterator;
  return 1;
}

unsigned char KORProjectionCrvSurMk2::NextCurve()
{
  if (_curveIterator)
  {
    _curveIterator = static_cast<KORProjectionCrvSurResult*>(_curveIterator->GetNext());
    _currentPCurve = nullptr;
  }
  else
    _curveIterator = _curveHead;
  if (!_curveIterator)
    return 0;
  _current = _curveIterator;
  return 1;
}

// Queries

void KORProjectionCrvSurMk2::CheckCurrent(const char* iFirst, const char* iAccessor, bool iRefusedInClosedForm) const
{
  if (!_current || (iRefusedInClosedForm && _closedFormMode))
    KORGeoOpeThrowInputError(0x20005, iFirst, iAccessor);
}

const double* KORProjectionCrvSurMk2::CurrentTriple(bool iLast) const
{
  const Track& track = _current->GetPoints();
  return track.GetPoint(iLast ? track.GetNumberOfPoints() - 1 : 0);
}

KORPointOnSurface* KORProjectionCrvSurMk2::GetPointOnSurface()
{
  CheckCurrent("PointOnSurface", "GetPointOnSurface", true);
  const double* uvt = CurrentTriple(false);
  KORSurParam param;
  _surface->CreateParam(uvt[0], uvt[1], param);
  return GetFactory()->CreatePointOnSurface(param, _surface);
}

KORCartesianPoint* KORProjectionCrvSurMk2::GetCartesianPoint()
{
  CheckCurrent("CartesianPoint", "GetCartesianPoint", true);
  const double* uvt = CurrentTriple(false);
  KORMathPoint point;
  SurfacePoint(uvt[0], uvt[1], point);
  return GetFactory()->CreateCartesianPoint(point);
}

KORCurve* KORProjectionCrvSurMk2::GetCurve() { return GetPCurve(); }

void KORProjectionCrvSurMk2::GetLimitsOnCurve(KORCrvLimits& oLimits)
{
  CheckCurrent("Curve", "GetLimitsOnCurve", false);
  // A closed-form solution without a stretch of its own projects the whole range.
  if (_closedFormMode && _current->GetPoints().GetNumberOfPoints() == 0)
  {
    oLimits = *_curveLimits;
    return;
  }
  _curve->GetLimits(oLimits);
  const double first = CurrentTriple(false)[2];
  const double last = CurrentTriple(true)[2];
  KORCrvParam low;
  KORCrvParam high;
  _curve->CreateParam(std::fmin(first, last), low);
  _curve->CreateParam(std::fmax(first, last), high);
  oLimits.SetLow(low);
  oLimits.SetHigh(high);
}

void KORProjectionCrvSurMk2::GetLimitsOnCurve(KORCrvParam& oLow, KORCrvParam& oHigh)
{
  KORCrvLimits limits;
  GetLimitsOnCurve(limits);
  limits.GetExtremities(oLow, oHigh);
}

void KORProjectionCrvSurMk2::GetLimitsOnProjection(KORCrvLimits& oLimits)
{
  if (!_current || !_currentPCurve)
    KORGeoOpeThrowInputError(0x20005, "Curve", "GetLimitsOnProjection");
  _currentPCurve->GetLimits(oLimits);
}

void KORProjectionCrvSurMk2::GetLimitsOnProjection(KORCrvParam& oLow, KORCrvParam& oHigh)
{
  KORCrvLimits limits;
  GetLimitsOnProjection(limits);
  limits.GetExtremities(oLow, oHigh);
  if (_reversed)
    std::swap(oLow, oHigh);
}

void KORProjectionCrvSurMk2::GetLimitsOnSurface(KORSurParam& oFirst, KORSurParam& oLast)
{
  CheckCurrent("Curve", "GetLimitsOnSurface", true);
  const double* first = CurrentTriple(false);
  const double* last = CurrentTriple(true);
  _surface->CreateParam(first[0], first[1], oFirst);
  _surface->CreateParam(last[0], last[1], oLast);
}

unsigned char KORProjectionCrvSurMk2::IsComplete()
{
  CheckCurrent("Curve", "IsComplete", true);
  KORCrvLimits own;
  _curve->GetLimits(own);
  return std::fabs(own.GetLowParam() - CurrentTriple(false)[2]) <= KOREpsg &&
             std::fabs(own.GetHighParam() - CurrentTriple(true)[2]) <= KOREpsg
           ? 1
           : 0;
}

unsigned char KORProjectionCrvSurMk2::IsPartial()
{
  CheckCurrent("Curve", "IsPartial", true);
  return IsComplete() ? 0 : 1;
}

unsigned char KORProjectionCrvSurMk2::IsCompletelyOnSurface()
{
  CheckCurrent("Curve", "IsCompletelyOnSurface", true);
  return IsComplete() && GetDistance() <= KOREpsg ? 1 : 0;
}

unsigned char KORProjectionCrvSurMk2::IsPartiallyOnSurface()
{
  CheckCurrent("Curve", "IsPartiallyOnSurface", true);
  return IsPartial() && GetDistance() <= KOREpsg ? 1 : 0;
}

// Options

void KORProjectionCrvSurMk2::DropForNewInput(const KORSurface* iSurface)
{
  _system.reset();
  _start.reset();
  // The previous inputs' equations go with them, whatever the new inputs are.
  CloseEquations();
  _closedFormMode = IsPlane(iSurface) && !_segmentMode ? 1 : 0;
  ResetResults();
  _segmentMode = 0;
  _specialResult = 0;
  _reversed = 0;
  ResetDomains();
}

void KORProjectionCrvSurMk2::SetSurface(KORSurface* iSurface)
{
  if (!iSurface)
    KORGeoOpeThrowInputError(0x2000b, "KORProjectionCrvSur", "KORSurface");
  DropForNewInput(iSurface);
  _surface = iSurface;
  _surface->GetLimits(*_surfaceLimits);
  _surfaceBoxSet = false;
}

void KORProjectionCrvSurMk2::SetCurve(KORCurve* iCurve)
{
  if (!iCurve)
    KORGeoOpeThrowInputError(0x2000b, "KORProjectionCrvSur", "KORCurve");
  DropForNewInput(_surface);
  _curve = iCurve;
  _curve->GetLimits(*_curveLimits);
  _curveBoxSet = false;
}

void KORProjectionCrvSurMk2::SetLimits(KORCrvLimits* iLimits)
{
  if (iLimits)
    *_curveLimits = *iLimits;
}

void KORProjectionCrvSurMk2::SetLimits(KORSurLimits* iLimits)
{
  if (iLimits)
    *_surfaceLimits = *iLimits;
}

void KORProjectionCrvSurMk2::SetInitialPoint(const KORSurParam& iSurParam, const KORCrvParam& iCrvParam)
{
  DropForNewInput(_surface);
  _closedFormMode = 0;
  const double start[3] = {iSurParam.GetParamU(), iSurParam.GetParamV(), iCrvParam.GetParam()};
  SetInitialPoint(start);
  _givenStart = std::array<double, 3>{start[0], start[1], start[2]};
}

void KORProjectionCrvSurMk2::ResetInitialPoint()
{
  _start.reset();
  _givenStart.reset();
}

void KORProjectionCrvSurMk2::SetInitialPoint(const double* iStart)
{
  _start = std::array<double, 6>{iStart[0], iStart[1], iStart[2], 0., 0., 0.};
}

void KORProjectionCrvSurMk2::ResetInitialPoint(const double* iStart)
{
  if (!iStart)
  {
    _start.reset();
    return;
  }
  if (!_start)
    SetInitialPoint(iStart);
  for (int i = 0; i < 3; ++i)
    (*_start)[i] = iStart[i];
}

void KORProjectionCrvSurMk2::SetBoxes(KORMathBox iSurfaceBox, KORMathBox iCurveBox)
{
  _surfaceBox = iSurfaceBox;
  _curveBox = iCurveBox;
  _surfaceBoxSet = true;
  _curveBoxSet = true;
}

// Results and domains

void KORProjectionCrvSurMk2::ResetResults()
{
  FreeChain(_pointHead);
  FreeChain(_curveHead);
  _pointIterator = nullptr;
  _curveIterator = nullptr;
  _current = nullptr;
  _currentPCurve = nullptr;
  _pointCount = 0;
  _curveCount = 0;
  _trackResultCount = 0;
}

void KORProjectionCrvSurMk2::ResetDomains()
{
  _domain.reset();
  _domainStore.reset();
  _domainKinds.clear();
  _extraDomains = 0;
  _domainIndex = 0;
}

void KORProjectionCrvSurMk2::OpenEquations()
{
  if (!_surfaceEquations)
    _surfaceEquations = std::make_unique<KOREquationUse<KORSurface>>(_surface);
  if (!_curveEquations)
    _curveEquations = std::make_unique<KOREquationUse<KORCurve>>(_curve);
}

void KORProjectionCrvSurMk2::CloseEquations()
{
  _system.reset();
  _surfaceEquations.reset();
  _curveEquations.reset();
}

void KORProjectionCrvSurMk2::SurfacePoint(double iU, double iV, KORMathPoint& oPoint) const
{
  KORSurParam param;
  _surface->CreateParam(iU, iV, param);
  _surface->EvalPoint(param, oPoint);
}

void KORProjectionCrvSurMk2::CurvePoint(double iT, KORMathPoint& oPoint) const { oPoint = KORPointAt(*_curve, iT); }
