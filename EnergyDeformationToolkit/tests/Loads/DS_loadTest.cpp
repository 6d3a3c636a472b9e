#include "DMErrorFrame.h"
#include "DS_attractor_load.h"
#include "DS_dist_pressure_load.h"
#include "DS_point_pressure_load.h"
#include "DS_spring_load.h"
#include "DS_spring_set_load.h"
#include "DS_vector_force_load.h"
#include "LoadsTestShapes.h"

#include <gtest/gtest.h>

using namespace loads_test;

namespace
{
const std::vector<double> kListKnotsU = {0.0, 1.0, 2.0};
const std::vector<double> kListKnotsV = {0.0, 1.0};
} // namespace

// Copying the head copies the whole list and deleting it deletes it, without recursion: 1e5 loads.
TEST(DS_load, LongListsCopyAndDeleteWithoutRecursion)
{
  const double lo[2] = {0.0, 0.0};
  const double hi[2] = {1.0, 1.0};
  // One outer frame, as inside a model's operation: the loads' own frames nest in it.
  DM_error_begin();
  DS_load* head = nullptr;
  for (int i = 0; i < 100000; ++i)
    head = new DS_dist_pressure_load(1.0, 2, 0, lo, hi, i, head);
  EXPECT_EQ(DS_load::count_loads(head), 100000);
  DS_load* copy = head->make_copy();
  EXPECT_EQ(DS_load::count_loads(copy), 100000);
  EXPECT_EQ(copy->next()->tag(), 99998);
  EXPECT_NE(copy->next(), head->next());
  int found = 0;
  DS_load* last = copy;
  while (last->next())
    last = last->next();
  EXPECT_EQ(last->tag(), 0);
  EXPECT_NE(DS_load::find_previous_load(copy, last, &found), nullptr);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(DS_load::find_previous_load(copy, copy, &found), nullptr);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(DS_load::find_previous_load(head, last, &found), nullptr);
  EXPECT_EQ(found, 0);
  delete copy;
  // Assignment replaces the tail by a copy of the other's.
  DS_dist_pressure_load single(2.0, 2, 1, lo, hi, 5, new DS_dist_pressure_load(1.0, 2, 0, lo, hi, 6, nullptr));
  single = *static_cast<DS_dist_pressure_load*>(head->next()->next());
  EXPECT_EQ(single.tag(), 99997);
  EXPECT_EQ(DS_load::count_loads(&single), 99998);
  EXPECT_EQ(single.aux_slots()[0], 0);
  delete head;
  DM_error_end();
  EXPECT_EQ(DS_load::count_loads(nullptr), 0);
}

// Picking over a list: a point kind beats a curve load or a spring set met first; among point kinds the
// smaller d + 0.05 t wins and a tie keeps the first; a spring set is taken only when nothing is yet.
TEST(DS_load, PickPrefersPointKinds)
{
  auto shape = Surface(kListKnotsU, kListKnotsV, 0.2, 0.0);
  const double p0[3] = {0.0, 0.0, -10.0};
  const double p1[3] = {0.0, 0.0, 10.0};
  auto at = [](double x, double y) { return std::vector<double>{x, y, 0.0}; };
  const std::vector<double> near = at(0.1, 0.0);
  const std::vector<double> far = at(0.5, 0.0);
  const double pts[2] = {0.5, 0.5};
  auto* set = new DS_spring_set_load(1.0, shape.get(), 1, pts, near.data(), 1, nullptr);
  auto* attractorFar = new DS_attractor_load(1.0, shape.get(), far.data(), 0, 2, set);
  auto* attractorNear = new DS_attractor_load(1.0, shape.get(), near.data(), 0, 3, attractorFar);
  auto* twin = new DS_attractor_load(1.0, shape.get(), near.data(), 0, 4, attractorNear);
  int handle = -1;
  double dist = 0.0, t = 0.0;
  // The list reads twin, near, far, set: the twin (first of the equals) wins.
  DS_load* picked = DS_load::pick_load_by_image_line(twin, p0, p1, 1.0, &handle, &dist, &t);
  EXPECT_EQ(picked, twin);
  EXPECT_NEAR(dist, 0.01, 1e-14);
  EXPECT_NEAR(t, 0.5, 1e-14);
  // Out of reach: nothing.
  EXPECT_EQ(DS_load::pick_load_by_image_line(twin, p0, p1, 0.05, &handle, &dist, &t), nullptr);
  EXPECT_EQ(handle, -1);
  // The spring set first in a list of its own is taken; behind a point kind it is not.
  EXPECT_EQ(DS_load::pick_load_by_image_line(set, p0, p1, 1.0, &handle, &dist, &t), set);
  EXPECT_EQ(DS_load::pick_load_by_image_line(attractorFar, p0, p1, 1.0, &handle, &dist, &t), attractorFar);
  delete twin;
}

// Default-set zeroes the gain of pressures with any other hints, of forces and attractors only alone;
// scale refuses tiny factors; update_all reports no moved point.
TEST(DS_load, ChangeHintsZeroGains)
{
  auto shape = Surface(kListKnotsU, kListKnotsV, 0.2, 0.0);
  const double u[2] = {0.5, 0.5};
  const double v[3] = {1.0, 0.0, 0.0};
  const double lo[2] = {0.0, 0.0};
  const double hi[2] = {1.0, 1.0};
  for (int hints : {0x02, 0x02 | 0x40})
  {
    auto* force = new DS_vector_force_load(1.0, shape.get(), v, 1, nullptr);
    auto* attractor = new DS_attractor_load(1.0, shape.get(), v, 1, 2, force);
    auto* dist = new DS_dist_pressure_load(1.0, 2, 0, lo, hi, 3, attractor);
    auto* point = new DS_point_pressure_load(1.0, shape.get(), 0, u, 4, dist);
    EXPECT_EQ(DS_load::update_all_loads(point, shape.get(), hints), 0);
    const bool alone = hints == DS_HINT_DEFAULT_SET;
    EXPECT_EQ(point->gain(), 0.0);
    EXPECT_EQ(dist->gain(), 0.0);
    EXPECT_EQ(force->gain(), alone ? 0.0 : 1.0);
    EXPECT_EQ(attractor->gain(), alone ? 0.0 : 1.0);
    EXPECT_EQ(DS_load::scale_all_loads(point, 1e-9), -1);
    EXPECT_EQ(point->domain_pt()[0], 0.5);
    EXPECT_EQ(DS_load::scale_all_loads(point, 0.5), 0);
    EXPECT_EQ(point->domain_pt()[0], 0.25);
    delete point;
  }
}

// Memory running out at any allocation of a construction or copy leaves a load that is whole or empty
// (invalid, or without its arrays), never a half-made one; nothing leaks (sanitizer build).
TEST(DS_load, AllocationFailuresLeaveWholeOrEmptyLoads)
{
  auto shape = Surface(kListKnotsU, kListKnotsV, 0.2, 0.0);
  const double u[2] = {0.5, 0.5};
  const double pts[4] = {0.5, 0.5, 1.5, 0.2};
  const double v[3] = {1.0, 2.0, 2.0};
  for (int nth = 1; nth <= 4; ++nth)
  {
    SCOPED_TRACE(nth);
    DM_fail_allocation_after(nth);
    DS_spring_load spring(1.0, shape.get(), u, nullptr, 1, nullptr);
    DM_fail_allocation_after(nth);
    DS_spring_set_load set(1.0, shape.get(), 2, pts, nullptr, 2, nullptr);
    DM_fail_allocation_after(nth);
    DS_vector_force_load force(1.0, shape.get(), v, 3, nullptr);
    DM_fail_allocation_after(nth);
    DS_load* copy = spring.make_copy();
    DM_fail_allocation_after(0);
    EXPECT_TRUE(spring.type_id() == ds_bad_load || spring.base_pt() != nullptr);
    EXPECT_TRUE(set.type_id() == ds_bad_load || set.base_pts() != nullptr);
    EXPECT_TRUE(force.vector() == nullptr || force.vector()[2] > 0.0);
    auto eqns = Eqns(shape.get());
    for (DS_load* load : {static_cast<DS_load*>(&spring), static_cast<DS_load*>(&set), static_cast<DS_load*>(&force), copy})
    {
      load->add_stiffness(shape.get(), eqns.get());
      load->add_load_vector(shape.get(), eqns.get(), nullptr, nullptr);
      load->update_after_change(shape.get(), DS_HINT_DOMAIN_CHANGED);
    }
    delete copy;
  }
}
