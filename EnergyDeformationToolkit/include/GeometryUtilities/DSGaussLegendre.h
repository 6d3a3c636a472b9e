#ifndef DSGaussLegendre_h
#define DSGaussLegendre_h

// Gauss-Legendre rules on [-1, 1] with 1 to DS_GAUSS_MAX_POINTS points, abscissae ascending; row n of
// each table holds the n-point rule, padded to DS_GAUSS_MAX_POINTS doubles.
constexpr int DS_GAUSS_MAX_POINTS = 40;

// The tables, row-major (row n - 1 for the n-point rule); made once, to full double precision.
const double* DS_gauss_legendre_abscissae();
const double* DS_gauss_legendre_weights();
// The n-point rule's abscissae and weights (null outside 1..DS_GAUSS_MAX_POINTS).
const double* DS_gauss_abscissae(int n);
const double* DS_gauss_weights(int n);

// Points per direction that integrate polynomials of that degree exactly: ntgrl_degree/2 + 1.
int DS_gauss_count(int ntgrl_degree);
// Quadrature points of the box [min, max] in dim 1, 2 or 3 (coordinate-major, u-major grid); returns the
// points per direction.
int DS_gauss_points(int dim, int ntgrl_degree, const double* min, const double* max, double* out);

#endif
