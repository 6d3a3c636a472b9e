#ifndef DS_surface_dmod_h
#define DS_surface_dmod_h

#include "DS_dmod.h"

#include <vector>

// A surface model (type 1): stretch au, av at angle atheta and bend bu, bv at angle btheta (degrees).
class DS_surface_dmod : public DS_dmod
{
public:
  // Takes pfunc.
  DS_surface_dmod(DS_pfunc* pfunc, int tag, int draw_state, double au, double av, double atheta, double bu, double bv,
                  double btheta, double gamma, double delta, double dt, double mass, double damp);
  ~DS_surface_dmod() override = default;

  DS_dmod* make_patch(void* entity, double* min_pt, double* max_pt, int seam_count, DS_pfunc** seams,
                      void** seam_data, int refinement, int* next_tag, int draw_state) override;
  DS_dmod* clone(int walk_flag) override;
  int get_alpha(int domain_dim, double* out) const override;
  int set_alpha(int domain_dim, const double* in, int walk_flag) override;
  int get_beta(int domain_dim, double* out) const override;
  int set_beta(int domain_dim, const double* in, int walk_flag) override;
  void elem_stiffness(int elem, int* n, int** dof_map) override;
  int check_elem_stiffness(int elem, int* n, int** dof_map) override;

  double au, av, atheta, bu, bv, btheta;

private:
  DS_surface_dmod(const DS_surface_dmod& iOther, int walk_flag);

  // Per-element working space of the stiffness assembly, kept between elements.
  std::vector<double> m_scratch;
};

#endif
