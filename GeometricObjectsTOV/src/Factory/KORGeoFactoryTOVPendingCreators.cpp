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
