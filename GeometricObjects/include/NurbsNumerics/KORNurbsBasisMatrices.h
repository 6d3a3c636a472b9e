#ifndef KORNurbsBasisMatrices_h
#define KORNurbsBasisMatrices_h

// The linear algebra of a B-spline basis that fitting and fairing need: collocation matrices, exact
// Gram matrices of the basis and of its derivatives, and the matrices that express the poles through
// fewer free poles when continuity is imposed at knots of full multiplicity.
//
// Basis functions (poles) are numbered from 0 by walking the arcs: the k-th basis polynomial of an
// arc belongs to pole FirstVertexForOneArc(arc) - 1 + k; on a periodic knot vector the pole number
// wraps modulo the pole count. A tensor-product function N_k(u) M_j(v) has the index j x PU + k
// (U fastest) in every surface matrix.
//
// Matrices passed in are sized by the caller: collocation matrices one row per parameter and P columns
// (P = PU x PV for surfaces), Gram matrices P x P, band Gram matrices of a curve with half-bandwidth
// d + 1 (diagonal included). A matrix too small for the basis is refused with
// KORGeometricObjectsInternalError 0x20002 naming the function, before anything is written.

class KORKnotVector;
class KORMathMxNFullMatrix;
class KORMathNxNBandSymMatrix;
class KORMathNxNFullSymMatrix;

// Values and first three derivatives of every basis function at increasing parameters of
// [first knot, last knot], one row per parameter; the row count is that of the first non-null matrix.
// A parameter on an inner knot (within KOREpsg) takes the values of the arc that ends there. Any
// matrix may be null; the others are cleared first, and derivatives above the degree stay zero.
void BasisValuesForAllArcs(const KORKnotVector* iKnotVector, const double* iParameters, KORMathMxNFullMatrix* oValues,
                           KORMathMxNFullMatrix* oFirstDerivs, KORMathMxNFullMatrix* oSecondDerivs,
                           KORMathMxNFullMatrix* oThirdDerivs);
// Tensor-product values at iCount points (u_i, v_i), each set of parameters increasing; oMixed1 to
// oMixed3 receive the mixed derivatives of orders (1, 1), (2, 2) and (3, 3). oValues is required.
void BasisValuesForAllArcs(const KORKnotVector* iKnotVectorU, const KORKnotVector* iKnotVectorV, long iCount,
                           const double* iParametersU, const double* iParametersV, KORMathMxNFullMatrix* oValues,
                           KORMathMxNFullMatrix* oMixed1, KORMathMxNFullMatrix* oMixed2, KORMathMxNFullMatrix* oMixed3);

// Gram matrices G_m[a][b] = integral over the knot range of N_a^(m) N_b^(m), m = 0 to 3, computed
// exactly arc by arc; orders above the degree stay zero. Any matrix may be null.
void L2NormForCrv(const KORKnotVector* iKnotVector, KORMathNxNFullSymMatrix* oG0, KORMathNxNFullSymMatrix* oG1,
                  KORMathNxNFullSymMatrix* oG2, KORMathNxNFullSymMatrix* oG3);
void L2NormForCrv(const KORKnotVector* iKnotVector, KORMathNxNBandSymMatrix* oG0, KORMathNxNBandSymMatrix* oG1,
                  KORMathNxNBandSymMatrix* oG2, KORMathNxNBandSymMatrix* oG3);
// The same for the tensor-product basis: order 0 is its Gram matrix, orders 1 to 3 those of its
// (1, 1), (2, 2) and (3, 3) mixed derivatives. A band result narrower than the products refuses them
// with the band matrix's own input error.
void L2NormForSur(const KORKnotVector* iKnotVectorU, const KORKnotVector* iKnotVectorV, KORMathNxNFullSymMatrix* oG0,
                  KORMathNxNFullSymMatrix* oG1, KORMathNxNFullSymMatrix* oG2, KORMathNxNFullSymMatrix* oG3);
void L2NormForSur(const KORKnotVector* iKnotVectorU, const KORKnotVector* iKnotVectorV, KORMathNxNBandSymMatrix* oG0,
                  KORMathNxNBandSymMatrix* oG1, KORMathNxNBandSymMatrix* oG2, KORMathNxNBandSymMatrix* oG3);

// The P x F matrix R such that the poles R x (F free poles) are continuous of order iOrder (1 or 2;
// other orders below the degree leave the dependent rows zero) at every inner knot of multiplicity d:
// the joint pole stays free and the next one or two follow from the poles before it. A new matrix
// owned by the caller, or null when iOrder is negative or not below the degree, or when the knot
// vector is periodic.
KORMathMxNFullMatrix* ReductionMatrixForCrv(const KORKnotVector* iKnotVector, long iOrder);
// The same at the listed knots only: iCount 0-based inner knot indices (1 to n - 2), increasing, each
// of multiplicity d; null when a listed index breaks that rule.
KORMathMxNFullMatrix* ReductionMatrixForCrv(const KORKnotVector* iKnotVector, long iOrder, long iCount,
                                            const long* iKnotIndices);
// The Kronecker product RV x RU of the reduction matrices of the two directions, each from its listed
// knots when its index array is given, from all its full knots otherwise; null when either is null.
KORMathMxNFullMatrix* ReductionMatrixForSur(const KORKnotVector* iKnotVectorU, const KORKnotVector* iKnotVectorV,
                                            long iOrder, long iCountU, const long* iIndicesU, long iCountV,
                                            const long* iIndicesV);
KORMathMxNFullMatrix* ReductionMatrixForSur(const KORMathMxNFullMatrix* iReductionU,
                                            const KORMathMxNFullMatrix* iReductionV);

#endif
