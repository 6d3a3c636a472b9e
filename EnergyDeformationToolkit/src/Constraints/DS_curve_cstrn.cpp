#include "DS_curve_cstrn.h"

#include "DMErrorFrame.h"
#include "DMJournal.h"
#include "DSErrorBlock.h"
#include "DM_exception.h"
#include "DSArrays.h"
#include "DSElemBasisAt.h"
#include "DSCstrnModel.h"
#include "DSGaussLegendre.h"
#include "DSGeometryUtilities.h"
#include "DSTolerances.h"
#include "DSSegmentCwCurve.h"
#include "DS_bspline_basis_func.h"
#include "DS_energy_eqns.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace
{
// Gauss points per segment for an integration degree.
int curveGaussCount(int ntgrl_degree)
{
  return std::clamp(ntgrl_degree / 2 + 1, 1, DS_GAUSS_MAX_POINTS);
}

bool curveSourceValid(int src_type, const DS_pfunc* c, DS_CW_FUNC cw)
{
  switch (src_type)
  {
  case ds_src_user:
    return (c != nullptr) != (cw != nullptr);
  case ds_src_switchable:
  case ds_src_seam:
    return c && !cw;
  case ds_src_fixed:
    return cw && !c;
  default:
    return false;
  }
}

bool curveParamsValid(int seg_count, const double* params)
{
  if (seg_count < 1 || !params)
    return false;
  for (int k = 0; k <= seg_count; ++k)
    if (!std::isfinite(params[k]) || (k > 0 && params[k] < params[k - 1]))
      return false;
  return true;
}

// The cross derivative Cs_u Pv - Cs_v Pu.
void curveCross(int n, double csU, double csV, const double* pu, const double* pv, double* out)
{
  for (int c = 0; c < n; ++c)
    out[c] = csU * pv[c] - csV * pu[c];
}

// Angle between two image vectors, through the cross product in 3-D.
double curveAngle(int n, const double* a, const double* b)
{
  const double dot = DS_dot(n, a, b);
  if (n == 3)
  {
    double cross[3];
    DS_cross_3d(a, b, cross);
    return std::atan2(DS_size(3, cross), dot);
  }
  return std::atan2(std::sqrt(std::max(DS_size_sq(n, a) * DS_size_sq(n, b) - dot * dot, 0.0)), dot);
}

// The caller's curve function, journaled as a support call when the journal asks for them.
void curveCallFunction(DS_CW_FUNC f, void* data, double s, double* C, double* Cs, double* W, double* Wu, double* Wv,
                       double& dist2)
{
  const bool journal = dm_journal_state == 1 && (dm_journal_cascade & 2) != 0;
  if (journal)
  {
    DM_journal_print_header("\n >>>Calling %s DS_true_edge_eval with 2 input arg values : \n", "support");
    DM_journal_print_ptr_arg("void *", "src_data", data);
    DM_journal_print_double_arg("double", "s", s);
  }
  f(data, s, C, Cs, W, Wu, Wv, dist2);
  if (journal)
  {
    DM_journal_print_header(" <<<Exiting %s DS_true_edge_eval with 6 output arg values : \n", "support");
    DM_journal_print_double_array("double array", "C", 2, C);
    DM_journal_print_double_array("double array", "Cs", 2, Cs);
    DM_journal_print_double_array("double array", "W", 3, W);
    DM_journal_print_double_array("double array", "Wu", 3, Wu);
    DM_journal_print_double_array("double array", "Wv", 3, Wv);
    DM_journal_print_double_arg("double", "dist2", dist2);
  }
}
} // namespace

DS_curve_cstrn::DS_curve_cstrn(DS_dmod* dmod, DS_dmod* parent_dmod, DS_pfunc* src_C_pfunc, DS_pfunc* src_W_pfunc,
                               DS_CW_FUNC src_CW_func, void* src_data, DS_CSTRN_SRC src_type, int seg_count,
                               const double* seg_params, unsigned behavior_in, double tang_gain_in, int tag_in,
                               DS_cstrn* next)
    : DS_cstrn(ds_curve_cstrn, tag_in, src_type, src_data,
               rights_of(src_type) | (behavior_in & DS_CST_SETTABLE) | DS_CST_ON, tang_gain_in, dmod, parent_dmod,
               next)
{
  DS_pfunc* shape = DS_cstrn_model_shape(dmod);
  bool ok = shape && shape->domain_dim() == 2 && curveSourceValid(src_type, src_C_pfunc, src_CW_func) &&
            (src_type != ds_src_seam || DS_cstrn_model_shape(parent_dmod));
  ok = ok && (!src_W_pfunc || src_W_pfunc->image_dim() == shape->image_dim());
  ok = ok && (!src_C_pfunc || src_C_pfunc->image_dim() == shape->domain_dim());
  // A curve that yields no segment has nothing to hold.
  ok = ok && curveParamsValid(seg_count, seg_params);
  if (!ok)
  {
    dmod1 = dmod2 = nullptr;
    this->src_data = nullptr;
    type_id = ds_failed_cstrn;
    this->src_type = ds_failed_cstrn;
    return;
  }
  m_src_C_pfunc = src_C_pfunc;
  m_src_W_pfunc = src_W_pfunc;
  m_src_CW_func = src_CW_func;
  resize(shape->dof_count(), 0, 0, shape->domain_dim(), shape->image_dim(), 40, seg_count);
  if (!m_block || sample_curve_after_cut(seg_params) != 0)
  {
    // The caller keeps both shapes.
    m_src_C_pfunc = m_src_W_pfunc = nullptr;
    m_src_CW_func = nullptr;
    this->src_data = nullptr;
    type_id = ds_failed_cstrn;
    this->src_type = ds_failed_cstrn;
    return;
  }
  if (build_rows() != 0 || eval_shape_on_curve() != 0)
  {
    free_block();
    type_id = ds_failed_cstrn;
    this->src_type = ds_failed_cstrn;
  }
}

DS_curve_cstrn::DS_curve_cstrn(const DS_curve_cstrn& iOther)
    : DS_cstrn(iOther), m_src_CW_func(iOther.m_src_CW_func), m_touched_count(iOther.m_touched_count)
{
  if (iOther.m_block)
  {
    resize(iOther.m_dof_count, iOther.pos_rows, iOther.tang_rows, iOther.m_domain_dim, iOther.m_image_dim,
           iOther.m_ntgrl_degree, iOther.m_seg_count);
    if (m_block)
      std::copy(iOther.m_block, iOther.m_block + block_bytes(), m_block);
  }
  m_touched_count = iOther.m_touched_count;
  m_src_C_pfunc = iOther.m_src_C_pfunc ? iOther.m_src_C_pfunc->copy() : nullptr;
  m_src_W_pfunc = iOther.m_src_W_pfunc ? iOther.m_src_W_pfunc->copy() : nullptr;
}

DS_curve_cstrn::~DS_curve_cstrn()
{
  free_block();
  delete m_src_C_pfunc;
  delete m_src_W_pfunc;
}

DS_cstrn* DS_curve_cstrn::make_copy()
{
  return new DS_curve_cstrn(*this);
}

std::size_t DS_curve_cstrn::block_bytes() const
{
  return m_block_bytes;
}

void DS_curve_cstrn::free_block()
{
  DM_free(m_block);
  m_block = nullptr;
  m_block_bytes = 0;
  m_dof_map = nullptr;
  m_seg_params = m_seg_images = m_sample_params = m_sample_uv = m_sample_dir = nullptr;
  m_target_pts = m_target_cross = m_shape_pts = m_shape_cross = m_pick_pt = m_rows = nullptr;
  m_dof_count = m_domain_dim = m_image_dim = m_ntgrl_degree = m_seg_count = m_sample_count = 0;
  pos_rows = tang_rows = 0;
  m_touched_count = 0;
}

void DS_curve_cstrn::resize(int dof_count_in, int pos_rows_in, int tang_rows_in, int domain_dim_in, int image_dim_in,
                            int ntgrl_degree_in, int seg_count_in)
{
  const bool sameData = m_block && dof_count_in == m_dof_count && domain_dim_in == m_domain_dim &&
                        image_dim_in == m_image_dim && ntgrl_degree_in == m_ntgrl_degree &&
                        seg_count_in == m_seg_count;
  if (sameData && dof_count_in != 0 && pos_rows_in == pos_rows && tang_rows_in == tang_rows)
    return;
  const int n = std::max(image_dim_in, 0);
  const int d = std::max(domain_dim_in, 0);
  const int segs = std::max(seg_count_in, 0);
  const int samples = segs > 0 ? segs * curveGaussCount(ntgrl_degree_in) + 2 : 0;
  const int width = std::max(dof_count_in, 0) + n;
  const std::size_t intBytes = ((static_cast<std::size_t>(std::max(dof_count_in, 0)) * sizeof(int) + 7) / 8) * 8;
  const std::size_t dataDoubles =
      segs > 0 ? static_cast<std::size_t>((segs + 1) * (1 + n) + samples * (1 + 2 * d + 4 * n) + n) : 0;
  const std::size_t rowDoubles = static_cast<std::size_t>(std::max(pos_rows_in + tang_rows_in, 0) * width);
  const std::size_t bytes = intBytes + (dataDoubles + rowDoubles) * sizeof(double);
  char* block = nullptr;
  try
  {
    block = DM_allocate_array<char>(bytes == 0 ? 1 : bytes);
  }
  catch (const DM_exception&)
  {
    free_block();
    if (DM_error_depth() > 0)
      throw;
    return;
  }
  std::fill(block, block + bytes, 0);
  const std::size_t keepBytes = intBytes + dataDoubles * sizeof(double);
  if (sameData && m_block)
    std::copy(m_block, m_block + keepBytes, block);
  const int touched = m_touched_count;
  free_block();
  m_block = block;
  m_block_bytes = bytes;
  m_dof_count = std::max(dof_count_in, 0);
  m_domain_dim = d;
  m_image_dim = n;
  m_ntgrl_degree = ntgrl_degree_in;
  m_seg_count = segs;
  m_sample_count = samples;
  pos_rows = std::max(pos_rows_in, 0);
  tang_rows = std::max(tang_rows_in, 0);
  m_touched_count = sameData ? touched : 0;
  m_dof_map = reinterpret_cast<int*>(block);
  double* p = reinterpret_cast<double*>(block + intBytes);
  auto take = [&p](int count) {
    double* at = p;
    p += count;
    return at;
  };
  if (segs > 0)
  {
    m_seg_params = take(segs + 1);
    m_seg_images = take((segs + 1) * n);
    m_sample_params = take(samples);
    m_sample_uv = take(d * samples);
    m_sample_dir = take(d * samples);
    m_target_pts = take(samples * n);
    m_target_cross = take(samples * n);
    m_shape_pts = take(samples * n);
    m_shape_cross = take(samples * n);
    m_pick_pt = take(n);
  }
  m_rows = take(static_cast<int>(rowDoubles));
}

int DS_curve_cstrn::sample_curve_after_cut(const double* params)
{
  DS_copy_doubles(m_seg_params, params, m_seg_count + 1);
  return sample_curve();
}

void DS_curve_cstrn::fill_sample_params()
{
  const int r = curveGaussCount(m_ntgrl_degree);
  const double* x = DS_gauss_abscissae(r);
  m_sample_params[0] = m_seg_params[0];
  m_sample_params[m_sample_count - 1] = m_seg_params[m_seg_count];
  for (int k = 0; k < m_seg_count; ++k)
  {
    const double a = m_seg_params[k];
    const double b = m_seg_params[k + 1];
    for (int j = 0; j < r; ++j)
      m_sample_params[1 + k * r + j] = a + (b - a) * (x[j] + 1.0) * 0.5;
  }
}

int DS_curve_cstrn::sample_curve()
{
  if (!m_src_C_pfunc && !m_src_CW_func)
    return -1;
  if (!m_block || m_sample_count == 0)
    return -2;
  fill_sample_params();
  if (!m_src_CW_func)
  {
    if (eval_domain_curve() != 0 || eval_seg_images() != 0)
      return -2;
    return (m_src_W_pfunc ? eval_targets_from_W() : eval_targets_from_shape()) == 0 ? 0 : -2;
  }
  return eval_function() == 0 ? 0 : -2;
}

int DS_curve_cstrn::eval_domain_curve()
{
  if (!m_src_C_pfunc)
    return -1;
  const int t = m_sample_count;
  const int d = m_domain_dim;
  if (m_src_C_pfunc->domain_dim() != 1 || m_src_C_pfunc->image_dim() != d)
    return -2;
  std::vector<double> out(static_cast<std::size_t>(2 * t * d));
  if (m_src_C_pfunc->eval(t, m_sample_params, 1, static_cast<int>(out.size()), out.data()) != 0)
    return -2;
  for (int i = 0; i < t; ++i)
  {
    const double* value = out.data() + i * d;
    const double* deriv = out.data() + (t + i) * d;
    double scale = 1.0;
    if (d == 2)
    {
      const double lengthSq = DS_size_sq(d, deriv);
      if (std::fabs(lengthSq - 1.0) > DS_tolerance * 1e-6 && lengthSq > 0.0)
        scale = 1.0 / std::sqrt(lengthSq);
    }
    for (int c = 0; c < d; ++c)
    {
      m_sample_uv[c * t + i] = value[c];
      m_sample_dir[c * t + i] = deriv[c] * scale;
    }
  }
  return 0;
}

int DS_curve_cstrn::eval_seg_images()
{
  const int n = m_image_dim;
  const int ends = m_seg_count + 1;
  const bool seam = src_type == ds_src_seam;
  DS_pfunc* shape = DS_cstrn_model_shape(seam ? dmod2 : dmod1);
  if (!shape || !m_src_C_pfunc)
    return -2;
  DS_pfunc* curve = m_src_C_pfunc;
  DS_pfunc* scaled = nullptr;
  if (seam)
  {
    // The parent is evaluated at the child's domain points over the child's scale.
    const double s = DS_cstrn_model_domain_scale(dmod1);
    scaled = m_src_C_pfunc->copy();
    if (!scaled)
      return -2;
    const double factors[2] = {1.0 / s, 1.0 / s};
    scaled->scale_image(factors);
    curve = scaled;
  }
  const int result = shape->eval_along_curve(ends, m_seg_params, curve, 0, ends * n, m_seg_images);
  delete scaled;
  return result == -1 ? -2 : 0;
}

int DS_curve_cstrn::eval_targets_from_shape()
{
  const bool seam = src_type == ds_src_seam;
  DS_pfunc* shape = DS_cstrn_model_shape(seam ? dmod2 : dmod1);
  const int t = m_sample_count;
  const int n = m_image_dim;
  if (!shape || shape->domain_dim() != m_domain_dim || shape->image_dim() != n || m_domain_dim != 2)
    return -1;
  const double s = seam ? DS_cstrn_model_domain_scale(dmod1) : 1.0;
  std::vector<double> pts(m_sample_uv, m_sample_uv + 2 * t);
  if (seam)
    for (double& v : pts)
      v /= s;
  std::vector<double> out(static_cast<std::size_t>(3 * t * n));
  if (shape->eval(t, pts.data(), 1, static_cast<int>(out.size()), out.data()) != 0)
    return -2;
  for (int i = 0; i < t; ++i)
  {
    DS_copy_doubles(m_target_pts + i * n, out.data() + i * n, n);
    curveCross(n, m_sample_dir[i], m_sample_dir[t + i], out.data() + (t + i) * n, out.data() + (2 * t + i) * n,
               m_target_cross + i * n);
    if (seam)
      DS_scale(n, m_target_cross + i * n, 1.0 / s, m_target_cross + i * n);
  }
  return 0;
}

int DS_curve_cstrn::eval_targets_from_W()
{
  const int t = m_sample_count;
  const int n = m_image_dim;
  DS_pfunc* w = m_src_W_pfunc;
  if (!w || w->image_dim() != n || w->domain_dim() < 1 || w->domain_dim() > m_domain_dim)
    return -1;
  const int wd = w->domain_dim();
  std::vector<double> out(static_cast<std::size_t>((wd + 1) * t * n));
  if (w->eval(t, m_sample_uv, 1, static_cast<int>(out.size()), out.data()) != 0)
    return -2;
  for (int i = 0; i < t; ++i)
  {
    DS_copy_doubles(m_target_pts + i * n, out.data() + i * n, n);
    if (wd < 2)
      DS_zero_doubles(m_target_cross + i * n, n);
    else
      curveCross(n, m_sample_dir[i], m_sample_dir[t + i], out.data() + (t + i) * n, out.data() + (2 * t + i) * n,
                 m_target_cross + i * n);
  }
  return 0;
}

int DS_curve_cstrn::eval_function()
{
  if (!m_src_CW_func)
    return -1;
  const int t = m_sample_count;
  const int n = m_image_dim;
  const int kept = std::min(n, 3);
  const double s = DS_cstrn_model_domain_scale(dmod1);
  for (int i = 0; i < t; ++i)
  {
    double C[2] = {0.0, 0.0};
    double Cs[2] = {0.0, 0.0};
    double W[3] = {0.0, 0.0, 0.0};
    double Wu[3] = {0.0, 0.0, 0.0};
    double Wv[3] = {0.0, 0.0, 0.0};
    double dist2 = 0.0;
    curveCallFunction(m_src_CW_func, src_data, m_sample_params[i], C, Cs, W, Wu, Wv, dist2);
    m_sample_uv[i] = C[0] * s;
    m_sample_uv[t + i] = C[1] * s;
    m_sample_dir[i] = Cs[0];
    m_sample_dir[t + i] = Cs[1];
    DS_zero_doubles(m_target_pts + i * n, n);
    DS_zero_doubles(m_target_cross + i * n, n);
    DS_copy_doubles(m_target_pts + i * n, W, kept);
    double cross[3];
    curveCross(3, Cs[0], Cs[1], Wu, Wv, cross);
    DS_copy_doubles(m_target_cross + i * n, cross, kept);
  }
  for (int k = 0; k <= m_seg_count; ++k)
  {
    double C[2];
    double Cs[2];
    double W[3] = {0.0, 0.0, 0.0};
    double Wu[3];
    double Wv[3];
    double dist2 = 0.0;
    curveCallFunction(m_src_CW_func, src_data, m_seg_params[k], C, Cs, W, Wu, Wv, dist2);
    DS_zero_doubles(m_seg_images + k * n, n);
    DS_copy_doubles(m_seg_images + k * n, W, kept);
  }
  return 0;
}

int DS_curve_cstrn::eval_shape_on_curve()
{
  DS_pfunc* shape = DS_cstrn_model_shape(dmod1);
  const int t = m_sample_count;
  const int n = m_image_dim;
  if (!shape || !m_block || t == 0 || shape->domain_dim() != 2 || shape->image_dim() != n)
    return -1;
  std::vector<double> out(static_cast<std::size_t>(3 * t * n));
  if (shape->eval(t, m_sample_uv, 1, static_cast<int>(out.size()), out.data()) != 0)
    return -1;
  for (int i = 0; i < t; ++i)
  {
    DS_copy_doubles(m_shape_pts + i * n, out.data() + i * n, n);
    curveCross(n, m_sample_dir[i], m_sample_dir[t + i], out.data() + (t + i) * n, out.data() + (2 * t + i) * n,
               m_shape_cross + i * n);
  }
  return 0;
}

void DS_curve_cstrn::mark_touched_dofs()
{
  DS_pfunc* shape = DS_cstrn_model_shape(dmod1);
  for (int i = 0; i < m_dof_count; ++i)
    m_dof_map[i] = -1;
  m_touched_count = 0;
  if (!shape || m_sample_count == 0)
    return;
  const int r = curveGaussCount(m_ntgrl_degree);
  const int t = m_sample_count;
  for (int k = 0; k < m_seg_count; ++k)
  {
    const int i = std::min(2 + k * r, t - 1);
    const double pt[2] = {m_sample_uv[i], m_sample_uv[t + i]};
    const int elem = shape->find_elem(pt, -1);
    if (elem < 0)
      continue;
    int count = 0;
    const int* dofs = shape->elem_dofs(elem, &count);
    for (int j = 0; dofs && j < count; ++j)
      if (dofs[j] >= 0 && dofs[j] < m_dof_count)
        m_dof_map[dofs[j]] = 0;
  }
  for (int i = 0; i < m_dof_count; ++i)
    if (m_dof_map[i] == 0)
      m_dof_map[i] = m_touched_count++;
    else
      m_dof_map[i] = -1;
}

int DS_curve_cstrn::build_rows()
{
  DS_pfunc* shape = DS_cstrn_model_shape(dmod1);
  if (!m_block || !shape)
    return -1;
  mark_touched_dofs();
  const int touched = m_touched_count;
  resize(m_dof_count, touched, touched, m_domain_dim, m_image_dim, m_ntgrl_degree, m_seg_count);
  if (!m_block)
    return -1;
  m_touched_count = touched;
  const int n = m_image_dim;
  const int width = m_dof_count + n;
  DS_zero_doubles(m_rows, 2 * touched * width);
  const int r = curveGaussCount(m_ntgrl_degree);
  const double* w = DS_gauss_weights(r);
  const int t = m_sample_count;
  const double small = DS_tolerance * 1e-8;
  double pts[2 * DS_GAUSS_MAX_POINTS];
  for (int k = 0; k < m_seg_count; ++k)
  {
    const double h = (m_seg_params[k + 1] - m_seg_params[k]) * 0.5;
    const int i0 = 1 + k * r;
    const double first[2] = {m_sample_uv[i0], m_sample_uv[t + i0]};
    const int elem = shape->find_elem(first, -1);
    if (elem < 0)
      continue;
    int count = 0;
    const int* dofs = shape->elem_dofs(elem, &count);
    for (int j = 0; j < r; ++j)
    {
      pts[j] = m_sample_uv[i0 + j];
      pts[r + j] = m_sample_uv[t + i0 + j];
    }
    const double* basis = dofs ? DS_elem_basis_at(shape, elem, r, 2, pts) : nullptr;
    if (!basis)
      return -1;
    for (int j = 0; j < r; ++j)
    {
      const int i = i0 + j;
      const double csU = m_sample_dir[i];
      const double csV = m_sample_dir[t + i];
      const double* N = basis + j * count;
      const double* Nu = basis + (r + j) * count;
      const double* Nv = basis + (2 * r + j) * count;
      const double hw = h * w[j];
      for (int a = 0; a < count; ++a)
      {
        const int row = m_dof_map[dofs[a]];
        if (row < 0)
          continue;
        const double Da = Nv[a] * csU - Nu[a] * csV;
        if (std::fabs(N[a]) >= small)
        {
          double* pos = m_rows + row * width;
          for (int b = 0; b < count; ++b)
            if (std::fabs(N[b]) >= small)
              pos[dofs[b]] += hw * N[a] * N[b];
          for (int c = 0; c < n; ++c)
            pos[m_dof_count + c] += hw * N[a] * m_target_pts[i * n + c];
        }
        if (std::fabs(Da) >= small)
        {
          double* cross = m_rows + (touched + row) * width;
          for (int b = 0; b < count; ++b)
          {
            const double Db = Nv[b] * csU - Nu[b] * csV;
            if (std::fabs(Db) >= small)
              cross[dofs[b]] += hw * Da * Db;
          }
          for (int c = 0; c < n; ++c)
            cross[m_dof_count + c] += hw * Da * m_target_cross[i * n + c];
        }
      }
    }
  }
  return 0;
}

void DS_curve_cstrn::write_rows(DS_dmod* model, DS_energy_eqns* eqns, bool withCoefs)
{
  DS_pfunc* shape = DS_cstrn_model_shape(model);
  if (!m_block || !eqns || !shape || !(behavior & DS_CST_ON) || shape->dof_count() != m_dof_count ||
      shape->image_dim() != m_image_dim)
    return;
  const bool pos = cont_level(8, dmod1, 0) == 1;
  const bool tan = cont_level(32, dmod1, 0) == 1;
  if (!pos && !tan)
    return;
  const int n = m_image_dim;
  const int width = m_dof_count + n;
  const int touched = m_touched_count;
  const double* def = shape->default_state() != 0 ? shape->dof_def() : nullptr;
  for (int p = 0; p < m_dof_count; ++p)
  {
    const int r = m_dof_map[p];
    if (r < 0)
      continue;
    for (int half = 0; half < 2; ++half)
    {
      if ((half == 0 && !pos) || (half == 1 && !tan))
        continue;
      const double* row = m_rows + (half * touched + r) * width;
      for (int c = 0; c < n; ++c)
        eqns->add_dof_row_rhs(p, c, row[m_dof_count + c]);
      for (int q = 0; q < m_dof_count; ++q)
      {
        if (m_dof_map[q] < 0)
          continue;
        if (withCoefs)
          eqns->add_dof_row_coef(p, q, row[q]);
        if (def && row[q] != 0.0)
          for (int c = 0; c < n; ++c)
            eqns->add_dof_row_rhs(p, c, -row[q] * def[q * n + c]);
      }
    }
  }
}

void DS_curve_cstrn::add_rows(DS_dmod* model, DS_energy_eqns* eqns, int*, int)
{
  write_rows(model, eqns, true);
}

void DS_curve_cstrn::add_rhs(DS_dmod* model, DS_energy_eqns* eqns, int*)
{
  write_rows(model, eqns, false);
}

int DS_curve_cstrn::rebuild(double, int hints)
{
  if (!(hints & 0x5f))
    return 0;
  DS_pfunc* shape = DS_cstrn_model_shape(dmod1);
  if (!shape || (shape->type_id() != ds_bss && shape->type_id() != ds_nbs) || !m_block)
    return -1;
  if (hints & 0x8)
  {
    int segs = 0;
    int breaks = 0;
    int* cont = nullptr;
    double* params = nullptr;
    const int cut = DS_segment_cstrn_curve(dmod1, m_src_C_pfunc, m_src_CW_func, src_data, &segs, &breaks, &cont,
                                           &params);
    // A failed or empty cut keeps the old segments.
    if (cut != 0 || !curveParamsValid(segs, params))
    {
      DM_free(cont);
      DM_free(params);
      return -1;
    }
    resize(shape->dof_count(), 0, 0, shape->domain_dim(), shape->image_dim(),
           std::max(m_ntgrl_degree, shape->ntgrl_degree()), segs);
    const int sampled = m_block ? sample_curve_after_cut(params) : -1;
    DM_free(cont);
    DM_free(params);
    if (sampled != 0)
      return -1;
  }
  else if (hints & 0x50)
  {
    if (m_src_C_pfunc && !m_src_CW_func && !m_src_W_pfunc)
      eval_targets_from_shape();
    else if (src_type != ds_src_fixed)
      eval_function();
  }
  const bool rebuilt = (hints & 0x58) != 0;
  if (rebuilt && build_rows() != 0)
    return -1;
  const bool held = (behavior & DS_CST_ON) && cont_level(8, dmod1, 0) == 1 && cont_level(32, dmod1, 0) == 1;
  if (src_type == ds_src_seam || ((hints & 0x1) && !held) || rebuilt)
    eval_shape_on_curve();
  return 0;
}

int DS_curve_cstrn::set_state(int on, int hints)
{
  if (!(behavior & DS_CST_STOPPABLE))
    return 0;
  if (!on)
  {
    behavior &= ~static_cast<unsigned>(DS_CST_ON);
    if (m_src_C_pfunc)
      m_src_C_pfunc->set_structure_changed(1);
    return 1;
  }
  behavior |= DS_CST_ON;
  return rebuild(1.0, hints | 0x10) == -1 ? -1 : 1;
}

void DS_curve_cstrn::shift_domain(const double* offset, DS_dmod*)
{
  if (m_src_C_pfunc && offset)
    m_src_C_pfunc->translate_dofs(offset);
}

int DS_curve_cstrn::scale_domain(double factor, DS_dmod*)
{
  if (!(std::fabs(factor) >= DS_tolerance))
    return -1;
  if (m_src_C_pfunc)
  {
    const double factors[2] = {factor, factor};
    m_src_C_pfunc->scale_image(factors);
  }
  return 0;
}

double DS_curve_cstrn::dist_to_image_line(const double* p0, const double* p1, int* which, double* t)
{
  *which = 0;
  if (!m_block || m_sample_count < 2 || !p0 || !p1)
    return -1.0;
  int seg = -1;
  double u = 0.0;
  const int n = m_image_dim;
  const double d = DS_line_polyline_dist_sq(p0, p1, m_shape_pts, m_sample_count, n, t, &seg, &u);
  if (seg >= 0 && seg + 1 < m_sample_count)
    DS_lin_comb(n, 1.0 - u, m_shape_pts + seg * n, u, m_shape_pts + (seg + 1) * n, m_pick_pt);
  return d;
}

double DS_curve_cstrn::curve_errors(double* pos_err, double* tan_err)
{
  *pos_err = 0.0;
  *tan_err = -1.0;
  if (!m_block || m_sample_count == 0 || eval_shape_on_curve() != 0)
    return 0.0;
  const int n = m_image_dim;
  double dp = 0.0;
  double dc = 0.0;
  double angle = 0.0;
  for (int i = 0; i < m_sample_count; ++i)
  {
    const double* sc = m_shape_cross + i * n;
    const double* tc = m_target_cross + i * n;
    dp = std::max(dp, DS_dist_sq(m_shape_pts + i * n, m_target_pts + i * n, n));
    dc = std::max(dc, DS_dist_sq(sc, tc, n));
    angle = std::max(angle, curveAngle(n, sc, tc));
  }
  *tan_err = angle;
  const bool pos = (behavior & DS_CST_POS_1) != 0;
  const bool tan = (behavior & DS_CST_TAN_1) != 0;
  *pos_err = pos && tan ? std::sqrt(std::max(dp, dc)) : pos ? std::sqrt(dp) : tan ? std::sqrt(dc) : 0.0;
  return *pos_err;
}

int DS_curve_cstrn::area_dof_pass(DS_dmod*, int, int*, int* freed_dofs, int, int*, int* freed_elems)
{
  return no_area_dof_pass(freed_dofs, freed_elems);
}

namespace
{
// Distinct knots of one direction of a B-spline shape with the shape's continuity at each (as the shapes cut
// their own domain curves: degree - multiplicity inside, -1 at the ends).
void curveKnotsOf(DS_pfunc* shape, int dir, std::vector<double>& knots, std::vector<int>& cont)
{
  knots.clear();
  cont.clear();
  DS_basis_func* basis = shape->get_basis(dir);
  if (!basis || basis->basis_type() != 1)
    return;
  auto* bspline = static_cast<DS_bspline_basis_func*>(basis);
  const int count = bspline->knot_count();
  knots.assign(bspline->knot(), bspline->knot() + count);
  cont.push_back(bspline->cont_at_elem_start(0));
  for (int i = 0; i + 1 < count; ++i)
    cont.push_back(bspline->cont_at_elem_end(i));
}

} // namespace

int DS_segment_cstrn_curve(DS_dmod* dmod, DS_pfunc* src_C_pfunc, DS_CW_FUNC src_CW_func, void* src_data,
                           int* seg_count, int* break_count, int** xsect_cont, double** seg_params)
{
  *seg_count = 0;
  *break_count = 0;
  *xsect_cont = nullptr;
  *seg_params = nullptr;
  DS_pfunc* shape = DS_cstrn_model_shape(dmod);
  if (!shape || (!src_CW_func && !src_C_pfunc) || (src_CW_func && !src_data))
    return -1;
  int count = 0;
  int* cont = nullptr;
  double* params = nullptr;
  const int code = DS_error_block(
      [&]() {
        if (!src_CW_func)
        {
          params = shape->segment_dcurve(src_C_pfunc, &cont, &count);
          return;
        }
        std::vector<double> ku;
        std::vector<double> kv;
        std::vector<int> cu;
        std::vector<int> cv;
        if (shape->type_id() >= ds_bsc && shape->type_id() <= ds_nbs)
        {
          curveKnotsOf(shape, 0, ku, cu);
          if (shape->domain_dim() == 2)
            curveKnotsOf(shape, 1, kv, cv);
        }
        params = DS_segment_cw_curve(src_data, shape, static_cast<int>(ku.size()), ku.empty() ? nullptr : ku.data(),
                                     cu.empty() ? nullptr : cu.data(), static_cast<int>(kv.size()),
                                     kv.empty() ? nullptr : kv.data(), cv.empty() ? nullptr : cv.data(), &cont,
                                     &count);
      },
      [&]() {
        DM_free(params);
        DM_free(cont);
        params = nullptr;
        cont = nullptr;
      });
  if (code != 0)
    return -2;
  *seg_count = params ? count : 0;
  *break_count = *seg_count + 1;
  *seg_params = params;
  *xsect_cont = cont;
  return 0;
}
