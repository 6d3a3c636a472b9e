#include "DS_surface_dmod.h"

#include "DSDmodElemCheck.h"
#include "DSDmodWalk.h"
#include "DSTolerances.h"
#include "DS_pfunc.h"

#include <cmath>

namespace
{
constexpr double kDegToRad = 0.017453292519943334;

// Weights of the surface energy terms (stretch tensor A, bend B, third derivatives G, default shape D).
struct SurfaceEnergyWeights
{
  double a11, a12, a22, b11, b12, b22, g, d;
};

SurfaceEnergyWeights surface_energy_weights(const DS_surface_dmod& m)
{
  double lo[2] = {0.0, 0.0}, hi[2] = {0.0, 0.0};
  m.pfunc->domain_min(lo);
  m.pfunc->domain_max(hi);
  const double su = (hi[0] - lo[0]) * (hi[0] - lo[0]);
  const double sv = (hi[1] - lo[1]) * (hi[1] - lo[1]);
  const double s = su + sv;
  const double ca = std::cos(m.atheta * kDegToRad), sa = std::sin(m.atheta * kDegToRad);
  const double cb = std::cos(m.btheta * kDegToRad), sb = std::sin(m.btheta * kDegToRad);
  SurfaceEnergyWeights w{};
  w.a11 = ca * ca * m.au + sa * sa * m.av;
  w.a22 = ca * ca * m.av + sa * sa * m.au;
  w.a12 = sa * ca * (m.av - m.au);
  w.b11 = (cb * cb * m.bu + sb * sb * m.bv) * su;
  w.b22 = (cb * cb * m.bv + sb * sb * m.bu) * sv;
  w.b12 = sb * cb * (m.bv - m.bu) * s / 2.0;
  w.g = m.gamma * s * s * 0.25;
  w.d = m.pfunc->default_state() == 1 && s > 0.0 ? m.delta / (s * 0.5) : 0.0;
  return w;
}

// Partials in the table: 0 N, 1 Nu, 2 Nv, 3 Nuu, 4 Nuv, 5 Nvv, 6 Nuuu, 7 Nuuv, 8 Nuvv, 9 Nvvv.
double surface_deriv_term(const SurfaceEnergyWeights& w, const double* table, const double* wts, int g, int ne, int i,
                          int j)
{
  auto at = [&](int p, int k, int dof) { return table[(p * g + k) * ne + dof]; };
  double sum = 0.0;
  for (int k = 0; k < g; ++k)
  {
    const double ui = at(1, k, i), uj = at(1, k, j), vi = at(2, k, i), vj = at(2, k, j);
    sum += wts[k] * (w.a11 * ui * uj + w.a12 * (ui * vj + vi * uj) + w.a22 * vi * vj +
                     w.b11 * at(3, k, i) * at(3, k, j) + 2.0 * w.b12 * at(4, k, i) * at(4, k, j) +
                     w.b22 * at(5, k, i) * at(5, k, j) +
                     w.g * (at(6, k, i) * at(6, k, j) + at(9, k, i) * at(9, k, j)));
  }
  return sum;
}

double surface_value_term(const double* table, const double* wts, int g, int ne, int i, int j)
{
  double sum = 0.0;
  for (int k = 0; k < g; ++k)
    sum += wts[k] * table[k * ne + i] * table[k * ne + j];
  return sum;
}

// The stiffness terms of a pair, in the order their products are summed: the dof partials on the left
// (0 N, 1 Nu, 2 Nv, 3 Nuu, 4 Nuv, 5 Nvv, 6 Nuuu, 9 Nvvv) and whether the weights can make the term nonzero.
// A pair's sum starts at +0 and so is never -0: a term whose weights are 0 adds a zero and leaves it as it is,
// so such a term is left out with no change to any bit (the tables being finite).
struct SurfaceStiffnessTerms
{
  int count = 0;
  int left[8] = {};  // partial of the left factor
  int right[8] = {}; // row of the weighted right factors
};

SurfaceStiffnessTerms surface_active_terms(const SurfaceEnergyWeights& w)
{
  const int partial[8] = {1, 2, 3, 4, 5, 6, 9, 0};
  const bool active[8] = {w.a11 != 0.0 || w.a12 != 0.0, w.a12 != 0.0 || w.a22 != 0.0, w.b11 != 0.0, w.b12 != 0.0,
                          w.b22 != 0.0, w.g != 0.0, w.g != 0.0, w.d != 0.0};
  SurfaceStiffnessTerms terms;
  for (int t = 0; t < 8; ++t)
    if (active[t])
    {
      terms.left[terms.count] = partial[t];
      terms.right[terms.count] = t;
      ++terms.count;
    }
  return terms;
}

// The weighted partials of every dof at point q for the active terms and the mass (the right factors of each
// term, term-major so that the pairs of one row run over contiguous columns).
void surface_right_factors(const SurfaceEnergyWeights& w, const SurfaceStiffnessTerms& terms, const double* table,
                           const double* wts, int g, int ne, int q, double* __restrict right)
{
  auto at = [&](int p) { return table + (p * g + q) * ne; };
  const double* __restrict n0 = at(0);
  const double wq = wts[q];
  for (int t = 0; t < terms.count; ++t)
  {
    double* __restrict row = right + terms.right[t] * ne;
    const double* __restrict a = at(terms.left[t]);
    switch (terms.right[t])
    {
    case 0:
    case 1:
    {
      const double* __restrict nu = at(1);
      const double* __restrict nv = at(2);
      const double cu = terms.right[t] == 0 ? w.a11 : w.a12;
      const double cv = terms.right[t] == 0 ? w.a12 : w.a22;
      for (int j = 0; j < ne; ++j)
        row[j] = wq * (cu * nu[j] + cv * nv[j]);
      break;
    }
    case 2:
      for (int j = 0; j < ne; ++j)
        row[j] = wq * w.b11 * a[j];
      break;
    case 3:
      for (int j = 0; j < ne; ++j)
        row[j] = wq * 2.0 * w.b12 * a[j];
      break;
    case 4:
      for (int j = 0; j < ne; ++j)
        row[j] = wq * w.b22 * a[j];
      break;
    case 5:
    case 6:
      for (int j = 0; j < ne; ++j)
        row[j] = wq * w.g * a[j];
      break;
    default:
      for (int j = 0; j < ne; ++j)
        row[j] = wq * w.d * n0[j];
      break;
    }
  }
  double* __restrict mass = right + 8 * ne;
  for (int j = 0; j < ne; ++j)
    mass[j] = wq * n0[j];
}

// The element's pairs (i, j >= i) with kCount terms, point by point: each pair's stiffness sum adds its terms in
// their order, then the point's sum is added to the pair's, as is the mass. The columns are independent, so
// they run in vector registers with the same rounding; a row of an even count of dofs starts at an even column
// (the one pair below the diagonal it adds is never read).
template <int kCount>
void surface_pairs(const SurfaceEnergyWeights& w, const SurfaceStiffnessTerms& terms, const double* table,
                   const double* wts, int g, int ne, double* right, double* __restrict k, double* __restrict m)
{
  const double* r[kCount > 0 ? kCount : 1];
  for (int t = 0; t < kCount; ++t)
    r[t] = right + terms.right[t] * ne;
  const double* __restrict mass = right + 8 * ne;
  const int evenStart = ne % 2 == 0 ? ~1 : ~0;
  for (int q = 0; q < g; ++q)
  {
    surface_right_factors(w, terms, table, wts, g, ne, q, right);
    const double* left[kCount > 0 ? kCount : 1];
    for (int t = 0; t < kCount; ++t)
      left[t] = table + (terms.left[t] * g + q) * ne;
    const double* n0 = table + q * ne;
    for (int i = 0; i < ne; ++i)
    {
      double l[kCount > 0 ? kCount : 1];
      for (int t = 0; t < kCount; ++t)
        l[t] = left[t][i];
      const double n0i = n0[i];
      double* ki = k + i * ne;
      double* mi = m + i * ne;
      for (int j = i & evenStart; j < ne; ++j)
      {
        double sum = 0.0;
        for (int t = 0; t < kCount; ++t)
          sum += l[t] * r[t][j];
        ki[j] += sum;
        mi[j] += n0i * mass[j];
      }
    }
  }
}

void surface_pairs(const SurfaceEnergyWeights& w, const SurfaceStiffnessTerms& terms, const double* table,
                   const double* wts, int g, int ne, double* right, double* k, double* m)
{
  switch (terms.count)
  {
  case 0: return surface_pairs<0>(w, terms, table, wts, g, ne, right, k, m);
  case 1: return surface_pairs<1>(w, terms, table, wts, g, ne, right, k, m);
  case 2: return surface_pairs<2>(w, terms, table, wts, g, ne, right, k, m);
  case 3: return surface_pairs<3>(w, terms, table, wts, g, ne, right, k, m);
  case 4: return surface_pairs<4>(w, terms, table, wts, g, ne, right, k, m);
  case 5: return surface_pairs<5>(w, terms, table, wts, g, ne, right, k, m);
  case 6: return surface_pairs<6>(w, terms, table, wts, g, ne, right, k, m);
  case 7: return surface_pairs<7>(w, terms, table, wts, g, ne, right, k, m);
  default: return surface_pairs<8>(w, terms, table, wts, g, ne, right, k, m);
  }
}
} // namespace

DS_surface_dmod::DS_surface_dmod(DS_pfunc* pfunc_, int tag_, int draw_state_, double au_, double av_, double atheta_,
                                 double bu_, double bv_, double btheta_, double gamma_, double delta_, double dt_,
                                 double mass_, double damp_)
    : DS_dmod(1, tag_, draw_state_, pfunc_, gamma_, delta_, dt_, mass_, damp_), au(au_), av(av_), atheta(atheta_),
      bu(bu_), bv(bv_), btheta(btheta_)
{
}

DS_surface_dmod::DS_surface_dmod(const DS_surface_dmod& iOther, int walk_flag)
    : DS_dmod(iOther, walk_flag), au(iOther.au), av(iOther.av), atheta(iOther.atheta), bu(iOther.bu), bv(iOther.bv),
      btheta(iOther.btheta)
{
}

DS_dmod* DS_surface_dmod::clone(int walk_flag)
{
  auto* copy = new DS_surface_dmod(*this, walk_flag);
  copy->CloneTree(*this, walk_flag);
  return copy;
}

int DS_surface_dmod::get_alpha(int domain_dim, double* out) const
{
  if (domain_dim != 2)
    return -1;
  out[0] = au;
  out[1] = av;
  out[2] = atheta;
  return 0;
}

int DS_surface_dmod::get_beta(int domain_dim, double* out) const
{
  if (domain_dim != 2)
    return -1;
  out[0] = bu;
  out[1] = bv;
  out[2] = btheta;
  return 0;
}

namespace
{
// Stores three weights (stretch or bend) over the walk; a patch whose new weights and other kind's weights are
// all below DS_tolerance refuses (-1) and keeps its own.
int surface_set_weights(DS_dmod* start, const double* in, int walk_flag, bool stretch)
{
  int result = 0;
  ds_walk_dmods(start, walk_flag, [&](DS_dmod* m) {
    if (m->type != 1)
      return;
    auto* s = static_cast<DS_surface_dmod*>(m);
    double* mine[3] = {stretch ? &s->au : &s->bu, stretch ? &s->av : &s->bv, stretch ? &s->atheta : &s->btheta};
    const double otherU = stretch ? s->bu : s->au, otherV = stretch ? s->bv : s->av;
    if (std::fabs(otherU) < DS_tolerance && std::fabs(otherV) < DS_tolerance && std::fabs(in[0]) < DS_tolerance &&
        std::fabs(in[1]) < DS_tolerance)
    {
      result = -1;
      return;
    }
    if (*mine[0] != in[0] || *mine[1] != in[1] || *mine[2] != in[2])
    {
      for (int k = 0; k < 3; ++k)
        *mine[k] = in[k];
      s->flags |= DMOD_STIFF_DIRTY;
    }
  });
  return result;
}
} // namespace

int DS_surface_dmod::set_alpha(int domain_dim, const double* in, int walk_flag)
{
  return domain_dim == 2 ? surface_set_weights(this, in, walk_flag, true) : -1;
}

int DS_surface_dmod::set_beta(int domain_dim, const double* in, int walk_flag)
{
  return domain_dim == 2 ? surface_set_weights(this, in, walk_flag, false) : -1;
}

void DS_surface_dmod::elem_stiffness(int elem, int* n, int** dof_map)
{
  int ne = 0;
  *dof_map = pfunc->elem_dofs(elem, &ne);
  *n = ne;
  const double* table = pfunc->elem_basis_table(elem, 4);
  const double* wts = pfunc->elem_weights(elem);
  const int g = pfunc->gauss_count();
  const SurfaceEnergyWeights w = surface_energy_weights(*this);
  // Per point, the right factors of each term, then one pass over the pairs with the terms that can be nonzero.
  constexpr int kTerms = 9;
  const SurfaceStiffnessTerms terms = surface_active_terms(w);
  m_scratch.assign(static_cast<size_t>(kTerms * ne + 2 * ne * ne), 0.0);
  double* right = m_scratch.data();
  double* k = right + kTerms * ne;
  double* m = k + ne * ne;
  surface_pairs(w, terms, table, wts, g, ne, right, k, m);
  for (int i = 0; i < ne; ++i)
    for (int j = i; j < ne; ++j)
    {
      elem_stiff.at(i, j) = k[i * ne + j];
      elem_mass.at(i, j) = m[i * ne + j];
    }
}

int DS_surface_dmod::check_elem_stiffness(int elem, int* n, int** dof_map)
{
  elem_stiffness(elem, n, dof_map);
  const double* table = pfunc->elem_basis_table(elem, 4);
  const double* wts = pfunc->elem_weights(elem);
  const int g = pfunc->gauss_count(), ne = *n;
  const SurfaceEnergyWeights w = surface_energy_weights(*this);
  const DSElemCheckInput in{table, wts, 10, g, ne, pfunc->elem_measure(elem), w.d};
  return ds_check_elem_block(
    in, elem_stiff,
    [&](int i, int j) { return surface_deriv_term(w, table, wts, g, ne, i, j) + w.d * surface_value_term(table, wts, g, ne, i, j); },
    [&](int i, int j) { return surface_deriv_term(w, table, wts, g, ne, i, j); });
}
