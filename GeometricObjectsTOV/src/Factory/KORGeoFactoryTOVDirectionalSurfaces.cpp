#include "KORDirectionalSurface.h"
#include "KORDirectionalSurfaceTOV.h"
#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
// Creator of the directional surface.

KORDirectionalSurface* KORGeoFactoryTOV::CreateDirectionalSurfaceBasic(KORPCurve* iPCurve, KORCrvLimits* iLimits,
                                                                       double iAngle, double iLength,
                                                                       KORMathSetOfPointsND& oMapping)
{
  KORCreationValues::Require(iAngle, iLength);
  if (iLimits)
    KORCreationValues::Require(*iLimits);
  // The new surface is announced as modified once added.
  return CreateSurface<KORDirectionalSurfaceTOV, KORDirectionalSurface>(
    true, [&](KORDirectionalSurfaceTOV& ioSurface) { ioSurface.Set(iPCurve, iLimits, iAngle, iLength, oMapping, 0); });
}
