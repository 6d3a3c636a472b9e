#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "KORGenericFillet.h"
#include "KORGenericFilletTOV.h"

// Basic creator of the generic fillet. The fillet checks its own data; a refused Set leaves nothing
// behind.

KORGenericFillet* KORGeoFactoryTOV::CreateGenericFilletBasic(const KORMathSetOfPointsND* iParameters,
                                                             const KORMathSetOfPointsND* iPoints,
                                                             const KORMathSetOfPointsND* iFirstDerivs,
                                                             const KORMathSetOfPointsND* iSecondDerivs, long iTrace1,
                                                             long iTrace2, long iCentre, long iSector)
{
  KORCreationValues::RequireInModel(iParameters, iPoints, iFirstDerivs, iSecondDerivs);
  return CreateSurface<KORGenericFilletTOV, KORGenericFillet>(
    false,
    [&](KORGenericFilletTOV& ioFillet)
    { ioFillet.Set(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iTrace1, iTrace2, iCentre, iSector, 0); });
}
