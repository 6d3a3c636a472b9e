#include "KORCreateExtrapolation.h"

#include "Extrapolation/KORExtrapolCurveMk2.h"
#include "Extrapolation/KORExtrapolSurfaceMk2.h"
#include "Frame/KOROperatorCreation.h"

KORExtrapolCurve* CreateExtrapolation(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvParam& iEnd, double iLength,
                                      KORSkillValue iSkill)
{
  // Without a factory or a curve there is nothing to extend.
  KORCheckInput(iFactory, "KORExtrapolCurve", "KORGeoFactory");
  KORCheckInput(iCurve, "KORExtrapolCurve", "KORCurve");
  return KORRunAndReturn<KORExtrapolCurve>(
    KORNewOperator<KORExtrapolCurveMk2>(iFactory, iCurve, iEnd, iLength), iSkill, "KORExtrapolCurve");
}

KORExtrapolSurface* CreateExtrapolation(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam* iParam,
                                        KORExtrapolSurface::KORSurfaceSide iSide, const KORMathVector2D& iExtension,
                                        short iOption, KORSkillValue iSkill)
{
  KORCheckInput(iFactory, "KORExtrapolSurface", "KORGeoFactory");
  KORCheckInput(iSurface, "KORExtrapolSurface", "KORSurface");
  KORCheckInput(iParam, "KORExtrapolSurface", "KORSurParam");
  return KORRunAndReturn<KORExtrapolSurface>(
    KORNewOperator<KORExtrapolSurfaceMk2>(iFactory, iSurface, iParam, iSide, iExtension, iOption), iSkill,
    "KORExtrapolSurface");
}
