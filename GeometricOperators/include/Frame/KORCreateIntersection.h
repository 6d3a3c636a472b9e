#ifndef KORCreateIntersection_h
#define KORCreateIntersection_h

#include "KORIdenticalSurSur.h"
#include "KORIntersectionCrvCrv.h"
#include "KORIntersectionCrvSur.h"
#include "KORIntersectionSurSur.h"
#include "KORIntersectionTriSur.h"
#include "KORSkillValue.h"

class KORCurve;
class KORIntersectionVertexSur;
class KORPlane;
class KORSurParam;
class KORSurface;

// Intersections. The inputs are borrowed; the caller owns the operator until Remove.
KORIntersectionCrvCrv* CreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                          KORSkillValue iSkill = BASIC);
KORIntersectionCrvSur* CreateIntersection(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface,
                                          KORSkillValue iSkill = BASIC);
// Chooses the plane/plane, plane/surface or general operator from the two surfaces; iExact refuses the
// plane/surface operator for a cylinder whose axis is not exactly along the plane's normal.
KORIntersectionSurSur* CreateIntersection(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                          KORSkillValue iSkill = BASIC, unsigned char iExact = 0);
KORIntersectionSurSur* CreateIntersectionWithInits(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                   KORSurface* iSurface2, KORSkillValue iSkill = BASIC);
KORIntersectionSurSur* CreateIntersectionPlnSur(KORGeoFactory* iFactory, KORPlane* iPlane, KORSurface* iSurface,
                                                KORSkillValue iSkill = BASIC);
KORIntersectionTriSur* CreateIntersectionTriSur(KORGeoFactory* iFactory, KORSurface* iSurface1,
                                                KORSurface* iSurface2, KORSurface* iSurface3,
                                                KORSkillValue iSkill = BASIC);
// A surface against the vertex where iFaceCount faces meet, given by two parameters per face
// (iParameters[2k], iParameters[2k + 1] on face k).
KORIntersectionVertexSur* CreateIntersection(KORGeoFactory* iFactory, long iFaceCount, KORSurface** iFaces,
                                             KORSurParam* iParameters, KORSurface* iSurface,
                                             KORSkillValue iSkill = BASIC);
KORIdenticalSurSur* CreateIdentical(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                                    KORSkillValue iSkill = BASIC);

#endif
