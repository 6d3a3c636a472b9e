#ifndef KORTARVEEntries_h
#define KORTARVEEntries_h

#include "KORDynCreateOperators.h"

// This modeler's entries of the dynamically bound creation functions, exported under undecorated names
// for lookup by name. Each takes the arguments of its dynamically bound function.
extern "C"
{
  KORCornerPCrvPCrv* CreateCornerPCrvPCrvTARVE(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                               KORPointOnSurface* iIndication, double& iRadius,
                                               KORSkillValue iSkill);
  KORDistanceMinPtCrv* CreateDistanceMinPtCrvTARVE(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                                   KORSkillValue iSkill);
  KORDistanceMinPtSur* CreateDistanceMinPtSurTARVE(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                                   unsigned char iOnBoundary, KORSkillValue iSkill);
  KORDistanceMinCrvCrv* CreateDistanceMinCrvCrvTARVE(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                     KORSkillValue iSkill);
  // The curve/surface and surface/surface distances search the absolute minimum.
  KORDistanceCrvSur* CreateDistanceCrvSurTARVE(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                               KORSkillValue iSkill);
  KORDistanceSurSur* CreateDistanceSurSurTARVE(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                               KORSkillValue iSkill);
  KORExtractSameTangent* CreateExtractSameTangentTARVE(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                       KORMathDirection& iDirection, KORSkillValue iSkill);
  KORIntersectionCrvCrv* CreateIntersectionCrvCrvTARVE(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                       KORSkillValue iSkill);
  KORIntersectionCrvSur* CreateIntersectionCrvSurTARVE(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                       KORSurface* iSurface, KORSkillValue iSkill);
  KORIntersectionSurSur* CreateIntersectionSurSurTARVE(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                       KORSurface* iSurface2, KORSkillValue iSkill);
  KORProjectionPtCrv* CreateProjectionPtCrvTARVE(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                                 KORMathDirection* iDirection, KORSkillValue iSkill);
  KORProjectionPtSur* CreateProjectionPtSurTARVE(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                                 KORMathDirection* iDirection, KORSkillValue iSkill);
  KORProjectionCrvSur* CreateProjectionCrvSurTARVE(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                   KORCrvLimits* iCurveLimits, KORSurface* iSurface,
                                                   KORSurLimits* iSurfaceLimits, KORMathDirection* iDirection,
                                                   KORSkillValue iSkill);
  KORDynMassProperties1D* CreateMassProperties1DTARVE(const KORCurve* iCurve);
}

#endif
