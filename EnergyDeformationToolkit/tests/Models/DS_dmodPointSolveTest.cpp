#include "DmodTestShapes.h"

#include "DS_area_zone_cstrn.h"
#include "DS_cstrn.h"
#include "DS_curve_dmod.h"
#include "DS_energy_eqns.h"
#include "DS_point_cstrn.h"
#include "DS_square_zone.h"
#include "DS_surface_dmod.h"
#include "KORMathNxNMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

using namespace dmod_test;

namespace
{
std::vector<double> evalAt(DS_pfunc* shape, const double* pt, int order)
{
  std::vector<double> out(static_cast<size_t>(10 * shape->image_dim()));
  EXPECT_EQ(shape->eval(1, pt, order, static_cast<int>(out.size()), out.data()), 0);
  return out;
}

// Basis values at pt, one per pole, from the shape itself: the image's change when one pole moves by 1.
std::vector<double> basisRow(DS_pfunc* shape, const double* pt)
{
  const int n = shape->dof_count(), d = shape->image_dim();
  const double base = evalAt(shape, pt, 0)[0];
  std::vector<double> row(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
  {
    shape->dof_vec()[i * d] += 1.0;
    row[static_cast<size_t>(i)] = evalAt(shape, pt, 0)[0] - base;
    shape->dof_vec()[i * d] -= 1.0;
  }
  return row;
}

DS_point_cstrn* addPoint(DS_dmod* model, const double* dpt, const double* ipt, unsigned behavior,
                         const double* itang = nullptr, const double* curv = nullptr)
{
  auto* c = new DS_point_cstrn(model, nullptr, ds_src_user, nullptr, dpt, ipt, itang, curv, nullptr, nullptr,
                               behavior, 1.0, 1.0, ++model->tag_counter, nullptr);
  EXPECT_EQ(c->type_id, ds_point_cstrn);
  model->add_cstrn(c, 1);
  return c;
}
} // namespace

// A 20 x 20 bicubic pulled through a target: the surface passes through it, the offsets equal those of one KKT
// system solved by LU, the energy is stationary along every perturbation keeping the row, and a centred point
// gives offsets symmetric in u and v.
TEST(DS_dmodPointSolve, SurfaceThroughAPointIsTheKktSolution)
{
  const int nu = 20, nv = 20, n = nu * nv;
  for (const double at : {0.37, 0.5})
  {
    DS_surface_dmod model(sheet(nu, nv, true, 0.0, 1.0, 0.0, 1.0), 2, 0, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0,
                          0.0, 0.0);
    const double dpt[2] = {at, 0.5 + (at - 0.5) * 0.6};
    const std::vector<double> start = evalAt(model.pfunc, dpt, 0);
    const double target[3] = {start[0] + 0.12, start[1] - 0.2, start[2] + 0.31};
    addPoint(&model, dpt, target, DS_CST_POS_1);
    ASSERT_EQ(model.solve(1, 2, 0.0), 0);
    const std::vector<double> reached = evalAt(model.pfunc, dpt, 0);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(reached[c], target[c], 1e-10 * 5.0);

    // KKT: [K c; c' 0] [x; l] = [0; e] per coordinate, K as assembled.
    const std::vector<double> row = basisRow(model.pfunc, dpt);
    KORMathNxNMatrix kkt(n + 1);
    for (int i = 0; i < n; ++i)
    {
      for (int j = 0; j < n; ++j)
        kkt.SetCoef(i, j, *model.eqns->stiffness_elem(i, j));
      kkt.SetCoef(i, n, row[static_cast<size_t>(i)]);
      kkt.SetCoef(n, i, row[static_cast<size_t>(i)]);
    }
    const double* x = model.eqns->x;
    for (int c = 0; c < 3; ++c)
    {
      std::vector<double> rhs(static_cast<size_t>(n + 1), 0.0);
      rhs[static_cast<size_t>(n)] = target[c] - start[c];
      ASSERT_EQ(kkt.Solve(rhs.data()), 0);
      double scale = 0.0;
      for (int i = 0; i < n; ++i)
        scale = std::max(scale, std::fabs(rhs[static_cast<size_t>(i)]));
      for (int i = 0; i < n; ++i)
        EXPECT_NEAR(x[i + c * n], rhs[static_cast<size_t>(i)], 1e-9 * scale);
    }

    // First variation along perturbations p with c'p = 0: p'Kx = 0; second variation p'Kp > 0.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    double rowSq = 0.0;
    for (double r : row)
      rowSq += r * r;
    for (int trial = 0; trial < 3; ++trial)
    {
      std::vector<double> p(static_cast<size_t>(n));
      double cp = 0.0;
      for (int i = 0; i < n; ++i)
        cp += row[static_cast<size_t>(i)] * (p[static_cast<size_t>(i)] = unit(gen));
      for (int i = 0; i < n; ++i)
        p[static_cast<size_t>(i)] -= cp / rowSq * row[static_cast<size_t>(i)];
      for (int c = 0; c < 3; ++c)
      {
        double first = 0.0, second = 0.0, kxNorm = 0.0, pNorm = 0.0;
        for (int i = 0; i < n; ++i)
        {
          double kx = 0.0, kp = 0.0;
          for (int j = 0; j < n; ++j)
          {
            kx += *model.eqns->stiffness_elem(i, j) * x[j + c * n];
            kp += *model.eqns->stiffness_elem(i, j) * p[static_cast<size_t>(j)];
          }
          first += p[static_cast<size_t>(i)] * kx;
          second += p[static_cast<size_t>(i)] * kp;
          kxNorm += kx * kx;
          pNorm += p[static_cast<size_t>(i)] * p[static_cast<size_t>(i)];
        }
        EXPECT_LE(std::fabs(first), 1e-9 * std::sqrt(kxNorm * pNorm));
        EXPECT_GT(second, 0.0);
      }
    }

    if (at == 0.5)
      for (int c = 0; c < 3; ++c)
        for (int i = 0; i < nu; ++i)
          for (int j = 0; j < nv; ++j)
          {
            const double v = x[i * nv + j + c * n];
            const double tol = 1e-10 * std::fabs(target[c] - start[c]);
            EXPECT_NEAR(v, x[(nu - 1 - i) * nv + j + c * n], tol);
            EXPECT_NEAR(v, x[i * nv + (nv - 1 - j) + c * n], tol);
            EXPECT_NEAR(v, x[j * nv + i + c * n], tol);
          }
  }
}

// Stretch alone, one end held and the other moved by D: the curve moves linearly in its parameter, so pole i
// moves by D (g_i - a)/(b - a) with g_i its Greville abscissa.
TEST(DS_dmodPointSolve, StretchedCurveMovesPolesByTheirGrevilleAbscissae)
{
  const int n = 12;
  const double a = 0.5, b = 2.5;
  DS_curve_dmod model(wire(n, true, a, b), 2, 0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  const std::vector<double> before = poles(model.pfunc);
  const double D[3] = {0.3, -0.7, 1.1};
  const std::vector<double> pa = evalAt(model.pfunc, &a, 0), pb = evalAt(model.pfunc, &b, 0);
  const double moved[3] = {pb[0] + D[0], pb[1] + D[1], pb[2] + D[2]};
  addPoint(&model, &a, pa.data(), DS_CST_POS_1);
  addPoint(&model, &b, moved, DS_CST_POS_1);
  ASSERT_EQ(model.solve(1, 2, 0.0), 0);
  for (int i = 0; i < n; ++i)
  {
    const double g = greville(3, n, a, b, i);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(model.pfunc->dof_vec()[i * 3 + c] - before[static_cast<size_t>(i * 3 + c)], D[c] * (g - a) / (b - a),
                  1e-12);
  }
}

// Held tangent and curvature of a curve, and a held normal of a surface, reach their targets at the point.
TEST(DS_dmodPointSolve, HeldDerivativesAndNormalReachTheirTargets)
{
  DS_curve_dmod curve(wire(10, true, 0.5, 2.5), 2, 0, 1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  const double t = 1.3;
  const std::vector<double> p = evalAt(curve.pfunc, &t, 2);
  const double tangent[3] = {p[3] + 0.4, p[4] - 0.2, p[5] + 0.1};
  const double curvature[3] = {p[6] - 1.0, p[7] + 0.5, p[8] + 0.25};
  addPoint(&curve, &t, p.data(), DS_CST_POS_1 | DS_CST_TAN_1 | DS_CST_CURV_1, tangent, curvature);
  ASSERT_EQ(curve.solve(1, 2, 0.0), 0);
  const std::vector<double> q = evalAt(curve.pfunc, &t, 2);
  for (int c = 0; c < 3; ++c)
  {
    EXPECT_NEAR(q[c], p[c], 1e-10);
    EXPECT_NEAR(q[3 + c], tangent[c], 1e-10);
    EXPECT_NEAR(q[6 + c], curvature[c], 1e-10);
  }

  DS_surface_dmod surface(sheet(9, 8, true), 2, 0, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0);
  const double uv[2] = {0.41, 0.63};
  const std::vector<double> s = evalAt(surface.pfunc, uv, 1);
  double normal[3] = {0.2, -0.5, 1.0};
  addPoint(&surface, uv, s.data(), DS_CST_POS_1 | DS_CST_NORM, normal);
  ASSERT_EQ(surface.solve(1, 2, 0.0), 0);
  const std::vector<double> r = evalAt(surface.pfunc, uv, 1);
  const double* pu = &r[3];
  const double* pv = &r[6];
  EXPECT_NEAR(normal[0] * pu[0] + normal[1] * pu[1] + normal[2] * pu[2], 0.0, 1e-10);
  EXPECT_NEAR(normal[0] * pv[0] + normal[1] * pv[1] + normal[2] * pv[2], 0.0, 1e-10);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(r[c], s[c], 1e-10);
}

// Two constraints holding one point at two places conflict: the solve counts them and keeps the shape;
// removing one lets the model solve.
TEST(DS_dmodPointSolve, ConflictingPointsAreCountedAndKeepTheShape)
{
  DS_surface_dmod model(sheet(8, 8, true), 2, 0, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0);
  const double uv[2] = {0.5, 0.5};
  const std::vector<double> s = evalAt(model.pfunc, uv, 0);
  const double up[3] = {s[0], s[1], s[2] + 1.0};
  addPoint(&model, uv, s.data(), DS_CST_POS_1);
  DS_point_cstrn* second = addPoint(&model, uv, up, DS_CST_POS_1);
  const std::vector<double> before = poles(model.pfunc);
  EXPECT_GT(model.solve(-1, 2, 0.0), 0);
  EXPECT_EQ(before, poles(model.pfunc));
  EXPECT_EQ(model.rm_cstrn(second, 1, 0), nullptr);
  EXPECT_EQ(model.cstrn_count, 1);
  EXPECT_EQ(model.solve(-1, 2, 0.0), 0);
}

// An area constraint leaves only its zone's control points free: pulling a point inside moves them and no
// other pole; switching the constraint off frees the whole sheet again (counts stored from every pass).
TEST(DS_dmodPointSolve, ZoneFixedPolesStayWhereTheyAre)
{
  DS_surface_dmod model(sheet(10, 10, true), 2, 0, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.0);
  const double lo[2] = {0.25, 0.25}, hi[2] = {0.75, 0.75};
  auto* area = new DS_area_zone_cstrn(&model, ds_src_user, nullptr, 0, new DS_square_zone(model.pfunc, lo, hi), 40,
                                      nullptr);
  model.add_cstrn(area, 1);
  const double uv[2] = {0.5, 0.5};
  const std::vector<double> start = evalAt(model.pfunc, uv, 0);
  const double target[3] = {start[0], start[1] + 0.2, start[2] + 0.3};
  addPoint(&model, uv, target, DS_CST_POS_1);
  const std::vector<double> before = poles(model.pfunc);
  ASSERT_EQ(model.solve(1, 2, 0.0), 0);
  const int fixed = model.eqns->zone_fixed_count;
  EXPECT_GT(fixed, 0);
  EXPECT_LT(fixed, 100);
  int moved = 0, kept = 0;
  for (int i = 0; i < 100; ++i)
  {
    bool same = true;
    for (int c = 0; c < 3; ++c)
      same = same && model.pfunc->dof_vec()[i * 3 + c] == before[static_cast<size_t>(i * 3 + c)];
    (same ? kept : moved) += 1;
  }
  EXPECT_EQ(kept, fixed);
  EXPECT_EQ(moved, 100 - fixed);
  const std::vector<double> reached = evalAt(model.pfunc, uv, 0);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(reached[c], target[c], 1e-10);
  EXPECT_EQ(model.set_cstrn_state(area, 0), 0);
  ASSERT_EQ(model.solve(1, 2, 0.0), 0);
  EXPECT_EQ(model.eqns->zone_fixed_count, 0);
  EXPECT_EQ(model.pfunc->active_elem_count(), 0);
}
