#ifndef KORFilletTrackMarching_h
#define KORFilletTrackMarching_h

#include "KORMathSetOfPointsNDWithVectors.h"

#include <memory>
#include <vector>

class KORMathImplicitSystem;
class KORMathIntervalND;

// The tracks of a fillet system marched through its start points inside the box, stopping at
// singular points, with tangents, in steps set by the resolution (deflection 30 resolutions, smallest
// step a tenth of one, largest a tenth of the box width plus one). A start on an earlier track gives
// none.
std::vector<std::unique_ptr<KORMathSetOfPointsNDWithVectors>>
KORMarchFilletTracks(KORMathImplicitSystem& ioSystem, const KORMathIntervalND& iBox, const KORMathSetOfPointsND& iStarts,
                     double iResolution);

#endif
