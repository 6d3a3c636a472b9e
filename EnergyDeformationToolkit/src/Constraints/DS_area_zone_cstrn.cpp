#include "DS_area_zone_cstrn.h"

#include "DMErrorFrame.h"
#include "DSErrorBlock.h"
#include "DSCstrnModel.h"
#include "DS_pfunc.h"
#include "DS_zone.h"

DS_area_zone_cstrn::DS_area_zone_cstrn(DS_dmod* dmod, DS_CSTRN_SRC src_type, void* src_data, int zone_flag_in,
                                       DS_zone* zone_in, int tag, DS_cstrn* next)
    : DS_cstrn(ds_area_cstrn, tag, src_type, src_data, DS_CST_DELETABLE | DS_CST_STOPPABLE | DS_CST_ON, 1.0, dmod,
               nullptr, next),
      zone_flag(zone_flag_in), zone(zone_in)
{
}

DS_area_zone_cstrn::DS_area_zone_cstrn(const DS_area_zone_cstrn& iOther)
    : DS_cstrn(iOther), zone_flag(iOther.zone_flag), zone(iOther.zone ? iOther.zone->clone() : nullptr)
{
}

DS_area_zone_cstrn::~DS_area_zone_cstrn()
{
  delete zone;
  zone = nullptr;
  zone_flag = -1;
}

int DS_area_zone_cstrn::set_zone_flag(int flag)
{
  if (flag == zone_flag)
    return -1;
  zone_flag = flag;
  return 0;
}

DS_cstrn* DS_area_zone_cstrn::make_copy()
{
  return new DS_area_zone_cstrn(*this);
}

double DS_area_zone_cstrn::dist_to_image_line(const double*, const double*, int* which, double* t)
{
  // Never picked.
  if (which)
    *which = 0;
  if (t)
    *t = 0.0;
  return -1.0;
}

int DS_area_zone_cstrn::image_dim()
{
  DS_pfunc* shape = DS_cstrn_model_shape(dmod1);
  return shape ? shape->image_dim() : 0;
}

int DS_area_zone_cstrn::domain_dim()
{
  DS_pfunc* shape = DS_cstrn_model_shape(dmod1);
  return shape ? shape->domain_dim() : 0;
}

void DS_area_zone_cstrn::shift_domain(const double* offset, DS_dmod* model)
{
  if (zone)
    zone->shift_domain(DS_cstrn_model_shape(model), offset);
}

int DS_area_zone_cstrn::scale_domain(double factor, DS_dmod* model)
{
  return zone ? zone->scale_domain(DS_cstrn_model_shape(model), factor) : 0;
}

int DS_area_zone_cstrn::area_dof_pass(DS_dmod* model, int dof_count, int* dof_state, int* freed_dofs, int elem_count,
                                      int* elem_state, int* freed_elems)
{
  *freed_dofs = 0;
  *freed_elems = 0;
  DS_pfunc* shape = DS_cstrn_model_shape(model);
  if (!shape || !dof_state || dof_count != shape->dof_count())
    return -1;
  if (!zone)
    return 0;
  const int* dofList = zone->dofs;
  int dofCount = zone->dof_count;
  const int* elemList = zone->elems;
  int elemCount = zone->elem_count;
  int* outside = nullptr;
  int* outsideDofs = nullptr;
  if (zone_flag == 1)
  {
    // The complement moves: elements outside the zone and the control points only they carry.
    const int code = DS_error_block(
        [&]() {
          if (shape->elem_set_complement(zone->elem_count, zone->elems, &elemCount, &outside) != 0)
            elemCount = 0;
          if (elemCount > 0 && outside &&
              shape->elem_set_interior_dofs(elemCount, outside, &dofCount, &outsideDofs) != 0)
            dofCount = 0;
        },
        []() {});
    if (code != 0 || !outside)
      elemCount = 0;
    if (code != 0 || !outsideDofs)
      dofCount = 0;
    elemList = outside;
    dofList = outsideDofs;
  }
  for (int i = 0; i < dofCount; ++i)
  {
    const int d = dofList[i];
    if (d >= 0 && d < dof_count && dof_state[d] != 0)
    {
      dof_state[d] = 0;
      ++*freed_dofs;
    }
  }
  for (int i = 0; elem_state && i < elemCount; ++i)
  {
    const int e = elemList[i];
    if (e >= 0 && e < elem_count && elem_state[e] != 0)
    {
      elem_state[e] = 0;
      ++*freed_elems;
    }
  }
  DM_free(outside);
  DM_free(outsideDofs);
  return *freed_dofs;
}
