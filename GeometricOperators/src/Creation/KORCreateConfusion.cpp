#include "KORCreateConfusion.h"

#include "Analysis/KORCurveAffineSupportMk2.h"
#include "Confusions/KORConfusionCrvCrvMk2.h"
#include "Confusions/KORConfusionPtOnCrvPtOnCrvMk2.h"
#include "EdgeCurves/KOREdgeCurveComputationMk2.h"
#include "Frame/KORCurveKinds.h"
#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"
#include "Confusions/KORConfusionBuilders.h"
#include "Frame/KOROperatorCreation.h"
#include "ParameterPlane/KORConfusionPtOnPCrvPtOnPCrvMk2.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORPointOnSurface.h"
#include "KORSurParam.h"

namespace
{
// Both points present and on one curve (compared by identity, not by geometry).
void CheckPointsOnOneCurve(const KORPointOnCurve* iPoint1, const KORPointOnCurve* iPoint2, const char* iOperator)
{
  KORCheckInput(iPoint1, iOperator, "KORPointOnCurve");
  KORCheckInput(iPoint2, iOperator, "KORPointOnCurve");
  if (iPoint1->GetCurve() != iPoint2->GetCurve())
    KORGeoOpeThrowInputError(0x20002, "PointOnCurve", "KORCurve");
}

void CheckEdgePoints(std::initializer_list<const KORPointOnEdgeCurve*> iPoints, const char* iOperator)
{
  for (const KORPointOnEdgeCurve* point : iPoints)
    KORCheckInput(point, iOperator, "KORPointOnEdgeCurve");
}
} // namespace

KORConfusionPtOnPCrvPtOnPCrv* CreateConfusionOnSurface(KORGeoFactory*, KORPointOnCurve* iPoint1,
                                                       KORPointOnCurve* iPoint2, double iTolerance,
                                                       KORSkillValue iSkill)
{
  KORCheckInput(iPoint1, "KORConfusionPtOnPCrvPtOnPCrv", "KORPointOnCurve");
  KORCheckInput(iPoint2, "KORConfusionPtOnPCrvPtOnPCrv", "KORPointOnCurve");
  const KORCurve* curve = iPoint1->GetCurve();
  if (!curve || !curve->IsAKindOf("KORPCurve"))
    KORGeoOpeThrowInputError(0x20009, "KORPointOnCurve", "KORPCurve", "CreateConfusionOnSurface");
  CheckPointsOnOneCurve(iPoint1, iPoint2, "KORConfusionPtOnPCrvPtOnPCrv");
  KORCrvParam param1, param2;
  iPoint1->GetParam(param1);
  iPoint2->GetParam(param2);
  return KORRunAndReturn<KORConfusionPtOnPCrvPtOnPCrv>(
    KORNewOperator<KORConfusionPtOnPCrvPtOnPCrvMk2>(param1, param2, KORAsPCurve(curve), iTolerance), iSkill,
    "KORConfusionPtOnPCrvPtOnPCrv");
}

KORConfusionPtOnPCrvPtOnPCrv* CreateConfusionOnSurface(KORGeoFactory*, KORPointOnEdgeCurve* iPoint1,
                                                       KORPointOnEdgeCurve* iPoint2, KORPCurve* iPCurve,
                                                       double iTolerance, KORSkillValue iSkill)
{
  CheckEdgePoints({iPoint1, iPoint2}, "KORConfusionPtOnPCrvPtOnPCrv");
  KORCheckInput(iPCurve, "KORConfusionPtOnPCrvPtOnPCrv", "KORPCurve");
  KORCrvParam param1, param2;
  iPoint1->GetParamOn(iPCurve, param1);
  iPoint2->GetParamOn(iPCurve, param2);
  return KORRunAndReturn<KORConfusionPtOnPCrvPtOnPCrv>(
    KORNewOperator<KORConfusionPtOnPCrvPtOnPCrvMk2>(param1, param2, iPCurve, iTolerance), iSkill,
    "KORConfusionPtOnPCrvPtOnPCrv");
}

KORConfusionCrvCrv* CreateConfusion(KORGeoFactory* iFactory, KORPointOnCurve* iStart1, KORPointOnCurve* iEnd1,
                                    KORPointOnCurve* iStart2, KORPointOnCurve* iEnd2, double& iTolerance,
                                    KORSkillValue iSkill)
{
  KORCheckInput(iFactory, "KORConfusionCrvCrv", "KORGeoFactory");
  for (const KORPointOnCurve* point : {iStart1, iEnd1, iStart2, iEnd2})
    KORCheckInput(point, "KORConfusionCrvCrv", "KORPointOnCurve");
  return KORRunAndReturn<KORConfusionCrvCrv>(
    KORNewOperator<KORConfusionCrvCrvMk2>(iFactory, iStart1, iEnd1, iStart2, iEnd2, iTolerance), iSkill,
    "KORConfusionCrvCrv");
}

KORConfusionCrvCrv* CreateConfusion(KORGeoFactory* iFactory, KORPointOnEdgeCurve* iStart1, KORPointOnEdgeCurve* iEnd1,
                                    KORCurve* iCurve1, KORPointOnEdgeCurve* iStart2, KORPointOnEdgeCurve* iEnd2,
                                    KORCurve* iCurve2, double& iTolerance, KORSkillValue iSkill)
{
  CheckEdgePoints({iStart1, iEnd1, iStart2, iEnd2}, "KORConfusionCrvCrv");
  KORCheckInput(iCurve1, "KORConfusionCrvCrv", "KORCurve");
  KORCheckInput(iCurve2, "KORConfusionCrvCrv", "KORCurve");
  KORCheckInput(iFactory, "KORConfusionCrvCrv", "KORGeoFactory");
  KORCrvParam params[4];
  iStart1->GetParamOn(iCurve1, params[0]);
  iEnd1->GetParamOn(iCurve1, params[1]);
  iStart2->GetParamOn(iCurve2, params[2]);
  iEnd2->GetParamOn(iCurve2, params[3]);
  return KORRunAndReturn<KORConfusionCrvCrv>(
    KORNewOperator<KORConfusionCrvCrvMk2>(iFactory, iCurve1, iCurve2, iTolerance, params[0], params[1], params[2],
                                          params[3], KORAsEdgeCurve(iStart1->GetCurve()),
                                          KORAsEdgeCurve(iStart2->GetCurve())),
    iSkill, "KORConfusionCrvCrv");
}

KORConfusionPtOnCrvPtOnCrv* CreateConfusion(KORGeoFactory*, KORPointOnCurve* iPoint1, KORPointOnCurve* iPoint2,
                                            double& iTolerance, KORSkillValue iSkill)
{
  CheckPointsOnOneCurve(iPoint1, iPoint2, "KORConfusionPtOnCrvPtOnCrv");
  KORCrvParam param1, param2;
  iPoint1->GetParam(param1);
  iPoint2->GetParam(param2);
  return KORRunAndReturn<KORConfusionPtOnCrvPtOnCrv>(
    KORNewConfusionPtOnCrvPtOnCrv(param1, param2, iPoint1->GetCurve(), iTolerance), iSkill,
    "KORConfusionPtOnCrvPtOnCrv");
}

KORConfusionPtOnCrvPtOnCrv* CreateConfusion(KORGeoFactory*, KORPointOnEdgeCurve* iPoint1, KORPointOnEdgeCurve* iPoint2,
                                            KORCurve* iCurve, double iTolerance, KORSkillValue iSkill)
{
  CheckEdgePoints({iPoint1, iPoint2}, "KORConfusionPtOnCrvPtOnCrv");
  KORCheckInput(iCurve, "KORConfusionPtOnCrvPtOnCrv", "KORCurve");
  KORCrvParam param1, param2;
  iPoint1->GetParamOn(iCurve, param1);
  iPoint2->GetParamOn(iCurve, param2);
  return KORRunAndReturn<KORConfusionPtOnCrvPtOnCrv>(KORNewConfusionPtOnCrvPtOnCrv(param1, param2, iCurve, iTolerance),
                                                     iSkill, "KORConfusionPtOnCrvPtOnCrv");
}

KORConfusionPtOnSurPtOnSur* CreateConfusion(KORGeoFactory* iFactory, KORPointOnSurface* iPoint1,
                                            KORPointOnSurface* iPoint2, double iTolerance, KORSkillValue iSkill)
{
  KORCheckInput(iPoint1, "KORConfusionPtOnSurPtOnSur", "KORPointOnSurface");
  KORCheckInput(iPoint2, "KORConfusionPtOnSurPtOnSur", "KORPointOnSurface");
  if (iPoint1->GetSurface() != iPoint2->GetSurface())
    KORGeoOpeThrowInputError(0x20002, "PointOnSurface", "KORSurface");
  KORSurParam param1, param2;
  iPoint1->GetParam(param1);
  iPoint2->GetParam(param2);
  return CreateConfusion(iFactory, param1, param2, iPoint1->GetSurface(), iTolerance, iSkill);
}

KORConfusionPtOnSurPtOnSur* CreateConfusion(KORGeoFactory*, const KORSurParam& iParam1, const KORSurParam& iParam2,
                                            KORSurface* iSurface, double iTolerance, KORSkillValue iSkill)
{
  KORCheckInput(iSurface, "KORConfusionPtOnSurPtOnSur", "KORSurface");
  return KORRunAndReturn<KORConfusionPtOnSurPtOnSur>(
    KORNewOperator<KORConfusionPtOnSurPtOnSurMk2>(iParam1, iParam2, iSurface, iTolerance), iSkill,
    "KORConfusionPtOnSurPtOnSur");
}

KORCurveAffineSupport* CreateCurveAffineSupport(KORGeoFactory* iFactory, KORCurve* iCurve, KORSkillValue iSkill)
{
  return CreateCurveAffineSupport(iFactory, &iCurve, 1, iSkill);
}

KORCurveAffineSupport* CreateCurveAffineSupport(KORGeoFactory* iFactory, KORCurve** iCurves, long iCount,
                                                KORSkillValue iSkill)
{
  KORCheckInput(iFactory, "KORCurveAffineSupport", "KORGeoFactory");
  KORCheckInput(iCurves, "KORCurveAffineSupport", "KORCurve");
  for (long i = 0; i < iCount; ++i)
    KORCheckInput(iCurves[i], "KORCurveAffineSupport", "KORCurve");
  return KORRunAndReturn<KORCurveAffineSupport>(
    KORNewOperator<KORCurveAffineSupportMk2>(iFactory, iCurves, iCount), iSkill, "KORCurveAffineSupport");
}

KOREdgeCurveComputation* CreateEdgeCurveComputation(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                    KORSkillValue iSkill)
{
  KORCheckInput(iFactory, "KOREdgeCurveComputation", "KORGeoFactory");
  KORCheckInput(iCurve1, "KOREdgeCurveComputation", "KORCurve");
  KORCheckInput(iCurve2, "KOREdgeCurveComputation", "KORCurve");
  return KORRunAndReturn<KOREdgeCurveComputation>(
    KORNewOperator<KOREdgeCurveComputationMk2>(iFactory, iCurve1, iCurve2), iSkill, "KOREdgeCurveComputation");
}
