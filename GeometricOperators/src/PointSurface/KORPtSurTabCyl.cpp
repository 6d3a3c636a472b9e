#include "KORPtSurTabCyl.h"

#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORTabulatedCylinder.h"
#include "PointSurface/KOREquationProjPtTabCyl.h"
#include "PointSurface/KORPtSurSwept.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace KORPtSurSwept;

KORPtSurTabCyl::KORPtSurTabCyl(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface)
  : KORPtSur(iFactory, iPoint, iSurface), _direction(1., 0., 0.)
{
  const auto& tabulated = dynamic_cast<const KORTabulatedCylinder&>(*_representation);
  tabulated.GetDirection(_direction);
  _profile = tabulated.GetProfile();
  _profile->GetStartLimit(_profileStart);
  _profile->GetEndLimit(_profileEnd);
  CacheLimits();
}

void KORPtSurTabCyl::CacheLimits() { _limits.GetExtremities(_umin, _vmin, _umax, _vmax); }

void KORPtSurTabCyl::SetLimits(const KORSurLimits& iLimits)
{
  KORPtSur::SetLimits(iLimits);
  CacheLimits();
}

void KORPtSurTabCyl::StoreOnRuling(double iT, double& ioBound)
{
  KORMathTransformation1D mapU, mapV;
  _surface->GetMappingU(mapU);
  _surface->GetMappingV(mapV);
  const double u = Inverse(mapU).Apply(iT);
  const double slopeV = std::fabs(mapV.GetMatrix1D()) > KOREpsg ? mapV.GetMatrix1D() : 1.;
  const KORSurParam low(u, _vmin, _surface->GetParamReference());
  const KORSurParam high(u, _vmax, _surface->GetParamReference());
  KORMathPoint start, end;
  _surface->EvalPoint(low, start);
  _surface->EvalPoint(high, end);
  // The position along the ruling, from its point at vmin.
  const KORMathVector ruling = end - start;
  const double along = ruling.Norm() > 0. ? ((_point - start) * ruling) / ruling.Norm() : 0.;
  const double sense = (ruling * _direction) * slopeV >= 0. ? 1. : -1.;
  double v = _vmin + sense * along / std::fabs(slopeV);
  if (_bestSolution && (v < _vmin || v > _vmax))
  {
    v = std::clamp(v, _vmin, _vmax);
    _interiorSolution = false;
  }
  if (!Snap(v, _vmin, _vmax))
    return;
  const KORSurParam param(u, v, _surface->GetParamReference());
  KORMathPoint foot;
  _surface->EvalPoint(param, foot);
  const double d = _point.SquareDistanceTo(foot);
  const bool accepted = _projectionMode || (_maximumValueSet ? d < _maximumValue * _maximumValue
                                                             : !_bestSolution || d <= ioBound);
  if (!accepted)
    return;
  _interiorSolution = IsInterior(u, v, _umin, _vmin, _umax, _vmax);
  StorePointSolution(param, d, SignatureAt(*_surface, param, _point, foot));
  if (_bestSolution && d < ioBound)
    ioBound = d;
}

void KORPtSurTabCyl::Run()
{
  if (_maximumValueSet && IsBeyondMaximum(*_surface, _limits, _boxSet, _box, _maximumValue, _point))
    return;
  const ProfileLock lock(_profile);
  double start, end;
  ProfileInterval(*_surface, _umin, _umax, start, end);
  const KORMathFunctionX* x = nullptr;
  const KORMathFunctionX* y = nullptr;
  const KORMathFunctionX* z = nullptr;
  _profile->GetGlobalEquation(x, y, z);
  const std::unique_ptr<KOREquationProjPtTabCyl> function(CreateEquationProjPtTabCyl(_point, x, y, z, _direction));

  std::vector<double> candidates;
  const double model = _factory->GetModelSize();
  const Search search{_point, _projectionMode, _maximumValueSet ? _maximumValue * _maximumValue : model * model};
  double bound = EndCandidates(search, _profile, start, end, candidates);
  AppendRoots(*function, start, end, !_projectionMode, candidates);
  for (double t : candidates)
    StoreOnRuling(t, bound);
}
