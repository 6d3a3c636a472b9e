#ifndef KORExtrapolKnotTools_h
#define KORExtrapolKnotTools_h

class KORKnotVector;

// Knot helpers of the extrapolation records. Positions count from 0 in the full knot sequence, where
// each distinct knot is repeated by its multiplicity.

// The knot at a position; the first knot when the position is past the end.
double KORExtrapolKnotAtIndex(long iCount, const double* iKnots, const long* iMultiplicities, long iPosition);
// The position of the last copy of the knot that holds iPosition; iDefault when no knot holds it.
long KORExtrapolLastIndexOfKnot(long iDefault, long iCount, const long* iMultiplicities, long iPosition);
// When iFrom has an index offset, ioTo (a new vector, owned by the caller, when null) becomes a
// non-uniform vector with iFrom's degree, periodicity, knots and multiplicities and offset 0. Returns ioTo,
// or the new vector.
KORKnotVector* KORExtrapolResetIndexOffset(const KORKnotVector& iFrom, KORKnotVector* ioTo);
// Rebuilds the vector as non-uniform with the given index offset.
void KORExtrapolSetIndexOffset(long iOffset, KORKnotVector& ioKnots);

#endif
