#ifndef KORMathVectorsToAngles_h
#define KORMathVectorsToAngles_h

class KORMathVector2D;

// Angles of a circular sweep given by three vectors from its centre: the first, one in between and
// the last. oSense is 1 when the counterclockwise sweep from iFirst to iLast meets iMiddle, -1
// otherwise. oStart is the angle of iFirst in [0, 2 pi); oEnd the angle of iLast reached by turning
// in the sense found: in (oStart, oStart + 2 pi] for sense 1, in [oStart - 2 pi, oStart) for -1.
void KORMathVectorsToAngles(const KORMathVector2D& iFirst, const KORMathVector2D& iMiddle,
                            const KORMathVector2D& iLast, double& oStart, double& oEnd, long& oSense);

#endif
