#include "DS_spring_load.h"
#include "DS_spring_set_load.h"
#include "DS_vector_spring_load.h"
#include "LoadsTestShapes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace loads_test;

namespace
{
const std::vector<double> kSpringKnotsU = {0.0, 0.4, 1.1, 2.0};
const std::vector<double> kSpringKnotsV = {-1.0, 0.3, 1.0};

// g/2 |X(u) - F|^2 at the shape displaced by x from its default.
double springEnergy(DS_pfunc* shape, const std::vector<double>& x, const double* u, const double* f, double g)
{
  const std::vector<double> p = Eval(Displaced(shape, x).get(), u, 0);
  double e = 0.0;
  for (int c = 0; c < 3; ++c)
    e += (p[static_cast<size_t>(c)] - f[c]) * (p[static_cast<size_t>(c)] - f[c]);
  return 0.5 * g * e;
}
} // namespace

// 1/2 x'Kx - f'x of a spring is g/2 |X(u) - F|^2 up to its value at x = 0, for any displacement x from the
// default shape (the default differs from the current shape), on a tilted bicubic.
TEST(DS_spring_load, EnergyIsTheSquaredDistanceToTheTarget)
{
  auto shape = Surface(kSpringKnotsU, kSpringKnotsV, 0.3, -0.2);
  const double u[2] = {0.77, 0.41};
  const double target[3] = {4.0, -1.0, 2.5};
  const double g = 2.5;
  DS_spring_load spring(g, shape.get(), u, target, 7, nullptr);
  ASSERT_EQ(spring.type_id(), ds_sld);
  EXPECT_EQ(spring.aux_slot_count(), 3);
  auto eqns = Eqns(shape.get());
  spring.add_stiffness(shape.get(), eqns.get());
  spring.add_load_vector(shape.get(), eqns.get(), nullptr, nullptr);
  const int count = shape->dof_count() * 3;
  const double e0 = springEnergy(shape.get(), std::vector<double>(static_cast<size_t>(count), 0.0), u, target, g);
  for (double seed : {0.1, 1.7, 4.2})
  {
    const std::vector<double> x = Wiggle(count, seed);
    const double truth = springEnergy(shape.get(), x, u, target, g) - e0;
    EXPECT_NEAR(Quadratic(*eqns, x), truth, 1e-12 * (1.0 + std::fabs(truth)));
  }
  // Without a free point it holds its point where it is: free = X(u).
  DS_spring_load holder(g, shape.get(), u, nullptr, 8, nullptr);
  const std::vector<double> x = Eval(shape.get(), u, 0);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(holder.free_pt()[c], x[static_cast<size_t>(c)], 1e-13);
  // Off the shape: invalid, nothing kept.
  const double off[2] = {2.5, 0.0};
  DS_spring_load lost(g, shape.get(), off, target, 9, nullptr);
  EXPECT_EQ(lost.type_id(), ds_bad_load);
  EXPECT_EQ(lost.elem(), -1);
}

// The u term of a vector spring is g/2 |X_u - T_u|^2, the v term g/2 |X_v - T_v|^2: kind 1 only u, kind 2
// only v, kind 0 both; a normal target turns the default tangents into the plane normal to it.
TEST(DS_vector_spring_load, EnergyIsTheSquaredTangentGap)
{
  auto shape = Surface(kSpringKnotsU, kSpringKnotsV, 0.3, -0.2);
  const double u[2] = {1.3, -0.2};
  const double g = 1.5;
  const int count = shape->dof_count() * 3;
  const std::vector<double> zero(static_cast<size_t>(count), 0.0);
  for (int kind : {0, 1, 2})
  {
    SCOPED_TRACE(kind);
    const double target[3] = {0.2, 0.9, -0.4};
    DS_vector_spring_load spring(g, shape.get(), u, kind, kind == 0 ? nullptr : target, 3, nullptr);
    ASSERT_EQ(spring.type_id(), ds_sld);
    auto eqns = Eqns(shape.get());
    spring.add_stiffness(shape.get(), eqns.get());
    spring.add_load_vector(shape.get(), eqns.get(), nullptr, nullptr);
    const double* t = spring.target_tangents();
    auto energy = [&](const std::vector<double>& x) {
      const std::vector<double> p = Eval(Displaced(shape.get(), x).get(), u, 1);
      double e = 0.0;
      for (int c = 0; c < 3; ++c)
      {
        if (kind != 2)
          e += std::pow(p[static_cast<size_t>(3 + c)] - t[c], 2);
        if (kind != 1)
          e += std::pow(p[static_cast<size_t>(6 + c)] - t[3 + c], 2);
      }
      return 0.5 * g * e;
    };
    const std::vector<double> x = Wiggle(count, 0.3 + kind);
    const double truth = energy(x) - energy(zero);
    EXPECT_NEAR(Quadratic(*eqns, x), truth, 1e-11 * (1.0 + std::fabs(truth)));
    if (kind == 1)
      for (int c = 0; c < 3; ++c)
      {
        EXPECT_EQ(t[c], target[c]);
      }
  }
  // Normal target: each target tangent is normal to nv and as long as its default tangent.
  const double nv[3] = {0.0, 0.6, 0.8};
  DS_vector_spring_load normal(g, shape.get(), u, 0, nv, 4, nullptr);
  for (int k = 0; k < 2; ++k)
  {
    const double* t = normal.target_tangents() + 3 * k;
    const double* def = normal.def_tangents() + 3 * k;
    EXPECT_NEAR(t[0] * nv[0] + t[1] * nv[1] + t[2] * nv[2], 0.0, 1e-13);
    EXPECT_NEAR(std::hypot(t[0], t[1], t[2]), std::hypot(def[0], def[1], def[2]), 1e-12);
  }
  // A default tangent along nv has no such turn: its target keeps it.
  const double* du = normal.def_tangents();
  const double len = std::hypot(du[0], du[1], du[2]);
  const double along[3] = {du[0] / len, du[1] / len, du[2] / len};
  DS_vector_spring_load parallel(g, shape.get(), u, 0, along, 5, nullptr);
  for (int c = 0; c < 3; ++c)
  {
    EXPECT_TRUE(std::isfinite(parallel.target_tangents()[c]));
    EXPECT_NEAR(parallel.target_tangents()[c], du[c], 1e-12);
  }
}

// A spring set assembles what its springs assemble one by one.
TEST(DS_spring_set_load, EqualsItsSprings)
{
  auto shape = Surface(kSpringKnotsU, kSpringKnotsV, 0.3, -0.2);
  const double pts[6] = {0.1, -0.9, 0.4, 0.3, 1.95, 0.99};
  const double targets[9] = {3.0, -2.0, 1.0, 4.0, -1.0, 2.0, 5.0, 0.0, 1.0};
  const double g = 0.7;
  DS_spring_set_load set(g, shape.get(), 3, pts, targets, 1, nullptr);
  ASSERT_EQ(set.type_id(), ds_lld);
  EXPECT_EQ(set.aux_slot_count(), 9);
  EXPECT_EQ(set.basis_stale(), 0);
  auto fromSet = Eqns(shape.get());
  set.add_stiffness(shape.get(), fromSet.get());
  set.add_load_vector(shape.get(), fromSet.get(), nullptr, nullptr);
  auto fromSprings = Eqns(shape.get());
  for (int k = 0; k < 3; ++k)
  {
    DS_spring_load spring(g, shape.get(), pts + 2 * k, targets + 3 * k, 2, nullptr);
    spring.add_stiffness(shape.get(), fromSprings.get());
    spring.add_load_vector(shape.get(), fromSprings.get(), nullptr, nullptr);
  }
  const int n = shape->dof_count();
  for (int i = 0; i < n; ++i)
  {
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(fromSet->load[i + c * n], fromSprings->load[i + c * n], 1e-13);
    for (int j = i; j < n; ++j)
      EXPECT_NEAR(*fromSet->stiffness_elem(i, j), *fromSprings->stiffness_elem(i, j), 1e-13);
  }
  // Picking takes the nearest free point, handle = its index.
  const double p0[3] = {4.0, -1.0, -5.0};
  const double p1[3] = {4.0, -1.0, 5.0};
  int handle = -1;
  double t = 0.0;
  EXPECT_NEAR(set.dist_to_image_line(p0, p1, &handle, &t), 0.0, 1e-24);
  EXPECT_EQ(handle, 1);
  EXPECT_NEAR(t, 0.7, 1e-14);
  // One point off the shape: invalid.
  const double off[6] = {0.1, -0.9, 0.4, 3.0, 1.0, 0.0};
  EXPECT_EQ(DS_spring_set_load(g, shape.get(), 3, off, nullptr, 1, nullptr).type_id(), ds_bad_load);
}

// Change hints: the domain point is found again after a change of the elements, default-set relaxes the
// targets, and a point that cannot be found again makes the load rest (no terms, no element -1 used).
TEST(DS_spring_load, ChangeHintsRelocateRelaxAndRest)
{
  auto shape = Surface(kSpringKnotsU, kSpringKnotsV, 0.3, -0.2);
  const double u[2] = {0.5, 0.5};
  const double target[3] = {9.0, 9.0, 9.0};
  DS_spring_load spring(1.0, shape.get(), u, target, 1, nullptr);
  DS_vector_spring_load vector(1.0, shape.get(), u, 1, target, 2, nullptr);
  const double pts[2] = {0.5, 0.5};
  DS_spring_set_load set(1.0, shape.get(), 1, pts, target, 3, nullptr);
  DS_load* loads[3] = {&spring, &vector, &set};
  // Split the element holding u: the elements renumber and the spring follows.
  ASSERT_EQ(shape->split_elem(shape->find_elem(u, -1), 0, nullptr), 0);
  for (DS_load* load : loads)
    EXPECT_EQ(load->update_after_change(shape.get(), DS_HINT_DOMAIN_CHANGED), 0);
  EXPECT_EQ(spring.elem(), shape->find_elem(u, -1));
  const std::vector<double> x = Eval(shape.get(), u, 1);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(spring.base_pt()[c], x[static_cast<size_t>(c)], 1e-13);
  // The default is set from the current shape: the targets move to the shape, the pull vanishes.
  shape->set_default_state(1);
  for (DS_load* load : loads)
    EXPECT_EQ(load->update_after_change(shape.get(), DS_HINT_DEFAULT_SET), 0);
  for (int c = 0; c < 3; ++c)
  {
    EXPECT_NEAR(spring.free_pt()[c], x[static_cast<size_t>(c)], 1e-13);
    EXPECT_NEAR(set.free_pts()[c], x[static_cast<size_t>(c)], 1e-13);
    EXPECT_NEAR(vector.target_tangents()[c], x[static_cast<size_t>(3 + c)], 1e-13);
  }
  auto relaxed = Eqns(shape.get());
  for (DS_load* load : loads)
    load->add_load_vector(shape.get(), relaxed.get(), nullptr, nullptr);
  for (int i = 0; i < 3 * shape->dof_count(); ++i)
    EXPECT_NEAR(relaxed->load[i], 0.0, 1e-13);
  // Moved off the domain: -1, and the load adds nothing.
  const double far[2] = {10.0, 0.0};
  auto lost = Eqns(shape.get());
  for (DS_load* load : loads)
  {
    load->shift_domain(far);
    EXPECT_EQ(load->update_after_change(shape.get(), DS_HINT_DOMAIN_CHANGED), -1);
    EXPECT_EQ(load->type_id() == ds_sld || load->type_id() == ds_lld, true);
    load->add_stiffness(shape.get(), lost.get());
    load->add_load_vector(shape.get(), lost.get(), nullptr, nullptr);
  }
  for (int i = 0; i < 3 * shape->dof_count(); ++i)
    EXPECT_EQ(lost->load[i], 0.0);
  for (int i = 0; i < shape->dof_count(); ++i)
    EXPECT_EQ(*lost->stiffness_elem(i, i), 0.0);
}

// Moving the domain point goes by each kind's own layout; off the shape it is refused and nothing moves.
TEST(DS_load, SetDomainPointPerKind)
{
  auto shape = Surface(kSpringKnotsU, kSpringKnotsV, 0.3, -0.2);
  const double u[2] = {0.5, 0.5};
  const double v[2] = {1.5, -0.5};
  const double off[2] = {1.5, 5.0};
  DS_spring_load spring(1.0, shape.get(), u, nullptr, 1, nullptr);
  DS_vector_spring_load vector(1.0, shape.get(), u, 0, nullptr, 2, nullptr);
  for (DS_load* load : {static_cast<DS_load*>(&spring), static_cast<DS_load*>(&vector)})
  {
    EXPECT_EQ(DS_load::set_domain_pt(load, v, shape.get()), 0);
    EXPECT_EQ(DS_load::set_domain_pt(load, off, shape.get()), -1);
  }
  const std::vector<double> x = Eval(shape.get(), v, 1);
  for (int c = 0; c < 2; ++c)
  {
    EXPECT_EQ(spring.domain_pt()[c], v[c]);
    EXPECT_EQ(vector.domain_pt()[c], v[c]);
  }
  for (int c = 0; c < 3; ++c)
  {
    EXPECT_NEAR(spring.base_pt()[c], x[static_cast<size_t>(c)], 1e-13);
    EXPECT_NEAR(vector.tangents()[3 + c], x[static_cast<size_t>(6 + c)], 1e-13);
  }
  const double pts[2] = {0.5, 0.5};
  DS_spring_set_load set(1.0, shape.get(), 1, pts, nullptr, 3, nullptr);
  EXPECT_EQ(DS_load::set_domain_pt(&set, v, shape.get()), -1);
}
