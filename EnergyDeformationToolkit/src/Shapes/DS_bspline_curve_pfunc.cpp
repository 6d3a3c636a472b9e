#include "DS_bspline_curve_pfunc.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSEndConditionRows.h"
#include "DSErrorBlock.h"
#include "DSGaussLegendre.h"
#include "DSCurveShapeCommon.h"
#include "DSShapeMath.h"
#include "DSSupportCalls.h"
#include "DSTolerances.h"
#include "DS_bspline_basis_func.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
int bspline_curve_ntgrl_degree(int degree)
{
  return std::max(10, std::min(2 * degree, 79));
}
} // namespace

DS_bspline_curve_pfunc::DS_bspline_curve_pfunc(DS_bspline_basis_func* basis, const double* dof_vec,
                                               const double* dof_def, int image_dim, int interior_state,
                                               int ntgrl_degree, int end_cond)
    : DS_bspline_curve_pfunc(ds_bsc, basis, dof_vec, dof_def, image_dim, interior_state, ntgrl_degree, end_cond)
{
}

DS_bspline_curve_pfunc::DS_bspline_curve_pfunc(DS_PFN type_id, DS_bspline_basis_func* basis, const double* dof_vec,
                                               const double* dof_def, int image_dim, int interior_state,
                                               int ntgrl_degree, int end_cond)
    : DS_pfunc(type_id, dof_vec, dof_def, image_dim, 1, basis ? basis->dof_count() : 0,
               basis ? basis->elem_count() : 0, basis ? basis->order() : 0, ntgrl_degree / 2 + 1, interior_state,
               ntgrl_degree),
      m_holder(basis, ntgrl_degree / 2 + 1), m_end_cond(end_cond)
{
  m_deriv_count = 4;
  init_quadrature();
  point_buffers_at_holder();
}

DS_bspline_curve_pfunc::DS_bspline_curve_pfunc(const DS_bspline_curve_pfunc& iOther)
    : DS_pfunc(iOther), m_holder(iOther.m_holder), m_end_cond(iOther.m_end_cond)
{
  point_buffers_at_holder();
}

void DS_bspline_curve_pfunc::point_buffers_at_holder()
{
  if (m_type_id != ds_bsc)
    return;
  // Buffers the base made of its own (before the kind's zero sizes were known) are not used.
  DM_free(m_elem_dofs_buf);
  DM_free(m_elem_basis_buf);
  m_elem_dofs_buf = m_holder.elem_dofs();
  m_elem_basis_buf = m_holder.table();
}

DS_bspline_curve_pfunc& DS_bspline_curve_pfunc::operator=(const DS_bspline_curve_pfunc& iOther)
{
  if (this != &iOther)
  {
    if (m_type_id == ds_bsc)
    {
      m_elem_dofs_buf = nullptr;
      m_elem_basis_buf = nullptr;
    }
    DS_pfunc::operator=(iOther);
    m_holder = iOther.m_holder;
    m_end_cond = iOther.m_end_cond;
    point_buffers_at_holder();
  }
  return *this;
}

DS_bspline_curve_pfunc::~DS_bspline_curve_pfunc()
{
  // The polynomial kind's element buffers belong to the holder.
  if (m_type_id != ds_bsc)
    return;
  m_elem_dofs_buf = nullptr;
  m_elem_basis_buf = nullptr;
}

DS_pfunc* DS_bspline_curve_pfunc::make_patch_pfunc(const double* min_pt, const double* max_pt, int refinement)
{
  if (refinement < 1 || find_elem(min_pt, -1) == -1 || find_elem(max_pt, -1) == -1)
    return nullptr;
  auto* basis = static_cast<DS_bspline_basis_func*>(m_holder.basis());
  auto* sub = static_cast<DS_bspline_basis_func*>(basis->make_sub_basis(min_pt[0], max_pt[0], refinement));
  if (!sub)
    return nullptr;
  // Uniform distinct knots over [min, max], multiplicities kept.
  const int count = sub->knot_count();
  std::vector<double> knots(static_cast<size_t>(count));
  const int elems = count - 1;
  for (int i = 0; i < elems; ++i)
    knots[static_cast<size_t>(i)] = min_pt[0] + i * (max_pt[0] - min_pt[0]) / elems;
  knots[static_cast<size_t>(elems)] = max_pt[0];
  auto* respaced = new DS_bspline_basis_func(sub->degree(), sub->dof_count(), count, sub->knot_index(), knots.data());
  delete sub;
  DS_bspline_curve_pfunc* patch = nullptr;
  patch = new DS_bspline_curve_pfunc(respaced, nullptr, nullptr, m_image_dim, m_interior_state, m_ntgrl_degree, 0);
  return fit_patch_pfunc(patch);
}

DS_pfunc* DS_bspline_curve_pfunc::copy()
{
  return new DS_bspline_curve_pfunc(*this);
}

DS_pfunc* DS_bspline_curve_pfunc::make_remeshed_copy(int* elem_counts, int domain_dim, double* err, double* def_err)
{
  if (domain_dim != 1 || !elem_counts || elem_counts[0] < 1)
    return nullptr;
  auto* basis = static_cast<DS_bspline_basis_func*>(m_holder.basis()->make_remeshed(elem_counts[0]));
  if (!basis)
    return nullptr;
  auto* result =
      new DS_bspline_curve_pfunc(basis, nullptr, nullptr, m_image_dim, m_interior_state, m_ntgrl_degree, m_end_cond);
  return fit_remeshed_copy(result, err, def_err);
}

DS_basis_func* DS_bspline_curve_pfunc::get_basis(int dir)
{
  return dir == 0 ? m_holder.basis() : nullptr;
}

int DS_bspline_curve_pfunc::get_end_cond(int dir) const
{
  return dir == 0 ? m_end_cond : -1;
}

void DS_bspline_curve_pfunc::set_end_cond(int dir, int end_cond)
{
  if (dir == 0)
    m_end_cond = end_cond;
}

int DS_bspline_curve_pfunc::get_singular(int) const
{
  return 0;
}

void DS_bspline_curve_pfunc::set_singular(int, int) {}

int DS_bspline_curve_pfunc::elem_dof_map_size(int) const
{
  return 0;
}

int DS_bspline_curve_pfunc::basis_table_size(int, int, int) const
{
  return 0;
}

double* DS_bspline_curve_pfunc::elem_basis_table(int elem, int)
{
  m_elem_basis_buf = m_holder.elem_block(elem);
  return m_elem_basis_buf;
}

void DS_bspline_curve_pfunc::init_quadrature()
{
  DS_init_curve_quadrature(m_gauss_count, m_gauss_wts, &m_weights_measure, &m_ref_measure);
}

void DS_bspline_curve_pfunc::elem_gauss_pts(int elem, double* out)
{
  m_holder.elem_gauss_pts(elem);
  DS_copy_doubles(out, m_holder.gauss_pts(), m_gauss_count);
}

int* DS_bspline_curve_pfunc::elem_dofs(int elem, int* out_count)
{
  m_holder.basis()->elem_dofs(elem, m_holder.elem_dofs());
  if (out_count)
    *out_count = m_holder.order();
  return m_holder.elem_dofs();
}

int DS_bspline_curve_pfunc::eval_elem_basis(int elem, int npts, int levels, int, const double* pts, int out_size,
                                            double* out, int, double*, int isize, int* iscratch)
{
  if (elem < 0 || elem >= m_elem_count)
    return -1;
  return m_holder.basis()->eval_elem(elem, npts, levels, pts, isize, iscratch, out_size, out);
}

void DS_bspline_curve_pfunc::sample_normals(double* pts, double* normals)
{
  if (m_image_dim != 3)
    return;
  const int order = m_holder.order();
  for (int e = 0; e < m_elem_count; ++e)
  {
    const double* block = elem_basis_table(e, 2);
    const int* dofs = elem_dofs(e, nullptr);
    for (int k = 0; k < m_gauss_count; ++k)
    {
      double c[3] = {0.0, 0.0, 0.0};
      double d[3] = {0.0, 0.0, 0.0};
      for (int j = 0; j < order; ++j)
      {
        const double* p = m_dof_vec + dofs[j] * 3;
        const double n0 = block[k * order + j];
        const double n1 = block[(m_gauss_count + k) * order + j];
        for (int i = 0; i < 3; ++i)
        {
          c[i] += n0 * p[i];
          d[i] += n1 * p[i];
        }
      }
      const int index = (e * m_gauss_count + k) * 3;
      DS_copy_doubles(pts + index, c, 3);
      DS_curve_normal_3d(d, normals + index);
    }
  }
}

int DS_bspline_curve_pfunc::split_elem(int elem, int, const double* at)
{
  if (elem < 0 || elem >= m_elem_count || (at && find_elem(at, -1) != elem))
    return -1;
  if (at && !std::isfinite(at[0]))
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
  std::vector<double> cur(static_cast<size_t>((n + 1) * m_image_dim));
  std::vector<double> def(static_cast<size_t>((n + 1) * m_image_dim));
  DS_boehm_insert(degree, reduced.data(), d, u, m_image_dim, n, m_dof_vec, cur.data());
  DS_boehm_insert(degree, reduced.data(), d, u, m_image_dim, n, m_dof_def, def.data());
  m_elem_dofs_buf = nullptr;
  m_elem_basis_buf = nullptr;
  size_arrays(m_image_dim, n + 1, m_deriv_count, m_elem_dof_count, m_gauss_count, m_elem_count + 1);
  DS_copy_doubles(m_dof_vec, cur.data(), (n + 1) * m_image_dim);
  DS_copy_doubles(m_dof_def, def.data(), (n + 1) * m_image_dim);
  m_holder.split_elem_tables(elem, m_gauss_count);
  point_buffers_at_holder();
  init_quadrature();
  return 0;
}

double DS_bspline_curve_pfunc::elevate_degree(int cont_flag)
{
  m_structure_changed = 1;
  DS_pfunc* before = copy();
  auto* basis = static_cast<DS_bspline_basis_func*>(m_holder.basis());
  basis->elevate_degree(cont_flag);
  m_ntgrl_degree = bspline_curve_ntgrl_degree(basis->degree());
  const int gauss = m_ntgrl_degree / 2 + 1;
  m_elem_dofs_buf = nullptr;
  m_elem_basis_buf = nullptr;
  m_holder.set_basis(basis, gauss);
  size_arrays(m_image_dim, basis->dof_count(), 4, basis->order(), gauss, basis->elem_count());
  point_buffers_at_holder();
  init_quadrature();
  double err = 0.0;
  double def_err = 0.0;
  DS_fit_pfunc(before, nullptr, nullptr, nullptr, &err, &def_err, nullptr, nullptr, nullptr, nullptr);
  m_last_fit_error = err;
  delete before;
  return m_last_fit_error;
}

int DS_bspline_curve_pfunc::extrapolate()
{
  if (m_end_cond != 0)
    return -1;
  DS_pfunc* before = copy();
  double a = 0.0;
  double b = 0.0;
  domain_min(&a);
  domain_max(&b);
  auto* basis = static_cast<DS_bspline_basis_func*>(m_holder.basis());
  basis->extend_ends(3);
  m_structure_changed = 1;
  m_holder.set_basis(basis, m_gauss_count);
  if (m_type_id == ds_bsc)
  {
    m_elem_dofs_buf = m_holder.elem_dofs();
    m_elem_basis_buf = m_holder.table();
  }
  double err = 0.0;
  double def_err = 0.0;
  DS_fit_pfunc(before, nullptr, &a, &b, &err, &def_err, nullptr, nullptr, nullptr, nullptr);
  m_last_fit_error = err;
  delete before;
  return 0;
}

void DS_bspline_curve_pfunc::shift_domain(const double* offset)
{
  if (offset[0] != 0.0)
    m_holder.shift(offset[0]);
}

int DS_bspline_curve_pfunc::scale_domain(double factor)
{
  return m_holder.scale(factor);
}

int DS_bspline_curve_pfunc::gauss_count_for(int ntgrl_degree) const
{
  return ntgrl_degree / 2 + 1;
}

double DS_bspline_curve_pfunc::elem_measure(int elem) const
{
  return m_holder.basis()->elem_size(elem);
}

int DS_bspline_curve_pfunc::eval_scratch_doubles(int) const
{
  return 0;
}

int DS_bspline_curve_pfunc::eval_scratch_ints() const
{
  return m_holder.order();
}

int DS_bspline_curve_pfunc::find_elem(const double* pt, int side) const
{
  if (!std::isfinite(pt[0]))
    return -1;
  return m_holder.basis()->find_elem(pt[0], side);
}

void DS_bspline_curve_pfunc::domain_min(double* out) const
{
  out[0] = m_holder.basis()->elem_start(0);
}

void DS_bspline_curve_pfunc::domain_max(double* out) const
{
  out[0] = m_holder.basis()->elem_end(m_elem_count - 1);
}

void DS_bspline_curve_pfunc::elem_min(int elem, double* out) const
{
  out[0] = m_holder.basis()->elem_start(elem);
}

void DS_bspline_curve_pfunc::elem_max(int elem, double* out) const
{
  out[0] = m_holder.basis()->elem_end(elem);
}

double DS_bspline_curve_pfunc::min_elem_size() const
{
  double smallest = 0.0;
  for (int e = 0; e < m_elem_count; ++e)
  {
    const double size = m_holder.basis()->elem_size(e);
    if (e == 0 || size < smallest)
      smallest = size;
  }
  return smallest;
}


int DS_bspline_curve_pfunc::end_cond_row_count() const
{
  int rows = m_end_cond == 1 ? 1 : (m_end_cond == 2 ? 2 : 0);
  if (m_interior_state == 1)
    rows += DS_curve_c0_knots(static_cast<const DS_bspline_basis_func*>(m_holder.basis()), nullptr);
  return rows;
}


void DS_bspline_curve_pfunc::add_end_cond_rows(DS_energy_eqns* eqns, int* row)
{
  DS_curve_end_rows(this, m_end_cond, m_interior_state, eqns, row, 1);
}

void DS_bspline_curve_pfunc::add_end_cond_rhs(DS_energy_eqns* eqns, int* row)
{
  DS_curve_end_rows(this, m_end_cond, m_interior_state, eqns, row, 0);
}

double* DS_bspline_curve_pfunc::segment_dcurve(DS_pfunc* dcurve, int** cont, int* count)
{
  *count = 0;
  DS_basis_func* other = dcurve ? dcurve->get_basis(0) : nullptr;
  auto* basis = static_cast<DS_bspline_basis_func*>(m_holder.basis());
  if (!other || other->basis_type() != 1 || basis->basis_type() != 1)
    return nullptr;
  const int knots = basis->knot_count();
  std::vector<int> continuity(static_cast<size_t>(knots));
  continuity[0] = basis->cont_at_elem_start(0);
  for (int i = 0; i + 1 < knots; ++i)
    continuity[static_cast<size_t>(i + 1)] = basis->cont_at_elem_end(i);
  std::vector<double> knotValues(basis->knot(), basis->knot() + knots);
  return dcurve->segment_by_isolines(this, knots, knotValues.data(), continuity.data(), 0, nullptr, nullptr, cont,
                                     count);
}

double* DS_bspline_curve_pfunc::segment_by_isolines(DS_pfunc* host, int knot_count_u, double* knot_u, int* cont_u,
                                                    int knot_count_v, double* knot_v, int* cont_v, int** xsect_cont,
                                                    int* seg_count)
{
  return DS_support_segmentation(this, nullptr, host, knot_count_u, knot_u, cont_u, knot_count_v, knot_v, cont_v,
                                 xsect_cont, seg_count);
}

int DS_bspline_curve_pfunc::xsect_image_line(const double* p0, const double* p1, double max_dist, double* image_pt,
                                             double* iline_u, double* pfunc_uv)
{
  return DS_support_xsect_1d(this, p0, p1, max_dist, image_pt, iline_u, pfunc_uv, false);
}
