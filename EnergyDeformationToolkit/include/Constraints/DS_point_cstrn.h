#ifndef DS_point_cstrn_h
#define DS_point_cstrn_h

#include "DS_cstrn.h"

// Holds a model's shape at one domain point: position, first and second tangents along domain directions,
// the normal (surface model, as two lambda rows) and the second derivatives, as the behaviour word says.
// Image-vector kinds: 2 first tangent, 3 second tangent, 4 normal (3 and 4 on a surface model only).
class DS_point_cstrn : public DS_cstrn
{
public:
  // itang is the first tangent on a curve model, the normal on a surface model; every pointer but dmod and
  // dpt may be null. Inconsistent arguments end with type_id (and src_type) 6 and nothing evaluated.
  DS_point_cstrn(DS_dmod* dmod, DS_dmod* parent_dmod, DS_CSTRN_SRC src_type, void* src_data, const double* dpt,
                 const double* ipt, const double* itang, const double* curv_uu, const double* curv_uv,
                 const double* curv_vv, unsigned behavior, double tang_gain, double disp_gain, int tag,
                 DS_cstrn* next);
  DS_point_cstrn(const DS_point_cstrn& iOther);
  DS_point_cstrn& operator=(const DS_point_cstrn&) = delete;
  ~DS_point_cstrn() override;

  DS_cstrn* make_copy() override;
  int adds_rows(DS_dmod* model, int flag) override;
  int adds_lambda_rows(DS_dmod* model) override;
  int fixes_dofs(DS_dmod* model, int flag) override;
  double dist_to_image_line(const double* p0, const double* p1, int* which, double* t) override;
  int image_dim() override { return m_image_dim; }
  int domain_dim() override { return m_domain_dim; }
  void shift_domain(const double* offset, DS_dmod* model) override;
  int scale_domain(double factor, DS_dmod* model) override;
  int rebuild(double disp_gain, int hints) override;
  void add_rows(DS_dmod* model, DS_energy_eqns* eqns, int* row, int flag) override;
  void add_rhs(DS_dmod* model, DS_energy_eqns* eqns, int* row) override;
  void add_lambda_rows(DS_dmod* model, DS_energy_eqns* eqns, int first_row) override;
  void add_lambda_row_rhs(DS_dmod* model, DS_energy_eqns* eqns, int first_row) override;
  int area_dof_pass(DS_dmod* model, int dof_count, int* dof_state, int* freed_dofs, int elem_count,
                    int* elem_state, int* freed_elems) override;
  void restore_saved() override;

  // Evaluates the shape at dpt and stores what mask selects; 0, or -1 without a shape or off its domain.
  int update_from_shape(double disp_gain, int mask);
  // Moves the domain point (refresh: 1 position target, 2 tangent/normal targets, 4 curvature targets
  // follow the shape); -1 and the old point kept when the new one is off the domain.
  int set_domain_pt(const double* dpt, double disp_gain, int refresh);
  // kind 0 moves the position target, 2/3/4 set a target vector.
  void set_image_pt(const double* p, double disp_gain, int kind);
  double* get_domain_dir(int kind);
  double* get_image_vec(int kind);
  double* get_target_vec(int kind);
  double* get_saved_vec(int kind);
  double* get_base_vec(int kind);
  void set_disp_gain(double disp_gain);
  // Least-squares domain direction whose image direction matches v.
  void domain_dir_from_vector(const double* v, double* out);

  int elem = -1;
  double* dpt = nullptr;
  double* ipt = nullptr;
  double* ipt_saved = nullptr;
  double* ipt_base = nullptr;
  double* domain_dir1 = nullptr;
  double* tang1 = nullptr;
  double* tang1_pt = nullptr;
  double* tang1_saved = nullptr;
  double* tang1_base = nullptr;
  double* domain_dir2 = nullptr;
  double* tang2 = nullptr;
  double* tang2_pt = nullptr;
  double* tang2_saved = nullptr;
  double* tang2_base = nullptr;
  double* norm = nullptr;
  double* norm_pt = nullptr;
  double* norm_saved = nullptr;
  double* norm_base = nullptr;
  double* curv_uu = nullptr;
  double* curv_uu_base = nullptr;
  double* curv_uv = nullptr;
  double* curv_uv_base = nullptr;
  double* curv_vv = nullptr;
  double* curv_vv_base = nullptr;

private:
  // One block of 3 domain_dim + 21 image_dim doubles; the same dimensions do nothing.
  void size_arrays(int image_dim, int domain_dim);
  void free_arrays();
  void set_handles(double disp_gain, bool tang1Pt, bool tang2Pt, bool normPt);
  // The array of an image-vector kind (2, 3, 4); null, reported -165, for a kind the model does not have.
  double* vec_of_kind(int kind, double* first, double* second, double* normal);
  int m_image_dim = 0;
  int m_domain_dim = 0;
  double* m_block = nullptr;
};

#endif
