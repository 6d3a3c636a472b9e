#ifndef KORIntersectionCrossing_h
#define KORIntersectionCrossing_h

// How an intersection curve crosses a surface: 1 transversally, 2 or 3 touching it from one side or the
// other, 5 unknown or no crossing, 6 not computed yet.
using KORIntersectionCrossing = long;

#endif
