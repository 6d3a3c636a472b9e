#ifndef KORCreateProjection_h
#define KORCreateProjection_h

#include "KORCloseProjectionCrvSur.h"
#include "KORListOfProjectionCrvSur.h"
#include "KORProjectionCrvSur.h"
#include "KORProjectionInDirectionPtSur.h"
#include "KORProjectionPtCrv.h"
#include "KORProjectionPtSur.h"
#include "KORSkillValue.h"

class KORCrvLimits;
class KORCurve;
class KORListPtrKORCurve;
class KORListPtrKORSurface;
class KORMathDirection;
class KORMathSetOfPoints;
class KORMathVector;
class KORPoint;
class KORSurLimits;
class KORSurface;

// Projections. The inputs are borrowed; a null direction means the normal projection. The caller owns
// the operator until Remove.
KORCloseProjectionCrvSur* CreateCloseProjection(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvLimits* iCurveLimits,
                                                KORSurface* iSurface, KORSurLimits* iSurfaceLimits,
                                                KORMathDirection* iDirection, KORSkillValue iSkill = BASIC);
KORProjectionPtCrv* CreateProjection(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve,
                                     KORMathDirection* iDirection, KORSkillValue iSkill = BASIC);
KORProjectionPtSur* CreateProjection(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                     KORMathDirection* iDirection, KORSkillValue iSkill = BASIC);
KORProjectionCrvSur* CreateProjection(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvLimits* iCurveLimits,
                                      KORSurface* iSurface, KORSurLimits* iSurfaceLimits,
                                      KORMathDirection* iDirection, KORSkillValue iSkill = BASIC);
KORListOfProjectionCrvSur* CreateProjection(KORGeoFactory* iFactory, KORListPtrKORCurve* iCurves,
                                            KORListPtrKORSurface* iSurfaces, long iRows, long iColumns,
                                            KORMathDirection* iDirection, KORSkillValue iSkill = BASIC);
KORProjectionInDirectionPtSur* CreateProjectionInDirectionPtSur(KORGeoFactory* iFactory, KORMathVector* iVector,
                                                                KORMathSetOfPoints* iPoints, KORSurface* iSurface,
                                                                KORSkillValue iSkill = BASIC);

#endif
