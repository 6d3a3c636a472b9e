#include "../Constraints/CstrnTestRig.h"
#include "DMErrorFrame.h"
#include "DS_square_zone.h"

#include <gtest/gtest.h>

#include <memory>

// Corners in either order, lists of a box, scaling and clones.
TEST(DSSquareZone, BoxListsScaleAndClone)
{
  std::unique_ptr<DS_pfunc> shape(cstrn_rig::Surface(8)); // 5 x 5 elements over [0, 1] x [0, 2]
  const double a[2] = {0.6, 0.4};
  const double b[2] = {0.2, 1.2};
  auto zone = std::make_unique<DS_square_zone>(shape.get(), a, b);
  EXPECT_EQ(zone->min_pt[0], 0.2);
  EXPECT_EQ(zone->max_pt[0], 0.6);
  EXPECT_EQ(zone->min_pt[1], 0.4);
  EXPECT_EQ(zone->max_pt[1], 1.2);
  // u elements [0.2, 0.4], [0.4, 0.6]; v elements [0.4, 0.8], [0.8, 1.2]: 4 elements, 5 x 5 control points
  // active on them, none only on them (a cubic's control point spans 4 x 4 elements).
  EXPECT_EQ(zone->elem_count, 4);
  EXPECT_EQ(zone->dof_count, 25);
  EXPECT_EQ(zone->interior_dof_count, 0);

  std::unique_ptr<DS_zone> copy(zone->clone());
  EXPECT_EQ(zone->scale_domain(shape.get(), 1e-9), -1);
  EXPECT_EQ(zone->max_pt[0], 0.6);
  EXPECT_EQ(zone->scale_domain(shape.get(), 0.5), 0);
  EXPECT_EQ(zone->max_pt[1], 0.6);
  EXPECT_EQ(zone->min_pt[0], 0.1);
  EXPECT_EQ(zone->elem_count, 0); // [0.1, 0.3] x [0.2, 0.6] holds no whole element
  EXPECT_EQ(zone->elems, nullptr);
  zone.reset();
  EXPECT_EQ(copy->elem_count, 4);
  EXPECT_EQ(copy->get_max_pt()[0], 0.6);

  const double c[2] = {0.25, 0.45};
  const double d[2] = {0.35, 0.75};
  DS_square_zone small(shape.get(), c, d);
  EXPECT_EQ(small.elem_count, 0);
  EXPECT_EQ(small.dofs, nullptr);
  // Four element columns of eight rows: the first four columns of control points live only there.
  const double lo[2] = {0.0, 0.0};
  const double hi[2] = {0.8, 2.0};
  DS_square_zone left(shape.get(), lo, hi);
  EXPECT_EQ(left.elem_count, 20);
  EXPECT_EQ(left.dof_count, 56);
  EXPECT_EQ(left.interior_dof_count, 32);
  for (int k = 0; k < left.interior_dof_count; ++k)
    EXPECT_LT(left.interior_dofs[k], 32);
  DS_square_zone none(nullptr, c, d);
  EXPECT_EQ(none.get_dim(), 0);
}

// Every allocation failing in turn: a zone comes out whole or empty, an area pass over the complement frees
// its temporary lists (the sanitized build finds the rest).
TEST(DSSquareZone, FailedAllocationsLeaveNothingBehind)
{
  std::unique_ptr<DS_pfunc> shape(cstrn_rig::Surface(8));
  const double a[2] = {0.1, 0.3};
  const double b[2] = {0.9, 1.7};
  for (int nth = 1; nth <= 12; ++nth)
  {
    DM_fail_allocation_after(nth);
    DS_square_zone zone(shape.get(), a, b);
    std::unique_ptr<DS_zone> copy(zone.clone());
    DM_fail_allocation_after(0);
    EXPECT_TRUE(zone.elem_count == 0 || (zone.elem_count == 9 && zone.dof_count == 36));
    EXPECT_TRUE(copy->elem_count == 0 || copy->elem_count == zone.elem_count);
    EXPECT_EQ(zone.elems == nullptr, zone.elem_count == 0);
  }
}
