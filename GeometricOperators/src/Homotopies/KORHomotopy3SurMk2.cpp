#include "Homotopies/KORHomotopy3SurMk2.h"

#include "Frame/KORSurfaceTypeCodes.h"
#include "Homotopies/KORHomotopySupport.h"
#include "Homotopies/KORHomotopyUtilities.h"
#include "Homotopies/KORSystem6x6s.h"
#include "Homotopies/KORSystem6x6sGAOptimizer.h"
#include "KORGeoFactory.h"
#include "KORInitialPoint3Sur.h"
#include "KORMathConstants.h"
#include "KORMathVector2D.h"
#include "KOROffsetSurface.h"
#include "KORSurfaceClosure.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kHomotopy3Sur = "KORHomotopy3Sur";
} // namespace

KORHomotopy3SurMk2::KORHomotopy3SurMk2(KORGeoFactory* iFactory, KOROffsetSurface* iSurface1,
                                       KOROffsetSurface* iSurface2, KOROffsetSurface* iSurface3,
                                       KORInitialPoint3Sur* iStart)
  : KORHomotopy3Sur(iFactory)
{
  KOROffsetSurface* offsets[3] = {iSurface1, iSurface2, iSurface3};
  for (int i = 0; i < 3; ++i)
    _increments[i] = offsets[i]->GetOffset();
  Initialise(iSurface1->GetReference(), iSurface2->GetReference(), iSurface3->GetReference(), iStart);
}

KORHomotopy3SurMk2::KORHomotopy3SurMk2(KORGeoFactory* iFactory, KORSurface* iSurface1, double iStart1,
                                       double iIncrement1, KORSurface* iSurface2, double iStart2, double iIncrement2,
                                       KORSurface* iSurface3, double iStart3, double iIncrement3,
                                       KORInitialPoint3Sur* iStart)
  : KORHomotopy3Sur(iFactory), _starts{iStart1, iStart2, iStart3}, _increments{iIncrement1, iIncrement2, iIncrement3}
{
  Initialise(iSurface1, iSurface2, iSurface3, iStart);
}

KORHomotopy3SurMk2::~KORHomotopy3SurMk2() = default;

void KORHomotopy3SurMk2::Initialise(KORSurface* iSurface1, KORSurface* iSurface2, KORSurface* iSurface3,
                                    KORInitialPoint3Sur* iStart)
{
  KORSurface* given[3] = {iSurface1, iSurface2, iSurface3};
  for (int i = 0; i < 3; ++i)
  {
    _given[i] = given[i];
    _surfaces[i] = given[i]->GetGeometricRep();
    _results[i] = iStart->GetSurParam(i + 1);
    _reached[i] = _increments[i];
  }
  _resolution = GetFactory()->GetResolution();
}

void KORHomotopy3SurMk2::SetLimits(long iIndex, const KORSurLimits& iLimits, long iMask)
{
  const int i = static_cast<int>(std::clamp(iIndex, 0L, 2L));
  _callerLimits[i] = std::make_unique<KORSurLimits>(iLimits);
  _masks[i] = iMask;
}

void KORHomotopy3SurMk2::DetectsPoleOnSurfaceNumber(long& oSurface, long& oCount, KORSurParam oParams[2]) const
{
  oSurface = _poleSurface;
  const int i = static_cast<int>(std::clamp(_poleSurface - 1, 0L, 2L));
  KORHomotopyPoleImages(_working[i], _poleU, _poleV, _results[i].GetReference(), oCount, oParams);
}

int KORHomotopy3SurMk2::Run()
{
  _diagnostic = 0;
  _poleSurface = 0;
  _liftedOff = false;
  for (int i = 0; i < 3; ++i)
  {
    _reached[i] = _increments[i];
    _surfaceDiagnostics[i] = 0;
  }
  if (_surfaces[0]->IsATypeOf(KORSurfaceTypeCode::Plane) && _surfaces[1]->IsATypeOf(KORSurfaceTypeCode::Plane) &&
      _surfaces[2]->IsATypeOf(KORSurfaceTypeCode::Plane))
  {
    RunOnPlanes();
    return 0;
  }
  for (int i = 0; i < 3; ++i)
    _results[i].GetParams(_x[2 * i], _x[2 * i + 1]);
  KORHomotopyLocks locks;
  for (const KORSurface* surface : _surfaces)
    locks.Add(surface);
  PrepareSurfaces();
  long steps = 0;
  for (int i = 0; i < 3; ++i)
    steps = std::max(steps, static_cast<long>(std::floor(3. * std::fabs(_increments[i]) / _rho[i])));
  _steps = std::clamp(steps, 3L, 20L);

  KORSystem6x6s system(_surfaces[0], _surfaces[1], _surfaces[2], _starts[0], _starts[1], _starts[2]);
  if (IsDegenerateStart())
  {
    SearchStart(system);
    _steps = 1;
  }
  double offsets[3] = {_starts[0], _starts[1], _starts[2]};
  double step = 1. / static_cast<double>(_steps);
  if (_poles[0] || _poles[1] || _poles[2])
  {
    if (!RunFromPoles(locks, offsets, step))
      return 0;
    // The lift-off may have extended a surface in place.
    system.Set(_surfaces[0], _surfaces[1], _surfaces[2]);
  }
  double previous[6];
  const int status = March(locks, system, offsets, step, previous);
  Finish(system, status, offsets, step, previous);
  return 0;
}

void KORHomotopy3SurMk2::RunOnPlanes()
{
  KORMathVector normals[3];
  double levels[3];
  double offsets[3];
  for (int i = 0; i < 3; ++i)
  {
    KORSurLimits limits;
    _surfaces[i]->GetLimits(limits);
    const KORSurParam middle(0.5, 0.5, limits);
    normals[i] = KORHomotopyNormal(*_surfaces[i], middle);
    KORMathPoint point;
    _surfaces[i]->EvalPoint(middle, point);
    offsets[i] = _starts[i] + _increments[i];
    levels[i] = normals[i] * (point - KORMathPoint(0., 0., 0.)) + offsets[i];
  }
  const double g = normals[0] * (normals[1] ^ normals[2]);
  const KORMathVector sum =
    levels[0] * (normals[1] ^ normals[2]) + levels[1] * (normals[2] ^ normals[0]) + levels[2] * (normals[0] ^ normals[1]);
  const KORMathVector position = std::fabs(g) < KOREpsg ? KORMathVector() : sum / g;
  if (std::fabs(g) < KOREpsg || !(position.Norm() < GetFactory()->GetInfinite()))
  {
    _diagnostic = 1;
    for (double& reached : _reached)
      reached = 0.;
    return;
  }
  const KORMathPoint point(position.GetX(), position.GetY(), position.GetZ());
  for (int i = 0; i < 3; ++i)
    _surfaces[i]->GetParam(point - offsets[i] * normals[i], _results[i]);
}

void KORHomotopy3SurMk2::PrepareSurfaces()
{
  KORGeoFactory* factory = GetFactory();
  for (int i = 0; i < 3; ++i)
  {
    auto* surface = const_cast<KORSurface*>(_surfaces[i]);
    KORHomotopyValidBox(factory, surface, _working[i]);
    SetDomain(i, _callerLimits[i] ? *_callerLimits[i] : _working[i]);
    ReadEquations(i);
    KORSurfaceClosure closure(factory, surface);
    closure.SetLimits(_working[i]);
    closure.SetIsoparType(KORIsoParameterU);
    _closedU[i] = closure.IsClosedG0() != 0;
    closure.SetIsoparType(KORIsoParameterV);
    _closedV[i] = closure.IsClosedG0() != 0;

    KORMathVector su;
    KORMathVector sv;
    KORMathVector suu;
    KORMathVector suv;
    KORMathVector svv;
    ComputeDerivatives(_x + 2 * i, _functions[i][0], _functions[i][1], _functions[i][2], su, sv, suu, suv, svv);
    _poles[i] = KORHomotopyIsPole(su, sv);
    _rho[i] = CalculateCurvature(factory, _functions[i][0], _functions[i][1], _functions[i][2], su, sv, suu, suv, svv,
                                 _surfaces[i], _results[i], _poles[i] ? 1 : 0);
    const KORMathVector normal = KORHomotopyNormal(*_surfaces[i], _results[i]);
    _normals[i] = KORMathDirection(normal.GetX(), normal.GetY(), normal.GetZ());
    _surfaces[i]->EvalPoint(_results[i], _points[i]);
  }
}

void KORHomotopy3SurMk2::ReadEquations(int iSurface)
{
  _surfaces[iSurface]->GetGlobalEquation(_functions[iSurface][0], _functions[iSurface][1], _functions[iSurface][2]);
}

void KORHomotopy3SurMk2::SetDomain(int iSurface, const KORSurLimits& iLimits)
{
  double* box = _domain + 4 * iSurface;
  iLimits.GetExtremities(box[0], box[2], box[1], box[3]);
}

bool KORHomotopy3SurMk2::IsDegenerateStart() const
{
  for (int i = 0; i < 3; ++i)
  {
    if ((_normals[i] ^ _normals[(i + 1) % 3]).Norm() <= KOREpsg)
      return true;
  }
  return std::fabs((_normals[0] ^ _normals[1]) * _normals[2]) <= KOREpsg;
}

void KORHomotopy3SurMk2::SearchStart(KORSystem6x6s& ioSystem)
{
  ioSystem.SetRadius(_increments[0], _increments[1], _increments[2]);
  KORSystem6x6sGAOptimizer optimizer(ioSystem);
  double mins[6];
  double maxs[6];
  for (int axis = 0; axis < 6; ++axis)
  {
    mins[axis] = _domain[2 * axis];
    maxs[axis] = _domain[2 * axis + 1];
  }
  optimizer.SetIdemFitnessCount(25);
  optimizer.SetNumParams(6);
  optimizer.SetParamValLimits(mins, maxs);
  optimizer.SetFitnessReference(1e-8);
  optimizer.SetProcess(3);
  optimizer.SetCrossValue(0.9);
  optimizer.SetMutatValue(1.0);
  optimizer.SetMaxNumber(150);
  optimizer.SetPopulationSize(50);
  optimizer.SetRefresh(2);
  optimizer.Minimize();
  optimizer.GetOptimumParams(_x);
}

bool KORHomotopy3SurMk2::SolveAt(KORSystem6x6s& ioSystem, const double* iBox, const double* iOffsets, double* ioX)
{
  ioSystem.SetRadius(iOffsets[0], iOffsets[1], iOffsets[2]);
  return ioSystem.SolveSafeNewton(KORHomotopyNewtonDomain(6, iBox), ioX);
}

int KORHomotopy3SurMk2::March(KORHomotopyLocks& ioLocks, KORSystem6x6s& ioSystem, double* ioOffsets, double iStep,
                              double* oPrevious)
{
  const auto solve = [&](const double* iOffsets, double* ioX) { return SolveAt(ioSystem, _domain, iOffsets, ioX); };
  const auto escape = [&](long iK, double* ioPrevious, double* ioNext) {
    const auto exited = [&](long iBound, const double* iNext) {
      const long surface = iBound / 4;
      _poleU = iNext[2 * surface];
      _poleV = iNext[2 * surface + 1];
    };
    const auto extend = [&](long iBound, double iFraction) {
      const double length = static_cast<double>(_steps - iK) + (1. - iFraction);
      return ExtendAcross(ioLocks, ioSystem, _given[iBound / 4], _surfaces, _domain, iBound, iFraction, ioPrevious,
                          ioNext, length);
    };
    return KORHomotopyEscape(6, _domain, ioPrevious, ioNext, NeedsRule(), exited, extend);
  };
  return KORHomotopyMarch<6, 3>(ioSystem, _steps, _starts, _increments, ioOffsets, iStep, _x, oPrevious, solve, escape);
}

bool KORHomotopy3SurMk2::NeedsAnExtrapol(long iBound, double iTolerance) const
{
  const int c = static_cast<int>(iBound / 4);
  const long side = iBound - 4 * c;
  if (!KORHomotopyExitNeedsExtension(*_surfaces[c], _working[c], _closedU[c], _closedV[c], side, _resolution))
    return false;
  if (!_callerLimits[c])
    return true;
  double working[4];
  double caller[4];
  _working[c].GetExtremities(working[0], working[2], working[1], working[3]);
  _callerLimits[c]->GetExtremities(caller[0], caller[2], caller[1], caller[3]);
  // Beyond the caller's limits only across the sides its mask opens, where they reach the working ones.
  constexpr long maskOfSide[4] = {0, 1, 2, 4};
  return (_masks[c] & maskOfSide[side]) && std::fabs(working[side] - caller[side]) <= iTolerance;
}

bool KORHomotopy3SurMk2::ExtendAcross(KORHomotopyLocks& ioLocks, KORSystem6x6s& ioSystem, KORSurface* iTarget,
                                      const KORSurface* const* iInSystem, double* ioBox, long iBound,
                                      double iFraction, const double* iPrevious, const double* iNext, double iLength)
{
  const int o = static_cast<int>(iBound / 4);
  const long side = iBound - 4 * o + 1;
  const double du = iNext[2 * o] - iPrevious[2 * o];
  const double dv = iNext[2 * o + 1] - iPrevious[2 * o + 1];
  const KORMathVector2D vector(1.2 * iLength * du, 1.2 * iLength * dv);
  KORSurface* given = iTarget;
  KORSurParam exit;
  given->CreateParam(iPrevious[2 * o] + iFraction * du, iPrevious[2 * o + 1] + iFraction * dv, exit);
  KORHomotopyExtendTraced(kHomotopy3Sur, *_maker, GetFactory(), ioLocks, given, exit, side, vector);
  ioSystem.Set(iInSystem[0], iInSystem[1], iInSystem[2]);
  ReadEquations(o);
  KORSurLimits box;
  KORHomotopyValidBox(GetFactory(), const_cast<KORSurface*>(_surfaces[o]), box);
  return KORHomotopyTakeGrownBox(kHomotopy3Sur, *given, box, _working[o], _callerLimits[o] != nullptr, side,
                                 ioBox + 4 * o);
}

bool KORHomotopy3SurMk2::ExtendInLiftOff(KORHomotopyLocks& ioLocks, KORSystem6x6s& ioSystem,
                                         const KORSurface* const* iInSystem, double* ioBox, const double* iX)
{
  double previous[6];
  double next[6];
  std::copy(iX, iX + 6, previous);
  if (ioSystem.NewtonStep(previous, next) == 5)
    return false;
  // The tangent planes stand for the pole surfaces: only the others grow, and in place.
  const auto extend = [&](long iBound, double iFraction) {
    const int o = static_cast<int>(iBound / 4);
    if (_poles[o] || !IsExtrapolableSurface(_surfaces[o]) ||
        !ExtendAcross(ioLocks, ioSystem, const_cast<KORSurface*>(_surfaces[o]), iInSystem, ioBox, iBound, iFraction,
                      previous, next, 1. - iFraction))
      return false;
    std::copy(ioBox + 4 * o, ioBox + 4 * o + 4, _domain + 4 * o);
    return true;
  };
  return KORHomotopyEscape(6, ioBox, previous, next, NeedsRule(), [](long, const double*) {}, extend);
}

bool KORHomotopy3SurMk2::CheckForSolution(KORSystem6x6s& ioSystem, const double* iBox, const double* iOffsets,
                                          const double* iX)
{
  for (int i = 0; i < 3; ++i)
  {
    if (!Borders(iBox, i, iX[2 * i], iX[2 * i + 1]))
      continue;
    for (int j = 0; j < 3; ++j)
    {
      if (j == i)
        continue;
      double offsets[3] = {iOffsets[0], iOffsets[1], iOffsets[2]};
      offsets[j] += 0.002 * _increments[j];
      double x[6];
      std::copy(iX, iX + 6, x);
      if (!SolveAt(ioSystem, iBox, offsets, x))
        return false;
    }
  }
  return true;
}

void KORHomotopy3SurMk2::Finish(KORSystem6x6s& ioSystem, int iStatus, double* ioOffsets, double iStep,
                                double* ioPrevious)
{
  if (iStatus == 0)
  {
    StoreResults(_x);
    return;
  }
  if (iStatus == 1 && !_liftedOff && !CheckForSolution(ioSystem, _domain, ioOffsets, ioPrevious))
  {
    for (double& reached : _reached)
      reached = 0.;
    StoreResults(ioPrevious);
    SelectDiagnostic(ioPrevious, true);
    return;
  }
  const auto solve = [&](const double* iOffsets, double* ioX) { return SolveAt(ioSystem, _domain, iOffsets, ioX); };
  KORHomotopyHalveLastStep<6, 3>(ioPrevious, _increments, iStep, ioOffsets, _x, solve);
  for (int i = 0; i < 3; ++i)
    _reached[i] = ioOffsets[i] - _starts[i];
  StoreResults(_x);
  SelectDiagnostic(_x, true);
}

long KORHomotopy3SurMk2::Borders(const double* iBox, int iSurface, double iU, double iV)
{
  return KORHomotopyBorders(iU, iV, iBox + 4 * iSurface, KORSqrtEpsg);
}

void KORHomotopy3SurMk2::SelectDiagnostic(const double* iX, bool iCheckPoles)
{
  bool pole = false;
  bool seam = false;
  bool limit = false;
  for (int i = 0; i < 3; ++i)
  {
    const double u = iX[2 * i];
    const double v = iX[2 * i + 1];
    const long code = Borders(i, u, v);
    _surfaceDiagnostics[i] = code;
    if (iCheckPoles && KORHomotopyIsPoleAt(_functions[i], u, v))
    {
      pole = true;
      _poleSurface = i + 1;
      KORHomotopyPoleParam(*_surfaces[i], _domain + 4 * i, u, v, _poleU, _poleV);
    }
    if (!code)
      continue;
    double working[4];
    _working[i].GetExtremities(working[0], working[2], working[1], working[3]);
    const long onWorking = KORHomotopyBorders(u, v, working, KORSqrtEpsg) & code;
    seam = seam || ((onWorking & 3) && _closedU[i]) || ((onWorking & 12) && _closedV[i]);
    limit = limit || _callerLimits[i] != nullptr;
  }
  for (int i = 0; i < 3; ++i)
  {
    if (std::fabs(_reached[i] - _increments[i]) > _resolution)
    {
      _diagnostic += 1;
      break;
    }
  }
  if (pole)
    _diagnostic += 8;
  else
    _diagnostic += (seam ? 4 : 0) + (limit ? 2 : 0);
}

void KORHomotopy3SurMk2::StoreResults(const double* iX)
{
  for (int i = 0; i < 3; ++i)
    _given[i]->CreateParam(iX[2 * i], iX[2 * i + 1], _results[i]);
}
