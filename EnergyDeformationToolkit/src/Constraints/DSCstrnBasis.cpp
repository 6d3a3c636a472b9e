#include "DSCstrnBasis.h"

#include "DS_pfunc.h"

int DS_cstrn_partial_count(int domain_dim, int levels)
{
  return domain_dim == 2 ? levels * (levels + 1) / 2 : levels;
}

const double* DS_cstrn_elem_basis(DS_pfunc* shape, int elem, int npts, int levels, const double* pts)
{
  if (!shape || elem < 0 || npts <= 0)
    return nullptr;
  const int tableSize = DS_cstrn_partial_count(shape->domain_dim(), levels) * npts * shape->elem_dof_count();
  const int dsize = shape->eval_scratch_doubles(npts);
  const int isize = shape->eval_scratch_ints();
  DS_size_scratch_arrays(tableSize + (dsize > 0 ? dsize : 1), isize > 0 ? isize : 1);
  double* table = DS_pfunc::ds_scratch_doubles;
  if (!table || !DS_pfunc::ds_scratch_ints)
    return nullptr;
  if (shape->eval_elem_basis(elem, npts, levels, npts, pts, tableSize, table, dsize, table + tableSize, isize,
                             DS_pfunc::ds_scratch_ints) != 0)
    return nullptr;
  return table;
}
