#ifndef DS_area_zone_cstrn_h
#define DS_area_zone_cstrn_h

#include "DS_cstrn.h"

class DS_zone;

// Limits which part of a model may move: writes no rows; in the model's zone pass every control point
// starts fixed and each area constraint that is on frees its zone's (flag 0) or the complement's (flag 1)
// control points and elements.
class DS_area_zone_cstrn : public DS_cstrn
{
public:
  // Takes the zone.
  DS_area_zone_cstrn(DS_dmod* dmod, DS_CSTRN_SRC src_type, void* src_data, int zone_flag, DS_zone* zone, int tag,
                     DS_cstrn* next);
  DS_area_zone_cstrn(const DS_area_zone_cstrn& iOther);
  DS_area_zone_cstrn& operator=(const DS_area_zone_cstrn&) = delete;
  ~DS_area_zone_cstrn() override;

  // -1 when the flag already has that value.
  int set_zone_flag(int flag);
  int get_zone_flag() const { return zone_flag; }
  DS_zone* get_zone() const { return zone; }

  DS_cstrn* make_copy() override;
  int adds_rows(DS_dmod*, int) override { return 0; }
  int adds_lambda_rows(DS_dmod*) override { return 0; }
  int is_structural() override { return 1; }
  int fixes_dofs(DS_dmod*, int) override { return 0; }
  int couples_models() override { return 0; }
  double dist_to_image_line(const double* p0, const double* p1, int* which, double* t) override;
  int image_dim() override;
  int domain_dim() override;
  void shift_domain(const double* offset, DS_dmod* model) override;
  int scale_domain(double factor, DS_dmod* model) override;
  int rebuild(double, int) override { return 0; }
  void add_rows(DS_dmod*, DS_energy_eqns*, int*, int) override {}
  void add_rhs(DS_dmod*, DS_energy_eqns*, int*) override {}
  void add_lambda_rows(DS_dmod*, DS_energy_eqns*, int) override {}
  void add_lambda_row_rhs(DS_dmod*, DS_energy_eqns*, int) override {}
  int area_dof_pass(DS_dmod* model, int dof_count, int* dof_state, int* freed_dofs, int elem_count,
                    int* elem_state, int* freed_elems) override;
  void restore_saved() override {}

  int zone_flag;
  DS_zone* zone;
};

#endif
