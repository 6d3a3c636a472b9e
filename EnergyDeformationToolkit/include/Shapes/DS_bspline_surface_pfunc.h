#ifndef DS_bspline_surface_pfunc_h
#define DS_bspline_surface_pfunc_h

#include "DS_basis_holder.h"
#include "DS_pfunc.h"

class DS_bspline_basis_func;

// Tensor-product B-spline surface: a u-major net over a u and a v basis; per direction end_cond 0 open,
// 1 closed, 2 periodic, and singular 0 none, 1 start edge, 2 end edge, 3 both edges collapsed to points.
class DS_bspline_surface_pfunc : public DS_pfunc
{
public:
  // Takes both bases; dof_def may be null.
  DS_bspline_surface_pfunc(DS_bspline_basis_func* basis_u, DS_bspline_basis_func* basis_v, const double* dof_vec,
                           const double* dof_def, int image_dim, int interior_state, int ntgrl_degree, int end_cond_u,
                           int singular_u, int end_cond_v, int singular_v);
  DS_bspline_surface_pfunc(const DS_bspline_surface_pfunc& iOther);
  DS_bspline_surface_pfunc& operator=(const DS_bspline_surface_pfunc& iOther);
  ~DS_bspline_surface_pfunc() override;

  DS_pfunc* make_patch_pfunc(const double* min_pt, const double* max_pt, int refinement) override;
  DS_pfunc* copy() override;
  DS_pfunc* make_remeshed_copy(int* elem_counts, int domain_dim, double* err, double* def_err) override;
  DS_basis_func* get_basis(int dir) override;
  int get_end_cond(int dir) const override;
  void set_end_cond(int dir, int end_cond) override;
  int get_singular(int dir) const override;
  void set_singular(int dir, int singular) override;
  int elem_dof_map_size(int elem_dof_count) const override;
  int basis_table_size(int deriv_count, int elem_dof_count, int gauss_count) const override;
  double* elem_basis_table(int elem, int levels) override;
  void init_quadrature() override;
  void elem_gauss_pts(int elem, double* out) override;
  int* elem_dofs(int elem, int* out_count) override;
  int eval_elem_basis(int elem, int npts, int levels, int stride, const double* pts, int out_size, double* out,
                      int dsize, double* dscratch, int isize, int* iscratch) override;
  void sample_normals(double* pts, double* normals) override;
  int split_elem(int elem, int type, const double* at) override;
  double elevate_degree(int cont_flag) override;
  int extrapolate() override;
  void shift_domain(const double* offset) override;
  int scale_domain(double factor) override;
  int gauss_count_for(int ntgrl_degree) const override;
  double elem_measure(int elem) const override;
  int eval_scratch_doubles(int npts) const override;
  int eval_scratch_ints() const override;
  int find_elem(const double* pt, int side) const override;
  void domain_min(double* out) const override;
  void domain_max(double* out) const override;
  void elem_min(int elem, double* out) const override;
  void elem_max(int elem, double* out) const override;
  double min_elem_size() const override;
  int end_cond_row_count() const override;
  void add_end_cond_rows(DS_energy_eqns* eqns, int* row) override;
  void add_end_cond_rhs(DS_energy_eqns* eqns, int* row) override;
  double* segment_dcurve(DS_pfunc* dcurve, int** cont, int* count) override;
  double* segment_by_isolines(DS_pfunc* host, int knot_count_u, double* knot_u, int* cont_u, int knot_count_v,
                              double* knot_v, int* cont_v, int** xsect_cont, int* seg_count) override;
  int xsect_image_line(const double* p0, const double* p1, double max_dist, double* image_pt, double* iline_u,
                       double* pfunc_uv) override;
  // The integrated squared error of the refit of the last elevate_degree (0 when it did not refit).
  double last_fit_error() const { return m_last_fit_error; }
  DS_basis_holder& holder_u() { return m_holder_u; }
  DS_basis_holder& holder_v() { return m_holder_v; }

protected:
  // For the kinds that build on this one.
  DS_bspline_surface_pfunc(DS_PFN type_id, DS_bspline_basis_func* basis_u, DS_bspline_basis_func* basis_v,
                           const double* dof_vec, const double* dof_def, int image_dim, int interior_state,
                           int ntgrl_degree, int end_cond_u, int singular_u, int end_cond_v, int singular_v);
  DS_basis_holder m_holder_u;
  int m_end_cond_u = 0;
  int m_singular_u = 0;
  DS_basis_holder m_holder_v;
  int m_end_cond_v = 0;
  int m_singular_v = 0;
  double m_last_fit_error = 0.0;
};

#endif
