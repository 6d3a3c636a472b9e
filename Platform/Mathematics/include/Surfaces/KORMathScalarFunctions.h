#ifndef KORMathScalarFunctions_h
#define KORMathScalarFunctions_h

#include "KORMathInterval.h"

#include <cmath>

// The square, square root, cosine and sine of a real and of an interval under one name, so that one formula,
// written once as a template, gives both the value at a point and its enclosure over a box.
inline double KORMathSquare(double iX) { return iX * iX; }
inline KORMathInterval KORMathSquare(const KORMathInterval& iX) { return iX.Square(); }
inline double KORMathCos(double iX) { return std::cos(iX); }
inline KORMathInterval KORMathCos(const KORMathInterval& iX) { return iX.Cos(); }
inline double KORMathSin(double iX) { return std::sin(iX); }
inline KORMathInterval KORMathSin(const KORMathInterval& iX) { return iX.Sin(); }
inline double KORMathSqrt(double iX) { return std::sqrt(iX); }
inline KORMathInterval KORMathSqrt(const KORMathInterval& iX) { return iX.Sqrt(); }

// +1, -1, or 0 for 0.
inline double KORMathSign(double iX) { return iX > 0.0 ? 1.0 : (iX < 0.0 ? -1.0 : 0.0); }

#endif
