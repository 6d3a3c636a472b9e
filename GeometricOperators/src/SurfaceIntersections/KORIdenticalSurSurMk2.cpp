#include "SurfaceIntersections/KORIdenticalSurSurMk2.h"

#include "Frame/KORSurfaceTypeCodes.h"
#include "KORMathTransformation.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

namespace
{
// Whether the surface's maximal limits hold the image of iLimits, modulo its periods.
bool MapsIntoMaxLimits(const KORSurface* iSurface, const KORSurLimits& iLimits, KORMathTransformation2D& ioMap)
{
  KORSurLimits maxLimits;
  iSurface->GetMaxLimits(maxLimits);
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  maxLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const double periodU = iSurface->IsClosedU() ? uMax - uMin : 0.;
  const double periodV = iSurface->IsClosedV() ? vMax - vMin : 0.;
  return maxLimits.IsContaining(iLimits, ioMap, periodU, periodV, 0.) != 0;
}
} // namespace

KORIdenticalSurSurMk2::KORIdenticalSurSurMk2(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2)
  : KORIdenticalSurSur(iFactory), _surface1(iSurface1), _surface2(iSurface2)
{
}

void KORIdenticalSurSurMk2::SetLimits(const KORSurLimits* iLimits1, const KORSurLimits* iLimits2)
{
  _limits1 = iLimits1;
  _limits2 = iLimits2;
}

int KORIdenticalSurSurMk2::Run()
{
  _result = 0;
  // An inverse of a former run's map would be stale.
  _inverse.reset();
  if (!_surface1->IsConfused(KORMathTransformation(), _surface2, &_transformation))
    return 0;
  double ratio = 1.;
  // Two planes may map their parameters by any affine change: it is taken at its area scale.
  if (_surface1->IsATypeOf(KORSurfaceTypeCode::Plane) && _surface2->IsATypeOf(KORSurfaceTypeCode::Plane) && !_transformation.IsSimilitude(ratio))
    _transformation.SetType(KORMathTransfoAffine, KOREpsg);
  ratio = 1.;
  _transformation.IsSimilitude(ratio);
  const long orientation = ratio > 0. ? 1 : (ratio < 0. ? -1 : 0);
  if (_limits1 && !MapsIntoMaxLimits(_surface2, *_limits1, _transformation))
    return 0;
  if (_limits2)
  {
    _inverse = std::make_unique<KORMathTransformation2D>();
    _transformation.Inverse(*_inverse);
    if (!MapsIntoMaxLimits(_surface1, *_limits2, *_inverse))
      return 0;
  }
  _result = orientation;
  return 0;
}

void KORIdenticalSurSurMk2::GetTransformation(const KORMathTransformation2D*& oTransformation) const
{
  oTransformation = &_transformation;
}

void KORIdenticalSurSurMk2::GetInverseTransformation(const KORMathTransformation2D*& oTransformation)
{
  if (!_inverse)
  {
    _inverse = std::make_unique<KORMathTransformation2D>();
    _transformation.Inverse(*_inverse);
  }
  oTransformation = _inverse.get();
}
