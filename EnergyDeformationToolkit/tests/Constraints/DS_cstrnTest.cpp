#include "CstrnTestRig.h"
#include "DS_area_zone_cstrn.h"
#include "DS_point_cstrn.h"
#include "DS_square_zone.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace crig = cstrn_rig;

namespace
{

// Deletes a list of one model, iteratively.
void cstrnDeleteList(DS_cstrn* head, DS_dmod* model)
{
  while (head)
  {
    DS_cstrn* next = head->next_in(model);
    delete head;
    head = next;
  }
}

} // namespace

// Continuity levels of held and linked orders from either side of a link.
TEST(DSCstrn, ContinuityLevels)
{
  DS_dmod* a = reinterpret_cast<DS_dmod*>(0x10);
  DS_dmod* b = reinterpret_cast<DS_dmod*>(0x20);
  DS_dmod* other = reinterpret_cast<DS_dmod*>(0x30);
  struct Case
  {
    unsigned behavior;
    int order;
    DS_dmod* model;
    int level;
    int levelFlag;
  };
  const Case cases[] = {
      {DS_CST_POS_1, 8, a, 1, 1},
      {DS_CST_POS_1, 8, b, 0, 0},
      {DS_CST_POS_LINK_1, 8, a, 2, 1},
      {DS_CST_POS_LINK_1 | DS_CST_POS_2, 8, a, 1, 1},
      {DS_CST_POS_LINK_1, 8, b, 2, 1},
      {DS_CST_POS_2, 8, b, 1, 1},
      {DS_CST_TAN_LINK_2, 32, a, 2, 1},
      {DS_CST_TAN_LINK_2 | DS_CST_TAN_1, 32, b, 1, 1},
      {DS_CST_CURV_1, 128, a, 1, 1},
      {DS_CST_CURV_1, 64, a, 0, 0},
      {DS_CST_POS_1, 8, other, 0, 0},
      {DS_CST_POS_1, 8, nullptr, 0, 0},
  };
  for (const Case& c : cases)
  {
    crig::Probe probe(ds_link_cstrn, a, b, c.behavior);
    EXPECT_EQ(probe.cont_level(c.order, c.model, 0), c.level) << std::hex << c.behavior << " order " << c.order;
    EXPECT_EQ(probe.cont_level(c.order, c.model, 1), c.levelFlag) << std::hex << c.behavior;
  }
  // A point constraint's tangent order is any tangent or the normal.
  crig::Probe point(ds_point_cstrn, a, nullptr, DS_CST_NORM);
  EXPECT_EQ(point.cont_level(32, a, 0), 1);
}

// set_behavior keeps what the caller may not set, forces position without the switch right, marks rows and
// refreshes targets.
TEST(DSCstrn, SetBehaviorMarksAndRights)
{
  DS_dmod* a = reinterpret_cast<DS_dmod*>(0x10);
  DS_dmod* b = reinterpret_cast<DS_dmod*>(0x20);
  crig::Probe link(ds_link_cstrn, a, b, DS_CST_STOPPABLE | DS_CST_ON | DS_CST_IPT_SAVED);
  EXPECT_EQ(link.set_behavior(1.0, DS_CST_TAN_LINK_1 | DS_CST_TAN_2 | 0x4u, 0), 1);
  EXPECT_EQ(link.behavior & DS_CST_SETTABLE, unsigned(DS_CST_TAN_LINK_1 | DS_CST_TAN_2));
  EXPECT_TRUE(link.behavior & DS_CST_IPT_SAVED);
  EXPECT_TRUE(link.behavior & DS_CST_ON);
  EXPECT_EQ(link.behavior & 0xFC00000u, unsigned(DS_CST_TAN_ROWS_1 | DS_CST_TAN_ROWS_2));
  EXPECT_EQ(link.rebuilds, 1);
  EXPECT_EQ(link.set_behavior(1.0, DS_CST_TAN_LINK_1 | DS_CST_TAN_2, 0), 1);
  EXPECT_EQ(link.rebuilds, 1); // nothing turned on

  crig::Probe fixed(ds_curve_cstrn, a, nullptr, DS_CST_ON);
  EXPECT_EQ(fixed.set_behavior(1.0, DS_CST_TAN_1, 0), 0);
  EXPECT_EQ(fixed.behavior & DS_CST_SETTABLE, unsigned(DS_CST_TAN_1 | DS_CST_POS_1));
  EXPECT_EQ(fixed.set_state(0, 0), 0);
  EXPECT_TRUE(fixed.behavior & DS_CST_ON);
  EXPECT_EQ(link.set_state(0, 0), 1);
  EXPECT_FALSE(link.behavior & DS_CST_ON);
}

// Walking, finding, copying and releasing lists, including a link in two lists; a long list is copied
// and released without recursion.
TEST(DSCstrn, ListWalkers)
{
  DS_dmod* a = reinterpret_cast<DS_dmod*>(0x10);
  DS_dmod* b = reinterpret_cast<DS_dmod*>(0x20);
  auto* first = new crig::Probe(ds_curve_cstrn, a, nullptr, DS_CST_ON);
  auto* link = new crig::Probe(ds_link_cstrn, b, a, DS_CST_ON);
  auto* last = new crig::Probe(ds_curve_cstrn, a, nullptr, DS_CST_ON);
  first->next1 = link;
  link->next2 = last; // a's list continues through next2 of the link
  int found = -1;
  EXPECT_EQ(DS_cstrn::find_in_list(first, first, &found, a), nullptr);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(DS_cstrn::find_in_list(first, last, &found, a), link);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(DS_cstrn::find_in_list(first, last, &found, b), nullptr);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(DS_cstrn::find_in_list(nullptr, last, &found, a), nullptr);
  EXPECT_EQ(found, 0);
  DS_dmod* c = reinterpret_cast<DS_dmod*>(0x40);
  DS_cstrn* copy = DS_cstrn::copy_list(first, a, c);
  int count = 0;
  for (DS_cstrn* k = copy; k; k = k->next_in(c))
    ++count;
  EXPECT_EQ(count, 3);
  EXPECT_EQ(copy->next_in(c)->dmod1, b);
  EXPECT_EQ(copy->next_in(c)->dmod2, c);
  cstrnDeleteList(copy, c);
  cstrnDeleteList(first, a);

  const int many = 100000;
  DS_cstrn* head = nullptr;
  for (int i = 0; i < many; ++i)
    head = new DS_area_zone_cstrn(a, ds_src_user, nullptr, 0, nullptr, i, head);
  DS_cstrn* longCopy = DS_cstrn::copy_list(head, a, c);
  EXPECT_EQ(longCopy->tag, many - 1);
  DS_cstrn::release_list(longCopy, c);
  DS_cstrn::release_list(head, a);
}

// Picking over a list: a point beats curves and links whatever the distances; among points the smaller
// distance plus 0.05 t wins and a tie keeps the earlier one; seams only when asked.
TEST(DSCstrn, PickingPrefersPoints)
{
  DS_dmod* a = reinterpret_cast<DS_dmod*>(0x10);
  const double p0[3] = {0.0, 0.0, 0.0};
  const double p1[3] = {1.0, 0.0, 0.0};
  auto pick = [&](std::vector<crig::Probe*> list, int seams, double* dist) {
    for (size_t i = 0; i < list.size(); ++i)
      list[i]->next1 = i + 1 < list.size() ? list[i + 1] : nullptr;
    int which = 0;
    double t = 0.0;
    DS_cstrn* hit = DS_cstrn::find_by_image_line(list[0], p0, p1, 1.0, seams, &which, dist, &t, a);
    return hit;
  };
  crig::Probe curve(ds_curve_cstrn, a, nullptr, DS_CST_ON, 0.0001, 0.5);
  crig::Probe far(ds_point_cstrn, a, nullptr, DS_CST_ON, 0.25, 0.5);
  crig::Probe near(ds_point_cstrn, a, nullptr, DS_CST_ON, 0.2, 0.5);
  crig::Probe tie(ds_point_cstrn, a, nullptr, DS_CST_ON, 0.2, 0.5);
  crig::Probe tooFar(ds_point_cstrn, a, nullptr, DS_CST_ON, 1.5, 0.0);
  crig::Probe seam(ds_point_cstrn, a, nullptr, DS_CST_ON, 0.01, 0.0);
  seam.src_type = ds_src_seam;
  double dist = -1.0;
  EXPECT_EQ(pick({&curve, &far}, 0, &dist), &far);
  EXPECT_EQ(dist, 0.25);
  EXPECT_EQ(pick({&far, &curve, &near, &tie}, 0, &dist), &near);
  EXPECT_EQ(pick({&tooFar, &curve}, 0, &dist), &curve);
  EXPECT_EQ(pick({&near, &seam}, 0, &dist), &near);
  EXPECT_EQ(pick({&near, &seam}, 1, &dist), &seam);
}

// Area constraints: control points outside the freed region do not move, the point inside meets its target;
// two zones free their union once; a constraint that is off frees nothing.
TEST(DSCstrn, AreaConstraintsFixTheRest)
{
  DS_bspline_surface_pfunc* shape = crig::Surface(10);
  auto model = crig::SurfaceModel(shape);
  const double lo[2] = {0.3, 0.6};
  const double hi[2] = {0.7, 1.4};
  auto* area = new DS_area_zone_cstrn(model.get(), ds_src_user, nullptr, 0,
                                      new DS_square_zone(shape, lo, hi), 2, nullptr);
  const double target[3] = {4.0, -1.0, 3.0};
  const double dpt[2] = {0.5, 1.0};
  DS_point_cstrn pc(model.get(), nullptr, ds_src_user, nullptr, dpt, target, nullptr, nullptr, nullptr, nullptr,
                    DS_CST_POS_1, 1.0, 1.0, 1, area);
  const std::vector<double> start(shape->dof_vec(), shape->dof_vec() + 3 * shape->dof_count());
  ASSERT_EQ(crig::Solve(model.get(), shape, &pc, true).code, 0);
  const std::vector<double> p = crig::Eval(shape, dpt, 0);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(p[static_cast<size_t>(c)], target[c], 1e-10);
  std::vector<int> inZone(static_cast<size_t>(shape->dof_count()), 0);
  for (int k = 0; k < area->zone->dof_count; ++k)
    inZone[static_cast<size_t>(area->zone->dofs[k])] = 1;
  int moved = 0;
  for (int i = 0; i < shape->dof_count(); ++i)
    for (int c = 0; c < 3; ++c)
    {
      const size_t k = static_cast<size_t>(3 * i + c);
      if (!inZone[static_cast<size_t>(i)])
        ASSERT_EQ(shape->dof_vec()[k], start[k]) << "control point " << i;
      else if (shape->dof_vec()[k] != start[k])
        ++moved;
    }
  EXPECT_GT(moved, 0);

  // Union of two zones, a shared control point counted once; flag 1 frees the complement's own points.
  const int n = shape->dof_count();
  std::vector<int> state(static_cast<size_t>(n));
  std::vector<int> elemState(static_cast<size_t>(shape->elem_count()));
  int fixedElems = 0;
  const double lo2[2] = {0.5, 0.6};
  const double hi2[2] = {0.9, 1.4};
  DS_area_zone_cstrn second(model.get(), ds_src_user, nullptr, 0, new DS_square_zone(shape, lo2, hi2), 3, area);
  std::vector<int> unionDofs(static_cast<size_t>(n), 0);
  for (const DS_zone* z : {area->zone, second.zone})
    for (int k = 0; k < z->dof_count; ++k)
      unionDofs[static_cast<size_t>(z->dofs[k])] = 1;
  int unionCount = 0;
  for (int f : unionDofs)
    unionCount += f;
  EXPECT_EQ(DS_cstrn::area_dof_pass_all(&second, model.get(), n, state.data(), shape->elem_count(), elemState.data(),
                                        &fixedElems),
            n - unionCount);
  EXPECT_EQ(fixedElems, shape->elem_count() - 1 - 2); // one whole element in the first zone, two in the second
  EXPECT_EQ(second.set_zone_flag(0), -1);
  EXPECT_EQ(second.set_zone_flag(1), 0);
  area->behavior &= ~static_cast<unsigned>(DS_CST_ON);
  const int fixedByComplement = DS_cstrn::area_dof_pass_all(&second, model.get(), n, state.data(),
                                                            shape->elem_count(), elemState.data(), &fixedElems);
  // The complement of the second zone's two elements moves: the 5 x 4 control points touching them stay.
  int touching = 0;
  for (int i = 0; i < n; ++i)
    touching += state[static_cast<size_t>(i)] != 0 ? 1 : 0;
  EXPECT_EQ(fixedByComplement, touching);
  EXPECT_EQ(touching, 5 * 4);
  second.behavior &= ~static_cast<unsigned>(DS_CST_ON);
  EXPECT_EQ(DS_cstrn::area_dof_pass_all(&second, model.get(), n, state.data(), shape->elem_count(), elemState.data(),
                                        &fixedElems),
            0);
  for (int s : state)
    ASSERT_EQ(s, 0);
  EXPECT_EQ(DS_cstrn::area_dof_pass_all(&second, model.get(), n - 1, state.data(), shape->elem_count(),
                                        elemState.data(), &fixedElems),
            -1);
  second.next1 = nullptr;
  delete area;
}
