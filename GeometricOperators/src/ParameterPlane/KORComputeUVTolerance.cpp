#include "KORComputeUVTolerance.h"

#include "Frame/KORSurfaceTypeCodes.h"
#include "KORMathConstants.h"
#include "KORMathTransformation1D.h"
#include "KORMathVector.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

KORComputeUVTolerance::KORComputeUVTolerance(KORGeoFactory* iFactory, const KORSurface* iSurface,
                                             const KORSurParam& iParam, double iTolerance)
  : _factory(iFactory), _surface(iSurface), _param(iParam), _tolerance(iTolerance)
{
}

void KORComputeUVTolerance::Run()
{
  _pole = false;
  if (_surface->IsATypeOf(KORSurfaceTypeCode::Plane))
  {
    KORMathTransformation1D mapping;
    _surface->GetMappingU(mapping);
    _uvTolerance = _tolerance / std::fabs(mapping.GetMatrix1D());
    return;
  }
  KORMathVector derivs[2];
  _surface->EvalFirstDeriv(_param, derivs[0], derivs[1]);
  _uvTolerance = 0.0;
  for (const KORMathVector& derivative : derivs)
  {
    const double square = derivative.SquareNorm();
    const bool vanishes = !(square > KOREpsg);
    _pole = _pole || vanishes;
    _uvTolerance = std::max(_uvTolerance, vanishes ? _tolerance : _tolerance / std::sqrt(square));
  }
}
