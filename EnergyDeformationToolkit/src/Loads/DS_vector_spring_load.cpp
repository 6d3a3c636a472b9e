#include "DS_vector_spring_load.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSGeometryUtilities.h"
#include "DSLoadCommon.h"
#include "DSTolerances.h"
#include "DS_energy_eqns.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>

namespace
{
int vectorSpringDoubleCount(int n, int d, int m)
{
  return 3 * n + d + 3 * d * m + m;
}

// t turned into the plane normal to nv, keeping its length for a unit nv; t itself when the turn has no
// finite length factor (t parallel to nv, or of zero length).
void vectorSpringTurnIntoPlane(int d, const double* nv, const double* t, double* out)
{
  const int used = std::min(d, 3);
  double dot = 0.0;
  double lengthSq = 0.0;
  for (int c = 0; c < used; ++c)
  {
    dot += nv[c] * t[c];
    lengthSq += t[c] * t[c];
  }
  const double denominator = lengthSq - dot * dot;
  const double factor = denominator > 0.0 ? std::sqrt(lengthSq / denominator) : 0.0;
  DS_copy_doubles(out, t, d);
  if (!(factor > 0.0) || !std::isfinite(factor))
    return;
  for (int c = 0; c < used; ++c)
    out[c] = (t[c] - dot * nv[c]) * factor;
}
} // namespace

DS_vector_spring_load::DS_vector_spring_load(double gain, DS_pfunc* shape, const double* domain_pt, int kind,
                                             const double* target, int tag, DS_load* next)
    : DS_load(ds_sld, gain, tag, 3, next), m_kind(kind)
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
  const int d = m_image_dim;
  DS_copy_doubles(m_target_tangents, m_tangents, d * m_domain_dim);
  if (!target)
    return;
  if (m_domain_dim == 1)
    DS_copy_doubles(m_target_tangents, target, d);
  else if (kind == 1)
    DS_copy_doubles(m_target_tangents, target, std::min(d, 3));
  else if (kind == 2)
    DS_copy_doubles(m_target_tangents + d, target, std::min(d, 3));
  else if (kind == 0)
  {
    vectorSpringTurnIntoPlane(d, target, m_def_tangents, m_target_tangents);
    vectorSpringTurnIntoPlane(d, target, m_def_tangents + d, m_target_tangents + d);
  }
}

DS_vector_spring_load::DS_vector_spring_load(const DS_vector_spring_load& iOther)
    : DS_load(iOther), m_kind(iOther.m_kind)
{
  copy_arrays(iOther);
}

DS_vector_spring_load& DS_vector_spring_load::operator=(const DS_vector_spring_load& iOther)
{
  if (this != &iOther)
  {
    copy_arrays(iOther);
    m_kind = iOther.m_kind;
    DS_load::operator=(iOther);
  }
  return *this;
}

DS_vector_spring_load::~DS_vector_spring_load()
{
  release_arrays();
}

void DS_vector_spring_load::release_arrays()
{
  DM_free(m_block);
  m_block = nullptr;
  m_basis = m_basis_du = m_basis_2 = m_image_pt = m_tangents = m_def_tangents = m_target_tangents = m_domain_pt =
      nullptr;
  m_dofs = nullptr;
  m_elem_dof_count = m_image_dim = m_domain_dim = 0;
  m_elem = -1;
}

void DS_vector_spring_load::size_arrays(int n, int d, int m)
{
  if (m_block && n == m_elem_dof_count && d == m_image_dim && m == m_domain_dim)
    return;
  // A change of n alone keeps the targets and the domain point.
  const bool keep = m_block && d == m_image_dim && m == m_domain_dim && d <= 3 && m <= 2;
  double keptTargets[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  double keptPoint[2] = {0.0, 0.0};
  if (keep)
  {
    DS_copy_doubles(keptTargets, m_target_tangents, d * m);
    DS_copy_doubles(keptPoint, m_domain_pt, m);
  }
  release_arrays();
  if (n <= 0 || d <= 0 || m <= 0)
    return;
  const int doubles = vectorSpringDoubleCount(n, d, m);
  m_block = DS_load_allocate(sizeof(double) * static_cast<std::size_t>(doubles) + sizeof(int) * n);
  if (!m_block)
    return;
  DSLoadBlockCarver carver(m_block);
  m_basis = carver.take<double>(n);
  m_basis_du = carver.take<double>(n);
  m_basis_2 = carver.take<double>(n);
  m_image_pt = carver.take<double>(d);
  m_tangents = carver.take<double>(d * m);
  m_def_tangents = carver.take<double>(d * m);
  m_target_tangents = carver.take<double>(d * m);
  m_domain_pt = carver.take<double>(m);
  m_dofs = carver.take<int>(n);
  DS_zero_doubles(m_basis, doubles);
  DS_zero_ints(m_dofs, n);
  m_elem_dof_count = n;
  m_image_dim = d;
  m_domain_dim = m;
  if (keep)
  {
    DS_copy_doubles(m_target_tangents, keptTargets, d * m);
    DS_copy_doubles(m_domain_pt, keptPoint, m);
  }
}

void DS_vector_spring_load::copy_arrays(const DS_vector_spring_load& iOther)
{
  release_arrays();
  if (!iOther.m_block)
    return;
  size_arrays(iOther.m_elem_dof_count, iOther.m_image_dim, iOther.m_domain_dim);
  if (!m_block)
    return;
  DS_copy_doubles(m_basis, iOther.m_basis, vectorSpringDoubleCount(m_elem_dof_count, m_image_dim, m_domain_dim));
  DS_copy_ints(m_dofs, iOther.m_dofs, m_elem_dof_count);
  m_elem = iOther.m_elem;
}

int DS_vector_spring_load::locate(DS_pfunc* shape)
{
  if (!m_block || !shape || shape->image_dim() != m_image_dim || shape->domain_dim() != m_domain_dim)
    return -1;
  if (DS_locate_load_point(shape, m_domain_pt, &m_elem, m_elem_dof_count, m_basis, m_basis_du, m_basis_2, m_dofs) !=
      0)
    return -1;
  const int n = m_elem_dof_count;
  const int d = m_image_dim;
  DS_sum_load_image(shape->dof_vec(), d, m_dofs, m_basis, n, m_image_pt);
  DS_sum_load_image(shape->dof_vec(), d, m_dofs, m_basis_du, n, m_tangents);
  DS_sum_load_image(shape->dof_def(), d, m_dofs, m_basis_du, n, m_def_tangents);
  if (m_domain_dim == 2)
  {
    DS_sum_load_image(shape->dof_vec(), d, m_dofs, m_basis_2, n, m_tangents + d);
    DS_sum_load_image(shape->dof_def(), d, m_dofs, m_basis_2, n, m_def_tangents + d);
  }
  return 0;
}

bool DS_vector_spring_load::uses_u() const
{
  return m_domain_dim == 1 || m_kind == 0 || m_kind == 1;
}

bool DS_vector_spring_load::uses_v() const
{
  return m_domain_dim == 2 && (m_kind == 0 || m_kind == 2);
}

int DS_vector_spring_load::set_domain_pt(const double* domain_pt, DS_pfunc* shape)
{
  if (!m_block)
    return -1;
  return DS_move_load_point(m_domain_pt, m_domain_dim, domain_pt, &m_elem, [&]() { return locate(shape); });
}

DS_load* DS_vector_spring_load::make_copy() const
{
  return new DS_vector_spring_load(*this);
}

double DS_vector_spring_load::dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t)
{
  *out_handle = 0;
  *out_t = 0.0;
  if (!m_block)
    return -1.0;
  // Picked where it acts: at its image point.
  return DS_dist_sq_to_line(m_image_pt, p0, p1, m_image_dim, out_t);
}

void DS_vector_spring_load::shift_domain(const double* offset)
{
  DS_shift_load_point(m_domain_pt, m_domain_dim, offset);
}

int DS_vector_spring_load::scale_domain(double factor)
{
  return DS_scale_load_point(m_domain_pt, m_domain_dim, factor);
}

void DS_vector_spring_load::add_stiffness(DS_pfunc*, DS_energy_eqns* eqns)
{
  if (!m_block || m_elem < 0 || !eqns)
    return;
  const int n = m_elem_dof_count;
  const bool u = uses_u();
  const bool v = uses_v();
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n; ++j)
    {
      double value = 0.0;
      if (u)
        value += m_basis_du[i] * m_basis_du[j];
      if (v)
        value += m_basis_2[i] * m_basis_2[j];
      eqns->add_stiffness(m_dofs[i], m_dofs[j], m_gain * value);
    }
}

void DS_vector_spring_load::add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double*, const double*)
{
  if (!m_block || m_elem < 0 || !shape || !eqns || DS_load_elem_skipped(shape, m_elem))
    return;
  const int d = m_image_dim;
  const bool u = uses_u();
  const bool v = uses_v();
  for (int c = 0; c < d; ++c)
    for (int j = 0; j < m_elem_dof_count; ++j)
    {
      double value = 0.0;
      if (u)
        value += (m_target_tangents[c] - m_def_tangents[c]) * m_basis_du[j];
      if (v)
        value += (m_target_tangents[d + c] - m_def_tangents[d + c]) * m_basis_2[j];
      eqns->add_load(m_dofs[j], c, m_gain * value);
    }
}

int DS_vector_spring_load::update_after_change(DS_pfunc* shape, int hints)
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
    DS_copy_doubles(m_target_tangents, m_def_tangents, m_image_dim * m_domain_dim);
  return 0;
}
