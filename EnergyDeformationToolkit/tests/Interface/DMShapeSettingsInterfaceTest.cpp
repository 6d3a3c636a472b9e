#include "DMCstrnInterface.h"
#include "DMJournal.h"
#include "DMModelInterface.h"
#include "DMShapeSettingsInterface.h"
#include "DS_dmod.h"
#include "DS_pfunc.h"
#include "DS_area_zone_cstrn.h"
#include "DS_square_zone.h"
#include "DS_surface_dmod.h"
#include "KORChildProcess.h"
#include "KORUniqueTempFile.h"
#include "../Loads/LoadsTestShapes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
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

struct SettingsCstrns
{
  DS_dmod* model;
  int point;
  int area;
  DS_cstrn* pointCstrn;
  DS_area_zone_cstrn* areaCstrn;
};

// A point constraint (tangent gain 2.5) and an area constraint on the settings surface.
SettingsCstrns settingsWithCstrns()
{
  SettingsCstrns s{settingsSurface(), 0, 0, nullptr, nullptr};
  int rtn = 0;
  double dpt[2] = {0.3, 0.4};
  s.point = DM_add_pt_cstrn(rtn, s.model, 1, nullptr, 2, dpt, nullptr, nullptr, nullptr, ds_src_user, DS_CST_POS_1,
                            2.5, -1);
  EXPECT_EQ(rtn, 0);
  const double lo[2] = {0.2, 0.2}, hi[2] = {0.6, 0.7};
  s.area = DM_add_area_cstrn(rtn, s.model, 1, 0, new DS_square_zone(s.model->pfunc, lo, hi), nullptr, -1);
  EXPECT_EQ(rtn, 0);
  int t1 = 0, t2 = 0;
  s.pointCstrn = DM_find_cstrn_by_tag(rtn, s.model, s.point, t1, t2);
  s.areaCstrn = static_cast<DS_area_zone_cstrn*>(DM_find_cstrn_by_tag(rtn, s.model, s.area, t1, t2));
  EXPECT_TRUE(s.pointCstrn && s.areaCstrn);
  return s;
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

// Bad input to the constraint settings: null model, a tag of no constraint, the wrong kind and flags out of
// range answer their codes, and neither constraint changes.
TEST(DMShapeSettings, ConstraintSettingsBadInput)
{
  SettingsCstrns s = settingsWithCstrns();
  ASSERT_TRUE(s.pointCstrn && s.areaCstrn);
  int marker = 0;
  int rtn = 0;
  DM_set_cstrn_src_data(rtn, s.model, s.point, 1, &marker);
  const unsigned pointBits = s.pointCstrn->behavior, areaBits = s.areaCstrn->behavior;
  const int zone = s.areaCstrn->get_zone_flag();
  int type_id = -7;
  DS_CSTRN_SRC src = ds_src_seam;
  struct Case
  {
    const char* name;
    int expected;
    std::function<double()> call; // the call's result, where it has one
    double expectedResult;
  };
  const std::vector<Case> cases = {
    {"state null", -151, [&] { return DM_get_cstrn_state(rtn, nullptr, s.point); }, -151},
    {"state no tag", -120, [&] { return DM_get_cstrn_state(rtn, s.model, 99); }, -120},
    {"rights null", -151, [&] { return DM_get_cstrn_rights(rtn, nullptr, s.point); }, -151},
    {"rights no tag", -120, [&] { return DM_get_cstrn_rights(rtn, s.model, 99); }, -120},
    {"gain null", -151, [&] { return DM_get_cstrn_tangent_gain(rtn, nullptr, s.point); }, 1.0},
    {"gain no tag", -120, [&] { return DM_get_cstrn_tangent_gain(rtn, s.model, 99); }, 1.0},
    {"area flag null", -151, [&] { return DM_get_area_cstrn_flag(rtn, nullptr, s.area); }, -151},
    {"area flag of a point", -120, [&] { return DM_get_area_cstrn_flag(rtn, s.model, s.point); }, -120},
    {"area flag no tag", -120, [&] { return DM_get_area_cstrn_flag(rtn, s.model, 99); }, -120},
    {"set state null", -151, [&] { DM_set_cstrn_state(rtn, nullptr, s.point, 0); return 0.0; }, 0.0},
    {"set state 2", -182, [&] { DM_set_cstrn_state(rtn, s.model, s.point, 2); return 0.0; }, 0.0},
    {"set state -2", -182, [&] { DM_set_cstrn_state(rtn, s.model, s.point, -2); return 0.0; }, 0.0},
    {"set state no tag", -120, [&] { DM_set_cstrn_state(rtn, s.model, 99, 0); return 0.0; }, 0.0},
    {"set state already on", -139, [&] { DM_set_cstrn_state(rtn, s.model, s.point, 1); return 0.0; }, 0.0},
    {"type null", -151, [&] { DM_get_cstrn_type_id(rtn, nullptr, s.point, type_id, src); return 0.0; }, 0.0},
    {"type no tag", -120, [&] { DM_get_cstrn_type_id(rtn, s.model, 99, type_id, src); return 0.0; }, 0.0},
    {"data null", -151, [&] { return DM_get_cstrn_src_data(rtn, nullptr, s.point, 1) ? 1.0 : 0.0; }, 0.0},
    {"data tgt 3", -204, [&] { return DM_get_cstrn_src_data(rtn, s.model, s.point, 3) ? 1.0 : 0.0; }, 0.0},
    {"data tgt 0", -204, [&] { return DM_get_cstrn_src_data(rtn, s.model, s.point, 0) ? 1.0 : 0.0; }, 0.0},
    {"data no tag", -120, [&] { return DM_get_cstrn_src_data(rtn, s.model, 99, 1) ? 1.0 : 0.0; }, 0.0},
    {"set data null", -151, [&] { DM_set_cstrn_src_data(rtn, nullptr, s.point, 1, nullptr); return 0.0; }, 0.0},
    {"set data tgt 3", -204, [&] { DM_set_cstrn_src_data(rtn, s.model, s.point, 3, nullptr); return 0.0; }, 0.0},
    {"set data no tag", -120, [&] { DM_set_cstrn_src_data(rtn, s.model, 99, 1, nullptr); return 0.0; }, 0.0},
    {"set area null", -151, [&] { DM_set_area_cstrn_flag(rtn, nullptr, s.area, 1); return 0.0; }, 0.0},
    {"set area 2", -209, [&] { DM_set_area_cstrn_flag(rtn, s.model, s.area, 2); return 0.0; }, 0.0},
    {"set area -2", -209, [&] { DM_set_area_cstrn_flag(rtn, s.model, s.area, -2); return 0.0; }, 0.0},
    {"set area of a point", -120, [&] { DM_set_area_cstrn_flag(rtn, s.model, s.point, 1); return 0.0; }, 0.0},
    {"set area no tag", -120, [&] { DM_set_area_cstrn_flag(rtn, s.model, 99, 1); return 0.0; }, 0.0},
  };
  for (const Case& c : cases)
  {
    rtn = 0;
    EXPECT_EQ(c.call(), c.expectedResult) << c.name;
    EXPECT_EQ(rtn, c.expected) << c.name;
    EXPECT_EQ(s.pointCstrn->behavior, pointBits) << c.name;
    EXPECT_EQ(s.areaCstrn->behavior, areaBits) << c.name;
    EXPECT_EQ(s.areaCstrn->get_zone_flag(), zone) << c.name;
    EXPECT_EQ(s.pointCstrn->src_data, &marker) << c.name;
  }
  EXPECT_EQ(type_id, -7);
  EXPECT_EQ(src, ds_src_seam);
  DM_delete_dmod(rtn, s.model);
}

// The main paths read and change the constraint's own state: the state bit and its toggle, the rights bits,
// the tangent gain, the tag kinds, the caller's data and the zone flag of the area constraint.
TEST(DMShapeSettings, ConstraintSettingsMainPaths)
{
  SettingsCstrns s = settingsWithCstrns();
  ASSERT_TRUE(s.pointCstrn && s.areaCstrn);
  int rtn = 0;
  EXPECT_EQ(DM_get_cstrn_state(rtn, s.model, s.point), 1);
  DM_set_cstrn_state(rtn, s.model, s.point, 0);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(s.pointCstrn->behavior & DS_CST_ON, 0u);
  EXPECT_EQ(DM_get_cstrn_state(rtn, s.model, s.point), 0);
  DM_set_cstrn_state(rtn, s.model, s.point, 0);
  EXPECT_EQ(rtn, -139);
  DM_set_cstrn_state(rtn, s.model, s.point, -1);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(s.pointCstrn->behavior & DS_CST_ON, static_cast<unsigned>(DS_CST_ON));

  EXPECT_EQ(DM_get_cstrn_rights(rtn, s.model, s.point), static_cast<int>(s.pointCstrn->behavior & 3u));
  EXPECT_EQ(DM_get_cstrn_rights(rtn, s.model, s.area), 3);
  EXPECT_EQ(DM_get_cstrn_tangent_gain(rtn, s.model, s.point), 2.5);
  EXPECT_EQ(DM_get_cstrn_tangent_gain(rtn, s.model, s.point), s.pointCstrn->tang_gain);

  int type_id = 0;
  DS_CSTRN_SRC src = ds_src_seam;
  DM_get_cstrn_type_id(rtn, s.model, s.point, type_id, src);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(type_id, 8);
  EXPECT_EQ(src, ds_src_user);
  DM_get_cstrn_type_id(rtn, s.model, s.area, type_id, src);
  EXPECT_EQ(type_id, 17);

  int marker = 0;
  DM_set_cstrn_src_data(rtn, s.model, s.point, 1, &marker);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(s.pointCstrn->src_data, &marker);
  EXPECT_EQ(DM_get_cstrn_src_data(rtn, s.model, s.point, 1), &marker);

  EXPECT_EQ(DM_get_area_cstrn_flag(rtn, s.model, s.area), 0);
  DM_set_area_cstrn_flag(rtn, s.model, s.area, -1);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(s.areaCstrn->get_zone_flag(), 1);
  DM_set_area_cstrn_flag(rtn, s.model, s.area, 1);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(s.areaCstrn->get_zone_flag(), 1);
  DM_set_area_cstrn_flag(rtn, s.model, s.area, -1);
  EXPECT_EQ(DM_get_area_cstrn_flag(rtn, s.model, s.area), 0);
  DM_delete_dmod(rtn, s.model);
}

// A constraint of a child patch found from the root makes that patch active, and its state is set there.
TEST(DMShapeSettings, ConstraintOfAChildBecomesActive)
{
  DS_dmod* model = settingsSurface();
  DS_dmod* child = settingsSurface();
  child->tag = 7;
  ASSERT_EQ(model->add_child_patch(child), 0);
  int rtn = 0;
  double dpt[2] = {0.3, 0.4};
  model->active_patch = child;
  const int tag =
    DM_add_pt_cstrn(rtn, child, 1, nullptr, 2, dpt, nullptr, nullptr, nullptr, ds_src_user, DS_CST_POS_1, 1.0, 40);
  ASSERT_EQ(rtn, 0);
  ASSERT_EQ(child->cstrn_count, 1);
  model->active_patch = model;
  EXPECT_EQ(DM_get_cstrn_state(rtn, model, tag), 1);
  EXPECT_EQ(model->active_patch, child);
  model->active_patch = model;
  DM_set_cstrn_state(rtn, model, tag, 0);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(DM_get_cstrn_state(rtn, model, tag), 0);
  DM_delete_dmod(rtn, model);
}

// The journal of a settings query at cascade 0: the nested lookup writes nothing, the kinds are named.
TEST(DMShapeSettings, TypeIdJournalLines)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    SettingsCstrns s = settingsWithCstrns();
    const std::string path = KORUniqueTempFile("settings-journal.txt");
    int rtn = 0;
    DM_journal_on(rtn, const_cast<char*>(path.c_str()), 0);
    ASSERT_EQ(rtn, 0);
    std::ifstream opened(path, std::ios::binary);
    std::ostringstream before;
    before << opened.rdbuf();
    int type_id = 0;
    DS_CSTRN_SRC src = ds_src_seam;
    DM_get_cstrn_type_id(rtn, s.model, s.point, type_id, src);
    ASSERT_EQ(rtn, 0);
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    const std::string expected = "\n >>>Calling entry DM_get_cstrn_type_id with 2 input arg values : \n"
                                 "    int tag = " +
                                 std::to_string(s.point) +
                                 "\n"
                                 "    DS_dmod * dmod = " +
                                 std::to_string(reinterpret_cast<long>(s.model)) +
                                 "\n"
                                 " <<<Exiting entry DM_get_cstrn_type_id with 3 output arg values : \n"
                                 "    int rtn_err = 0\n"
                                 "    DS_TAGS type_id = 8\n"
                                 "    DS_CSTRN_SRC src_type = 2\n\n";
    EXPECT_EQ(text.str(), before.str() + expected);
  });
}
