#ifndef DS_dynamics_load_h
#define DS_dynamics_load_h

#include "DS_load.h"

class DS_dvec_block;

// Mass and damping of a model stepped in time dt; the model fills the mass matrix M in its stiffness
// assembly.
class DS_dynamics_load : public DS_load
{
public:
  DS_dynamics_load(double mass, double damp, double dt, int dof_count, int tag, DS_load* next);
  DS_dynamics_load(const DS_dynamics_load& iOther);
  DS_dynamics_load& operator=(const DS_dynamics_load& iOther);
  ~DS_dynamics_load() override;

  DS_load* make_copy() const override;
  double dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t) override;
  void shift_domain(const double* offset) override;
  int scale_domain(double factor) override;
  void add_stiffness(DS_pfunc* shape, DS_energy_eqns* eqns) override;
  void add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double* x, const double* x_prev) override;
  int update_after_change(DS_pfunc* shape, int hints) override;

  double mass() const { return m_mass; }
  void set_mass(double iMass) { m_mass = iMass; }
  double damp() const { return m_damp; }
  void set_damp(double iDamp) { m_damp = iDamp; }
  double dt() const { return m_dt; }
  void set_dt(double iDt) { m_dt = iDt; }
  DS_dvec_block* mass_matrix() { return m_mass_matrix; }
  // Mass or damping not 0: only then M is kept (allocated, zeroed, filled).
  bool has_inertia() const { return m_mass != 0.0 || m_damp != 0.0; }

private:
  double m_mass = 0.0;
  double m_damp = 0.0;
  double m_dt = 0.0;
  DS_dvec_block* m_mass_matrix = nullptr;
};

#endif
