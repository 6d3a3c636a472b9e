#ifndef KORPConicPowers_h
#define KORPConicPowers_h

#include "KORMathInterval.h"

#include <cmath>

// Square and square root of a real or of an interval, so that the coordinate functions of the
// parabola and the hyperbola write each formula once for points and for their interval extensions.
inline double KORPConicSquare(double iX) { return iX * iX; }
inline KORMathInterval KORPConicSquare(const KORMathInterval& iX) { return iX.Square(); }
inline double KORPConicSqrt(double iX) { return std::sqrt(iX); }
inline KORMathInterval KORPConicSqrt(const KORMathInterval& iX) { return iX.Sqrt(); }

#endif
