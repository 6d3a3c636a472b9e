#ifndef KORBernstein_h
#define KORBernstein_h

#include "KORMathInterval.h"

// Guaranteed range enclosure of the polynomial sum iCoefficients[i] t^i of degree iDegree over iDomain:
// the hull of its Bernstein coefficients on the domain, widened by a bound of the rounding errors of
// the conversion. Coefficients may carry a relative error of a few ulps (derivatives). Unbounded
// domains fall back to interval Horner evaluation.
KORMathInterval KORBernsteinHull(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain);

#endif
