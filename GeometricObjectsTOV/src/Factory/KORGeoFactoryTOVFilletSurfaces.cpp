#include "KORFilletSurface.h"
#include "KORFilletSurfaceTOV.h"
#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
// Creators of the fillet surface: the sections and supports first, then the tool.

KORFilletSurface* KORGeoFactoryTOV::CreateFilletSurfaceBasic(
  const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints, const KORMathSetOfPointsND* iFirstDerivs,
  const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2, long iIndex3, long iIndex4,
  short iConfiguration, KORCurve* iSpine, KORLaw* iRadiusLaw, KORLaw* iSecondLaw, KORGeometry* iSupport1,
  KORGeometry* iSupport2, int iOrientation1, int iOrientation2, KORGeometry* iContact1, KORGeometry* iContact2,
  long& oOrientation)
{
  KORCreationValues::Require(iParameters, iPoints, iFirstDerivs, iSecondDerivs);
  return CreateSurface<KORFilletSurfaceTOV, KORFilletSurface>(false, [&](KORFilletSurfaceTOV& ioSurface) {
    ioSurface.Set(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2, iIndex3, iIndex4,
                  iConfiguration, iSupport1, iSupport2, iOrientation1, iOrientation2, iContact1, iContact2,
                  oOrientation, 0);
    ioSurface.SetVariableFilletData(iSpine, iRadiusLaw, iSecondLaw);
  });
}

KORFilletSurface* KORGeoFactoryTOV::CreateFilletSurfaceBasic(
  const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints, const KORMathSetOfPointsND* iFirstDerivs,
  const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2, long iIndex3, long iIndex4,
  short iConfiguration, double iRadius, KORGeometry* iSupport1, KORGeometry* iSupport2, int iOrientation1,
  int iOrientation2, KORGeometry* iContact1, KORGeometry* iContact2, long& oOrientation)
{
  KORCreationValues::Require(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iRadius);
  return CreateSurface<KORFilletSurfaceTOV, KORFilletSurface>(false, [&](KORFilletSurfaceTOV& ioSurface) {
    ioSurface.Set(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2, iIndex3, iIndex4,
                  iConfiguration, iSupport1, iSupport2, iOrientation1, iOrientation2, iContact1, iContact2,
                  oOrientation, 0);
    ioSurface.SetConstantFilletData(iRadius);
  });
}

KORFilletSurface* KORGeoFactoryTOV::CreateTriTangentFilletSurfaceBasic(
  const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints, const KORMathSetOfPointsND* iFirstDerivs,
  const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2, long iIndex3, long iIndex4,
  short iConfiguration, KORGeometry* iSupport1, KORGeometry* iSupport2, KORGeometry* iSupport3, int iOrientation1,
  int iOrientation2, int iOrientation3, KORGeometry* iContact1, KORGeometry* iContact2, KORGeometry* iContact3,
  long& oOrientation)
{
  KORCreationValues::Require(iParameters, iPoints, iFirstDerivs, iSecondDerivs);
  return CreateSurface<KORFilletSurfaceTOV, KORFilletSurface>(false, [&](KORFilletSurfaceTOV& ioSurface) {
    ioSurface.SetTriTangent(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2, iIndex3, iIndex4,
                            iConfiguration, iSupport1, iSupport2, iSupport3, iOrientation1, iOrientation2,
                            iOrientation3, iContact1, iContact2, iContact3, oOrientation, 0);
    ioSurface.SetTriTangentFilletData();
  });
}
