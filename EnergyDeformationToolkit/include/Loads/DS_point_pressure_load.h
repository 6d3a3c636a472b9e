#ifndef DS_point_pressure_load_h
#define DS_point_pressure_load_h

#include "DS_load.h"

// A pressure at one domain point along the shape's normal there.
class DS_point_pressure_load : public DS_load
{
public:
  // Type 9 (arrays emptied) when the domain point is off the shape.
  DS_point_pressure_load(double gain, DS_pfunc* shape, int negate_flag, const double* domain_pt, int tag,
                         DS_load* next);
  DS_point_pressure_load(const DS_point_pressure_load& iOther);
  DS_point_pressure_load& operator=(const DS_point_pressure_load& iOther);
  ~DS_point_pressure_load() override;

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
  // Image point X, then the unit normal.
  const double* image_pt_normal() const { return m_image_pt_normal; }
  const double* domain_pt() const { return m_domain_pt; }
  int negate_flag() const { return m_negate_flag; }
  void set_negate_flag(int iFlag) { m_negate_flag = iFlag; }

private:
  void size_arrays(int n, int d, int m);
  void release_arrays();
  void copy_arrays(const DS_point_pressure_load& iOther);
  int locate(DS_pfunc* shape);

  int m_elem = -1;
  int m_elem_dof_count = 0;
  double* m_basis = nullptr;
  double* m_basis_du = nullptr;
  double* m_basis_2 = nullptr;
  int* m_dofs = nullptr;
  int m_image_dim = 0;
  double* m_image_pt_normal = nullptr;
  int m_domain_dim = 0;
  double* m_domain_pt = nullptr;
  int m_negate_flag = 0;
  void* m_block = nullptr;
};

#endif
