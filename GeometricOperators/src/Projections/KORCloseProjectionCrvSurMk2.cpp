#include "KORCloseProjectionCrvSurMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "Frame/KORTemporaryObject.h"
#include "Projections/KOREquationsProjectionCrvSur.h"
#include "Projections/KORPointProjection.h"
#include "Projections/KORProjectionGAOptimizer.h"

#include "KORCartesianPoint.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathConstants.h"
#include "KORMathInputError.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPCurve.h"
#include "KORPSpline.h"
#include "KORPlane.h"
#include "KORPointOnCurve.h"
#include "KORPointOnSurface.h"
#include "KORProjectionCrvSurResult.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <new>

// The equations of both inputs stay locked while the system that borrows their functions lives.
struct KORCloseProjectionCrvSurMk2::Equations
{
  Equations(const KORSurface* iSurface, const KORCurve* iCurve)
    : surfaceUse(iSurface), curveUse(iCurve), system(CreateEquationsProjectionCrvSur(iSurface, iCurve))
  {
  }
  KOREquationUse<KORSurface> surfaceUse;
  KOREquationUse<KORCurve> curveUse;
  std::unique_ptr<KOREquationsProjectionCrvSur> system;
};

namespace
{
double SquareDistanceUV(const double* iA, const double* iB)
{
  const double du = iA[0] - iB[0];
  const double dv = iA[1] - iB[1];
  return du * du + dv * dv;
}

KORMathPoint SurfacePointAt(const KORSurface& iSurface, const double* iUV)
{
  KORSurParam param;
  iSurface.CreateParam(iUV[0], iUV[1], param);
  KORMathPoint point;
  iSurface.EvalPoint(param, point);
  return point;
}

KORProjectionCrvSurResult* Next(const KORProjectionCrvSurResult* iResult)
{
  return static_cast<KORProjectionCrvSurResult*>(iResult->GetNext());
}

// Moves an iterator to the head of its list on the first call, then along it.
KORProjectionCrvSurResult* Advance(KORProjectionCrvSurResult* iHead, KORProjectionCrvSurResult* iIterator,
                                   bool& ioBegun)
{
  if (!ioBegun)
  {
    ioBegun = true;
    return iHead;
  }
  return iIterator ? Next(iIterator) : nullptr;
}
} // namespace

KORCloseProjectionCrvSurMk2::KORCloseProjectionCrvSurMk2(KORGeoFactory* iFactory, const KORSurface* iSurface,
                                                         const KORSurLimits* iSurfaceLimits, const KORCurve* iCurve,
                                                         const KORCrvLimits* iCurveLimits,
                                                         const KORMathDirection* iDirection, KORSkillValue iSkill)
  : KORCloseProjectionCrvSur(iFactory)
  , _surface(const_cast<KORSurface*>(iSurface))
  , _surfaceLimits(iSurfaceLimits)
  , _curve(const_cast<KORCurve*>(iCurve))
  , _curveLimits(iCurveLimits)
  , _direction(iDirection)
  , _skill(iSkill)
{
  _planar = IsPlaneSurface() && ProjectOnPlane();
  if (!_planar)
    BuildEquations();
}

KORCloseProjectionCrvSurMk2::~KORCloseProjectionCrvSurMk2() { ResetResults(); }

bool KORCloseProjectionCrvSurMk2::IsPlaneSurface() const { return _surface->IsATypeOf(KORSurfaceTypeCode::Plane); }

bool KORCloseProjectionCrvSurMk2::ProjectOnPlane()
{
  KORPCurve* pcurve = nullptr;
  if (_curve->CreateProjection(static_cast<KORPlane*>(_surface), pcurve, nullptr, nullptr) !=
        KORCurve::KORProjectionDone ||
      !pcurve)
    return false;
  _planarPCurve = pcurve;
  _curveCount = 1;
  _done = true;
  return true;
}

void KORCloseProjectionCrvSurMk2::BuildEquations()
{
  if (!_equations)
    _equations = std::make_unique<Equations>(_surface, _curve);
}

int KORCloseProjectionCrvSurMk2::Run()
{
  try
  {
    if (_planar && !_done && !ProjectOnPlane())
      _planar = false;
    if (!_done)
      ComputeBranch();
  }
  catch (const KORMathInputError&)
  {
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

void KORCloseProjectionCrvSurMk2::ComputeBranch()
{
  _planar = false;
  BuildEquations();
  KORMathIntervalND box(3);
  GetBox(box);
  double fitness = -1.0;
  if (!_hasStart)
    FindMinDistInit(box, 1e-20, fitness);
  _done = true;
  if (!_hasStart)
    return;
  KORMathSetOfPointsNDWithVectors track(3);
  March(box, fitness, track);
  if (track.GetNumberOfPoints() == 0)
    return;
  if (track.GetPoint(track.GetNumberOfPoints() - 1)[2] < track.GetPoint(0)[2])
    track.AutoInvert();
  StoreResult(track);
}

void KORCloseProjectionCrvSurMk2::March(const KORMathIntervalND& iBox, double iFitness,
                                        KORMathSetOfPointsNDWithVectors& oTrack)
{
  KOREquationsProjectionCrvSur& system = *_equations->system;
  const KORMathAttrRepartition steps = EvalSteps(iBox);
  KORMathAttrList options(steps);
  // Each march goes the way it is sent: from a start on a face of the box the way out gives the start
  // alone, and the way back the branch.
  const KORMathAttribute oneWay(AttrNotInverse);
  options.AddAttribute(oneWay);
  double tangent[3];
  if (system.EvalTangent(_start, tangent) != 0)
    return;
  try
  {
    system.Solve(iBox, _start, tangent, oTrack, &options);
  }
  catch (const KORMathInputError&)
  {
    oTrack.Reset();
    if (iFitness >= 0.0 && iFitness < KOREpsilon)
      oTrack.AddPoint(_start);
    return;
  }
  const long count = oTrack.GetNumberOfPoints();
  // A branch that closed on itself is whole already.
  if (count > 1 && SquareDistanceUV(oTrack.GetPoint(0), oTrack.GetPoint(count - 1)) <= KOREpsilon)
    return;
  const double back[3] = {-tangent[0], -tangent[1], -tangent[2]};
  KORMathSetOfPointsNDWithVectors other(3);
  try
  {
    system.Solve(iBox, _start, back, other, &options);
  }
  catch (const KORMathInputError&)
  {
    // The way forward stands on its own.
    return;
  }
  oTrack.AutoInvert();
  oTrack.AddSet(other, 1);
}

void KORCloseProjectionCrvSurMk2::StoreResult(const KORMathSetOfPointsNDWithVectors& iTrack)
{
  auto* result = new (std::nothrow) KORProjectionCrvSurResult();
  if (!result)
    KORGeoOpeThrowInputError(0x2000b, "CloseProjectionCrvSur", "Run");
  result->SetSetOfPoints(iTrack);
  result->SetDistance(-1.0);
  const long count = iTrack.GetNumberOfPoints();
  if (SquareDistanceUV(iTrack.GetPoint(0), iTrack.GetPoint(count / 2)) >= KOREpsilon)
  {
    _curves = _curves ? _curves->Add(result) : result;
    ++_curveCount;
  }
  else
  {
    _points = _points ? _points->Add(result) : result;
    ++_pointCount;
  }
}

void KORCloseProjectionCrvSurMk2::GetBox(KORMathIntervalND& oBox) const
{
  KORSurLimits surfaceLimits;
  if (_surfaceLimits)
    surfaceLimits = *_surfaceLimits;
  else
    _surface->GetLimits(surfaceLimits);
  KORCrvLimits curveLimits;
  if (_curveLimits)
    curveLimits = *_curveLimits;
  else
    _curve->GetLimits(curveLimits);
  KORSurParam low;
  KORSurParam high;
  surfaceLimits.GetLow(low);
  surfaceLimits.GetHigh(high);
  const double mins[3] = {low.GetParamU(), low.GetParamV(), curveLimits.GetLowParam()};
  const double maxs[3] = {high.GetParamU(), high.GetParamV(), curveLimits.GetHighParam()};
  oBox = KORMathIntervalND(3, mins, maxs);
}

bool KORCloseProjectionCrvSurMk2::FindMinDistInit(const KORMathIntervalND& iBox, double iReference,
                                                  double& oFitness)
{
  oFitness = -1.0;
  double start[3] = {0.0, 0.0, iBox.GetInterval(2).Middle()};
  bool found = FindInits(start);
  if (!found)
  {
    SetGAInitPoint(iBox, iReference, start, oFitness);
    found = FindInits(start);
  }
  SetInitialPoint(start);
  return found;
}

bool KORCloseProjectionCrvSurMk2::FindInits(double* ioStart) const
{
  KORGeoFactory* implicit = GetFactory()->GetImplicitGeoFactory();
  KORCrvParam param;
  _curve->CreateParam(ioStart[2], param);
  const KORMathPoint curvePoint = KORPointAt(*_curve, param);
  KORPointOnCurve* point = implicit->CreatePointOnCurve(param, _curve);
  const KORTemporaryObject pointGoes{implicit, point};
  const std::unique_ptr<KORProjectionPtSur> feet = KORNewPointProjection(implicit, point, _surface, _direction);
  // Only true feet within the limits can start the marching, not the nearest points of a border.
  KORSurLimits limits;
  if (_surfaceLimits)
  {
    limits = *_surfaceLimits;
    feet->UseLimits(&limits);
  }
  feet->SetInteriorSolutions(1);
  feet->Run();
  bool found = false;
  double best = 1e15;
  while (feet->NextPoint())
  {
    const KORSurParam foot = feet->GetParam();
    KORMathPoint surfacePoint;
    _surface->EvalPoint(foot, surfacePoint);
    const double distance = (surfacePoint - curvePoint).SquareNorm();
    if (distance < best)
    {
      best = distance;
      ioStart[0] = foot.GetParamU();
      ioStart[1] = foot.GetParamV();
      found = true;
    }
  }
  return found;
}

void KORCloseProjectionCrvSurMk2::SetGAInitPoint(const KORMathIntervalND& iBox, double iReference, double* oBest,
                                                 double& oFitness) const
{
  KORProjectionGAOptimizer optimizer(*_equations->system);
  optimizer.SetIdemFitnessCount(25);
  optimizer.SetNumParams(3);
  const double mins[3] = {iBox.GetMin(0), iBox.GetMin(1), iBox.GetMin(2)};
  const double maxs[3] = {iBox.GetMax(0), iBox.GetMax(1), iBox.GetMax(2)};
  optimizer.SetParamValLimits(mins, maxs);
  optimizer.SetFitnessReference(iReference);
  optimizer.SetProcess(3);
  optimizer.SetCrossValue(0.9);
  optimizer.SetMutatValue(1.0);
  optimizer.SetMaxNumber(200);
  optimizer.SetPopulationSize(20);
  optimizer.SetRefresh(2);
  optimizer.Minimize();
  optimizer.GetOptimumParams(oBest);
  oFitness = optimizer.GetOptimumFitness();
}

KORMathAttrRepartition KORCloseProjectionCrvSurMk2::EvalSteps(const KORMathIntervalND& iBox)
{
  const double width = iBox.Width();
  const double smaller = std::min(iBox.GetInterval(0).Width(), iBox.GetInterval(1).Width());
  return KORMathAttrRepartition(width / 3.0 * 0.001, smaller * 1e-6, smaller * 0.1);
}

void KORCloseProjectionCrvSurMk2::SetInitialPoint(const double* iPoint)
{
  std::copy(iPoint, iPoint + 3, _start);
  _hasStart = true;
}

void KORCloseProjectionCrvSurMk2::ResetInitialPoint(const double* iPoint)
{
  if (_hasStart)
    std::copy(iPoint, iPoint + 3, _start);
}

void KORCloseProjectionCrvSurMk2::ResetResults()
{
  Destroy(_points);
  Destroy(_curves);
  _points = _pointIterator = _curves = _curveIterator = _current = nullptr;
  _pointsBegun = _curvesBegun = false;
  _planarPCurve = nullptr;
  _planarCurrent = false;
  _pointCount = _curveCount = 0;
  _done = false;
}

void KORCloseProjectionCrvSurMk2::SetSurface(const KORSurface* iSurface)
{
  ResetResults();
  _equations.reset();
  _hasStart = false;
  _surface = const_cast<KORSurface*>(iSurface);
  _planar = IsPlaneSurface();
}

void KORCloseProjectionCrvSurMk2::SetCurve(const KORCurve* iCurve)
{
  ResetResults();
  _equations.reset();
  _hasStart = false;
  _curve = const_cast<KORCurve*>(iCurve);
  _planar = IsPlaneSurface();
}

void KORCloseProjectionCrvSurMk2::SetInitialPoint(const KORSurParam& iSurfaceParam, const KORCrvParam& iCurveParam)
{
  ResetResults();
  _planar = false;
  const double start[3] = {iSurfaceParam.GetParamU(), iSurfaceParam.GetParamV(), iCurveParam.GetParam()};
  SetInitialPoint(start);
}

void KORCloseProjectionCrvSurMk2::BeginningPoint()
{
  _pointIterator = nullptr;
  _pointsBegun = false;
}

void KORCloseProjectionCrvSurMk2::BeginningCurve()
{
  _curveIterator = nullptr;
  _curvesBegun = false;
}

unsigned char KORCloseProjectionCrvSurMk2::NextPoint()
{
  _pointIterator = Advance(_points, _pointIterator, _pointsBegun);
  _current = _pointIterator;
  _planarCurrent = false;
  return _current ? 1 : 0;
}

unsigned char KORCloseProjectionCrvSurMk2::NextCurve()
{
  if (_planarPCurve)
  {
    _planarCurrent = !_curvesBegun;
    _curvesBegun = true;
    return _planarCurrent ? 1 : 0;
  }
  _curveIterator = Advance(_curves, _curveIterator, _curvesBegun);
  _current = _curveIterator;
  return _current ? 1 : 0;
}

const KORProjectionCrvSurResult& KORCloseProjectionCrvSurMk2::CurrentRecord(const char* iFirst,
                                                                            const char* iCalled) const
{
  if (!_current || _planarPCurve)
    KORGeoOpeThrowInputError(0x20005, iFirst, iCalled);
  return *_current;
}

double KORCloseProjectionCrvSurMk2::CurveParamAt(const KORProjectionCrvSurResult& iResult, bool iLast) const
{
  const KORMathSetOfPointsNDWithVectors& track = iResult.GetPoints();
  return track.GetPoint(iLast ? track.GetNumberOfPoints() - 1 : 0)[2];
}

double KORCloseProjectionCrvSurMk2::GetDistance()
{
  auto& result = const_cast<KORProjectionCrvSurResult&>(CurrentRecord("NextSetOfPoints", "GetDistance"));
  if (result.GetDistance() < 0.0)
  {
    const KORMathSetOfPointsNDWithVectors& track = result.GetPoints();
    double largest = 0.0;
    for (long i = 0; i < track.GetNumberOfPoints(); ++i)
    {
      const double* x = track.GetPoint(i);
      largest = std::max(largest, (SurfacePointAt(*_surface, x) - KORPointAt(*_curve, x[2])).SquareNorm());
    }
    result.SetDistance(largest);
  }
  return std::sqrt(result.GetDistance());
}

KORPointOnSurface* KORCloseProjectionCrvSurMk2::GetPointOnSurface()
{
  const double* first = CurrentRecord("PointOnSurface", "GetPointOnSurface").GetPoints().GetPoint(0);
  KORSurParam param;
  _surface->CreateParam(first[0], first[1], param);
  return GetFactory()->CreatePointOnSurface(param, _surface);
}

KORCartesianPoint* KORCloseProjectionCrvSurMk2::GetCartesianPoint()
{
  const double* first = CurrentRecord("CartesianPoint", "GetCartesianPoint").GetPoints().GetPoint(0);
  return GetFactory()->CreateCartesianPoint(SurfacePointAt(*_surface, first));
}

KORPCurve* KORCloseProjectionCrvSurMk2::GetPCurve()
{
  if (_planarPCurve && _planarCurrent)
    return _planarPCurve;
  const KORMathSetOfPointsNDWithVectors& track = CurrentRecord("Curve", "GetCurve").GetPoints();
  return GetFactory()->CreatePSpline(&track, 0, 1, nullptr, _surface);
}

KORCurve* KORCloseProjectionCrvSurMk2::GetCurve() { return GetPCurve(); }

void KORCloseProjectionCrvSurMk2::GetLimitsOnCurve(KORCrvLimits& oLimits)
{
  const KORProjectionCrvSurResult& result = CurrentRecord("Curve", "GetLimitsOnCurve");
  _curve->GetLimits(oLimits);
  KORCrvParam end;
  _curve->CreateParam(CurveParamAt(result, false), end);
  oLimits.SetLow(end);
  _curve->CreateParam(CurveParamAt(result, true), end);
  oLimits.SetHigh(end);
}

void KORCloseProjectionCrvSurMk2::GetLimitsOnSurface(KORSurParam& oStart, KORSurParam& oEnd)
{
  const KORMathSetOfPointsNDWithVectors& track = CurrentRecord("Curve", "GetLimitsOnSurface").GetPoints();
  const double* first = track.GetPoint(0);
  const double* last = track.GetPoint(track.GetNumberOfPoints() - 1);
  _surface->CreateParam(first[0], first[1], oStart);
  _surface->CreateParam(last[0], last[1], oEnd);
}

unsigned char KORCloseProjectionCrvSurMk2::IsComplete()
{
  const KORProjectionCrvSurResult& result = CurrentRecord("Curve", "IsComplete");
  KORCrvLimits own;
  _curve->GetLimits(own);
  return std::fabs(own.GetLowParam() - CurveParamAt(result, false)) <= KOREpsg &&
             std::fabs(own.GetHighParam() - CurveParamAt(result, true)) <= KOREpsg
           ? 1
           : 0;
}

unsigned char KORCloseProjectionCrvSurMk2::IsPartial()
{
  CurrentRecord("Curve", "IsPartial");
  return IsComplete() ? 0 : 1;
}

unsigned char KORCloseProjectionCrvSurMk2::IsCompletelyOnSurface()
{
  CurrentRecord("Curve", "IsCompletelyOnSurface");
  return IsComplete() && GetDistance() <= KOREpsg ? 1 : 0;
}

unsigned char KORCloseProjectionCrvSurMk2::IsPartiallyOnSurface()
{
  CurrentRecord("Curve", "IsPartiallyOnSurface");
  return IsPartial() && GetDistance() <= KOREpsg ? 1 : 0;
}
