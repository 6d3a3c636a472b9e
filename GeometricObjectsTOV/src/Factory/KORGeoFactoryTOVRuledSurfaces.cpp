#include "Geometry/KORCreationValues.h"
#include "KORGenericRuledSurface.h"
#include "KORGenericRuledSurfaceTOV.h"
#include "KORGeoFactoryTOV.h"
#include "KORRuledSurface.h"
#include "KORRuledSurfaceTOV.h"

// Creators of the ruled surfaces: every check belongs to the class's Set.

KORGenericRuledSurface* KORGeoFactoryTOV::CreateGenericRuledSurfaceBasic(const KORMathSetOfPointsND* iParameters,
                                                                         const KORMathSetOfPointsND* iPoints,
                                                                         const KORMathSetOfPointsND* iFirstDerivs,
                                                                         const KORMathSetOfPointsND* iSecondDerivs,
                                                                         long iIndex1, long iIndex2)
{
  KORCreationValues::RequireInModel(iParameters, iPoints, iFirstDerivs, iSecondDerivs);
  return CreateSurface<KORGenericRuledSurfaceTOV, KORGenericRuledSurface>(
    false, [&](KORGenericRuledSurfaceTOV& ioSurface) {
      ioSurface.Set(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iIndex1, iIndex2, 0);
    });
}

KORRuledSurface* KORGeoFactoryTOV::CreateRuledSurfaceBasic(const KORCurve* iCurve1, const double& iStart1,
                                                           const double& iEnd1, const KORCurve* iCurve2,
                                                           const double& iStart2, const double& iEnd2)
{
  KORCreationValues::RequireInModel(iStart1, iEnd1, iStart2, iEnd2);
  return CreateSurface<KORRuledSurfaceTOV, KORRuledSurface>(false, [&](KORRuledSurfaceTOV& ioSurface) {
    ioSurface.Set(iCurve1, iStart1, iEnd1, iCurve2, iStart2, iEnd2, 0);
  });
}

KORRuledSurface* KORGeoFactoryTOV::CreateRuledSurfaceBasic(const KORCurve* iCurve, const KORMathDirection& iDirection,
                                                           const double& iAngle, const double& iStart,
                                                           const double& iEnd, const KORCrvLimits* iLimits,
                                                           const KORListPtrKORCrvParam* iParams)
{
  KORCreationValues::Require(iDirection, iAngle);
  KORCreationValues::RequireInModel(iStart, iEnd);
  if (iLimits)
    KORCreationValues::Require(*iLimits);
  return CreateSurface<KORRuledSurfaceTOV, KORRuledSurface>(false, [&](KORRuledSurfaceTOV& ioSurface) {
    ioSurface.Set(iCurve, iDirection, iAngle, iStart, iEnd, iLimits, iParams, 0);
  });
}
