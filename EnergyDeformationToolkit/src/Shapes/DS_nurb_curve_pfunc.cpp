#include "DS_nurb_curve_pfunc.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSCurveShapeCommon.h"
#include "DSErrorBlock.h"
#include "DSShapeMath.h"
#include "DSTolerances.h"
#include "DS_bspline_basis_func.h"
#include "DS_bspline_curve_pfunc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Homogeneous control points (w P, w) of count points of dim coordinates.
std::vector<double> nurb_curve_homogeneous(const double* pts, const double* weights, int count, int dim)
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

// Weights of a new basis interpolated at its Greville abscissae among the old basis's.
std::vector<double> nurb_curve_greville_weights(const DS_bspline_basis_func* old_basis, const double* old_weights,
                                                const DS_bspline_basis_func* new_basis)
{
  std::vector<double> oldKnots(static_cast<size_t>(DS_reduced_knot_count(old_basis)));
  DS_reduced_knots(old_basis, oldKnots.data());
  std::vector<double> newKnots(static_cast<size_t>(DS_reduced_knot_count(new_basis)));
  DS_reduced_knots(new_basis, newKnots.data());
  const int oldCount = old_basis->dof_count();
  std::vector<double> oldG(static_cast<size_t>(oldCount));
  for (int i = 0; i < oldCount; ++i)
    oldG[static_cast<size_t>(i)] = DS_greville(old_basis->degree(), oldKnots.data(), i);
  std::vector<double> out(static_cast<size_t>(new_basis->dof_count()), 1.0);
  if (oldCount < 2)
    return out;
  for (int i = 0; i < new_basis->dof_count(); ++i)
  {
    int k = 0;
    double t = 0.0;
    DS_greville_bracket(oldG.data(), oldCount, DS_greville(new_basis->degree(), newKnots.data(), i), &k, &t);
    out[static_cast<size_t>(i)] = old_weights[k - 1] + t * (old_weights[k] - old_weights[k - 1]);
  }
  return out;
}
} // namespace

DS_nurb_curve_pfunc::DS_nurb_curve_pfunc(DS_bspline_basis_func* basis, const double* dof_vec, const double* dof_def,
                                         const double* weight, int image_dim, int interior_state, int ntgrl_degree,
                                         int end_cond)
    : DS_bspline_curve_pfunc(ds_nbc, basis, dof_vec, dof_def, image_dim, interior_state, ntgrl_degree, end_cond)
{
  m_weight_count = m_dof_count;
  m_weight = DM_allocate_array<double>(static_cast<size_t>(m_weight_count > 0 ? m_weight_count : 1));
  for (int i = 0; i < m_weight_count; ++i)
    m_weight[i] = weight ? weight[i] : 1.0;
}

DS_nurb_curve_pfunc::DS_nurb_curve_pfunc(const DS_nurb_curve_pfunc& iOther)
    : DS_bspline_curve_pfunc(iOther), m_weight_count(iOther.m_weight_count)
{
  m_weight = DM_allocate_array<double>(static_cast<size_t>(m_weight_count > 0 ? m_weight_count : 1));
  DS_copy_doubles(m_weight, iOther.m_weight, m_weight_count);
}

DS_nurb_curve_pfunc& DS_nurb_curve_pfunc::operator=(const DS_nurb_curve_pfunc& iOther)
{
  if (this != &iOther)
  {
    DS_bspline_curve_pfunc::operator=(iOther);
    DM_free(m_weight);
    m_weight_count = iOther.m_weight_count;
    m_weight = DM_allocate_array<double>(static_cast<size_t>(m_weight_count > 0 ? m_weight_count : 1));
    DS_copy_doubles(m_weight, iOther.m_weight, m_weight_count);
  }
  return *this;
}

DS_nurb_curve_pfunc::~DS_nurb_curve_pfunc()
{
  DM_free(m_weight);
}

DS_pfunc* DS_nurb_curve_pfunc::make_patch_pfunc(const double* min_pt, const double* max_pt, int refinement)
{
  if (refinement < 1 || find_elem(min_pt, -1) == -1 || find_elem(max_pt, -1) == -1)
    return nullptr;
  auto* basis = static_cast<DS_bspline_basis_func*>(m_holder.basis());
  auto* sub = static_cast<DS_bspline_basis_func*>(basis->make_sub_basis(min_pt[0], max_pt[0], refinement));
  if (!sub)
    return nullptr;
  const std::vector<double> weights = nurb_curve_greville_weights(basis, m_weight, sub);
  const int count = sub->knot_count();
  const int elems = count - 1;
  std::vector<double> knots(static_cast<size_t>(count));
  const double h = (max_pt[0] - min_pt[0]) / elems;
  knots[0] = min_pt[0];
  for (int i = 1; i <= elems; ++i)
    knots[static_cast<size_t>(i)] = knots[static_cast<size_t>(i - 1)] + h;
  auto* respaced = new DS_bspline_basis_func(sub->degree(), sub->dof_count(), count, sub->knot_index(), knots.data());
  delete sub;
  auto* patch = new DS_nurb_curve_pfunc(respaced, nullptr, nullptr, weights.data(), m_image_dim, m_interior_state,
                                        m_ntgrl_degree, 0);
  return fit_patch_pfunc(patch);
}

DS_pfunc* DS_nurb_curve_pfunc::copy()
{
  return new DS_nurb_curve_pfunc(*this);
}

DS_pfunc* DS_nurb_curve_pfunc::make_remeshed_copy(int* elem_counts, int domain_dim, double* err, double* def_err)
{
  if (domain_dim != 1 || !elem_counts || elem_counts[0] < 1)
    return nullptr;
  auto* basis = static_cast<DS_bspline_basis_func*>(m_holder.basis());
  auto* remeshed = static_cast<DS_bspline_basis_func*>(basis->make_remeshed(elem_counts[0]));
  if (!remeshed)
    return nullptr;
  const std::vector<double> weights = nurb_curve_greville_weights(basis, m_weight, remeshed);
  auto* result = new DS_nurb_curve_pfunc(remeshed, nullptr, nullptr, weights.data(), m_image_dim, m_interior_state,
                                         m_ntgrl_degree, m_end_cond);
  return fit_remeshed_copy(result, err, def_err);
}

int DS_nurb_curve_pfunc::elem_dof_map_size(int elem_dof_count) const
{
  return DS_pfunc::elem_dof_map_size(elem_dof_count);
}

int DS_nurb_curve_pfunc::basis_table_size(int deriv_count, int elem_dof_count, int gauss_count) const
{
  return DS_pfunc::basis_table_size(deriv_count, elem_dof_count, gauss_count);
}

double* DS_nurb_curve_pfunc::elem_basis_table(int elem, int levels)
{
  const int order = m_holder.order();
  const int* dofs = elem_dofs(elem, nullptr);
  double weights[64];
  for (int k = 0; k < order && k < 64; ++k)
    weights[k] = m_weight[dofs[k]];
  DS_copy_doubles(m_elem_basis_buf, m_holder.elem_block(elem), 4 * m_gauss_count * order);
  DS_rational_basis(1, std::clamp(levels, 1, 4), m_gauss_count, order, weights, m_elem_basis_buf);
  return m_elem_basis_buf;
}

int* DS_nurb_curve_pfunc::elem_dofs(int elem, int* out_count)
{
  m_holder.basis()->elem_dofs(elem, m_elem_dofs_buf);
  if (out_count)
    *out_count = m_holder.order();
  return m_elem_dofs_buf;
}

int DS_nurb_curve_pfunc::eval_elem_basis(int elem, int npts, int levels, int, const double* pts, int out_size,
                                         double* out, int, double*, int isize, int* iscratch)
{
  if (elem < 0 || elem >= m_elem_count || levels < 1 || levels > 4)
    return -1;
  const int order = m_holder.order();
  if (m_holder.basis()->eval_elem(elem, npts, levels, pts, isize, iscratch, out_size, out) != 0)
    return -1;
  double weights[64];
  for (int k = 0; k < order && k < 64; ++k)
    weights[k] = m_weight[iscratch[k]];
  DS_rational_basis(1, levels, npts, order, weights, out);
  return 0;
}

int DS_nurb_curve_pfunc::split_elem(int elem, int, const double* at)
{
  if (elem < 0 || elem >= m_elem_count || (at && (!std::isfinite(at[0]) || find_elem(at, -1) != elem)))
    return -1;
  auto* basis = static_cast<DS_bspline_basis_func*>(m_holder.basis());
  const int degree = basis->degree();
  const int d = basis->knot_index()[basis->first_knot() + elem] + 1;
  const double u = at ? at[0] : 0.5 * (basis->elem_start(elem) + basis->elem_end(elem));
  std::vector<double> reduced(static_cast<size_t>(DS_reduced_knot_count(basis)));
  DS_reduced_knots(basis, reduced.data());
  if (basis->insert_knot(elem, at) != 0)
    return -1;
  m_structure_changed = 1;
  const int n = m_dof_count;
  const int hdim = m_image_dim + 1;
  const std::vector<double> curH = nurb_curve_homogeneous(m_dof_vec, m_weight, n, m_image_dim);
  const std::vector<double> defH = nurb_curve_homogeneous(m_dof_def, m_weight, n, m_image_dim);
  std::vector<double> cur(static_cast<size_t>((n + 1) * hdim));
  std::vector<double> def(static_cast<size_t>((n + 1) * hdim));
  DS_boehm_insert(degree, reduced.data(), d, u, hdim, n, curH.data(), cur.data());
  DS_boehm_insert(degree, reduced.data(), d, u, hdim, n, defH.data(), def.data());
  size_arrays(m_image_dim, n + 1, m_deriv_count, m_elem_dof_count, m_gauss_count, m_elem_count + 1);
  DM_free(m_weight);
  m_weight = nullptr;
  m_weight_count = 0;
  m_weight = DM_allocate_array<double>(static_cast<size_t>(n + 1));
  m_weight_count = n + 1;
  for (int i = 0; i <= n; ++i)
  {
    const double w = cur[static_cast<size_t>(i * hdim + m_image_dim)];
    m_weight[i] = w;
    for (int c = 0; c < m_image_dim; ++c)
    {
      m_dof_vec[i * m_image_dim + c] = cur[static_cast<size_t>(i * hdim + c)] / w;
      m_dof_def[i * m_image_dim + c] = def[static_cast<size_t>(i * hdim + c)] / w;
    }
  }
  m_holder.set_basis(basis, m_gauss_count);
  init_quadrature();
  return 0;
}

double DS_nurb_curve_pfunc::elevate_degree(int cont_flag)
{
  m_structure_changed = 1;
  auto* basis = static_cast<DS_bspline_basis_func*>(m_holder.basis());
  const int n = m_dof_count;
  const int hdim = m_image_dim + 1;
  const std::vector<double> curH = nurb_curve_homogeneous(m_dof_vec, m_weight, n, m_image_dim);
  const std::vector<double> defH = nurb_curve_homogeneous(m_dof_def, m_weight, n, m_image_dim);
  DS_bspline_curve_pfunc before(static_cast<DS_bspline_basis_func*>(basis->copy()), curH.data(), defH.data(), hdim,
                                m_interior_state, m_ntgrl_degree, m_end_cond);
  basis->elevate_degree(cont_flag);
  m_ntgrl_degree = std::max(10, std::min(2 * basis->degree(), 79));
  const int gauss = m_ntgrl_degree / 2 + 1;
  m_holder.set_basis(basis, gauss);
  size_arrays(m_image_dim, basis->dof_count(), 4, basis->order(), gauss, basis->elem_count());
  init_quadrature();
  DS_bspline_curve_pfunc after(static_cast<DS_bspline_basis_func*>(basis->copy()), nullptr, nullptr, hdim,
                               m_interior_state, m_ntgrl_degree, m_end_cond);
  after.set_default_state(m_default_state);
  double err = 0.0;
  double def_err = 0.0;
  after.DS_fit_pfunc(&before, nullptr, nullptr, nullptr, &err, &def_err, nullptr, nullptr, nullptr, nullptr);
  m_last_fit_error = err;
  DM_free(m_weight);
  m_weight = nullptr;
  m_weight_count = 0;
  m_weight = DM_allocate_array<double>(static_cast<size_t>(m_dof_count));
  m_weight_count = m_dof_count;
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

int DS_nurb_curve_pfunc::eval_scratch_doubles(int npts) const
{
  return 4 * npts * m_holder.order();
}

