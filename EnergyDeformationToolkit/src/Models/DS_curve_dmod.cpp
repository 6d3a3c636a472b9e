#include "DS_curve_dmod.h"

#include "DSDmodElemCheck.h"
#include "DSDmodWalk.h"
#include "DSTolerances.h"
#include "DS_pfunc.h"

#include <cmath>

namespace
{
// Stretch, bend and third-derivative weights of a curve model, and the default-shape weight.
struct CurveEnergyWeights
{
  double alpha, beta, gamma, delta;
};

CurveEnergyWeights curve_energy_weights(const DS_curve_dmod& m)
{
  double lo = 0.0, hi = 0.0;
  m.pfunc->domain_min(&lo);
  m.pfunc->domain_max(&hi);
  const double s = (hi - lo) * (hi - lo);
  const double d = m.pfunc->default_state() == 1 && s > 0.0 ? m.delta / s : 0.0;
  return {m.alpha, m.beta * s, m.gamma * s * s, d};
}

// The derivative terms of K(i, j) (without the default-shape term) over the element's points.
double curve_deriv_term(const CurveEnergyWeights& w, const double* table, const double* wts, int g, int ne, int i,
                        int j)
{
  double sum = 0.0;
  for (int k = 0; k < g; ++k)
  {
    const double* n1 = table + (g + k) * ne;
    const double* n2 = table + (2 * g + k) * ne;
    const double* n3 = table + (3 * g + k) * ne;
    sum += wts[k] * (w.alpha * n1[i] * n1[j] + w.beta * n2[i] * n2[j] + w.gamma * n3[i] * n3[j]);
  }
  return sum;
}

double curve_value_term(const double* table, const double* wts, int g, int ne, int i, int j)
{
  double sum = 0.0;
  for (int k = 0; k < g; ++k)
    sum += wts[k] * table[k * ne + i] * table[k * ne + j];
  return sum;
}
} // namespace

DS_curve_dmod::DS_curve_dmod(DS_pfunc* pfunc_, int tag_, int draw_state_, double alpha_, double beta_, double gamma_,
                             double delta_, double dt_, double mass_, double damp_)
    : DS_dmod(2, tag_, draw_state_, pfunc_, gamma_, delta_, dt_, mass_, damp_), alpha(alpha_), beta(beta_)
{
}

DS_curve_dmod::DS_curve_dmod(const DS_curve_dmod& iOther, int walk_flag)
    : DS_dmod(iOther, walk_flag), alpha(iOther.alpha), beta(iOther.beta)
{
}

DS_dmod* DS_curve_dmod::clone(int walk_flag)
{
  auto* copy = new DS_curve_dmod(*this, walk_flag);
  copy->CloneTree(*this, walk_flag);
  return copy;
}

int DS_curve_dmod::get_alpha(int domain_dim, double* out) const
{
  if (domain_dim != 1)
    return -1;
  out[0] = alpha;
  return 0;
}

int DS_curve_dmod::get_beta(int domain_dim, double* out) const
{
  if (domain_dim != 1)
    return -1;
  out[0] = beta;
  return 0;
}

namespace
{
// Stores the stretch or bend weight over the walk; a patch whose new weight and other weight are both below
// DS_tolerance refuses (-1) and keeps its own.
int curve_set_weight(DS_dmod* start, double value, int walk_flag, bool stretch)
{
  int result = 0;
  ds_walk_dmods(start, walk_flag, [&](DS_dmod* m) {
    if (m->type != 2)
      return;
    auto* c = static_cast<DS_curve_dmod*>(m);
    double& mine = stretch ? c->alpha : c->beta;
    const double other = stretch ? c->beta : c->alpha;
    if (std::fabs(other) < DS_tolerance && std::fabs(value) < DS_tolerance)
    {
      result = -1;
      return;
    }
    if (mine != value)
    {
      mine = value;
      c->flags |= DMOD_STIFF_DIRTY;
    }
  });
  return result;
}
} // namespace

int DS_curve_dmod::set_alpha(int domain_dim, const double* in, int walk_flag)
{
  return domain_dim == 1 ? curve_set_weight(this, in[0], walk_flag, true) : -1;
}

int DS_curve_dmod::set_beta(int domain_dim, const double* in, int walk_flag)
{
  return domain_dim == 1 ? curve_set_weight(this, in[0], walk_flag, false) : -1;
}

void DS_curve_dmod::elem_stiffness(int elem, int* n, int** dof_map)
{
  int ne = 0;
  *dof_map = pfunc->elem_dofs(elem, &ne);
  *n = ne;
  const double* table = pfunc->elem_basis_table(elem, 4);
  const double* wts = pfunc->elem_weights(elem);
  const int g = pfunc->gauss_count();
  const CurveEnergyWeights w = curve_energy_weights(*this);
  for (int i = 0; i < ne; ++i)
    for (int j = i; j < ne; ++j)
    {
      const double m = curve_value_term(table, wts, g, ne, i, j);
      elem_stiff.at(i, j) = curve_deriv_term(w, table, wts, g, ne, i, j) + w.delta * m;
      elem_mass.at(i, j) = m;
    }
}

int DS_curve_dmod::check_elem_stiffness(int elem, int* n, int** dof_map)
{
  elem_stiffness(elem, n, dof_map);
  const double* table = pfunc->elem_basis_table(elem, 4);
  const double* wts = pfunc->elem_weights(elem);
  const int g = pfunc->gauss_count(), ne = *n;
  const CurveEnergyWeights w = curve_energy_weights(*this);
  const DSElemCheckInput in{table, wts, 4, g, ne, pfunc->elem_measure(elem), w.delta};
  return ds_check_elem_block(
    in, elem_stiff,
    [&](int i, int j) { return curve_deriv_term(w, table, wts, g, ne, i, j) + w.delta * curve_value_term(table, wts, g, ne, i, j); },
    [&](int i, int j) { return curve_deriv_term(w, table, wts, g, ne, i, j); });
}
