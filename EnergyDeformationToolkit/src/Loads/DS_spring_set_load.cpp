#include "DS_spring_set_load.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSGeometryUtilities.h"
#include "DSElemBasisAt.h"
#include "DSLoadCommon.h"
#include "DSTolerances.h"
#include "DS_energy_eqns.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>

namespace
{
int springSetDoubleCount(int p, int n, int d, int m)
{
  return p * (m + 3 * d + n);
}
} // namespace

DS_spring_set_load::DS_spring_set_load(double gain, DS_pfunc* shape, int pt_count, const double* domain_pts,
                                       const double* free_pts, int tag, DS_load* next)
    : DS_load(ds_lld, gain, tag, 3 * std::max(pt_count, 0), next)
{
  if (shape && domain_pts && pt_count > 0)
    size_arrays(pt_count, shape->elem_dof_count(), shape->image_dim(), shape->domain_dim());
  if (m_block)
    DS_copy_doubles(m_domain_pts, domain_pts, m_pt_count * m_domain_dim);
  m_basis_stale = -1;
  if (!m_block || evaluate(shape) != 0)
  {
    release_arrays();
    m_type_id = ds_bad_load;
    return;
  }
  DS_copy_doubles(m_free_pts, free_pts ? free_pts : m_base_pts, m_pt_count * m_image_dim);
}

DS_spring_set_load::DS_spring_set_load(const DS_spring_set_load& iOther) : DS_load(iOther)
{
  copy_arrays(iOther);
}

DS_spring_set_load& DS_spring_set_load::operator=(const DS_spring_set_load& iOther)
{
  if (this != &iOther)
  {
    copy_arrays(iOther);
    DS_load::operator=(iOther);
  }
  return *this;
}

DS_spring_set_load::~DS_spring_set_load()
{
  release_arrays();
}

void DS_spring_set_load::release_arrays()
{
  DM_free(m_block);
  m_block = nullptr;
  m_domain_pts = m_base_pts = m_def_base_pts = m_free_pts = m_basis = nullptr;
  m_pt_count = m_image_dim = m_domain_dim = m_elem_dof_count = 0;
  m_basis_stale = -1;
}

void DS_spring_set_load::size_arrays(int p, int n, int d, int m)
{
  if (m_block && p == m_pt_count && n == m_elem_dof_count && d == m_image_dim && m == m_domain_dim)
    return;
  // A change of n alone keeps the targets and the domain points.
  void* kept = nullptr;
  const bool keep = m_block && p == m_pt_count && d == m_image_dim && m == m_domain_dim;
  if (keep)
  {
    kept = m_block;
    m_block = nullptr;
  }
  const double* keptPoints = m_domain_pts;
  const double* keptFree = m_free_pts;
  release_arrays();
  if (p > 0 && n > 0 && d > 0 && m > 0)
  {
    const int doubles = springSetDoubleCount(p, n, d, m);
    m_block = DS_load_allocate(sizeof(double) * static_cast<std::size_t>(doubles));
  }
  if (m_block)
  {
    DSLoadBlockCarver carver(m_block);
    m_domain_pts = carver.take<double>(p * m);
    m_base_pts = carver.take<double>(p * d);
    m_def_base_pts = carver.take<double>(p * d);
    m_free_pts = carver.take<double>(p * d);
    m_basis = carver.take<double>(p * n);
    DS_zero_doubles(m_domain_pts, springSetDoubleCount(p, n, d, m));
    m_pt_count = p;
    m_elem_dof_count = n;
    m_image_dim = d;
    m_domain_dim = m;
    if (kept)
    {
      DS_copy_doubles(m_domain_pts, keptPoints, p * m);
      DS_copy_doubles(m_free_pts, keptFree, p * d);
    }
  }
  DM_free(kept);
}

void DS_spring_set_load::copy_arrays(const DS_spring_set_load& iOther)
{
  release_arrays();
  if (!iOther.m_block)
    return;
  size_arrays(iOther.m_pt_count, iOther.m_elem_dof_count, iOther.m_image_dim, iOther.m_domain_dim);
  if (!m_block)
    return;
  DS_copy_doubles(m_domain_pts, iOther.m_domain_pts,
                  springSetDoubleCount(m_pt_count, m_elem_dof_count, m_image_dim, m_domain_dim));
  m_basis_stale = iOther.m_basis_stale;
}

int DS_spring_set_load::evaluate(DS_pfunc* shape)
{
  if (!m_block || !shape || shape->image_dim() != m_image_dim || shape->domain_dim() != m_domain_dim ||
      shape->elem_dof_count() != m_elem_dof_count)
  {
    m_basis_stale = -1;
    return -1;
  }
  const int n = m_elem_dof_count;
  const int d = m_image_dim;
  const bool stale = m_basis_stale == -1;
  // Until every point is found again the set counts as unevaluated and contributes nothing.
  m_basis_stale = -1;
  for (int k = 0; k < m_pt_count; ++k)
  {
    const double* pt = m_domain_pts + k * m_domain_dim;
    const int elem = shape->find_elem(pt, -1);
    if (elem < 0)
      return -1;
    double* basis = m_basis + k * n;
    if (stale)
    {
      const double* table = DS_elem_basis_at(shape, elem, 1, 1, pt);
      if (!table)
        return -1;
      DS_copy_doubles(basis, table, n);
    }
    const int* dofs = shape->elem_dofs(elem, nullptr);
    DS_sum_load_image(shape->dof_vec(), d, dofs, basis, n, m_base_pts + k * d);
    DS_sum_load_image(shape->dof_def(), d, dofs, basis, n, m_def_base_pts + k * d);
  }
  m_basis_stale = 0;
  return 0;
}

DS_load* DS_spring_set_load::make_copy() const
{
  return new DS_spring_set_load(*this);
}

double DS_spring_set_load::dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t)
{
  *out_handle = 0;
  *out_t = 0.0;
  double best = -1.0;
  for (int k = 0; m_block && k < m_pt_count; ++k)
  {
    double t = 0.0;
    const double d = DS_dist_sq_to_line(m_free_pts + k * m_image_dim, p0, p1, m_image_dim, &t);
    if (best < 0.0 || d < best)
    {
      best = d;
      *out_handle = k;
      *out_t = t;
    }
  }
  return best;
}

void DS_spring_set_load::shift_domain(const double* offset)
{
  if (!offset)
    return;
  for (int k = 0; m_block && k < m_pt_count; ++k)
    for (int i = 0; i < m_domain_dim; ++i)
      m_domain_pts[k * m_domain_dim + i] += offset[i];
}

int DS_spring_set_load::scale_domain(double factor)
{
  if (!(std::fabs(factor) >= DS_tolerance))
    return -1;
  for (int i = 0; m_block && i < m_pt_count * m_domain_dim; ++i)
    m_domain_pts[i] *= factor;
  return 0;
}

void DS_spring_set_load::add_stiffness(DS_pfunc* shape, DS_energy_eqns* eqns)
{
  if (!m_block || m_basis_stale != 0 || !shape || !eqns)
    return;
  const int n = m_elem_dof_count;
  for (int k = 0; k < m_pt_count; ++k)
  {
    const int elem = shape->find_elem(m_domain_pts + k * m_domain_dim, -1);
    if (elem < 0)
      continue;
    const int* dofs = shape->elem_dofs(elem, nullptr);
    const double* basis = m_basis + k * n;
    for (int j = 0; j < n; ++j)
      for (int l = j; l < n; ++l)
        eqns->add_stiffness(dofs[j], dofs[l], m_gain * basis[j] * basis[l]);
  }
}

void DS_spring_set_load::add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double*, const double*)
{
  if (!m_block || m_basis_stale != 0 || !shape || !eqns)
    return;
  const int n = m_elem_dof_count;
  const int d = m_image_dim;
  for (int k = 0; k < m_pt_count; ++k)
  {
    const int elem = shape->find_elem(m_domain_pts + k * m_domain_dim, -1);
    if (elem < 0 || DS_load_elem_skipped(shape, elem))
      continue;
    const int* dofs = shape->elem_dofs(elem, nullptr);
    const double* basis = m_basis + k * n;
    for (int c = 0; c < d; ++c)
    {
      const double pull = m_gain * (m_free_pts[k * d + c] - m_def_base_pts[k * d + c]);
      for (int j = 0; j < n; ++j)
        eqns->add_load(dofs[j], c, pull * basis[j]);
    }
  }
}

int DS_spring_set_load::update_after_change(DS_pfunc* shape, int hints)
{
  if (!m_block)
    return hints ? -1 : 0;
  if (hints & DS_HINT_DOMAIN_CHANGED)
  {
    m_basis_stale = -1;
    if (shape)
      size_arrays(m_pt_count, shape->elem_dof_count(), m_image_dim, m_domain_dim);
    if (!m_block)
      return -1;
  }
  if (hints == 0)
    return 0;
  if (evaluate(shape) != 0)
    return -1;
  if (hints & DS_HINT_DEFAULT_SET)
    DS_copy_doubles(m_free_pts, m_base_pts, m_pt_count * m_image_dim);
  return 0;
}
