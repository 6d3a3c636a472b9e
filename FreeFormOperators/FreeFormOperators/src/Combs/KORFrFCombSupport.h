#ifndef KORFrFCombSupport_h
#define KORFrFCombSupport_h

#include "KORMathVector.h"

#include <memory>

class KORCrvLimits;
class KORFrFCombMF;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORPCurve;

// Null checks of the comb functions, in argument order: 0x20003 naming the function and the type.
void KORFrFCombRequire(const void* iArgument, const char* iFunction, const char* iType);
// The factory's standard resolution.
double KORFrFCombResolution(const KORGeoFactory* iFactory);
// side x (N x (orientation x T)) at the middle of the limits: N the support's normal, T the unit tangent.
KORMathVector KORFrFCrossVector(const KORPCurve* iCurve, const KORCrvLimits& iLimits, long iOrientation, long iSide);
// The comb made into a KORFrFCombMF of side 0 (its rows across a Bezier knot vector); null for null.
KORFrFCombMF* KORFrFCombOf(std::unique_ptr<KORFrFNurbsMultiForm> iComb);

#endif
