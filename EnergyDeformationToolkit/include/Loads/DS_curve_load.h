#ifndef DS_curve_load_h
#define DS_curve_load_h

#include "DS_load.h"

// Ties the shape along a domain curve to a target curve in image space, integrated along the curve.
// Owns both curves.
class DS_curve_load : public DS_load
{
public:
  // seg_params: seg_count + 1 ascending parameters of the domain curve at the shape's element boundaries.
  // Type 9 when the samples cannot be built.
  DS_curve_load(double gain, DS_pfunc* shape, DS_pfunc* src_C_pfunc, DS_pfunc* src_W_pfunc, int seg_count,
                const double* seg_params, int tag, DS_load* next);
  DS_curve_load(const DS_curve_load& iOther);
  DS_curve_load& operator=(const DS_curve_load& iOther);
  ~DS_curve_load() override;

  DS_load* make_copy() const override;
  double dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t) override;
  void shift_domain(const double* offset) override;
  int scale_domain(double factor) override;
  void add_stiffness(DS_pfunc* shape, DS_energy_eqns* eqns) override;
  void add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double* x, const double* x_prev) override;
  int update_after_change(DS_pfunc* shape, int hints) override;

  // Re-samples and re-integrates load_vec (gain folded in); -1 on failure.
  int rebuild_samples(DS_pfunc* shape);
  // The current image points at the samples.
  void refresh_sample_pts(DS_pfunc* shape);

  int shape_dof_count() const { return m_shape_dof_count; }
  int elem_dof_count() const { return m_elem_dof_count; }
  int image_dim() const { return m_image_dim; }
  int ntgrl_degree() const { return m_ntgrl_degree; }
  int seg_count() const { return m_seg_count; }
  int sample_count() const { return m_sample_count; }
  DS_pfunc* src_C_pfunc() { return m_src_C_pfunc; }
  DS_pfunc* src_W_pfunc() { return m_src_W_pfunc; }
  const double* seg_params() const { return m_seg_params; }
  const double* sample_pts() const { return m_sample_pts; }
  const double* sample_basis() const { return m_sample_basis; }
  const double* target_pts() const { return m_target_pts; }
  const double* last_pick_pt() const { return m_last_pick_pt; }
  // Entry [coordinate][dof].
  const double* load_vec() const { return m_load_vec; }
  const int* sample_elems() const { return m_sample_elems; }

private:
  void size_arrays(int shape_dofs, int n, int d, int s, int r);
  int cut_again(DS_pfunc* shape);
  void release_arrays();
  void copy_arrays(const DS_curve_load& iOther);

  int m_shape_dof_count = 0;
  int m_elem_dof_count = 0;
  int m_image_dim = 0;
  int m_ntgrl_degree = 0;
  int m_seg_count = 0;
  int m_sample_count = 0;
  DS_pfunc* m_src_C_pfunc = nullptr;
  DS_pfunc* m_src_W_pfunc = nullptr;
  double* m_seg_params = nullptr;
  double* m_sample_pts = nullptr;
  double* m_sample_basis = nullptr;
  double* m_target_pts = nullptr;
  double* m_last_pick_pt = nullptr;
  double* m_load_vec = nullptr;
  int* m_sample_elems = nullptr;
  void* m_block = nullptr;
  // Set when a rebuild failed after construction: the load then contributes nothing.
  int m_lost = 0;
};

#endif
