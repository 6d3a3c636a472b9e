#ifndef DSEndConditionRows_h
#define DSEndConditionRows_h

class DS_pfunc;
class DS_energy_eqns;

// Rows tying a shape's full control points (dof_def + x) at its ends and knots. flags bit 0 writes the
// coefficients; the right-hand sides -C.dof_def go in when the shape has a default shape. A sample i is
// the point pt with pt[0] = us[i] when us is given and pt[1] = vs[i] when vs is given. The caller sizes
// the buffers: bsize >= 3 * elem_dof_count basis values, dsize >= eval_scratch_doubles(1) and
// isize >= eval_scratch_ints().
//
// Nothing is written, and *row stays, when an argument is null, a sample is not finite or off the domain,
// the rows would pass the system's row count, or a buffer is too small: the builders check every sample
// before writing the first coefficient.

// All count samples coincide: count - 1 rows.
void DS_add_singular_edge_rows(DS_pfunc* shape, DS_energy_eqns* eqns, int* row, int flags, int count,
                               const double* pt, const double* us, const double* vs, int bsize, double* basis,
                               int dsize, double* dscratch, int isize, int* iscratch);
// Positions (flags & 2) and u or v derivatives (flags & 4, & 8) equal at pt1 and pt2; -1 unless flags is
// 2, 3, 6, 7, 10 or 11 (v derivatives on a surface only), or when refused as above.
int DS_add_closure_rows(DS_pfunc* shape, DS_energy_eqns* eqns, int* row, int flags, int count, const double* pt1,
                        const double* pt2, const double* us, const double* vs, int bsize, double* basis, int dsize,
                        double* dscratch, int isize, int* iscratch);
// The u (flags & 4) or v (flags & 8) derivative continuous across an element boundary; -1 unless flags is
// 4, 5, 8 or 9 (v derivatives on a surface only), or when refused as above.
int DS_add_knot_c1_rows(DS_pfunc* shape, DS_energy_eqns* eqns, int* row, int flags, int count, const double* pt,
                        const double* us, const double* vs, int bsize, double* basis, int dsize, double* dscratch,
                        int isize, int* iscratch);

#endif
