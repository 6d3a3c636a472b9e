#ifndef KORCurveSquareSpeed_h
#define KORCurveSquareSpeed_h

class KORCrvLimits;
class KORCurve;

// |C'(t)|^2 of a curve whose speed is constant by construction: a p-line on a plane (its derivative
// is one vector), or on a cylinder whose frame is orthonormal (a helix, a ruling or a circle of it).
// False for any other curve, and then nothing is known about the speed.
bool KORConstantSquareSpeed(const KORCurve* iCurve, const KORCrvLimits& iLimits, double& oSquare);

#endif
