#ifndef KORCrossingCylinderTracks_h
#define KORCrossingCylinderTracks_h

#include "QuadricPairs/KOREllipseTrack.h"

#include <vector>

class KORCrossingCylinderPair;
class KORMathImplicitSystem;
class KORMathIntervalND;
class KORMathSetOfPointsNDWithVectors;

// The tracks the marching's CleverSolve gives from x0 along t0 on the ellipses of crossing cylinders, placed on the
// exact ellipses: the march both ways from x0, then from each singular point a march reaches, along each branch both
// ways that no track leaves along yet, in the same order. A march from a border outwards turns back at once, and one
// that turns into the start of an earlier one gives that one's track again, as the marching does. Appends the tracks
// to oTracks and answers true; false, with oTracks unchanged, when x0 or t0 or a branch is not on the ellipses, a
// start lies too near a singular point or a face for the marching's choice to be sure, or a placement fails or is
// not sure to step as the marching does (KORPlaceEllipseTrack). The
// branches at a singular point come from the system itself, so their order and signs are the marching's.
bool KORCrossingCylinderTracks(const KORCrossingCylinderPair& iPair, const KORMathImplicitSystem& iSystem,
                               const KORMathIntervalND& iBox, const KOREllipseTrackSteps& iSteps, const double* iX0,
                               const double* iT0, std::vector<KORMathSetOfPointsNDWithVectors>& oTracks);

#endif
