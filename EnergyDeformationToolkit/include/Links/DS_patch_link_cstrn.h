#ifndef DS_patch_link_cstrn_h
#define DS_patch_link_cstrn_h

#include "DS_cstrn.h"

#include <cstddef>

class DS_link_coupling;
class DS_pfunc;

// Joins two models along a pair of domain curves, one in each model's domain: in position (C0) and, when
// asked, in cross tangent (C1). An order a model holds (level 1) becomes integrated dof rows of that
// model's own system; an order linked on both sides (level 2) is written over the joint dofs of a link
// mesh, through the link's coupling (hard rows or a soft penalty). The two curves share one segment list:
// segment k of curve 1 matches segment k of curve 2, and every integral runs in curve 1's parameter.
class DS_patch_link_cstrn : public DS_cstrn
{
public:
  // On success takes the coupling (the caller's pointer becomes null) and both domain curves; a failure
  // leaves type_id 6 and everything with the caller. The code of a failure stays in tag.
  DS_patch_link_cstrn(DS_link_coupling*& coupling, DS_dmod* dmod1, DS_dmod* dmod2, DS_pfunc* src1_C_pfunc,
                      DS_pfunc* src2_C_pfunc, DS_CW_FUNC src_CW_func, void* src1_data, void* src2_data,
                      DS_CSTRN_SRC src_type, int seg_count, const double* seg_params1, const double* seg_params2,
                      unsigned behavior, int tag, DS_cstrn* next1, DS_cstrn* next2);
  DS_patch_link_cstrn(const DS_patch_link_cstrn& iOther);
  DS_patch_link_cstrn& operator=(const DS_patch_link_cstrn&) = delete;
  ~DS_patch_link_cstrn() override;

  DS_cstrn* make_copy() override;
  int pos_row_count(DS_dmod*) override { return 0; }
  int tang_row_count(DS_dmod*) override { return 0; }
  int curv_row_count(DS_dmod*) override { return 0; }
  int set_state(int on, int hints) override;
  int is_structural() override { return 1; }
  int couples_models() override;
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
  int area_dof_pass(DS_dmod* model, int dof_count, int* dof_state, int* freed_dofs, int elem_count, int* elem_state,
                    int* freed_elems) override;
  void restore_saved() override {}

  // The link's rows over the joint dofs of a link mesh: joint_dofs1 lists dmod1's joint control points in
  // joint order (count1 of them, the first at joint index offset1), likewise for dmod2. Rows and columns
  // of control points without a joint index are skipped.
  void add_joint_rows(int count1, int offset1, const int* joint_dofs1, int count2, int offset2,
                      const int* joint_dofs2, DS_energy_eqns* eqns, int first_row);
  void add_joint_rhs(int count1, int offset1, const int* joint_dofs1, int count2, int offset2,
                     const int* joint_dofs2, DS_energy_eqns* eqns, int first_row);
  // The current error of model's side (returned, also in pos_err) and the largest cross-tangent angle.
  double link_errors(DS_dmod* model, double* pos_err, double* ang_err, int flag);

  // Ten sizes; nothing when all equal the stored ones (see the source for what survives).
  void resize(int dof_count1, int dof_count2, int pos_count1, int pos_count2, int tan_count1, int tan_count2,
              int domain_dim, int image_dim, int ntgrl_degree, int seg_count);

  // Steps, public for the link mesh and the tests.
  int eval_segment(int k, int ends);
  void eval_orientation();
  void mark_touched_dofs();
  void mark_target_bits();
  int eval_link_targets(int use_function);
  int eval_link_shapes();
  int build_link_matrices(int flag);
  int recut_curves();
  int check_parameterization(double tol);
  static int param_direction(const double* values, int count);

  DS_link_coupling* coupling() const { return m_coupling; }
  int dof_count1() const { return m_dof_count1; }
  int dof_count2() const { return m_dof_count2; }
  int pos_count1() const { return m_pos_count1; }
  int pos_count2() const { return m_pos_count2; }
  int tan_count1() const { return m_tan_count1; }
  int tan_count2() const { return m_tan_count2; }
  int same_orientation() const { return m_same_orientation; }
  int ntgrl_degree() const { return m_ntgrl_degree; }
  int seg_count() const { return m_seg_count; }
  // Samples per curve: seg_count x R + 2.
  int sample_count() const { return m_sample_count; }
  int param_sign1() const { return m_param_sign1; }
  int param_sign2() const { return m_param_sign2; }
  DS_pfunc* src1_C_pfunc() const { return m_src1_C_pfunc; }
  DS_pfunc* src2_C_pfunc() const { return m_src2_C_pfunc; }
  DS_CW_FUNC src_CW_func() const { return m_src_CW_func; }
  const int* pos_map1() const { return m_pos_map1; }
  const int* pos_map2() const { return m_pos_map2; }
  const int* tan_map1() const { return m_tan_map1; }
  const int* tan_map2() const { return m_tan_map2; }
  const double* seg_params1() const { return m_seg_params1; }
  const double* seg_params2() const { return m_seg_params2; }
  const double* seg_images1() const { return m_seg_images1; }
  const double* seg_images2() const { return m_seg_images2; }
  const double* target_pts1() const { return m_target_pts1; }
  const double* target_pts2() const { return m_target_pts2; }
  const double* target_cross1() const { return m_target_cross1; }
  const double* target_cross2() const { return m_target_cross2; }
  const double* shape_pts1() const { return m_shape_pts1; }
  const double* shape_pts2() const { return m_shape_pts2; }
  const double* shape_cross1() const { return m_shape_cross1; }
  const double* shape_cross2() const { return m_shape_cross2; }
  const double* pick_pt() const { return m_pick_pt; }
  const double* pos_matrix11() const { return m_pos_matrix11; }
  const double* pos_matrix12() const { return m_pos_matrix12; }
  const double* pos_matrix22() const { return m_pos_matrix22; }
  const double* tan_matrix11() const { return m_tan_matrix11; }
  const double* tan_matrix12() const { return m_tan_matrix12; }
  const double* tan_matrix22() const { return m_tan_matrix22; }
  const double* pos_rhs1() const { return m_pos_rhs1; }
  const double* pos_rhs2() const { return m_pos_rhs2; }
  const double* tan_rhs1() const { return m_tan_rhs1; }
  const double* tan_rhs2() const { return m_tan_rhs2; }

private:
  void free_block();
  static long packed_count(int n) { return static_cast<long>(n) * (n + 1) / 2; }
  // Lays the arrays out in block for the stored sizes; the byte count when block is null.
  std::size_t layout_block(char* block);
  std::size_t head_bytes() const;
  bool sources_valid() const;
  bool parametric_form() const;
  bool function_form() const;
  int eval_seg_images();
  int sample_ends(int k) const;
  int first_sample(int k) const;
  // The shape of side 1 or 2 at that side's current samples: points and cross derivatives into the
  // per-sample arrays from sample index first on.
  int eval_side_shape(int side, double* pts, double* cross, int first);
  // The caller's function at that side's current samples: W and the target cross tangent.
  void eval_side_function(int side, double* pts, double* cross, int first);
  void joint_index_map(bool tangent, int count1, int offset1, const int* joint_dofs1, int count2, int offset2,
                       const int* joint_dofs2);
  void walk_joint_blocks(bool tangent, DS_energy_eqns* eqns, int first_row, bool rhs);
  void joint_pass(int count1, int offset1, const int* joint_dofs1, int count2, int offset2, const int* joint_dofs2,
                  DS_energy_eqns* eqns, int first_row, bool rhs);
  void write_held_rows(DS_dmod* model, DS_energy_eqns* eqns, bool p, bool t, bool withCoefs);
  void integrate_segment(int k, bool matrices, bool p1, bool p2, bool t1, bool t2);
  DS_pfunc* shape_of(int side) const;
  DS_dmod* dmod_of(int side) const;
  void* data_of(int side) const { return side == 1 ? src_data : src2_data; }

  DS_link_coupling* m_coupling = nullptr;
  int m_dof_count1 = 0;
  int m_dof_count2 = 0;
  int m_pos_count1 = 0;
  int m_pos_count2 = 0;
  int m_tan_count1 = 0;
  int m_tan_count2 = 0;
  int m_same_orientation = 1;
  int m_domain_dim = 0;
  int m_image_dim = 0;
  int m_ntgrl_degree = 0;
  int m_seg_count = 0;
  int m_sample_count = 0;
  int m_param_sign1 = 1;
  int m_param_sign2 = 1;
  DS_pfunc* m_src1_C_pfunc = nullptr;
  DS_pfunc* m_src2_C_pfunc = nullptr;
  DS_CW_FUNC m_src_CW_func = nullptr;

  char* m_block = nullptr;
  // Samples of the segment last evaluated (eval_segment), stored coordinate-major with this stride.
  int m_sample_run = 0;
  int* m_pos_map1 = nullptr;
  int* m_pos_map2 = nullptr;
  int* m_tan_map1 = nullptr;
  int* m_tan_map2 = nullptr;
  double* m_seg_params1 = nullptr;
  double* m_seg_params2 = nullptr;
  double* m_seg_images1 = nullptr;
  double* m_seg_images2 = nullptr;
  double* m_sample_params1 = nullptr;
  double* m_sample_params2 = nullptr;
  double* m_sample_uv1 = nullptr;
  double* m_sample_uv2 = nullptr;
  double* m_sample_dir1 = nullptr;
  double* m_sample_dir2 = nullptr;
  double* m_target_pts1 = nullptr;
  double* m_target_pts2 = nullptr;
  double* m_target_cross1 = nullptr;
  double* m_target_cross2 = nullptr;
  double* m_shape_pts1 = nullptr;
  double* m_shape_pts2 = nullptr;
  double* m_shape_cross1 = nullptr;
  double* m_shape_cross2 = nullptr;
  double* m_pick_pt = nullptr;
  int* m_joint_map = nullptr;
  double* m_pos_matrix11 = nullptr;
  double* m_pos_matrix12 = nullptr;
  double* m_pos_matrix22 = nullptr;
  double* m_tan_matrix11 = nullptr;
  double* m_tan_matrix12 = nullptr;
  double* m_tan_matrix22 = nullptr;
  double* m_pos_rhs1 = nullptr;
  double* m_pos_rhs2 = nullptr;
  double* m_tan_rhs1 = nullptr;
  double* m_tan_rhs2 = nullptr;
};

#endif
