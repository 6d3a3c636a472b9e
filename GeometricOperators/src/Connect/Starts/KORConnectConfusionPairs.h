#ifndef KORConnectConfusionPairs_h
#define KORConnectConfusionPairs_h

#include "KORMathSetOfPointsND.h"

class KORCrvParam;
class KORCurve;
class KORGeoFactory;

// Parameter pairs along which two confused curves run, the second from iStart2 to iEnd2 matched to the
// first from iStart1 to iEnd1: from twice the resolution (a small positive tolerance when the
// resolution is not), the tolerance doubles until they are found confused or it reaches 1. When they
// never are: the two end pairs (iStart1, iStart2), (iEnd1, iEnd2) with iEndsWhenNone, else no pair.
// oTolerance, when given, receives the last tolerance tried.
KORMathSetOfPointsND KORConfusedParameterPairs(KORGeoFactory* iFactory, const KORCurve* iFirst,
                                               const KORCrvParam& iStart1, const KORCrvParam& iEnd1,
                                               const KORCurve* iSecond, const KORCrvParam& iStart2,
                                               const KORCrvParam& iEnd2, bool iEndsWhenNone,
                                               double* oTolerance = nullptr);

#endif
