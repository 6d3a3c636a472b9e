#include "KORChamferSurface.h"
#include "KORChamferSurfaceTOV.h"
#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
// Creator of the chamfer surface.

KORChamferSurface* KORGeoFactoryTOV::CreateChamferSurfaceBasic(
  const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints, const KORMathSetOfPointsND* iFirstDerivs,
  const KORMathSetOfPointsND* iSecondDerivs, long iIndex1, long iIndex2, short iConfiguration, long iChamferType,
  double iValue1, double iValue2, KORSurface* iSurface1, KORSurface* iSurface2, int iOrientation1, int iOrientation2,
  KORGeometry* iContact1, KORGeometry* iContact2)
{
  KORCreationValues::Require(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iValue1, iValue2);
  return CreateSurface<KORChamferSurfaceTOV, KORChamferSurface>(false, [&](KORChamferSurfaceTOV& ioSurface) {
    ioSurface.Set(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2, iConfiguration, iChamferType,
                  iValue1, iValue2, iSurface1, iSurface2, iOrientation1, iOrientation2, iContact1, iContact2, 0);
  });
}
