#include "KORCreateConstructionOperators.h"

#include "Frame/KOROperatorCreation.h"

KOREdgeCurveOffset* CreateEdgeCurveOffset(KORGeoFactory*, KOREdgeCurve*, KOROffsetSurface*, KOROffsetSurface*,
                                          KORSkillValue)
{
  KORFailingCreation("CreateEdgeCurveOffset");
}

KOREdgeCurveOffset* CreateEdgeCurveOffset(KORGeoFactory*, KOREdgeCurve*, KORSurface*, KORSurface*, KORSurface*,
                                          KORSurface*, KORSkillValue)
{
  KORFailingCreation("CreateEdgeCurveOffset");
}

KORHomotopy3Sur* CreateHomotopy3Sur(KORGeoFactory*, KOROffsetSurface*, KOROffsetSurface*, KOROffsetSurface*,
                                    KORInitialPoint3Sur*, KORSkillValue)
{
  KORFailingCreation("KORHomotopy3Sur");
}

KORHomotopy3Sur* CreateHomotopy3Sur(KORGeoFactory*, KORSurface*, double, double, KORSurface*, double, double,
                                    KORSurface*, double, double, KORInitialPoint3Sur*, KORSkillValue)
{
  KORFailingCreation("KORHomotopy3Sur");
}

KORHomotopyCrvSur* CreateHomotopyCrvSur(KORGeoFactory*, KORSurface*, double, double, KOREdgeCurve*, KORSurface*,
                                        KORSurface*, long, long, double, double, KORInitialPointCrvSur*,
                                        KORSkillValue)
{
  KORFailingCreation("KORHomotopyCrvSur");
}

KORReflectCurve* CreateReflectCurve(KORGeoFactory*, KORSurface*, KORMathDirection&, double, KORSkillValue)
{
  KORFailingCreation("KORReflectCurve");
}

namespace
{
void CheckTangentExtraction(const KORCurve* iCurve, const KORPointOnCurve* iStart, const KORPointOnCurve* iEnd,
                            const char* iOperator)
{
  if (!iCurve || !iStart || !iEnd)
    KORGeoOpeThrowInputError(0x2000b, iOperator, "KORCurve, KORPointOnCurve");
}
} // namespace

KORExtractTangentAcrossRevolDir* CreateTangentAcrossRevolDir(KORGeoFactory*, KORCurve* iCurve, KORMathPoint&,
                                                             KORMathDirection&, KORPointOnCurve* iStart,
                                                             KORPointOnCurve* iEnd, KORSkillValue)
{
  CheckTangentExtraction(iCurve, iStart, iEnd, "KORExtractTangentAcrossRevolDir");
  KORFailingCreation("KORExtractTangentAcrossRevolDir");
}

KORExtractTangentAlongDir* CreateTangentAlongDir(KORGeoFactory*, KORCurve* iCurve, KORMathDirection&,
                                                 KORPointOnCurve* iStart, KORPointOnCurve* iEnd, KORSkillValue)
{
  CheckTangentExtraction(iCurve, iStart, iEnd, "KORExtractTangentAlongDir");
  KORFailingCreation("KORExtractTangentAlongDir");
}
