#include "CurveIntersections/KORIntersectionCrvSurMk2.h"

#include "Analysis/KOREquationUse.h"
#include "EdgeCurves/KOREdgeCurveComputationMk2.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCone.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KORElementarySurface.h"
#include "KOREllipse.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORGeometryKind.h"
#include "KORInclusionPtSurImp.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPSpline.h"
#include "KORPlane.h"
#include "KORSphere.h"
#include "KORSurface.h"
#include "KORTorus.h"

#include <cmath>
#include <optional>

KORIntersectionCrvSurMk2::KORIntersectionCrvSurMk2(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface)
  : KORIntersectionCrvSur(iFactory), _curve(iFactory, iCurve), _surface(iSurface)
{
  Initialize();
}

KORIntersectionCrvSurMk2::KORIntersectionCrvSurMk2(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                   const KORSurParam& iParam1, const KORSurParam& iParam2,
                                                   KORSurface* iSurface2)
  : KORIntersectionCrvSur(iFactory), _curve(iFactory, iSurface1, iParam1, iParam2), _surface(iSurface2)
{
  Initialize();
}

KORIntersectionCrvSurMk2::~KORIntersectionCrvSurMk2() = default;

void KORIntersectionCrvSurMk2::Initialize()
{
  KORGeoFactory* factory = GetFactory();
  TakeSurface(_surface);
  _tolerance = factory->GetResolution();
  _implicitFactory = factory->GetImplicitGeoFactory();
  _hasRun = 0;
  _elimination = 1;
  _findExtremities = 1;
  _waitingForLAT = 0;
  _confusionBetweenZeros = 1;
  _noPointAtConfusionExtremity = 0;
  _admissibleInits = 0;
  _extremitiesAdjust = 0;
  _pcurve = nullptr;
  Reset();
}

// The representation is what the closed forms and the inclusion read; its own interface is found here
// once, not at each run.
void KORIntersectionCrvSurMk2::TakeSurface(KORSurface* iSurface)
{
  using namespace KORSurfaceTypeCode;
  _surface = iSurface;
  _representation = KORRepresentationOf(iSurface);
  _surface->GetLimits(_surLimits);
  _implicitEquation = nullptr;
  _implicitFetched = false;
  _surfaceBoxComputed = false;
  _inclusion.reset();
  _planeRep = nullptr;
  _elementaryRep = nullptr;
  _cylinderRep = nullptr;
  _sphereRep = nullptr;
  _coneRep = nullptr;
  _torusRep = nullptr;
  _kind = Kind::Other;
  const KORSurface* rep = _representation;
  if (rep->IsATypeOf(Plane) && (_planeRep = KORKindCast<KORPlane>(rep)))
    _kind = Kind::Plane;
  else if (rep->IsATypeOf(Cylinder) && (_cylinderRep = KORKindCast<KORCylinder>(rep)))
    _kind = Kind::Cylinder;
  else if (rep->IsATypeOf(Sphere) && (_sphereRep = KORKindCast<KORSphere>(rep)))
    _kind = Kind::Sphere;
  else if (rep->IsATypeOf(Cone) && (_coneRep = KORKindCast<KORCone>(rep)))
    _kind = Kind::Cone;
  else if (rep->IsATypeOf(Torus) && (_torusRep = KORKindCast<KORTorus>(rep)))
    _kind = Kind::Torus;
  else if (rep->IsATypeOf(TabulatedCylinder))
    _kind = Kind::TabulatedCylinder;
  else if (rep->IsATypeOf(Revolution))
    _kind = Kind::Revolution;
  if (_kind != Kind::Plane && _kind != Kind::Other)
    _elementaryRep = KORKindCast<KORElementarySurface>(rep);
  _plane = _kind == Kind::Plane ? 1 : 0;
}

void KORIntersectionCrvSurMk2::CanonicalFrame(KORMathPoint& oOrigin, KORMathVector& oFirst, KORMathVector& oSecond,
                                              KORMathVector& oAxis) const
{
  _elementaryRep->GetAxis(oOrigin, oFirst, oSecond, oAxis);
  oFirst.Normalize();
  oSecond.Normalize();
  oAxis.Normalize();
}

void KORIntersectionCrvSurMk2::Reset()
{
  _points.clear();
  _curves.clear();
  _currentPoint = -1;
  _currentCurve = -1;
  _pcurve = nullptr;
}

// --- Run --------------------------------------------------------------------------------------------

int KORIntersectionCrvSurMk2::Run()
{
  {
    // Released on every exit, errors of the geometry included.
    const KOREquationUse<KORSurface> surfaceUse(_surface);
    std::optional<KOREquationUse<KORSurface>> representationUse;
    if (_representation != _surface)
      representationUse.emplace(_representation);
    std::optional<KOREquationUse<KORCurve>> curveUse;
    if (_curve.GetCurve())
      curveUse.emplace(_curve.GetCurve());
    Dispatch();
  }
  Simplify();
  BeginningPoint();
  BeginningCurve();
  return 0;
}

void KORIntersectionCrvSurMk2::Simplify()
{
  ClosedSurfacesTreatment();
  EliminateMultiplePoints();
  FindConfusionBetweenZeros();
}

void KORIntersectionCrvSurMk2::Dispatch()
{
  if (_hasRun)
    Reset();
  else
    _hasRun = 1;
  _curve.GetGlobalExtremities(_start, _end);
  if (_curve.IsALine() && _kind == Kind::Plane)
    return IntersectLinePlane();
  if (_curve.IsALine() && _kind == Kind::Cylinder)
    return IntersectLineCylinder();
  if (_curve.IsACircle() && _kind == Kind::Sphere && !IntersectCircleSphere())
    return;
  if (_admissibleInits && FindConfusionsFromAdmissiblePoints())
    return ClosedSurfacesTreatment();
  if (_curve.IsALine())
    return RunLine();
  if (_curve.IsACircle())
  {
    if (_kind != Kind::Plane)
      return RunCircle();
    const auto& circle = static_cast<const KORMathCircle&>(*_curve.GetMathCurve());
    KORMathDirection first;
    KORMathDirection second;
    circle.GetDirections(first, second);
    return IntersectPlnConic(circle.GetCenter(), KORMathVector(first), KORMathVector(second));
  }
  const KORCurve* curve = _curve.GetCurve();
  if (_kind == Kind::Plane && curve && curve->IsATypeOf(KORCurveTypeCode::Ellipse))
  {
    if (const auto* ellipse = dynamic_cast<const KOREllipse*>(curve))
    {
      KORMathPoint origin;
      ellipse->GetOrigin(origin);
      KORMathPlane support;
      ellipse->GetSupport(support);
      KORMathDirection first;
      KORMathDirection second;
      support.GetDirections(first, second);
      return IntersectPlnConic(origin, KORMathVector(first), KORMathVector(second));
    }
  }
  RunOtherCurve();
}

void KORIntersectionCrvSurMk2::RunOtherCurve()
{
  KORMathBox curveBox;
  if (_curve.GetBoundingBox(curveBox))
  {
    if (!curveBox.IsIntersecting(SurfaceBox(), _tolerance) || !PatchTest(curveBox))
      return;
  }
  const KORCurve* curve = _curve.GetCurve();
  if (curve && curve->IsATypeOf(KORCurveTypeCode::PCurve))
  {
    const auto* pcurve = dynamic_cast<const KORPCurve*>(curve);
    if (pcurve && pcurve->GetSurface() == _surface)
    {
      TestExtremitiesAndConfusions();
      return;
    }
  }
  if (_kind == Kind::TabulatedCylinder)
  {
    if (!TestExtremitiesAndConfusions() && _curves.empty())
      IntersectCrvTab();
    return;
  }
  if (_kind == Kind::Revolution)
  {
    if (!TestExtremitiesAndConfusions() && _curves.empty())
      IntersectCurveRevol();
    return;
  }
  RunCurve();
}

// --- Options ----------------------------------------------------------------------------------------

void KORIntersectionCrvSurMk2::SetTolerance(double iTolerance) { _tolerance = iTolerance; }

void KORIntersectionCrvSurMk2::SetLimits(const KORCrvLimits& iLimits) { _curve.SetLimits(iLimits); }

void KORIntersectionCrvSurMk2::SetLimits(const KORSurLimits& iLimits)
{
  _surLimits = iLimits;
  _surfaceBoxComputed = false;
  if (_inclusion)
    _inclusion->SetLimits(iLimits);
}

void KORIntersectionCrvSurMk2::SetCurve(KORCurve* iCurve)
{
  Reset();
  _curve.SetCurve(iCurve);
}

void KORIntersectionCrvSurMk2::SetSurface(KORSurface* iSurface)
{
  Reset();
  TakeSurface(iSurface);
}

void KORIntersectionCrvSurMk2::SetEliminationOn() { _elimination = 1; }

void KORIntersectionCrvSurMk2::SetEliminationOff()
{
  _elimination = 0;
  _waitingForLAT = 1;
}

void KORIntersectionCrvSurMk2::FindExtremitiesOn() { _findExtremities = 1; }
void KORIntersectionCrvSurMk2::FindExtremitiesOff() { _findExtremities = 0; }

void KORIntersectionCrvSurMk2::SearchInBox(const KORMathBox& iBox)
{
  _searchBox = iBox;
  _searchBoxGiven = true;
}

void KORIntersectionCrvSurMk2::SetNoPointAtConfusionExtremity() { _noPointAtConfusionExtremity = 1; }
void KORIntersectionCrvSurMk2::SetConfusionBetweenZerosOn() { _confusionBetweenZeros = 1; }
void KORIntersectionCrvSurMk2::SetConfusionBetweenZerosOff() { _confusionBetweenZeros = 0; }
void KORIntersectionCrvSurMk2::SetExtremitiesAdjust(unsigned char iAdjust) { _extremitiesAdjust = iAdjust; }
void KORIntersectionCrvSurMk2::SetWaitingForLAT() { _waitingForLAT = 1; }

void KORIntersectionCrvSurMk2::SetAdmissibleInits(const KORMathSetOfPointsND& iPoints)
{
  _admissibleInits = 1;
  KORSurParam param;
  for (long k = 0; k < iPoints.GetNumberOfPoints(); ++k)
  {
    const double* point = iPoints.GetPoint(k);
    _representation->CreateParam(point[1], point[2], param);
    StorePoint(point[0], param);
  }
  EliminateMultiplePoints();
}

void KORIntersectionCrvSurMk2::TryOnlyConfusion(const KORCrvParam& iCurveParam1, const KORSurParam& iSurParam1,
                                                const KORCrvParam& iCurveParam2, const KORSurParam& iSurParam2)
{
  Reset();
  const KOREquationUse<KORSurface> surfaceUse(_surface);
  std::optional<KOREquationUse<KORCurve>> curveUse;
  if (_curve.GetCurve())
    curveUse.emplace(_curve.GetCurve());
  _curve.GetGlobalExtremities(_start, _end);
  const double from[3] = {iCurveParam1.GetParam(), iSurParam1.GetParamU(), iSurParam1.GetParamV()};
  const double towards[3] = {iCurveParam2.GetParam(), iSurParam2.GetParamU(), iSurParam2.GetParamV()};
  FindConfusion(from, towards);
}

// --- Point results ----------------------------------------------------------------------------------

void KORIntersectionCrvSurMk2::CheckCurrentPoint(const char* iAccessor) const
{
  if (_currentPoint < 0 || _currentPoint >= static_cast<long>(_points.size()))
    KORGeoOpeThrowInputError(0x20005, "NextPoint", iAccessor);
}

void KORIntersectionCrvSurMk2::CheckCurrentCurve(const char* iAccessor) const
{
  if (_currentCurve < 0 || _currentCurve >= static_cast<long>(_curves.size()))
    KORGeoOpeThrowInputError(0x20005, "NextCurve", iAccessor);
}

long KORIntersectionCrvSurMk2::GetNumberOfPoints() { return static_cast<long>(_points.size()); }

void KORIntersectionCrvSurMk2::BeginningPoint() { _currentPoint = -1; }

unsigned char KORIntersectionCrvSurMk2::NextPoint()
{
  if (_currentPoint < static_cast<long>(_points.size()))
    ++_currentPoint;
  return _currentPoint < static_cast<long>(_points.size()) ? 1 : 0;
}

KORCartesianPoint* KORIntersectionCrvSurMk2::GetCartesianPoint()
{
  CheckCurrentPoint("GetCartesianPoint");
  KORMathPoint point;
  _curve.EvalPoint(CurrentPoint().GetCurveParam(), point);
  return GetFactory()->CreateCartesianPoint(point);
}

KORPointOnCurve* KORIntersectionCrvSurMk2::GetPointOnCurve()
{
  CheckCurrentPoint("GetPointOnCurve");
  KORCrvParam param;
  GetCurveParam(param);
  return GetFactory()->CreatePointOnCurve(param, _curve.GetCurve());
}

void KORIntersectionCrvSurMk2::GetCurveParam(KORCrvParam& oParam)
{
  CheckCurrentPoint("GetCurveParam");
  _curve.CreateParam(CurrentPoint().GetCurveParam(), oParam);
}

KORPointOnSurface* KORIntersectionCrvSurMk2::GetPointOnSurface()
{
  CheckCurrentPoint("GetPointOnSurface");
  return GetFactory()->CreatePointOnSurface(CurrentPoint().GetSurParam(), _surface);
}

void KORIntersectionCrvSurMk2::GetSurfaceParam(KORSurParam& oParam)
{
  CheckCurrentPoint("GetSurfaceParam");
  oParam = CurrentPoint().GetSurParam();
}

KORIntersectionSign KORIntersectionCrvSurMk2::GetSignatureOn()
{
  KORCrvParam curveParam;
  GetCurveParam(curveParam);
  KORSurParam surParam;
  GetSurfaceParam(surParam);
  KORMathVector tangent;
  _curve.EvalFirstDeriv(CurrentPoint().GetCurveParam(), tangent);
  KORMathDirection normal;
  _surface->EvalNormal(surParam, normal);
  const KORMathVector n(normal);
  const double dot = tangent * n;
  // Within about 0.57 degree of a right angle the side is not told.
  if (n.SquareNorm() * tangent.SquareNorm() * 0.0001 > dot * dot)
    return 5;
  return dot > 0. ? 1 : -1;
}

// --- Curve results ----------------------------------------------------------------------------------

long KORIntersectionCrvSurMk2::GetNumberOfCurves() { return static_cast<long>(_curves.size()); }

void KORIntersectionCrvSurMk2::BeginningCurve() { _currentCurve = -1; }

unsigned char KORIntersectionCrvSurMk2::NextCurve()
{
  _pcurve = nullptr;
  if (_currentCurve < static_cast<long>(_curves.size()))
    ++_currentCurve;
  return _currentCurve < static_cast<long>(_curves.size()) ? 1 : 0;
}

KORPCurve* KORIntersectionCrvSurMk2::GetPCurve()
{
  CheckCurrentCurve("GetPCurve");
  if (_pcurve)
    return _pcurve;
  const KORIntersectionCrvSurMk2ConfResult& result = CurrentCurve();
  const long count = result.GetNumberOfPoints();
  const double* firstTangent = result.GetVector(0);
  const double* lastTangent = result.GetVector(count - 1);
  KORGeoFactory* factory = GetFactory();
  if (count == 2 && std::fabs(firstTangent[1] - lastTangent[1]) < KOREpsg &&
      std::fabs(firstTangent[2] - lastTangent[2]) < KOREpsg)
  {
    KORSurParam start;
    KORSurParam end;
    _representation->CreateParam(result.GetPoint(0)[1], result.GetPoint(0)[2], start);
    _representation->CreateParam(result.GetPoint(1)[1], result.GetPoint(1)[2], end);
    _pcurve = factory->CreatePLine(start, end, _surface);
    return _pcurve;
  }
  KORMathSetOfPointsND params(1);
  KORMathSetOfPointsND points(3);
  KORMathSetOfPointsND firstDerivs(3);
  KORMathSetOfPointsND secondDerivs(3);
  if (GetDataForQuintic(params, points, firstDerivs, secondDerivs))
    _pcurve = factory->CreatePSpline(&params, &points, &firstDerivs, &secondDerivs, 1, 2, _surface);
  return _pcurve;
}

KORMathSetOfPointsND* KORIntersectionCrvSurMk2::GetSetOfPoints()
{
  CheckCurrentCurve("GetSetOfPoints");
  return _curves[_currentCurve]->GetSetOfPoints();
}

KOREdgeCurve* KORIntersectionCrvSurMk2::GetEdgeCurve()
{
  CheckCurrentCurve("GetEdgeCurve");
  KORPCurve* pcurve = GetPCurve();
  if (!pcurve)
    KORGeoOpeThrowInternalError(0x20005);
  const KORIntersectionCrvSurMk2ConfResult& result = CurrentCurve();
  KORCurve* curve = _curve.GetCurve();
  KORCrvParam curveStart;
  KORCrvParam curveEnd;
  curve->CreateParam(result.GetCurveStart(), curveStart);
  curve->CreateParam(result.GetCurveEnd(), curveEnd);
  KORCrvParam pcurveStart;
  KORCrvParam pcurveEnd;
  pcurve->GetStartLimit(pcurveStart);
  pcurve->GetEndLimit(pcurveEnd);
  KOREdgeCurveComputationMk2 computation(GetFactory(), curve, pcurve);
  computation.SetParameters(curveStart, curveEnd, pcurveStart, pcurveEnd);
  computation.Run();
  return computation.GetEdgeCurve();
}

void KORIntersectionCrvSurMk2::GetCurveBoundaries(KORCrvLimits& oLimits)
{
  CheckCurrentCurve("GetCurveBoundaries");
  const double start = CurrentCurve().GetCurveStart();
  const double end = CurrentCurve().GetCurveEnd();
  _curve.FillLimitsOnCurve(std::fmin(start, end), std::fmax(start, end), oLimits);
}

void KORIntersectionCrvSurMk2::GetCurveBoundaries(KORCrvParam& oStart, KORCrvParam& oEnd)
{
  CheckCurrentCurve("GetCurveBoundaries");
  double curveStart = 0.;
  double curveEnd = 0.;
  _curve.GetGlobalExtremities(curveStart, curveEnd);
  KORVirtualCrvParam low;
  KORVirtualCrvParam high;
  _curve.GetLimits(low, high);
  // An end on a limit of the curve takes that limit exactly, whatever the rounding of the global value.
  const auto boundary = [&](double iW, KORCrvParam& oParam)
  {
    KORVirtualCrvParam param;
    const double margin = (std::fabs(iW) + 1.) * KOREpsg;
    if (std::fabs(iW - curveStart) <= margin)
      param = low;
    else if (std::fabs(iW - curveEnd) <= margin)
      param = high;
    else
      _curve.CreateParamFromGlobal(iW, param);
    _curve.CreateParam(param, oParam);
  };
  boundary(CurrentCurve().GetCurveStart(), oStart);
  boundary(CurrentCurve().GetCurveEnd(), oEnd);
}

long KORIntersectionCrvSurMk2::GetRelativeOrientation()
{
  KORCrvParam start;
  KORCrvParam end;
  GetCurveBoundaries(start, end);
  const KORVirtualCrvParam first{start.GetArcNumber(), start.GetLocalParam()};
  const KORVirtualCrvParam second{end.GetArcNumber(), end.GetLocalParam()};
  return first < second ? 1 : -1;
}

unsigned char KORIntersectionCrvSurMk2::IsLinearSol()
{
  CheckCurrentCurve("GetDataForLinearSol");
  return CurrentCurve().IsLinear();
}
