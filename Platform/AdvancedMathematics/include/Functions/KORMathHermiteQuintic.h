#ifndef KORMathHermiteQuintic_h
#define KORMathHermiteQuintic_h

#include "KORMathQuinticX.h"

// The quintic on [0, h] with value, first and second derivative (iY0, iD0, iS0) at 0 and (iY1, iD1,
// iS1) at h: its six coefficients in increasing powers of the local parameter, or the quintic itself.
// A zero length gives the Taylor quadratic at 0.
void KORMathHermiteQuintic(double iY0, double iD0, double iS0, double iY1, double iD1, double iS1, double iLength,
                           double* oCoefficients);
// Its coefficients of t^3..t^5 for a length h other than 0: what the Taylor quadratic at 0 misses at h,
// in value, slope and curvature. T is double, or a vector type whose lanes each take the scalar arithmetic
// (several coordinates at once, bit for bit the scalar quintics).
// Always inlined: a wide T takes the instructions of the caller that is built for it.
template <class T>
[[gnu::always_inline]] inline void KORMathHermiteQuinticHigh(const T& iY0, const T& iD0, const T& iS0, const T& iY1,
                                                             const T& iD1, const T& iS1, double iLength, T* oHigh)
{
  const double h = iLength;
  const T value = iY1 - (iY0 + h * (iD0 + 0.5 * h * iS0));
  const T slope = (iD1 - (iD0 + h * iS0)) * h;
  const T curvature = (iS1 - iS0) * h * h;
  const double h3 = h * h * h;
  oHigh[0] = (10.0 * value - 4.0 * slope + 0.5 * curvature) / h3;
  oHigh[1] = (-15.0 * value + 7.0 * slope - curvature) / (h3 * h);
  oHigh[2] = (6.0 * value - 3.0 * slope + 0.5 * curvature) / (h3 * h * h);
}
KORMathQuinticX KORMathHermiteQuintic(double iY0, double iD0, double iS0, double iY1, double iD1, double iS1,
                                      double iLength);
// The six quintic Hermite basis functions at iRatio s = t / h of [0, h], in the order of the data
// (value, first, second derivative at 0, then at h): the quintic of those data is their combination.
void KORMathHermiteQuinticBasis(double iRatio, double iLength, double* oBasis);

#endif
