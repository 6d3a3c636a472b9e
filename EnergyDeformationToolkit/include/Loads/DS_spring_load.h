#ifndef DS_spring_load_h
#define DS_spring_load_h

#include "DS_load.h"

// Ties the shape's point at one domain point to a free image point: gain/2 |X(u) - F|^2.
class DS_spring_load : public DS_load
{
public:
  // free_pt null: the spring holds its point where it is. Type 9 (arrays emptied) when off the shape.
  DS_spring_load(double gain, DS_pfunc* shape, const double* domain_pt, const double* free_pt, int tag,
                 DS_load* next);
  DS_spring_load(const DS_spring_load& iOther);
  DS_spring_load& operator=(const DS_spring_load& iOther);
  ~DS_spring_load() override;

  DS_load* make_copy() const override;
  double dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t) override;
  void shift_domain(const double* offset) override;
  int scale_domain(double factor) override;
  void add_stiffness(DS_pfunc* shape, DS_energy_eqns* eqns) override;
  void add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double* x, const double* x_prev) override;
  int update_after_change(DS_pfunc* shape, int hints) override;

  // Copies the point and locates it again; -1 when it is off the shape.
  int set_domain_pt(const double* domain_pt, DS_pfunc* shape);

  int elem() const { return m_elem; }
  int elem_dof_count() const { return m_elem_dof_count; }
  int image_dim() const { return m_image_dim; }
  int domain_dim() const { return m_domain_dim; }
  const double* basis() const { return m_basis; }
  const int* dofs() const { return m_dofs; }
  const double* base_pt() const { return m_base_pt; }
  // X_u, then X_v on a surface.
  const double* image_derivs() const { return m_image_derivs; }
  const double* def_base_pt() const { return m_def_base_pt; }
  double* free_pt() { return m_free_pt; }
  const double* domain_pt() const { return m_domain_pt; }

private:
  void size_arrays(int n, int d, int m);
  void release_arrays();
  void copy_arrays(const DS_spring_load& iOther);
  int locate(DS_pfunc* shape);

  int m_elem = -1;
  int m_elem_dof_count = 0;
  int m_image_dim = 0;
  int m_domain_dim = 0;
  double* m_basis = nullptr;
  double* m_basis_du = nullptr;
  double* m_basis_2 = nullptr;
  double* m_base_pt = nullptr;
  double* m_image_derivs = nullptr;
  double* m_def_base_pt = nullptr;
  double* m_free_pt = nullptr;
  double* m_domain_pt = nullptr;
  int* m_dofs = nullptr;
  void* m_block = nullptr;
};

#endif
