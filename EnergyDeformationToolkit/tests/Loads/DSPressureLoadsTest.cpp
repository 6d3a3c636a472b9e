#include "DS_attractor_load.h"
#include "DS_dist_pressure_load.h"
#include "DS_dvec_block.h"
#include "DS_dynamics_load.h"
#include "DS_point_pressure_load.h"
#include "DS_vector_force_load.h"
#include "LoadsTestShapes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace loads_test;

namespace
{
const std::vector<double> kPressureKnotsU = {0.0, 0.4, 1.1, 2.0};
const std::vector<double> kPressureKnotsV = {-1.0, 0.3, 1.0};

void pressureCross(const double* a, const double* b, double* out)
{
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}
} // namespace

// f'x of a point pressure is s g n.(X(u) - Xdef(u)) for the displaced shape, n the unit normal of the
// current shape at u (a linear functional checked against the shape's own evaluation).
TEST(DS_point_pressure_load, PushesAlongTheNormal)
{
  auto shape = Surface(kPressureKnotsU, kPressureKnotsV, 0.3, -0.2);
  const double u[2] = {1.6, 0.55};
  const std::vector<double> p = Eval(shape.get(), u, 1);
  double n[3];
  pressureCross(p.data() + 3, p.data() + 6, n);
  const double len = std::hypot(n[0], n[1], n[2]);
  for (double& c : n)
    c /= len;
  const int count = shape->dof_count() * 3;
  for (int negate : {0, 1})
  {
    DS_point_pressure_load pressure(1.75, shape.get(), negate, u, 4, nullptr);
    ASSERT_EQ(pressure.type_id(), ds_pld);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(pressure.image_pt_normal()[3 + c], n[c], 1e-13);
    auto eqns = Eqns(shape.get());
    pressure.add_stiffness(shape.get(), eqns.get());
    pressure.add_load_vector(shape.get(), eqns.get(), nullptr, nullptr);
    const std::vector<double> x = Wiggle(count, 2.0);
    const std::vector<double> moved = Eval(Displaced(shape.get(), x).get(), u, 0);
    const std::vector<double> def = Eval(Displaced(shape.get(), std::vector<double>(count, 0.0)).get(), u, 0);
    double truth = 0.0;
    for (int c = 0; c < 3; ++c)
      truth += (negate ? -1.75 : 1.75) * n[c] * (moved[static_cast<size_t>(c)] - def[static_cast<size_t>(c)]);
    EXPECT_NEAR(LoadDot(*eqns, x), truth, 1e-12);
    EXPECT_EQ(*eqns->stiffness_elem(0, 0), 0.0);
  }
  // An element flagged 1 is skipped.
  DS_point_pressure_load pressure(1.0, shape.get(), 0, u, 4, nullptr);
  shape->elem_flags()[pressure.elem()] = 1;
  auto skipped = Eqns(shape.get());
  pressure.add_load_vector(shape.get(), skipped.get(), nullptr, nullptr);
  for (int i = 0; i < count; ++i)
    EXPECT_EQ(skipped->load[i], 0.0);
  shape->elem_flags()[pressure.elem()] = 0;
  // Off the shape, or a point not even a number: invalid, nothing kept.
  for (const double off : {2.01, std::nan("")})
  {
    const double pt[2] = {off, 0.0};
    DS_point_pressure_load bad(1.0, shape.get(), 0, pt, 4, nullptr);
    EXPECT_EQ(bad.type_id(), ds_bad_load);
    EXPECT_EQ(bad.image_pt_normal(), nullptr);
  }
}

// On a plane (a tilted net at its Greville points) the normal is constant, so the pressure over a box sums
// (over the control points, by the partition of unity) to s g n (box area / domain area), whether the box
// covers elements whole or cuts them; a box thinner than the tolerance adds nothing.
TEST(DS_dist_pressure_load, IntegratesTheNormalOverTheBox)
{
  auto shape = Surface(kPressureKnotsU, kPressureKnotsV, 0.0, 0.0);
  double o[3], ex[3], ey[3], n[3];
  Frame(o, ex, ey, n);
  const double area = 2.0 * 2.0;
  struct Case
  {
    double lo[2];
    double hi[2];
    int negate;
    double fraction;
  };
  const Case cases[] = {
      {{0.0, -1.0}, {2.0, 1.0}, 0, 1.0},                   // the whole domain
      {{-5.0, -5.0}, {5.0, 5.0}, 1, 1.0},                  // larger than the domain
      {{0.4, 0.3}, {1.1, 1.0}, 0, 0.7 * 0.7 / area},       // exactly one element
      {{0.25, -0.6}, {1.73, 0.81}, 0, 1.48 * 1.41 / area}, // cuts six elements
      {{0.5, 0.0}, {0.5 + 1e-7, 0.9}, 0, 0.0},             // thinner than the tolerance
  };
  const double g = 3.0;
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.fraction);
    DS_dist_pressure_load pressure(g, 2, test.negate, test.lo, test.hi, 1, nullptr);
    auto eqns = Eqns(shape.get());
    pressure.add_load_vector(shape.get(), eqns.get(), nullptr, nullptr);
    const int dofs = shape->dof_count();
    for (int c = 0; c < 3; ++c)
    {
      double sum = 0.0;
      for (int i = 0; i < dofs; ++i)
        sum += eqns->load[i + c * dofs];
      // The surface's normal is ex x ey = n of the frame (u along ex, v along ey).
      EXPECT_NEAR(sum, (test.negate ? -g : g) * n[c] * test.fraction, 1e-12);
    }
  }
  DS_dist_pressure_load box(g, 2, 0, cases[3].lo, cases[3].hi, 1, nullptr);
  const double offset[2] = {1.0, -2.0};
  box.shift_domain(offset);
  EXPECT_EQ(box.scale_domain(2.0), 0);
  EXPECT_EQ(box.scale_domain(1e-9), -1);
  EXPECT_DOUBLE_EQ(box.domain_min()[0], 2.5);
  EXPECT_DOUBLE_EQ(box.domain_max()[1], -2.38);
  int handle = 5;
  double t = 5.0;
  EXPECT_EQ(box.dist_to_image_line(o, n, &handle, &t), -1.0);
}

// A vector force is stored at length 10 and integrates to g v (domain measure) over every control point
// together; a zero vector stays zero; moving the tip keeps the new length.
TEST(DS_vector_force_load, ConstantForceOverTheDomain)
{
  auto shape = Surface(kPressureKnotsU, kPressureKnotsV, 0.3, -0.2);
  const double v[3] = {0.0, 0.0, 3.0};
  DS_vector_force_load force(0.5, shape.get(), v, 1, nullptr);
  EXPECT_EQ(force.vector()[2], 10.0);
  EXPECT_EQ(force.tip_pt()[2], 10.0);
  auto eqns = Eqns(shape.get());
  force.add_load_vector(shape.get(), eqns.get(), nullptr, nullptr);
  const int dofs = shape->dof_count();
  double sum = 0.0;
  for (int i = 0; i < dofs; ++i)
    sum += eqns->load[i + 2 * dofs];
  EXPECT_NEAR(sum, 0.5 * 10.0 * 4.0, 1e-12);
  const double tip[3] = {0.0, 0.0, 4.0};
  force.set_tip_pt(tip);
  EXPECT_EQ(force.vector()[2], 4.0);
  const double zero[3] = {0.0, 0.0, 0.0};
  DS_vector_force_load none(1.0, shape.get(), zero, 1, nullptr);
  for (int c = 0; c < 3; ++c)
  {
    EXPECT_EQ(none.vector()[c], 0.0);
    EXPECT_EQ(none.tip_pt()[c], 0.0);
  }
}

// On a straight cubic X(u) = A + B u, power 0 (or power 2 with the whole line within 1 of P) gives
// g * integral of (X - P), summed over the control points.
TEST(DS_attractor_load, PullsByTheIntegratedOffset)
{
  const std::vector<double> knots = {-1.0, 0.2, 0.9, 2.0};
  const double a[3] = {1.0, 2.0, -1.0};
  const double b[3] = {0.1, -0.05, 0.08};
  auto line = Curve(knots, 3, [&](double t, int c) { return a[c] + b[c] * t; });
  const double g = 2.0;
  struct Case
  {
    int power;
    double p[3];
  };
  const Case cases[] = {{0, {7.0, -3.0, 2.0}}, {2, {1.15, 1.95, -0.9}}};
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.power);
    DS_attractor_load attractor(g, line.get(), test.p, test.power, 1, nullptr);
    auto eqns = Eqns(line.get());
    attractor.add_load_vector(line.get(), eqns.get(), nullptr, nullptr);
    const int dofs = line->dof_count();
    for (int c = 0; c < 3; ++c)
    {
      double sum = 0.0;
      for (int i = 0; i < dofs; ++i)
        sum += eqns->load[i + c * dofs];
      const double truth = g * ((a[c] - test.p[c]) * 3.0 + b[c] * (4.0 - 1.0) / 2.0);
      EXPECT_NEAR(sum, truth, 1e-12);
    }
  }
}

// The dynamics load adds c M to K and (g1 x + g0 x_prev) M to f, scaled by the domain measure.
TEST(DS_dynamics_load, MassAndDampingTerms)
{
  const std::vector<double> knots = {0.0, 0.5, 1.5};
  auto curve = Curve(knots, 2, [](double t, int c) { return c == 0 ? t : t * t; });
  const int n = curve->dof_count();
  const double mass = 2.0, damp = 0.6, dt = 0.25;
  DS_dynamics_load dynamics(mass, damp, dt, n, -1, nullptr);
  EXPECT_EQ(dynamics.gain(), 0.0);
  EXPECT_EQ(dynamics.aux_slot_count(), 0);
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n; ++j)
      dynamics.mass_matrix()->at(i, j) = j - i < 2 ? 1.0 / (1 + i + j) : 0.0;
  const std::vector<double> x = Wiggle(2 * n, 0.4);
  const std::vector<double> prev = Wiggle(2 * n, 1.9);
  auto eqns = Eqns(curve.get());
  dynamics.add_stiffness(curve.get(), eqns.get());
  dynamics.add_load_vector(curve.get(), eqns.get(), x.data(), prev.data());
  const double a2 = 1.5 * 1.5;
  const double c = (mass / dt + damp / 2.0) / dt / a2;
  const double g1 = 2.0 * mass / (dt * dt) / a2;
  const double g0 = (damp / 2.0 - mass / dt) / dt / a2;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      EXPECT_NEAR(*eqns->stiffness_elem(i, j), c * dynamics.mass_matrix()->at(i, j), 1e-13);
  for (int co = 0; co < 2; ++co)
    for (int k = 0; k < n; ++k)
    {
      double truth = 0.0;
      for (int j = 0; j < n; ++j)
        truth += (g1 * x[j + co * n] + g0 * prev[j + co * n]) * dynamics.mass_matrix()->at(j, k);
      EXPECT_NEAR(eqns->load[k + co * n], truth, 1e-12);
    }
  // A change of the elements resizes and zeroes M for the model to refill.
  auto longer = Curve({0.0, 0.5, 1.0, 1.5}, 2, [](double t, int) { return t; });
  EXPECT_EQ(dynamics.update_after_change(longer.get(), DS_HINT_DOMAIN_CHANGED), 0);
  EXPECT_EQ(dynamics.mass_matrix()->size(), longer->dof_count());
  EXPECT_EQ(dynamics.mass_matrix()->at(0, 0), 0.0);
}
