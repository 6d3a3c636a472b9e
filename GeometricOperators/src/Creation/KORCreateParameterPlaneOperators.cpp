#include "KORCreateParameterPlaneOperators.h"

#include "Frame/KOROperatorCreation.h"
#include "KORPCurve.h"
#include "KORPointOnSurface.h"
#include "ParameterPlane/KORCornerPCrvPCrvMk2.h"
#include "ParameterPlane/KORCornerPtPCrvMk2.h"
#include "ParameterPlane/KORTangentLinePCrvPCrvMk2.h"
#include "ParameterPlane/KORTangentLinePtPCrvMk2.h"
#include "ParameterPlane/KORTriTangentPCrvMk2.h"

namespace
{
// 0x20002 (iKinds, "KORSurface") when the two supports differ (compared by identity).
void CheckSameSurface(const KORSurface* iFirst, const KORSurface* iSecond, const char* iKinds)
{
  if (iFirst != iSecond)
    KORGeoOpeThrowInputError(0x20002, iKinds, "KORSurface");
}

// The indication point must lie on the p-curve's surface: 0x2000b when it is missing, else 0x20007.
void CheckIndication(const KORPointOnSurface* iIndication, const KORPCurve& iPCurve, const char* iOperator)
{
  KORCheckInput(iIndication, iOperator, "KORPointOnSurface");
  if (iIndication->GetSurface() != iPCurve.GetSurface())
    KORGeoOpeThrowInputError(0x20007, "KORPointOnSurface");
}

void CheckTwoPCurves(const KORPCurve* iPCurve1, const KORPCurve* iPCurve2, const char* iOperator)
{
  KORCheckInput(iPCurve1, iOperator, "KORPCurve");
  KORCheckInput(iPCurve2, iOperator, "KORPCurve");
  CheckSameSurface(iPCurve1->GetSurface(), iPCurve2->GetSurface(), "KORPCurve");
}

void CheckPointAndPCurve(const KORPointOnSurface* iPoint, const KORPCurve* iPCurve, const char* iOperator)
{
  KORCheckInput(iPCurve, iOperator, "KORPCurve");
  KORCheckInput(iPoint, iOperator, "KORPointOnSurface");
  CheckSameSurface(iPoint->GetSurface(), iPCurve->GetSurface(), "KORPointOnSurface and KORPCurve");
}
} // namespace

KORCornerPCrvPCrv* CreateCornerPCrvPCrv(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                        KORPointOnSurface* iIndication, double& iRadius, KORSkillValue iSkill)
{
  CheckTwoPCurves(iPCurve1, iPCurve2, "KORCornerPCrvPCrv");
  CheckIndication(iIndication, *iPCurve1, "KORCornerPCrvPCrv");
  KORCheckPositive(iRadius, "Radius");
  KORCheckInput(iFactory, "KORCornerPCrvPCrv", "KORGeoFactory");
  return KORRunAndReturn<KORCornerPCrvPCrv>(
    KORNewOperator<KORCornerPCrvPCrvMk2>(iFactory, iPCurve1, iPCurve2, iIndication, iRadius), iSkill,
    "KORCornerPCrvPCrv");
}

KORCornerPCrvPCrv* CreateCornerPCrvPCrv(KORGeoFactory* iFactory, KORPCurve* iPCurve1, int iSide1, KORPCurve* iPCurve2,
                                        int iSide2, double& iRadius, KORSkillValue iSkill)
{
  CheckTwoPCurves(iPCurve1, iPCurve2, "KORCornerPCrvPCrv");
  KORCheckPositive(iRadius, "Radius");
  KORCheckInput(iFactory, "KORCornerPCrvPCrv", "KORGeoFactory");
  return KORRunAndReturn<KORCornerPCrvPCrv>(
    KORNewOperator<KORCornerPCrvPCrvMk2>(iFactory, iPCurve1, iSide1, iPCurve2, iSide2, iRadius), iSkill,
    "KORCornerPCrvPCrv");
}

KORCornerPtPCrv* CreateCornerPtPCrv(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve,
                                    KORPointOnSurface* iIndication, double& iRadius, KORSkillValue iSkill)
{
  CheckPointAndPCurve(iPoint, iPCurve, "KORCornerPtPCrv");
  CheckIndication(iIndication, *iPCurve, "KORCornerPtPCrv");
  KORCheckPositive(iRadius, "Radius");
  KORCheckInput(iFactory, "KORCornerPtPCrv", "KORGeoFactory");
  return KORRunAndReturn<KORCornerPtPCrv>(
    KORNewOperator<KORCornerPtPCrvMk2>(iFactory, iPoint, iPCurve, iIndication, iRadius), iSkill, "KORCornerPtPCrv");
}

KORCornerPtPCrv* CreateCornerPtPCrv(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve, int iSide,
                                    double& iRadius, KORSkillValue iSkill)
{
  CheckPointAndPCurve(iPoint, iPCurve, "KORCornerPtPCrv");
  KORCheckPositive(iRadius, "Radius");
  KORCheckInput(iFactory, "KORCornerPtPCrv", "KORGeoFactory");
  return KORRunAndReturn<KORCornerPtPCrv>(KORNewOperator<KORCornerPtPCrvMk2>(iFactory, iPoint, iPCurve, iSide, iRadius),
                                          iSkill, "KORCornerPtPCrv");
}

// The near point is required and the radius must be positive, though callers of the legacy model
// passed them on unchecked.
KORCornerPCrvPCrvMk2* CreateCorner(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                   KORPointOnSurface* iNear, double iRadius, KORSkillValue iSkill)
{
  CheckTwoPCurves(iPCurve1, iPCurve2, "KORCornerPCrvPCrv");
  KORCheckInput(iNear, "KORCornerPCrvPCrv", "KORPointOnSurface");
  KORCheckPositive(iRadius, "Radius");
  KORCheckInput(iFactory, "KORCornerPCrvPCrv", "KORGeoFactory");
  return KORRunAndReturn<KORCornerPCrvPCrvMk2>(
    KORNewOperator<KORCornerPCrvPCrvMk2>(iFactory, iPCurve1, iPCurve2, iNear, iRadius), iSkill, "KORCornerPCrvPCrv");
}

KORCornerPtPCrvMk2* CreateCorner(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve,
                                 KORPointOnSurface* iNear, double iRadius, KORSkillValue iSkill)
{
  KORCheckInput(iPCurve, "KORCornerPtPCrv", "KORPCurve");
  KORCheckInput(iPoint, "KORCornerPtPCrv", "KORPointOnSurface");
  CheckSameSurface(iPCurve->GetSurface(), iPoint->GetSurface(), "KORPCurve and KORPointOnSurface");
  KORCheckInput(iNear, "KORCornerPtPCrv", "KORPointOnSurface");
  KORCheckPositive(iRadius, "Radius");
  KORCheckInput(iFactory, "KORCornerPtPCrv", "KORGeoFactory");
  return KORRunAndReturn<KORCornerPtPCrvMk2>(
    KORNewOperator<KORCornerPtPCrvMk2>(iFactory, iPoint, iPCurve, iNear, iRadius), iSkill, "KORCornerPtPCrv");
}

KORTangentLinePCrvPCrv* CreateTangentLinePCrvPCrv(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                                  KORSkillValue iSkill, short iOption)
{
  KORCheckInput(iPCurve1, "KORTangentLinePCrvPCrv", "KORPCurve");
  KORCheckInput(iPCurve2, "KORTangentLinePCrvPCrv", "KORPCurve");
  if (iOption != 0)
    CheckSameSurface(iPCurve1->GetSurface(), iPCurve2->GetSurface(), "KORPCurve");
  KORCheckInput(iFactory, "KORTangentLinePCrvPCrv", "KORGeoFactory");
  return KORRunAndReturn<KORTangentLinePCrvPCrv>(
    KORNewOperator<KORTangentLinePCrvPCrvMk2>(iFactory, iPCurve1, iPCurve2, iOption), iSkill, "KORTangentLinePCrvPCrv");
}

KORTangentLinePtPCrv* CreateTangentLinePtPCrv(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve,
                                              KORSkillValue iSkill, short iOption)
{
  KORCheckInput(iPCurve, "KORTangentProjectionPtPCrv", "KORPCurve");
  KORCheckInput(iPoint, "KORTangentProjectionPtPCrv", "KORPointOnSurface");
  if (iOption != 0)
    CheckSameSurface(iPoint->GetSurface(), iPCurve->GetSurface(), "KORPointOnSurface and KORPCurve");
  KORCheckInput(iFactory, "KORTangentProjectionPtPCrv", "KORGeoFactory");
  return KORRunAndReturn<KORTangentLinePtPCrv>(
    KORNewOperator<KORTangentLinePtPCrvMk2>(iFactory, iPoint, iPCurve, iOption), iSkill, "KORTangentLinePtPCrv");
}

KORTriTangentPCrv* CreateTriTangentPCrv(KORGeoFactory* iFactory, KORPCurve* iPCurve1, long iSide1,
                                        KORPCurve* iPCurve2, long iSide2, KORPCurve* iPCurve3, long iSide3,
                                        KORSkillValue iSkill)
{
  for (const KORPCurve* pCurve : {iPCurve1, iPCurve2, iPCurve3})
    KORCheckInput(pCurve, "KORTriTangentPCrv", "KORPCurve");
  CheckSameSurface(iPCurve1->GetSurface(), iPCurve2->GetSurface(), "KORPCurve");
  CheckSameSurface(iPCurve1->GetSurface(), iPCurve3->GetSurface(), "KORPCurve");
  KORCheckInput(iFactory, "KORTriTangentPCrv", "KORGeoFactory");
  return KORRunAndReturn<KORTriTangentPCrv>(
    KORNewOperator<KORTriTangentPCrvMk2>(iFactory, iPCurve1, iSide1, iPCurve2, iSide2, iPCurve3, iSide3), iSkill,
    "KORTriTangentPCrv");
}
