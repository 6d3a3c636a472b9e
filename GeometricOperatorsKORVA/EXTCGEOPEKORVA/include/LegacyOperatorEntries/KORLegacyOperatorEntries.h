#ifndef KORLegacyOperatorEntries_h
#define KORLegacyOperatorEntries_h

#include "KORDynCreateOperators.h"

// The legacy model's entries of the dynamically bound creation functions, exported under undecorated
// names for lookup by name. Each takes the arguments of its dynamically bound function and makes the
// legacy-computed operator on the inputs, not run; the skill and the boundary switch change nothing.
extern "C"
{
  KORCornerPCrvPCrv* CreateCornerPCrvPCrvKORVA(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                               KORPointOnSurface* iIndication, double& iRadius,
                                               KORSkillValue iSkill);
  KORDistanceMinPtCrv* CreateDistanceMinPtCrvKORVA(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                                   KORSkillValue iSkill);
  KORDistanceMinPtSur* CreateDistanceMinPtSurKORVA(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                                   unsigned char iOnBoundary, KORSkillValue iSkill);
  KORDistanceMinCrvCrv* CreateDistanceMinCrvCrvKORVA(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                     KORSkillValue iSkill);
  KORDistanceCrvSur* CreateDistanceMinCrvSurKORVA(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                                  KORSkillValue iSkill);
  KORExtractSameTangent* CreateExtractSameTangentKORVA(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                       KORMathDirection& iDirection, KORSkillValue iSkill);
  KORIntersectionCrvCrv* CreateIntersectionCrvCrvKORVA(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                       KORSkillValue iSkill);
  KORIntersectionCrvSur* CreateIntersectionCrvSurKORVA(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                                       KORSkillValue iSkill);
  KORIntersectionSurSur* CreateIntersectionSurSurKORVA(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                       KORSurface* iSurface2, KORSkillValue iSkill);
  KORProjectionPtCrv* CreateProjectionPtCrvKORVA(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                                 KORMathDirection* iDirection, KORSkillValue iSkill);
  KORProjectionPtSur* CreateProjectionPtSurKORVA(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                                 KORMathDirection* iDirection, KORSkillValue iSkill);
  // The limits given are not used: the legacy kernel projects the whole curve on the whole surface.
  KORProjectionCrvSur* CreateProjectionCrvSurKORVA(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                   KORCrvLimits* iCurveLimits, KORSurface* iSurface, KORSurLimits* iSurfaceLimits,
                                                   KORMathDirection* iDirection, KORSkillValue iSkill);
}

#endif
