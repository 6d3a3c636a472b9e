#include "KORLegacyOperatorEntries.h"

#include "KORCornerPCrvPCrvMk1.h"
#include "KORCurve.h"
#include "KORDistanceMinCrvCrvKORVA.h"
#include "KORDistanceMinCrvSurKORVA.h"
#include "KORDistanceMinPtCrvKORVA.h"
#include "KORDistanceMinPtSurKORVA.h"
#include "KORExtractSameTangentKORVA.h"
#include "KORPoint.h"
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
}
