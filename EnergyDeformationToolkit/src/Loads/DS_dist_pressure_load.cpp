#include "DS_dist_pressure_load.h"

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

DS_dist_pressure_load::DS_dist_pressure_load(double gain, int count, int negate_flag, const double* domain_min,
                                             const double* domain_max, int tag, DS_load* next)
    : DS_load(ds_dld, gain, tag, 1, next), m_negate_flag(negate_flag)
{
  resize_domain_pts(count);
  if (m_count > 0 && domain_min && domain_max)
  {
    DS_copy_doubles(m_domain_min, domain_min, m_count);
    DS_copy_doubles(m_domain_max, domain_max, m_count);
  }
}

DS_dist_pressure_load::DS_dist_pressure_load(const DS_dist_pressure_load& iOther)
    : DS_load(iOther), m_negate_flag(iOther.m_negate_flag)
{
  resize_domain_pts(iOther.m_count);
  DS_copy_doubles(m_domain_min, iOther.m_domain_min, m_count);
  DS_copy_doubles(m_domain_max, iOther.m_domain_max, m_count);
}

DS_dist_pressure_load& DS_dist_pressure_load::operator=(const DS_dist_pressure_load& iOther)
{
  if (this != &iOther)
  {
    resize_domain_pts(iOther.m_count);
    DS_copy_doubles(m_domain_min, iOther.m_domain_min, m_count);
    DS_copy_doubles(m_domain_max, iOther.m_domain_max, m_count);
    m_negate_flag = iOther.m_negate_flag;
    DS_load::operator=(iOther);
  }
  return *this;
}

DS_dist_pressure_load::~DS_dist_pressure_load()
{
  DM_free(m_domain_min);
}

void DS_dist_pressure_load::resize_domain_pts(int count)
{
  DM_free(m_domain_min);
  m_domain_min = m_domain_max = nullptr;
  m_count = 0;
  if (count <= 0)
    return;
  m_domain_min = static_cast<double*>(DS_load_allocate(sizeof(double) * 2 * static_cast<std::size_t>(count)));
  if (!m_domain_min)
    return;
  m_domain_max = m_domain_min + count;
  DS_zero_doubles(m_domain_min, 2 * count);
  m_count = count;
}

DS_load* DS_dist_pressure_load::make_copy() const
{
  return new DS_dist_pressure_load(*this);
}

double DS_dist_pressure_load::dist_to_image_line(const double*, const double*, int* out_handle, double* out_t)
{
  *out_handle = 0;
  *out_t = 0.0;
  return -1.0;
}

void DS_dist_pressure_load::shift_domain(const double* offset)
{
  if (!offset)
    return;
  for (int i = 0; i < m_count; ++i)
  {
    m_domain_min[i] += offset[i];
    m_domain_max[i] += offset[i];
  }
}

int DS_dist_pressure_load::scale_domain(double factor)
{
  if (!(std::fabs(factor) >= DS_tolerance))
    return -1;
  for (int i = 0; i < m_count; ++i)
  {
    m_domain_min[i] *= factor;
    m_domain_max[i] *= factor;
  }
  return 0;
}

void DS_dist_pressure_load::add_stiffness(DS_pfunc*, DS_energy_eqns*)
{
}

namespace
{
// Gauss points of the clipped box [lo, hi], u-major; the count per direction.
int distPressureBoxPoints(int m, int perDir, const double* lo, const double* hi, double* pts)
{
  const double* xi = DS_gauss_abscissae(perDir);
  if (!xi)
    return 0;
  const int npts = m == 1 ? perDir : perDir * perDir;
  for (int i = 0; i < perDir; ++i)
  {
    const double u = 0.5 * (lo[0] + hi[0]) + 0.5 * (hi[0] - lo[0]) * xi[i];
    if (m == 1)
    {
      pts[i] = u;
      continue;
    }
    for (int k = 0; k < perDir; ++k)
    {
      pts[i * perDir + k] = u;
      pts[npts + i * perDir + k] = 0.5 * (lo[1] + hi[1]) + 0.5 * (hi[1] - lo[1]) * xi[k];
    }
  }
  return npts;
}
} // namespace

void DS_dist_pressure_load::add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double*, const double*)
{
  if (!shape || !eqns || DS_load_gain_negligible(m_gain))
    return;
  const int m = shape->domain_dim();
  const int d = shape->image_dim();
  const int n = shape->elem_dof_count();
  const int gauss = shape->gauss_count();
  const double measure = shape->domain_measure();
  if ((m != 1 && m != 2) || m_count != m || d > 3 || !(std::fabs(measure) > 0.0))
    return;
  // Points per direction of the element's own rule.
  int perDir = DS_gauss_count(shape->ntgrl_degree());
  if ((m == 1 ? perDir : perDir * perDir) != gauss)
    perDir = m == 1 ? gauss : static_cast<int>(std::lround(std::sqrt(static_cast<double>(gauss))));
  if (perDir < 1 || perDir > DS_GAUSS_MAX_POINTS || (m == 2 && perDir * perDir != gauss))
    return;
  const double g = (m_negate_flag ? -1.0 : 1.0) * m_gain / measure;
  const int levels = DS_load_point_levels(m);
  double pts[2 * DS_GAUSS_MAX_POINTS * DS_GAUSS_MAX_POINTS];
  for (int e = 0; e < shape->elem_count(); ++e)
  {
    if (DS_load_elem_skipped(shape, e))
      continue;
    double emin[2], emax[2], lo[2], hi[2];
    shape->elem_min(e, emin);
    shape->elem_max(e, emax);
    if (DS_clip_domain_box_strict(m, m_domain_min, m_domain_max, emin, emax, lo, hi) != 1)
      continue;
    const double frac = DS_box_fraction(m, lo, hi, emin, emax);
    const double* table = nullptr;
    if (std::fabs(frac - 1.0) < 0.001 * DS_tolerance)
      table = shape->elem_basis_table(e, levels);
    else
    {
      distPressureBoxPoints(m, perDir, lo, hi, pts);
      table = DS_elem_basis_at(shape, e, gauss, levels, pts);
    }
    const double* w = shape->elem_weights(e);
    if (!table || !w)
      continue;
    int count = 0;
    const int* dofs = shape->elem_dofs(e, &count);
    const double* dofVec = shape->dof_vec();
    for (int k = 0; k < gauss; ++k)
    {
      const double* n0 = table + k * n;
      const double* n1 = table + (gauss + k) * n;
      const double* n2 = table + (2 * gauss + k) * n;
      double t1[3] = {0.0, 0.0, 0.0};
      double t2[3] = {0.0, 0.0, 0.0};
      double normal[3] = {0.0, 0.0, 0.0};
      DS_sum_load_image(dofVec, d, dofs, n1, n, t1);
      DS_sum_load_image(dofVec, d, dofs, n2, n, t2);
      if (DS_normal_from_tangents(m, d, t1, t2, normal) != 0)
        continue;
      const double a = g * frac * w[k];
      for (int j = 0; j < std::min(count, n); ++j)
        for (int c = 0; c < d; ++c)
          eqns->add_load(dofs[j], c, a * normal[c] * n0[j]);
    }
  }
}

int DS_dist_pressure_load::update_after_change(DS_pfunc*, int hints)
{
  if (hints & DS_HINT_DEFAULT_SET)
    m_gain = 0.0;
  return 0;
}
