#include "KORGeoFactoryTOV.h"

// Basic creators of the classes that this library does not hold yet: each answers the unavailable
// method error until its class comes, with its own creator beside the class.

KORCloudOfPoints* KORGeoFactoryTOV::CreateCloudOfPointsBasic(KORListPtrKORMathSetOfPointsND&, double)
{
  RaiseUnavailableMethod("CreateCloudOfPointsBasic");
}

KORCloud* KORGeoFactoryTOV::CreateCloudBasic(long, const float*, const float*, const unsigned long*, double)
{
  RaiseUnavailableMethod("CreateCloudBasic");
}

KORScan* KORGeoFactoryTOV::CreateScanBasic(long, const float*, const float*, const unsigned long*, long, long*, double)
{
  RaiseUnavailableMethod("CreateScanBasic");
}

KORTessCloud* KORGeoFactoryTOV::CreateTessCloudBasic(KORCloud*, long, const long*, const long*, const unsigned long*)
{
  RaiseUnavailableMethod("CreateTessCloudBasic");
}

KORTessScan* KORGeoFactoryTOV::CreateTessScanBasic(KORScan*, long, const long*, const long*, const unsigned long*)
{
  RaiseUnavailableMethod("CreateTessScanBasic");
}

KORCldCloud* KORGeoFactoryTOV::CreateCldCloudBasic(KORCldGenEntity*)
{
  RaiseUnavailableMethod("CreateCldCloudBasic");
}

KORCldScan* KORGeoFactoryTOV::CreateCldScanBasic(KORCldGenEntity*)
{
  RaiseUnavailableMethod("CreateCldScanBasic");
}

KORCldGrid* KORGeoFactoryTOV::CreateCldGridBasic(KORCldGenEntity*)
{
  RaiseUnavailableMethod("CreateCldGridBasic");
}

KORCldPolygon* KORGeoFactoryTOV::CreateCldPolygonBasic(KORCldGenEntity*)
{
  RaiseUnavailableMethod("CreateCldPolygonBasic");
}

KORCldSetOfScans* KORGeoFactoryTOV::CreateCldSetOfScansBasic(KORCldGenEntity*)
{
  RaiseUnavailableMethod("CreateCldSetOfScansBasic");
}

KORCldSetOfGrids* KORGeoFactoryTOV::CreateCldSetOfGridsBasic(KORCldGenEntity*)
{
  RaiseUnavailableMethod("CreateCldSetOfGridsBasic");
}

KORCldCloudGeo* KORGeoFactoryTOV::CreateCldCloudGeoBasic(KORCldCloud*)
{
  RaiseUnavailableMethod("CreateCldCloudGeoBasic");
}

KORCldScanGeo* KORGeoFactoryTOV::CreateCldScanGeoBasic(KORCldScan*)
{
  RaiseUnavailableMethod("CreateCldScanGeoBasic");
}

KORCldGridGeo* KORGeoFactoryTOV::CreateCldGridGeoBasic(KORCldGrid*)
{
  RaiseUnavailableMethod("CreateCldGridGeoBasic");
}

KORCldPolygonGeo* KORGeoFactoryTOV::CreateCldPolygonGeoBasic(KORCldPolygon*)
{
  RaiseUnavailableMethod("CreateCldPolygonGeoBasic");
}

KORCldSetOfPoints* KORGeoFactoryTOV::CreateCldSetOfPointsBasic()
{
  RaiseUnavailableMethod("CreateCldSetOfPointsBasic");
}
