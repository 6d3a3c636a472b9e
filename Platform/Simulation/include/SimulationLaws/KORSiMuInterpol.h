#ifndef KORSiMuInterpol_h
#define KORSiMuInterpol_h

// The frame at iT between two frames given as 12 coefficients each (the linear part by columns, then
// the origin, as KORMathTransformation::GetCoef writes them): the origin moves linearly, the rotation
// turns along the shorter arc at constant speed (iT = 0 gives iFrom, 1 gives iTo). The rotation parts
// must be rotations. Null arrays write nothing.
void KORSiMuInterpol(const double iFrom[12], const double iTo[12], double iT, double oFrame[12]);

#endif
