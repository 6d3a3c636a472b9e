#include "KORCreateConstructionOperators.h"

#include "Frame/KOROperatorCreation.h"
#include "ReflectLines/KORExtractTangentAcrossRevolDirMk2.h"
#include "ReflectLines/KORExtractTangentAlongDirMk2.h"
#include "ReflectLines/KORReflectCurveMk2.h"

#include <memory>

namespace
{
KOREdgeCurveOffset* RunEdgeCurveOffset(KOREdgeCurveOffset* iOperator, KORSkillValue iSkill)
{
  std::unique_ptr<KOREdgeCurveOffset> offset(iOperator);
  if (iSkill == BASIC)
    offset->Run();
  return offset.release();
}
} // namespace

KOREdgeCurveOffset* CreateEdgeCurveOffset(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                          KOROffsetSurface* iOffset1, KOROffsetSurface* iOffset2,
                                          KORSkillValue iSkill)
{
  // Without a factory, an edge curve or a first offset there is nothing to build.
  if (!iFactory || !iEdgeCurve || !iOffset1)
    KORFailingCreation("CreateEdgeCurveOffset");
  return RunEdgeCurveOffset(new KOREdgeCurveOffset(iFactory, iEdgeCurve, iOffset1, iOffset2), iSkill);
}

KOREdgeCurveOffset* CreateEdgeCurveOffset(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORSurface* iSurface1,
                                          KORSurface* iSurface2, KORSurface* iSurface3, KORSurface* iSurface4,
                                          KORSkillValue iSkill)
{
  if (!iFactory || !iEdgeCurve || !iSurface1 || !iSurface3)
    KORFailingCreation("CreateEdgeCurveOffset");
  return RunEdgeCurveOffset(
    new KOREdgeCurveOffset(iFactory, iEdgeCurve, iSurface1, iSurface2, iSurface3, iSurface4), iSkill);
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

KORReflectCurve* CreateReflectCurve(KORGeoFactory* iFactory, KORSurface* iSurface, KORMathDirection& iDirection,
                                    double iAngle, KORSkillValue iSkill)
{
  // The operator locks its surface from construction on: without one it cannot be made.
  KORCheckInput(iSurface, "KORReflectCurve", "KORSurface");
  return KORRunAndReturn<KORReflectCurve>(KORNewOperator<KORReflectCurveMk2>(iFactory, iSurface, iDirection, iAngle),
                                          iSkill, "KORReflectCurve");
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

KORExtractTangentAcrossRevolDir* CreateTangentAcrossRevolDir(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                             KORMathPoint& iOrigin, KORMathDirection& iDirection,
                                                             KORPointOnCurve* iStart, KORPointOnCurve* iEnd,
                                                             KORSkillValue iSkill)
{
  CheckTangentExtraction(iCurve, iStart, iEnd, "KORExtractTangentAcrossRevolDir");
  return KORRunAndReturn<KORExtractTangentAcrossRevolDir>(
    KORNewOperator<KORExtractTangentAcrossRevolDirMk2>(iFactory, iCurve, iOrigin, iDirection, iStart, iEnd), iSkill,
    "KORExtractTangentAcrossRevolDir");
}

KORExtractTangentAlongDir* CreateTangentAlongDir(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                 KORMathDirection& iDirection, KORPointOnCurve* iStart,
                                                 KORPointOnCurve* iEnd, KORSkillValue iSkill)
{
  CheckTangentExtraction(iCurve, iStart, iEnd, "KORExtractTangentAlongDir");
  return KORRunAndReturn<KORExtractTangentAlongDir>(
    KORNewOperator<KORExtractTangentAlongDirMk2>(iFactory, iCurve, iDirection, iStart, iEnd), iSkill,
    "KORExtractTangentAlongDir");
}
