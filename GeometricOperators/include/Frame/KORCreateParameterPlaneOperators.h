#ifndef KORCreateParameterPlaneOperators_h
#define KORCreateParameterPlaneOperators_h

#include "KORCornerPCrvPCrv.h"
#include "KORCornerPtPCrv.h"
#include "KORSkillValue.h"
#include "KORTangentLinePCrvPCrv.h"
#include "KORTangentLinePtPCrv.h"
#include "KORTriTangentPCrv.h"

class KORPCurve;
class KORPointOnSurface;

// Operators in a surface's parameter plane: corners, tangent lines and tri-tangent circles. The inputs
// are borrowed; the caller owns the operator until Remove.
KORCornerPCrvPCrv* CreateCornerPCrvPCrv(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                        KORPointOnSurface* iIndication, double& iRadius,
                                        KORSkillValue iSkill = BASIC);
KORCornerPCrvPCrv* CreateCornerPCrvPCrv(KORGeoFactory* iFactory, KORPCurve* iPCurve1, int iSide1, KORPCurve* iPCurve2,
                                        int iSide2, double& iRadius, KORSkillValue iSkill = BASIC);
KORCornerPtPCrv* CreateCornerPtPCrv(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve,
                                    KORPointOnSurface* iIndication, double& iRadius, KORSkillValue iSkill = BASIC);
KORCornerPtPCrv* CreateCornerPtPCrv(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve, int iSide,
                                    double& iRadius, KORSkillValue iSkill = BASIC);
// A non-zero option also requires both inputs on one surface.
KORTangentLinePCrvPCrv* CreateTangentLinePCrvPCrv(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORPCurve* iPCurve2,
                                                  KORSkillValue iSkill = BASIC, short iOption = 0);
KORTangentLinePtPCrv* CreateTangentLinePtPCrv(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORPCurve* iPCurve,
                                              KORSkillValue iSkill = BASIC, short iOption = 0);
KORTriTangentPCrv* CreateTriTangentPCrv(KORGeoFactory* iFactory, KORPCurve* iPCurve1, long iSide1, KORPCurve* iPCurve2,
                                        long iSide2, KORPCurve* iPCurve3, long iSide3, KORSkillValue iSkill = BASIC);

#endif
