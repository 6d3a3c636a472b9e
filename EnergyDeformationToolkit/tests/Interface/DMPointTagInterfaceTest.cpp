#include "DMCstrnInterface.h"
#include "DMErrorFrame.h"
#include "DMJournal.h"
#include "DMJournalFile.h"
#include "DMModelInterface.h"
#include "DMPatchInterface.h"
#include "DMPfuncInterface.h"
#include "DMSolveInterface.h"
#include "DMTagInterface.h"
#include "DS_dmod.h"
#include "DS_pfunc.h"
#include "DS_point_cstrn.h"
#include "DS_spring_load.h"
#include "KORChildProcess.h"
#include "KORUniqueTempFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// A bicubic of 5 x 5 poles over [0, 2]^2 on a tilted, wavy sheet off the origin.
DS_dmod* ptsTestModel()
{
  const int n = 5;
  std::vector<double> knots = {0.0, 1.0, 2.0};
  std::vector<int> index = {2, 3, n + 1};
  std::vector<double> poles;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      const double x = i, y = 0.75 * j, z = 0.3 * std::sin(x + 1.0) * std::cos(y);
      poles.insert(poles.end(), {5.0 + 0.8 * x - 0.36 * y + 0.48 * z, -2.0 + 0.6 * x + 0.48 * y - 0.64 * z,
                                 1.0 + 0.8 * y + 0.6 * z});
    }
  int rtn = 0;
  DS_pfunc* shape = DM_make_bspline_surface(rtn, 3, 3, n, 3, index.data(), knots.data(), 3, n, 3, index.data(),
                                            knots.data(), poles.data(), poles.data(), 0, 0, 0, 0);
  EXPECT_EQ(rtn, 0);
  DS_dmod* model =
    DM_make_dmod_surface(rtn, shape, nullptr, 0, 2, 1.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0);
  EXPECT_EQ(rtn, 0);
  return model;
}

std::vector<double> ptsTestEval(DS_pfunc* shape, const double* dpt)
{
  std::vector<double> out(static_cast<size_t>(10 * shape->image_dim()));
  EXPECT_EQ(shape->eval(1, dpt, 0, static_cast<int>(out.size()), out.data()), 0);
  out.resize(3);
  return out;
}

std::vector<double> ptsTestPoles(DS_dmod* model)
{
  const double* d = model->pfunc->dof_vec();
  return std::vector<double>(d, d + model->pfunc->dof_count() * model->pfunc->image_dim());
}

// A model with a point constraint (tag 3) and a spring (tag 20).
struct PtsTestScene
{
  PtsTestScene()
  {
    model = ptsTestModel();
    int rtn = 0;
    double dpt[2] = {0.83, 1.27};
    cstrnTag = DM_add_pt_cstrn(rtn, model, 1, nullptr, 2, dpt, nullptr, nullptr, nullptr, ds_src_user, DS_CST_POS_1,
                               1.0, -1);
    EXPECT_EQ(rtn, 0);
    const double springPt[2] = {1.5, 0.4};
    const double springFree[3] = {6.5, -0.8, 1.9};
    model->add_load(new DS_spring_load(2.0, model->pfunc, springPt, springFree, 20, nullptr));
  }
  ~PtsTestScene()
  {
    int rtn = 0;
    DM_delete_dmod(rtn, model);
  }
  PtsTestScene(const PtsTestScene&) = delete;
  PtsTestScene& operator=(const PtsTestScene&) = delete;
  DS_dmod* model = nullptr;
  int cstrnTag = 0;
};
} // namespace

TEST(DMPointTags, MovedConstraintTargetIsWhereTheSolvedSurfacePasses)
{
  PtsTestScene s;
  const double dpt[2] = {0.83, 1.27};
  int rtn = 0;
  DM_solve(rtn, s.model, 1, 0.0);
  ASSERT_EQ(rtn, 0);
  std::vector<double> target = ptsTestEval(s.model->pfunc, dpt);
  target[0] += 0.17;
  target[1] -= 0.29;
  target[2] += 0.41;
  EXPECT_EQ(DM_set_pt_xyz(rtn, s.model, s.cstrnTag, 0, target.data(), nullptr, 0), 8);
  ASSERT_EQ(rtn, 0);
  DM_solve(rtn, s.model, 1, 0.0);
  ASSERT_EQ(rtn, 0);
  const std::vector<double> on = ptsTestEval(s.model->pfunc, dpt);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(on[i], target[i], 1e-10);

  double back[3] = {0.0, 0.0, 0.0};
  int type = -1;
  DM_get_pt_xyz(rtn, s.model, s.cstrnTag, 0, back, type);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(type, 8);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(back[i], target[i], 1e-12);

  // The domain point moves and reads back in the shape's own space.
  double uv[2] = {1.1, 0.6};
  EXPECT_EQ(DM_set_pt_uv(rtn, s.model, s.cstrnTag, 2, uv), 8);
  EXPECT_EQ(rtn, 0);
  double uvBack[2] = {0.0, 0.0};
  DM_get_pt_uv(rtn, s.model, s.cstrnTag, 2, uvBack, type);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(type, 8);
  EXPECT_NEAR(uvBack[0], 1.1, 1e-12);
  EXPECT_NEAR(uvBack[1], 0.6, 1e-12);
}

TEST(DMPointTags, ControlPointsReadMoveAndRefuseIndicesPastTheShape)
{
  PtsTestScene s;
  int rtn = 0, type = 0;
  const int count = s.model->pfunc->dof_count();
  for (int k : {0, 7, count - 1})
  {
    double p[3] = {0.0, 0.0, 0.0};
    DM_get_pt_xyz(rtn, s.model, -500 - k, 0, p, type);
    EXPECT_EQ(rtn, 0);
    EXPECT_EQ(type, 1);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(p[i], s.model->pfunc->dof_vec()[3 * k + i]);
  }
  double q[3] = {7.5, -1.25, 4.0};
  EXPECT_EQ(DM_set_pt_xyz(rtn, s.model, -507, 0, q, nullptr, 0), 1);
  EXPECT_EQ(rtn, 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(s.model->pfunc->dof_vec()[21 + i], q[i]);
  EXPECT_EQ(DM_classify_tag(rtn, s.model, -500), 1);

  // A tag past the pole count names nothing: -165, nothing read or written.
  const std::vector<double> before = ptsTestPoles(s.model);
  double p[3] = {-9.0, -9.0, -9.0};
  DM_get_pt_xyz(rtn, s.model, -500 - count, 0, p, type);
  EXPECT_EQ(rtn, -165);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(p[0], -9.0);
  EXPECT_EQ(DM_set_pt_xyz(rtn, s.model, -500 - count, 0, q, nullptr, 0), 0);
  EXPECT_EQ(rtn, -165);
  EXPECT_EQ(ptsTestPoles(s.model), before);
}

// A point dragged in its plane stays at its height on the pick line; dragged along its axis it moves in z only.
TEST(DMPointTags, DraggedSpringPointFollowsThePlaneAndTheAxis)
{
  PtsTestScene s;
  auto* spring = static_cast<DS_spring_load*>(s.model->loads);
  ASSERT_EQ(spring->tag(), 20);
  const double base[3] = {6.5, -0.8, 1.9};
  double p0[3] = {7.0, 0.3, 6.0}, p1[3] = {6.2, -0.1, -2.0};
  int rtn = 0;
  EXPECT_EQ(DM_set_pt_xyz(rtn, s.model, 20, 0, p0, p1, 1), 4);
  EXPECT_EQ(rtn, 0);
  const double* q = spring->free_pt();
  EXPECT_EQ(q[2], base[2]);
  const double t = (q[2] - p0[2]) / (p1[2] - p0[2]);
  EXPECT_NEAR(q[0], p0[0] + t * (p1[0] - p0[0]), 1e-12);
  EXPECT_NEAR(q[1], p0[1] + t * (p1[1] - p0[1]), 1e-12);

  const double planar[3] = {q[0], q[1], q[2]};
  double a0[3] = {1.0, 2.0, 4.0}, a1[3] = {2.0, 1.0, 4.0};
  EXPECT_EQ(DM_set_pt_xyz(rtn, s.model, 20, 0, a0, a1, 2), 4);
  EXPECT_EQ(rtn, 0);
  EXPECT_NEAR(q[0], planar[0], 1e-12);
  EXPECT_NEAR(q[1], planar[1], 1e-12);
  EXPECT_NEAR(q[2], 4.0, 1e-12);
}

TEST(DMPointTags, ClassifyAndRemoveByTag)
{
  PtsTestScene s;
  int rtn = 0;
  int count = 0;
  int* summary = nullptr;
  DM_get_tag_summary(rtn, s.model, count, summary);
  ASSERT_EQ(rtn, 0);
  ASSERT_EQ(count, 6);
  const std::vector<int> expected = {s.model->tag, 12, -1, 0, -1, 0, -1, 0, s.cstrnTag, 8, 20, 4};
  EXPECT_EQ(std::vector<int>(summary, summary + 12), expected);
  DM_get_tag_summary(rtn, s.model, count, summary);
  EXPECT_EQ(rtn, -149);
  DM_free(summary);
  int* siblings = nullptr;
  DM_get_sibling_list(rtn, s.model, count, siblings);
  ASSERT_EQ(rtn, 0);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(siblings[0], s.model->tag);
  DM_free(siblings);

  DS_dmod* detached = s.model;
  EXPECT_EQ(DM_classify_tag(rtn, s.model, s.cstrnTag), 8);
  EXPECT_EQ(DM_classify_tag(rtn, s.model, 20), 4);
  EXPECT_EQ(DM_classify_tag(rtn, s.model, s.model->tag), 12);
  EXPECT_EQ(DM_rm_tag_object(rtn, s.model, s.cstrnTag, detached, 0), 8);
  EXPECT_EQ(rtn, 0);
  EXPECT_EQ(detached, nullptr);
  EXPECT_EQ(s.model->cstrns, nullptr);
  EXPECT_EQ(DM_rm_tag_object(rtn, s.model, 20, detached, 0), 4);
  EXPECT_EQ(s.model->loads, nullptr);
  EXPECT_EQ(DM_classify_tag(rtn, s.model, 20), 0);
  EXPECT_EQ(rtn, -120);

  DM_set_tag_count(rtn, s.model, 40);
  EXPECT_EQ(DM_get_tag_count(rtn, s.model), 40);
  EXPECT_EQ(DM_assign_next_tag(rtn, s.model), 41);
}

// The tag services journal as top-level calls: a refused tag flag still writes its exit block with the
// caller's walk_flag and a null result; the exit counts include the rtn_err line.
TEST(DMPointTags, TagServicesJournalTheirLines)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    DS_dmod* model = ptsTestModel();
    const std::string path = KORUniqueTempFile("journal-tag-services.txt");
    int rtn = 0;
    DM_journal_on(rtn, const_cast<char*>(path.c_str()), 0);
    const size_t start = dmJournalFileText(path).size();
    int walk = 7;
    EXPECT_EQ(DM_parse_tag_flag(rtn, model, 0, walk), nullptr);
    EXPECT_EQ(rtn, -152);
    DM_set_tag_count(rtn, model, 40);
    EXPECT_EQ(DM_assign_next_tag(rtn, model), 41);
    int count = 0;
    int* summary = nullptr;
    DM_get_tag_summary(rtn, model, count, summary);
    const std::string m = std::to_string(reinterpret_cast<long>(model));
    EXPECT_EQ(dmJournalFileText(path).substr(start), "\n >>>Calling entry DM_parse_tag_flag with 2 input arg values : \n"
                                    "    int tag_flag = 0\n"
                                    "    DS_dmod * dmod = " + m + "\n"
                                    " <<<Exiting entry DM_parse_tag_flag with 2 output arg values : \n"
                                    "    int rtn_err = -152\n"
                                    "    int walk_flag = 7\n"
                                    "    Returning      DS_dmod *  = 0\n"
                                    "\n"
                                    "\n >>>Calling entry DM_set_tag_count with 2 input arg values : \n"
                                    "    DS_dmod * dmod = " + m + "\n"
                                    "    int tag_count = 40\n"
                                    " <<<Exiting entry DM_set_tag_count with 1 output arg values : \n"
                                    "    int rtn_err = 0\n"
                                    "\n"
                                    "\n >>>Calling entry DM_assign_next_tag with 1 input arg values : \n"
                                    "    DS_dmod * dmod = " + m + "\n"
                                    " <<<Exiting entry DM_assign_next_tag with 1 output arg values : \n"
                                    "    int rtn_err = 0\n"
                                    "    Returning      int  = 41\n"
                                    "\n"
                                    "\n >>>Calling entry DM_get_tag_summary with 1 input arg values : \n"
                                    "    DS_dmod * dmod = " + m + "\n"
                                    " <<<Exiting entry DM_get_tag_summary with 3 output arg values : \n"
                                    "    int rtn_err = 0\n"
                                    "    int tag_count = 4\n"
                                    "    int array tag_summary sized[8] = [ 2, 12, -1, 0, -1, 0, -1, 0 ]\n"
                                    "\n");
    DM_free(summary);
    DM_delete_dmod(rtn, model);
  });
}

namespace
{
// The nested lookup blocks as cascade 1 writes them; each lookup reads the active patch (the model) first.
std::string ptsJournalFindLoad(const std::string& m, int tag, const std::string& found)
{
  const std::string code = found == "0" ? "-120" : "0";
  return "\n >>>Calling cascade DM_find_load_by_tag with 2 input arg values : \n"
         "    int tag = " + std::to_string(tag) + "\n"
         "    DS_dmod * dmod = " + m + "\n" + dmJournalNestedActivePatch(m) +
         " <<<Exiting cascade DM_find_load_by_tag with 2 output arg values : \n"
         "    int rtn_err = " + code + "\n"
         "    int patch_tag = " + (found == "0" ? "-120" : "2") + "\n"
         "    Returning      DS_load *  = " + found + "\n"
         "\n";
}

std::string ptsJournalFindCstrn(const std::string& m, int tag, const std::string& found)
{
  return "\n >>>Calling cascade DM_find_cstrn_by_tag with 2 input arg values : \n"
         "    int tag = " + std::to_string(tag) + "\n"
         "    DS_dmod * dmod = " + m + "\n" + dmJournalNestedActivePatch(m) +
         " <<<Exiting cascade DM_find_cstrn_by_tag with 3 output arg values : \n"
         "    int rtn_err = " + (found == "0" ? "-120" : "0") + "\n"
         "    int patch_tag1 = 2\n"
         "    int patch_tag2 = -1\n"
         "    Returning      DS_cstrn *  = " + found + "\n"
         "\n";
}

std::string ptsJournalNextTag(const std::string& m, int tag)
{
  return "\n >>>Calling cascade DM_assign_next_tag with 1 input arg values : \n"
         "    DS_dmod * dmod = " + m + "\n"
         " <<<Exiting cascade DM_assign_next_tag with 1 output arg values : \n"
         "    int rtn_err = 0\n"
         "    Returning      int  = " + std::to_string(tag) + "\n"
         "\n";
}
} // namespace

// With cascade 1 the point services show both tag lookups (the constraint first when moving) and the read
// of the active patch; a classified patch is made active through its setter; a refused patch draws a tag
// once more to put the counter back.
TEST(DMPointTags, PointServicesJournalTheirNestedCalls)
{
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS_WITHIN(KORChildHangSeconds, [] {
    PtsTestScene s;
    const std::string path = KORUniqueTempFile("journal-point-services.txt");
    int rtn = 0, type = 0;
    DM_journal_on(rtn, const_cast<char*>(path.c_str()), 1);
    ASSERT_EQ(rtn, 0);
    const size_t start = dmJournalFileText(path).size();
    double p[3] = {0.0, 0.0, 0.0}, q[3] = {6.25, -1.5, 2.75}, uv[2] = {0.0, 0.0};
    double pt1[2] = {0.5, 0.5}, pt2[2] = {1.0, 1.0};
    DM_get_pt_xyz(rtn, s.model, 20, 0, p, type);
    EXPECT_EQ(type, 4);
    EXPECT_EQ(DM_set_pt_xyz(rtn, s.model, 3, 0, q, nullptr, 0), 8);
    DM_get_pt_uv(rtn, s.model, 3, 2, uv, type);
    EXPECT_EQ(type, 8);
    EXPECT_EQ(DM_classify_tag(rtn, s.model, 2), 12);
    EXPECT_EQ(DM_add_surface_patch(rtn, s.model, 2, pt1, pt2, 1, nullptr, 0, nullptr, nullptr), -123);
    EXPECT_EQ(DM_get_tag_count(rtn, s.model), 3);
    const std::string m = std::to_string(reinterpret_cast<long>(s.model));
    const std::string c = std::to_string(reinterpret_cast<long>(s.model->cstrns));
    const std::string l = std::to_string(reinterpret_cast<long>(s.model->loads));
    std::string t;
    t += "\n >>>Calling entry DM_get_pt_xyz with 3 input arg values : \n";
    t += "    int tag = 20\n";
    t += "    DS_dmod * dmod = " + m + "\n";
    t += "    int pt_index = 0\n";
    t += ptsJournalFindLoad(m, 20, l) + ptsJournalFindCstrn(m, 20, "0") + dmJournalNestedActivePatch(m);
    t += " <<<Exiting entry DM_get_pt_xyz with 3 output arg values : \n";
    t += "    int rtn_err = 0\n";
    t += "    double array p0 sized[3] = [ 6.5, -0.8, 1.9 ]\n";
    t += "    DS_TAGS type = 4\n";
    t += "\n";
    t += "\n >>>Calling entry DM_set_pt_xyz with 6 input arg values : \n";
    t += "    int tag = 3\n";
    t += "    DS_dmod * dmod = " + m + "\n";
    t += "    int pt_index = 0\n";
    t += "    double array p0 sized[3] = [ 6.25, -1.5, 2.75 ]\n";
    t += "    double array p1 sized[3] =  0\n";
    t += "    int dir_flag = 0\n";
    t += ptsJournalFindCstrn(m, 3, c) + ptsJournalFindLoad(m, 3, "0") + dmJournalNestedActivePatch(m);
    t += " <<<Exiting entry DM_set_pt_xyz with 1 output arg values : \n";
    t += "    int rtn_err = 0\n";
    t += "    Returning      DS_TAGS  = 8\n";
    t += "\n";
    t += "\n >>>Calling entry DM_get_pt_uv with 3 input arg values : \n";
    t += "    int tag = 3\n";
    t += "    DS_dmod * dmod = " + m + "\n";
    t += "    int domain_flag = 2\n";
    t += ptsJournalFindLoad(m, 3, "0") + ptsJournalFindCstrn(m, 3, c) + dmJournalNestedActivePatch(m);
    t += " <<<Exiting entry DM_get_pt_uv with 3 output arg values : \n";
    t += "    int rtn_err = 0\n";
    t += "    double array dpt sized[2] = [ 0.83, 1.27 ]\n";
    t += "    DS_TAGS type = 8\n";
    t += "\n";
    t += "\n >>>Calling entry DM_classify_tag with 2 input arg values : \n";
    t += "    int tag = 2\n";
    t += "    DS_dmod * dmod = " + m + "\n";
    t += "\n >>>Calling cascade DM_find_patch_by_tag with 2 input arg values : \n";
    t += "    int tag = 2\n";
    t += "    DS_dmod * dmod = " + m + "\n";
    t += " <<<Exiting cascade DM_find_patch_by_tag with 1 output arg values : \n";
    t += "    int rtn_err = 0\n";
    t += "    Returning      DS_dmod *  = " + m + "\n";
    t += "\n";
    t += "\n >>>Calling cascade DM_set_active_patch with 1 input arg values : \n";
    t += "    DS_dmod * dmod = " + m + "\n";
    t += " <<<Exiting cascade DM_set_active_patch with 1 output arg values : \n";
    t += "    int rtn_err = 0\n";
    t += "\n";
    t += " <<<Exiting entry DM_classify_tag with 1 output arg values : \n";
    t += "    int rtn_err = 0\n";
    t += "    Returning      DS_TAGS  = 12\n";
    t += "\n";
    t += "\n >>>Calling entry DM_add_surface_patch with 9 input arg values : \n";
    t += "    int domain_flag = 2\n";
    t += "    int refinement = 1\n";
    t += "    int seam_count = 0\n";
    t += "    DS_dmod * dmod = " + m + "\n";
    t += "    double array pt1 sized[2] = [ 0.5, 0.5 ]\n";
    t += "    double array pt2 sized[2] = [ 1, 1 ]\n";
    t += "    void * patch_entity = 0\n";
    t += "    DS_pfunc * array seam sized[0] =  0\n";
    t += "    void * array seam_data sized[0] =  0\n";
    t += ptsJournalNextTag(m, 4) + ptsJournalNextTag(m, 5);
    t += " <<<Exiting entry DM_add_surface_patch with 1 output arg values : \n";
    t += "    int rtn_err = -123\n";
    t += "    Returning      int  = -123\n";
    t += "\n";
    t += "\n >>>Calling entry DM_get_tag_count with 1 input arg values : \n";
    t += "    DS_dmod * dmod = " + m + "\n";
    t += " <<<Exiting entry DM_get_tag_count with 1 output arg values : \n";
    t += "    int rtn_err = 0\n";
    t += "    Returning      int  = 3\n";
    t += "\n";
    EXPECT_EQ(dmJournalFileText(path).substr(start), t);
  });
}

TEST(DMPointTags, BadInputTable)
{
  PtsTestScene s;
  int rtn = 0, type = 0;
  double p[3] = {6.0, -1.0, 2.0}, flat0[3] = {0.0, 0.0, 50.0}, flat1[3] = {1.0, 0.0, 50.0}, uv[2] = {0.5, 0.5};
  DS_dmod* detached = nullptr;
  struct Case
  {
    const char* name;
    int code;
    std::function<void()> call;
  };
  const Case cases[] = {
    {"get xyz null model", -102, [&] { DM_get_pt_xyz(rtn, nullptr, 3, 0, p, type); }},
    {"get xyz null p0", -150, [&] { DM_get_pt_xyz(rtn, s.model, 3, 0, nullptr, type); }},
    {"get xyz no tag", -120, [&] { DM_get_pt_xyz(rtn, s.model, 999, 0, p, type); }},
    {"get xyz tangent not held", -146, [&] { DM_get_pt_xyz(rtn, s.model, 3, 1, p, type); }},
    {"set xyz null model", -102, [&] { DM_set_pt_xyz(rtn, nullptr, 3, 0, p, nullptr, 0); }},
    {"set xyz dir_flag 3", -166, [&] { DM_set_pt_xyz(rtn, s.model, 3, 0, p, p, 3); }},
    {"set xyz null p0", -151, [&] { DM_set_pt_xyz(rtn, s.model, 3, 0, nullptr, p, 0); }},
    {"set xyz drag null p1", -151, [&] { DM_set_pt_xyz(rtn, s.model, 3, 0, p, nullptr, 1); }},
    {"set xyz no tag", -146, [&] { DM_set_pt_xyz(rtn, s.model, 999, 0, p, nullptr, 0); }},
    {"set xyz pick parallel", -147, [&] { DM_set_pt_xyz(rtn, s.model, 20, 0, flat0, flat1, 1); }},
    {"get uv null dpt", -150, [&] { DM_get_pt_uv(rtn, s.model, 3, 0, nullptr, type); }},
    {"get uv flag 3", -207, [&] { DM_get_pt_uv(rtn, s.model, 3, 3, uv, type); }},
    {"set uv null dpt", -151, [&] { DM_set_pt_uv(rtn, s.model, 3, 0, nullptr); }},
    {"set uv no tag", -120, [&] { DM_set_pt_uv(rtn, s.model, 999, 0, uv); }},
    {"classify null model", -151, [&] { DM_classify_tag(rtn, nullptr, 3); }},
    {"rm null model", -102, [&] { DM_rm_tag_object(rtn, nullptr, 3, detached, 0); }},
    {"rm root", -111, [&] { DM_rm_tag_object(rtn, s.model, s.model->tag, detached, 0); }},
    {"rm no tag", -120, [&] { DM_rm_tag_object(rtn, s.model, 999, detached, 0); }},
    {"tag count null model", -151, [&] { DM_get_tag_count(rtn, nullptr); }},
  };
  const std::vector<double> poles = ptsTestPoles(s.model);
  auto* spring = static_cast<DS_spring_load*>(s.model->loads);
  const std::vector<double> free(spring->free_pt(), spring->free_pt() + 3);
  const unsigned behavior = s.model->cstrns->behavior;
  for (const Case& c : cases)
  {
    rtn = 0;
    c.call();
    EXPECT_EQ(rtn, c.code) << c.name;
    EXPECT_EQ(ptsTestPoles(s.model), poles) << c.name;
    EXPECT_EQ(std::vector<double>(spring->free_pt(), spring->free_pt() + 3), free) << c.name;
    EXPECT_EQ(s.model->cstrns->behavior, behavior) << c.name;
  }
}
