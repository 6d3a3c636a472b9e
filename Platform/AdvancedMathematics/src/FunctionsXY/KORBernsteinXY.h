#ifndef KORBernsteinXY_h
#define KORBernsteinXY_h

#include "KORMathInterval.h"

#include <vector>

// Bernstein forms of the polynomial sum c[k (dy + 1) + l] x^k y^l of degrees (dx, dy) over a
// rectangle. Coefficients may carry a relative error of a few ulps (derivatives).

// The (dx + 1)(dy + 1) Bernstein coefficients over the bounded rectangle, in the same layout, and a
// bound of their rounding errors. False for an unbounded rectangle.
bool KORBernsteinCoefficientsXY(const double* iCoefficients, int iDegreeX, int iDegreeY, const KORMathInterval& iX,
                                const KORMathInterval& iY, std::vector<double>& oBernstein, double& oError);
// The same into oBernstein, with oScratch as large: no allocation.
bool KORBernsteinCoefficientsXY(const double* iCoefficients, int iDegreeX, int iDegreeY, const KORMathInterval& iX,
                                const KORMathInterval& iY, double* oBernstein, double* oScratch, double& oError);

// Bernstein coefficients over the unit square, with error bound iError, restricted to the sub-rectangle
// [iU0, iU1] x [iV0, iV1] of it by de Casteljau steps into oBernstein (may equal iBernstein): a patch
// converted once serves every sub-box. Returns the error bound of the result.
double KORBernsteinRestrictXY(const double* iBernstein, int iDegreeX, int iDegreeY, double iError, double iU0,
                              double iU1, double iV0, double iV1, double* oBernstein);

// Guaranteed enclosure of the polynomial's range: the hull of its Bernstein coefficients widened by
// their error bound; interval Horner evaluation on an unbounded rectangle.
KORMathInterval KORBernsteinHullXY(const double* iCoefficients, int iDegreeX, int iDegreeY, const KORMathInterval& iX,
                                   const KORMathInterval& iY);

// Guaranteed enclosure of the range of N / D for two polynomials of the same degrees: the hull of
// the quotients of their Bernstein coefficients, valid when the denominator's keep one sign (a
// rational Bezier patch is a weighted mean of them). The whole line otherwise.
KORMathInterval KORRationalHullXY(const double* iNumerator, const double* iDenominator, int iDegreeX, int iDegreeY,
                                  const KORMathInterval& iX, const KORMathInterval& iY);

#endif
