#include "KORProjPtSurInDir.h"

#include "Analysis/KOREquationUse.h"
#include "Distances/KOREquaProjectionInDirectionPtSur.h"
#include "Frame/KOROperatorMaker.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORSurfaceTypeCodes.h"

#include "KORCreateDistance.h"
#include "KORCrvLimits.h"
#include "KORDistanceMinPtCrv.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORLine.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathInterval2D.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsSurface.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <cmath>
#include <memory>
#include <utility>

namespace
{
long SignatureOf(double iW) { return iW >= KOREpsg ? 1 : (iW <= -KOREpsg ? -1 : 0); }

// A line of the factory through iPoint along iDirection, removed with the scope.
class KORScopedLine
{
public:
  KORScopedLine(KORGeoFactory* iFactory, const KORMathPoint& iPoint, const KORMathVector& iDirection)
    : _factory(iFactory)
  {
    KORCrvLimits limits;
    _line = iFactory->CreateLine(iPoint, iPoint + iDirection, limits);
  }
  ~KORScopedLine() { _factory->Remove(_line, KORITOVContainer::KORRemoveObjectOnly); }
  KORScopedLine(const KORScopedLine&) = delete;
  KORScopedLine& operator=(const KORScopedLine&) = delete;
  KORLine* Get() const { return _line; }

private:
  KORGeoFactory* _factory;
  KORLine* _line;
};
} // namespace

KORProjPtSurInDir::KORProjPtSurInDir(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface,
                                     KORMathDirection* iDirection, const KOROperatorMaker* iMaker)
  : KORPtSur(iFactory, iPoint, iSurface), _direction(iDirection),
    _maker(iMaker ? iMaker : &KOROperatorMaker::Standard())
{
  using namespace KORSurfaceTypeCode;
  const auto* plane = _representation->IsATypeOf(Plane) ? dynamic_cast<const KORPlane*>(_representation) : nullptr;
  if (plane)
  {
    plane->GetNormal(_planeOrigin, _planeNormal);
    _planeNormal.Normalize();
    _method = Method::Plane;
  }
  else if (_representation->IsATypeOf(Nurbs))
  {
    const auto* nurbs = dynamic_cast<const KORNurbsSurface*>(_representation);
    if (nurbs && !nurbs->IsRational())
      _method = Method::Nupbs;
  }
}

KORProjPtSurInDir::~KORProjPtSurInDir() = default;

void KORProjPtSurInDir::SetDirection(KORMathDirection* iDirection)
{
  Reset();
  _initialised = false;
  _direction = iDirection;
  _patchesReady = false;
}

void KORProjPtSurInDir::SetLimits(const KORSurLimits& iLimits)
{
  KORPtSur::SetLimits(iLimits);
  _patchesReady = false;
}

void KORProjPtSurInDir::Run()
{
  ClearSolutions();
  switch (_method)
  {
  case Method::Plane:
    return RunPlane();
  case Method::Nupbs:
    return RunNupbs();
  case Method::Generic:
    return RunGeneric();
  }
}

long KORProjPtSurInDir::SignatureAt(const KORSurParam& iParam, const KORMathPoint& iFoot) const
{
  KORMathDirection normal;
  _surface->EvalNormal(iParam, normal);
  return SignatureOf((_point - iFoot) * normal);
}

void KORProjPtSurInDir::StoreFoot(const KORSurParam& iParam)
{
  KORMathPoint foot;
  _surface->EvalPoint(iParam, foot);
  StorePointSolution(iParam, (foot - _point).SquareNorm(), SignatureAt(iParam, foot));
}

void KORProjPtSurInDir::RunPlane()
{
  const KORMathVector& d = *_direction;
  const double e = (_point - _planeOrigin) * _planeNormal;
  const double f = d * _planeNormal;
  if (std::fabs(f) <= KOREpsg)
  {
    if (std::fabs(e) >= KOREpsg)
      return;
    // The whole line lies in the plane; it stays in the factory as the solution.
    KORCrvLimits limits;
    StoreCrvSolution(_factory->CreateLine(_point, _point + d, limits), e * e, 0);
    return;
  }
  const double t = e / f;
  const KORMathPoint foot = _point - t * d;
  KORSurParam param;
  if (_representation->GetParam(foot, param) == KORSurface::KORNoSolution || !_limits.IsContaining(param, KOREpsg))
    return;
  StorePointSolution(param, t * t * d.SquareNorm(), SignatureOf(e));
}

void KORProjPtSurInDir::PreparePatches()
{
  _patches.clear();
  const KORSurParam start = _limits.GetStartParam();
  const KORSurParam end = _limits.GetEndParam();
  const long iu0 = start.GetPatchNumberU(), iu1 = end.GetPatchNumberU();
  const long iv0 = start.GetPatchNumberV(), iv1 = end.GetPatchNumberV();
  for (long i = iu0; i <= iu1; ++i)
  {
    const double u0 = i == iu0 ? start.GetLocalParamU() : 0.;
    const double u1 = i == iu1 ? end.GetLocalParamU() : 1.;
    for (long j = iv0; j <= iv1; ++j)
    {
      const double v0 = j == iv0 ? start.GetLocalParamV() : 0.;
      const double v1 = j == iv1 ? end.GetLocalParamV() : 1.;
      if (u1 < u0 || v1 < v0)
        continue;
      Patch patch{i, j, {u0, u1, v0, v1}, KORMathBox(), nullptr};
      _surface->GetInternalBoundingBox(i, j, patch.box);
      _patches.push_back(std::move(patch));
    }
  }
  _patchesReady = true;
}

void KORProjPtSurInDir::RunNupbs()
{
  const KOREquationUse<KORSurface> use(_surface);
  if (!_patchesReady)
    PreparePatches();
  const KORMathLine line(_point, *_direction);
  KORMathSetOfPointsND roots(2);
  for (Patch& patch : _patches)
  {
    if (patch.refused || !patch.box.IsIntersecting(line))
      continue;
    if (!patch.system)
    {
      patch.system.reset(CreateEquaProjectionInDirectionPtSur(_surface, *_direction, patch.u, patch.v));
      patch.refused = !patch.system;
      if (patch.refused)
        continue;
    }
    auto& system = static_cast<KOREquaProjectionInDirectionPtSur&>(*patch.system);
    system.SetPoint(_point);
    roots.Reset();
    const KORMathDiagnostic diagnostic =
      system.Solve(KORMathInterval2D(patch.range[0], patch.range[1], patch.range[2], patch.range[3]), roots);
    if (diagnostic == 10)
    {
      KORTOVOutput::_std_out << "Mauvais conditionnement : solutions de type PLine." << KORTOVOutput::endl
                             << "Pas de traitement, pour l'instant, en projection directionnelle."
                             << KORTOVOutput::endl;
      return;
    }
    if (diagnostic != 0)
      continue;
    for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
    {
      const double* uv = roots.GetPoint(k);
      StoreFoot(KORSurParamAt(*_surface, uv[0], patch.u, uv[1], patch.v));
    }
  }
}

void KORProjPtSurInDir::RunGeneric()
{
  const KORScopedLine line(_factory, _point, *_direction);
  const KOROwnedOperator<KORIntersectionCrvSur> intersection(
    _maker->CreateIntersection(_factory, line.Get(), _surface));
  if (!intersection)
    return;
  intersection->SetLimits(_limits);
  intersection->Run();
  intersection->BeginningPoint();
  KORSurParam param;
  while (intersection->NextPoint())
  {
    intersection->GetSurfaceParam(param);
    StoreFoot(param);
  }
  while (intersection->NextCurve())
  {
    const KOREdgeCurve* edge = intersection->GetEdgeCurve();
    const KORPCurve* pcurve = edge ? edge->NextOnSupport(nullptr, _surface) : nullptr;
    if (!pcurve)
      continue;
    auto* curve = const_cast<KORPCurve*>(pcurve);
    const KOROwnedOperator<KORDistanceMinPtCrv> distance(CreateDistanceMin(_factory, _point, curve, BASIC));
    const double d = distance->GetDistance();
    StoreCrvSolution(curve, d * d, 0);
  }
}
