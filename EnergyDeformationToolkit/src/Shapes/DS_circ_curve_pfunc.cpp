#include "DS_circ_curve_pfunc.h"
#include "DS_bspline_basis_func.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSCurveShapeCommon.h"
#include "DSErrorBlock.h"
#include "DSGaussLegendre.h"
#include "DSGeometryUtilities.h"
#include "DSShapeMath.h"
#include "DSSupportCalls.h"
#include "DSTolerances.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr double kCircTwoPi = 6.2831853071796;

// Rows of the ellipse basis (1, cos t, sin t) and its derivatives for order 0..3.
void circ_basis_row(int order, double t, double* row)
{
  const double c = std::cos(t);
  const double s = std::sin(t);
  switch (order)
  {
  case 0: row[0] = 1.0; row[1] = c; row[2] = s; break;
  case 1: row[0] = 0.0; row[1] = -s; row[2] = c; break;
  case 2: row[0] = 0.0; row[1] = -c; row[2] = -s; break;
  default: row[0] = 0.0; row[1] = s; row[2] = -c; break;
  }
}
} // namespace

DS_circ_curve_pfunc::DS_circ_curve_pfunc(int image_dim, int elem_count, int interior_state, int ntgrl_degree,
                                         const double* dof_vec, double start_angle, double end_angle)
    : DS_pfunc(ds_cir, dof_vec, dof_vec, image_dim, 1, 3, elem_count, 3, ntgrl_degree / 2 + 1, interior_state,
               ntgrl_degree)
{
  m_deriv_count = 4;
  if (start_angle > end_angle)
    std::swap(start_angle, end_angle);
  m_start_angle = start_angle < 0.0 ? 0.0 : start_angle;
  m_end_angle = end_angle > kCircTwoPi ? kCircTwoPi : end_angle;
  init_quadrature();
}

DS_circ_curve_pfunc::DS_circ_curve_pfunc(const DS_circ_curve_pfunc& iOther)
    : DS_pfunc(iOther), m_start_angle(iOther.m_start_angle), m_end_angle(iOther.m_end_angle)
{
}

DS_circ_curve_pfunc& DS_circ_curve_pfunc::operator=(const DS_circ_curve_pfunc& iOther)
{
  if (this != &iOther)
  {
    DS_pfunc::operator=(iOther);
    m_start_angle = iOther.m_start_angle;
    m_end_angle = iOther.m_end_angle;
  }
  return *this;
}

DS_circ_curve_pfunc::~DS_circ_curve_pfunc() = default;

DS_pfunc* DS_circ_curve_pfunc::make_patch_pfunc(const double*, const double*, int)
{
  return nullptr;
}

DS_pfunc* DS_circ_curve_pfunc::copy()
{
  return new DS_circ_curve_pfunc(*this);
}

DS_pfunc* DS_circ_curve_pfunc::make_remeshed_copy(int* elem_counts, int domain_dim, double* err, double* def_err)
{
  if (domain_dim != 1 || !elem_counts || elem_counts[0] < 1)
    return nullptr;
  auto* result = static_cast<DS_circ_curve_pfunc*>(copy());
  if (!result)
    return nullptr;
  result->size_arrays(m_image_dim, m_dof_count, m_deriv_count, m_elem_dof_count, m_gauss_count, elem_counts[0]);
  DS_copy_doubles(result->m_dof_vec, m_dof_vec, m_dof_count * m_image_dim);
  DS_copy_doubles(result->m_dof_def, m_dof_def, m_dof_count * m_image_dim);
  result->m_default_state = m_default_state;
  result->m_structure_changed = m_structure_changed;
  result->init_quadrature();
  if (err)
    *err = 0.0;
  if (def_err)
    *def_err = 0.0;
  return result;
}

DS_basis_func* DS_circ_curve_pfunc::get_basis(int)
{
  return nullptr;
}

int DS_circ_curve_pfunc::get_end_cond(int dir) const
{
  if (dir != 0)
    return -1;
  return std::fabs(m_start_angle) < DS_tolerance && std::fabs(m_end_angle - kCircTwoPi) < DS_tolerance ? 2 : 0;
}

void DS_circ_curve_pfunc::set_end_cond(int dir, int end_cond)
{
  if (dir != 0 || end_cond != 2)
    return;
  m_start_angle = 0.0;
  m_end_angle = kCircTwoPi;
}

int DS_circ_curve_pfunc::get_singular(int) const
{
  return 0;
}

void DS_circ_curve_pfunc::set_singular(int, int) {}

int DS_circ_curve_pfunc::elem_dof_map_size(int elem_dof_count) const
{
  return DS_pfunc::elem_dof_map_size(elem_dof_count);
}

int DS_circ_curve_pfunc::basis_table_size(int deriv_count, int elem_dof_count, int gauss_count) const
{
  return DS_pfunc::basis_table_size(deriv_count, elem_dof_count, gauss_count);
}

double* DS_circ_curve_pfunc::elem_basis_table(int elem, int levels)
{
  double pts[DS_GAUSS_MAX_POINTS];
  elem_gauss_pts(elem, pts);
  const int size = basis_table_size(m_deriv_count, m_elem_dof_count, m_gauss_count);
  eval_elem_basis(elem, m_gauss_count, levels, m_gauss_count, pts, size, m_elem_basis_buf, 0, nullptr, 0, nullptr);
  return m_elem_basis_buf;
}

void DS_circ_curve_pfunc::init_quadrature()
{
  DS_init_curve_quadrature(m_gauss_count, m_gauss_wts, &m_weights_measure, &m_ref_measure);
}

void DS_circ_curve_pfunc::elem_gauss_pts(int elem, double* out)
{
  const double* x = DS_gauss_abscissae(m_gauss_count);
  if (!x)
    return;
  const double h = (m_end_angle - m_start_angle) / m_elem_count;
  for (int i = 0; i < m_gauss_count; ++i)
    out[i] = m_start_angle + h * (elem + 0.5) + 0.5 * h * x[i];
}

int* DS_circ_curve_pfunc::elem_dofs(int, int* out_count)
{
  for (int i = 0; i < 3; ++i)
    m_elem_dofs_buf[i] = i;
  if (out_count)
    *out_count = 3;
  return m_elem_dofs_buf;
}

int DS_circ_curve_pfunc::eval_elem_basis(int elem, int npts, int levels, int, const double* pts, int out_size,
                                         double* out, int, double*, int, int*)
{
  if (elem < 0 || elem >= m_elem_count)
    return -1;
  const double h = (m_end_angle - m_start_angle) / m_elem_count;
  const double lo = m_start_angle + elem * h - DS_tolerance;
  const double hi = m_start_angle + (elem + 1) * h + DS_tolerance;
  for (int p = 0; p < npts; ++p)
    if (!(pts[p] >= lo && pts[p] <= hi))
      return -1;
  if (levels < 1 || levels > 4 || out_size < levels * npts * 3)
    return 0;
  for (int l = 0; l < levels; ++l)
    for (int p = 0; p < npts; ++p)
      circ_basis_row(l, pts[p], out + (l * npts + p) * 3);
  return 0;
}

int DS_circ_curve_pfunc::eval(int npts, const double* pts, int flags, int out_size, double* out)
{
  const double c = DS_tolerance * 0.001;
  const int orders = flags % 4 + 1;
  const int shapes = flags / 4 ? 2 : 1;
  if (npts < 0 || out_size < shapes * orders * npts * m_image_dim)
    return -1;
  for (int p = 0; p < npts; ++p)
    if (!(pts[p] >= m_start_angle - c && pts[p] <= m_end_angle + c))
      return -1;
  for (int s = 0; s < shapes; ++s)
  {
    const double* dofs = s == 0 ? m_dof_vec : m_dof_def;
    double* block = out + s * orders * npts * m_image_dim;
    for (int l = 0; l < orders; ++l)
      for (int p = 0; p < npts; ++p)
      {
        double row[3];
        circ_basis_row(l, pts[p], row);
        double* o = block + (l * npts + p) * m_image_dim;
        for (int k = 0; k < m_image_dim; ++k)
          o[k] = row[0] * dofs[k] + row[1] * dofs[m_image_dim + k] + row[2] * dofs[2 * m_image_dim + k];
      }
  }
  return 0;
}

void DS_circ_curve_pfunc::sample_normals(double* pts, double* normals)
{
  if (m_image_dim != 3)
    return;
  double t[DS_GAUSS_MAX_POINTS];
  for (int e = 0; e < m_elem_count; ++e)
  {
    elem_gauss_pts(e, t);
    for (int k = 0; k < m_gauss_count; ++k)
    {
      double value[6];
      const double angle = t[k];
      eval(1, &angle, 1, 6, value);
      const int index = (e * m_gauss_count + k) * 3;
      DS_copy_doubles(pts + index, value, 3);
      DS_curve_normal_3d(value + 3, normals + index);
    }
  }
}

int DS_circ_curve_pfunc::split_elem(int, int, const double*)
{
  size_arrays(m_image_dim, m_dof_count, m_deriv_count, m_elem_dof_count, m_gauss_count, 2 * m_elem_count);
  init_quadrature();
  return 0;
}

double DS_circ_curve_pfunc::elevate_degree(int)
{
  return 0.0;
}

int DS_circ_curve_pfunc::extrapolate()
{
  const double grow = 0.05 * (m_end_angle - m_start_angle);
  m_start_angle = std::max(0.0, m_start_angle - grow);
  m_end_angle = std::min(kCircTwoPi, m_end_angle + grow);
  return 0;
}

void DS_circ_curve_pfunc::shift_domain(const double* offset)
{
  double move = offset[0];
  if (m_start_angle + move < 0.0)
    move = -m_start_angle;
  if (m_end_angle + move > kCircTwoPi)
    move = kCircTwoPi - m_end_angle;
  m_start_angle += move;
  m_end_angle += move;
}

int DS_circ_curve_pfunc::scale_domain(double)
{
  return 0;
}

int DS_circ_curve_pfunc::gauss_count_for(int ntgrl_degree) const
{
  return ntgrl_degree / 2 + 1;
}

double DS_circ_curve_pfunc::elem_measure(int) const
{
  return (m_end_angle - m_start_angle) / m_elem_count;
}

int DS_circ_curve_pfunc::eval_scratch_doubles(int) const
{
  return 0;
}

int DS_circ_curve_pfunc::eval_scratch_ints() const
{
  return 0;
}

int DS_circ_curve_pfunc::find_elem(const double* pt, int side) const
{
  return DS_angle_find_elem(m_start_angle, m_end_angle, m_elem_count, pt[0], side);
}

int DS_circ_curve_pfunc::elems_in_box(const double* min_pt, const double* max_pt, int* count, int** list)
{
  if (*list)
    return -1;
  // Bounds outside the range stand for the range's ends.
  const double lo = std::max(min_pt[0], m_start_angle);
  const double hi = std::min(max_pt[0], m_end_angle);
  int i0 = lo <= m_start_angle ? -1 : DS_angle_find_elem(m_start_angle, m_end_angle, m_elem_count, lo, 0);
  int i1 = hi >= m_end_angle ? m_elem_count : DS_angle_find_elem(m_start_angle, m_end_angle, m_elem_count, hi, 1);
  *count = std::max(0, i1 - i0 - 1);
  if (*count == 0)
    return 0;
  DS_error_block(
      [&]() {
        *list = DM_allocate_array<int>(static_cast<size_t>(*count));
        for (int i = 0; i < *count; ++i)
          (*list)[i] = i0 + 1 + i;
      },
      [&]() { *count = 0; });
  return 0;
}

void DS_circ_curve_pfunc::domain_min(double* out) const
{
  out[0] = m_start_angle;
}

void DS_circ_curve_pfunc::domain_max(double* out) const
{
  out[0] = m_end_angle;
}

void DS_circ_curve_pfunc::elem_min(int elem, double* out) const
{
  out[0] = m_start_angle + elem * elem_measure(elem);
}

void DS_circ_curve_pfunc::elem_max(int elem, double* out) const
{
  out[0] = m_start_angle + (elem + 1) * elem_measure(elem);
}

double DS_circ_curve_pfunc::min_elem_size() const
{
  return elem_measure(0);
}

void DS_circ_curve_pfunc::image_box(double* min, double* max) const
{
  for (int c = 0; c < m_image_dim; ++c)
  {
    const double a = m_dof_vec[m_image_dim + c];
    const double b = m_dof_vec[2 * m_image_dim + c];
    const double r = std::sqrt(a * a + b * b);
    min[c] = m_dof_vec[c] - r;
    max[c] = m_dof_vec[c] + r;
  }
}

int DS_circ_curve_pfunc::end_cond_row_count() const
{
  return 0;
}

void DS_circ_curve_pfunc::add_end_cond_rows(DS_energy_eqns*, int*) {}

void DS_circ_curve_pfunc::add_end_cond_rhs(DS_energy_eqns*, int*) {}

double* DS_circ_curve_pfunc::segment_dcurve(DS_pfunc* dcurve, int** cont, int* count)
{
  *count = 0;
  if (!dcurve)
    return nullptr;
  DS_basis_func* basis = dcurve->get_basis(0);
  if (!basis || basis->basis_type() != 1)
    return nullptr;
  auto* bspline = static_cast<DS_bspline_basis_func*>(basis);
  const double first = bspline->knot()[0];
  const double last = bspline->knot()[bspline->knot_count() - 1];
  std::vector<double> params(bspline->knot(), bspline->knot() + bspline->knot_count());
  const double h = elem_measure(0);
  for (int j = 0; j <= m_elem_count; ++j)
  {
    const double t = m_start_angle + j * h;
    if (t > first && t < last)
      params.push_back(t);
  }
  std::sort(params.begin(), params.end());
  std::vector<double> kept;
  for (double t : params)
    if (kept.empty() || !(t - kept.back() < DS_tolerance))
      kept.push_back(t);
  double* result = nullptr;
  DS_error_block(
      [&]() {
        result = DM_allocate_array<double>(kept.size());
        *cont = DM_allocate_array<int>(kept.size());
        for (size_t i = 0; i < kept.size(); ++i)
        {
          result[i] = kept[i];
          (*cont)[i] = 10;
        }
        *count = static_cast<int>(kept.size()) - 1;
      },
      [&]() {
        DM_free(result);
        result = nullptr;
        *cont = nullptr;
        *count = 0;
      });
  return result;
}

double* DS_circ_curve_pfunc::segment_by_isolines(DS_pfunc*, int knot_count_u, double* knot_u, int* cont_u,
                                                 int knot_count_v, double* knot_v, int* cont_v, int** xsect_cont,
                                                 int* seg_count)
{
  struct Cut
  {
    double angle;
    int cont;
  };
  std::vector<Cut> cuts;
  const double h = elem_measure(0);
  for (int j = 0; j <= m_elem_count; ++j)
    cuts.push_back({m_start_angle + j * h, 10});
  const double c = DS_tolerance * 0.001;
  const int dim = m_image_dim;
  auto addLine = [&](const double* a, const double* b, int cont) {
    double t[2];
    double angle[2];
    double pt[4];
    const int hits = DS_xsect_segment_with_ellipse(a, b, m_dof_vec, m_dof_vec + dim, m_dof_vec + 2 * dim, t, angle, pt);
    for (int i = 0; i < hits && i < 2; ++i)
    {
      double value = std::fmod(angle[i], kCircTwoPi);
      if (value < 0.0)
        value += kCircTwoPi;
      if (value >= m_start_angle - c && value <= m_end_angle + c)
        cuts.push_back({value, cont});
    }
  };
  if (dim == 2)
  {
    for (int i = 0; i < knot_count_u; ++i)
    {
      const double a[2] = {knot_u[i], 0.0};
      const double b[2] = {knot_u[i], 1.0};
      addLine(a, b, cont_u ? cont_u[i] : 10);
    }
    for (int i = 0; i < knot_count_v; ++i)
    {
      const double a[2] = {0.0, knot_v[i]};
      const double b[2] = {1.0, knot_v[i]};
      addLine(a, b, cont_v ? cont_v[i] : 10);
    }
  }
  std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& x, const Cut& y) { return x.angle < y.angle; });
  std::vector<Cut> kept;
  for (const Cut& cut : cuts)
  {
    if (!kept.empty() && cut.angle - kept.back().angle < c)
      kept.back().cont = std::min(kept.back().cont, cut.cont);
    else
      kept.push_back(cut);
  }
  double* result = nullptr;
  *xsect_cont = nullptr;
  *seg_count = 0;
  DS_error_block(
      [&]() {
        result = DM_allocate_array<double>(kept.size());
        *xsect_cont = DM_allocate_array<int>(kept.size());
        for (size_t i = 0; i < kept.size(); ++i)
        {
          result[i] = kept[i].angle;
          (*xsect_cont)[i] = kept[i].cont;
        }
        *seg_count = static_cast<int>(kept.size()) - 1;
      },
      [&]() {
        DM_free(result);
        result = nullptr;
        *xsect_cont = nullptr;
        *seg_count = 0;
      });
  return result;
}

int DS_circ_curve_pfunc::xsect_image_line(const double* p0, const double* p1, double max_dist, double* image_pt,
                                          double* iline_u, double* pfunc_uv)
{
  const int hit = DS_support_xsect_1d(this, p0, p1, max_dist, image_pt, iline_u, pfunc_uv, true);
  if (hit != 1 || !pfunc_uv)
    return hit;
  const double angle = pfunc_uv[0];
  // A hit on the ellipse outside the arc is none.
  if (angle < m_start_angle - DS_tolerance || angle > m_end_angle + DS_tolerance)
    return 0;
  return hit;
}
