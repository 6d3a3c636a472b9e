#include "KORGeoFactoryTOV.h"
#include "KORSweepSegmentSurface.h"
#include "KORSweepSegmentSurfaceTOV.h"
#include "KORSweepSurface.h"
#include "KORSweepSurfaceTOV.h"

// Creators of the sweep surfaces.

KORSweepSegmentSurface* KORGeoFactoryTOV::CreateSweepSegmentSurfaceBasic(const KORSweepSegmentSurfaceCreationData* iData)
{
  return CreateSurface<KORSweepSegmentSurfaceTOV, KORSweepSegmentSurface>(
    false, [&](KORSweepSegmentSurfaceTOV& ioSurface) { ioSurface.Set(iData, 0); });
}

KORSweepSurface* KORGeoFactoryTOV::CreateSweepSurfaceBasic(KORNurbsSurface* iSurface)
{
  return CreateSurface<KORSweepSurfaceTOV, KORSweepSurface>(
    false, [&](KORSweepSurfaceTOV& ioSurface) { ioSurface.Set(iSurface, 0); });
}
