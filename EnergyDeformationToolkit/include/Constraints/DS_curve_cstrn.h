#ifndef DS_curve_cstrn_h
#define DS_curve_cstrn_h

#include "DS_cstrn.h"

#include <cstddef>

class DS_pfunc;

// Cuts a domain curve of a surface model (a 1-D shape, or the caller's function with its data) at the
// element boundaries of the model's shape: seg_count + 1 parameters and continuity codes in new arrays the
// caller frees (DM_free). 0, -1 when there is no curve to cut, -2 when cutting reported an error.
int DS_segment_cstrn_curve(DS_dmod* dmod, DS_pfunc* src_C_pfunc, DS_CW_FUNC src_CW_func, void* src_data,
                           int* seg_count, int* break_count, int** xsect_cont, double** seg_params);

// Holds a surface model along a curve of its domain in integrated form: per touched control point one
// dof row integrating N_a (shape - target) along the curve, and one integrating the cross derivative
// against the target cross tangent. The curve is a 1-D shape (src_C_pfunc) or the caller's function;
// targets come from the function, a target surface (src_W_pfunc), or the shape itself.
class DS_curve_cstrn : public DS_cstrn
{
public:
  // Takes both shapes when the construction succeeds; a failure leaves type_id 6.
  DS_curve_cstrn(DS_dmod* dmod, DS_dmod* parent_dmod, DS_pfunc* src_C_pfunc, DS_pfunc* src_W_pfunc,
                 DS_CW_FUNC src_CW_func, void* src_data, DS_CSTRN_SRC src_type, int seg_count,
                 const double* seg_params, unsigned behavior, double tang_gain, int tag, DS_cstrn* next);
  DS_curve_cstrn(const DS_curve_cstrn& iOther);
  DS_curve_cstrn& operator=(const DS_curve_cstrn&) = delete;
  ~DS_curve_cstrn() override;

  DS_cstrn* make_copy() override;
  int set_state(int on, int hints) override;
  double dist_to_image_line(const double* p0, const double* p1, int* which, double* t) override;
  int image_dim() override { return m_image_dim; }
  int domain_dim() override { return m_domain_dim; }
  void shift_domain(const double* offset, DS_dmod* model) override;
  int scale_domain(double factor, DS_dmod* model) override;
  int rebuild(double disp_gain, int hints) override;
  void add_rows(DS_dmod* model, DS_energy_eqns* eqns, int* row, int flag) override;
  void add_rhs(DS_dmod* model, DS_energy_eqns* eqns, int* row) override;
  void add_lambda_rows(DS_dmod*, DS_energy_eqns*, int) override {}
  void add_lambda_row_rhs(DS_dmod*, DS_energy_eqns*, int) override {}
  int area_dof_pass(DS_dmod* model, int dof_count, int* dof_state, int* freed_dofs, int elem_count,
                    int* elem_state, int* freed_elems) override;
  void restore_saved() override {}

  // Largest position (returned, also in pos_err) and angle (tan_err) errors along the curve.
  double curve_errors(double* pos_err, double* tan_err);

  int dof_count() const { return m_dof_count; }
  int ntgrl_degree() const { return m_ntgrl_degree; }
  int seg_count() const { return m_seg_count; }
  int sample_count() const { return m_sample_count; }
  int touched_count() const { return m_touched_count; }
  DS_pfunc* src_C_pfunc() const { return m_src_C_pfunc; }
  DS_pfunc* src_W_pfunc() const { return m_src_W_pfunc; }
  DS_CW_FUNC src_CW_func() const { return m_src_CW_func; }
  const int* dof_map() const { return m_dof_map; }
  const double* seg_params() const { return m_seg_params; }
  const double* seg_images() const { return m_seg_images; }
  const double* sample_params() const { return m_sample_params; }
  const double* sample_uv() const { return m_sample_uv; }
  const double* sample_dir() const { return m_sample_dir; }
  const double* target_pts() const { return m_target_pts; }
  const double* target_cross() const { return m_target_cross; }
  const double* shape_pts() const { return m_shape_pts; }
  const double* shape_cross() const { return m_shape_cross; }
  const double* pick_pt() const { return m_pick_pt; }
  // Position rows then cross-tangent rows, each dof_count coefficients then image_dim right-hand sides.
  const double* rows() const { return m_rows; }

private:
  void resize(int dof_count, int pos_rows, int tang_rows, int domain_dim, int image_dim, int ntgrl_degree,
              int seg_count);
  void free_block();
  std::size_t block_bytes() const;
  // Copies the seg_count + 1 segment ends, then samples.
  int sample_curve_after_cut(const double* params);
  int sample_curve();
  void fill_sample_params();
  int eval_domain_curve();
  int eval_seg_images();
  int eval_targets_from_shape();
  int eval_targets_from_W();
  int eval_function();
  int eval_shape_on_curve();
  void mark_touched_dofs();
  // -1 when the rows cannot be built (the basis cannot be evaluated).
  int build_rows();
  // Writes the rows (coefficients when withCoefs) and the default-shape correction into the dof rows.
  void write_rows(DS_dmod* model, DS_energy_eqns* eqns, bool withCoefs);

  int m_dof_count = 0;
  int m_domain_dim = 0;
  int m_image_dim = 0;
  int m_ntgrl_degree = 0;
  int m_seg_count = 0;
  int m_sample_count = 0;
  DS_pfunc* m_src_C_pfunc = nullptr;
  DS_pfunc* m_src_W_pfunc = nullptr;
  DS_CW_FUNC m_src_CW_func = nullptr;
  int m_touched_count = 0;
  int* m_dof_map = nullptr;
  double* m_seg_params = nullptr;
  double* m_seg_images = nullptr;
  double* m_sample_params = nullptr;
  double* m_sample_uv = nullptr;
  double* m_sample_dir = nullptr;
  double* m_target_pts = nullptr;
  double* m_target_cross = nullptr;
  double* m_shape_pts = nullptr;
  double* m_shape_cross = nullptr;
  double* m_pick_pt = nullptr;
  double* m_rows = nullptr;
  char* m_block = nullptr;
  std::size_t m_block_bytes = 0;
};

#endif
