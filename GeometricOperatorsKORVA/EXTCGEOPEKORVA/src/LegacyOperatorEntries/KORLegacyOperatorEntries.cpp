#include "KORLegacyOperatorEntries.h"

#include "KORCornerPCrvPCrvMk1.h"
#include "KORCurve.h"
#include "KORDistanceMinCrvCrvKORVA.h"
#include "KORDistanceMinCrvSurKORVA.h"
#include "KORDistanceMinPtCrvKORVA.h"
#include "KORDistanceMinPtSurKORVA.h"
#include "KORExtractSameTangentKORVA.h"
#include "KORIntersectionCrvCrvKORVA.h"
#include "KORIntersectionCrvSurKORVA.h"
#include "KORIntersectionSurSurKORVA.h"
#include "KORPoint.h"
#include "KORProjectionCrvSurKORVA.h"
#include "KORProjectionPtCrvKORVA.h"
#include "KORProjectionPtSurKORVA.h"
#include "KORSurface.h"

extern "C"
{
  KORCornerPCrvPCrv* CreateCornerPCrvPCrvKORVA(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                               KORPointOnSurface* iIndication, double& iRadius, KORSkillValue)
  {
    return new KORCornerPCrvPCrvMk1(iFactory, iPCurve1, iPCurve2, iIndication, iRadius);
  }

  KORDistanceMinPtCrv* CreateDistanceMinPtCrvKORVA(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                                   KORSkillValue)
  {
    return new KORDistanceMinPtCrvKORVA(iFactory, iPoint, iCurve);
  }

  KORDistanceMinPtSur* CreateDistanceMinPtSurKORVA(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                                   unsigned char, KORSkillValue)
  {
    return new KORDistanceMinPtSurKORVA(iFactory, iPoint, iSurface);
  }

  KORDistanceMinCrvCrv* CreateDistanceMinCrvCrvKORVA(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                     KORSkillValue)
  {
    return new KORDistanceMinCrvCrvKORVA(iFactory, iCurve1, iCurve2);
  }

  KORDistanceCrvSur* CreateDistanceMinCrvSurKORVA(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                                  KORSkillValue)
  {
    return new KORDistanceMinCrvSurKORVA(iFactory, iCurve, iSurface);
  }

  KORExtractSameTangent* CreateExtractSameTangentKORVA(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                       KORMathDirection& iDirection, KORSkillValue)
  {
    return new KORExtractSameTangentKORVA(iFactory, iCurve, iDirection);
  }

  KORIntersectionCrvCrv* CreateIntersectionCrvCrvKORVA(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                       KORSkillValue)
  {
    return new KORIntersectionCrvCrvKORVA(iFactory, iCurve1, iCurve2);
  }

  KORIntersectionCrvSur* CreateIntersectionCrvSurKORVA(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                                       KORSkillValue)
  {
    return new KORIntersectionCrvSurKORVA(iFactory, iCurve, iSurface);
  }

  KORIntersectionSurSur* CreateIntersectionSurSurKORVA(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                       KORSurface* iSurface2, KORSkillValue)
  {
    return new KORIntersectionSurSurKORVA(iFactory, iSurface1, iSurface2);
  }

  KORProjectionPtCrv* CreateProjectionPtCrvKORVA(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                                 KORMathDirection* iDirection, KORSkillValue)
  {
    return new KORProjectionPtCrvKORVA(iFactory, iPoint, iCurve, iDirection);
  }

  KORProjectionPtSur* CreateProjectionPtSurKORVA(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                                 KORMathDirection* iDirection, KORSkillValue)
  {
    return new KORProjectionPtSurKORVA(iFactory, iPoint, iSurface, iDirection);
  }

  KORProjectionCrvSur* CreateProjectionCrvSurKORVA(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvLimits*,
                                                   KORSurface* iSurface, KORSurLimits*, KORMathDirection*,
                                                   KORSkillValue)
  {
    return new KORProjectionCrvSurKORVA(iFactory, iCurve, iSurface);
  }
}
