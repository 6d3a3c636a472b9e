#include "KORTARVEEntries.h"

#include "Analysis/KORExtractSameTangentTARVE.h"
#include "Creation/KORCornerCreationRecord.h"
#include "Frame/KOROperatorCreation.h"
#include "KORCreateDistance.h"
#include "KORCreateIntersection.h"
#include "KORCreateParameterPlaneOperators.h"
#include "KORCreateProjection.h"
#include "KORMassProperties1D.h"

extern "C"
{
  KORCornerPCrvPCrv* CreateCornerPCrvPCrvTARVE(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                               KORPointOnSurface* iIndication, double& iRadius, KORSkillValue iSkill)
  {
    return KORRecordCornerCreation(iFactory, iPCurve1, iPCurve2, iIndication, iRadius, iSkill,
                                   [&]() -> KORCornerPCrvPCrv* {
                                     return CreateCornerPCrvPCrv(iFactory, iPCurve1, iPCurve2, iIndication, iRadius,
                                                                 iSkill);
                                   });
  }

  KORDistanceMinPtCrv* CreateDistanceMinPtCrvTARVE(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                                   KORSkillValue iSkill)
  {
    return CreateDistanceMin(iFactory, iPoint, iCurve, iSkill);
  }

  KORDistanceMinPtSur* CreateDistanceMinPtSurTARVE(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                                   unsigned char iOnBoundary, KORSkillValue iSkill)
  {
    return CreateDistanceMin(iFactory, iPoint, iSurface, iOnBoundary, iSkill);
  }

  KORDistanceMinCrvCrv* CreateDistanceMinCrvCrvTARVE(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                     KORSkillValue iSkill)
  {
    return CreateDistanceMin(iFactory, iCurve1, iCurve2, iSkill);
  }

  KORDistanceCrvSur* CreateDistanceCrvSurTARVE(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                               KORSkillValue iSkill)
  {
    return CreateDistance(iFactory, iCurve, iSurface, KORAbsoluteMinDist, iSkill);
  }

  KORDistanceSurSur* CreateDistanceSurSurTARVE(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                               KORSkillValue iSkill)
  {
    return CreateDistance(iFactory, iSurface1, iSurface2, KORAbsoluteMinDist, iSkill);
  }

  KORExtractSameTangent* CreateExtractSameTangentTARVE(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                       KORMathDirection& iDirection, KORSkillValue iSkill)
  {
    KORCheckInput(iCurve, "KORExtractSameTangent", "KORCurve");
    // Deleted whatever its run raises, not only on the library's own errors.
    return KORRunAndReturn<KORExtractSameTangent>(
      KORNewOperator<KORExtractSameTangentTARVE>(iFactory, iCurve, iDirection), iSkill, "KORExtractSameTangent");
  }

  KORIntersectionCrvCrv* CreateIntersectionCrvCrvTARVE(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                       KORSkillValue iSkill)
  {
    return CreateIntersection(iFactory, iCurve1, iCurve2, iSkill);
  }

  KORIntersectionCrvSur* CreateIntersectionCrvSurTARVE(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                       KORSurface* iSurface, KORSkillValue iSkill)
  {
    return CreateIntersection(iFactory, iCurve, iSurface, iSkill);
  }

  KORIntersectionSurSur* CreateIntersectionSurSurTARVE(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                       KORSurface* iSurface2, KORSkillValue iSkill)
  {
    return CreateIntersection(iFactory, iSurface1, iSurface2, iSkill, 0);
  }

  KORProjectionPtCrv* CreateProjectionPtCrvTARVE(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                                 KORMathDirection* iDirection, KORSkillValue iSkill)
  {
    return CreateProjection(iFactory, iPoint, iCurve, iDirection, iSkill);
  }

  KORProjectionPtSur* CreateProjectionPtSurTARVE(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                                 KORMathDirection* iDirection, KORSkillValue iSkill)
  {
    return CreateProjection(iFactory, iPoint, iSurface, iDirection, iSkill);
  }

  KORProjectionCrvSur* CreateProjectionCrvSurTARVE(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                   KORCrvLimits* iCurveLimits, KORSurface* iSurface,
                                                   KORSurLimits* iSurfaceLimits, KORMathDirection* iDirection,
                                                   KORSkillValue iSkill)
  {
    return CreateProjection(iFactory, iCurve, iCurveLimits, iSurface, iSurfaceLimits, iDirection, iSkill);
  }

  KORDynMassProperties1D* CreateMassProperties1DTARVE(const KORCurve* iCurve)
  {
    KORCheckInput(iCurve, "KORMassProperties1D", "KORCurve");
    KORMassProperties1D* properties = KORNewOperator<KORMassProperties1D>(iCurve);
    if (!properties)
      KORFailingCreation("KORMassProperties1D");
    return properties;
  }
}
