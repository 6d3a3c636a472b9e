#ifndef KORSimplifyPointingSet_h
#define KORSimplifyPointingSet_h

class KORMathSetOfPointsND;

// A pointing set traced by a marching: four point sets of the same count, [0] the points X of
// dimension n, [1] their first derivatives T, [2] their second derivatives (dimension n), [3] their
// parameters (dimension 1). These functions make a known point P (n coordinates) an end or a break of
// the set, dropping the traced points it makes redundant.

// Where P falls near the first or last point, P becomes that end (returns 1); inside the set, the set
// is split at the point nearest P into sets[0..3] and sets[4..7] (created here, the caller owns them),
// both ending at P (returns 2). A point within KOREpsg (1 + sum |P_k|) of P is replaced by P, its
// derivatives and parameter kept. A set of fewer than two points becomes P alone. The array is written:
// it receives the second half's sets.
long KORSimplifyPointingSet(KORMathSetOfPointsND* ioSets[8], const double* iP);

// Makes P the last point: the traced points that P's chord from them does not follow within about
// 11.25 degrees of their tangent are removed (from the last one back; the first point stays), and P
// is appended with a tangent along that chord of the reference tangent's length, a zero second
// derivative and the parameter reached by the chord at that speed. Returns 1.
long KORSimplifyLastPoint(KORMathSetOfPointsND* const ioSets[4], const double* iP);

// Makes P the first point, as KORSimplifyLastPoint does at the end (the last point stays). Returns 1.
long KORSimplifyFirstPoint(KORMathSetOfPointsND* const ioSets[4], const double* iP);

#endif
