#include "DSDmodFixedDofs.h"

#include "DS_curve_cstrn.h"
#include "DS_dmod.h"
#include "DS_patch_link_cstrn.h"
#include "DS_pfunc.h"

#include <algorithm>

DS_cstrn* ds_link_as_cstrn(DS_patch_link_cstrn* link)
{
  return link;
}

DS_patch_link_cstrn* ds_as_link(DS_cstrn* c)
{
  return c && c->type_id == ds_link_cstrn ? static_cast<DS_patch_link_cstrn*>(c) : nullptr;
}

const int* ds_link_row_map(DS_patch_link_cstrn* link, const DS_dmod* model, int order)
{
  if (model == link->dmod1)
    return order == 8 ? link->pos_map1() : link->tan_map1();
  if (model == link->dmod2)
    return order == 8 ? link->pos_map2() : link->tan_map2();
  return nullptr;
}

int ds_link_row_map_size(DS_patch_link_cstrn* link, const DS_dmod* model)
{
  return model == link->dmod1 ? link->dof_count1() : (model == link->dmod2 ? link->dof_count2() : 0);
}

double ds_link_errors(DS_patch_link_cstrn* link, DS_dmod* model, double* pos_err, double* ang_err)
{
  return link->link_errors(model, pos_err, ang_err, 0);
}

void ds_link_add_joint_rows(DS_patch_link_cstrn* link, int count1, int offset1, const int* joint_dofs1, int count2,
                            int offset2, const int* joint_dofs2, DS_energy_eqns* eqns, int first_row)
{
  link->add_joint_rows(count1, offset1, joint_dofs1, count2, offset2, joint_dofs2, eqns, first_row);
}

void ds_link_add_joint_rhs(DS_patch_link_cstrn* link, int count1, int offset1, const int* joint_dofs1, int count2,
                           int offset2, const int* joint_dofs2, DS_energy_eqns* eqns, int first_row)
{
  link->add_joint_rhs(count1, offset1, joint_dofs1, count2, offset2, joint_dofs2, eqns, first_row);
}

void ds_mark_fixed_dofs(DS_cstrn* c, DS_dmod* model, int flag, int* map)
{
  const int n = model->pfunc ? model->pfunc->dof_count() : 0;
  if (c->type_id == ds_curve_cstrn)
  {
    const auto* curve = static_cast<DS_curve_cstrn*>(c);
    const int* dofMap = curve->dof_map();
    for (int i = 0; i < n && i < curve->dof_count() && dofMap; ++i)
      if (dofMap[i] >= 0)
        map[i] = 0;
    return;
  }
  DS_patch_link_cstrn* link = ds_as_link(c);
  if (!link)
    return;
  for (int order : {8, 32})
  {
    if (c->cont_level(order, model, flag) != 1)
      continue;
    const int* rows = ds_link_row_map(link, model, order);
    const int size = std::min(n, ds_link_row_map_size(link, model));
    for (int i = 0; i < size && rows; ++i)
      if (rows[i] != -1)
        map[i] = 0;
  }
}
