#ifndef DS_nurb_surface_pfunc_h
#define DS_nurb_surface_pfunc_h

#include "DS_bspline_surface_pfunc.h"

// Rational tensor-product surface: the B-spline surface whose control points carry fixed weights
// (u-major). Its element tables are the rational functions; the rest is the polynomial surface's.
class DS_nurb_surface_pfunc : public DS_bspline_surface_pfunc
{
public:
  // Takes both bases; dof_def may be null; null weights are all 1.
  DS_nurb_surface_pfunc(DS_bspline_basis_func* basis_u, DS_bspline_basis_func* basis_v, const double* dof_vec,
                        const double* dof_def, const double* weight, int image_dim, int interior_state,
                        int ntgrl_degree, int end_cond_u, int singular_u, int end_cond_v, int singular_v);
  DS_nurb_surface_pfunc(const DS_nurb_surface_pfunc& iOther);
  DS_nurb_surface_pfunc& operator=(const DS_nurb_surface_pfunc& iOther);
  ~DS_nurb_surface_pfunc() override;

  DS_pfunc* make_patch_pfunc(const double* min_pt, const double* max_pt, int refinement) override;
  DS_pfunc* copy() override;
  DS_pfunc* make_remeshed_copy(int* elem_counts, int domain_dim, double* err, double* def_err) override;
  double* elem_basis_table(int elem, int levels) override;
  int eval_elem_basis(int elem, int npts, int levels, int stride, const double* pts, int out_size, double* out,
                      int dsize, double* dscratch, int isize, int* iscratch) override;
  int split_elem(int elem, int type, const double* at) override;
  double elevate_degree(int cont_flag) override;
  int extrapolate() override;

  int weight_count() const { return m_weight_count; }
  const double* weight() const { return m_weight; }

private:
  // Copies count weights (all 1 when weight is null).
  void set_weights(const double* weight, int count);

  int m_weight_count = 0;
  double* m_weight = nullptr;
};

#endif
