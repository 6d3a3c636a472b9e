#ifndef KORMathFrame_h
#define KORMathFrame_h

#include "KORMathDirection.h"

// A unit vector orthogonal to iVector (which should not be null).
KORMathDirection KORMathAnyOrthogonal(const KORMathVector& iVector);

// Gram-Schmidt: oFirst along iFirst, oSecond the unit part of iSecond orthogonal to it. Degenerate
// input is completed into some orthonormal pair.
void KORMathOrthonormalize(const KORMathVector& iFirst, const KORMathVector& iSecond, KORMathDirection& oFirst,
                           KORMathDirection& oSecond);

#endif
