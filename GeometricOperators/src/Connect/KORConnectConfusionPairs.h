#ifndef KORConnectConfusionPairs_h
#define KORConnectConfusionPairs_h

#include "KORMathSetOfPointsND.h"

class KORCrvParam;
class KORCurve;
class KORGeoFactory;

// Parameter pairs (dimension 2) along which two confused curves run, the second from iStart2 to
// iEnd2 matched to the first from iStart1 to iEnd1: from twice the resolution, the tolerance doubles
// until they are found confused or it reaches 1. Empty when they never are; a resolution of 0 (or
// NaN) tries the tolerance 1 only.
KORMathSetOfPointsND KORConnectConfusionPairs(KORGeoFactory* iFactory, const KORCurve* iFirst,
                                              const KORCrvParam& iStart1, const KORCrvParam& iEnd1,
                                              const KORCurve* iSecond, const KORCrvParam& iStart2,
                                              const KORCrvParam& iEnd2);

#endif
