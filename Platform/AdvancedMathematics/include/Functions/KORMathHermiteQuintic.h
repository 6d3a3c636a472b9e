#ifndef KORMathHermiteQuintic_h
#define KORMathHermiteQuintic_h

#include "KORMathQuinticX.h"

// The quintic on [0, h] with value, first and second derivative (iY0, iD0, iS0) at 0 and (iY1, iD1,
// iS1) at h: its six coefficients in increasing powers of the local parameter, or the quintic itself.
// A zero length gives the Taylor quadratic at 0.
void KORMathHermiteQuintic(double iY0, double iD0, double iS0, double iY1, double iD1, double iS1, double iLength,
                           double* oCoefficients);
KORMathQuinticX KORMathHermiteQuintic(double iY0, double iD0, double iS0, double iY1, double iD1, double iS1,
                                      double iLength);
// The six quintic Hermite basis functions at iRatio s = t / h of [0, h], in the order of the data
// (value, first, second derivative at 0, then at h): the quintic of those data is their combination.
void KORMathHermiteQuinticBasis(double iRatio, double iLength, double* oBasis);

#endif
