#ifndef KORMathPolynomialServices_h
#define KORMathPolynomialServices_h

#include "KORMathInterval.h"

class KORMathFunctionX;
class KORMathPolynomX;

// Services on polynomials held as coefficient arrays (sum iCoefficients[i] t^i), for callers that
// build them on the stack: none allocates.

// The lowest value of the polynomial over the closed, bounded interval and the first place where it is
// reached: an end or a zero of the derivative, all of which are met, so that no narrow dip goes
// unseen. False above degree 25 or on an unbounded interval.
bool KORMathPolynomialLowest(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain, double& oT,
                             double& oValue);

// True when the polynomial does not both increase and decrease over the interval (a slope that only
// touches 0 passes): the decision of KORMathPolynomX::IsMonotone. Allocates nothing when the Bernstein
// form of the slope settles it, which is all but the slopes within rounding of 0 somewhere.
bool KORMathPolynomialIsMonotone(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain);

// An enclosure of the polynomial's values over the interval: the hull of its Bernstein coefficients.
KORMathInterval KORMathPolynomialRange(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain);

// The function as a polynomial when it is one (told by its stream type: no test on names), else null.
const KORMathPolynomX* KORMathAsPolynomial(const KORMathFunctionX* iFunction);

#endif
