#ifndef KORCreateDraft_h
#define KORCreateDraft_h

#include "KORSkillValue.h"

class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORDraftCrv;
class KORDraftPoint;
class KORDraftSurfaceComputer;
class KORGeoFactory;
class KORListPtrKORCrvParam;
class KORMathDirection;

// Creation and removal of the draft operators. A null factory, curve or length array raises
// KORGeometricObjectsInputError 0x20001 "InvalidPointer". With BASIC the operator runs at once.

// iAngle in degrees; null limits stand for the curve's own.
KORDraftCrv* CreateDraftCrv(KORGeoFactory* iFactory, KORCurve* iCurve, const KORMathDirection& iDirection,
                            const double& iAngle, const double& iRequestedMin, const double& iRequestedMax,
                            const KORCrvLimits* iLimits, const KORListPtrKORCrvParam* iBreakParameters,
                            KORSkillValue iMode = BASIC);
void Remove(KORDraftCrv* iOperator);

// iAngle in degrees; iOrientation 1 or -1.
KORDraftSurfaceComputer* CreateDraftSurfaceComputer(KORGeoFactory* iFactory, KORCurve* iCurve, long iOrientation,
                                                    const KORMathDirection& iDirection, double iAngle, double iStart,
                                                    double iEnd, const KORCrvLimits* iLimits,
                                                    const KORListPtrKORCrvParam* iBreakParameters,
                                                    KORSkillValue iMode = BASIC);
void Remove(KORDraftSurfaceComputer*& ioOperator);

// The angles in radians; iLengths1 and iLengths2 point to two lengths each (lower, upper) on the rule.
KORDraftPoint* CreateDraftPoint(KORGeoFactory* iFactory, const KORMathDirection& iDirection, const double& iAngle1,
                                const double& iAngle2, KORCurve* iCurve1, KORCurve* iCurve2, KORCrvParam* iParam1,
                                KORCrvParam* iParam2, double* iLengths1, double* iLengths2, int iSide,
                                KORSkillValue iMode = BASIC);
void Remove(KORDraftPoint* iOperator);

#endif
