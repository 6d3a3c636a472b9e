#ifndef KORSurSurCleaningSteps_h
#define KORSurSurCleaningSteps_h

#include <vector>

class KORMathImplicitSystem;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;

// The parts of the cleaning of surface/surface results that need no operator: cutting a marched track
// where it runs onto another curve, and chaining curve ends that share an index into closed loops.

// The part of iTrack on one side of iPoint, which lies within 100 of it, on or beside its nearest
// segment [k, k + 1]: iSide -1 keeps points 0 to k - 1 and then iPoint,
// +1 keeps iPoint and then points k + 1 to the last. iPoint gets iSystem's tangent there, turned the
// way of the track. Null (no cut) when the segment is the last, when the side would keep too few
// points (k < 1 for -1, fewer than two points from k on for +1), or when iSystem has no tangent at
// iPoint. The caller owns the result.
KORMathSetOfPointsNDWithVectors* KORCutTrackAt(const KORMathSetOfPointsNDWithVectors& iTrack,
                                               const KORMathImplicitSystem& iSystem, const double* iPoint, int iSide);

// Chains curves into closed loops by their end indexes: iEndIndexes holds the start index of curve k
// at 2k and its end index at 2k + 1. From the lowest free end, each chain goes on from the other end of
// its last curve to the lowest free end of the same index, until it comes back to its first curve
// (a loop: its curves in order go to oLoops) or finds no such end (dropped). Every end is used once.
void KORChainCurveEnds(const std::vector<long>& iEndIndexes, std::vector<std::vector<long>>& oLoops);

// The orientation (+1 along the curve, -1 against it) of each curve of a closed chain, given their
// start and end indexes in chain order: the first runs so that it ends where the second starts.
void KORChainOrientations(long iCount, const long* iStartIndexes, const long* iEndIndexes, short* oOrientations);

#endif
