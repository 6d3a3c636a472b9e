#include "KORDraftSurface.h"
#include "KORDraftSurfaceTOV.h"
#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
// Creators of the draft surfaces.

KORDraftSurface* KORGeoFactoryTOV::CreateDraftSurfaceBasic(const KORSurface* iGeometricRep)
{
  return CreateSurface<KORDraftSurfaceTOV, KORDraftSurface>(
    false, [&](KORDraftSurfaceTOV& ioSurface) { ioSurface.Set(iGeometricRep, 0); });
}

KORDraftSurface* KORGeoFactoryTOV::CreateDraftSurfaceBasic(KORDraftSurfaceCreationData* iData)
{
  return CreateSurface<KORDraftSurfaceTOV, KORDraftSurface>(
    true, [&](KORDraftSurfaceTOV& ioSurface) { ioSurface.Set(iData, 1); });
}

KORDraftSurface* KORGeoFactoryTOV::CreateDraftSurfaceBasic(const KORCurve* iCurve, const KORMathDirection& iDirection,
                                                           const double& iAngle, const double& iStart,
                                                           const double& iEnd, KORMathSetOfPointsND& oCorrespondence,
                                                           const KORCrvLimits* iLimits,
                                                           const KORListPtrKORCrvParam* iBreaks)
{
  KORCreationValues::Require(iDirection, iAngle, iStart, iEnd);
  if (iLimits)
    KORCreationValues::Require(*iLimits);
  return CreateSurface<KORDraftSurfaceTOV, KORDraftSurface>(false, [&](KORDraftSurfaceTOV& ioSurface) {
    ioSurface.Set(iCurve, iDirection, iAngle, iStart, iEnd, oCorrespondence, iLimits, iBreaks, 0);
  });
}
