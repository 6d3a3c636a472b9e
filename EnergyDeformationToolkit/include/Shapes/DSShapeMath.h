#ifndef DSShapeMath_h
#define DSShapeMath_h

// Computations the shape kinds share, on plain arrays.

// Boehm's single knot insertion. The basis has degree p over the reduced knot vector r (the clamped
// vector without its first and last entry); the new knot u goes in at reduced position d (the position
// after the last copy of the knot starting its element). point_count points of point_size doubles in
// old become point_count + 1 in out (out must not overlap old).
void DS_boehm_insert(int degree, const double* reduced_knots, int d, double u, int point_size, int point_count,
                     const double* old_pts, double* out_pts);

class DS_bspline_basis_func;

// The reduced knot vector of a B-spline basis (dof_count + degree - 1 values) into out.
void DS_reduced_knots(const DS_bspline_basis_func* basis, double* out);
int DS_reduced_knot_count(const DS_bspline_basis_func* basis);

// Greville abscissa of dof i: (r_i + ... + r_{i+p-1}) / p over the reduced knot vector.
double DS_greville(int degree, const double* reduced_knots, int i);

// Linear interpolation of the old weights at a Greville abscissa g among the old ones (ascending,
// count of them): the index k of the first old abscissa above g (at most count - 1, at least 1) and
// the fraction t between k - 1 and k.
void DS_greville_bracket(const double* old_greville, int count, double g, int* k, double* t);

// Rational basis in place: table [level][point][k] holds the polynomial basis products (levels 1 to 4)
// of order element functions at npts points; afterwards the rational functions w_k N_k / W and their
// derivatives. A curve has levels blocks; a surface (domain_dim 2) has 1, 3, 6 or 10 blocks in the order
// value, u, v, uu, uv, vv, uuu, uuv, uvv, vvv.
void DS_rational_basis(int domain_dim, int levels, int npts, int order, const double* weights, double* table);

// Angle element search of the ellipse curve: elem_count equal steps over [start, end]; side -1 any,
// 0 the lower and 1 the upper element at a boundary; -1 off the range.
int DS_angle_find_elem(double start, double end, int elem_count, double t, int side);

// The unit vector perpendicular to the 3-D direction d that the curve normals use (d need not be unit;
// a d shorter than DS_tolerance*0.001 counts as the z axis).
void DS_curve_normal_3d(const double* d, double* normal);

#endif
