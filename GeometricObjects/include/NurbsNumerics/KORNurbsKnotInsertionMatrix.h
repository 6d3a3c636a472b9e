#ifndef KORNurbsKnotInsertionMatrix_h
#define KORNurbsKnotInsertionMatrix_h

// Local pole manipulation on the flattened knot sequence (every distinct knot repeated by its
// multiplicity, indices from 0): the matrices that map poles to poles when knots are inserted
// (Boehm insertion), the weight that measures how much a knot occurrence contributes (the error of
// removing it), and lookups in the flattened sequence. Nothing here raises; inputs that would read
// outside the sequence give no matrix.

class KORKnotVector;
class KORMathMxNFullMatrix;
class KORMathPoint;

// The (iColumns + 1) x iColumns matrix of one insertion of iKnot into the flattened sequence
// iFlatKnots of length iColumns, at degree iDegree: iFirstIndex is the index of the first flattened
// knot not below iKnot, iMultiplicity the multiplicity iKnot already has plus 1 (1 to d + 1). New pole
// i is old pole i before the modified rows, alpha_i P_i + (1 - alpha_i) P_(i-1) inside them and
// P_(i-1) after them; the last row stays zero. oAlpha and oBeta (may be null) receive the d + 1 - r
// coefficients. oMatrix is a new matrix owned by the caller, or null when the indices do not fit.
void ComputeSimpleInsertionMatrix(const double* iFlatKnots, const long& iColumns, const long& iDegree,
                                  const double& iKnot, const long& iFirstIndex, const long& iMultiplicity,
                                  double* oAlpha, double* oBeta, KORMathMxNFullMatrix*& oMatrix);
// The product of the insertions that bring iValues[q] to multiplicity iMultiplicities[q], in order;
// columns: the initial flattened length (the leading P columns map the old poles), one more row per
// insertion. Values outside the open knot range, or multiplicities beyond d + 1, insert nothing.
// oMatrix is a new matrix owned by the caller, or null when nothing was inserted.
void ComputeGlobalInsertionMatrix(const KORKnotVector& iKnotVector, const long& iCount, const double* iValues,
                                  const long* iMultiplicities, KORMathMxNFullMatrix*& oMatrix);
// Coefficients of the insertion of iKnot around knot iKnotIndex (from 0, an inner knot) of
// multiplicity iKnotMultiplicity: oFlat receives the 2d flattened knots around it (one occurrence left
// out when iKnot is that knot with that multiplicity), oAlpha and oBeta the d + 1 - m coefficients and
// oProduct the product of the betas.
void ComputeInsertionMatrixCoeff(const KORKnotVector* iKnotVector, const long& iDegree, const double& iKnot,
                                 const long& iKnotIndex, const long& iKnotMultiplicity, double* oAlpha, double* oBeta,
                                 double* oFlat, double& oProduct);
// Removal weight of knot iKnotIndex (from 0, an inner knot): the largest norm over the forms of the
// alternating combination of the d + 3 - m poles around it that vanishes when one occurrence can be
// removed exactly, divided by the sum of its coefficients. Poles of form f: iPoles[pole x iFormCount
// + f] when iLayout is 0, iPoles[f x P + pole] otherwise; the first iComponents (at most 3)
// coordinates count. ioWork (may be null) is scratch of 5d + 2 doubles.
void AssignKnotWeight(const KORKnotVector* iKnotVector, const KORMathPoint* iPoles, const long& iFormCount,
                      const long& iComponents, const long& iKnotIndex, double* ioWork, double& oWeight, long iLayout);

// Flattened-sequence lookups over n knots and their multiplicities.
// At the first i whose running sums A = sum of (m + 1) reaches j + 1: sum of m up to i, minus 1;
// iFallback when none does.
long Calcul_r_pour_jpol(const long& iFallback, const long& iNbKnots, const long* iMultiplicities, const long& iIndex);
// The knot at flattened index iIndex (from 0); the first knot when the index lies beyond them. The
// first argument is not used.
double Knot_etendu(const long& iUnused, const long& iNbKnots, const double* iKnots, const long* iMultiplicities,
                   const long& iIndex);
// Sum of the multiplicities of knots 0 to iLastKnot; 0 when iLastKnot is negative.
long r_Knot_etendu(const long& iLastKnot, const long* iMultiplicities);

#endif
