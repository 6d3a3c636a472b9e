#ifndef KORStraightTrack_h
#define KORStraightTrack_h

class KORMathIntervalND;
class KORMathSetOfPointsNDWithVectors;

// The points the surface/surface marching places along a track that is straight in the four parameters (U1, V1, U2,
// V2): its step rule (a quarter of the largest step first, then doubling, bounded by the largest step of the whole box
// and of each surface's pair of parameters) evaluated on the exact line, where the track does not turn. From iStart
// along the unit iDirection, every point strictly inside iBox, each with iDirection as its vector; the start is not
// added. False when a point falls so near a face of the box that the marching's choice there is not sure.
bool KORPlaceStraightTrack(const KORMathIntervalND& iBox, const double iStart[4], const double iDirection[4],
                           double iMinStep, double iMaxStep, KORMathSetOfPointsNDWithVectors& ioTrack);

#endif
