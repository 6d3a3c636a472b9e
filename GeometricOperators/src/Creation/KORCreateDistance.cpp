#include "KORCreateDistance.h"

#include "Distances/KORDistanceCrvSurMk2.h"
#include "Distances/KORDistanceMinCrvCrvMk2.h"
#include "Distances/KORDistanceMinPtCrvMk2.h"
#include "Distances/KORDistanceMinPtSurImp.h"
#include "Distances/KORDistanceSurSurMk2.h"
#include "Frame/KOROperatorCreation.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORPoint.h"

KORDistanceMinCrvCrv* CreateDistanceMin(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                        KORSkillValue iSkill)
{
  KORCheckInput(iCurve1, "KORDistanceMinCrvCrv", "KORCurve");
  KORCheckInput(iCurve2, "KORDistanceMinCrvCrv", "KORCurve");
  KORCheckInput(iFactory, "KORDistanceMinCrvCrv", "KORGeoFactory");
  return KORRunAndReturn<KORDistanceMinCrvCrv>(KORNewOperator<KORDistanceMinCrvCrvMk2>(iFactory, iCurve1, iCurve2),
                                               iSkill, "KORDistanceMinCrvCrv");
}

KORDistanceMinPtCrv* CreateDistanceMin(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                       KORSkillValue iSkill)
{
  KORCheckInput(iPoint, "KORDistanceMinPtCrv", "KORPoint");
  KORMathPoint coordinates;
  iPoint->GetMathPoint(coordinates);
  return CreateDistanceMin(iFactory, coordinates, iCurve, iSkill);
}

KORDistanceMinPtCrv* CreateDistanceMin(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve,
                                       KORSkillValue iSkill)
{
  KORCheckInput(iCurve, "KORDistanceMinPtCrv", "KORCurve");
  KORCheckInput(iFactory, "KORDistanceMinPtCrv", "KORGeoFactory");
  return KORRunAndReturn<KORDistanceMinPtCrv>(KORNewOperator<KORDistanceMinPtCrvMk2>(iFactory, iPoint, iCurve), iSkill,
                                              "KORDistanceMinPtCrv");
}

KORDistanceMinPtCrv* CreateDistanceMin(KORGeoFactory* iFactory, const KORMathPoint& iPoint,
                                       KORMathNurbsMultiForm* iForm, KORSkillValue iSkill)
{
  KORCheckInput(iForm, "KORDistanceMinPtCrv", "KORMathNurbsMultiForm");
  KORCheckInput(iFactory, "KORDistanceMinPtCrv", "KORGeoFactory");
  return KORRunAndReturn<KORDistanceMinPtCrv>(KORNewOperator<KORDistanceMinPtCrvMk2>(iFactory, iPoint, iForm), iSkill,
                                              "KORDistanceMinPtCrv");
}

KORDistanceMinPtSur* CreateDistanceMin(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                       unsigned char iOnBoundary, KORSkillValue iSkill)
{
  KORCheckInput(iPoint, "KORDistanceMinPtSur", "KORPoint");
  KORMathPoint coordinates;
  iPoint->GetMathPoint(coordinates);
  return CreateDistanceMin(iFactory, coordinates, iSurface, iOnBoundary, iSkill);
}

KORDistanceMinPtSur* CreateDistanceMin(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface,
                                       unsigned char iOnBoundary, KORSkillValue iSkill)
{
  KORCheckInput(iSurface, "KORDistanceMinPtSur", "KORSurface");
  KORCheckInput(iFactory, "KORDistanceMinPtSur", "KORGeoFactory");
  auto* distance = KORNewOperator<KORDistanceMinPtSurImp>(iFactory, iPoint, iSurface);
  if (distance)
    distance->SetSearchOnBoundary(iOnBoundary);
  return KORRunAndReturn<KORDistanceMinPtSur>(distance, iSkill, "KORDistanceMinPtSur");
}

KORDistanceCrvSur* CreateDistance(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                  KORDistanceType iType, KORSkillValue iSkill)
{
  KORCheckInput(iCurve, "KORDistanceCrvSur", "KORCurve");
  KORCheckInput(iSurface, "KORDistanceCrvSur", "KORSurface");
  KORCheckInput(iFactory, "KORDistanceCrvSur", "KORGeoFactory");
  return KORRunAndReturn<KORDistanceCrvSur>(KORNewOperator<KORDistanceCrvSurMk2>(iFactory, iCurve, iSurface, iType),
                                            iSkill, "KORDistanceCrvSur");
}

KORDistanceSurSur* CreateDistance(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                  KORDistanceType iType, KORSkillValue iSkill)
{
  KORCheckInput(iSurface1, "KORDistanceSurSur", "KORSurface");
  KORCheckInput(iSurface2, "KORDistanceSurSur", "KORSurface");
  KORCheckInput(iFactory, "KORDistanceSurSur", "KORGeoFactory");
  return KORRunAndReturn<KORDistanceSurSur>(
    KORNewOperator<KORDistanceSurSurMk2>(iFactory, iSurface1, iSurface2, iType), iSkill, "KORDistanceSurSur");
}

KORDistanceSurSur* CreateDistance(KORGeoFactory* iFactory, KORSurface* iSurface, KORMathPlane& iPlane,
                                  KORDistanceType iType, KORSkillValue iSkill)
{
  KORCheckInput(iSurface, "KORDistanceSurSur", "KORSurface");
  KORCheckInput(iFactory, "KORDistanceSurSur", "KORGeoFactory");
  const KORMathPoint& origin = iPlane.GetOrigin();
  const KORMathDirection& normal = iPlane.GetNormal();
  KORCheckFinite({origin.GetX(), origin.GetY(), origin.GetZ(), normal.GetX(), normal.GetY(), normal.GetZ()},
                 "KORMathPlane", "CreateDistance", "KORDistanceSurSur");
  return KORRunAndReturn<KORDistanceSurSur>(KORNewOperator<KORDistanceSurSurMk2>(iFactory, iSurface, iPlane, iType),
                                            iSkill, "KORDistanceSurSur");
}
