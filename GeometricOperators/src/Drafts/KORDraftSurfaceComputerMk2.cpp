#include "KORDraftSurfaceComputerMk2.h"

#include "KORCreateDraft.h"
#include "Frame/KOROperatorCreation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KORDraftCrv.h"
#include "KORDraftCrvMk2Data.h"
#include "KORDraftCrvMk2Function2.h"
#include "KORDraftJunction.h"
#include "KORDraftSurface.h"
#include "KORDraftSurfaceTool.h"
#include "KORGenericRuledSurface.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

KORDraftSurfaceComputerMk2::KORDraftSurfaceComputerMk2(KORGeoFactory* iFactory, KORCurve* iCurve, long iOrientation,
                                                       const KORMathDirection& iDirection, double iAngle,
                                                       double iStart, double iEnd, const KORCrvLimits* iLimits,
                                                       const KORListPtrKORCrvParam* iBreakParameters)
  : _factory(iFactory)
  , _breakParameters(iBreakParameters)
  , _orientation(iOrientation)
  , _tolerance(iFactory->GetResolution())
  , _angularTolerance(KORDegreeToRadian * 0.5)
  , _mapping(std::make_unique<KORMathSetOfPointsND>(2))
  , _workingCurve(iCurve)
{
  if (iOrientation != 1 && iOrientation != -1)
    KORGeoThrowInternalError(0x20002, "DraftSurfaceComputer::KORDraftSurfaceComputer");
  if (iLimits)
    _limits = *iLimits;
  else
    iCurve->GetLimits(_limits);
  _creationData.curve = iCurve;
  _creationData.direction = iDirection;
  _creationData.angle = iAngle;
  _creationData.startLength = iStart;
  _creationData.endLength = iEnd;
  _creationData.limits = _limits;
  iCurve->CreateParam(iOrientation == 1 ? _limits.GetLowParam() : _limits.GetHighParam(), _junctionParamPrevious);
  iCurve->CreateParam(iOrientation == 1 ? _limits.GetHighParam() : _limits.GetLowParam(), _junctionParamNext);
  _draftCurve = CreateDraftCrv(iFactory, iCurve, iDirection, iAngle, iStart, iEnd, &_limits, iBreakParameters, ADVANCED);
  _draftCurve->SetFastMode(0);
  _curveType = _draftCurve->GetCurveType();
}

KORDraftSurfaceComputerMk2::~KORDraftSurfaceComputerMk2()
{
  ::Remove(_draftCurve);
  if (_creationData.surface && !_surfaceHandedOut)
    _factory->Remove(_creationData.surface, KORITOVContainer::KORRemoveObjectOnly);
  if (_workingCurve != _creationData.curve)
    _factory->Remove(_workingCurve, KORITOVContainer::KORRemoveObjectOnly);
  if (_previous && _previous->_next == this)
    _previous->_next = nullptr;
  if (_next && _next->_previous == this)
    _next->_previous = nullptr;
}

void KORDraftSurfaceComputerMk2::RunDraftCurveOnce()
{
  if (_draftCurveRun)
    return;
  _draftCurve->Run();
  _draftCurveRun = 1;
}

int KORDraftSurfaceComputerMk2::GetLengthRange(double* oMin, double* oMax)
{
  RunDraftCurveOnce();
  return _draftCurve->GetLengthRange(oMin, oMax);
}

int KORDraftSurfaceComputerMk2::GetNumberOfDomains()
{
  RunDraftCurveOnce();
  return _draftCurve->GetNumberOfDomains();
}

void KORDraftSurfaceComputerMk2::GetDomain(int iIndex, KORCrvParam& oStart, KORCrvParam& oEnd,
                                           unsigned char* oJoinedBefore, unsigned char* oJoinedAfter,
                                           double* oLengthMin, double* oLengthMax)
{
  RunDraftCurveOnce();
  _draftCurve->GetDomain(iIndex, oStart, oEnd, oJoinedBefore, oJoinedAfter, oLengthMin, oLengthMax);
}

void KORDraftSurfaceComputerMk2::EvalRule(const KORCrvParam& iParam, KORMathPoint& oPoint, KORMathVector& oFirstDeriv,
                                          KORMathVector& oRule)
{
  KORDraftCrvMk2Data data(_creationData.curve, _creationData.direction, _creationData.angle * KORDegreeToRadian);
  const KORDraftCrvMk2Function2 frame(&data);
  KORMathVector point;
  frame.EvalRule(iParam.GetParam(), point, oFirstDeriv, oRule);
  oPoint = KORMathPoint(point.GetX(), point.GetY(), point.GetZ());
}

void KORDraftSurfaceComputerMk2::ComputeExtension(const KORCrvParam& iParam, const KORMathPoint& iPoint,
                                                  KORSurface* iSupport, const KORMathSetOfPointsND*, double oGrowth[4],
                                                  double* ioBounds)
{
  std::fill(oGrowth, oGrowth + 4, 0.0);
  auto* onSurface = _creationData.curve->IsATypeOf(KORCurveTypeCode::PCurve)
                      ? dynamic_cast<KORPCurve*>(_creationData.curve)
                      : nullptr;
  if (!onSurface || !iSupport)
    KORGeoThrowInputError(0x20001, "InvalidPointer");
  KORSurParam uv;
  onSurface->EvalUV(iParam, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  double u = 0.0;
  double v = 0.0;
  uv.GetParams(u, v);
  KORSurLimits limits;
  iSupport->GetLimits(limits);
  double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  double du = 0.0;
  double dv = 0.0;
  const KORSurface* representation = iSupport->GetGeometricRep();
  if (representation && representation->IsATypeOf(KORSurfaceTypeCode::Plane))
  {
    // The point's coordinates on the plane's axis against (u, v).
    KORMathPlane plane;
    dynamic_cast<const KORPlane*>(representation)->GetAxis(plane);
    double a = 0.0;
    double b = 0.0;
    plane.Project(iPoint, a, b);
    du = a - u;
    dv = b - v;
  }
  else
  {
    KORMathPoint q;
    KORMathVector su;
    KORMathVector sv;
    iSupport->EvalPoint(uv, q);
    iSupport->EvalFirstDeriv(uv, su, sv);
    const KORMathVector normal = su ^ sv;
    const double components[3] = {normal.GetX(), normal.GetY(), normal.GetZ()};
    int i = 0;
    for (int k = 1; k < 3; ++k)
      if (std::fabs(components[k]) > std::fabs(components[i]))
        i = k;
    const KORMathVector h = iPoint - q;
    const KORMathVector a = h ^ sv;
    const KORMathVector b = h ^ su;
    const double av[3] = {a.GetX(), a.GetY(), a.GetZ()};
    const double bv[3] = {b.GetX(), b.GetY(), b.GetZ()};
    if (components[i] == 0.0)
      return;
    du = av[i] / components[i];
    dv = -bv[i] / components[i];
  }
  if (u + du < uMin)
    oGrowth[0] = uMin - (u + du);
  else if (u + du > uMax)
    oGrowth[2] = (u + du) - uMax;
  if (v + dv < vMin)
    oGrowth[1] = vMin - (v + dv);
  else if (v + dv > vMax)
    oGrowth[3] = (v + dv) - vMax;
  if (ioBounds)
  {
    ioBounds[0] -= oGrowth[0];
    ioBounds[1] -= oGrowth[1];
    ioBounds[2] += oGrowth[2];
    ioBounds[3] += oGrowth[3];
  }
}

void KORDraftSurfaceComputerMk2::SetLimits(const KORCrvLimits& iLimits)
{
  _draftCurveRun = 0;
  const bool contained = _limits.IsContaining(iLimits, KOREpsg) != 0;
  _limits = iLimits;
  _creationData.limits = iLimits;
  _draftCurve->SetLimits(iLimits);
  if (!contained)
  {
    double low = 0.0;
    double high = 0.0;
    GetLengthRange(&low, &high);
    _creationData.startLength = std::max(_creationData.startLength, low);
    _creationData.endLength = std::min(_creationData.endLength, high);
  }
  if (!_previous)
    _workingCurve->CreateParam(_orientation == 1 ? iLimits.GetLowParam() : iLimits.GetHighParam(),
                               _junctionParamPrevious);
  if (!_next)
    _workingCurve->CreateParam(_orientation == 1 ? iLimits.GetHighParam() : iLimits.GetLowParam(), _junctionParamNext);
}

void KORDraftSurfaceComputerMk2::SetBreakParameters(const KORListPtrKORCrvParam* iBreakParameters)
{
  _breakParameters = iBreakParameters;
}

void KORDraftSurfaceComputerMk2::SetLengths(double iStart, double iEnd)
{
  KORCheckFinite({iStart, iEnd}, "length", "SetLengths", "DraftSurfaceComputer");
  _creationData.startLength = iStart;
  _creationData.endLength = iEnd;
  _draftCurve->SetRequestedLengths(iStart, iEnd);
  _draftCurveRun = 0;
}

void KORDraftSurfaceComputerMk2::GetLengths(double* oStart, double* oEnd)
{
  if (oStart)
    *oStart = _creationData.startLength;
  if (oEnd)
    *oEnd = _creationData.endLength;
}

void KORDraftSurfaceComputerMk2::GetLimits(KORCrvLimits& oLimits)
{
  oLimits.SetExtremities(_limits.GetLowParam(), _limits.GetHighParam(), _workingCurve->GetParamReference());
}

int KORDraftSurfaceComputerMk2::GetJunctionDiagnostic(int iSide)
{
  return iSide != 0 ? _nextDiagnostic : _previousDiagnostic;
}

void KORDraftSurfaceComputerMk2::SetTolerance(double iTolerance)
{
  // A tolerance that is not a length (zero, negative, NaN or infinite) changes nothing.
  if (iTolerance > 0.0 && std::isfinite(iTolerance))
    _tolerance = iTolerance;
}

void KORDraftSurfaceComputerMk2::SetAngularTolerance(double iTolerance)
{
  if (iTolerance > 0.0 && std::isfinite(iTolerance))
    _angularTolerance = iTolerance;
}

void KORDraftSurfaceComputerMk2::SetExtrapolationAllowed(int iAllowed)
{
  _extendBeyondMax = iAllowed > 0 ? 1 : 0;
  if (iAllowed > 0)
    _extendWithinMax = 1;
}

void KORDraftSurfaceComputerMk2::ConvertLengths()
{
  _draftCurve->ConvertRequestedLengths();
  double start = 0.0;
  double end = 0.0;
  _draftCurve->GetRequestedLengths(&start, &end);
  SetLengths(start, end);
}

void KORDraftSurfaceComputerMk2::GetSurfaceParam(const KORCrvParam& iParam, KORSurParam& oParam, KORSurface* iSurface)
{
  const double t = iParam.GetParam();
  const long count = _mapping->GetNumberOfPoints();
  double u = t;
  for (long i = 1; i < count; ++i)
  {
    const double* a = _mapping->GetPoint(i - 1);
    const double* b = _mapping->GetPoint(i);
    if (t <= b[0] || i == count - 1)
    {
      u = b[0] == a[0] ? a[1] : a[1] + (t - a[0]) * (b[1] - a[1]) / (b[0] - a[0]);
      break;
    }
  }
  iSurface->CreateParam(u, 0.0, oParam);
}

KORSurface* KORDraftSurfaceComputerMk2::BuildRuled()
{
  KORCrvLimits limits = _limits;
  if (_workingCurve != _creationData.curve)
    _workingCurve->GetLimits(limits);
  const double start = _creationData.startLength;
  const double end = _creationData.endLength;
  const KORDraftSurfaceTool tool(_workingCurve, KORMathInterval(limits.GetLowParam(), limits.GetHighParam()),
                                 _creationData.direction, _creationData.angle, start, end,
                                 _workingCurve == _creationData.curve ? _breakParameters : nullptr);
  KORMathSetOfPointsND parameters(1);
  KORMathSetOfPointsND points(6);
  KORMathSetOfPointsND first(6);
  KORMathSetOfPointsND second(6);
  KORMathSetOfPointsND* p = &parameters;
  KORMathSetOfPointsND* q = &points;
  KORMathSetOfPointsND* d1 = &first;
  KORMathSetOfPointsND* d2 = &second;
  tool.GetResultData(p, q, d1, d2, _mapping.get());
  _railParameters = parameters;
  KORGenericRuledSurface* ruled = _factory->CreateGenericRuledSurface(p, q, d1, d2, 0, 3);
  if (!ruled)
    KORGeoThrowInternalError(0x20002, "KORGenericRuledSurface");
  ruled->SetParametricSpace(start * 0.5, end * 0.5);
  KORSurLimits surfaceLimits;
  ruled->GetLimits(surfaceLimits);
  double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
  surfaceLimits.GetExtremities(uMin, vMin, uMax, vMax);
  KORSurParam low;
  KORSurParam high;
  ruled->CreateParam(uMin, vMin + start * 0.5, low);
  ruled->CreateParam(uMax, vMax + end * 0.5, high);
  ruled->SetLimits(KORSurLimits(low, high, KORVerifyOrder));
  return ruled;
}

KORDraftSurface* KORDraftSurfaceComputerMk2::GetDraftSurface(KORMathSetOfPointsND*& oMapping)
{
  const bool canonical = _curveType != 0 && _workingCurve == _creationData.curve;
  KORDraftSurface* draft = nullptr;
  if (!_creationData.surface && canonical)
  {
    // Planes and cones come from the draft surface's own closed forms.
    _mapping->Reset();
    draft = _factory->CreateDraftSurface(_creationData.curve, _creationData.direction, _creationData.angle,
                                         _creationData.startLength, _creationData.endLength, *_mapping, &_limits,
                                         _breakParameters);
    const std::unique_ptr<KORDraftSurfaceCreationData> built(draft ? draft->GetCreationData() : nullptr);
    _creationData.surface = built ? built->surface : nullptr;
  }
  else
  {
    if (!_creationData.surface)
    {
      _mapping->Reset();
      _creationData.surface = BuildRuled();
    }
    draft = _factory->CreateDraftSurface(&_creationData);
  }
  if (!draft)
    KORGeoThrowInternalError(0x20002, "KORDraftSurface");
  _surfaceHandedOut = true;
  oMapping = _mapping.release();
  _mapping = std::make_unique<KORMathSetOfPointsND>(*oMapping);
  return draft;
}

void KORDraftSurfaceComputerMk2::SetPreviousDraftSurfaceComputer(KORDraftSurfaceComputer* iPrevious,
                                                                 const KORCrvParam& iPreviousParam,
                                                                 const KORCrvParam& iThisParam)
{
  KORDraftJunction::Chain(*this, dynamic_cast<KORDraftSurfaceComputerMk2*>(iPrevious), iPreviousParam, iThisParam);
}

void KORDraftSurfaceComputerMk2::Run() { KORDraftJunction::RunPending(*this); }
