#ifndef DS_vector_spring_load_h
#define DS_vector_spring_load_h

#include "DS_load.h"

// Ties the first derivatives at one domain point to target vectors. Kind 0: both tangents (a surface's
// target given as a normal), 1: the first tangent, 2: the second.
class DS_vector_spring_load : public DS_load
{
public:
  // target null: the current tangents. Type 9 (arrays emptied) when off the shape.
  DS_vector_spring_load(double gain, DS_pfunc* shape, const double* domain_pt, int kind, const double* target,
                        int tag, DS_load* next);
  DS_vector_spring_load(const DS_vector_spring_load& iOther);
  DS_vector_spring_load& operator=(const DS_vector_spring_load& iOther);
  ~DS_vector_spring_load() override;

  DS_load* make_copy() const override;
  double dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t) override;
  void shift_domain(const double* offset) override;
  int scale_domain(double factor) override;
  void add_stiffness(DS_pfunc* shape, DS_energy_eqns* eqns) override;
  void add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double* x, const double* x_prev) override;
  int update_after_change(DS_pfunc* shape, int hints) override;

  // Copies the point and locates it again; -1 when it is off the shape.
  int set_domain_pt(const double* domain_pt, DS_pfunc* shape);

  int kind() const { return m_kind; }
  int elem() const { return m_elem; }
  int elem_dof_count() const { return m_elem_dof_count; }
  int image_dim() const { return m_image_dim; }
  int domain_dim() const { return m_domain_dim; }
  const double* image_pt() const { return m_image_pt; }
  // X_u, then X_v on a surface.
  const double* tangents() const { return m_tangents; }
  const double* def_tangents() const { return m_def_tangents; }
  double* target_tangents() { return m_target_tangents; }
  const double* domain_pt() const { return m_domain_pt; }

private:
  void size_arrays(int n, int d, int m);
  void release_arrays();
  void copy_arrays(const DS_vector_spring_load& iOther);
  int locate(DS_pfunc* shape);
  bool uses_u() const;
  bool uses_v() const;

  int m_kind = 0;
  int m_elem = -1;
  int m_elem_dof_count = 0;
  int m_image_dim = 0;
  int m_domain_dim = 0;
  double* m_basis = nullptr;
  double* m_basis_du = nullptr;
  double* m_basis_2 = nullptr;
  double* m_image_pt = nullptr;
  double* m_tangents = nullptr;
  double* m_def_tangents = nullptr;
  double* m_target_tangents = nullptr;
  double* m_domain_pt = nullptr;
  int* m_dofs = nullptr;
  void* m_block = nullptr;
};

#endif
