#include "KORCreateConstructionOperators.h"

#include "KOREdgeCurveOffset.h"

#include "Frame/KOROperatorCreation.h"
#include "ReflectLines/KORExtractTangentAcrossRevolDirMk2.h"
#include "ReflectLines/KORExtractTangentAlongDirMk2.h"
#include "ReflectLines/KORReflectCurveMk2.h"
#include "Homotopies/KORHomotopy3SurMk2.h"
#include "Homotopies/KORHomotopyCrvSurMk2.h"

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

KORHomotopy3Sur* CreateHomotopy3Sur(KORGeoFactory* iFactory, KOROffsetSurface* iOffset1, KOROffsetSurface* iOffset2,
                                    KOROffsetSurface* iOffset3, KORInitialPoint3Sur* iStart, KORSkillValue iSkill)
{
  // Without a factory, the three surfaces and the start there is nothing to follow.
  if (!iFactory || !iOffset1 || !iOffset2 || !iOffset3 || !iStart)
    KORFailingCreation("KORHomotopy3Sur");
  return KORRunAndReturn<KORHomotopy3Sur>(
    KORNewOperator<KORHomotopy3SurMk2>(iFactory, iOffset1, iOffset2, iOffset3, iStart), iSkill, "KORHomotopy3Sur");
}

KORHomotopy3Sur* CreateHomotopy3Sur(KORGeoFactory* iFactory, KORSurface* iSurface1, double iValue11, double iValue12,
                                    KORSurface* iSurface2, double iValue21, double iValue22, KORSurface* iSurface3,
                                    double iValue31, double iValue32, KORInitialPoint3Sur* iStart,
                                    KORSkillValue iSkill)
{
  if (!iFactory || !iSurface1 || !iSurface2 || !iSurface3 || !iStart)
    KORFailingCreation("KORHomotopy3Sur");
  return KORRunAndReturn<KORHomotopy3Sur>(
    KORNewOperator<KORHomotopy3SurMk2>(iFactory, iSurface1, iValue11, iValue12, iSurface2, iValue21, iValue22,
                                       iSurface3, iValue31, iValue32, iStart),
    iSkill, "KORHomotopy3Sur");
}

KORHomotopyCrvSur* CreateHomotopyCrvSur(KORGeoFactory* iFactory, KORSurface* iSurface, double iValue1, double iValue2,
                                        KOREdgeCurve* iEdgeCurve, KORSurface* iSupport1, KORSurface* iSupport2,
                                        long iLong1, long iLong2, double iValue3, double iValue4,
                                        KORInitialPointCrvSur* iStart, KORSkillValue iSkill)
{
  if (!iFactory || !iSurface || !iEdgeCurve || !iSupport1 || !iStart)
    KORFailingCreation("KORHomotopyCrvSur");
  return KORRunAndReturn<KORHomotopyCrvSur>(
    KORNewOperator<KORHomotopyCrvSurMk2>(iFactory, iSurface, iValue1, iValue2, iEdgeCurve, iSupport1, iSupport2,
                                         iLong1, iLong2, iValue3, iValue4, iStart),
    iSkill, "KORHomotopyCrvSur");
}

KORReflectCurve* CreateReflectCurve(KORGeoFactory* iFactory, KORSurface* iSurface, KORMathDirection& iDirection,
                                    double iAngle, KORSkillValue iSkill)
{
  // The operator locks its surface from construction on: without one it cannot be made.
  KORCheckInput(iSurface, "KORReflectCurve", "KORSurface");
  KORCheckInput(iFactory, "KORReflectCurve", "KORGeoFactory");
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
  KORCheckInput(iFactory, "KORExtractTangentAcrossRevolDir", "KORGeoFactory");
  return KORRunAndReturn<KORExtractTangentAcrossRevolDir>(
    KORNewOperator<KORExtractTangentAcrossRevolDirMk2>(iFactory, iCurve, iOrigin, iDirection, iStart, iEnd), iSkill,
    "KORExtractTangentAcrossRevolDir");
}

KORExtractTangentAlongDir* CreateTangentAlongDir(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                 KORMathDirection& iDirection, KORPointOnCurve* iStart,
                                                 KORPointOnCurve* iEnd, KORSkillValue iSkill)
{
  CheckTangentExtraction(iCurve, iStart, iEnd, "KORExtractTangentAlongDir");
  KORCheckInput(iFactory, "KORExtractTangentAlongDir", "KORGeoFactory");
  return KORRunAndReturn<KORExtractTangentAlongDir>(
    KORNewOperator<KORExtractTangentAlongDirMk2>(iFactory, iCurve, iDirection, iStart, iEnd), iSkill,
    "KORExtractTangentAlongDir");
}
