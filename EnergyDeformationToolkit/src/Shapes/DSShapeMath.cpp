#include "DSShapeMath.h"

#include "DSTolerances.h"
#include "DS_bspline_basis_func.h"

#include <cmath>

void DS_boehm_insert(int degree, const double* reduced_knots, int d, double u, int point_size, int point_count,
                     const double* old_pts, double* out_pts)
{
  for (int i = 0; i <= point_count; ++i)
  {
    double* out = out_pts + static_cast<long>(i) * point_size;
    if (i <= d - degree || i > d)
    {
      // Untouched points keep their place below the new knot and shift by one above it.
      const double* src = old_pts + static_cast<long>(i <= d - degree ? i : i - 1) * point_size;
      for (int c = 0; c < point_size; ++c)
        out[c] = src[c];
      continue;
    }
    const double lo = reduced_knots[i - 1];
    const double span = reduced_knots[i + degree - 1] - lo;
    const double a = span > 0.0 ? (u - lo) / span : 1.0;
    const double* p1 = old_pts + static_cast<long>(i) * point_size;
    const double* p0 = p1 - point_size;
    for (int c = 0; c < point_size; ++c)
      out[c] = a * p1[c] + (1.0 - a) * p0[c];
  }
}

double DS_greville(int degree, const double* reduced_knots, int i)
{
  if (degree < 1)
    return reduced_knots[i];
  double sum = 0.0;
  for (int j = 0; j < degree; ++j)
    sum += reduced_knots[i + j];
  return sum / degree;
}

void DS_greville_bracket(const double* old_greville, int count, double g, int* k, double* t)
{
  if (count < 2)
  {
    *k = 0;
    *t = 0.0;
    return;
  }
  int first = 1;
  while (first < count - 1 && !(old_greville[first] > g))
    ++first;
  const double span = old_greville[first] - old_greville[first - 1];
  *k = first;
  *t = span != 0.0 ? (g - old_greville[first - 1]) / span : 0.0;
}

namespace
{
// Partial derivative orders (u, v) of the surface blocks.
constexpr int kRationalOrderU[10] = {0, 1, 0, 2, 1, 0, 3, 2, 1, 0};
constexpr int kRationalOrderV[10] = {0, 0, 1, 0, 1, 2, 0, 1, 2, 3};
constexpr int kRationalBinom[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};

int rational_block_of(int domain_dim, int a, int b)
{
  if (domain_dim == 1)
    return a;
  const int total = a + b;
  return total * (total + 1) / 2 + b;
}
} // namespace

void DS_rational_basis(int domain_dim, int levels, int npts, int order, const double* weights, double* table)
{
  if (levels < 1 || levels > 4 || npts < 1 || order < 1)
    return;
  const int blocks = domain_dim == 1 ? levels : levels * (levels + 1) / 2;
  const long block_size = static_cast<long>(npts) * order;
  for (int p = 0; p < npts; ++p)
  {
    double* row = table + static_cast<long>(p) * order;
    double sums[10];
    for (int b = 0; b < blocks; ++b)
    {
      const double* values = row + b * block_size;
      double sum = 0.0;
      for (int k = 0; k < order; ++k)
        sum += weights[k] * values[k];
      sums[b] = sum;
    }
    const double inv = 1.0 / sums[0];
    // Leibniz on R W = w N: every partial of R from the lower ones, block by block in increasing order.
    for (int k = 0; k < order; ++k)
    {
      double r[10];
      for (int b = 0; b < blocks; ++b)
      {
        const int a = domain_dim == 1 ? b : kRationalOrderU[b];
        const int c = domain_dim == 1 ? 0 : kRationalOrderV[b];
        double value = weights[k] * row[b * block_size + k];
        for (int i = 0; i <= a; ++i)
          for (int j = 0; j <= c; ++j)
          {
            if (i == 0 && j == 0)
              continue;
            value -= kRationalBinom[a][i] * kRationalBinom[c][j] * sums[rational_block_of(domain_dim, i, j)] *
                     r[rational_block_of(domain_dim, a - i, c - j)];
          }
        r[b] = value * inv;
      }
      for (int b = 0; b < blocks; ++b)
        row[b * block_size + k] = r[b];
    }
  }
}

int DS_angle_find_elem(double start, double end, int elem_count, double t, int side)
{
  const double c = DS_tolerance * 0.001;
  if (elem_count < 1 || !(t >= start - c) || !(t <= end + c))
    return -1;
  const double h = (end - start) / elem_count;
  if (side == -1)
  {
    if (t >= start && t < end)
    {
      const int e = static_cast<int>(std::floor((t - start) / h));
      return e < elem_count ? e : elem_count - 1;
    }
    return t == end ? elem_count - 1 : -1;
  }
  if (!(h > 0.0))
    return 0;
  double whole = 0.0;
  const double r = std::modf((t - start) / h, &whole);
  const int w = static_cast<int>(whole);
  if (std::fabs(r) < c)
  {
    if (side == 0)
      return w > 0 ? w - 1 : w;
    return w < elem_count ? w : elem_count - 1;
  }
  if (std::fabs(r - 1.0) < c)
    return side == 1 && w + 1 < elem_count ? w + 1 : w;
  if (r < 0.0)
    return -1;
  return w < elem_count ? w : elem_count - 1;
}

void DS_curve_normal_3d(const double* d, double* normal)
{
  double t[3] = {d[0], d[1], d[2]};
  const double len = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
  if (len < DS_tolerance * 0.001)
  {
    t[0] = 0.0;
    t[1] = 0.0;
    t[2] = 1.0;
  }
  else
    for (double& c : t)
      c /= len;
  // Crossing with (1, 1, 1) fails when x and y are close; (1, -1, 1) then.
  if (std::fabs(t[0] - t[1]) <= 0.1 * std::fmax(std::fabs(t[0]), std::fabs(t[1])))
  {
    normal[0] = t[1] + t[2];
    normal[1] = t[2] - t[0];
    normal[2] = -t[0] - t[1];
  }
  else
  {
    normal[0] = t[1] - t[2];
    normal[1] = t[2] - t[0];
    normal[2] = t[0] - t[1];
  }
  const double n = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
  if (n > 0.0)
    for (int c = 0; c < 3; ++c)
      normal[c] /= n;
}

int DS_reduced_knot_count(const DS_bspline_basis_func* basis)
{
  return basis->knot_index()[basis->knot_count() - 1] + 1;
}

void DS_reduced_knots(const DS_bspline_basis_func* basis, double* out)
{
  int position = 0;
  for (int k = 0; k < basis->knot_count(); ++k)
    for (; position <= basis->knot_index()[k]; ++position)
      out[position] = basis->knot()[k];
}
