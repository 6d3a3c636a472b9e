#ifndef DS_attractor_load_h
#define DS_attractor_load_h

#include "DS_load.h"

// Pulls the shape towards (positive gain: pushes away from) an image point, weakened by distance^power.
class DS_attractor_load : public DS_load
{
public:
  DS_attractor_load(double gain, DS_pfunc* shape, const double* image_pt, int power, int tag, DS_load* next);
  DS_attractor_load(const DS_attractor_load& iOther);
  DS_attractor_load& operator=(const DS_attractor_load& iOther);
  ~DS_attractor_load() override;

  DS_load* make_copy() const override;
  double dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t) override;
  void shift_domain(const double* offset) override;
  int scale_domain(double factor) override;
  void add_stiffness(DS_pfunc* shape, DS_energy_eqns* eqns) override;
  void add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double* x, const double* x_prev) override;
  int update_after_change(DS_pfunc* shape, int hints) override;

  int image_dim() const { return m_image_dim; }
  // The attracting point P, read and written by the interface.
  double* image_pt() { return m_image_pt; }
  int power() const { return m_power; }
  void set_power(int iPower) { m_power = iPower; }

private:
  int m_image_dim = 0;
  double* m_image_pt = nullptr;
  int m_power = 0;
};

#endif
