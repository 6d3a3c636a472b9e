#ifndef KORCreateDistance_h
#define KORCreateDistance_h

#include "KORDistanceCrvSur.h"
#include "KORDistanceMinCrvCrv.h"
#include "KORDistanceMinPtCrv.h"
#include "KORDistanceMinPtSur.h"
#include "KORDistanceSurSur.h"
#include "KORDistanceType.h"
#include "KORSkillValue.h"

class KORCurve;
class KORMathNurbsMultiForm;
class KORMathPlane;
class KORMathPoint;
class KORPoint;
class KORSurface;

// Distances. The inputs are borrowed; the caller owns the operator until Remove.
KORDistanceMinCrvCrv* CreateDistanceMin(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                        KORSkillValue iSkill = BASIC);
KORDistanceMinPtCrv* CreateDistanceMin(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                       KORSkillValue iSkill = BASIC);
KORDistanceMinPtCrv* CreateDistanceMin(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORCurve* iCurve,
                                       KORSkillValue iSkill = BASIC);
KORDistanceMinPtCrv* CreateDistanceMin(KORGeoFactory* iFactory, const KORMathPoint& iPoint,
                                       KORMathNurbsMultiForm* iForm, KORSkillValue iSkill = BASIC);
// A non-zero iOnBoundary also searches the surface's boundary.
KORDistanceMinPtSur* CreateDistanceMin(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                       unsigned char iOnBoundary, KORSkillValue iSkill = BASIC);
KORDistanceMinPtSur* CreateDistanceMin(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface,
                                       unsigned char iOnBoundary, KORSkillValue iSkill = BASIC);
KORDistanceCrvSur* CreateDistance(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                  KORDistanceType iType, KORSkillValue iSkill = BASIC);
KORDistanceSurSur* CreateDistance(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                  KORDistanceType iType, KORSkillValue iSkill = BASIC);
KORDistanceSurSur* CreateDistance(KORGeoFactory* iFactory, KORSurface* iSurface, KORMathPlane& iPlane,
                                  KORDistanceType iType, KORSkillValue iSkill = BASIC);

#endif
