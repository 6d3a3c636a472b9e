#include "KORPtSurRevol.h"

#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORRevolutionSurface.h"
#include "PointSurface/KOREquationProjPtRevol.h"
#include "PointSurface/KORPtSurSwept.h"

#include <cmath>
#include <memory>
#include <vector>

using namespace KORPtSurSwept;

KORPtSurRevol::KORPtSurRevol(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface)
  : KORPtSur(iFactory, iPoint, iSurface), _resolution(iFactory->GetResolution())
{
  const auto& revolution = dynamic_cast<const KORRevolutionSurface&>(*_representation);
  revolution.GetAxis(_axisOrigin, _first, _second, _third);
  _third.Normalize();
  _profile = revolution.GetProfile();
  _profile->GetStartLimit(_profileStart);
  _profile->GetEndLimit(_profileEnd);
  CacheLimits();
}

void KORPtSurRevol::CacheLimits() { _limits.GetExtremities(_umin, _vmin, _umax, _vmax); }

void KORPtSurRevol::SetLimits(const KORSurLimits& iLimits)
{
  KORPtSur::SetLimits(iLimits);
  CacheLimits();
}

bool KORPtSurRevol::Accepts(double iSquaredDistance, double iBound) const
{
  if (_projectionMode)
    return true;
  if (_maximumValueSet)
    return iSquaredDistance < _maximumValue * _maximumValue;
  // Without a maximum value every local minimum is kept; best mode only an improvement.
  return !_bestSolution || iSquaredDistance < iBound;
}

void KORPtSurRevol::StoreFoot(double iU, double iV, double iSquaredDistance)
{
  const KORSurParam param(iU, iV, _surface->GetParamReference());
  KORMathPoint foot;
  _surface->EvalPoint(param, foot);
  StorePointSolution(param, iSquaredDistance, SignatureAt(*_surface, param, _point, foot));
}

void KORPtSurRevol::StoreOnParallel(double iT, bool iFarSide, double& ioBound)
{
  KORMathTransformation1D mapU;
  _surface->GetMappingU(mapU);
  const double u = Inverse(mapU).Apply(iT);
  double values[3];
  const int count = ParallelFootValues(*_surface, _axisOrigin, _third, u, _vmin, _vmax, _point, iFarSide, values);
  const long before = GetNumberOfPoints();
  for (int i = 0; i < count; ++i)
  {
    const double v = values[i];
    KORMathPoint foot;
    _surface->EvalPoint(KORSurParam(u, v, _surface->GetParamReference()), foot);
    const double d = _point.SquareDistanceTo(foot);
    if (!Accepts(d, ioBound))
      continue;
    _interiorSolution = IsInterior(u, v, _umin, _vmin, _umax, _vmax);
    StoreFoot(u, v, d);
    if (_bestSolution && d < ioBound)
      ioBound = d;
  }
  if (GetNumberOfPoints() == 0)
    _interiorSolution = false;
  if (_interiorSolutions || _projectionMode || GetNumberOfPoints() > before)
    return;
  // No foot on this parallel inside the limits: its ends on the sides v = vmin and v = vmax.
  for (double v : {_vmin, _vmax})
  {
    KORMathPoint foot;
    _surface->EvalPoint(KORSurParam(u, v, _surface->GetParamReference()), foot);
    const double d = _point.SquareDistanceTo(foot);
    if (!(_maximumValueSet && d < _maximumValue * _maximumValue) && !(_bestSolution && d < ioBound))
      continue;
    _interiorSolution = false;
    StoreFoot(u, v, d);
    if (_bestSolution && d < ioBound)
      ioBound = d;
  }
}

void KORPtSurRevol::Run()
{
  if (_maximumValueSet && IsBeyondMaximum(*_surface, _limits, _boxSet, _box, _maximumValue, _point))
    return;
  const ProfileLock lock(_profile);
  double start, end;
  ProfileInterval(*_surface, _umin, _umax, start, end);
  KORMathAxis axis(_axisOrigin, _first, _second, _third);
  const std::unique_ptr<KOREquationProjPtRevol> function(CreateEquationProjPtRevol(_point, _profile, axis));

  std::vector<double> candidates;
  const double model = _factory->GetModelSize();
  const Search search{_point, _projectionMode, _maximumValueSet ? _maximumValue * _maximumValue : model * model};
  double bound = EndCandidates(search, _profile, start, end, candidates);
  const auto nearAxis = [&](double iT) {
    return ((KORPointAt(*_profile, iT) - _axisOrigin) ^ _third).Norm() <= _resolution;
  };
  const double low = nearAxis(start) ? start + _resolution : start;
  const double high = nearAxis(end) ? end - _resolution : end;
  AppendRoots(*function, low, high, !_projectionMode, candidates);
  for (double t : candidates)
    StoreOnParallel(t, false, bound);
  if (!_projectionMode)
    return;
  std::vector<double> farRoots;
  function->SetSide(-1);
  AppendRoots(*function, low, high, false, farRoots);
  for (double t : farRoots)
    StoreOnParallel(t, true, bound);
}
