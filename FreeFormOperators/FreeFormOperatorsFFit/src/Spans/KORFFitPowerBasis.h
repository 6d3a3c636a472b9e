#ifndef KORFFitPowerBasis_h
#define KORFFitPowerBasis_h

struct KORFFitKnotData;

// The B-splines of the columns acting on spans iFirstSpan to iLastSpan (from 1) as polynomials in the
// local coordinate of each span (0 at its start, 1 at its end), in the monomial basis, into the
// power-basis table (Cox-de Boor's recursion on the knots mapped onto the span).
int FRFWLBSPW(KORFFitKnotData& ioData, long iFirstSpan, long iLastSpan, int& oError);

// The d + 1 B-splines of degree d non-zero on one span, from the 2d + 2 knots around it already mapped
// so that the span is [0, 1] (knots[d] = 0, knots[d + 1] = 1): oBasis[j] holds the d + 1 coefficients of
// the j-th of them (the first column of the span first). iWork holds 2 (d + 1)^2 reals.
void FRFWLBREC(long iDegree, const double* iKnots, double* oBasis, double* iWork);

#endif
