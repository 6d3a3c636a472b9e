#ifndef KORContextExtrapolWith_h
#define KORContextExtrapolWith_h

#include "KORContextExtrapol.h"

class KOROperatorMaker;

// The extrapolation context and domain heuristics with the operators of other families obtained from
// iMaker (the exported forms use the creation functions).
KORContextExtrapolDiagnostic KORContextExtrapol(const KOROperatorMaker& iMaker, KORGeoFactory* iFactory,
                                                KORSurface* iSurface1, const KORSurLimits& iWorking1,
                                                const KORSurLimits& iMaximal1, KORSurface* iSurface2,
                                                const KORSurLimits& iWorking2, const KORSurLimits& iMaximal2,
                                                const double* iPoint, double* ioDirection);
KORContextExtrapolDiagnostic KORContextExtrapol(const KOROperatorMaker& iMaker, KORGeoFactory* iFactory,
                                                KORSurface* iSurface1, const KORSurLimits& iWorking1,
                                                const KORSurLimits& iMaximal1, KORSurface* iSurface2,
                                                const KORSurLimits& iWorking2, const KORSurLimits& iMaximal2,
                                                KORSurface* iSurface3, const KORSurLimits& iWorking3,
                                                const KORSurLimits& iMaximal3, const double* iPoint,
                                                double* ioDirection);
KORContextExtrapolDiagnostic KORContextExtrapol(const KOROperatorMaker& iMaker, KORGeoFactory* iFactory,
                                                KORSurface* iSurface, const KORSurLimits& iWorking,
                                                const KORSurLimits& iMaximal, KORCurve* iCurve,
                                                const KORCrvLimits& iCurveWorking, const KORCrvLimits& iCurveMaximal,
                                                const double* iPoint, double* ioDirection);
void GetSurfaceValidMaxBox(const KOROperatorMaker& iMaker, KORGeoFactory* iFactory, KORSurface* iSurface,
                           KORSurParam& iParam, KORSurLimits& oBox);

#endif
