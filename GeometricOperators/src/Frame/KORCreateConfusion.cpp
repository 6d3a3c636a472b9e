#include "KORCreateConfusion.h"

#include "Frame/KORConfusionBuilders.h"
#include "Frame/KOROperatorCreation.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORPointOnSurface.h"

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
                                                       KORPointOnCurve* iPoint2, double, KORSkillValue)
{
  KORCheckInput(iPoint1, "KORConfusionPtOnPCrvPtOnPCrv", "KORPointOnCurve");
  KORCheckInput(iPoint2, "KORConfusionPtOnPCrvPtOnPCrv", "KORPointOnCurve");
  const KORCurve* curve = iPoint1->GetCurve();
  if (!curve || !curve->IsAKindOf("KORPCurve"))
    KORGeoOpeThrowInputError(0x20009, "KORPointOnCurve", "KORPCurve", "CreateConfusionOnSurface");
  CheckPointsOnOneCurve(iPoint1, iPoint2, "KORConfusionPtOnPCrvPtOnPCrv");
  KORFailingCreation("KORConfusionPtOnPCrvPtOnPCrv");
}

KORConfusionPtOnPCrvPtOnPCrv* CreateConfusionOnSurface(KORGeoFactory*, KORPointOnEdgeCurve* iPoint1,
                                                       KORPointOnEdgeCurve* iPoint2, KORPCurve* iPCurve, double,
                                                       KORSkillValue)
{
  CheckEdgePoints({iPoint1, iPoint2}, "KORConfusionPtOnPCrvPtOnPCrv");
  KORCheckInput(iPCurve, "KORConfusionPtOnPCrvPtOnPCrv", "KORPCurve");
  KORFailingCreation("KORConfusionPtOnPCrvPtOnPCrv");
}

KORConfusionCrvCrv* CreateConfusion(KORGeoFactory*, KORPointOnCurve*, KORPointOnCurve*, KORPointOnCurve*,
                                    KORPointOnCurve*, double&, KORSkillValue)
{
  KORFailingCreation("KORConfusionCrvCrv");
}

KORConfusionCrvCrv* CreateConfusion(KORGeoFactory*, KORPointOnEdgeCurve* iStart1, KORPointOnEdgeCurve* iEnd1,
                                    KORCurve* iCurve1, KORPointOnEdgeCurve* iStart2, KORPointOnEdgeCurve* iEnd2,
                                    KORCurve* iCurve2, double&, KORSkillValue)
{
  CheckEdgePoints({iStart1, iEnd1, iStart2, iEnd2}, "KORConfusionCrvCrv");
  KORCheckInput(iCurve1, "KORConfusionCrvCrv", "KORCurve");
  KORCheckInput(iCurve2, "KORConfusionCrvCrv", "KORCurve");
  KORFailingCreation("KORConfusionCrvCrv");
}

KORConfusionPtOnCrvPtOnCrv* KORNewConfusionPtOnCrvPtOnCrv(const KORCrvParam&, const KORCrvParam&, const KORCurve*,
                                                          double)
{
  KORFailingCreation("KORConfusionPtOnCrvPtOnCrv");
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

KORConfusionPtOnSurPtOnSur* CreateConfusion(KORGeoFactory*, KORPointOnSurface* iPoint1, KORPointOnSurface* iPoint2,
                                            double, KORSkillValue)
{
  KORCheckInput(iPoint1, "KORConfusionPtOnSurPtOnSur", "KORPointOnSurface");
  KORCheckInput(iPoint2, "KORConfusionPtOnSurPtOnSur", "KORPointOnSurface");
  if (iPoint1->GetSurface() != iPoint2->GetSurface())
    KORGeoOpeThrowInputError(0x20002, "PointOnSurface", "KORSurface");
  KORFailingCreation("KORConfusionPtOnSurPtOnSur");
}

KORConfusionPtOnSurPtOnSur* CreateConfusion(KORGeoFactory*, const KORSurParam&, const KORSurParam&, KORSurface*,
                                            double, KORSkillValue)
{
  KORFailingCreation("KORConfusionPtOnSurPtOnSur");
}

KORCurveAffineSupport* CreateCurveAffineSupport(KORGeoFactory*, KORCurve*, KORSkillValue)
{
  KORFailingCreation("KORCurveAffineSupport");
}

KORCurveAffineSupport* CreateCurveAffineSupport(KORGeoFactory*, KORCurve**, long, KORSkillValue)
{
  KORFailingCreation("KORCurveAffineSupport");
}

KOREdgeCurveComputation* CreateEdgeCurveComputation(KORGeoFactory*, KORCurve*, KORCurve*, KORSkillValue)
{
  KORFailingCreation("KOREdgeCurveComputation");
}
