#include "DS_spring_load.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSGeometryUtilities.h"
#include "DSLoadCommon.h"
#include "DSTolerances.h"
#include "DS_energy_eqns.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>

DS_spring_load::DS_spring_load(double gain, DS_pfunc* shape, const double* domain_pt, const double* free_pt, int tag,
                               DS_load* next)
    : DS_load(ds_sld, gain, tag, 3, next)
{
  if (shape && domain_pt)
    size_arrays(shape->elem_dof_count(), shape->image_dim(), shape->domain_dim());
  if (m_block)
    DS_copy_doubles(m_domain_pt, domain_pt, m_domain_dim);
  if (!m_block || locate(shape) != 0)
  {
    release_arrays();
    m_type_id = ds_bad_load;
    return;
  }
  DS_copy_doubles(m_free_pt, free_pt ? free_pt : m_base_pt, m_image_dim);
}

DS_spring_load::DS_spring_load(const DS_spring_load& iOther) : DS_load(iOther)
{
  copy_arrays(iOther);
}

DS_spring_load& DS_spring_load::operator=(const DS_spring_load& iOther)
{
  if (this != &iOther)
  {
    copy_arrays(iOther);
    DS_load::operator=(iOther);
  }
  return *this;
}

DS_spring_load::~DS_spring_load()
{
  release_arrays();
}

void DS_spring_load::release_arrays()
{
  DM_free(m_block);
  m_block = nullptr;
  m_basis = m_basis_du = m_basis_2 = m_base_pt = m_image_derivs = m_def_base_pt = m_free_pt = m_domain_pt = nullptr;
  m_dofs = nullptr;
  m_elem_dof_count = m_image_dim = m_domain_dim = 0;
  m_elem = -1;
}

namespace
{
int springDoubleCount(int n, int d, int m)
{
  return 3 * n + 3 * d + d * m + m;
}
} // namespace

void DS_spring_load::size_arrays(int n, int d, int m)
{
  if (m_block && n == m_elem_dof_count && d == m_image_dim && m == m_domain_dim)
    return;
  // A change of n alone keeps the target and the domain point.
  const bool keep = m_block && d == m_image_dim && m == m_domain_dim && d <= 3 && m <= 2;
  double keptFree[3] = {0.0, 0.0, 0.0};
  double keptPoint[2] = {0.0, 0.0};
  if (keep)
  {
    DS_copy_doubles(keptFree, m_free_pt, d);
    DS_copy_doubles(keptPoint, m_domain_pt, m);
  }
  release_arrays();
  if (n <= 0 || d <= 0 || m <= 0)
    return;
  const int doubles = springDoubleCount(n, d, m);
  m_block = DS_load_allocate(sizeof(double) * static_cast<std::size_t>(doubles) + sizeof(int) * n);
  if (!m_block)
    return;
  DSLoadBlockCarver carver(m_block);
  m_basis = carver.take<double>(n);
  m_basis_du = carver.take<double>(n);
  m_basis_2 = carver.take<double>(n);
  m_base_pt = carver.take<double>(d);
  m_image_derivs = carver.take<double>(d * m);
  m_def_base_pt = carver.take<double>(d);
  m_free_pt = carver.take<double>(d);
  m_domain_pt = carver.take<double>(m);
  m_dofs = carver.take<int>(n);
  DS_zero_doubles(m_basis, doubles);
  DS_zero_ints(m_dofs, n);
  m_elem_dof_count = n;
  m_image_dim = d;
  m_domain_dim = m;
  if (keep)
  {
    DS_copy_doubles(m_free_pt, keptFree, d);
    DS_copy_doubles(m_domain_pt, keptPoint, m);
  }
}

void DS_spring_load::copy_arrays(const DS_spring_load& iOther)
{
  release_arrays();
  if (!iOther.m_block)
    return;
  size_arrays(iOther.m_elem_dof_count, iOther.m_image_dim, iOther.m_domain_dim);
  if (!m_block)
    return;
  DS_copy_doubles(m_basis, iOther.m_basis, springDoubleCount(m_elem_dof_count, m_image_dim, m_domain_dim));
  DS_copy_ints(m_dofs, iOther.m_dofs, m_elem_dof_count);
  m_elem = iOther.m_elem;
}

int DS_spring_load::locate(DS_pfunc* shape)
{
  if (!m_block || !shape || shape->image_dim() != m_image_dim || shape->domain_dim() != m_domain_dim)
    return -1;
  if (DS_locate_load_point(shape, m_domain_pt, &m_elem, m_elem_dof_count, m_basis, m_basis_du, m_basis_2, m_dofs) !=
      0)
    return -1;
  const int n = m_elem_dof_count;
  const int d = m_image_dim;
  DS_sum_load_image(shape->dof_vec(), d, m_dofs, m_basis, n, m_base_pt);
  DS_sum_load_image(shape->dof_def(), d, m_dofs, m_basis, n, m_def_base_pt);
  DS_sum_load_image(shape->dof_vec(), d, m_dofs, m_basis_du, n, m_image_derivs);
  if (m_domain_dim == 2)
    DS_sum_load_image(shape->dof_vec(), d, m_dofs, m_basis_2, n, m_image_derivs + d);
  return 0;
}

int DS_spring_load::set_domain_pt(const double* domain_pt, DS_pfunc* shape)
{
  if (!m_block)
    return -1;
  return DS_move_load_point(m_domain_pt, m_domain_dim, domain_pt, &m_elem, [&]() { return locate(shape); });
}

DS_load* DS_spring_load::make_copy() const
{
  return new DS_spring_load(*this);
}

double DS_spring_load::dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t)
{
  *out_handle = 0;
  *out_t = 0.0;
  if (!m_block)
    return -1.0;
  return DS_dist_sq_to_line(m_free_pt, p0, p1, m_image_dim, out_t);
}

void DS_spring_load::shift_domain(const double* offset)
{
  DS_shift_load_point(m_domain_pt, m_domain_dim, offset);
}

int DS_spring_load::scale_domain(double factor)
{
  return DS_scale_load_point(m_domain_pt, m_domain_dim, factor);
}

void DS_spring_load::add_stiffness(DS_pfunc*, DS_energy_eqns* eqns)
{
  // A point that could not be located again contributes nothing.
  if (!m_block || m_elem < 0 || !eqns)
    return;
  const int n = m_elem_dof_count;
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n; ++j)
      eqns->add_stiffness(m_dofs[i], m_dofs[j], m_gain * m_basis[i] * m_basis[j]);
}

void DS_spring_load::add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double*, const double*)
{
  if (!m_block || m_elem < 0 || !shape || !eqns || DS_load_elem_skipped(shape, m_elem))
    return;
  for (int c = 0; c < m_image_dim; ++c)
  {
    const double pull = m_gain * (m_free_pt[c] - m_def_base_pt[c]);
    for (int j = 0; j < m_elem_dof_count; ++j)
      eqns->add_load(m_dofs[j], c, pull * m_basis[j]);
  }
}

int DS_spring_load::update_after_change(DS_pfunc* shape, int hints)
{
  if (!m_block)
    return hints ? -1 : 0;
  if (hints & DS_HINT_DOMAIN_CHANGED)
  {
    m_elem = -1;
    if (shape)
      size_arrays(shape->elem_dof_count(), m_image_dim, m_domain_dim);
    if (!m_block)
      return -1;
  }
  if (hints == 0)
    return 0;
  if (locate(shape) != 0)
    return -1;
  if (hints & DS_HINT_DEFAULT_SET)
    DS_copy_doubles(m_free_pt, m_base_pt, m_image_dim);
  return 0;
}
