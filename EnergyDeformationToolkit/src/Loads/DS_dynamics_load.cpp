#include "DS_dynamics_load.h"

#include "DS_dvec_block.h"
#include "DS_energy_eqns.h"
#include "DS_pfunc.h"

#include <cmath>

DS_dynamics_load::DS_dynamics_load(double mass, double damp, double dt, int dof_count, int tag, DS_load* next)
    : DS_load(ds_dyn, 0.0, tag, 0, next), m_mass(mass), m_damp(damp), m_dt(dt),
      m_mass_matrix(new DS_dvec_block(mass != 0.0 || damp != 0.0 ? dof_count : 0))
{
  m_mass_matrix->zero();
}

DS_dynamics_load::DS_dynamics_load(const DS_dynamics_load& iOther)
    : DS_load(iOther), m_mass(iOther.m_mass), m_damp(iOther.m_damp), m_dt(iOther.m_dt),
      m_mass_matrix(new DS_dvec_block(*iOther.m_mass_matrix))
{
}

DS_dynamics_load& DS_dynamics_load::operator=(const DS_dynamics_load& iOther)
{
  if (this != &iOther)
  {
    m_mass = iOther.m_mass;
    m_damp = iOther.m_damp;
    m_dt = iOther.m_dt;
    m_mass_matrix->copy_from(*iOther.m_mass_matrix);
    DS_load::operator=(iOther);
  }
  return *this;
}

DS_dynamics_load::~DS_dynamics_load()
{
  delete m_mass_matrix;
}

DS_load* DS_dynamics_load::make_copy() const
{
  return new DS_dynamics_load(*this);
}

double DS_dynamics_load::dist_to_image_line(const double*, const double*, int* out_handle, double* out_t)
{
  *out_handle = 0;
  *out_t = 0.0;
  return -1.0;
}

void DS_dynamics_load::shift_domain(const double*)
{
}

int DS_dynamics_load::scale_domain(double)
{
  return 0;
}

namespace
{
// 1 / (dt a^2), a the domain measure; 0 when the step or the measure gives no finite value.
double dynamicsScale(DS_pfunc* shape, double dt)
{
  const double a = shape->domain_measure();
  const double scale = 1.0 / (dt * a * a);
  return std::isfinite(scale) ? scale : 0.0;
}
} // namespace

void DS_dynamics_load::add_stiffness(DS_pfunc* shape, DS_energy_eqns* eqns)
{
  const int n = m_mass_matrix->size();
  if (!shape || !eqns || n == 0 || n != shape->dof_count() || n != eqns->dof_count)
    return;
  const double c = (m_mass / m_dt + m_damp / 2.0) * dynamicsScale(shape, m_dt);
  if (c == 0.0 || !std::isfinite(c))
    return;
  double** diag = m_mass_matrix->diagonals();
  for (int d = 0; d < n; ++d)
    for (int i = 0; i + d < n; ++i)
      if (diag[d][i] != 0.0)
        eqns->add_stiffness(i, i + d, c * diag[d][i]);
}

void DS_dynamics_load::add_load_vector(DS_pfunc* shape, DS_energy_eqns* eqns, const double* x, const double* x_prev)
{
  const int n = m_mass_matrix->size();
  if (!shape || !eqns || !x || !x_prev || n == 0 || n != shape->dof_count() || n != eqns->dof_count)
    return;
  const double scale = dynamicsScale(shape, m_dt);
  const double g1 = 2.0 * m_mass / m_dt * scale;
  const double g0 = (m_damp / 2.0 - m_mass / m_dt) * scale;
  if ((g1 == 0.0 && g0 == 0.0) || !std::isfinite(g1) || !std::isfinite(g0))
    return;
  const int dim = shape->image_dim();
  for (int c = 0; c < dim; ++c)
  {
    const double* xc = x + static_cast<std::size_t>(c) * n;
    const double* pc = x_prev + static_cast<std::size_t>(c) * n;
    for (int k = 0; k < n; ++k)
    {
      double sum = 0.0;
      for (int j = 0; j < n; ++j)
      {
        const double mjk = m_mass_matrix->at(j, k);
        if (mjk != 0.0)
          sum += (g1 * xc[j] + g0 * pc[j]) * mjk;
      }
      eqns->add_load(k, c, sum);
    }
  }
}

int DS_dynamics_load::update_after_change(DS_pfunc* shape, int hints)
{
  if ((hints & DS_HINT_DOMAIN_CHANGED) && shape)
  {
    m_mass_matrix->resize(shape->dof_count());
    m_mass_matrix->zero();
  }
  return 0;
}
