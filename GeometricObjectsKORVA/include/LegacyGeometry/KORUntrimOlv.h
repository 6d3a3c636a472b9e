#ifndef KORUntrimOlv_h
#define KORUntrimOlv_h

#include "KORCrvLimits.h"

class KORGeometry;

// Untrimmed forms of legacy curves of the current model. A curve is untrimmed when its limits run from
// the low end of its first arc's defined range to the high end of its last arc's (circles and ellipses
// being defined over two turns, their limits count twice), or when it is an unbounded line.

// The element itself (created 0) when it is untrimmed; else a new element with its maximal limits
// (created 1), which the caller deletes. A NURBS curve is rebuilt whole: when that cannot be written
// the answer is 0 with created 0.
int KORUntrimOlv(int& ioElement, int& oCreated);
// The same on a legacy geometry: one that is no curve, or a trimmed curve, answers its own element
// number; a null or non-legacy geometry answers 0. Created 0 unless a new element is answered.
int KORUntrimOlv(KORGeometry* iCurve, int& oCreated);
// Whether the element is a line, a Bezier curve, a circle, an ellipse or a NURBS curve, and whether it
// is trimmed (only such curves can be; every other element is not).
void KORUntrimOlv(int& ioElement, int& oIsCurve, int& oIsTrimmed);
// The current limits of a curve: an unbounded line's conventional ends on arc 1; those of circles and
// ellipses in degrees; no curve reference.
KORCrvLimits KORUntrimOlv(int& ioElement);

#endif
