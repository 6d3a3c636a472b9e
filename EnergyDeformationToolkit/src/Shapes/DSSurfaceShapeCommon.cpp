#include "DSSurfaceShapeCommon.h"

#include "DSCurveShapeCommon.h"
#include "DSEndConditionRows.h"
#include "DSGaussLegendre.h"
#include "DSShapeMath.h"
#include "DS_basis_holder.h"
#include "DS_bspline_basis_func.h"
#include "DS_pfunc.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace
{
constexpr int kSurfBlockU[10] = {0, 1, 0, 2, 1, 0, 3, 2, 1, 0};
constexpr int kSurfBlockV[10] = {0, 0, 1, 0, 1, 2, 0, 1, 2, 3};
constexpr int kSurfBlocks[5] = {0, 1, 3, 6, 10};
} // namespace

namespace
{
// The products of one u row and one v row. kOrderV > 0 fixes both orders so that the loops unroll into vector
// products (the same products, bicubic shapes being the common case).
template <int kOrderV>
void TensorRowProducts(int ouRuntime, int ovRuntime, const double* __restrict fu, const double* __restrict fv,
                       double* __restrict o)
{
  const int ou = kOrderV > 0 ? kOrderV : ouRuntime;
  const int ov = kOrderV > 0 ? kOrderV : ovRuntime;
  for (int ku = 0; ku < ou; ++ku)
    for (int kv = 0; kv < ov; ++kv)
      o[ku * ov + kv] = fu[ku] * fv[kv];
}

template <int kOrderV>
void TensorBlocks(int levels, int nu, int ou, const double* u_table, int nv, int ov, const double* v_table,
                  double* out)
{
  const int npts = nu * nv;
  const int dofs = ou * ov;
  for (int b = 0; b < kSurfBlocks[levels]; ++b)
  {
    double* block = out + b * npts * dofs;
    for (int ju = 0; ju < nu; ++ju)
    {
      const double* fu = u_table + (kSurfBlockU[b] * nu + ju) * ou;
      for (int jv = 0; jv < nv; ++jv)
        TensorRowProducts<kOrderV>(ou, ov, fu, v_table + (kSurfBlockV[b] * nv + jv) * ov,
                                   block + (ju * nv + jv) * dofs);
    }
  }
}
} // namespace

void DS_tensor_blocks(int levels, int nu, int ou, const double* u_table, int nv, int ov, const double* v_table,
                      double* out)
{
  if (ou == 4 && ov == 4)
    TensorBlocks<4>(levels, nu, ou, u_table, nv, ov, v_table, out);
  else
    TensorBlocks<0>(levels, nu, ou, u_table, nv, ov, v_table, out);
}

void DS_tensor_point_blocks(int levels, int npts, int ou, const double* u_table, int ov, const double* v_table,
                            double* out)
{
  const int dofs = ou * ov;
  for (int b = 0; b < kSurfBlocks[levels]; ++b)
    for (int p = 0; p < npts; ++p)
    {
      const double* fu = u_table + (kSurfBlockU[b] * npts + p) * ou;
      const double* fv = v_table + (kSurfBlockV[b] * npts + p) * ov;
      double* o = out + (b * npts + p) * dofs;
      for (int ku = 0; ku < ou; ++ku)
        for (int kv = 0; kv < ov; ++kv)
          o[ku * ov + kv] = fu[ku] * fv[kv];
    }
}

void DS_tensor_dofs(int ou, const int* u_dofs, int ov, const int* v_dofs, int dof_count_v, int* out)
{
  for (int ku = 0; ku < ou; ++ku)
    for (int kv = 0; kv < ov; ++kv)
      out[ku * ov + kv] = u_dofs[ku] * dof_count_v + v_dofs[kv];
}

void DS_init_surface_quadrature(int n, double* gauss_wts, double* weights_measure, double* ref_measure)
{
  const double* w = DS_gauss_weights(n);
  if (!w || !gauss_wts)
    return;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      gauss_wts[i * n + j] = w[i] * w[j];
      gauss_wts[n * n + i * n + j] = w[i] * w[j];
    }
  *weights_measure = 4.0;
  *ref_measure = 4.0;
}

void DS_surface_sample_normals(int npts, int elem_dof_count, const int* dofs, const double* table,
                               const double* dof_vec, double* pts, double* normals)
{
  for (int p = 0; p < npts; ++p)
  {
    double c[3] = {0.0, 0.0, 0.0};
    double cu[3] = {0.0, 0.0, 0.0};
    double cv[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < elem_dof_count; ++k)
    {
      const double* x = dof_vec + dofs[k] * 3;
      const double n0 = table[p * elem_dof_count + k];
      const double nu = table[(npts + p) * elem_dof_count + k];
      const double nv = table[(2 * npts + p) * elem_dof_count + k];
      for (int i = 0; i < 3; ++i)
      {
        c[i] += n0 * x[i];
        cu[i] += nu * x[i];
        cv[i] += nv * x[i];
      }
    }
    double n[3] = {cu[1] * cv[2] - cu[2] * cv[1], cu[2] * cv[0] - cu[0] * cv[2], cu[0] * cv[1] - cu[1] * cv[0]};
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (int i = 0; i < 3; ++i)
    {
      pts[p * 3 + i] = c[i];
      normals[p * 3 + i] = len > 0.0 ? n[i] / len : 0.0;
    }
  }
}

void DS_surface_boehm(int dir, int degree, const double* reduced_knots, int d, double u, int dim, int nu, int nv,
                      const double* old_pts, double* out_pts)
{
  if (dir == 0)
  {
    DS_boehm_insert(degree, reduced_knots, d, u, nv * dim, nu, old_pts, out_pts);
    return;
  }
  for (int i = 0; i < nu; ++i)
    DS_boehm_insert(degree, reduced_knots, d, u, dim, nv, old_pts + i * nv * dim, out_pts + i * (nv + 1) * dim);
}

void DS_surface_rows_of(int dir, int dim, int nu, int nv, const double* net, double* family)
{
  for (int iu = 0; iu < nu; ++iu)
    for (int iv = 0; iv < nv; ++iv)
      for (int c = 0; c < dim; ++c)
      {
        const int at = dir == 0 ? (iu * nv + iv) * dim + c : (iv * nu + iu) * dim + c;
        family[at] = net[(iu * nv + iv) * dim + c];
      }
}

void DS_surface_rows_back(int dir, int dim, int nu, int nv, const double* family, double* net)
{
  for (int iu = 0; iu < nu; ++iu)
    for (int iv = 0; iv < nv; ++iv)
      for (int c = 0; c < dim; ++c)
      {
        const int at = dir == 0 ? (iu * nv + iv) * dim + c : (iv * nu + iu) * dim + c;
        net[(iu * nv + iv) * dim + c] = family[at];
      }
}

int DS_surface_end_row_count(const DS_bspline_basis_func* u, const DS_bspline_basis_func* v, int end_cond_u,
                             int singular_u, int end_cond_v, int singular_v, int interior_state)
{
  const int nu = u->dof_count();
  const int nv = v->dof_count();
  int rows = 0;
  rows += singular_u == 3 ? 2 * nv - 2 : (singular_u == 1 || singular_u == 2 ? nv - 1 : 0);
  rows += singular_v == 3 ? 2 * nu - 2 : (singular_v == 1 || singular_v == 2 ? nu - 1 : 0);
  rows += end_cond_u == 1 ? nv : (end_cond_u == 2 ? 2 * nv : 0);
  rows += end_cond_v == 1 ? nu : (end_cond_v == 2 ? 2 * nu : 0);
  if (interior_state == 1)
    rows += nv * DS_curve_c0_knots(u, nullptr) + nu * DS_curve_c0_knots(v, nullptr);
  return rows;
}

double* DS_surface_segment_dcurve(DS_pfunc* surface, const DS_bspline_basis_func* u, const DS_bspline_basis_func* v,
                                  DS_pfunc* dcurve, int** cont, int* count)
{
  *count = 0;
  if (!dcurve || u->basis_type() != 1 || v->basis_type() != 1)
    return nullptr;
  auto continuity = [](const DS_bspline_basis_func* basis) {
    std::vector<int> out(static_cast<size_t>(basis->knot_count()));
    out[0] = basis->cont_at_elem_start(0);
    for (int i = 0; i + 1 < basis->knot_count(); ++i)
      out[static_cast<size_t>(i + 1)] = basis->cont_at_elem_end(i);
    return out;
  };
  std::vector<int> cu = continuity(u);
  std::vector<int> cv = continuity(v);
  std::vector<double> ku(u->knot(), u->knot() + u->knot_count());
  std::vector<double> kv(v->knot(), v->knot() + v->knot_count());
  return dcurve->segment_by_isolines(surface, u->knot_count(), ku.data(), cu.data(), v->knot_count(), kv.data(),
                                     cv.data(), cont, count);
}

bool DS_surface_remeshed_bases(const DS_basis_holder& u, const DS_basis_holder& v, const int* elem_counts,
                               int domain_dim, DS_bspline_basis_func** out_u, DS_bspline_basis_func** out_v)
{
  *out_u = nullptr;
  *out_v = nullptr;
  if (domain_dim != 2 || !elem_counts || elem_counts[0] < 1 || elem_counts[1] < 1)
    return false;
  auto* remeshedU = static_cast<DS_bspline_basis_func*>(u.basis()->make_remeshed(elem_counts[0]));
  auto* remeshedV = static_cast<DS_bspline_basis_func*>(v.basis()->make_remeshed(elem_counts[1]));
  if (!remeshedU || !remeshedV)
  {
    delete remeshedU;
    delete remeshedV;
    return false;
  }
  *out_u = remeshedU;
  *out_v = remeshedV;
  return true;
}
