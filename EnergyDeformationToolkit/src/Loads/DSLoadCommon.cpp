#include "DSLoadCommon.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSElemBasisAt.h"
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
  const double* table = DS_elem_basis_at(shape, found, 1, DS_load_point_levels(m), pt);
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

void DS_shift_load_point(double* pt, int m, const double* offset)
{
  if (pt && offset)
    for (int i = 0; i < m; ++i)
      pt[i] += offset[i];
}

int DS_scale_load_point(double* pt, int m, double factor)
{
  if (!(std::fabs(factor) >= DS_tolerance))
    return -1;
  for (int i = 0; pt && i < m; ++i)
    pt[i] *= factor;
  return 0;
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
