#ifndef KORSmallDense_h
#define KORSmallDense_h

// Dense linear algebra of the small square systems (a few unknowns), on storage the caller owns:
// nothing is allocated. Matrices are row by row, entry (i, j) at i n + j.
namespace KORSmallDense
{
// LU factorisation with partial pivoting, in place. False when a pivot vanishes against the largest
// entry of the matrix (the factors are then unusable).
bool Factor(long iOrder, double* ioMatrix, long* oPivots);
// Solves with the factors of Factor, in place.
void Solve(long iOrder, const double* iFactors, const long* iPivots, double* ioVector);
// Reciprocal condition number in the 1-norm, 0 for a singular matrix. iWork holds 2 n^2 + n values
// and iPivots n.
double ReciprocalCondition(long iOrder, const double* iMatrix, double* iWork, long* iPivots);
// Solves the symmetric positive (semi-)definite system A x = b, A regularised by iShift on its
// diagonal, by Cholesky, in place in ioMatrix and ioVector. False when it is not positive.
bool SolveSymmetric(long iOrder, double* ioMatrix, double iShift, double* ioVector);
} // namespace KORSmallDense

#endif
