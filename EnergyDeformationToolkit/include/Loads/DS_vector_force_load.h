#ifndef DS_vector_force_load_h
#define DS_vector_force_load_h

#include "DS_load.h"

// A constant force vector over the whole shape.
class DS_vector_force_load : public DS_load
{
public:
  // The vector is rescaled to length 10; a zero vector stays zero.
  DS_vector_force_load(double gain, DS_pfunc* shape, const double* image_vec, int tag, DS_load* next);
  DS_vector_force_load(const DS_vector_force_load& iOther);
  DS_vector_force_load& operator=(const DS_vector_force_load& iOther);
  ~DS_vector_force_load() override;

  DS_load* make_copy() const override;
  double dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t) override;
  void shift_domain(const double* offset) override;
  int scale_domain(double factor) override;
  void add_stiffness(DS_pfunc* shape, DS_energy_eqns* eqns) override;
  void add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double* x, const double* x_prev) override;
  int update_after_change(DS_pfunc* shape, int hints) override;

  // tip = base + vector.
  void set_base_pt(const double* iPt);
  // vector = tip - base (not rescaled).
  void set_tip_pt(const double* iPt);

  int image_dim() const { return m_image_dim; }
  const double* vector() const { return m_vector; }
  const double* base_pt() const { return m_base_pt; }
  const double* tip_pt() const { return m_tip_pt; }

private:
  int m_image_dim = 0;
  double* m_vector = nullptr;
  double* m_base_pt = nullptr;
  double* m_tip_pt = nullptr;
};

#endif
