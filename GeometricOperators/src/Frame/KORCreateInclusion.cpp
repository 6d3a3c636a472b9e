#include "KORCreateInclusion.h"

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

KORInclusionPtSur* CreateInclusion(KORGeoFactory*, KORPoint* iPoint, KORSurface*, const double&, unsigned char,
                                   KORSkillValue)
{
  KORCheckInput(iPoint, "KORInclusionPtSur", "KORPoint");
  KORFailingCreation("KORInclusionPtSur");
}

KORInclusionPtSur* CreateInclusion(KORGeoFactory*, const KORMathPoint&, KORSurface*, const double&, unsigned char,
                                   KORSkillValue)
{
  KORFailingCreation("KORInclusionPtSur");
}
