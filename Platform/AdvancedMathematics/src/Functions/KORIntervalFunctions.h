#ifndef KORIntervalFunctions_h
#define KORIntervalFunctions_h

#include "KORMathInterval.h"

// Interval helpers the function kinds share.

// The arc tangent over an interval, bounds rounded outwards.
KORMathInterval KORIntervalAtan(const KORMathInterval& iX);
// iX widened by iMargin >= 0 on both sides.
KORMathInterval KORIntervalWiden(const KORMathInterval& iX, double iMargin);
// The interval of a computed value whose rounding error is at most iError.
KORMathInterval KORIntervalAround(double iValue, double iError);

#endif
