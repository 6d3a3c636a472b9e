#include "DS_attractor_load.h"

#include "DMErrorFrame.h"
#include "DSArrays.h"
#include "DSGeometryUtilities.h"
#include "DSLoadCommon.h"
#include "DS_energy_eqns.h"
#include "DS_pfunc.h"

#include <algorithm>
#include <cmath>

DS_attractor_load::DS_attractor_load(double gain, DS_pfunc* shape, const double* image_pt, int power, int tag,
                                     DS_load* next)
    : DS_load(ds_ald, gain, tag, 4, next), m_power(power)
{
  const int d = shape ? shape->image_dim() : 0;
  if (d <= 0)
    return;
  m_image_pt = static_cast<double*>(DS_load_allocate(sizeof(double) * static_cast<std::size_t>(d)));
  if (!m_image_pt)
    return;
  m_image_dim = d;
  DS_zero_doubles(m_image_pt, d);
  if (image_pt)
    DS_copy_doubles(m_image_pt, image_pt, d);
}

DS_attractor_load::DS_attractor_load(const DS_attractor_load& iOther) : DS_load(iOther), m_power(iOther.m_power)
{
  if (iOther.m_image_dim <= 0)
    return;
  m_image_pt = static_cast<double*>(DS_load_allocate(sizeof(double) * static_cast<std::size_t>(iOther.m_image_dim)));
  if (!m_image_pt)
    return;
  m_image_dim = iOther.m_image_dim;
  DS_copy_doubles(m_image_pt, iOther.m_image_pt, m_image_dim);
}

DS_attractor_load& DS_attractor_load::operator=(const DS_attractor_load& iOther)
{
  if (this != &iOther)
  {
    DM_free(m_image_pt);
    m_image_pt = nullptr;
    m_image_dim = 0;
    if (iOther.m_image_dim > 0)
      m_image_pt =
          static_cast<double*>(DS_load_allocate(sizeof(double) * static_cast<std::size_t>(iOther.m_image_dim)));
    if (m_image_pt)
    {
      m_image_dim = iOther.m_image_dim;
      DS_copy_doubles(m_image_pt, iOther.m_image_pt, m_image_dim);
    }
    m_power = iOther.m_power;
    DS_load::operator=(iOther);
  }
  return *this;
}

DS_attractor_load::~DS_attractor_load()
{
  DM_free(m_image_pt);
}

DS_load* DS_attractor_load::make_copy() const
{
  return new DS_attractor_load(*this);
}

double DS_attractor_load::dist_to_image_line(const double* p0, const double* p1, int* out_handle, double* out_t)
{
  *out_handle = 0;
  *out_t = 0.0;
  if (!m_image_pt)
    return -1.0;
  return DS_dist_sq_to_line(m_image_pt, p0, p1, m_image_dim, out_t);
}

void DS_attractor_load::shift_domain(const double*)
{
}

int DS_attractor_load::scale_domain(double)
{
  return 0;
}

void DS_attractor_load::add_stiffness(DS_pfunc*, DS_energy_eqns*)
{
}

void DS_attractor_load::add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double*, const double*)
{
  if (!shape || !eqns || !m_image_pt || DS_load_gain_negligible(m_gain) || shape->image_dim() != m_image_dim)
    return;
  const int d = m_image_dim;
  const int n = shape->elem_dof_count();
  const int gauss = shape->gauss_count();
  const double* dofVec = shape->dof_vec();
  double x[8];
  double r[8];
  if (d > 8)
    return;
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
    count = std::min(count, n);
    for (int k = 0; k < gauss; ++k)
    {
      const double* basis = table + k * n;
      DS_sum_load_image(dofVec, d, dofs, basis, count, x);
      DS_sub(d, x, m_image_pt, r);
      const double base = std::max(DS_size(d, r), 1.0);
      // Repeated multiplication; a huge power takes pow instead of looping that long.
      double divisor = 1.0;
      if (m_power > 64)
        divisor = std::pow(base, m_power);
      else
        for (int p = 0; p < m_power; ++p)
          divisor *= base;
      for (int j = 0; j < count; ++j)
        for (int c = 0; c < d; ++c)
          eqns->add_load(dofs[j], c, m_gain * basis[j] * w[k] * r[c] / divisor);
    }
  }
}

int DS_attractor_load::update_after_change(DS_pfunc*, int hints)
{
  if (hints == DS_HINT_DEFAULT_SET)
    m_gain = 0.0;
  return 0;
}
