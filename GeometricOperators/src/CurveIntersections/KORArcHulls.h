#ifndef KORArcHulls_h
#define KORArcHulls_h

#include "KORMathInterval.h"

class KORMathFunctionX;

// True when two polynomial arcs, of coordinate functions iArc1 over iDomain1 and iArc2 over iDomain2
// (local values), are proved farther apart than iGap: along the line joining the middles of their
// chords, or across either chord, the enclosures of the two arcs (the hulls of their Bezier points)
// leave more than iGap between them. False when not proved, rational arcs included.
bool KORArcsApart(const KORMathFunctionX* const (&iArc1)[3], const KORMathInterval& iDomain1,
                  const KORMathFunctionX* const (&iArc2)[3], const KORMathInterval& iDomain2, double iGap);

#endif
