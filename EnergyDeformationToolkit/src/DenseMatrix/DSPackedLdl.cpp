#include "DSDenseMatrixRoutines.h"

#include "DSPackedIndex.h"

#include <cmath>
#include <utility>

namespace
{
// Pairs of positions l1 < l2 in [iFirst, iEnd) whose entry reaches iTol.
int CountSignificantPairs(int n, double iTol, const double* iPacked, const int* iOrder, int iFirst, int iEnd)
{
  int count = 0;
  for (int l1 = iFirst; l1 < iEnd; ++l1)
    for (int l2 = l1 + 1; l2 < iEnd; ++l2)
      if (std::fabs(iPacked[DS_packed_offset(n, iOrder[l1], iOrder[l2])]) >= iTol)
        ++count;
  return count;
}
} // namespace

int DS_packed_ldl_factor(int n, double tol, double* packed, int* order, int* rank)
{
  if (n <= 0 || !packed || !order || !rank)
  {
    if (rank)
      *rank = 0;
    return 0;
  }
  int r = n;
  for (int i = 0; i < n; ++i)
    order[i] = i;
  for (int k = 0; k < r; ++k)
  {
    if (!(std::fabs(packed[DS_packed_offset(n, order[k], order[k])]) >= tol))
    {
      int l = k + 1;
      while (l < r && !(std::fabs(packed[DS_packed_offset(n, order[l], order[l])]) >= tol))
        ++l;
      if (l == r)
      {
        const int left = CountSignificantPairs(n, tol, packed, order, k, r);
        *rank = k;
        return left;
      }
      std::swap(order[k], order[l]);
    }
    const int a = order[k];
    const double pivot = packed[DS_packed_offset(n, a, a)];
    for (int l = k + 1; l < r; ++l)
    {
      const int b = order[l];
      const double factor = packed[DS_packed_offset(n, b, a)] / pivot;
      if (factor == 0.0)
        continue;
      for (int p = l; p < r; ++p)
      {
        const int o = order[p];
        packed[DS_packed_offset(n, b, o)] -= factor * packed[DS_packed_offset(n, o, a)];
      }
    }
    for (int l = k + 1; l < r; ++l)
      packed[DS_packed_offset(n, order[l], a)] /= pivot;
  }
  *rank = r;
  return 0;
}

int DS_packed_ldl_solve(int n, int nrhs, double tol, const double* factored, const int* order, int rank, double* rhs)
{
  if (n <= 0 || nrhs <= 0 || !factored || !order || !rhs)
    return 0;
  if (rank < 0)
    rank = 0;
  if (rank > n)
    rank = n;
  int count = 0;
  for (int c = 0; c < nrhs; ++c)
  {
    double* column = rhs + static_cast<std::size_t>(c) * static_cast<std::size_t>(n);
    for (int i = 0; i < n; ++i)
    {
      const int a = order[i];
      const int last = i < rank ? i : rank;
      double value = column[a];
      for (int j = 0; j < last; ++j)
        value -= factored[DS_packed_offset(n, a, order[j])] * column[order[j]];
      if (i >= rank)
      {
        if (std::fabs(value) >= tol)
          ++count;
        value = 0.0;
      }
      column[a] = value;
    }
    for (int i = rank - 1; i >= 0; --i)
    {
      const int a = order[i];
      double value = column[a] / factored[DS_packed_offset(n, a, a)];
      for (int j = i + 1; j < rank; ++j)
        value -= factored[DS_packed_offset(n, order[j], a)] * column[order[j]];
      column[a] = value;
    }
  }
  return count;
}

double DS_hypot(double a, double b)
{
  const double p = std::fabs(a);
  const double q = std::fabs(b);
  if (q >= p)
  {
    if (q == 0.0)
      return 0.0;
    const double ratio = p / q;
    return q * std::sqrt(ratio * ratio + 1.0);
  }
  const double ratio = q / p;
  return p * std::sqrt(ratio * ratio + 1.0);
}

void DS_count_above(const double* v, int n, double tol, int* count, double* max_abs)
{
  int above = 0;
  double largest = 0.0;
  for (int i = 0; v && i < n; ++i)
  {
    const double magnitude = std::fabs(v[i]);
    if (magnitude >= tol)
      ++above;
    if (magnitude > largest)
      largest = magnitude;
  }
  if (count)
    *count = above;
  if (max_abs)
    *max_abs = largest;
}
