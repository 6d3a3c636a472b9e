#include "KORCreateDistance.h"

#include "Frame/KOROperatorCreation.h"

KORDistanceMinCrvCrv* CreateDistanceMin(KORGeoFactory*, KORCurve*, KORCurve*, KORSkillValue)
{
  KORFailingCreation("KORDistanceMinCrvCrv");
}

KORDistanceMinPtCrv* CreateDistanceMin(KORGeoFactory*, KORPoint* iPoint, KORCurve*, KORSkillValue)
{
  KORCheckInput(iPoint, "KORDistanceMinPtCrv", "KORPoint");
  KORFailingCreation("KORDistanceMinPtCrv");
}

KORDistanceMinPtCrv* CreateDistanceMin(KORGeoFactory*, const KORMathPoint&, KORCurve*, KORSkillValue)
{
  KORFailingCreation("KORDistanceMinPtCrv");
}

KORDistanceMinPtCrv* CreateDistanceMin(KORGeoFactory*, const KORMathPoint&, KORMathNurbsMultiForm*, KORSkillValue)
{
  KORFailingCreation("KORDistanceMinPtCrv");
}

KORDistanceMinPtSur* CreateDistanceMin(KORGeoFactory*, KORPoint* iPoint, KORSurface*, unsigned char, KORSkillValue)
{
  KORCheckInput(iPoint, "KORDistanceMinPtSur", "KORPoint");
  KORFailingCreation("KORDistanceMinPtSur");
}

KORDistanceMinPtSur* CreateDistanceMin(KORGeoFactory*, const KORMathPoint&, KORSurface*, unsigned char,
                                       KORSkillValue)
{
  KORFailingCreation("KORDistanceMinPtSur");
}

KORDistanceCrvSur* CreateDistance(KORGeoFactory*, KORCurve*, KORSurface*, KORDistanceType, KORSkillValue)
{
  KORFailingCreation("KORDistanceCrvSur");
}

KORDistanceSurSur* CreateDistance(KORGeoFactory*, KORSurface*, KORSurface*, KORDistanceType, KORSkillValue)
{
  KORFailingCreation("KORDistanceSurSur");
}

KORDistanceSurSur* CreateDistance(KORGeoFactory*, KORSurface*, KORMathPlane&, KORDistanceType, KORSkillValue)
{
  KORFailingCreation("KORDistanceSurSur");
}
