#include "DMLoadInterface.h"
#include "DMJournal.h"
#include "DMJournalFile.h"
#include "DMModelInterface.h"
#include "DS_attractor_load.h"
#include "DS_dist_pressure_load.h"
#include "DS_dmod.h"
#include "DS_point_pressure_load.h"
#include "DS_spring_load.h"
#include "DS_spring_set_load.h"
#include "DS_surface_dmod.h"
#include "DS_vector_force_load.h"
#include "KORChildProcess.h"
#include "KORUniqueTempFile.h"
#include "../Loads/LoadsTestShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <functional>
#include <vector>

namespace
{
// Domain [0, 2] x [-1, 1] of the loads' surface.
const std::vector<double> kQueryKnotsU = {0.0, 0.4, 1.1, 2.0};
const std::vector<double> kQueryKnotsV = {-1.0, 0.3, 1.0};

// A surface model with loads tagged 11 (spring), 12 (point pressure), 13 (vector), 14 (attractor), 15 (set of
// three springs), 16 (second spring), 17 (distributed pressure), made through the kernel.
class LoadQueryModel
{
public:
  LoadQueryModel()
  {
    int rtn = 0;
    model = DM_make_dmod_surface(rtn, loads_test::Surface(kQueryKnotsU, kQueryKnotsV, 0.3, 0.1).release(), nullptr,
                                 0, 2, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
    EXPECT_EQ(rtn, 0);
    DS_pfunc* shape = model->pfunc;
    const double springPt[2] = {0.7, 0.2};
    const double springFree[3] = {1.0, 2.0, 3.5};
    model->add_load(new DS_spring_load(2.5, shape, springPt, springFree, 11, nullptr));
    const double pressPt[2] = {1.5, -0.5};
    model->add_load(new DS_point_pressure_load(-3.0, shape, 1, pressPt, 12, nullptr));
    const double vec[3] = {0.1, -0.2, 0.9};
    model->add_load(new DS_vector_force_load(4.0, shape, vec, 13, nullptr));
    const double attract[3] = {-1.0, 0.5, 6.0};
    model->add_load(new DS_attractor_load(1.5, shape, attract, 3, 14, nullptr));
    const double setPts[6] = {0.2, -0.8, 1.0, 0.0, 1.8, 0.9};
    const double setFree[9] = {0.0, 0.0, 10.0, 1.0, 1.0, 1.0, 2.0, -1.0, 0.5};
    model->add_load(new DS_spring_set_load(0.5, shape, 3, setPts, setFree, 15, nullptr));
    const double otherPt[2] = {1.2, 0.6};
    model->add_load(new DS_spring_load(7.0, shape, otherPt, nullptr, 16, nullptr));
    const double lo[2] = {0.5, -0.5};
    const double hi[2] = {1.5, 0.5};
    model->add_load(new DS_dist_pressure_load(0.25, 2, 0, lo, hi, 17, nullptr));
  }
  ~LoadQueryModel()
  {
    int rtn = 0;
    DM_delete_dmod(rtn, model);
  }
  LoadQueryModel(const LoadQueryModel&) = delete;
  LoadQueryModel& operator=(const LoadQueryModel&) = delete;

  DS_dmod* model = nullptr;
};

double queryDistance(const double* a, const double* b)
{
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}
} // namespace

// Each getter reads back what the load was built with; the unit space is the affine map of the domain box.
TEST(DMLoadQueries, GettersReadBackInEachSpace)
{
  LoadQueryModel m;
  int rtn = 0;
  double dpt[2] = {}, freePt[3] = {}, basePt[3] = {}, gain = 0.0;
  DM_get_spring(rtn, m.model, 11, 2, dpt, freePt, basePt, gain);
  EXPECT_EQ(rtn, 0);
  EXPECT_DOUBLE_EQ(dpt[0], 0.7);
  EXPECT_DOUBLE_EQ(dpt[1], 0.2);
  EXPECT_DOUBLE_EQ(freePt[2], 3.5);
  EXPECT_DOUBLE_EQ(gain, 2.5);
  const double at[2] = {0.7, 0.2};
  const std::vector<double> image = loads_test::Eval(m.model->pfunc, at, 0);
  EXPECT_NEAR(queryDistance(basePt, image.data()), 0.0, 1e-12);
  EXPECT_NEAR(DM_get_spring_length(rtn, m.model, 11), queryDistance(freePt, basePt), 1e-12);

  DM_get_spring(rtn, m.model, 11, 1, dpt, freePt, basePt, gain);
  EXPECT_NEAR(dpt[0], 0.7 / 2.0, 1e-14);
  EXPECT_NEAR(dpt[1], (0.2 + 1.0) / 2.0, 1e-14);

  int negate = 0;
  DM_get_pt_press(rtn, m.model, 12, 1, dpt, gain, negate);
  EXPECT_EQ(rtn, 0);
  EXPECT_NEAR(dpt[0], 0.75, 1e-14);
  EXPECT_NEAR(dpt[1], 0.25, 1e-14);
  EXPECT_DOUBLE_EQ(gain, -3.0);
  EXPECT_EQ(negate, 1);

  double lo[2] = {}, hi[2] = {};
  DM_get_dist_press(rtn, m.model, 17, 1, lo, hi, gain, negate);
  EXPECT_EQ(rtn, 0);
  EXPECT_NEAR(lo[0], 0.25, 1e-14);
  EXPECT_NEAR(hi[1], 0.75, 1e-14);
  EXPECT_EQ(negate, 0);

  double vec[3] = {};
  DM_get_vector_load(rtn, m.model, 13, vec, gain);
  EXPECT_EQ(rtn, 0);
  // The kernel keeps the direction at length 10.
  const double length = std::sqrt(0.01 + 0.04 + 0.81);
  EXPECT_NEAR(vec[0], 1.0 / length, 1e-12);
  EXPECT_NEAR(vec[2], 9.0 / length, 1e-12);
  EXPECT_DOUBLE_EQ(gain, 4.0);

  double pt[3] = {};
  int power = 0;
  DM_get_attractor(rtn, m.model, 14, pt, power, gain);
  EXPECT_EQ(rtn, 0);
  EXPECT_DOUBLE_EQ(pt[2], 6.0);
  EXPECT_EQ(power, 3);
  EXPECT_EQ(DM_get_load_type_id(rtn, m.model, 14), 15);
  EXPECT_EQ(DM_get_load_type_id(rtn, m.model, 15), 5);
  EXPECT_EQ(DM_get_load_type_id(rtn, m.model, 17), 3);
}

// The set hands out a new array of converted points and two pointers into itself; again with all three set: -149.
// Its length is its longest spring.
TEST(DMLoadQueries, SpringSetArraysAndLongestSpring)
{
  LoadQueryModel m;
  int rtn = 0, count = 0;
  double *domainPts = nullptr, *freePts = nullptr, *basePts = nullptr, gain = 0.0;
  DM_get_spring_set(rtn, m.model, 15, 1, count, domainPts, freePts, basePts, gain);
  ASSERT_EQ(rtn, 0);
  ASSERT_EQ(count, 3);
  const double unit[6] = {0.1, 0.1, 0.5, 0.5, 0.9, 0.95};
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(domainPts[i], unit[i], 1e-14) << i;
  double longest = 0.0;
  for (int i = 0; i < 3; ++i)
    longest = std::max(longest, queryDistance(freePts + 3 * i, basePts + 3 * i));
  EXPECT_NEAR(DM_get_spring_length(rtn, m.model, 15), longest, 1e-12);
  EXPECT_GT(longest, 1.0);

  double* kept = domainPts;
  DM_get_spring_set(rtn, m.model, 15, 1, count, domainPts, freePts, basePts, gain);
  EXPECT_EQ(rtn, -149);
  EXPECT_EQ(domainPts, kept);
  delete[] kept;
}

// Bad input answers its code and leaves the caller's values; a tag of another kind is -120.
TEST(DMLoadQueries, BadInputTable)
{
  LoadQueryModel m;
  int rtn = 0, negate = 5, power = 9, patchTag = 0;
  double dpt[2] = {-7.0, -7.0}, vec[3] = {-7.0, -7.0, -7.0}, gain = -7.0;
  struct Case
  {
    const char* name;
    int expected;
    std::function<void()> call;
  };
  const std::vector<Case> cases = {
    {"pt press null model", -151, [&] { DM_get_pt_press(rtn, nullptr, 12, 0, dpt, gain, negate); }},
    {"pt press null array", -150, [&] { DM_get_pt_press(rtn, m.model, 12, 0, nullptr, gain, negate); }},
    {"pt press flag 3", -207, [&] { DM_get_pt_press(rtn, m.model, 12, 3, dpt, gain, negate); }},
    {"pt press on a spring", -120, [&] { DM_get_pt_press(rtn, m.model, 11, 0, dpt, gain, negate); }},
    {"vector on a spring", -120, [&] { DM_get_vector_load(rtn, m.model, 11, vec, gain); }},
    {"vector no tag", -120, [&] { DM_get_vector_load(rtn, m.model, 99, vec, gain); }},
    {"dist press null max", -150, [&] { DM_get_dist_press(rtn, m.model, 17, 0, dpt, nullptr, gain, negate); }},
    {"spring flag -1", -207, [&] { DM_get_spring(rtn, m.model, 11, -1, dpt, vec, vec, gain); }},
    {"attractor on a set", -120, [&] { DM_get_attractor(rtn, m.model, 15, vec, power, gain); }},
    {"find null model", -151, [&] { DM_find_load_by_tag(rtn, nullptr, 11, patchTag); }},
    {"power on a spring", -120, [&] { DM_set_attractor_power(rtn, m.model, 11, 2); }},
    {"length of a pressure", -120, [&] { DM_get_spring_length(rtn, m.model, 12); }},
    {"gain no tag", -120, [&] { DM_get_load_gain(rtn, m.model, 99); }},
    {"type null model", -151, [&] { DM_get_load_type_id(rtn, nullptr, 11); }},
  };
  for (const Case& c : cases)
  {
    rtn = 0;
    c.call();
    EXPECT_EQ(rtn, c.expected) << c.name;
  }
  EXPECT_EQ(dpt[0], -7.0);
  EXPECT_EQ(vec[0], -7.0);
  EXPECT_EQ(gain, -7.0);
  EXPECT_EQ(negate, 5);
  EXPECT_EQ(power, 9);
  int type = 0;
  DM_set_load_gain(rtn, m.model, type, 11, 1.0, 0, 2);
  EXPECT_EQ(rtn, -183);
  DM_set_load_gain(rtn, m.model, type, 11, 1.0, 2, 0);
  EXPECT_EQ(rtn, -184);
  EXPECT_DOUBLE_EQ(DM_get_load_gain(rtn, m.model, 11), 2.5);
}

// One load: inc_flag adds, else replaces, and type comes back; the group mode sets every spring of the active
// patch, and only springs, with type kept. A negative attractor power is stored as 0.
TEST(DMLoadQueries, GainsAndPower)
{
  LoadQueryModel m;
  int rtn = 0, type = 0;
  DM_set_load_gain(rtn, m.model, type, 12, 1.0, 0, 1);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(type, 2);
  EXPECT_DOUBLE_EQ(DM_get_load_gain(rtn, m.model, 12), -2.0);
  DM_set_load_gain(rtn, m.model, type, 12, 6.0, 0, 0);
  EXPECT_DOUBLE_EQ(DM_get_load_gain(rtn, m.model, 12), 6.0);

  type = 4;
  DM_set_load_gain(rtn, m.model, type, 0, 10.0, 1, 1);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(type, 4);
  EXPECT_DOUBLE_EQ(DM_get_load_gain(rtn, m.model, 11), 12.5);
  EXPECT_DOUBLE_EQ(DM_get_load_gain(rtn, m.model, 16), 17.0);
  EXPECT_DOUBLE_EQ(DM_get_load_gain(rtn, m.model, 15), 0.5);
  EXPECT_DOUBLE_EQ(DM_get_load_gain(rtn, m.model, 13), 4.0);

  DM_set_attractor_power(rtn, m.model, 14, -3);
  EXPECT_EQ(rtn, 0);
  double pt[3] = {};
  int power = 7;
  double gain = 0.0;
  DM_get_attractor(rtn, m.model, 14, pt, power, gain);
  EXPECT_EQ(power, 0);
}

// The active patch is searched first, then the tree: a load of a child found from the root makes the child active,
// and a tag both patches use names the active patch's load.
TEST(DMLoadQueries, FindLooksInTheActivePatchFirst)
{
  LoadQueryModel m;
  auto* child = new DS_surface_dmod(loads_test::Surface(kQueryKnotsU, kQueryKnotsV, 0.2, 0.0).release(), 3, 0, 1.0,
                                    1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  ASSERT_EQ(m.model->add_child_patch(child), 0);
  const double at[2] = {0.3, 0.1};
  auto* childSpring = new DS_spring_load(9.0, child->pfunc, at, nullptr, 21, nullptr);
  auto* sameTag = new DS_spring_load(8.0, child->pfunc, at, nullptr, 11, nullptr);
  child->add_load(childSpring);
  child->add_load(sameTag);

  int rtn = 0, patchTag = 0;
  EXPECT_EQ(DM_find_load_by_tag(rtn, m.model, 21, patchTag), childSpring);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(patchTag, 3);
  EXPECT_EQ(m.model->active_patch, child);
  EXPECT_EQ(DM_find_load_by_tag(rtn, m.model, 11, patchTag), sameTag);
  EXPECT_DOUBLE_EQ(DM_get_load_gain(rtn, m.model, 11), 8.0);

  m.model->active_patch = m.model;
  EXPECT_DOUBLE_EQ(DM_get_load_gain(rtn, m.model, 11), 2.5);
  m.model->active_patch = child;
  ASSERT_NE(DM_find_load_by_tag(rtn, child, 12, patchTag), nullptr);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(patchTag, 2);
  EXPECT_EQ(m.model->active_patch, m.model);
  EXPECT_EQ(DM_find_load_by_tag(rtn, m.model, 99, patchTag), nullptr);
  EXPECT_EQ(rtn, -120);
  EXPECT_EQ(patchTag, -120);
}

// The journal of a getter, cascade 0: the nested search writes nothing; the exit repeats the caller's values,
// also after a refused flag.
TEST(DMLoadQueries, GettersJournalTheirLines)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    LoadQueryModel m;
    const std::string path = KORUniqueTempFile("journal-load-getters.txt");
    int rtn = 0;
    DM_journal_on(rtn, const_cast<char*>(path.c_str()), 0);
    auto read = [&] { return dmJournalFileText(path); };
    const size_t start = read().size();
    double pt[3] = {};
    int power = 0, count = 0;
    double gain = 0.0;
    DM_get_attractor(rtn, m.model, 14, pt, power, gain);
    double *domainPts = nullptr, *freePts = nullptr, *basePts = nullptr;
    DM_get_spring_set(rtn, m.model, 15, 5, count, domainPts, freePts, basePts, gain);
    DM_journal_off(rtn);
    const std::string model = std::to_string(reinterpret_cast<long>(m.model));
    EXPECT_EQ(read().substr(start),
              "\n >>>Calling entry DM_get_attractor with 2 input arg values : \n"
              "    int tag = 14\n"
              "    DS_dmod * dmod = " + model + "\n"
              " <<<Exiting entry DM_get_attractor with 4 output arg values : \n"
              "    int rtn_err = 0\n"
              "    double array image_pt sized[3] = [ -1, 0.5, 6 ]\n"
              "    int power = 3\n"
              "    double gain = 1.5\n"
              "\n"
              "\n >>>Calling entry DM_get_spring_set with 3 input arg values : \n"
              "    int tag = 15\n"
              "    int domain_flag = 5\n"
              "    DS_dmod * dmod = " + model + "\n"
              " <<<Exiting entry DM_get_spring_set with 6 output arg values : \n"
              "    int rtn_err = -207\n"
              "    int pt_count = 0\n"
              "    double array domain_pts sized[0] =  0\n"
              "    double array free_pts sized[0] =  0\n"
              "    double array base_pts sized[0] =  0\n"
              "    double gain = 1.5\n"
              "\n");
  });
}
