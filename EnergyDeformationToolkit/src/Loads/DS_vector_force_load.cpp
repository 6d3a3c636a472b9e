#include "DS_vector_force_load.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSGeometryUtilities.h"
#include "DSLoadCommon.h"
#include "DS_energy_eqns.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>

namespace
{
// One block of 3d doubles: vector, base point, tip point.
double* vectorForceBlock(int d)
{
  if (d <= 0)
    return nullptr;
  auto* block = static_cast<double*>(DS_load_allocate(sizeof(double) * 3 * static_cast<std::size_t>(d)));
  if (block)
    DS_zero_doubles(block, 3 * d);
  return block;
}
} // namespace

DS_vector_force_load::DS_vector_force_load(double gain, DS_pfunc* shape, const double* image_vec, int tag,
                                           DS_load* next)
    : DS_load(ds_vld, gain, tag, 3, next)
{
  const int d = shape ? shape->image_dim() : 0;
  m_vector = vectorForceBlock(d);
  if (!m_vector)
    return;
  m_image_dim = d;
  m_base_pt = m_vector + d;
  m_tip_pt = m_vector + 2 * d;
  const double length = image_vec ? DS_size(d, image_vec) : 0.0;
  // A zero (or unusable) vector stays zero: there is no direction to scale.
  if (length > 0.0 && std::isfinite(length))
    DS_scale(d, image_vec, 10.0 / length, m_vector);
  DS_add(d, m_base_pt, m_vector, m_tip_pt);
}

DS_vector_force_load::DS_vector_force_load(const DS_vector_force_load& iOther) : DS_load(iOther)
{
  m_vector = vectorForceBlock(iOther.m_image_dim);
  if (!m_vector)
    return;
  m_image_dim = iOther.m_image_dim;
  m_base_pt = m_vector + m_image_dim;
  m_tip_pt = m_vector + 2 * m_image_dim;
  DS_copy_doubles(m_vector, iOther.m_vector, 3 * m_image_dim);
}

DS_vector_force_load& DS_vector_force_load::operator=(const DS_vector_force_load& iOther)
{
  if (this != &iOther)
  {
    DM_free(m_vector);
    m_vector = m_base_pt = m_tip_pt = nullptr;
    m_image_dim = 0;
    m_vector = vectorForceBlock(iOther.m_image_dim);
    if (m_vector)
    {
      m_image_dim = iOther.m_image_dim;
      m_base_pt = m_vector + m_image_dim;
      m_tip_pt = m_vector + 2 * m_image_dim;
      DS_copy_doubles(m_vector, iOther.m_vector, 3 * m_image_dim);
    }
    DS_load::operator=(iOther);
  }
  return *this;
}

DS_vector_force_load::~DS_vector_force_load()
{
  DM_free(m_vector);
}

void DS_vector_force_load::set_base_pt(const double* iPt)
{
  if (!iPt || !m_vector)
    return;
  DS_copy_doubles(m_base_pt, iPt, m_image_dim);
  DS_add(m_image_dim, m_base_pt, m_vector, m_tip_pt);
}

void DS_vector_force_load::set_tip_pt(const double* iPt)
{
  if (!iPt || !m_vector)
    return;
  DS_copy_doubles(m_tip_pt, iPt, m_image_dim);
  DS_sub(m_image_dim, m_tip_pt, m_base_pt, m_vector);
}

DS_load* DS_vector_force_load::make_copy() const
{
  return new DS_vector_force_load(*this);
}

double DS_vector_force_load::dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t)
{
  *out_handle = 0;
  *out_t = 0.0;
  if (!m_vector)
    return -1.0;
  double tBase = 0.0;
  double tTip = 0.0;
  const double dBase = DS_dist_sq_to_line(m_base_pt, p0, p1, m_image_dim, &tBase);
  const double dTip = DS_dist_sq_to_line(m_tip_pt, p0, p1, m_image_dim, &tTip);
  if (dTip < dBase)
  {
    *out_handle = 1;
    *out_t = tTip;
    return dTip;
  }
  *out_t = tBase;
  return dBase;
}

void DS_vector_force_load::shift_domain(const double*)
{
}

int DS_vector_force_load::scale_domain(double)
{
  return 0;
}

void DS_vector_force_load::add_stiffness(DS_pfunc*, DS_energy_eqns*)
{
}

void DS_vector_force_load::add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double*, const double*)
{
  if (!shape || !eqns || !m_vector || DS_load_gain_negligible(m_gain))
    return;
  const int d = std::min(m_image_dim, shape->image_dim());
  const int n = shape->elem_dof_count();
  const int gauss = shape->gauss_count();
  for (int e = 0; e < shape->elem_count(); ++e)
  {
    if (DS_load_elem_skipped(shape, e))
      continue;
    const double* table = shape->elem_basis_table(e, 1);
    const double* w = shape->elem_weights(e);
    if (!table || !w)
      continue;
    int count = 0;
    const int* dofs = shape->elem_dofs(e, &count);
    for (int j = 0; j < std::min(count, n); ++j)
    {
      double integral = 0.0;
      for (int k = 0; k < gauss; ++k)
        integral += w[k] * table[k * n + j];
      for (int c = 0; c < d; ++c)
        eqns->add_load(dofs[j], c, m_gain * m_vector[c] * integral);
    }
  }
}

int DS_vector_force_load::update_after_change(DS_pfunc*, int hints)
{
  if (hints == DS_HINT_DEFAULT_SET)
    m_gain = 0.0;
  return 0;
}
