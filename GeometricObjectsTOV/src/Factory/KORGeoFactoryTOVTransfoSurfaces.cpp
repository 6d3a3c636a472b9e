#include "KORForeignSurfaceTOV.h"
#include "KORGeoFactoryTOV.h"
#include "KORIForeignSurface.h"
#include "KORLinearTransfoSurface.h"
#include "KORLinearTransfoSurfaceTOV.h"
#include "KORNonLinearTransfoSurface.h"
#include "KORNonLinearTransfoSurfaceTOV.h"

// Creators of the transformed and foreign surfaces.

KORLinearTransfoSurface* KORGeoFactoryTOV::CreateLinearTransfoSurfaceBasic(KORMathTransformation& iTransformation,
                                                                           KORSurface* iSurface)
{
  return CreateSurface<KORLinearTransfoSurfaceTOV, KORLinearTransfoSurface>(
    true, [&](KORLinearTransfoSurfaceTOV& ioSurface) { ioSurface.Set(iTransformation, iSurface, 0); });
}

KORNonLinearTransfoSurface* KORGeoFactoryTOV::CreateNonLinearTransfoSurfaceBasic(
  KORMathNonLinearTransformation& iTransformation, KORSurface* iSurface)
{
  return CreateSurface<KORNonLinearTransfoSurfaceTOV, KORNonLinearTransfoSurface>(
    true, [&](KORNonLinearTransfoSurfaceTOV& ioSurface) { ioSurface.Set(iTransformation, iSurface, 0); });
}

KORIForeignSurface* KORGeoFactoryTOV::CreateForeignSurfaceBasic(KORForeignSurfaceData* iData)
{
  return CreateSurface<KORForeignSurfaceTOV, KORIForeignSurface>(
    false, [&](KORForeignSurfaceTOV& ioSurface) { ioSurface.Set(iData); });
}
