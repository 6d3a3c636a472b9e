#ifndef KORExitPositionOrder_h
#define KORExitPositionOrder_h

// The exit positions of a branch after its interpolation, ordered by the initial points they meet.
// iReturned holds the iExitCount positions the interpolation returned for the exit points, in the
// branch's order; iExitNumbers the iNumberCount numbers of the points met. The numbers below
// iInitialPointCount, in order, take the leading places of the work list 0, 1, ..., iExitCount - 1;
// then each pass takes the smallest unused entry in [0, 100), the position at that entry's index
// going to oPositions, or repeats the previous pass's index when none is left. Numbers of 100 and
// more never order the list. oPositions receives iExitCount values.
void KOROrderExitPositions(const long* iReturned, long iExitCount, const long* iExitNumbers, long iNumberCount,
                           long iInitialPointCount, long* oPositions);

#endif
