#include "DS_zone.h"

#include "DMErrorFrame.h"
#include "DM_exception.h"
#include "DSArrays.h"

#include <cstddef>

DS_zone::DS_zone(int zone_type_in, int dof_count_in, int interior_dof_count_in, int elem_count_in,
                 const int* dofs_in, const int* interior_dofs_in, const int* elems_in)
    : zone_type(zone_type_in)
{
  resize_lists(dof_count_in, interior_dof_count_in, elem_count_in);
  if (dofs_in && dofs)
    DS_copy_ints(dofs, dofs_in, dof_count);
  if (interior_dofs_in && interior_dofs)
    DS_copy_ints(interior_dofs, interior_dofs_in, interior_dof_count);
  if (elems_in && elems)
    DS_copy_ints(elems, elems_in, elem_count);
}

DS_zone::DS_zone(const DS_zone& iOther) : DS_zone(iOther.zone_type, iOther.dof_count, iOther.interior_dof_count,
                                                  iOther.elem_count, iOther.dofs, iOther.interior_dofs, iOther.elems)
{
}

DS_zone::~DS_zone()
{
  empty_lists();
}

void DS_zone::empty_lists()
{
  DM_free(dofs);
  dofs = interior_dofs = elems = nullptr;
  dof_count = interior_dof_count = elem_count = 0;
}

void DS_zone::resize_lists(int dof_count_in, int interior_dof_count_in, int elem_count_in)
{
  if (dof_count_in < 0 || interior_dof_count_in < 0 || elem_count_in < 0)
    dof_count_in = interior_dof_count_in = elem_count_in = 0;
  if (dof_count_in == dof_count && interior_dof_count_in == interior_dof_count && elem_count_in == elem_count)
    return;
  empty_lists();
  const int total = dof_count_in + interior_dof_count_in + elem_count_in;
  if (total == 0)
    return;
  try
  {
    dofs = DM_allocate_array<int>(static_cast<std::size_t>(total));
  }
  catch (const DM_exception&)
  {
    // Lists stay empty; the caller's frame hears of it.
    if (DM_error_depth() > 0)
      throw;
    return;
  }
  interior_dofs = dofs + dof_count_in;
  elems = interior_dofs + interior_dof_count_in;
  dof_count = dof_count_in;
  interior_dof_count = interior_dof_count_in;
  elem_count = elem_count_in;
}
