#ifndef DS_curve_dmod_h
#define DS_curve_dmod_h

#include "DS_dmod.h"

// A curve model (type 2): stretch alpha and bend beta.
class DS_curve_dmod : public DS_dmod
{
public:
  // Takes pfunc.
  DS_curve_dmod(DS_pfunc* pfunc, int tag, int draw_state, double alpha, double beta, double gamma, double delta,
                double dt, double mass, double damp);
  ~DS_curve_dmod() override = default;

  DS_dmod* make_patch(void* entity, double* min_pt, double* max_pt, int seam_count, DS_pfunc** seams,
                      void** seam_data, int refinement, int* next_tag, int draw_state) override;
  DS_dmod* clone(int walk_flag) override;
  int get_alpha(int domain_dim, double* out) const override;
  int set_alpha(int domain_dim, const double* in, int walk_flag) override;
  int get_beta(int domain_dim, double* out) const override;
  int set_beta(int domain_dim, const double* in, int walk_flag) override;
  void elem_stiffness(int elem, int* n, int** dof_map) override;
  int check_elem_stiffness(int elem, int* n, int** dof_map) override;

  double alpha, beta;

private:
  DS_curve_dmod(const DS_curve_dmod& iOther, int walk_flag);
};

#endif
