#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "KOROffsetSurface.h"
#include "KOROffsetSurfaceTOV.h"
#include "KORProcOffsetSurface.h"
#include "KORProcOffsetSurfaceTOV.h"

// Creators of the offset and procedural offset surfaces.

KORProcOffsetSurface* KORGeoFactoryTOV::CreateProcOffsetSurfaceBasic(double iOffset, KORSurface* iReference,
                                                                     const KORSurLimits& iLimits)
{
  KORCreationValues::RequireInModel(iOffset, iLimits);
  return CreateSurface<KORProcOffsetSurfaceTOV, KORProcOffsetSurface>(
    false, [&](KORProcOffsetSurfaceTOV& ioSurface) { ioSurface.Set(iOffset, iReference, iLimits, 0); });
}

KOROffsetSurface* KORGeoFactoryTOV::CreateOffsetSurfaceBasic(double iOffset, KORSurface* iReference,
                                                             const KORSurLimits& iLimits)
{
  KORCreationValues::RequireInModel(iOffset, iLimits);
  return CreateSurface<KOROffsetSurfaceTOV, KOROffsetSurface>(
    false, [&](KOROffsetSurfaceTOV& ioSurface) { ioSurface.Set(iOffset, iReference, iLimits, 0); });
}
