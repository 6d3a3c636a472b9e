#ifndef DS_link_cstrn_coupling_h
#define DS_link_cstrn_coupling_h

#include "DS_link_coupling.h"

// Hard coupling: the two models must meet exactly.
class DS_link_cstrn_coupling : public DS_link_coupling
{
public:
  int is_load() const override { return 0; }
  DS_link_coupling* clone() const override;
  void add_coef(DS_energy_eqns* eqns, int i, int j, double v, int row_offset) override;
  void add_rhs(DS_energy_eqns* eqns, int i, int k, double v, int row_offset) override;
  int* mark_rows_dirty(int* rebuild_word) const override;
  int* mark_rhs_dirty(int* rebuild_word) const override;
  int* mark_rows_new(int* rebuild_word) const override;
  int* mark_rhs_new(int* rebuild_word) const override;
};

#endif
