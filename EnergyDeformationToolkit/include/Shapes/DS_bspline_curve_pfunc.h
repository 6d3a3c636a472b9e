#ifndef DS_bspline_curve_pfunc_h
#define DS_bspline_curve_pfunc_h

#include "DS_basis_holder.h"
#include "DS_pfunc.h"

class DS_bspline_basis_func;

// Polynomial B-spline curve over one basis, any image dimension; end_cond 0 open, 1 closed, 2 periodic.
class DS_bspline_curve_pfunc : public DS_pfunc
{
public:
  // Takes the basis; dof_def may be null (no default shape).
  DS_bspline_curve_pfunc(DS_bspline_basis_func* basis, const double* dof_vec, const double* dof_def, int image_dim,
                         int interior_state, int ntgrl_degree, int end_cond);
  DS_bspline_curve_pfunc(const DS_bspline_curve_pfunc& iOther);
  DS_bspline_curve_pfunc& operator=(const DS_bspline_curve_pfunc& iOther);
  ~DS_bspline_curve_pfunc() override;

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
  DS_basis_holder& holder() { return m_holder; }

protected:
  // For the kinds that build on this one (type_id other than ds_bsc keeps base-owned element buffers).
  DS_bspline_curve_pfunc(DS_PFN type_id, DS_bspline_basis_func* basis, const double* dof_vec, const double* dof_def,
                         int image_dim, int interior_state, int ntgrl_degree, int end_cond);
  // The polynomial kind's element buffers point into the holder's tables.
  void point_buffers_at_holder();
  DS_basis_holder m_holder;
  int m_end_cond = 0;
  double m_last_fit_error = 0.0;
};

#endif
