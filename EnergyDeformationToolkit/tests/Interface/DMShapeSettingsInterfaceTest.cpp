#include "DMModelInterface.h"
#include "DMShapeSettingsInterface.h"
#include "DS_dmod.h"
#include "DS_pfunc.h"
#include "DS_surface_dmod.h"
#include "../Loads/LoadsTestShapes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
DS_dmod* settingsSurface()
{
  int rtn = 0;
  DS_dmod* model = DM_make_dmod_surface(rtn, loads_test::Surface({0.0, 0.5, 1.0}, {0.0, 1.0}, 0.2, 0.0).release(),
                                        nullptr, 0, 2, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  EXPECT_EQ(rtn, 0);
  return model;
}
} // namespace

// End conditions round-trip on a surface; bad values, a child patch and null models answer their codes and
// change nothing. The tangent gain can never be set.
TEST(DMShapeSettings, EndConditionsAndTheirChecks)
{
  DS_dmod* model = settingsSurface();
  int rtn = 0, eu = -9, su = -9, ev = -9, sv = -9;
  DM_set_end_conds(rtn, model, 1, 0, 2, 0);
  EXPECT_EQ(rtn, 0);
  DM_get_end_conds(rtn, model, eu, su, ev, sv);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(eu, 1);
  EXPECT_EQ(ev, 2);
  EXPECT_EQ(su, 0);
  EXPECT_EQ(sv, 0);

  DS_dmod* child = settingsSurface();
  child->tag = 3;
  ASSERT_EQ(model->add_child_patch(child), 0);
  struct Case
  {
    const char* name;
    int expected;
    std::function<void()> call;
  };
  const std::vector<Case> cases = {
    {"null model", -102, [&] { DM_set_end_conds(rtn, nullptr, 0, 0, 0, 0); }},
    {"child patch", -104, [&] { DM_set_end_conds(rtn, child, 0, 0, 0, 0); }},
    {"end u 3", -161, [&] { DM_set_end_conds(rtn, model, 3, 0, 0, 0); }},
    {"end v -1", -161, [&] { DM_set_end_conds(rtn, model, 0, 0, -1, 0); }},
    {"singular v 4", -162, [&] { DM_set_end_conds(rtn, model, 0, 0, 0, 4); }},
    {"singular u -1", -162, [&] { DM_set_end_conds(rtn, model, 0, -1, 0, 0); }},
    {"get null model", -151, [&] { DM_get_end_conds(rtn, nullptr, eu, su, ev, sv); }},
    {"tangent gain", -215, [&] { DM_set_cstrn_tangent_gain(rtn, model, 1, 2.0); }},
    {"tangent gain null", -215, [&] { DM_set_cstrn_tangent_gain(rtn, nullptr, 1, 2.0); }},
    {"interior null", -151, [&] { DM_set_interior_state(rtn, nullptr, 1, 0); }},
    {"interior 2", -180, [&] { DM_set_interior_state(rtn, model, 2, 0); }},
    {"walk 3", -155, [&] { DM_set_interior_state(rtn, model, 1, 3); }},
  };
  for (const Case& c : cases)
  {
    rtn = 0;
    c.call();
    EXPECT_EQ(rtn, c.expected) << c.name;
  }
  DM_get_end_conds(rtn, model, eu, su, ev, sv);
  EXPECT_EQ(eu, 1);
  EXPECT_EQ(ev, 2);
  EXPECT_EQ(DM_get_interior_state(rtn, nullptr), -151);
  EXPECT_EQ(rtn, -151);
  DM_delete_dmod(rtn, model);
}

// The interior state reaches the offspring with walk flag 1 and stays on the patch with 0.
TEST(DMShapeSettings, InteriorStateWalk)
{
  DS_dmod* model = settingsSurface();
  DS_dmod* child = settingsSurface();
  child->tag = 3;
  ASSERT_EQ(model->add_child_patch(child), 0);
  int rtn = 0;
  const int start = DM_get_interior_state(rtn, child);
  const int other = 1 - start;
  DM_set_interior_state(rtn, model, other, 0);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(DM_get_interior_state(rtn, model), other);
  EXPECT_EQ(DM_get_interior_state(rtn, child), start);
  DM_set_interior_state(rtn, model, other, 1);
  EXPECT_EQ(DM_get_interior_state(rtn, child), other);
  DM_delete_dmod(rtn, model);
}
