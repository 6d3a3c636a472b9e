#ifndef KORCreateInclusion_h
#define KORCreateInclusion_h

#include "KORInclusionPtCrv.h"
#include "KORInclusionPtPCrv.h"
#include "KORInclusionPtSur.h"
#include "KORSkillValue.h"

class KORCurve;
class KOREdgeCurve;
class KORMathPoint;
class KORPCurve;
class KORPoint;
class KORSurParam;
class KORSurface;

// Inclusions of a point in a curve, a p-curve or a surface within a tolerance. The inputs are borrowed;
// the caller owns the operator until Remove.
KORInclusionPtCrv* CreateInclusion(KORGeoFactory* iFactory, KORPoint* iPoint, KORCurve* iCurve, double iTolerance,
                                   KORSkillValue iSkill = BASIC);
KORInclusionPtCrv* CreateInclusion(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KOREdgeCurve* iEdgeCurve,
                                   KORCurve* iCurve, double iTolerance, KORSkillValue iSkill = BASIC);
KORInclusionPtPCrv* CreateInclusion(KORGeoFactory* iFactory, const KORSurParam& iParam, KOREdgeCurve* iEdgeCurve,
                                    KORPCurve* iPCurve, double iTolerance, KORSkillValue iSkill = BASIC);
KORInclusionPtPCrv* CreateInclusion(KORGeoFactory* iFactory, const KORSurParam& iParam, KORPCurve* iPCurve,
                                    double iTolerance, KORSkillValue iSkill = BASIC);
KORInclusionPtSur* CreateInclusion(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                                   const double& iTolerance, unsigned char iOnBoundary, KORSkillValue iSkill = BASIC);
KORInclusionPtSur* CreateInclusion(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface,
                                   const double& iTolerance, unsigned char iOnBoundary, KORSkillValue iSkill = BASIC);

#endif
