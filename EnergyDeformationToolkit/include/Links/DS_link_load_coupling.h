#ifndef DS_link_load_coupling_h
#define DS_link_load_coupling_h

#include "DS_link_coupling.h"

// Soft coupling: the two models are pulled together with a gain.
class DS_link_load_coupling : public DS_link_coupling
{
public:
  explicit DS_link_load_coupling(double gain) : gain(gain) {}

  int is_load() const override { return 1; }
  DS_link_coupling* clone() const override;
  void add_coef(DS_energy_eqns* eqns, int i, int j, double v, int row_offset) override;
  void add_rhs(DS_energy_eqns* eqns, int i, int k, double v, int row_offset) override;
  int* mark_rows_dirty(int* rebuild_word) const override;
  int* mark_rhs_dirty(int* rebuild_word) const override;
  int* mark_rows_new(int* rebuild_word) const override;
  int* mark_rhs_new(int* rebuild_word) const override;

  double gain;
};

#endif
