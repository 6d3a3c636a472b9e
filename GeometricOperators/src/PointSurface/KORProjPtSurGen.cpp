#include "KORProjPtSurGen.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORProcOffsetSurface.h"
#include "KORSurface.h"
#include "Projections/KORNormalFeetSearch.h"

KORProjPtSurGen::KORProjPtSurGen(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface)
  : KORPtSur(iFactory, iPoint, iSurface), _feet(std::make_unique<KORNormalFeetSearch>())
{
}

KORProjPtSurGen::~KORProjPtSurGen() = default;

void KORProjPtSurGen::Run()
{
  Reset();
  const double tolerance = _factory->GetResolution(KORResolutionC0);
  const KORSurface* equations = _surface;
  if (_representation->IsATypeOf(KORSurfaceTypeCode::ProcOffset))
    equations = static_cast<const KORProcOffsetSurface*>(_representation)->GetReference();
  KORSurParam low, high;
  _limits.GetExtremities(low, high);
  {
    const KOREquationUse<KORSurface> use(equations);
    _feet->Run(_point, equations, low, high, tolerance);
  }
  _interiorSolution = true;
  for (const KORSurParam& foot : _feet->GetFeet())
    StoreFoot(equations == _surface ? foot : KORSurParamAt(*_surface, foot.GetParamU(), foot.GetParamV()));
  if (_interiorSolutions)
    return;
  const long interior = _numberOfPoints;
  _feet->RunOnBorders(_factory, _point, _surface, _limits, nullptr, tolerance);
  for (const KORSurParam& foot : _feet->GetFeet())
    StoreFoot(foot);
  if (_numberOfPoints > interior)
    _interiorSolution = false;
}

void KORProjPtSurGen::StoreFoot(const KORSurParam& iParam)
{
  const KORMathVector toPoint = _point - KORSurfacePointAt(*_surface, iParam);
  const double square = toPoint.SquareNorm();
  if (_maximumValueSet && square > _maximumValue * _maximumValue)
    return;
  if (_bestSolution && _numberOfPoints > 0 && square >= _absoluteMinimum)
    return;
  const double along = toPoint * KORSurfaceNormalAt(*_surface, iParam);
  const long signature = along >= KOREpsg ? 1 : along <= -KOREpsg ? -1 : 0;
  StorePointSolution(iParam, square, signature);
}
