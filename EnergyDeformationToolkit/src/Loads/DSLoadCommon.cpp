#include "DSLoadCommon.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSErrorBlock.h"
#include "DSTolerances.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>

void* DS_load_allocate(std::size_t iBytes)
{
  void* block = nullptr;
  DS_error_block([&]() { block = DM_allocate(iBytes); }, [&]() { block = nullptr; });
  return block;
}

int DS_load_point_levels(int domain_dim)
{
  return domain_dim == 1 ? 3 : 2;
}

int DS_load_partial_count(int domain_dim, int levels)
{
  if (domain_dim == 1)
    return levels;
  static const int surfaceBlocks[5] = {0, 1, 3, 6, 10};
  return surfaceBlocks[std::clamp(levels, 0, 4)];
}

double* DS_eval_load_basis(DS_pfunc* shape, int elem, int npts, int levels, const double* pts)
{
  if (!shape || !pts || npts <= 0 || elem < 0 || elem >= shape->elem_count())
    return nullptr;
  const int n = shape->elem_dof_count();
  const int outSize = DS_load_partial_count(shape->domain_dim(), levels) * npts * n;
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

int DS_locate_load_point(DS_pfunc* shape, const double* pt, int* elem, int n, double* basis, double* basis_du,
                         double* basis_2, int* dofs)
{
  const int m = shape ? shape->domain_dim() : 0;
  if (!pt || (m != 1 && m != 2) || n != shape->elem_dof_count() || n <= 0)
  {
    *elem = -1;
    return -1;
  }
  const int found = shape->find_elem(pt, -1);
  if (found < 0)
  {
    *elem = -1;
    return -1;
  }
  if (*elem >= 0 && found == *elem)
    return 0;
  const double* table = DS_eval_load_basis(shape, found, 1, DS_load_point_levels(m), pt);
  if (!table)
  {
    *elem = -1;
    return -1;
  }
  DS_copy_doubles(basis, table, n);
  DS_copy_doubles(basis_du, table + n, n);
  DS_copy_doubles(basis_2, table + 2 * n, n);
  int count = 0;
  const int* elemDofs = shape->elem_dofs(found, &count);
  DS_copy_ints(dofs, elemDofs, std::min(count, n));
  *elem = found;
  return 0;
}

void DS_sum_load_image(const double* pts, int d, const int* dofs, const double* w, int n, double* out)
{
  for (int c = 0; c < d; ++c)
  {
    double sum = 0.0;
    for (int j = 0; j < n; ++j)
      sum += pts[dofs[j] * d + c] * w[j];
    out[c] = sum;
  }
}

bool DS_load_elem_skipped(DS_pfunc* shape, int elem)
{
  const int* flags = shape->elem_flags();
  return flags && flags[elem] == 1;
}

bool DS_load_gain_negligible(double gain)
{
  return std::fabs(gain) < 0.001 * DS_tolerance;
}
