#include "DS_nurb_surface_pfunc.h"
#include "DS_bspline_surface_pfunc.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSEndConditionRows.h"
#include "DSErrorBlock.h"
#include "DSGaussLegendre.h"
#include "DSShapeMath.h"
#include "DSSurfaceShapeCommon.h"
#include "DSTolerances.h"
#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
DS_bspline_basis_func* nurb_surf_basis(const DS_basis_holder& holder)
{
  return static_cast<DS_bspline_basis_func*>(holder.basis());
}

// Homogeneous control points (w P, w).
std::vector<double> nurb_surf_homogeneous(const double* pts, const double* weights, int count, int dim)
{
  std::vector<double> out(static_cast<size_t>(count * (dim + 1)));
  for (int i = 0; i < count; ++i)
  {
    for (int c = 0; c < dim; ++c)
      out[static_cast<size_t>(i * (dim + 1) + c)] = weights[i] * pts[i * dim + c];
    out[static_cast<size_t>(i * (dim + 1) + dim)] = weights[i];
  }
  return out;
}

// Old Greville abscissae of a basis.
std::vector<double> nurb_surf_greville(const DS_bspline_basis_func* basis)
{
  std::vector<double> reduced(static_cast<size_t>(DS_reduced_knot_count(basis)));
  DS_reduced_knots(basis, reduced.data());
  std::vector<double> g(static_cast<size_t>(basis->dof_count()));
  for (int i = 0; i < basis->dof_count(); ++i)
    g[static_cast<size_t>(i)] = DS_greville(basis->degree(), reduced.data(), i);
  return g;
}

// Weights on new bases interpolated bilinearly at their Greville abscissae among the old ones.
std::vector<double> nurb_surf_greville_weights(const DS_bspline_basis_func* old_u, const DS_bspline_basis_func* old_v,
                                               const double* weights, const DS_bspline_basis_func* new_u,
                                               const DS_bspline_basis_func* new_v)
{
  const std::vector<double> gu = nurb_surf_greville(old_u);
  const std::vector<double> gv = nurb_surf_greville(old_v);
  const std::vector<double> hu = nurb_surf_greville(new_u);
  const std::vector<double> hv = nurb_surf_greville(new_v);
  const int nu = static_cast<int>(gu.size());
  const int nv = static_cast<int>(gv.size());
  std::vector<double> out(hu.size() * hv.size(), 1.0);
  if (nu < 2 || nv < 2)
    return out;
  for (size_t i = 0; i < hu.size(); ++i)
    for (size_t j = 0; j < hv.size(); ++j)
    {
      int k = 0;
      int l = 0;
      double t = 0.0;
      double sv = 0.0;
      DS_greville_bracket(gu.data(), nu, hu[i], &k, &t);
      DS_greville_bracket(gv.data(), nv, hv[j], &l, &sv);
      const double w00 = weights[(k - 1) * nv + l - 1];
      const double w10 = weights[k * nv + l - 1];
      const double w01 = weights[(k - 1) * nv + l];
      const double w11 = weights[k * nv + l];
      out[i * hv.size() + j] = w00 + t * (w10 - w00) + sv * (w01 - w00 + t * (w11 - w10 - w01 + w00));
    }
  return out;
}
} // namespace

DS_nurb_surface_pfunc::DS_nurb_surface_pfunc(DS_bspline_basis_func* basis_u, DS_bspline_basis_func* basis_v,
                                             const double* dof_vec, const double* dof_def, const double* weight,
                                             int image_dim, int interior_state, int ntgrl_degree, int end_cond_u,
                                             int singular_u, int end_cond_v, int singular_v)
    : DS_bspline_surface_pfunc(ds_nbs, basis_u, basis_v, dof_vec, dof_def, image_dim, interior_state, ntgrl_degree,
                               end_cond_u, singular_u, end_cond_v, singular_v)
{
  set_weights(weight, m_dof_count);
}

DS_nurb_surface_pfunc::DS_nurb_surface_pfunc(const DS_nurb_surface_pfunc& iOther)
    : DS_bspline_surface_pfunc(iOther)
{
  set_weights(iOther.m_weight, iOther.m_weight_count);
}

DS_nurb_surface_pfunc& DS_nurb_surface_pfunc::operator=(const DS_nurb_surface_pfunc& iOther)
{
  if (this != &iOther)
  {
    DS_bspline_surface_pfunc::operator=(iOther);
    set_weights(iOther.m_weight, iOther.m_weight_count);
  }
  return *this;
}

DS_nurb_surface_pfunc::~DS_nurb_surface_pfunc()
{
  DM_free(m_weight);
}

void DS_nurb_surface_pfunc::set_weights(const double* weight, int count)
{
  DM_free(m_weight);
  m_weight = nullptr;
  m_weight_count = 0;
  m_weight = DM_allocate_array<double>(static_cast<size_t>(count > 0 ? count : 1));
  m_weight_count = count;
  for (int i = 0; i < count; ++i)
    m_weight[i] = weight ? weight[i] : 1.0;
}

DS_pfunc* DS_nurb_surface_pfunc::make_patch_pfunc(const double* min_pt, const double* max_pt, int refinement)
{
  if (refinement < 1 || find_elem(min_pt, -1) == -1 || find_elem(max_pt, -1) == -1)
    return nullptr;
  auto* subU = static_cast<DS_bspline_basis_func*>(m_holder_u.basis()->make_sub_basis(min_pt[0], max_pt[0], refinement));
  auto* subV = static_cast<DS_bspline_basis_func*>(m_holder_v.basis()->make_sub_basis(min_pt[1], max_pt[1], refinement));
  if (!subU || !subV)
  {
    delete subU;
    delete subV;
    return nullptr;
  }
  const std::vector<double> weights = nurb_surf_greville_weights(nurb_surf_basis(m_holder_u), nurb_surf_basis(m_holder_v),
                                                                 m_weight, subU, subV);
  auto* patch = new DS_nurb_surface_pfunc(subU, subV, nullptr, nullptr, weights.data(), m_image_dim, m_interior_state,
                                          m_ntgrl_degree, 0, 0, 0, 0);
  return fit_patch_pfunc(patch);
}

DS_pfunc* DS_nurb_surface_pfunc::copy()
{
  return new DS_nurb_surface_pfunc(*this);
}

DS_pfunc* DS_nurb_surface_pfunc::make_remeshed_copy(int* elem_counts, int domain_dim, double* err, double* def_err)
{
  DS_bspline_basis_func* u = nullptr;
  DS_bspline_basis_func* v = nullptr;
  if (!DS_surface_remeshed_bases(m_holder_u, m_holder_v, elem_counts, domain_dim, &u, &v))
    return nullptr;
  const std::vector<double> weights =
      nurb_surf_greville_weights(nurb_surf_basis(m_holder_u), nurb_surf_basis(m_holder_v), m_weight, u, v);
  auto* result = new DS_nurb_surface_pfunc(u, v, nullptr, nullptr, weights.data(), m_image_dim, m_interior_state,
                                           m_ntgrl_degree, m_end_cond_u, m_singular_u, m_end_cond_v, m_singular_v);
  return fit_remeshed_copy(result, err, def_err);
}

double* DS_nurb_surface_pfunc::elem_basis_table(int elem, int levels)
{
  const int ev = m_holder_v.elem_count();
  const int n = m_holder_u.gauss_count();
  const int level = std::clamp(levels, 1, 4);
  DS_tensor_blocks(level, n, m_holder_u.order(), m_holder_u.elem_block(elem / ev), n, m_holder_v.order(),
                   m_holder_v.elem_block(elem % ev), m_elem_basis_buf);
  elem_dofs(elem, nullptr);
  std::vector<double> weights(static_cast<size_t>(m_elem_dof_count));
  for (int k = 0; k < m_elem_dof_count; ++k)
    weights[static_cast<size_t>(k)] = m_weight[m_elem_dofs_buf[k]];
  DS_rational_basis(2, level, n * n, m_elem_dof_count, weights.data(), m_elem_basis_buf);
  return m_elem_basis_buf;
}

int DS_nurb_surface_pfunc::eval_elem_basis(int elem, int npts, int levels, int stride, const double* pts,
                                              int out_size, double* out, int dsize, double* dscratch, int isize,
                                              int* iscratch)
{
  if (elem < 0 || elem >= m_elem_count || levels < 1 || levels > 4)
    return -1;
  const int ou = m_holder_u.order();
  const int ov = m_holder_v.order();
  if (dsize < 4 * npts * (ou + ov) || isize < ou + ov)
    return -1;
  const int ev = m_holder_v.elem_count();
  double* du = dscratch;
  double* dv = dscratch + 4 * npts * ou;
  if (m_holder_u.basis()->eval_elem(elem / ev, npts, levels, pts, ou, iscratch, 4 * npts * ou, du) != 0 ||
      m_holder_v.basis()->eval_elem(elem % ev, npts, levels, pts + stride, ov, iscratch + ou, 4 * npts * ov, dv) != 0)
    return -1;
  const int blocks[5] = {0, 1, 3, 6, 10};
  if (out_size < blocks[levels] * npts * ou * ov)
    return -1;
  DS_tensor_point_blocks(levels, npts, ou, du, ov, dv, out);
  const int nv = m_holder_v.basis()->dof_count();
  std::vector<double> weights(static_cast<size_t>(ou * ov));
  for (int ku = 0; ku < ou; ++ku)
    for (int kv = 0; kv < ov; ++kv)
      weights[static_cast<size_t>(ku * ov + kv)] = m_weight[iscratch[ku] * nv + iscratch[ou + kv]];
  DS_rational_basis(2, levels, npts, ou * ov, weights.data(), out);
  return 0;
}

int DS_nurb_surface_pfunc::split_elem(int elem, int type, const double* at)
{
  if (elem < 0 || elem >= m_elem_count || (at && find_elem(at, -1) != elem))
    return -1;
  if (type < 0 || type > 2)
    return 0;
  const int ev = m_holder_v.elem_count();
  const int elemU = elem / ev;
  const int elemV = elem % ev;
  for (int dir = 0; dir < 2; ++dir)
  {
    if ((dir == 0 && type == 1) || (dir == 1 && type == 0))
      continue;
    DS_basis_holder& holder = dir == 0 ? m_holder_u : m_holder_v;
    const int e = dir == 0 ? elemU : elemV;
    auto* basis = nurb_surf_basis(holder);
    const int d = basis->knot_index()[basis->first_knot() + e] + 1;
    const double u = at ? at[dir] : 0.5 * (basis->elem_start(e) + basis->elem_end(e));
    std::vector<double> reduced(static_cast<size_t>(DS_reduced_knot_count(basis)));
    DS_reduced_knots(basis, reduced.data());
    const int nu = m_holder_u.basis()->dof_count();
    const int nv = m_holder_v.basis()->dof_count();
    if (basis->insert_knot(e, at ? at + dir : nullptr) != 0)
      continue;
    m_structure_changed = 1;
    const int newCount = dir == 0 ? (nu + 1) * nv : nu * (nv + 1);
    const int hdim = m_image_dim + 1;
    const std::vector<double> curH = nurb_surf_homogeneous(m_dof_vec, m_weight, nu * nv, m_image_dim);
    const std::vector<double> defH = nurb_surf_homogeneous(m_dof_def, m_weight, nu * nv, m_image_dim);
    std::vector<double> curN(static_cast<size_t>(newCount * hdim));
    std::vector<double> defN(static_cast<size_t>(newCount * hdim));
    DS_surface_boehm(dir, basis->degree(), reduced.data(), d, u, hdim, nu, nv, curH.data(), curN.data());
    DS_surface_boehm(dir, basis->degree(), reduced.data(), d, u, hdim, nu, nv, defH.data(), defN.data());
    std::vector<double> weights(static_cast<size_t>(newCount));
    std::vector<double> cur(static_cast<size_t>(newCount * m_image_dim));
    std::vector<double> def(static_cast<size_t>(newCount * m_image_dim));
    for (int i = 0; i < newCount; ++i)
    {
      const double w = curN[static_cast<size_t>(i * hdim + m_image_dim)];
      weights[static_cast<size_t>(i)] = w;
      for (int c = 0; c < m_image_dim; ++c)
      {
        cur[static_cast<size_t>(i * m_image_dim + c)] = curN[static_cast<size_t>(i * hdim + c)] / w;
        def[static_cast<size_t>(i * m_image_dim + c)] = defN[static_cast<size_t>(i * hdim + c)] / w;
      }
    }
    set_weights(weights.data(), newCount);
    const int newElems = m_elem_count + (dir == 0 ? m_holder_v.elem_count() : m_holder_u.elem_count());
    size_arrays(m_image_dim, newCount, m_deriv_count, m_elem_dof_count, m_gauss_count, newElems);
    DS_copy_doubles(m_dof_vec, cur.data(), newCount * m_image_dim);
    DS_copy_doubles(m_dof_def, def.data(), newCount * m_image_dim);
    holder.set_basis(basis, holder.gauss_count());
    init_quadrature();
  }
  return 0;
}

double DS_nurb_surface_pfunc::elevate_degree(int cont_flag)
{
  m_structure_changed = 1;
  auto* u = nurb_surf_basis(m_holder_u);
  auto* v = nurb_surf_basis(m_holder_v);
  const int hdim = m_image_dim + 1;
  const std::vector<double> curH = nurb_surf_homogeneous(m_dof_vec, m_weight, m_dof_count, m_image_dim);
  const std::vector<double> defH = nurb_surf_homogeneous(m_dof_def, m_weight, m_dof_count, m_image_dim);
  DS_bspline_surface_pfunc before(static_cast<DS_bspline_basis_func*>(u->copy()),
                                  static_cast<DS_bspline_basis_func*>(v->copy()), curH.data(), defH.data(), hdim,
                                  m_interior_state, m_ntgrl_degree, m_end_cond_u, m_singular_u, m_end_cond_v,
                                  m_singular_v);
  u->elevate_degree(cont_flag);
  v->elevate_degree(cont_flag);
  m_ntgrl_degree = std::max(10, std::min(2 * std::max(u->degree(), v->degree()), 79));
  const int n = m_ntgrl_degree / 2 + 1;
  m_holder_u.set_basis(u, n);
  m_holder_v.set_basis(v, n);
  size_arrays(m_image_dim, u->dof_count() * v->dof_count(), 10, u->order() * v->order(), n * n,
              u->elem_count() * v->elem_count());
  init_quadrature();
  DS_bspline_surface_pfunc after(static_cast<DS_bspline_basis_func*>(u->copy()),
                                 static_cast<DS_bspline_basis_func*>(v->copy()), nullptr, nullptr, hdim,
                                 m_interior_state, m_ntgrl_degree, m_end_cond_u, m_singular_u, m_end_cond_v,
                                 m_singular_v);
  after.set_default_state(m_default_state);
  double err = 0.0;
  double def_err = 0.0;
  after.DS_fit_pfunc(&before, nullptr, nullptr, nullptr, &err, &def_err, nullptr, nullptr, nullptr, nullptr);
  m_last_fit_error = err;
  set_weights(nullptr, m_dof_count);
  for (int i = 0; i < m_dof_count; ++i)
  {
    const double w = after.dof_vec()[i * hdim + m_image_dim];
    m_weight[i] = w;
    for (int c = 0; c < m_image_dim; ++c)
    {
      m_dof_vec[i * m_image_dim + c] = after.dof_vec()[i * hdim + c] / w;
      m_dof_def[i * m_image_dim + c] = after.dof_def()[i * hdim + c] / w;
    }
  }
  return m_last_fit_error;
}

int DS_nurb_surface_pfunc::extrapolate()
{
  double lo[2];
  double hi[2];
  domain_min(lo);
  domain_max(hi);
  const bool alongU = m_end_cond_u == 0 && m_singular_v == 0;
  const bool alongV = m_end_cond_v == 0 && m_singular_u == 0;
  if (!alongU && !alongV)
    return -1;
  DS_pfunc* before = copy();
  if (alongU)
    nurb_surf_basis(m_holder_u)->extend_ends(3 - m_singular_u);
  if (alongV)
    nurb_surf_basis(m_holder_v)->extend_ends(3 - m_singular_v);
  m_structure_changed = 1;
  m_holder_u.set_basis(m_holder_u.basis(), m_holder_u.gauss_count());
  m_holder_v.set_basis(m_holder_v.basis(), m_holder_v.gauss_count());
  double err = 0.0;
  double def_err = 0.0;
  DS_fit_pfunc(before, nullptr, lo, hi, &err, &def_err, nullptr, nullptr, nullptr, nullptr);
  m_last_fit_error = err;
  delete before;
  return 0;
}

