#ifndef DS_nurb_curve_pfunc_h
#define DS_nurb_curve_pfunc_h

#include "DS_bspline_curve_pfunc.h"

// Rational B-spline curve: the B-spline curve whose control points carry fixed weights. Its element
// tables are the rational functions (base-owned buffers); the rest is the polynomial curve's.
class DS_nurb_curve_pfunc : public DS_bspline_curve_pfunc
{
public:
  // Takes the basis; dof_def may be null; null weights are all 1.
  DS_nurb_curve_pfunc(DS_bspline_basis_func* basis, const double* dof_vec, const double* dof_def, const double* weight,
                      int image_dim, int interior_state, int ntgrl_degree, int end_cond);
  DS_nurb_curve_pfunc(const DS_nurb_curve_pfunc& iOther);
  DS_nurb_curve_pfunc& operator=(const DS_nurb_curve_pfunc& iOther);
  ~DS_nurb_curve_pfunc() override;

  DS_pfunc* make_patch_pfunc(const double* min_pt, const double* max_pt, int refinement) override;
  DS_pfunc* copy() override;
  DS_pfunc* make_remeshed_copy(int* elem_counts, int domain_dim, double* err, double* def_err) override;
  int elem_dof_map_size(int elem_dof_count) const override;
  int basis_table_size(int deriv_count, int elem_dof_count, int gauss_count) const override;
  double* elem_basis_table(int elem, int levels) override;
  int* elem_dofs(int elem, int* out_count) override;
  int eval_elem_basis(int elem, int npts, int levels, int stride, const double* pts, int out_size, double* out,
                      int dsize, double* dscratch, int isize, int* iscratch) override;
  int split_elem(int elem, int type, const double* at) override;
  double elevate_degree(int cont_flag) override;
  int eval_scratch_doubles(int npts) const override;

  int weight_count() const { return m_weight_count; }
  const double* weight() const { return m_weight; }

private:
  int m_weight_count = 0;
  double* m_weight = nullptr;
};

#endif
