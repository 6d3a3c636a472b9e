#include "Homotopies/KORHomotopyCrvSurMk2.h"

#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "Homotopies/KORHomotopySupport.h"
#include "Homotopies/KORHomotopyUtilities.h"
#include "Homotopies/KORSystem3x3s.h"
#include "KORContextExtrapol.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeInputError.h"
#include "KORGeoOpeThrow.h"
#include "KORInitialPointCrvSur.h"
#include "KORMathConstants.h"
#include "KORMathDifferentialGeometry.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "KORSurfaceClosure.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kHomotopyCrvSur = "KORHomotopyCrvSur";

bool HomotopyIsClosedIn(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurLimits& iLimits, KORIsoParameter iIso)
{
  KORSurfaceClosure closure(iFactory, iSurface);
  closure.SetLimits(iLimits);
  closure.SetIsoparType(iIso);
  return closure.IsClosedG0() != 0;
}

void HomotopyClosureOf(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurLimits& iLimits, bool& oClosedU,
               bool& oClosedV)
{
  oClosedU = HomotopyIsClosedIn(iFactory, iSurface, iLimits, KORIsoParameterU);
  oClosedV = HomotopyIsClosedIn(iFactory, iSurface, iLimits, KORIsoParameterV);
}

} // namespace

KORHomotopyCrvSurMk2::KORHomotopyCrvSurMk2(KORGeoFactory* iFactory, KORSurface* iSurface, double iSurfaceStart,
                                           double iSurfaceIncrement, KOREdgeCurve* iEdge, KORSurface* iSupport1,
                                           KORSurface* iSupport2, long iSide1, long, double iEdgeStart,
                                           double iEdgeIncrement, KORInitialPointCrvSur* iStart)
  : KORHomotopyCrvSur(iFactory), _given(iSurface), _surface(iSurface->GetGeometricRep()), _support1(iSupport1),
    _support2(iSupport2), _edge(iEdge), _side(static_cast<double>(iSide1)),
    _edgeStart(static_cast<double>(iSide1) * iEdgeStart), _edgeIncrement(static_cast<double>(iSide1) * iEdgeIncrement),
    _callerEdgeIncrement(iEdgeIncrement), _surfaceStart(iSurfaceStart), _surfaceIncrement(iSurfaceIncrement),
    _edgeStop(iEdgeIncrement), _surfaceStop(iSurfaceIncrement)
{
  _curve = iEdge->NextOnSupport(nullptr, iSupport1);
  if (!_curve)
    KORGeoOpeThrowInternalError(0x20002, "first");
  _curve2 = iSupport2 ? iEdge->NextOnSupport(nullptr, iSupport2) : nullptr;
  _surfaceParam = iStart->GetSurParam();
  _edgeParam = iStart->GetCrvParam();
  _t = CurveParamOfEdge(_edgeParam);
  _resolution = iFactory->GetResolution();
}

KORHomotopyCrvSurMk2::~KORHomotopyCrvSurMk2() = default;

void KORHomotopyCrvSurMk2::SetSurLimits(const KORSurLimits& iLimits)
{
  _callerSurfaceLimits = std::make_unique<KORSurLimits>(iLimits);
}

void KORHomotopyCrvSurMk2::SetCrvLimits(const KORCrvLimits& iLimits)
{
  _callerCurveLimits = std::make_unique<KORCrvLimits>(iLimits);
}

void KORHomotopyCrvSurMk2::DetectsPoleOnBaseSurface(long& oCount, KORSurParam oParams[2]) const
{
  KORHomotopyPoleImages(_working, _poleU, _poleV, _surfaceParam.GetReference(), oCount, oParams);
}

double KORHomotopyCrvSurMk2::CurveParamOfEdge(const KORCrvParam& iEdgeParam) const
{
  KORCrvParam onCurve;
  _edge->GetEquivalentPoint(iEdgeParam, _edge, _curve, onCurve, 1);
  return onCurve.GetParam();
}

void KORHomotopyCrvSurMk2::SetEdgeParam(double iT)
{
  _t = iT;
  KORCrvParam onCurve;
  _curve->CreateParam(iT, onCurve);
  _edge->GetEquivalentPoint(onCurve, _curve, _edge, _edgeParam, 1);
}

int KORHomotopyCrvSurMk2::Run()
{
  _diagnostic = 0;
  _edgeDiagnostic = 0;
  std::fill(_surfaceDiagnostics, _surfaceDiagnostics + 3, 0L);
  _liftedOff = false;
  _edgeStop = _callerEdgeIncrement;
  _surfaceStop = _surfaceIncrement;
  if (_edgeStart == 0. && _edgeIncrement == 0. && _surfaceStart == 0. && _surfaceIncrement == 0.)
    return 0;
  const double savedT = _t;
  if (RunOnPlanes())
  {
    if (KORHomotopyTraces() && _diagnostic == 0)
      CheckHomotopyCrvSur();
    return 0;
  }
  _t = savedT;
  _diagnostic = 0;

  _x[0] = _t;
  _surfaceParam.GetParams(_x[1], _x[2]);
  KORHomotopyLocks locks;
  locks.Add(_surface);
  locks.Add(_support1);
  locks.Add(_curve);
  ReadEquations();
  ComputeMaxDomain();
  PrepareSurfaces();
  ComputeCaracteristicDistances();
  const long edgeSteps = static_cast<long>(std::floor(3. * std::fabs(_edgeIncrement) / _rhoEdge));
  const long surfaceSteps = static_cast<long>(std::floor(3. * std::fabs(_surfaceIncrement) / _rhoSurface));
  _steps = std::clamp(std::max(edgeSteps, surfaceSteps), 3L, 20L);

  if (IsTangentStart())
  {
    if (std::fabs(_surfaceIncrement) <= KOREpsilon)
    {
      KORCrvParam onCurve;
      _curve->CreateParam(_t, onCurve);
      RunOnPoleSliding(locks, KORHomotopyNormal(*_support1, KORUVAt(_curve, onCurve)), KORPointAt(_curve, onCurve));
      return 0;
    }
    if (std::fabs(_surfaceIncrement - _edgeIncrement) <= KOREpsg)
    {
      _diagnostic = 1;
      _edgeStop = 0.;
      _surfaceStop = 0.;
      return 0;
    }
  }
  double offsets[2] = {_edgeStart, _surfaceStart};
  double step = 1. / static_cast<double>(_steps);
  if ((_edgePole || _surfacePole) && !DetectPoleAtInitPoint(locks, offsets, step))
    return 0;
  KORSystem3x3s system(_surface, _curve, _support1, offsets[0], offsets[1]);
  double previous[3];
  const int status = March(locks, system, offsets, step, previous);
  Finish(system, status, offsets, step, previous);
  if (KORHomotopyTraces() && _diagnostic == 0)
    CheckHomotopyCrvSur();
  return 0;
}

bool KORHomotopyCrvSurMk2::RunOnPlanes()
{
  if (!_surface->IsATypeOf(KORSurfaceTypeCode::Plane) || !_support1->IsATypeOf(KORSurfaceTypeCode::Plane) ||
      !_curve->IsATypeOf(KORCurveTypeCode::PLine))
    return false;
  ComputeMaxDomain();
  const auto middleOf = [](const KORSurface& iPlane) {
    KORSurLimits limits;
    iPlane.GetLimits(limits);
    return KORSurParam(0.5, 0.5, limits);
  };
  const KORSurParam middle = middleOf(*_surface);
  const KORMathVector n = KORHomotopyNormal(*_surface, middle);
  const KORMathVector n1 = KORHomotopyNormal(*_support1, middleOf(*_support1));
  KORMathPoint p;
  _surface->EvalPoint(middle, p);
  KORCrvLimits limits;
  _curve->GetLimits(limits);
  const KORMathPoint a = KORPointAt(_curve, limits.GetStartParam());
  const KORMathPoint b = KORPointAt(_curve, limits.GetEndParam());
  KORMathVector d = b - a;
  d.Normalize();
  const double rs = _surfaceStart + _surfaceIncrement;
  const double re = _edgeStart + _edgeIncrement;
  const auto noSolution = [this] {
    _diagnostic = 1;
    _edgeStop = 0.;
    _surfaceStop = 0.;
    return true;
  };
  if (std::fabs(n * d) < KOREpsg)
    return noSolution();
  const KORMathPoint base = a + re * n1;
  const double lambda = (n * ((p + rs * n) - base)) / (n * d);
  const KORMathPoint x = base + lambda * d;
  if (!(x.DistanceTo(KORMathPoint(0., 0., 0.)) < GetFactory()->GetInfinite()))
    return noSolution();
  const KORMathVector onLine = (x - re * n1) - a;
  const KORMathVector chord = b - a;
  const double chordCoords[3] = {chord.GetX(), chord.GetY(), chord.GetZ()};
  const double onLineCoords[3] = {onLine.GetX(), onLine.GetY(), onLine.GetZ()};
  int c = 0;
  while (c < 2 && std::fabs(chordCoords[c]) <= KORSqrtEpsg)
    ++c;
  const KORCrvParam atRatio(onLineCoords[c] / chordCoords[c], limits);
  const double t = atRatio.GetParam();
  if (t < _domain[0] - KORSqrtEpsg || t > _domain[1] + KORSqrtEpsg)
  {
    _diagnostic = 16;
    return false;
  }
  _surface->GetParam(x - rs * n, _surfaceParam);
  SetEdgeParam(t);
  return true;
}

void KORHomotopyCrvSurMk2::ReadEquations()
{
  _surface->GetGlobalEquation(_functions[0], _functions[1], _functions[2]);
  _curve->GetGlobalEquation(_curveFunctions[0], _curveFunctions[1], _curveFunctions[2]);
}

void KORHomotopyCrvSurMk2::ComputeMaxDomain()
{
  KORCrvLimits maximal;
  _edge->GetMaxLimits(maximal);
  const double t0 = CurveParamOfEdge(maximal.GetStartParam());
  const double t1 = CurveParamOfEdge(maximal.GetEndParam());
  _curveWorking[0] = std::min(t0, t1);
  _curveWorking[1] = std::max(t0, t1);
  _domain[0] = _curveWorking[0];
  _domain[1] = _curveWorking[1];
  if (!_callerCurveLimits)
    return;
  // The caller's limits are on the edge: compared and used in C's parameters.
  const double c0 = CurveParamOfEdge(_callerCurveLimits->GetStartParam());
  const double c1 = CurveParamOfEdge(_callerCurveLimits->GetEndParam());
  _domain[0] = std::min(c0, c1);
  _domain[1] = std::max(c0, c1);
}

void KORHomotopyCrvSurMk2::PrepareSurfaces()
{
  KORGeoFactory* factory = GetFactory();
  auto* surface = const_cast<KORSurface*>(_surface);
  KORSurParam start = _surfaceParam;
  GetSurfaceValidMaxBox(factory, surface, start, _working);
  (_callerSurfaceLimits ? *_callerSurfaceLimits : _working).GetExtremities(_domain[2], _domain[4], _domain[3], _domain[5]);
  HomotopyClosureOf(factory, surface, _working, _closedU[2], _closedV[2]);
  KORSurLimits maximal;
  _support1->GetMaxLimits(maximal);
  HomotopyClosureOf(factory, _support1, maximal, _closedU[0], _closedV[0]);
  if (!_support2)
    return;
  _support2->GetMaxLimits(maximal);
  HomotopyClosureOf(factory, _support2, maximal, _closedU[1], _closedV[1]);
}

void KORHomotopyCrvSurMk2::ComputeCaracteristicDistances()
{
  double d1[3];
  double d2[3];
  for (int c = 0; c < 3; ++c)
    _curveFunctions[c]->Eval(_t, 6, nullptr, d1 + c, d2 + c);
  _rhoEdge = 1. / (Curvature(KORMathVector(d1), KORMathVector(d2)) + KOREpsg);

  KORCrvParam onCurve;
  _curve->CreateParam(_t, onCurve);
  const KORSurParam onSupport = KORUVAt(_curve, onCurve);
  KORMathVector su;
  KORMathVector sv;
  _support1->EvalFirstDeriv(onSupport, su, sv);
  _edgePole = KORHomotopyIsPole(su, sv);

  KORMathVector suu;
  KORMathVector suv;
  KORMathVector svv;
  ComputeDerivatives(_x + 1, _functions[0], _functions[1], _functions[2], su, sv, suu, suv, svv);
  _surfacePole = KORHomotopyIsPole(su, sv);
  _diagnostic += (_edgePole ? 32 : 0) + (_surfacePole ? 32 : 0);
  _rhoSurface = CalculateCurvature(GetFactory(), _functions[0], _functions[1], _functions[2], su, sv, suu, suv, svv,
                                   _surface, _surfaceParam, _surfacePole ? 1 : 0);
}

bool KORHomotopyCrvSurMk2::IsTangentStart() const
{
  double d1[3];
  for (int c = 0; c < 3; ++c)
    _curveFunctions[c]->Eval(_t, 2, nullptr, d1 + c, nullptr);
  KORMathVector tangent(d1);
  if (tangent.IsNull())
    return false;
  tangent.Normalize();
  const KORMathVector normal = KORHomotopyNormal(*_surface, _surfaceParam);
  return !normal.IsNull() && tangent.IsOrthogonal(normal);
}

bool KORHomotopyCrvSurMk2::SolveAt(KORSystem3x3s& ioSystem, const double* iDomain, const double* iOffsets,
                                   double* ioX)
{
  ioSystem.SetRadius(iOffsets[0], iOffsets[1]);
  return ioSystem.SolveSafeNewton(KORHomotopyNewtonDomain(3, iDomain), ioX);
}

int KORHomotopyCrvSurMk2::March(KORHomotopyLocks& ioLocks, KORSystem3x3s& ioSystem, double* ioOffsets, double iStep,
                                double* oPrevious)
{
  const double starts[2] = {_edgeStart, _surfaceStart};
  const double increments[2] = {_edgeIncrement, _surfaceIncrement};
  const auto solve = [&](const double* iOffsets, double* ioX) { return SolveAt(ioSystem, _domain, iOffsets, ioX); };
  const auto escape = [&](long iK, double* ioPrevious, double* ioNext) {
    const auto exited = [&](long, const double* iNext) {
      _poleU = iNext[1];
      _poleV = iNext[2];
    };
    const auto extend = [&](long iBound, double iFraction) {
      return TryExtrapolation(ioLocks, ioSystem, iK, iBound, iFraction, ioPrevious, ioNext);
    };
    return KORHomotopyEscape(3, _domain, ioPrevious, ioNext, NeedsRule(_domain), exited, extend);
  };
  return KORHomotopyMarch<3, 2>(ioSystem, _steps, starts, increments, ioOffsets, iStep, _x, oPrevious, solve, escape);
}

bool KORHomotopyCrvSurMk2::NeedsAnExtrapol(const double* iDomain, long iBound, double iTolerance) const
{
  if (iBound < 2)
    return !_callerCurveLimits || std::fabs(iDomain[iBound] - _curveWorking[iBound]) <= iTolerance;
  const long side = iBound - 2;
  if (!KORHomotopyExitNeedsExtension(*_surface, _working, _closedU[2], _closedV[2], side, _resolution))
    return false;
  if (!_callerSurfaceLimits)
    return true;
  double working[4];
  _working.GetExtremities(working[0], working[2], working[1], working[3]);
  return std::fabs(working[side] - iDomain[iBound]) <= iTolerance;
}

bool KORHomotopyCrvSurMk2::TryExtrapolation(KORHomotopyLocks& ioLocks, KORSystem3x3s& ioSystem, long iK, long iBound,
                                            double iFraction, const double* iPrevious, const double* iNext)
{
  const double length = static_cast<double>(_steps - iK) + (1. - iFraction);
  if (iBound >= 2)
    return ExtendSurface(ioLocks, ioSystem, iBound - 1, length, iFraction, iPrevious, iNext);
  return ExtendEdge(ioLocks, ioSystem, length, iFraction, iPrevious, iNext);
}

bool KORHomotopyCrvSurMk2::ExtendSurface(KORHomotopyLocks& ioLocks, KORSystem3x3s& ioSystem, long iSide, double iLength,
                                         double iFraction, const double* iPrevious, const double* iNext)
{
  const double du = iNext[1] - iPrevious[1];
  const double dv = iNext[2] - iPrevious[2];
  KORSurParam exit;
  _given->CreateParam(iPrevious[1] + iFraction * du, iPrevious[2] + iFraction * dv, exit);
  const bool grew = GrowSurface(ioLocks, _given, exit, iSide, KORMathVector2D(1.2 * iLength * du, 1.2 * iLength * dv));
  ioSystem.SetSurface(_surface);
  return grew;
}

bool KORHomotopyCrvSurMk2::ExtendUnderSlide(KORHomotopyLocks& ioLocks, double iU, double iV, double iLastU,
                                            double iLastV, double iGap, double iRemaining)
{
  const double du = iU - iLastU;
  const double dv = iV - iLastV;
  const double moved = std::hypot(du, dv);
  if (!IsExtrapolableSurface(_surface) || !(moved > (std::fabs(du) + std::fabs(dv)) * KOREpsg))
    return false;
  double bounds[4];
  _working.GetExtremities(bounds[0], bounds[2], bounds[1], bounds[3]);
  const long side = std::fabs(iU - bounds[0]) <= 1e-8   ? 1
                    : std::fabs(iU - bounds[1]) <= 1e-8 ? 2
                    : std::fabs(iV - bounds[2]) <= 1e-8 ? 3
                                                        : 4;
  const double scale = 1.2 * (iGap / moved) * iRemaining;
  auto* surface = const_cast<KORSurface*>(_surface);
  KORSurParam exit;
  surface->CreateParam(iU, iV, exit);
  return GrowSurface(ioLocks, surface, exit, side, KORMathVector2D(scale * du, scale * dv));
}

bool KORHomotopyCrvSurMk2::GrowSurface(KORHomotopyLocks& ioLocks, KORSurface* iTarget, KORSurParam& ioExit, long iSide,
                                       const KORMathVector2D& iVector)
{
  KORHomotopyExtendTraced(kHomotopyCrvSur, *_maker, GetFactory(), ioLocks, iTarget, ioExit, iSide, iVector);
  ReadEquations();
  KORSurLimits box;
  GetSurfaceValidMaxBox(GetFactory(), const_cast<KORSurface*>(_surface), ioExit, box);
  return KORHomotopyTakeGrownBox(kHomotopyCrvSur, *iTarget, box, _working, _callerSurfaceLimits != nullptr, iSide,
                                 _domain + 2);
}

bool KORHomotopyCrvSurMk2::ExtendEdge(KORHomotopyLocks& ioLocks, KORSystem3x3s& ioSystem, double iLength,
                                      double iFraction, const double* iPrevious, const double* iNext)
{
  const double lengthOnCurve = 1.2 * iLength * std::fabs(iNext[0] - iPrevious[0]);
  // The edge's parameter against C's near the exit, for the length on the edge.
  const double h = 1e-6 * (std::fabs(iPrevious[0]) + 1.);
  KORCrvParam near[2];
  _curve->CreateParam(iPrevious[0], near[0]);
  _curve->CreateParam(iPrevious[0] + h, near[1]);
  KORCrvParam onEdge[2];
  for (int i = 0; i < 2; ++i)
    _edge->GetEquivalentPoint(near[i], _curve, _edge, onEdge[i], 1);
  const double slope = std::fabs(onEdge[1].GetParam() - onEdge[0].GetParam()) / h;
  const double lengthOnEdge = std::max(lengthOnCurve * slope, 2. * _resolution);
  if (KORHomotopyTraces())
  {
    KORHomotopyTraceStart(kHomotopyCrvSur, *_edge);
    KORTOVOutput::_std_out << KORTOVOutput::endl << "    Length on EdgeCurve " << lengthOnEdge << KORTOVOutput::endl
                           << "    Length on PCurve    " << lengthOnCurve << KORTOVOutput::endl;
  }
  const double exitT = iPrevious[0] + iFraction * (iNext[0] - iPrevious[0]);
  KORCrvParam exitOnCurve;
  _curve->CreateParam(exitT, exitOnCurve);
  KORCrvParam exit;
  _edge->GetEquivalentPoint(exitOnCurve, _curve, _edge, exit, 1);
  ioLocks.Release();
  try
  {
    const KOROwnedOperator<KORExtrapolCurve> extension(_maker->CreateExtrapolation(GetFactory(), _edge, exit, lengthOnEdge));
    extension->Run();
    // The path follows the edge's own p-curve: an extension made on another curve gives it nothing.
    if (extension->GetResult() != _edge)
      KORGeoOpeThrowInternalError(0x20005, "KORHomotopy::Extrapolation");
  }
  catch (const KORGeoOpeInputError&)
  {
  }
  ioLocks.Retake();
  ReadEquations();
  ioSystem.SetCurve(_curve);
  KORCrvLimits maximal;
  _edge->GetMaxLimits(maximal);
  const double t0 = CurveParamOfEdge(maximal.GetStartParam());
  const double t1 = CurveParamOfEdge(maximal.GetEndParam());
  const bool gained = std::fabs(exitT - t0) > _resolution && std::fabs(exitT - t1) > _resolution &&
                      (std::min(t0, t1) < _curveWorking[0] - KOREpsg || std::max(t0, t1) > _curveWorking[1] + KOREpsg);
  if (!gained)
  {
    if (KORHomotopyTraces())
      KORHomotopyTraceSameLimits(kHomotopyCrvSur, *_edge);
    return false;
  }
  ComputeMaxDomain();
  return true;
}

bool KORHomotopyCrvSurMk2::CheckForSolution(KORSystem3x3s& ioSystem, const double* iDomain, const double* iOffsets,
                                            const double* iX)
{
  const bool onEdgeEnd = EdgeBorders(iDomain, iX[0]) != 0;
  const bool onSurfaceBorder = KORHomotopyBorders(iX[1], iX[2], iDomain + 2, KORSqrtEpsg) != 0;
  const auto solves = [&](int iWhich, double iIncrement) {
    double offsets[2] = {iOffsets[0], iOffsets[1]};
    offsets[iWhich] += 0.002 * iIncrement;
    double x[3] = {iX[0], iX[1], iX[2]};
    return SolveAt(ioSystem, iDomain, offsets, x);
  };
  if (onEdgeEnd && !solves(1, _surfaceIncrement))
    return false;
  return !onSurfaceBorder || solves(0, _edgeIncrement);
}

void KORHomotopyCrvSurMk2::Finish(KORSystem3x3s& ioSystem, int iStatus, double* ioOffsets, double iStep,
                                  double* ioPrevious)
{
  if (iStatus == 0)
  {
    StoreResults(_x);
    return;
  }
  if (iStatus == 1 && !_liftedOff && !CheckForSolution(ioSystem, _domain, ioOffsets, ioPrevious))
  {
    _edgeStop = 0.;
    _surfaceStop = 0.;
    StoreResults(ioPrevious);
    SelectDiagnostic(ioPrevious, true);
    return;
  }
  const double increments[2] = {_edgeIncrement, _surfaceIncrement};
  const auto solve = [&](const double* iOffsets, double* ioX) { return SolveAt(ioSystem, _domain, iOffsets, ioX); };
  KORHomotopyHalveLastStep<3, 2>(ioPrevious, increments, iStep, ioOffsets, _x, solve);
  SetStops(ioOffsets);
  StoreResults(_x);
  SelectDiagnostic(_x, true);
}

void KORHomotopyCrvSurMk2::SetStops(const double* iOffsets)
{
  _surfaceStop = iOffsets[1] - _surfaceStart;
  _edgeStop = KORHomotopySign(_callerEdgeIncrement) * std::fabs(iOffsets[0] - _edgeStart);
}

void KORHomotopyCrvSurMk2::StoreResults(const double* iX)
{
  SetEdgeParam(iX[0]);
  _given->CreateParam(iX[1], iX[2], _surfaceParam);
}

long KORHomotopyCrvSurMk2::EdgeBorders(const double* iDomain, double iT) const
{
  return KORHomotopyBorders(iT, 0.5 * (iDomain[0] + iDomain[1]), iDomain, KORSqrtEpsg) & 3;
}

void KORHomotopyCrvSurMk2::SupportContacts(int iIndex, const KORSurface* iSupport, const KORPCurve* iPCurve, double iT,
                                           bool& ioPole, bool& ioSeam)
{
  KORCrvParam onCurve;
  iPCurve->CreateParam(iT, onCurve);
  KORSurParam onSupport = KORUVAt(iPCurve, onCurve);
  KORSurLimits valid;
  GetSurfaceValidMaxBox(GetFactory(), const_cast<KORSurface*>(iSupport), onSupport, valid);
  double box[4];
  valid.GetExtremities(box[0], box[2], box[1], box[3]);
  double u = 0.;
  double v = 0.;
  onSupport.GetParams(u, v);
  long code = KORHomotopyBorders(u, v, box, KORSqrtEpsg);
  if (!code)
  {
    _surfaceDiagnostics[iIndex] = 0;
    return;
  }
  KORMathVector su;
  KORMathVector sv;
  iSupport->EvalFirstDeriv(onSupport, su, sv);
  KORIsoParameter iso = KORIsoParameterNone;
  if (KORHomotopyIsPole(su, sv))
  {
    ioPole = true;
    if (CanonicalSurfaceHasAPole(iSupport->GetGeometricRep(), iso))
      code = iso == KORIsoParameterV ? ((code & 4) ? 4 : 8) : ((code & 1) ? 1 : 2);
  }
  else
    ioSeam = ioSeam || ((code & 3) && _closedU[iIndex]) || ((code & 12) && _closedV[iIndex]);
  _surfaceDiagnostics[iIndex] = code;
}

void KORHomotopyCrvSurMk2::SelectDiagnostic(const double* iX, bool iCheckPoles)
{
  const double u = iX[1];
  const double v = iX[2];
  _edgeDiagnostic = EdgeBorders(_domain, iX[0]);
  const long code = KORHomotopyBorders(u, v, _domain + 2, KORSqrtEpsg);
  _surfaceDiagnostics[2] = code;
  bool pole = false;
  bool seam = false;
  bool limit = false;
  if (iCheckPoles && KORHomotopyIsPoleAt(_functions, u, v))
  {
    pole = true;
    KORHomotopyPoleParam(*_surface, _domain + 2, u, v, _poleU, _poleV);
  }
  if (code)
  {
    double working[4];
    _working.GetExtremities(working[0], working[2], working[1], working[3]);
    const long onWorking = KORHomotopyBorders(u, v, working, KORSqrtEpsg) & code;
    seam = ((onWorking & 3) && _closedU[2]) || ((onWorking & 12) && _closedV[2]);
    limit = _callerSurfaceLimits != nullptr;
  }
  if (_edgeDiagnostic)
  {
    limit = limit || _callerCurveLimits != nullptr;
    SupportContacts(0, _support1, _curve, iX[0], pole, seam);
    if (_support2 && _curve2)
    {
      KORCrvParam onCurve;
      _curve->CreateParam(iX[0], onCurve);
      KORCrvParam onSecond;
      _edge->GetEquivalentPoint(onCurve, _curve, _curve2, onSecond, 1);
      SupportContacts(1, _support2, _curve2, onSecond.GetParam(), pole, seam);
    }
  }
  // Both edge values side-signed, so that a negative side compares like a positive one.
  const double edgeReached = KORHomotopySign(_side) * KORHomotopySign(_callerEdgeIncrement) * std::fabs(_edgeStop);
  if (std::fabs(edgeReached - _edgeIncrement) > _resolution ||
      std::fabs(_surfaceStop - _surfaceIncrement) > _resolution)
    _diagnostic += 1;
  if (pole)
    _diagnostic += 8;
  else
    _diagnostic += (limit ? 2 : 0) + (seam ? 4 : 0);
}
