#include "Homotopies/KORHomotopy3SurMk2.h"

#include "Frame/KORSurfaceTypeCodes.h"
#include "Frame/KORTemporaryObject.h"
#include "Homotopies/KORHomotopySupport.h"
#include "Homotopies/KORHomotopyUtilities.h"
#include "Homotopies/KORPoleLiftOff.h"
#include "Homotopies/KORSystem6x6s.h"
#include "KORCreateDistance.h"
#include "KORCreateIntersection.h"
#include "KORDistanceMinPtSur.h"
#include "KORGeoFactory.h"
#include "KORIntersectionCrvSur.h"
#include "KORLine.h"
#include "KORMathConstants.h"
#include "KORPlane.h"

#include <algorithm>
#include <cmath>
#include <vector>


bool KORHomotopy3SurMk2::CanSlide()
{
  int poles = 0;
  for (int i = 0; i < 3; ++i)
  {
    if (!_poles[i] && _increments[i] != 0.)
      return false;
    // A pole of a surface of no known axis lifts off instead of sliding.
    if (_poles[i] && (!KORHomotopyHasPoleAxis(*_surfaces[i]) || !IsPoleSliding(_surfaces[i], _normals[i])))
      return false;
    poles += _poles[i] ? 1 : 0;
  }
  if (poles == 3)
    return _normals[0].IsParallel(_normals[1]) && _normals[0].IsParallel(_normals[2]);
  if (poles != 1)
    return false;
  const int pole = _poles[0] ? 0 : _poles[1] ? 1 : 2;
  for (int i = 0; i < 3; ++i)
  {
    if (i != pole && !KORNormalLineLiesOn(GetFactory(), _points[pole], _normals[pole], const_cast<KORSurface*>(_surfaces[i]),
                                       _working[i]))
      return false;
  }
  return true;
}

int KORHomotopy3SurMk2::RunFromPoles(KORHomotopyLocks& ioLocks, double* oOffsets, double& oStep)
{
  if (CanSlide())
  {
    RunOnPoleSliding();
    return 0;
  }
  return RunOnPoleLiftOff(ioLocks, oOffsets, oStep);
}

void KORHomotopy3SurMk2::RunOnPoleSliding()
{
  std::vector<KOROwnedOperator<KORDistanceMinPtSur>> distances(3);
  for (int i = 0; i < 3; ++i)
  {
    if (_poles[i])
      continue;
    distances[i].reset(CreateDistanceMin(GetFactory(), _points[i], const_cast<KORSurface*>(_surfaces[i]), 1, ADVANCED));
    distances[i]->SetLimits(_working[i]);
  }
  // The points along the pole normals at the offsets stay at their start offsets from the other surfaces.
  const auto follows = [&](const double* iOffsets) {
    for (int j = 0; j < 3; ++j)
    {
      if (!_poles[j])
        continue;
      const KORMathPoint moving = _points[j] + iOffsets[j] * _normals[j];
      for (int i = 0; i < 3; ++i)
      {
        if (!distances[i])
          continue;
        distances[i]->SetPoint(moving);
        distances[i]->Run();
        if (std::fabs(distances[i]->GetDistance() - std::fabs(_starts[i])) > 1e-8)
          return false;
      }
    }
    for (int i = 0; i < 3; ++i)
    {
      if (distances[i])
        _results[i] = distances[i]->GetSurParam();
    }
    return true;
  };
  double offsets[3] = {_starts[0], _starts[1], _starts[2]};
  double increments[3];
  for (int i = 0; i < 3; ++i)
    increments[i] = _increments[i] / static_cast<double>(_steps);
  const bool failed = KORHomotopySlide<3>(_steps, _starts, _increments, offsets, follows, [](long) { return false; }) != 0;
  if (!failed)
  {
    _diagnostic = 0;
    return;
  }
  KORHomotopyBisect(3, offsets, increments, follows);
  double x[6];
  for (int i = 0; i < 3; ++i)
  {
    _results[i].GetParams(x[2 * i], x[2 * i + 1]);
    _reached[i] = offsets[i] - _starts[i];
  }
  SelectDiagnostic(x, false);
  if (std::fabs(_reached[0]) < KOREpsg && std::fabs(_reached[1]) < KOREpsg && std::fabs(_reached[2]) < KOREpsg)
    _diagnostic = 16;
}

int KORHomotopy3SurMk2::RunOnPoleLiftOff(KORHomotopyLocks& ioLocks, double* oOffsets, double& oStep)
{
  double rhoMin = _rho[0];
  double dMax = 0.;
  for (int i = 0; i < 3; ++i)
  {
    rhoMin = std::min(rhoMin, _rho[i]);
    dMax = std::max(dMax, std::fabs(_increments[i]));
  }
  KORGeoFactory* implicit = GetFactory()->GetImplicitGeoFactory();
  KORTemporaryObject planes[3] = {{implicit, nullptr}, {implicit, nullptr}, {implicit, nullptr}};
  const KORSurface* lifted[3] = {_surfaces[0], _surfaces[1], _surfaces[2]};
  double domain[12];
  std::copy(_domain, _domain + 12, domain);
  double x[6];
  std::copy(_x, _x + 6, x);
  for (int j = 0; j < 3; ++j)
  {
    if (!_poles[j])
      continue;
    KORPlane* plane = KORTangentPlaneAtPole(implicit, _points[j], _normals[j]);
    planes[j].object = plane;
    lifted[j] = plane;
    x[2 * j] = 0.;
    x[2 * j + 1] = 0.;
    domain[4 * j] = domain[4 * j + 2] = -2. * dMax;
    domain[4 * j + 1] = domain[4 * j + 3] = 2. * dMax;
  }
  KORHomotopyLocks planeLocks;
  for (int j = 0; j < 3; ++j)
  {
    if (_poles[j])
      planeLocks.Add(lifted[j]);
  }
  KORSystem6x6s system(lifted[0], lifted[1], lifted[2], _starts[0], _starts[1], _starts[2]);
  long liftSteps = std::max(static_cast<long>(std::floor(3. * dMax / rhoMin)), 2 * _steps);
  double offsets[3];
  const auto solveAt = [&](double iDivisor) {
    for (int i = 0; i < 3; ++i)
      offsets[i] = _starts[i] + _increments[i] / iDivisor;
    double trial[6];
    std::copy(x, x + 6, trial);
    if (!SolveAt(system, domain, offsets, trial))
      return false;
    std::copy(trial, trial + 6, x);
    return true;
  };
  const bool solved = KORHomotopyLiftOffSolve(
    liftSteps, solveAt, [&] { return ExtendInLiftOff(ioLocks, system, lifted, domain, x); },
    [&] { return CheckForSolution(system, domain, _starts, x); });
  if (!solved)
  {
    for (double& reached : _reached)
      reached = 0.;
    _diagnostic = 16;
    return 0;
  }
  for (int j = 0; j < 3; ++j)
  {
    if (!_poles[j])
      continue;
    KORSurParam onPlane;
    lifted[j]->CreateParam(x[2 * j], x[2 * j + 1], onPlane);
    KORMathPoint point;
    lifted[j]->EvalPoint(onPlane, point);
    const KORPoleLanding landing =
      KORLandOffPole(GetFactory(), const_cast<KORSurface*>(_surfaces[j]), _working[j], _callerLimits[j].get(), point,
                     _x[2 * j], _x[2 * j + 1], _resolution);
    if (landing.failure)
    {
      _diagnostic = landing.failure;
      _poleSurface = j + 1;
      _surfaceDiagnostics[j] = landing.surfaceDiagnostic;
      _poleU = landing.u;
      _poleV = landing.v;
      for (double& reached : _reached)
        reached = 0.;
      return 0;
    }
    _diagnostic |= 32;
    x[2 * j] = landing.u;
    x[2 * j + 1] = landing.v;
  }
  std::copy(x, x + 6, _x);
  std::copy(offsets, offsets + 3, oOffsets);
  oStep = static_cast<double>(liftSteps - 1) / (static_cast<double>(liftSteps) * static_cast<double>(_steps));
  _liftedOff = true;
  return 1;
}
