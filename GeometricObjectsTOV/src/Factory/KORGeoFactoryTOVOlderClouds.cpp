#include "KORGeoFactoryTOV.h"

#include "KORCloud.h"
#include "KORCloudOfPoints.h"
#include "KORCloudOfPointsTOV.h"
#include "KORCloudTOV.h"
#include "KORScan.h"
#include "KORScanTOV.h"
#include "KORTessCloud.h"
#include "KORTessCloudTOV.h"
#include "KORTessScan.h"
#include "KORTessScanTOV.h"

// Basic creators of the older cloud model: clouds of points, clouds, scans and their tessellations.
// A refused Set leaves nothing in the container.

KORCloudOfPoints* KORGeoFactoryTOV::CreateCloudOfPointsBasic(KORListPtrKORMathSetOfPointsND& iScans,
                                                             double iOperatingDistance)
{
  return CreatedOrRaise(CreateObject<KORCloudOfPointsTOV, KORCloudOfPoints>(
                          [&](KORCloudOfPointsTOV& ioCloud) { ioCloud.Set(iScans, iOperatingDistance, 0); }),
                        "KORCloudOfPointsTOV");
}

KORCloud* KORGeoFactoryTOV::CreateCloudBasic(long iNbPoints, const float* iCoordinates, const float* iNormals,
                                             const unsigned long* iActivity, double iDistance)
{
  return CreatedOrRaise(CreateObject<KORCloudTOV, KORCloud>(
                          [&](KORCloudTOV& ioCloud) {
                            ioCloud.Set(iNbPoints, iCoordinates, iNormals, iActivity, static_cast<float>(iDistance), 0);
                          },
                          true),
                        "KORCloudTOV");
}

KORScan* KORGeoFactoryTOV::CreateScanBasic(long iNbPoints, const float* iCoordinates, const float* iNormals,
                                           const unsigned long* iActivity, long iNbScans, long* iScanSizes,
                                           double iDistance)
{
  return CreatedOrRaise(CreateObject<KORScanTOV, KORScan>(
                          [&](KORScanTOV& ioScan) {
                            ioScan.Set(iNbPoints, iCoordinates, iNormals, iActivity, iNbScans, iScanSizes,
                                       static_cast<float>(iDistance), 0);
                          },
                          true),
                        "KORScanTOV");
}

KORTessCloud* KORGeoFactoryTOV::CreateTessCloudBasic(KORCloud* iCloud, long iNbPrimitives, const long* iPrimitives,
                                                     const long* iNeighbours, const unsigned long* iActivity)
{
  return CreatedOrRaise(CreateObject<KORTessCloudTOV, KORTessCloud>(
                          [&](KORTessCloudTOV& ioTess) {
                            ioTess.Set(iCloud, iNbPrimitives, iPrimitives, iNeighbours, iActivity, 0);
                          },
                          true),
                        "KORTessCloudTOV");
}

KORTessScan* KORGeoFactoryTOV::CreateTessScanBasic(KORScan* iScan, long iNbPrimitives, const long* iPrimitives,
                                                   const long* iNeighbours, const unsigned long* iActivity)
{
  return CreatedOrRaise(CreateObject<KORTessScanTOV, KORTessScan>(
                          [&](KORTessScanTOV& ioTess) {
                            ioTess.Set(iScan, iNbPrimitives, iPrimitives, iNeighbours, iActivity, 0);
                          },
                          true),
                        "KORTessScanTOV");
}
