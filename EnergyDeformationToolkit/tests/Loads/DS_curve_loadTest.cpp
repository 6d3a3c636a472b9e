#include "DS_curve_load.h"
#include "DSGaussLegendre.h"
#include "LoadsTestShapes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace loads_test;

namespace
{
const std::vector<double> kCurveLoadKnotsU = {0.0, 0.4, 1.1, 2.0};
const std::vector<double> kCurveLoadKnotsV = {-1.0, 0.3, 1.0};
} // namespace

// On a plane surface X(u, v) = A + B u + C v, a domain curve along v = v0 and a target W = X(C(t)) + D:
// the load's terms vanish for the translation x = D (K D = f), K sums to g times the curve's parameter
// length, each segment has gq Gauss samples between the two weightless end samples, and a new gain
// re-integrates f.
TEST(DS_curve_load, PullsTheCurveOntoItsTarget)
{
  auto shape = Surface(kCurveLoadKnotsU, kCurveLoadKnotsV, 0.0, 0.0);
  shape->set_default_state(1);
  const double v0 = 0.55;
  const double t0 = 0.1, t1 = 1.9;
  // The domain curve runs from (t0, v0) to (t1, v0), parameter t = u.
  auto dcurve = Curve({t0, t1}, 2, [&](double t, int c) { return c == 0 ? t : v0; });
  double o[3], ex[3], ey[3], ez[3];
  Frame(o, ex, ey, ez);
  const double shift[3] = {0.3, -0.2, 0.45};
  // The target runs over [5, 8]: the load maps the parameters linearly.
  auto target = Curve({5.0, 8.0}, 3, [&](double s, int c) {
    const double u = t0 + (s - 5.0) * (t1 - t0) / 3.0;
    return o[c] + 1.5 * u * ex[c] + 0.8 * v0 * ey[c] + shift[c];
  });
  const double breaks[4] = {t0, 0.4, 1.1, t1};
  const double g = 1.5;
  DS_curve_load load(g, shape.get(), dcurve->copy(), target->copy(), 3, breaks, 6, nullptr);
  ASSERT_EQ(load.type_id(), ds_cld);
  const int gq = DS_gauss_count(load.ntgrl_degree());
  EXPECT_EQ(load.sample_count(), 3 * gq + 2);
  EXPECT_EQ(load.aux_slot_count(), load.ntgrl_degree() * 3 + 4);
  auto eqns = Eqns(shape.get());
  load.add_stiffness(shape.get(), eqns.get());
  load.add_load_vector(shape.get(), eqns.get(), nullptr, nullptr);
  const int n = shape->dof_count();
  double total = 0.0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      total += *eqns->stiffness_elem(i, j);
  EXPECT_NEAR(total, g * (t1 - t0), 1e-12);
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < n; ++i)
    {
      double kd = 0.0;
      for (int j = 0; j < n; ++j)
        kd += *eqns->stiffness_elem(i, j) * shift[c];
      EXPECT_NEAR(kd, eqns->load[i + c * n], 1e-12);
    }
  // The samples lie on the shape and on the target (the end samples included).
  for (int k = 0; k < load.sample_count(); ++k)
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(load.target_pts()[k * 3 + c] - load.sample_pts()[k * 3 + c], shift[c], 1e-12);
  // A new gain re-integrates the load vector.
  load.set_gain(2.0 * g);
  ASSERT_EQ(load.rebuild_samples(shape.get()), 0);
  for (int i = 0; i < 3 * n; ++i)
    EXPECT_NEAR(load.load_vec()[i], 2.0 * eqns->load[i], 1e-12);
  // A copy owns copies of both curves and gives the same terms.
  DS_curve_load copy(load);
  EXPECT_NE(copy.src_C_pfunc(), load.src_C_pfunc());
  for (int i = 0; i < 3 * n; ++i)
    EXPECT_EQ(copy.load_vec()[i], load.load_vec()[i]);
  // Picking measures to the target polyline.
  const double mid[3] = {load.target_pts()[3 * 4], load.target_pts()[3 * 4 + 1], load.target_pts()[3 * 4 + 2]};
  const double p0[3] = {mid[0] + ez[0], mid[1] + ez[1], mid[2] + ez[2]};
  const double p1[3] = {mid[0] - ez[0], mid[1] - ez[1], mid[2] - ez[2]};
  int handle = -1;
  double t = 0.0;
  EXPECT_NEAR(load.dist_to_image_line(p0, p1, &handle, &t), 0.0, 1e-20);
  EXPECT_NEAR(t, 0.5, 1e-12);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(load.last_pick_pt()[c], mid[c], 1e-12);
  // Setting the default from the current shape zeroes the gain.
  EXPECT_EQ(load.update_after_change(shape.get(), DS_HINT_DEFAULT_SET), 0);
  EXPECT_EQ(load.gain(), 0.0);
  for (int i = 0; i < 3 * n; ++i)
    EXPECT_EQ(load.load_vec()[i], 0.0);
}

// A domain curve that leaves the shape makes the load invalid at construction; one that leaves it later
// makes the load rest: -1 and no terms.
TEST(DS_curve_load, OffTheShapeGivesNothing)
{
  auto shape = Surface(kCurveLoadKnotsU, kCurveLoadKnotsV, 0.2, 0.0);
  auto dcurve = Curve({0.0, 3.0}, 2, [](double t, int c) { return c == 0 ? t : 0.0; });
  auto target = Curve({0.0, 1.0}, 3, [](double t, int) { return t; });
  const double breaks[2] = {0.0, 3.0};
  DS_curve_load bad(1.0, shape.get(), dcurve->copy(), target->copy(), 1, breaks, 1, nullptr);
  EXPECT_EQ(bad.type_id(), ds_bad_load);
  const double inside[4] = {0.0, 0.4, 1.1, 2.0};
  auto shortCurve = Curve({0.0, 2.0}, 2, [](double t, int c) { return c == 0 ? t : 0.0; });
  DS_curve_load load(1.0, shape.get(), shortCurve->copy(), target->copy(), 3, inside, 1, nullptr);
  ASSERT_EQ(load.type_id(), ds_cld);
  const double away[2] = {0.0, 5.0};
  load.shift_domain(away);
  EXPECT_EQ(load.update_after_change(shape.get(), DS_HINT_DEFAULT_CLEARED), -1);
  auto eqns = Eqns(shape.get());
  load.add_stiffness(shape.get(), eqns.get());
  load.add_load_vector(shape.get(), eqns.get(), nullptr, nullptr);
  for (int i = 0; i < 3 * shape->dof_count(); ++i)
    EXPECT_EQ(eqns->load[i], 0.0);
  EXPECT_EQ(*eqns->stiffness_elem(0, 0), 0.0);
}
