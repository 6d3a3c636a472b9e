#ifndef KORCSGPlaneAxis_h
#define KORCSGPlaneAxis_h

// The frame a legacy plane stores (9 numbers), read within its block; a missing or short block, or a
// value that is not finite, raises "Impossible".
void KORCSGReadPlaneAxis(int iElement, double oAxis[9]);

#endif
