#ifndef DS_dist_pressure_load_h
#define DS_dist_pressure_load_h

#include "DS_load.h"

// A pressure along the normal over a domain box.
class DS_dist_pressure_load : public DS_load
{
public:
  DS_dist_pressure_load(double gain, int count, int negate_flag, const double* domain_min,
                        const double* domain_max, int tag, DS_load* next);
  DS_dist_pressure_load(const DS_dist_pressure_load& iOther);
  DS_dist_pressure_load& operator=(const DS_dist_pressure_load& iOther);
  ~DS_dist_pressure_load() override;

  DS_load* make_copy() const override;
  double dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t) override;
  void shift_domain(const double* offset) override;
  int scale_domain(double factor) override;
  void add_stiffness(DS_pfunc* shape, DS_energy_eqns* eqns) override;
  void add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double* x, const double* x_prev) override;
  int update_after_change(DS_pfunc* shape, int hints) override;

  // Reallocates the box arrays (contents not kept).
  void resize_domain_pts(int count);

  int count() const { return m_count; }
  double* domain_min() { return m_domain_min; }
  double* domain_max() { return m_domain_max; }
  int negate_flag() const { return m_negate_flag; }
  void set_negate_flag(int iFlag) { m_negate_flag = iFlag; }

private:
  int m_count = 0;
  double* m_domain_min = nullptr;
  double* m_domain_max = nullptr;
  int m_negate_flag = 0;
};

#endif
