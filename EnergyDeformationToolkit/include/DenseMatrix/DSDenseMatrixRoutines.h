#ifndef DSDenseMatrixRoutines_h
#define DSDenseMatrixRoutines_h

// Dense routines behind the equation system. Symmetric matrices are packed: entries (i, j), i <= j, row
// by row. General matrices are tables of row pointers.

// In-place factor of a packed symmetric n by n matrix, searching the diagonal for pivots of magnitude
// at least tol; order receives the pivot order and rank the rank. Returns the number of significant
// off-diagonal entries left in the rank-deficient block (0 at full rank).
int DS_packed_ldl_factor(int n, double tol, double* packed, int* order, int* rank);
// Solves with that factor for nrhs columns of n values (column j at j*n); unknowns beyond the rank are
// 0. Returns the number of right-hand-side entries of magnitude at least tol beyond the rank.
int DS_packed_ldl_solve(int n, int nrhs, double tol, const double* factored, const int* order, int rank,
                        double* rhs);
// Singular value decomposition A = U diag(w) V': a (rows by cols) becomes U, w the cols values (not
// sorted, non-negative), v (cols by cols) V.
void DS_svd_decompose(int rows, int cols, double** a, double* w, double** v);
// Each of the count row vectors b_i (cols long) becomes V diag(1/w) b_i; zero values contribute nothing.
void DS_svd_back_substitute(int count, int cols, double** b, const double* w, double** v);
// out (count by cols) = B U diag(1/w) V', B count by rows; zero values contribute nothing.
void DS_svd_pseudo_product(int rows, int cols, int count, double** u, const double* w, double** v, double** b,
                           double** out);
// sqrt(a*a + b*b) without overflow or underflow of the squares.
double DS_hypot(double a, double b);
// count = entries of magnitude at least tol; max_abs = the largest magnitude (0 for n = 0).
void DS_count_above(const double* v, int n, double tol, int* count, double* max_abs);

#endif
