#include "DS_bspline_surface_pfunc.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSEndConditionRows.h"
#include "DSErrorBlock.h"
#include "DSGaussLegendre.h"
#include "DSShapeMath.h"
#include "DSSupportCalls.h"
#include "DSSurfaceShapeCommon.h"
#include "DSTolerances.h"
#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
DS_bspline_basis_func* surf_basis(const DS_basis_holder& holder)
{
  return static_cast<DS_bspline_basis_func*>(holder.basis());
}
} // namespace

DS_bspline_surface_pfunc::DS_bspline_surface_pfunc(DS_bspline_basis_func* basis_u, DS_bspline_basis_func* basis_v,
                                                   const double* dof_vec, const double* dof_def, int image_dim,
                                                   int interior_state, int ntgrl_degree, int end_cond_u,
                                                   int singular_u, int end_cond_v, int singular_v)
    : DS_bspline_surface_pfunc(ds_bss, basis_u, basis_v, dof_vec, dof_def, image_dim, interior_state, ntgrl_degree,
                               end_cond_u, singular_u, end_cond_v, singular_v)
{
}

DS_bspline_surface_pfunc::DS_bspline_surface_pfunc(DS_PFN type_id, DS_bspline_basis_func* basis_u,
                                                   DS_bspline_basis_func* basis_v, const double* dof_vec,
                                                   const double* dof_def, int image_dim, int interior_state,
                                                   int ntgrl_degree, int end_cond_u, int singular_u, int end_cond_v,
                                                   int singular_v)
    : DS_pfunc(type_id, dof_vec, dof_def, image_dim, 2, basis_u->dof_count() * basis_v->dof_count(),
               basis_u->elem_count() * basis_v->elem_count(), basis_u->order() * basis_v->order(),
               (ntgrl_degree / 2 + 1) * (ntgrl_degree / 2 + 1), interior_state, ntgrl_degree),
      m_holder_u(basis_u, ntgrl_degree / 2 + 1), m_end_cond_u(end_cond_u), m_singular_u(singular_u),
      m_holder_v(basis_v, ntgrl_degree / 2 + 1), m_end_cond_v(end_cond_v), m_singular_v(singular_v)
{
  m_deriv_count = 10;
  init_quadrature();
}

DS_bspline_surface_pfunc::DS_bspline_surface_pfunc(const DS_bspline_surface_pfunc& iOther)
    : DS_pfunc(iOther), m_holder_u(iOther.m_holder_u), m_end_cond_u(iOther.m_end_cond_u),
      m_singular_u(iOther.m_singular_u), m_holder_v(iOther.m_holder_v), m_end_cond_v(iOther.m_end_cond_v),
      m_singular_v(iOther.m_singular_v)
{
}

DS_bspline_surface_pfunc& DS_bspline_surface_pfunc::operator=(const DS_bspline_surface_pfunc& iOther)
{
  if (this != &iOther)
  {
    DS_pfunc::operator=(iOther);
    m_holder_u = iOther.m_holder_u;
    m_holder_v = iOther.m_holder_v;
    m_end_cond_u = iOther.m_end_cond_u;
    m_end_cond_v = iOther.m_end_cond_v;
    m_singular_u = iOther.m_singular_u;
    m_singular_v = iOther.m_singular_v;
  }
  return *this;
}

DS_bspline_surface_pfunc::~DS_bspline_surface_pfunc() = default;

DS_pfunc* DS_bspline_surface_pfunc::make_patch_pfunc(const double* min_pt, const double* max_pt, int refinement)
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
  auto* patch = new DS_bspline_surface_pfunc(subU, subV, nullptr, nullptr, m_image_dim, m_interior_state,
                                             m_ntgrl_degree, 0, 0, 0, 0);
  return fit_patch_pfunc(patch);
}

DS_pfunc* DS_bspline_surface_pfunc::copy()
{
  return new DS_bspline_surface_pfunc(*this);
}

DS_pfunc* DS_bspline_surface_pfunc::make_remeshed_copy(int* elem_counts, int domain_dim, double* err, double* def_err)
{
  DS_bspline_basis_func* u = nullptr;
  DS_bspline_basis_func* v = nullptr;
  if (!DS_surface_remeshed_bases(m_holder_u, m_holder_v, elem_counts, domain_dim, &u, &v))
    return nullptr;
  auto* result = new DS_bspline_surface_pfunc(u, v, nullptr, nullptr, m_image_dim, m_interior_state, m_ntgrl_degree,
                                              m_end_cond_u, m_singular_u, m_end_cond_v, m_singular_v);
  return fit_remeshed_copy(result, err, def_err);
}

DS_basis_func* DS_bspline_surface_pfunc::get_basis(int dir)
{
  return dir == 0 ? m_holder_u.basis() : (dir == 1 ? m_holder_v.basis() : nullptr);
}

int DS_bspline_surface_pfunc::get_end_cond(int dir) const
{
  return dir == 0 ? m_end_cond_u : (dir == 1 ? m_end_cond_v : -1);
}

void DS_bspline_surface_pfunc::set_end_cond(int dir, int end_cond)
{
  if (dir == 0)
    m_end_cond_u = end_cond;
  else if (dir == 1)
    m_end_cond_v = end_cond;
}

int DS_bspline_surface_pfunc::get_singular(int dir) const
{
  return dir == 0 ? m_singular_u : (dir == 1 ? m_singular_v : -1);
}

void DS_bspline_surface_pfunc::set_singular(int dir, int singular)
{
  if (dir == 0)
    m_singular_u = singular;
  else if (dir == 1)
    m_singular_v = singular;
}

int DS_bspline_surface_pfunc::elem_dof_map_size(int elem_dof_count) const
{
  return DS_pfunc::elem_dof_map_size(elem_dof_count);
}

int DS_bspline_surface_pfunc::basis_table_size(int deriv_count, int elem_dof_count, int gauss_count) const
{
  return DS_pfunc::basis_table_size(deriv_count, elem_dof_count, gauss_count);
}

double* DS_bspline_surface_pfunc::elem_basis_table(int elem, int levels)
{
  const int ev = m_holder_v.elem_count();
  const int n = m_holder_u.gauss_count();
  DS_tensor_blocks(std::clamp(levels, 1, 4), n, m_holder_u.order(), m_holder_u.elem_block(elem / ev), n,
                   m_holder_v.order(), m_holder_v.elem_block(elem % ev), m_elem_basis_buf);
  elem_dofs(elem, nullptr);
  return m_elem_basis_buf;
}

void DS_bspline_surface_pfunc::init_quadrature()
{
  DS_init_surface_quadrature(m_holder_u.gauss_count(), m_gauss_wts, &m_weights_measure, &m_ref_measure);
}

void DS_bspline_surface_pfunc::elem_gauss_pts(int elem, double* out)
{
  const int ev = m_holder_v.elem_count();
  m_holder_u.elem_gauss_pts(elem / ev);
  m_holder_v.elem_gauss_pts(elem % ev);
  const int n = m_holder_u.gauss_count();
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      out[i * n + j] = m_holder_u.gauss_pts()[i];
      out[n * n + i * n + j] = m_holder_v.gauss_pts()[j];
    }
}

int* DS_bspline_surface_pfunc::elem_dofs(int elem, int* out_count)
{
  const int ev = m_holder_v.elem_count();
  m_holder_u.basis()->elem_dofs(elem / ev, m_holder_u.elem_dofs());
  m_holder_v.basis()->elem_dofs(elem % ev, m_holder_v.elem_dofs());
  const int nv = m_holder_v.basis()->dof_count();
  DS_tensor_dofs(m_holder_u.order(), m_holder_u.elem_dofs(), m_holder_v.order(), m_holder_v.elem_dofs(), nv,
                 m_elem_dofs_buf);
  if (out_count)
    *out_count = m_elem_dof_count;
  return m_elem_dofs_buf;
}

int DS_bspline_surface_pfunc::eval_elem_basis(int elem, int npts, int levels, int stride, const double* pts,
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
  return 0;
}

void DS_bspline_surface_pfunc::sample_normals(double* pts, double* normals)
{
  if (m_image_dim != 3)
    return;
  for (int e = 0; e < m_elem_count; ++e)
  {
    const double* table = elem_basis_table(e, 2);
    DS_surface_sample_normals(m_gauss_count, m_elem_dof_count, m_elem_dofs_buf, table, m_dof_vec,
                              pts + e * m_gauss_count * 3, normals + e * m_gauss_count * 3);
  }
}

int DS_bspline_surface_pfunc::split_elem(int elem, int type, const double* at)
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
    auto* basis = surf_basis(holder);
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
    std::vector<double> cur(static_cast<size_t>(newCount * m_image_dim));
    std::vector<double> def(static_cast<size_t>(newCount * m_image_dim));
    DS_surface_boehm(dir, basis->degree(), reduced.data(), d, u, m_image_dim, nu, nv, m_dof_vec,
                     cur.data());
    DS_surface_boehm(dir, basis->degree(), reduced.data(), d, u, m_image_dim, nu, nv, m_dof_def, def.data());
    const int newElems = m_elem_count + (dir == 0 ? m_holder_v.elem_count() : m_holder_u.elem_count());
    size_arrays(m_image_dim, newCount, m_deriv_count, m_elem_dof_count, m_gauss_count, newElems);
    DS_copy_doubles(m_dof_vec, cur.data(), newCount * m_image_dim);
    DS_copy_doubles(m_dof_def, def.data(), newCount * m_image_dim);
    holder.set_basis(basis, holder.gauss_count());
    init_quadrature();
  }
  return 0;
}

double DS_bspline_surface_pfunc::elevate_degree(int cont_flag)
{
  m_structure_changed = 1;
  DS_pfunc* before = copy();
  auto* u = surf_basis(m_holder_u);
  auto* v = surf_basis(m_holder_v);
  u->elevate_degree(cont_flag);
  v->elevate_degree(cont_flag);
  m_ntgrl_degree = std::max(10, std::min(2 * std::max(u->degree(), v->degree()), 79));
  const int n = m_ntgrl_degree / 2 + 1;
  m_holder_u.set_basis(u, n);
  m_holder_v.set_basis(v, n);
  size_arrays(m_image_dim, u->dof_count() * v->dof_count(), 10, u->order() * v->order(), n * n,
              u->elem_count() * v->elem_count());
  init_quadrature();
  double err = 0.0;
  double def_err = 0.0;
  DS_fit_pfunc(before, nullptr, nullptr, nullptr, &err, &def_err, nullptr, nullptr, nullptr, nullptr);
  m_last_fit_error = err;
  delete before;
  return m_last_fit_error;
}

int DS_bspline_surface_pfunc::extrapolate()
{
  double lo[2];
  double hi[2];
  domain_min(lo);
  domain_max(hi);
  int extended = 0;
  double err = 0.0;
  for (int dir = 0; dir < 2; ++dir)
  {
    const bool allowed = dir == 0 ? (m_end_cond_u == 0 && m_singular_v == 0) : (m_end_cond_v == 0 && m_singular_u == 0);
    if (!allowed)
      continue;
    DS_basis_holder& holder = dir == 0 ? m_holder_u : m_holder_v;
    const int nu = m_holder_u.basis()->dof_count();
    const int nv = m_holder_v.basis()->dof_count();
    const int rows = dir == 0 ? nu : nv;
    const int width = dir == 0 ? nv : nu;
    const int dim = m_image_dim * width;
    std::vector<double> cur(static_cast<size_t>(rows * dim));
    std::vector<double> def(static_cast<size_t>(rows * dim));
    DS_surface_rows_of(dir, m_image_dim, nu, nv, m_dof_vec, cur.data());
    DS_surface_rows_of(dir, m_image_dim, nu, nv, m_dof_def, def.data());
    auto* basis = surf_basis(holder);
    DS_bspline_curve_pfunc family(static_cast<DS_bspline_basis_func*>(basis->copy()), cur.data(), def.data(), dim,
                                  0, m_ntgrl_degree, 0);
    basis->extend_ends(3 - (dir == 0 ? m_singular_u : m_singular_v));
    DS_bspline_curve_pfunc extended_family(static_cast<DS_bspline_basis_func*>(basis->copy()), nullptr, nullptr, dim, 0,
                                           m_ntgrl_degree, 0);
    extended_family.set_default_state(m_default_state);
    double def_err = 0.0;
    extended_family.DS_fit_pfunc(&family, nullptr, lo + dir, hi + dir, &err, &def_err, nullptr, nullptr, nullptr,
                                 nullptr);
    DS_surface_rows_back(dir, m_image_dim, nu, nv, extended_family.dof_vec(), m_dof_vec);
    DS_surface_rows_back(dir, m_image_dim, nu, nv, extended_family.dof_def(), m_dof_def);
    extended = 1;
  }
  if (!extended)
    return -1;
  m_structure_changed = 1;
  m_holder_u.set_basis(m_holder_u.basis(), m_holder_u.gauss_count());
  m_holder_v.set_basis(m_holder_v.basis(), m_holder_v.gauss_count());
  m_last_fit_error = err;
  return 0;
}

void DS_bspline_surface_pfunc::shift_domain(const double* offset)
{
  if (offset[0] != 0.0)
    m_holder_u.shift(offset[0]);
  if (offset[1] != 0.0)
    m_holder_v.shift(offset[1]);
}

int DS_bspline_surface_pfunc::scale_domain(double factor)
{
  if (!(std::fabs(factor) >= DS_tolerance))
    return -1;
  m_holder_u.scale(factor);
  m_holder_v.scale(factor);
  return 0;
}

int DS_bspline_surface_pfunc::gauss_count_for(int ntgrl_degree) const
{
  return (ntgrl_degree / 2 + 1) * (ntgrl_degree / 2 + 1);
}

double DS_bspline_surface_pfunc::elem_measure(int elem) const
{
  const int ev = m_holder_v.elem_count();
  return m_holder_u.basis()->elem_size(elem / ev) * m_holder_v.basis()->elem_size(elem % ev);
}

int DS_bspline_surface_pfunc::eval_scratch_doubles(int npts) const
{
  return 4 * npts * (m_holder_u.order() + m_holder_v.order());
}

int DS_bspline_surface_pfunc::eval_scratch_ints() const
{
  return m_holder_u.order() + m_holder_v.order();
}

int DS_bspline_surface_pfunc::find_elem(const double* pt, int side) const
{
  if (!std::isfinite(pt[0]) || !std::isfinite(pt[1]))
    return -1;
  const int eu = m_holder_u.basis()->find_elem(pt[0], side);
  const int ev = m_holder_v.basis()->find_elem(pt[1], side);
  return eu == -1 || ev == -1 ? -1 : eu * m_holder_v.elem_count() + ev;
}

void DS_bspline_surface_pfunc::domain_min(double* out) const
{
  out[0] = m_holder_u.basis()->elem_start(0);
  out[1] = m_holder_v.basis()->elem_start(0);
}

void DS_bspline_surface_pfunc::domain_max(double* out) const
{
  out[0] = m_holder_u.basis()->elem_end(m_holder_u.elem_count() - 1);
  out[1] = m_holder_v.basis()->elem_end(m_holder_v.elem_count() - 1);
}

void DS_bspline_surface_pfunc::elem_min(int elem, double* out) const
{
  const int ev = m_holder_v.elem_count();
  out[0] = m_holder_u.basis()->elem_start(elem / ev);
  out[1] = m_holder_v.basis()->elem_start(elem % ev);
}

void DS_bspline_surface_pfunc::elem_max(int elem, double* out) const
{
  const int ev = m_holder_v.elem_count();
  out[0] = m_holder_u.basis()->elem_end(elem / ev);
  out[1] = m_holder_v.basis()->elem_end(elem % ev);
}

double DS_bspline_surface_pfunc::min_elem_size() const
{
  double smallest = -1.0;
  for (const DS_basis_holder* holder : {&m_holder_u, &m_holder_v})
    for (int e = 0; e < holder->elem_count(); ++e)
    {
      const double size = holder->basis()->elem_size(e);
      if (smallest < 0.0 || size < smallest)
        smallest = size;
    }
  return smallest;
}

int DS_bspline_surface_pfunc::end_cond_row_count() const
{
  return DS_surface_end_row_count(surf_basis(m_holder_u), surf_basis(m_holder_v), m_end_cond_u, m_singular_u,
                                  m_end_cond_v, m_singular_v, m_interior_state);
}

void DS_bspline_surface_pfunc::add_end_cond_rows(DS_energy_eqns* eqns, int* row)
{
  DS_surface_end_rows(this, surf_basis(m_holder_u), surf_basis(m_holder_v), m_end_cond_u, m_singular_u, m_end_cond_v,
                      m_singular_v, eqns, row, 1);
}

void DS_bspline_surface_pfunc::add_end_cond_rhs(DS_energy_eqns* eqns, int* row)
{
  DS_surface_end_rows(this, surf_basis(m_holder_u), surf_basis(m_holder_v), m_end_cond_u, m_singular_u, m_end_cond_v,
                      m_singular_v, eqns, row, 0);
}

double* DS_bspline_surface_pfunc::segment_dcurve(DS_pfunc* dcurve, int** cont, int* count)
{
  return DS_surface_segment_dcurve(this, surf_basis(m_holder_u), surf_basis(m_holder_v), dcurve, cont, count);
}

double* DS_bspline_surface_pfunc::segment_by_isolines(DS_pfunc*, int, double*, int*, int, double*, int*,
                                                      int** xsect_cont, int* seg_count)
{
  *xsect_cont = nullptr;
  *seg_count = 0;
  return nullptr;
}

int DS_bspline_surface_pfunc::xsect_image_line(const double* p0, const double* p1, double, double* image_pt,
                                               double* iline_u, double* pfunc_uv)
{
  return DS_support_xsect_2d(this, p0, p1, image_pt, iline_u, pfunc_uv);
}
