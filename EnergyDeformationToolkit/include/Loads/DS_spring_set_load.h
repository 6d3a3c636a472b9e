#ifndef DS_spring_set_load_h
#define DS_spring_set_load_h

#include "DS_load.h"

// Many springs under one gain; caches basis values only.
class DS_spring_set_load : public DS_load
{
public:
  // free_pts null: each spring holds its point where it is. Type 9 (arrays emptied) when any point is
  // off the shape.
  DS_spring_set_load(double gain, DS_pfunc* shape, int pt_count, const double* domain_pts, const double* free_pts,
                     int tag, DS_load* next);
  DS_spring_set_load(const DS_spring_set_load& iOther);
  DS_spring_set_load& operator=(const DS_spring_set_load& iOther);
  ~DS_spring_set_load() override;

  DS_load* make_copy() const override;
  double dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t) override;
  void shift_domain(const double* offset) override;
  int scale_domain(double factor) override;
  void add_stiffness(DS_pfunc* shape, DS_energy_eqns* eqns) override;
  void add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double* x, const double* x_prev) override;
  int update_after_change(DS_pfunc* shape, int hints) override;

  // -1 until every point is evaluated; a set whose points are not all on the shape contributes nothing.
  int basis_stale() const { return m_basis_stale; }
  int pt_count() const { return m_pt_count; }
  int image_dim() const { return m_image_dim; }
  int domain_dim() const { return m_domain_dim; }
  int elem_dof_count() const { return m_elem_dof_count; }
  const double* domain_pts() const { return m_domain_pts; }
  const double* base_pts() const { return m_base_pts; }
  const double* def_base_pts() const { return m_def_base_pts; }
  double* free_pts() { return m_free_pts; }

private:
  void size_arrays(int p, int n, int d, int m);
  void release_arrays();
  void copy_arrays(const DS_spring_set_load& iOther);
  int evaluate(DS_pfunc* shape);

  int m_basis_stale = -1;
  int m_pt_count = 0;
  int m_image_dim = 0;
  int m_domain_dim = 0;
  int m_elem_dof_count = 0;
  double* m_domain_pts = nullptr;
  double* m_base_pts = nullptr;
  double* m_def_base_pts = nullptr;
  double* m_free_pts = nullptr;
  double* m_basis = nullptr;
  void* m_block = nullptr;
};

#endif
