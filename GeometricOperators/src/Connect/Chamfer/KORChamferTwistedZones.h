#ifndef KORChamferTwistedZones_h
#define KORChamferTwistedZones_h

#include "KORSysTypes.h"

class KORMathSetOfLongs;
class KORMathSetOfPointsND;
class KORSurface;

// The intervals of a chamfer track where the chamfer folds over itself: where the tangents of its two
// boundary curves (sample coordinates 4 to 6 and 7 to 9) point against each other. The track is the
// four sets of its samples. Each interval [t_begin, t_end] is appended to *ioZones (dimension 2) with
// the kind 5 appended to *ioKinds. When *ioZones is null and an interval is found, both sets are made
// here, the caller owns them and the answer is true; otherwise the answer is false. The surfaces,
// orientations and resolution are not needed by the search.
KORBoolean FindChamferTwistedZones(const KORMathSetOfPointsND& iValues, const KORMathSetOfPointsND& iFirst,
                                   const KORMathSetOfPointsND& iSecond, const KORMathSetOfPointsND& iParameters,
                                   KORSurface* iSurface1, KORSurface* iSurface2, long iOrientation1, long iOrientation2,
                                   double iResolution, KORMathSetOfPointsND** ioZones, KORMathSetOfLongs** ioKinds);

#endif
