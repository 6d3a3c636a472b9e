#include "DSCurveShapeCommon.h"
#include "DSSurfaceShapeCommon.h"

#include "DSEndConditionRows.h"
#include "DSShapeMath.h"
#include "DS_bspline_basis_func.h"
#include "DS_pfunc.h"

#include <cstddef>
#include <vector>

void DS_curve_end_rows(DS_pfunc* curve, int end_cond, int interior_state, DS_energy_eqns* eqns, int* row, int bit0)
{
  const int order = curve->elem_dof_count();
  const int dsize = curve->eval_scratch_doubles(1) + 3 * order;
  const int isize = curve->eval_scratch_ints();
  std::vector<double> basis(static_cast<size_t>(3 * order * 2));
  std::vector<double> dscratch(static_cast<size_t>(dsize > 0 ? dsize : 1));
  std::vector<int> iscratch(static_cast<size_t>(isize > 0 ? isize : 1));
  if (end_cond != 0)
  {
    double start = 0.0;
    double end = 0.0;
    curve->domain_min(&start);
    curve->domain_max(&end);
    const int flags = (end_cond >= 2 ? 6 : 2) | bit0;
    DS_add_closure_rows(curve, eqns, row, flags, 1, &start, &end, nullptr, nullptr, static_cast<int>(basis.size()),
                        basis.data(), dsize, dscratch.data(), isize, iscratch.data());
  }
  if (interior_state != 1)
    return;
  std::vector<double> knots;
  DS_curve_c0_knots(static_cast<DS_bspline_basis_func*>(curve->get_basis(0)), &knots);
  for (double knot : knots)
  {
    double pt = knot;
    DS_add_knot_c1_rows(curve, eqns, row, 4 | bit0, 1, &pt, nullptr, nullptr, static_cast<int>(basis.size()),
                        basis.data(), dsize, dscratch.data(), isize, iscratch.data());
  }
}

namespace
{
std::vector<double> surface_greville(const DS_bspline_basis_func* basis)
{
  std::vector<double> reduced(static_cast<size_t>(DS_reduced_knot_count(basis)));
  DS_reduced_knots(basis, reduced.data());
  std::vector<double> g(static_cast<size_t>(basis->dof_count()));
  for (int i = 0; i < basis->dof_count(); ++i)
    g[static_cast<size_t>(i)] = DS_greville(basis->degree(), reduced.data(), i);
  return g;
}
} // namespace

void DS_surface_end_rows(DS_pfunc* surface, const DS_bspline_basis_func* u, const DS_bspline_basis_func* v,
                         int end_cond_u, int singular_u, int end_cond_v, int singular_v, DS_energy_eqns* eqns,
                         int* row, int bit0)
{
  if (DS_surface_end_row_count(u, v, end_cond_u, singular_u, end_cond_v, singular_v, surface->interior_state()) == 0)
    return;
  const std::vector<double> gu = surface_greville(u);
  const std::vector<double> gv = surface_greville(v);
  const int nu = static_cast<int>(gu.size());
  const int nv = static_cast<int>(gv.size());
  const int bsize = 3 * surface->elem_dof_count();
  const int dsize = surface->eval_scratch_doubles(1);
  const int isize = surface->eval_scratch_ints();
  std::vector<double> basis(static_cast<size_t>(bsize));
  std::vector<double> dscratch(static_cast<size_t>(dsize > 0 ? dsize : 1));
  std::vector<int> iscratch(static_cast<size_t>(isize > 0 ? isize : 1));
  double lo[2];
  double hi[2];
  surface->domain_min(lo);
  surface->domain_max(hi);
  // An edge at u = at (alongU) sampled at the v abscissae, or at v = at sampled at the u abscissae.
  auto singular = [&](bool alongU, double at) {
    double pt[2] = {alongU ? at : 0.0, alongU ? 0.0 : at};
    DS_add_singular_edge_rows(surface, eqns, row, bit0, alongU ? nv : nu, pt, alongU ? nullptr : gu.data(),
                              alongU ? gv.data() : nullptr, bsize, basis.data(), dsize, dscratch.data(), isize,
                              iscratch.data());
  };
  // Edges u = u_min / u_max sampled at the v Greville abscissae; then the v edges.
  if (singular_u == 1 || singular_u == 3)
    singular(true, lo[0]);
  if (singular_u == 2 || singular_u == 3)
    singular(true, hi[0]);
  if (singular_v == 1 || singular_v == 3)
    singular(false, lo[1]);
  if (singular_v == 2 || singular_v == 3)
    singular(false, hi[1]);
  if (end_cond_u != 0)
  {
    double p1[2] = {lo[0], 0.0};
    double p2[2] = {hi[0], 0.0};
    DS_add_closure_rows(surface, eqns, row, (end_cond_u == 2 ? 6 : 2) | bit0, nv, p1, p2, nullptr, gv.data(), bsize,
                        basis.data(), dsize, dscratch.data(), isize, iscratch.data());
  }
  if (end_cond_v != 0)
  {
    double p1[2] = {0.0, lo[1]};
    double p2[2] = {0.0, hi[1]};
    DS_add_closure_rows(surface, eqns, row, (end_cond_v == 2 ? 10 : 2) | bit0, nu, p1, p2, gu.data(), nullptr, bsize,
                        basis.data(), dsize, dscratch.data(), isize, iscratch.data());
  }
  if (surface->interior_state() != 1)
    return;
  std::vector<double> knots;
  DS_curve_c0_knots(u, &knots);
  for (double k : knots)
  {
    double pt[2] = {k, 0.0};
    DS_add_knot_c1_rows(surface, eqns, row, 4 | bit0, nv, pt, nullptr, gv.data(), bsize, basis.data(), dsize,
                        dscratch.data(), isize, iscratch.data());
  }
  knots.clear();
  DS_curve_c0_knots(v, &knots);
  for (double k : knots)
  {
    double pt[2] = {0.0, k};
    DS_add_knot_c1_rows(surface, eqns, row, 8 | bit0, nu, pt, gu.data(), nullptr, bsize, basis.data(), dsize,
                        dscratch.data(), isize, iscratch.data());
  }
}

