#include "KORDynCreateOperators.h"

#include "Creation/KORDynamicBinding.h"
#include "KORCurve.h"
#include "KORPoint.h"
#include "KORSurface.h"

namespace
{
// The mode of the factory; an unknown one becomes the legacy model's when the first geometric
// argument is legacy geometry (iLegacyClassName: its class name, or null for a kind of "KORElement").
KORImplementationMode ModeOf(KORGeoFactory* iFactory, const KORBaseUnknown* iGeometry, const char* iLegacyClassName)
{
  const KORImplementationMode mode = KOROperFindMode(iFactory);
  if (mode == KORImplementationUnknown && KORIsLegacyGeometry(iGeometry, iLegacyClassName))
    return KORImplementationLegacy;
  return mode;
}

// The class name of the legacy model's points.
constexpr const char* kLegacyPointClass = "KOR_1_1";
} // namespace

KORCornerPCrvPCrv* KORDynCreateCornerPCrvPCrv(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                              KORPointOnSurface* iIndication, double& iRadius, KORSkillValue iSkill)
{
  static KOREntryCaches caches;
  return KORCallBoundEntry<KORCornerPCrvPCrv, KORGeoFactory*, KORPCurve*, KORPCurve*, KORPointOnSurface*, double&,
                           KORSkillValue>(KOROperFindMode(iFactory), caches,
                                          {"CreateCornerPCrvPCrvKORVA", "CreateCornerPCrvPCrvTARVE"}, iFactory,
                                          iPCurve1, iPCurve2, iIndication, iRadius, iSkill);
}

KORDistanceMinPtCrv* KORDynCreateDistanceMin(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                             KORSkillValue iSkill)
{
  static KOREntryCaches caches;
  return KORCallBoundEntry<KORDistanceMinPtCrv>(ModeOf(iFactory, iPoint, kLegacyPointClass), caches,
                                                {"CreateDistanceMinPtCrvKORVA", "CreateDistanceMinPtCrvTARVE"},
                                                iFactory, iPoint, iCurve, iSkill);
}

KORDistanceMinPtSur* KORDynCreateDistanceMin(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                             unsigned char iOnBoundary, KORSkillValue iSkill)
{
  static KOREntryCaches caches;
  return KORCallBoundEntry<KORDistanceMinPtSur>(ModeOf(iFactory, iPoint, kLegacyPointClass), caches,
                                                {"CreateDistanceMinPtSurKORVA", "CreateDistanceMinPtSurTARVE"},
                                                iFactory, iPoint, iSurface, iOnBoundary, iSkill);
}

KORDistanceMinCrvCrv* KORDynCreateDistanceMin(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                              KORSkillValue iSkill)
{
  static KOREntryCaches caches;
  return KORCallBoundEntry<KORDistanceMinCrvCrv>(ModeOf(iFactory, iCurve1, nullptr), caches,
                                                 {"CreateDistanceMinCrvCrvKORVA", "CreateDistanceMinCrvCrvTARVE"},
                                                 iFactory, iCurve1, iCurve2, iSkill);
}

KORDistanceCrvSur* KORDynCreateDistanceMin(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                           KORSkillValue iSkill)
{
  static KOREntryCaches caches;
  return KORCallBoundEntry<KORDistanceCrvSur>(ModeOf(iFactory, iCurve, nullptr), caches,
                                              {"CreateDistanceMinCrvSurKORVA", "CreateDistanceCrvSurTARVE"}, iFactory,
                                              iCurve, iSurface, iSkill);
}

KORDistanceSurSur* KORDynCreateDistanceMin(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                           KORSkillValue iSkill)
{
  static KOREntryCaches caches;
  return KORCallBoundEntry<KORDistanceSurSur>(ModeOf(iFactory, iSurface1, nullptr), caches,
                                              {"CreateDistanceMinSurSurKORVA", "CreateDistanceSurSurTARVE"}, iFactory,
                                              iSurface1, iSurface2, iSkill);
}

KORExtractSameTangent* KORDynCreateExtractSameTangent(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                      KORMathDirection& iDirection, KORSkillValue iSkill)
{
  static KOREntryCaches caches;
  return KORCallBoundEntry<KORExtractSameTangent, KORGeoFactory*, KORCurve*, KORMathDirection&, KORSkillValue>(
    KOROperFindMode(iFactory), caches, {"CreateExtractSameTangentKORVA", "CreateExtractSameTangentTARVE"}, iFactory,
    iCurve, iDirection, iSkill);
}

KORIntersectionCrvCrv* KORDynCreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                KORSkillValue iSkill)
{
  static KOREntryCaches caches;
  return KORCallBoundEntry<KORIntersectionCrvCrv>(KOROperFindMode(iFactory), caches,
                                                  {"CreateIntersectionCrvCrvKORVA", "CreateIntersectionCrvCrvTARVE"},
                                                  iFactory, iCurve1, iCurve2, iSkill);
}

KORIntersectionCrvSur* KORDynCreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                                KORSkillValue iSkill)
{
  static KOREntryCaches caches;
  return KORCallBoundEntry<KORIntersectionCrvSur>(KOROperFindMode(iFactory), caches,
                                                  {"CreateIntersectionCrvSurKORVA", "CreateIntersectionCrvSurTARVE"},
                                                  iFactory, iCurve, iSurface, iSkill);
}

KORIntersectionSurSur* KORDynCreateIntersection(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                KORSurface* iSurface2, KORSkillValue iSkill)
{
  static KOREntryCaches caches;
  return KORCallBoundEntry<KORIntersectionSurSur>(KOROperFindMode(iFactory), caches,
                                                  {"CreateIntersectionSurSurKORVA", "CreateIntersectionSurSurTARVE"},
                                                  iFactory, iSurface1, iSurface2, iSkill);
}

KORProjectionPtCrv* KORDynCreateProjection(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                           KORMathDirection* iDirection, KORSkillValue iSkill)
{
  static KOREntryCaches caches;
  return KORCallBoundEntry<KORProjectionPtCrv>(KOROperFindMode(iFactory), caches,
                                               {"CreateProjectionPtCrvKORVA", "CreateProjectionPtCrvTARVE"}, iFactory,
                                               iPoint, iCurve, iDirection, iSkill);
}

KORProjectionPtSur* KORDynCreateProjection(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                           KORMathDirection* iDirection, KORSkillValue iSkill)
{
  static KOREntryCaches caches;
  return KORCallBoundEntry<KORProjectionPtSur>(KOROperFindMode(iFactory), caches,
                                               {"CreateProjectionPtSurKORVA", "CreateProjectionPtSurTARVE"}, iFactory,
                                               iPoint, iSurface, iDirection, iSkill);
}

KORProjectionCrvSur* KORDynCreateProjection(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvLimits* iCurveLimits,
                                            KORSurface* iSurface, KORSurLimits* iSurfaceLimits,
                                            KORMathDirection* iDirection, KORSkillValue iSkill)
{
  static KOREntryCaches caches;
  return KORCallBoundEntry<KORProjectionCrvSur>(KOROperFindMode(iFactory), caches,
                                                {"CreateProjectionCrvSurKORVA", "CreateProjectionCrvSurTARVE"},
                                                iFactory, iCurve, iCurveLimits, iSurface, iSurfaceLimits, iDirection,
                                                iSkill);
}

KORDynMassProperties1D* KORDynCreateMassProperties1D(const KORCurve* iCurve)
{
  static KOREntryCaches caches;
  const KORBaseUnknown* implementation = iCurve ? iCurve->GetImpl(0) : nullptr;
  KORImplementationMode mode = KORImplementationUnknown;
  if (implementation && implementation->IsAKindOf("KORElement"))
    mode = KORImplementationLegacy;
  else if (implementation && implementation->IsAKindOf("KORGeometryTOV"))
    mode = KORImplementationModeler;
  return KORCallBoundEntry<KORDynMassProperties1D>(
    mode, caches, {"CreateMassProperties1DKORVA", "CreateMassProperties1DTARVE"}, iCurve);
}
