#include "KORCreateInclusion.h"

#include "KORInclusionPtSurImp.h"
#include "KORMathPoint.h"
#include "KORPoint.h"

#include "Frame/KOROperatorCreation.h"
#include "Inclusions/KORInclusionPtCrvMk2.h"
#include "ParameterPlane/KORInclusionPtPCrvMk2.h"

KORInclusionPtCrv* CreateInclusion(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve, double iTolerance,
                                   KORSkillValue iSkill)
{
  KORCheckInput(iPoint, "KORInclusionPtCrv", "KORPoint");
  KORCheckInput(iCurve, "KORInclusionPtCrv", "KORCurve");
  KORCheckInput(iFactory, "KORInclusionPtCrv", "KORGeoFactory");
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  return KORRunAndReturn<KORInclusionPtCrv>(KORNewOperator<KORInclusionPtCrvMk2>(iFactory, point, iCurve, iTolerance),
                                            iSkill, "KORInclusionPtCrv");
}

KORInclusionPtCrv* CreateInclusion(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KOREdgeCurve* iEdgeCurve,
                                   KORCurve* iCurve, double iTolerance, KORSkillValue iSkill)
{
  KORCheckInput(iEdgeCurve, "KORInclusionPtCrv", "KOREdgeCurve");
  KORCheckInput(iCurve, "KORInclusionPtCrv", "KORCurve");
  KORCheckInput(iFactory, "KORInclusionPtCrv", "KORGeoFactory");
  return KORRunAndReturn<KORInclusionPtCrv>(
    KORNewOperator<KORInclusionPtCrvMk2>(iFactory, iPoint, static_cast<const KOREdgeCurve*>(iEdgeCurve), iCurve,
                                         iTolerance),
    iSkill, "KORInclusionPtCrv");
}

KORInclusionPtPCrv* CreateInclusion(KORGeoFactory* iFactory, const KORSurParam& iParam, KOREdgeCurve* iEdgeCurve,
                                    KORPCurve* iPCurve, double iTolerance, KORSkillValue iSkill)
{
  KORCheckInput(iEdgeCurve, "KORInclusionPtPCrv", "KOREdgeCurve");
  KORCheckInput(iPCurve, "KORInclusionPtPCrv", "KORPCurve");
  KORCheckInput(iFactory, "KORInclusionPtPCrv", "KORGeoFactory");
  return KORRunAndReturn<KORInclusionPtPCrv>(
    KORNewOperator<KORInclusionPtPCrvMk2>(iFactory, iParam, iEdgeCurve, iPCurve, iTolerance), iSkill,
    "KORInclusionPtPCrv");
}

KORInclusionPtPCrv* CreateInclusion(KORGeoFactory* iFactory, const KORSurParam& iParam, KORPCurve* iPCurve,
                                    double iTolerance, KORSkillValue iSkill)
{
  KORCheckInput(iPCurve, "KORInclusionPtPCrv", "KORPCurve");
  KORCheckInput(iFactory, "KORInclusionPtPCrv", "KORGeoFactory");
  return KORRunAndReturn<KORInclusionPtPCrv>(
    KORNewOperator<KORInclusionPtPCrvMk2>(iFactory, iParam, nullptr, iPCurve, iTolerance), iSkill,
    "KORInclusionPtPCrv");
}

KORInclusionPtSur* CreateInclusion(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                   const double& iTolerance, unsigned char iSearchOnBoundary, KORSkillValue iSkill)
{
  KORCheckInput(iPoint, "KORInclusionPtSur", "KORPoint");
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  return CreateInclusion(iFactory, point, iSurface, iTolerance, iSearchOnBoundary, iSkill);
}

KORInclusionPtSur* CreateInclusion(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface,
                                   const double& iTolerance, unsigned char iSearchOnBoundary, KORSkillValue iSkill)
{
  KORCheckInput(iSurface, "KORInclusionPtSur", "KORSurface");
  KORCheckInput(iFactory, "KORInclusionPtSur", "KORGeoFactory");
  auto* inclusion = KORNewOperator<KORInclusionPtSurImp>(iFactory, iPoint, iSurface, iTolerance);
  if (inclusion)
    inclusion->SetSearchOnBoundary(iSearchOnBoundary);
  return KORRunAndReturn<KORInclusionPtSur>(inclusion, iSkill, "KORInclusionPtSur");
}
