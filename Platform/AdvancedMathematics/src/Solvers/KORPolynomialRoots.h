#ifndef KORPolynomialRoots_h
#define KORPolynomialRoots_h

#include "KORMathDiagnostic.h"
#include "KORMathInterval.h"

class KORMathSetOfPointsND;

// Degree up to which KORPolynomialRoots works on the stack.
inline constexpr int KORPolynomialRootsMaxDegree = 24;

// Every root in the closed, bounded iDomain of the polynomial sum iCoefficients[i] t^i, with the
// contract of KORMathFunctionX::Solve: appended in increasing order, touching roots and roots at the
// ends included, 1 when |p| stays within the tolerance all over the domain. A negative
// iValueTolerance takes the default, KOREpsg x (1 + the largest Bernstein coefficient). Subdivides
// the Bernstein form: cells are cleared by the coefficients' hull and solved once the polynomial is
// monotone or convex on them. Allocates nothing; iDegree <= KORPolynomialRootsMaxDegree.
KORMathDiagnostic KORPolynomialRoots(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain,
                                     double iValueTolerance, KORMathSetOfPointsND& ioRoots);

// The same roots, each handed to iVisit(iContext, root) in increasing order instead of being stored.
KORMathDiagnostic KORPolynomialRoots(const double* iCoefficients, int iDegree, const KORMathInterval& iDomain,
                                     double iValueTolerance, void (*iVisit)(void*, double), void* iContext);

#endif
