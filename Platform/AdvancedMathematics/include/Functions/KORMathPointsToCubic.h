#ifndef KORMathPointsToCubic_h
#define KORMathPointsToCubic_h

#include "KORMathPolynomX.h"

// The cubic on [0, h] with value and derivative (iY0, iD0) at 0 and (iY1, iD1) at h: its four
// coefficients in increasing powers of the local parameter, or the cubic itself. A zero length gives
// the tangent line at 0.
void KORMathPointsToCubic(double iY0, double iD0, double iY1, double iD1, double iLength, double* oCoefficients);
KORMathPolynomX KORMathPointsToCubic(double iY0, double iD0, double iY1, double iD1, double iLength);

#endif
