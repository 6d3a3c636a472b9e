#include "DS_curve_load.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSGaussLegendre.h"
#include "DSGeometryUtilities.h"
#include "DSElemBasisAt.h"
#include "DSLoadCommon.h"
#include "DSTolerances.h"
#include "DS_energy_eqns.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Integration degrees whose Gauss count the rule tables hold.
int curveLoadDegree(int r)
{
  return std::clamp(r, 0, 2 * DS_GAUSS_MAX_POINTS - 2);
}

int curveLoadSampleCount(int s, int r)
{
  return s > 0 ? s * DS_gauss_count(r) + 2 : 0;
}

int curveLoadDoubleCount(int shapeDofs, int n, int d, int s, int r)
{
  const int samples = curveLoadSampleCount(s, r);
  return (s + 1) + samples * d + samples * n + samples * d + d + d * shapeDofs;
}
} // namespace

DS_curve_load::DS_curve_load(double gain, DS_pfunc* shape, DS_pfunc* src_C_pfunc, DS_pfunc* src_W_pfunc,
                             int seg_count, const double* seg_params, int tag, DS_load* next)
    : DS_load(ds_cld, gain, tag, 4, next), m_src_C_pfunc(src_C_pfunc), m_src_W_pfunc(src_W_pfunc)
{
  if (!shape || !src_C_pfunc || !src_W_pfunc || seg_count < 1 || !seg_params)
  {
    m_type_id = ds_bad_load;
    return;
  }
  const int r = curveLoadDegree(std::max(src_C_pfunc->ntgrl_degree(), src_W_pfunc->ntgrl_degree()));
  size_arrays(shape->dof_count(), shape->elem_dof_count(), shape->image_dim(), seg_count, r);
  if (!m_block)
  {
    m_type_id = ds_bad_load;
    return;
  }
  resize_aux_slots(r * seg_count + 4);
  DS_copy_doubles(m_seg_params, seg_params, seg_count + 1);
  if (rebuild_samples(shape) != 0)
    m_type_id = ds_bad_load;
}

DS_curve_load::DS_curve_load(const DS_curve_load& iOther) : DS_load(iOther), m_lost(iOther.m_lost)
{
  if (iOther.m_src_C_pfunc)
    m_src_C_pfunc = iOther.m_src_C_pfunc->copy();
  if (iOther.m_src_W_pfunc)
    m_src_W_pfunc = iOther.m_src_W_pfunc->copy();
  copy_arrays(iOther);
}

DS_curve_load& DS_curve_load::operator=(const DS_curve_load& iOther)
{
  if (this != &iOther)
  {
    delete m_src_C_pfunc;
    delete m_src_W_pfunc;
    m_src_C_pfunc = iOther.m_src_C_pfunc ? iOther.m_src_C_pfunc->copy() : nullptr;
    m_src_W_pfunc = iOther.m_src_W_pfunc ? iOther.m_src_W_pfunc->copy() : nullptr;
    copy_arrays(iOther);
    m_lost = iOther.m_lost;
    DS_load::operator=(iOther);
  }
  return *this;
}

DS_curve_load::~DS_curve_load()
{
  release_arrays();
  delete m_src_C_pfunc;
  delete m_src_W_pfunc;
}

void DS_curve_load::release_arrays()
{
  DM_free(m_block);
  m_block = nullptr;
  m_seg_params = m_sample_pts = m_sample_basis = m_target_pts = m_last_pick_pt = m_load_vec = nullptr;
  m_sample_elems = nullptr;
  m_shape_dof_count = m_elem_dof_count = m_image_dim = m_ntgrl_degree = m_seg_count = m_sample_count = 0;
}

void DS_curve_load::size_arrays(int shape_dofs, int n, int d, int s, int r)
{
  if (m_block && shape_dofs == m_shape_dof_count && n == m_elem_dof_count && d == m_image_dim && s == m_seg_count &&
      r == m_ntgrl_degree)
    return;
  release_arrays();
  if (shape_dofs <= 0 || n <= 0 || d <= 0 || s <= 0)
    return;
  const int samples = curveLoadSampleCount(s, r);
  const int doubles = curveLoadDoubleCount(shape_dofs, n, d, s, r);
  m_block = DS_load_allocate(sizeof(double) * static_cast<std::size_t>(doubles) + sizeof(int) * samples);
  if (!m_block)
    return;
  DSLoadBlockCarver carver(m_block);
  m_seg_params = carver.take<double>(s + 1);
  m_sample_pts = carver.take<double>(samples * d);
  m_sample_basis = carver.take<double>(samples * n);
  m_target_pts = carver.take<double>(samples * d);
  m_last_pick_pt = carver.take<double>(d);
  m_load_vec = carver.take<double>(d * shape_dofs);
  m_sample_elems = carver.take<int>(samples);
  DS_zero_doubles(m_seg_params, doubles);
  DS_zero_ints(m_sample_elems, samples);
  m_shape_dof_count = shape_dofs;
  m_elem_dof_count = n;
  m_image_dim = d;
  m_seg_count = s;
  m_ntgrl_degree = r;
  m_sample_count = samples;
}

void DS_curve_load::copy_arrays(const DS_curve_load& iOther)
{
  release_arrays();
  if (!iOther.m_block)
    return;
  size_arrays(iOther.m_shape_dof_count, iOther.m_elem_dof_count, iOther.m_image_dim, iOther.m_seg_count,
              iOther.m_ntgrl_degree);
  if (!m_block)
    return;
  DS_copy_doubles(m_seg_params, iOther.m_seg_params,
                  curveLoadDoubleCount(m_shape_dof_count, m_elem_dof_count, m_image_dim, m_seg_count, m_ntgrl_degree));
  DS_copy_ints(m_sample_elems, iOther.m_sample_elems, m_sample_count);
}

int DS_curve_load::rebuild_samples(DS_pfunc* shape)
{
  m_lost = 1;
  if (!m_block || !shape || !m_src_C_pfunc || !m_src_W_pfunc)
    return -1;
  DS_zero_doubles(m_load_vec, m_image_dim * m_shape_dof_count);
  const int m = shape->domain_dim();
  const int n = m_elem_dof_count;
  const int d = m_image_dim;
  if ((m != 1 && m != 2) || m_src_C_pfunc->image_dim() != m || m_src_C_pfunc->domain_dim() != 1 ||
      m_src_W_pfunc->domain_dim() != 1 || m_src_W_pfunc->image_dim() != d || shape->image_dim() != d ||
      shape->elem_dof_count() != n || shape->dof_count() != m_shape_dof_count)
    return -1;
  const int gq = DS_gauss_count(m_ntgrl_degree);
  const double* xi = DS_gauss_abscissae(gq);
  const double* wts = DS_gauss_weights(gq);
  if (!xi || !wts)
    return -1;
  double c0 = 0.0, c1 = 0.0, w0 = 0.0, w1 = 0.0;
  m_src_C_pfunc->domain_min(&c0);
  m_src_C_pfunc->domain_max(&c1);
  m_src_W_pfunc->domain_min(&w0);
  m_src_W_pfunc->domain_max(&w1);
  const double slope = c1 != c0 ? (w1 - w0) / (c1 - c0) : 0.0;
  // One segment's samples: its start (first segment), its Gauss points, its end (last segment).
  std::vector<double> params(static_cast<std::size_t>(gq + 2));
  std::vector<double> mapped(static_cast<std::size_t>(gq + 2));
  std::vector<double> images(static_cast<std::size_t>((gq + 2) * 2));
  std::vector<double> domainPts(static_cast<std::size_t>((gq + 2) * 2));
  const int s = m_seg_count;
  int sample = 0;
  for (int i = 0; i < s; ++i)
  {
    const double a = m_seg_params[i];
    const double b = m_seg_params[i + 1];
    int count = 0;
    if (i == 0)
      params[static_cast<std::size_t>(count++)] = a;
    const int firstGauss = count;
    for (int k = 0; k < gq; ++k)
      params[static_cast<std::size_t>(count++)] = a + (b - a) * (xi[k] + 1.0) / 2.0;
    if (i == s - 1)
      params[static_cast<std::size_t>(count++)] = b;
    for (int k = 0; k < count; ++k)
      mapped[static_cast<std::size_t>(k)] = w0 + (params[static_cast<std::size_t>(k)] - c0) * slope;
    if (m_src_C_pfunc->eval(count, params.data(), 0, count * m, images.data()) != 0 ||
        m_src_W_pfunc->eval(count, mapped.data(), 0, count * d, m_target_pts + sample * d) != 0)
      return -1;
    for (int k = 0; k < count; ++k)
      for (int c = 0; c < m; ++c)
        domainPts[static_cast<std::size_t>(c * count + k)] = images[static_cast<std::size_t>(k * m + c)];
    // The segment lies in one element of the shape: find it away from the segment's ends.
    double probe[2];
    const int probeIndex = count >= 3 ? 1 : 0;
    for (int c = 0; c < m; ++c)
      probe[c] = domainPts[static_cast<std::size_t>(c * count + probeIndex)];
    const int elem = shape->find_elem(probe, -1);
    if (elem < 0)
      return -1;
    const double* table = DS_elem_basis_at(shape, elem, count, 1, domainPts.data());
    if (!table)
      return -1;
    DS_copy_doubles(m_sample_basis + sample * n, table, count * n);
    const int* dofs = shape->elem_dofs(elem, nullptr);
    for (int k = 0; k < count; ++k)
    {
      m_sample_elems[sample + k] = elem;
      if (k < firstGauss || k >= firstGauss + gq)
        continue;
      const double* basis = m_sample_basis + (sample + k) * n;
      const double weight = wts[k - firstGauss] * (b - a) / 2.0 * m_gain;
      double xdef[8];
      if (d > 8)
        return -1;
      DS_sum_load_image(shape->dof_def(), d, dofs, basis, n, xdef);
      const double* target = m_target_pts + (sample + k) * d;
      for (int c = 0; c < d; ++c)
        for (int j = 0; j < n; ++j)
          m_load_vec[c * m_shape_dof_count + dofs[j]] += weight * (target[c] - xdef[c]) * basis[j];
    }
    sample += count;
  }
  refresh_sample_pts(shape);
  m_lost = 0;
  return 0;
}

void DS_curve_load::refresh_sample_pts(DS_pfunc* shape)
{
  if (!m_block || !shape || shape->image_dim() != m_image_dim || shape->elem_dof_count() != m_elem_dof_count)
    return;
  for (int k = 0; k < m_sample_count; ++k)
  {
    const int elem = m_sample_elems[k];
    if (elem < 0 || elem >= shape->elem_count())
      continue;
    const int* dofs = shape->elem_dofs(elem, nullptr);
    DS_sum_load_image(shape->dof_vec(), m_image_dim, dofs, m_sample_basis + k * m_elem_dof_count, m_elem_dof_count,
                      m_sample_pts + k * m_image_dim);
  }
}

DS_load* DS_curve_load::make_copy() const
{
  return new DS_curve_load(*this);
}

double DS_curve_load::dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t)
{
  *out_handle = 0;
  *out_t = 0.0;
  if (!m_block || m_sample_count < 2)
    return -1.0;
  int seg = -1;
  double along = 0.0;
  const double best = DS_line_polyline_dist_sq(p0, p1, m_target_pts, m_sample_count, m_image_dim, out_t, &seg, &along);
  if (seg < 0)
    return -1.0;
  const double* a = m_target_pts + seg * m_image_dim;
  DS_lin_comb(m_image_dim, 1.0 - along, a, along, a + m_image_dim, m_last_pick_pt);
  return best;
}

void DS_curve_load::shift_domain(const double* offset)
{
  if (m_src_C_pfunc && offset)
    m_src_C_pfunc->translate_dofs(offset);
}

int DS_curve_load::scale_domain(double factor)
{
  if (!(std::fabs(factor) >= DS_tolerance))
    return -1;
  const double factors[2] = {factor, factor};
  if (m_src_C_pfunc)
    m_src_C_pfunc->scale_image(factors);
  return 0;
}

void DS_curve_load::add_stiffness(DS_pfunc* shape, DS_energy_eqns* eqns)
{
  // A load whose samples could not be built again contributes nothing.
  if (!m_block || m_lost || !shape || !eqns)
    return;
  const int gq = DS_gauss_count(m_ntgrl_degree);
  const double* wts = DS_gauss_weights(gq);
  const int n = m_elem_dof_count;
  if (!wts || shape->elem_dof_count() != n)
    return;
  for (int i = 0; i < m_seg_count; ++i)
  {
    const double h = (m_seg_params[i + 1] - m_seg_params[i]) / 2.0;
    for (int k = 0; k < gq; ++k)
    {
      const int sample = 1 + i * gq + k;
      const int elem = m_sample_elems[sample];
      if (elem < 0 || elem >= shape->elem_count())
        continue;
      const int* dofs = shape->elem_dofs(elem, nullptr);
      const double* basis = m_sample_basis + sample * n;
      const double a = h * m_gain * wts[k];
      for (int j = 0; j < n; ++j)
        for (int l = j; l < n; ++l)
          eqns->add_stiffness(dofs[j], dofs[l], a * basis[j] * basis[l]);
    }
  }
}

void DS_curve_load::add_load_vector(DS_pfunc*, DS_energy_eqns* eqns, const double*, const double*)
{
  if (!m_block || m_lost || !eqns || eqns->dof_count != m_shape_dof_count)
    return;
  for (int c = 0; c < m_image_dim; ++c)
    for (int k = 0; k < m_shape_dof_count; ++k)
    {
      const double v = m_load_vec[c * m_shape_dof_count + k];
      if (v != 0.0)
        eqns->add_load(k, c, v);
    }
}

int DS_curve_load::cut_again(DS_pfunc* shape)
{
  int* cont = nullptr;
  int count = 0;
  double* params = shape->segment_dcurve(m_src_C_pfunc, &cont, &count);
  int result = -1;
  if (params && count >= 1)
  {
    const int r = curveLoadDegree(
        std::max({m_ntgrl_degree, m_src_W_pfunc ? m_src_W_pfunc->ntgrl_degree() : 0, shape->ntgrl_degree()}));
    size_arrays(shape->dof_count(), shape->elem_dof_count(), shape->image_dim(), count, r);
    if (m_block)
    {
      DS_copy_doubles(m_seg_params, params, count + 1);
      resize_aux_slots(r * count + 4);
      result = 0;
    }
  }
  DM_free(params);
  DM_free(cont);
  return result;
}

int DS_curve_load::update_after_change(DS_pfunc* shape, int hints)
{
  if (!shape || (shape->domain_dim() != 1 && shape->domain_dim() != 2))
    return 0;
  if (hints & DS_HINT_DEFAULT_SET)
    m_gain = 0.0;
  if ((hints & DS_HINT_DOMAIN_CHANGED) && cut_again(shape) != 0)
  {
    // No cut: the old breaks stay and the load rests until the next change.
    m_lost = 1;
    return -1;
  }
  if (hints & (DS_HINT_DEFAULT_SET | DS_HINT_DEFAULT_CLEARED | DS_HINT_DOMAIN_CHANGED))
    return rebuild_samples(shape);
  if (hints & DS_HINT_DOFS_MOVED)
    refresh_sample_pts(shape);
  return 0;
}
