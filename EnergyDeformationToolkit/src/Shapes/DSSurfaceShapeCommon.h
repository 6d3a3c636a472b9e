#ifndef DSSurfaceShapeCommon_h
#define DSSurfaceShapeCommon_h

class DS_basis_holder;
class DS_bspline_basis_func;
class DS_energy_eqns;
class DS_pfunc;

// What the polynomial and rational surface kinds share. Blocks are the partials value, u, v, uu, uv, vv,
// uuu, uuv, uvv, vvv (1, 3, 6 or 10 of them for levels 1 to 4).

// Tensor-product blocks on the element's Gauss grid (u-major points, u-major element dofs) from the two
// directions' tables [level][point][dof].
void DS_tensor_blocks(int levels, int nu, int ou, const double* u_table, int nv, int ov, const double* v_table,
                      double* out);
// The same for npts (u, v) points, the u and v tables holding the same points.
void DS_tensor_point_blocks(int levels, int npts, int ou, const double* u_table, int ov, const double* v_table,
                            double* out);
// Global dofs of an element, u-major.
void DS_tensor_dofs(int ou, const int* u_dofs, int ov, const int* v_dofs, int dof_count_v, int* out);
// Tensor Gauss weights of n points per direction in both halves of gauss_wts; both measures 4.
void DS_init_surface_quadrature(int n, double* gauss_wts, double* weights_measure, double* ref_measure);
// Position and unit normal at npts points of one element from its value and first-derivative blocks.
void DS_surface_sample_normals(int npts, int elem_dof_count, const int* dofs, const double* table,
                               const double* dof_vec, double* pts, double* normals);
// Boehm's insertion across direction dir (0 a row of the u-major net, 1 a point in every row).
void DS_surface_boehm(int dir, int degree, const double* reduced_knots, int d, double u, int dim, int nu, int nv,
                      const double* old_pts, double* out_pts);
// The net as a family of curves along dir (dir 0: u rows as points; 1: v columns as points), and back.
void DS_surface_rows_of(int dir, int dim, int nu, int nv, const double* net, double* family);
void DS_surface_rows_back(int dir, int dim, int nu, int nv, const double* family, double* net);
// End-condition rows of a surface: count, and the rows (bit0 1 writes the coefficients).
int DS_surface_end_row_count(const DS_bspline_basis_func* u, const DS_bspline_basis_func* v, int end_cond_u,
                             int singular_u, int end_cond_v, int singular_v, int interior_state);
void DS_surface_end_rows(DS_pfunc* surface, const DS_bspline_basis_func* u, const DS_bspline_basis_func* v,
                         int end_cond_u, int singular_u, int end_cond_v, int singular_v, DS_energy_eqns* eqns,
                         int* row, int bit0);
// The two bases of a remeshed copy (elem_counts[d] uniform elements); false, with none made, for a
// domain_dim other than 2 or a count below 1.
bool DS_surface_remeshed_bases(const DS_basis_holder& u, const DS_basis_holder& v, const int* elem_counts,
                               int domain_dim, DS_bspline_basis_func** out_u, DS_bspline_basis_func** out_v);
// A domain curve cut at the knot lines of both bases.
double* DS_surface_segment_dcurve(DS_pfunc* surface, const DS_bspline_basis_func* u, const DS_bspline_basis_func* v,
                                  DS_pfunc* dcurve, int** cont, int* count);

#endif
