#include "DS_point_pressure_load.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSGeometryUtilities.h"
#include "DSLoadCommon.h"
#include "DSTolerances.h"
#include "DS_energy_eqns.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>

DS_point_pressure_load::DS_point_pressure_load(double gain, DS_pfunc* shape, int negate_flag, const double* domain_pt,
                                               int tag, DS_load* next)
    : DS_load(ds_pld, gain, tag, 1, next), m_negate_flag(negate_flag)
{
  if (shape && domain_pt)
    size_arrays(shape->elem_dof_count(), shape->image_dim(), shape->domain_dim());
  if (!m_block)
  {
    release_arrays();
    m_type_id = ds_bad_load;
    return;
  }
  DS_copy_doubles(m_domain_pt, domain_pt, m_domain_dim);
  m_elem = -1;
  if (locate(shape) != 0)
  {
    release_arrays();
    m_type_id = ds_bad_load;
  }
}

DS_point_pressure_load::DS_point_pressure_load(const DS_point_pressure_load& iOther)
    : DS_load(iOther), m_negate_flag(iOther.m_negate_flag)
{
  copy_arrays(iOther);
}

DS_point_pressure_load& DS_point_pressure_load::operator=(const DS_point_pressure_load& iOther)
{
  if (this != &iOther)
  {
    copy_arrays(iOther);
    m_negate_flag = iOther.m_negate_flag;
    DS_load::operator=(iOther);
  }
  return *this;
}

DS_point_pressure_load::~DS_point_pressure_load()
{
  release_arrays();
}

void DS_point_pressure_load::release_arrays()
{
  DM_free(m_block);
  m_block = nullptr;
  m_basis = m_basis_du = m_basis_2 = m_image_pt_normal = m_domain_pt = nullptr;
  m_dofs = nullptr;
  m_elem_dof_count = m_image_dim = m_domain_dim = 0;
  m_elem = -1;
}

void DS_point_pressure_load::size_arrays(int n, int d, int m)
{
  if (m_block && n == m_elem_dof_count && d == m_image_dim && m == m_domain_dim)
    return;
  double keep[2] = {0.0, 0.0};
  const bool keepPoint = m_block && m == m_domain_dim && m <= 2;
  if (keepPoint)
    DS_copy_doubles(keep, m_domain_pt, m);
  release_arrays();
  if (n <= 0 || d <= 0 || m <= 0)
    return;
  const std::size_t bytes = sizeof(double) * static_cast<std::size_t>(3 * n + 2 * d + m) + sizeof(int) * n;
  m_block = DS_load_allocate(bytes);
  if (!m_block)
    return;
  DSLoadBlockCarver carver(m_block);
  m_basis = carver.take<double>(n);
  m_basis_du = carver.take<double>(n);
  m_basis_2 = carver.take<double>(n);
  m_image_pt_normal = carver.take<double>(2 * d);
  m_domain_pt = carver.take<double>(m);
  m_dofs = carver.take<int>(n);
  DS_zero_doubles(m_basis, 3 * n + 2 * d + m);
  DS_zero_ints(m_dofs, n);
  m_elem_dof_count = n;
  m_image_dim = d;
  m_domain_dim = m;
  if (keepPoint)
    DS_copy_doubles(m_domain_pt, keep, m);
}

void DS_point_pressure_load::copy_arrays(const DS_point_pressure_load& iOther)
{
  release_arrays();
  if (!iOther.m_block)
    return;
  size_arrays(iOther.m_elem_dof_count, iOther.m_image_dim, iOther.m_domain_dim);
  if (!m_block)
    return;
  const int n = m_elem_dof_count;
  DS_copy_doubles(m_basis, iOther.m_basis, 3 * n + 2 * m_image_dim + m_domain_dim);
  DS_copy_ints(m_dofs, iOther.m_dofs, n);
  m_elem = iOther.m_elem;
}

int DS_point_pressure_load::locate(DS_pfunc* shape)
{
  if (!m_block || !shape || shape->image_dim() != m_image_dim || shape->domain_dim() != m_domain_dim)
    return -1;
  if (DS_locate_load_point(shape, m_domain_pt, &m_elem, m_elem_dof_count, m_basis, m_basis_du, m_basis_2,
                           m_dofs) != 0)
    return -1;
  const int d = m_image_dim;
  double t1[3] = {0.0, 0.0, 0.0};
  double t2[3] = {0.0, 0.0, 0.0};
  double normal[3] = {0.0, 0.0, 0.0};
  DS_sum_load_image(shape->dof_vec(), d, m_dofs, m_basis, m_elem_dof_count, m_image_pt_normal);
  if (d <= 3)
  {
    DS_sum_load_image(shape->dof_vec(), d, m_dofs, m_basis_du, m_elem_dof_count, t1);
    DS_sum_load_image(shape->dof_vec(), d, m_dofs, m_basis_2, m_elem_dof_count, t2);
    // Another image dimension of a curve has no normal: the stored one stays.
    if (DS_normal_from_tangents(m_domain_dim, d, t1, t2, normal) == 0)
      DS_copy_doubles(m_image_pt_normal + d, normal, d);
  }
  return 0;
}

int DS_point_pressure_load::set_domain_pt(const double* domain_pt, DS_pfunc* shape)
{
  if (!m_block)
    return -1;
  return DS_move_load_point(m_domain_pt, m_domain_dim, domain_pt, &m_elem, [&]() { return locate(shape); });
}

DS_load* DS_point_pressure_load::make_copy() const
{
  return new DS_point_pressure_load(*this);
}

double DS_point_pressure_load::dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t)
{
  *out_handle = 0;
  *out_t = 0.0;
  if (!m_block)
  {
    *out_handle = -1;
    return -1.0;
  }
  return DS_dist_sq_to_line(m_image_pt_normal, p0, p1, m_image_dim, out_t);
}

void DS_point_pressure_load::shift_domain(const double* offset)
{
  DS_shift_load_point(m_domain_pt, m_domain_dim, offset);
}

int DS_point_pressure_load::scale_domain(double factor)
{
  return DS_scale_load_point(m_domain_pt, m_domain_dim, factor);
}

void DS_point_pressure_load::add_stiffness(DS_pfunc*, DS_energy_eqns*)
{
}

void DS_point_pressure_load::add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double*, const double*)
{
  // A point that could not be located again contributes nothing.
  if (!m_block || m_elem < 0 || !shape || !eqns || DS_load_elem_skipped(shape, m_elem))
    return;
  const double scale = (m_negate_flag ? -1.0 : 1.0) * m_gain;
  const double* normal = m_image_pt_normal + m_image_dim;
  for (int c = 0; c < m_image_dim; ++c)
    for (int j = 0; j < m_elem_dof_count; ++j)
      eqns->add_load(m_dofs[j], c, scale * normal[c] * m_basis[j]);
}

int DS_point_pressure_load::update_after_change(DS_pfunc* shape, int hints)
{
  if (hints & DS_HINT_DEFAULT_SET)
    m_gain = 0.0;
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
  return locate(shape);
}
