#include "DSElemBasisAt.h"

#include "DS_pfunc.h"

#include <algorithm>

int DS_elem_basis_partials(int domain_dim, int levels)
{
  if (domain_dim == 1)
    return std::max(levels, 0);
  static const int surfaceBlocks[5] = {0, 1, 3, 6, 10};
  return surfaceBlocks[std::clamp(levels, 0, 4)];
}

double* DS_elem_basis_at(DS_pfunc* shape, int elem, int npts, int levels, const double* pts)
{
  if (!shape || !pts || npts <= 0 || elem < 0 || elem >= shape->elem_count())
    return nullptr;
  const int n = shape->elem_dof_count();
  const int outSize = DS_elem_basis_partials(shape->domain_dim(), levels) * npts * n;
  const int dsize = std::max(shape->eval_scratch_doubles(npts), 1);
  const int isize = std::max(shape->eval_scratch_ints(), 1);
  DS_size_scratch_arrays(dsize + outSize, isize);
  if (DS_pfunc::ds_scratch_doubles_size < dsize + outSize || DS_pfunc::ds_scratch_ints_size < isize)
    return nullptr;
  double* out = DS_pfunc::ds_scratch_doubles + dsize;
  if (shape->eval_elem_basis(elem, npts, levels, npts, pts, outSize, out, dsize, DS_pfunc::ds_scratch_doubles, isize,
                             DS_pfunc::ds_scratch_ints) != 0)
    return nullptr;
  return out;
}
