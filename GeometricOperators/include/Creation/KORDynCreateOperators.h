#ifndef KORDynCreateOperators_h
#define KORDynCreateOperators_h

#include "KORCornerPCrvPCrv.h"
#include "KORDistanceCrvSur.h"
#include "KORDistanceMinCrvCrv.h"
#include "KORDistanceMinPtCrv.h"
#include "KORDistanceMinPtSur.h"
#include "KORDistanceSurSur.h"
#include "KORDynMassProperties1D.h"
#include "KORExtractSameTangent.h"
#include "KORImplementationMode.h"
#include "KORIntersectionCrvCrv.h"
#include "KORIntersectionCrvSur.h"
#include "KORIntersectionSurSur.h"
#include "KORProjectionCrvSur.h"
#include "KORProjectionPtCrv.h"
#include "KORProjectionPtSur.h"
#include "KORSkillValue.h"

class KORCrvLimits;
class KORCurve;
class KORMathDirection;
class KORPCurve;
class KORPoint;
class KORPointOnSurface;
class KORSurLimits;
class KORSurface;

// Operators created by the modeler that made the geometry, chosen at run time from the factory (see
// KOROperFindMode): this library's entry for this modeler, the legacy library's entry for the legacy
// model. The arguments go to the entry unchanged. Null, with a message on the modeler's error output,
// when the modeler is unknown or its entry cannot be found; the entry's errors go on unchanged.
KORCornerPCrvPCrv* KORDynCreateCornerPCrvPCrv(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                              KORPointOnSurface* iIndication, double& iRadius,
                                              KORSkillValue iSkill = BASIC);
KORDistanceMinPtCrv* KORDynCreateDistanceMin(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                             KORSkillValue iSkill = BASIC);
KORDistanceMinPtSur* KORDynCreateDistanceMin(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                             unsigned char iOnBoundary, KORSkillValue iSkill = BASIC);
KORDistanceMinCrvCrv* KORDynCreateDistanceMin(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                              KORSkillValue iSkill = BASIC);
KORDistanceCrvSur* KORDynCreateDistanceMin(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                           KORSkillValue iSkill = BASIC);
KORDistanceSurSur* KORDynCreateDistanceMin(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                           KORSkillValue iSkill = BASIC);
KORExtractSameTangent* KORDynCreateExtractSameTangent(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                      KORMathDirection& iDirection, KORSkillValue iSkill = BASIC);
KORIntersectionCrvCrv* KORDynCreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                KORSkillValue iSkill = BASIC);
KORIntersectionCrvSur* KORDynCreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                                KORSkillValue iSkill = BASIC);
KORIntersectionSurSur* KORDynCreateIntersection(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                KORSurface* iSurface2, KORSkillValue iSkill = BASIC);
KORProjectionPtCrv* KORDynCreateProjection(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                           KORMathDirection* iDirection, KORSkillValue iSkill = BASIC);
KORProjectionPtSur* KORDynCreateProjection(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                           KORMathDirection* iDirection, KORSkillValue iSkill = BASIC);
KORProjectionCrvSur* KORDynCreateProjection(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvLimits* iCurveLimits,
                                            KORSurface* iSurface, KORSurLimits* iSurfaceLimits,
                                            KORMathDirection* iDirection, KORSkillValue iSkill = BASIC);
// The modeler is found from the curve's implementation; no factory is needed.
KORDynMassProperties1D* KORDynCreateMassProperties1D(const KORCurve* iCurve);

#endif
