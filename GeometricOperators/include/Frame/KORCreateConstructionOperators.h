#ifndef KORCreateConstructionOperators_h
#define KORCreateConstructionOperators_h

#include "KORExtractTangentAcrossRevolDir.h"
#include "KORExtractTangentAlongDir.h"
#include "KORHomotopy3Sur.h"
#include "KORHomotopyCrvSur.h"
#include "KORReflectCurve.h"
#include "KORSkillValue.h"

class KORCurve;
class KOREdgeCurve;
class KOREdgeCurveOffset;
class KORInitialPoint3Sur;
class KORInitialPointCrvSur;
class KORMathDirection;
class KORMathPoint;
class KOROffsetSurface;
class KORPointOnCurve;
class KORSurface;

// Edge-curve offsets, homotopies, reflect lines and tangent extractions. The inputs are borrowed; the
// caller owns the operator until Remove.
KOREdgeCurveOffset* CreateEdgeCurveOffset(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                          KOROffsetSurface* iOffset1, KOROffsetSurface* iOffset2,
                                          KORSkillValue iSkill = BASIC);
KOREdgeCurveOffset* CreateEdgeCurveOffset(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORSurface* iSurface1,
                                          KORSurface* iSurface2, KORSurface* iSurface3, KORSurface* iSurface4,
                                          KORSkillValue iSkill = BASIC);
KORHomotopy3Sur* CreateHomotopy3Sur(KORGeoFactory* iFactory, KOROffsetSurface* iOffset1, KOROffsetSurface* iOffset2,
                                    KOROffsetSurface* iOffset3, KORInitialPoint3Sur* iStart,
                                    KORSkillValue iSkill = BASIC);
KORHomotopy3Sur* CreateHomotopy3Sur(KORGeoFactory* iFactory, KORSurface* iSurface1, double iValue11, double iValue12,
                                    KORSurface* iSurface2, double iValue21, double iValue22, KORSurface* iSurface3,
                                    double iValue31, double iValue32, KORInitialPoint3Sur* iStart,
                                    KORSkillValue iSkill = BASIC);
KORHomotopyCrvSur* CreateHomotopyCrvSur(KORGeoFactory* iFactory, KORSurface* iSurface, double iValue1, double iValue2,
                                        KOREdgeCurve* iEdgeCurve, KORSurface* iSupport1, KORSurface* iSupport2,
                                        long iLong1, long iLong2, double iValue3, double iValue4,
                                        KORInitialPointCrvSur* iStart, KORSkillValue iSkill = BASIC);
KORReflectCurve* CreateReflectCurve(KORGeoFactory* iFactory, KORSurface* iSurface, KORMathDirection& iDirection,
                                    double iAngle, KORSkillValue iSkill = BASIC);
KORExtractTangentAcrossRevolDir* CreateTangentAcrossRevolDir(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                             KORMathPoint& iOrigin, KORMathDirection& iDirection,
                                                             KORPointOnCurve* iStart, KORPointOnCurve* iEnd,
                                                             KORSkillValue iSkill = BASIC);
KORExtractTangentAlongDir* CreateTangentAlongDir(KORGeoFactory* iFactory, KORCurve* iCurve,
                                                 KORMathDirection& iDirection, KORPointOnCurve* iStart,
                                                 KORPointOnCurve* iEnd, KORSkillValue iSkill = BASIC);

#endif
