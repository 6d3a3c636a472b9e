#ifndef KORCombRoutines_h
#define KORCombRoutines_h

#include "KORMathVector.h"

class KORMathNurbsMultiForm;

// Small numeric routines on combs and their Bernstein pieces, shared by the comb functions and the
// corner compatibility of Coons loops.

// R = P Q for a scalar Bernstein polynomial P of degree iDegreeP (coefficient i at iP[i x iStrideP])
// and a polynomial Q of iDimension coordinates and degree iDegreeQ (coefficient j: iDimension values
// from iQ[j x iStrideQ]), into R of degree iDegreeP + iDegreeQ (coefficient k: iDimension values from
// oR[k x iStrideR]): R_k = sum over i + j = k of C(p, i) C(q, j) P_i Q_j / C(p + q, k). oR must not
// overlap the inputs.
void BernsteinProduct(long iDimension, long iDegreeP, long iStrideP, const double* iP, long iDegreeQ, long iStrideQ,
                      const double* iQ, long iStrideR, double* oR);

// The same with every term and every normalising binomial multiplied by iScale, which keeps large
// binomials in range and leaves the product as it is; a scale of 0 or not finite counts as 1.
void ScaledBernsteinProduct(long iDimension, long iDegreeP, long iStrideP, const double* iP, long iDegreeQ,
                            long iStrideQ, const double* iQ, long iStrideR, double* oR, double iScale);

// The segments of the first form of a comb (at least two forms) along which the cross vectors to the
// second form, taken orthogonally to the segment, turn to the opposite side: 0 for a comb that does not
// fold, for fewer than two poles or fewer than two forms.
long CountCrossTangentFlips(const KORMathNurbsMultiForm& iComb);

// The least-squares decomposition W ~ a U + b V, through the 2 x 2 normal equations: oOut = (0, a, b)
// and 0, or 1 with oOut unchanged when U and V are parallel (|U x V|^2 < KOREpsg) or the solve fails
// (non-finite input included).
long DecomposeOnTwoVectors(const KORMathVector& iU, const KORMathVector& iV, const KORMathVector& iW,
                           KORMathVector& oOut);

#endif
