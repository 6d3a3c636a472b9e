#ifndef KORBernstein_h
#define KORBernstein_h

#include "KORMathInterval.h"

// Guaranteed range enclosure of the polynomial sum iCoefficients[i] t^i of degree iDegree over iDomain:
// the hull of its Bernstein coefficients on the domain, widened by a bound of the rounding errors of
// the conversion. Coefficients may carry a relative error of a few ulps (derivatives). Unbounded
// domains fall back to interval Horner evaluation.
// Up to KORBernsteinStackDegree the work stays on the stack.
KORMathInterval KORBernsteinHull(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain);

// Polynomials of higher degree than this are rare enough (a product of two degree-32 polynomials) to
// take their enclosure work from the heap.
inline constexpr int KORBernsteinStackDegree = 64;

// The Bernstein coefficients over [iLow, iLow + iWidth] of the polynomial sum iCoefficients[i] t^i,
// written to oBernstein (iDegree + 1 values; oScratch as many more). Returns a bound of their
// rounding errors.
double KORPowerToBernstein(const double* iCoefficients, int iDegree, double iLow, double iWidth, double* oBernstein,
                           double* oScratch);

#endif
