#ifndef KORCreateConfusion_h
#define KORCreateConfusion_h

#include "KORConfusionCrvCrv.h"
#include "KORConfusionPtOnCrvPtOnCrv.h"
#include "KORConfusionPtOnPCrvPtOnPCrv.h"
#include "KORConfusionPtOnSurPtOnSur.h"
#include "KORCurveAffineSupport.h"
#include "KOREdgeCurveComputation.h"
#include "KORSkillValue.h"

class KORCurve;
class KORPCurve;
class KORPointOnCurve;
class KORPointOnEdgeCurve;
class KORPointOnSurface;
class KORSurParam;
class KORSurface;

// Confusions of points and curve arcs, affine supports and edge-curve computation. The inputs are
// borrowed; the point/point confusions use no factory. The caller owns the operator until Remove.
KORConfusionPtOnPCrvPtOnPCrv* CreateConfusionOnSurface(KORGeoFactory* iFactory, KORPointOnCurve* iPoint1,
                                                       KORPointOnCurve* iPoint2, double iTolerance,
                                                       KORSkillValue iSkill = BASIC);
KORConfusionPtOnPCrvPtOnPCrv* CreateConfusionOnSurface(KORGeoFactory* iFactory, KORPointOnEdgeCurve* iPoint1,
                                                       KORPointOnEdgeCurve* iPoint2, KORPCurve* iPCurve,
                                                       double iTolerance, KORSkillValue iSkill = BASIC);
KORConfusionCrvCrv* CreateConfusion(KORGeoFactory* iFactory, KORPointOnCurve* iStart1, KORPointOnCurve* iEnd1,
                                    KORPointOnCurve* iStart2, KORPointOnCurve* iEnd2, double& iTolerance,
                                    KORSkillValue iSkill = BASIC);
KORConfusionCrvCrv* CreateConfusion(KORGeoFactory* iFactory, KORPointOnEdgeCurve* iStart1, KORPointOnEdgeCurve* iEnd1,
                                    KORCurve* iCurve1, KORPointOnEdgeCurve* iStart2, KORPointOnEdgeCurve* iEnd2,
                                    KORCurve* iCurve2, double& iTolerance, KORSkillValue iSkill = BASIC);
KORConfusionPtOnCrvPtOnCrv* CreateConfusion(KORGeoFactory* iFactory, KORPointOnCurve* iPoint1, KORPointOnCurve* iPoint2,
                                            double& iTolerance, KORSkillValue iSkill = BASIC);
KORConfusionPtOnCrvPtOnCrv* CreateConfusion(KORGeoFactory* iFactory, KORPointOnEdgeCurve* iPoint1,
                                            KORPointOnEdgeCurve* iPoint2, KORCurve* iCurve, double iTolerance,
                                            KORSkillValue iSkill = BASIC);
KORConfusionPtOnSurPtOnSur* CreateConfusion(KORGeoFactory* iFactory, KORPointOnSurface* iPoint1,
                                            KORPointOnSurface* iPoint2, double iTolerance,
                                            KORSkillValue iSkill = BASIC);
KORConfusionPtOnSurPtOnSur* CreateConfusion(KORGeoFactory* iFactory, const KORSurParam& iParam1,
                                            const KORSurParam& iParam2, KORSurface* iSurface, double iTolerance,
                                            KORSkillValue iSkill = BASIC);
KORCurveAffineSupport* CreateCurveAffineSupport(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                KORSkillValue iSkill = BASIC);
KORCurveAffineSupport* CreateCurveAffineSupport(KORGeoFactory* iFactory, KORCurve** iCurves, long iCount,
                                                KORSkillValue iSkill = BASIC);
KOREdgeCurveComputation* CreateEdgeCurveComputation(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                    KORSkillValue iSkill = BASIC);

#endif
