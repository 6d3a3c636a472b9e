#include "KORCreateInclusion.h"

#include "KORInclusionPtSurImp.h"
#include "KORMathPoint.h"
#include "KORPoint.h"

#include "Frame/KOROperatorCreation.h"

KORInclusionPtCrv* CreateInclusion(KORGeoFactory*, KORPoint* iPoint, KORCurve*, double, KORSkillValue)
{
  KORCheckInput(iPoint, "KORInclusionPtCrv", "KORPoint");
  KORFailingCreation("KORInclusionPtCrv");
}

KORInclusionPtCrv* CreateInclusion(KORGeoFactory*, const KORMathPoint&, KOREdgeCurve*, KORCurve*, double, KORSkillValue)
{
  KORFailingCreation("KORInclusionPtCrv");
}

KORInclusionPtPCrv* CreateInclusion(KORGeoFactory*, const KORSurParam&, KOREdgeCurve*, KORPCurve*, double,
                                    KORSkillValue)
{
  KORFailingCreation("KORInclusionPtPCrv");
}

KORInclusionPtPCrv* CreateInclusion(KORGeoFactory*, const KORSurParam&, KORPCurve*, double, KORSkillValue)
{
  KORFailingCreation("KORInclusionPtPCrv");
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
  auto* inclusion = KORNewOperator<KORInclusionPtSurImp>(iFactory, iPoint, iSurface, iTolerance);
  if (inclusion)
    inclusion->SetSearchOnBoundary(iSearchOnBoundary);
  return KORRunAndReturn<KORInclusionPtSur>(inclusion, iSkill, "KORInclusionPtSur");
}
